// The script runner: commands wait for the keys before them to be consumed, and the
// output commands run at a screen loop's key poll, so they show what that input led to.
#include "platform/headless/script.h"
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/headless/headless.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/shot.h"

// Turns an input script into a list of commands and steps through it from inside the game's own
// key polls. loadScript reads and parses the whole text before it sets scriptActive; from then on
// hostNextKey calls scriptAtScreenPoll or scriptAtSearchPoll before it looks in the key queue.
// Each poll runs commands until one has to wait, then returns, which lets the game take a key or a
// frame pass. Both polls share nextCommand and the wait state, timed by elapsedTicks.
static BoardLineSource boardLineSource = nullptr;

void headlessSetBoardLineSource(BoardLineSource source) { boardLineSource = source; }

std::string headlessBoardLine() { return boardLineSource ? boardLineSource() : "board"; }

extern bool headlessMouseReadFlag;

namespace {

enum CommandKind { TYPE, KEY, CODE, SCAN, WAIT, WAITFOR, MOUSE, CLICK, TEXT, SHOT, BOARD, SOUND };

// The text holds the arguments as typed, n the parsed numbers of the commands that take them, and
// line the script line for error messages.
struct Command {
  CommandKind kind;
  std::string text;
  int32_t n[3] = {0, 0, 0};
  int line;
};

struct KeyName {
  const char* name;
  int16_t code;
  bool extended;
};

const KeyName KEY_NAMES[] = {
    {"ESC", KEY_ESC, false},              {"RETURN", KEY_RETURN, false},        {"SPACE", KEY_SPACE, false},
    {"BACKSPACE", KEY_BACKSPACE, false},  {"TAB", KEY_TAB, false},              {"F1", SCAN_F1, true},
    {"F2", SCAN_F2, true},                {"F3", SCAN_F3, true},                {"F4", SCAN_F4, true},
    {"F5", SCAN_F5, true},                {"F6", SCAN_F6, true},                {"F7", SCAN_F7, true},
    {"F8", SCAN_F8, true},                {"F9", SCAN_F9, true},                {"F10", SCAN_F10, true},
    {"HOME", SCAN_HOME, true},            {"UP", SCAN_UP, true},                {"PGUP", SCAN_PGUP, true},
    {"LEFT", SCAN_LEFT, true},            {"RIGHT", SCAN_RIGHT, true},          {"END", SCAN_END, true},
    {"DOWN", SCAN_DOWN, true},            {"PGDN", SCAN_PGDN, true},
};

std::vector<Command> commands;
// The first command not yet started; a waitfor in progress is therefore the one just before it.
size_t nextCommand = 0;
bool waitforActive = false;
int64_t waitforStart = 0;
// A moment in elapsedTicks, not a length of time; no further command starts before it.
int64_t waitUntil = 0;
// In ticks, about eighteen minutes of virtual time; it bounds both a waitfor and the wait for a
// mouse read.
constexpr int64_t WAITFOR_LIMIT = 20000;
constexpr int32_t WAIT_LIMIT = 10000000;           // ticks, about six days of virtual time
constexpr size_t SCRIPT_MAX_BYTES = 16 * 1024 * 1024;
constexpr size_t QUOTE_LIMIT = 80;                 // characters of script text an error line shows
constexpr const char* WHITE_SPACE = " \t\v\f";
size_t lastMouse = 0;        // the mouse command whose state the program must read
int64_t mouseSetAt = 0;

// Ticks of virtual time since the run began; never restarts at midnight.
int64_t elapsedTicks() { return headlessFrames() * TICKS_PER_DAY / 5184000; }

// Exactly count numbers must be there: the last read has to fail, so "12 5" and "12x" are both
// refused where one number is wanted. A number too large for int32_t fails as well.
bool parseNumbers(const std::string& args, int count, int32_t* out) {
  std::istringstream in(args);
  for (int i = 0; i < count; ++i)
    if (!(in >> out[i])) return false;
  std::string rest;
  return !(in >> rest);
}

// A key name as the `key` command takes it: the code, extended or not; false if unknown.
bool parseKeyName(const std::string& name, int16_t& code, bool& extended) {
  extended = false;
  if (name.size() == 1) {
    code = int16_t((unsigned char)name[0]);
    return true;
  }
  // Control codes count from A as 1, so CTRL-C gives 3.
  if (name.size() == 6 && name.compare(0, 5, "CTRL-") == 0 && name[5] >= 'A' && name[5] <= 'Z') {
    code = int16_t(name[5] - 'A' + 1);
    return true;
  }
  for (const KeyName& k : KEY_NAMES)
    if (name == k.name) {
      code = k.code;
      extended = k.extended;
      return true;
    }
  return false;
}

bool parseLine(const std::string& raw, int line, std::string& error) {
  size_t start = raw.find_first_not_of(WHITE_SPACE);
  // Blank lines and comments succeed without adding a command. A '#' counts as a comment only at
  // the start, so "type #5" still types "#5".
  if (start == std::string::npos || raw[start] == '#') return true;
  std::string body = raw.substr(start);
  size_t space = body.find_first_of(WHITE_SPACE);
  std::string word = body.substr(0, space);
  // Only the one blank after the word is dropped. Further blanks belong to the argument, so "type"
  // followed by two blanks types a leading space.
  std::string args = space == std::string::npos ? "" : body.substr(space + 1);
  Command c{TEXT, args, {0, 0, 0}, line};
  bool ok = true;
  if (word == "type") c.kind = TYPE;
  else if (word == "waitfor") {
    // Text longer than a screen row can never be found on it.
    c.kind = WAITFOR;
    ok = !args.empty() && args.size() <= static_cast<size_t>(TEXT_COLUMNS);
  }
  else if (word == "shot") { c.kind = SHOT; ok = !args.empty(); }
  else if (word == "text" || word == "board" || word == "sound") {
    c.kind = word == "text" ? TEXT : word == "board" ? BOARD : SOUND;
    ok = args.find_first_not_of(' ') == std::string::npos;
  } else if (word == "code" || word == "scan" || word == "wait") {
    c.kind = word == "code" ? CODE : word == "scan" ? SCAN : WAIT;
    // Key and scan codes must fit 0 to 255, while a wait may run up to WAIT_LIMIT.
    ok = parseNumbers(args, 1, c.n) && c.n[0] >= 0 && c.n[0] <= (c.kind == WAIT ? WAIT_LIMIT : 255);
  } else if (word == "mouse" || word == "click") {
    c.kind = word == "mouse" ? MOUSE : CLICK;
    ok = parseNumbers(args, 3, c.n) && c.n[2] >= 0 && c.n[2] <= 3;
  } else if (word == "key") {
    c.kind = KEY;
    int16_t code;
    bool extended;
    ok = parseKeyName(args, code, extended);
  } else {
    error = "line " + std::to_string(line) + ": unknown command '" + scriptQuote(word) + "'";
    return false;
  }
  if (!ok) {
    error = "line " + std::to_string(line) + ": bad arguments to '" + word + "'";
    return false;
  }
  commands.push_back(c);
  return true;
}

bool isMouse(const Command& c) { return c.kind == MOUSE || c.kind == CLICK; }

void execute(const Command& c) {
  switch (c.kind) {
    case TYPE: headlessQueueText(c.text.c_str()); break;
    case KEY: {
      int16_t code;
      bool extended;
      // The result can be ignored, as parseLine has already refused names that do not parse; code
      // and extended are set here.
      parseKeyName(c.text, code, extended);
      if (extended) headlessQueueExtended(code);
      else headlessQueueKey(code);
      break;
    }
    case CODE: headlessQueueKey(int16_t(c.n[0])); break;
    case SCAN: headlessQueueExtended(int16_t(c.n[0])); break;
    // Counted from when the command runs, which is after the keys queued before it have been read.
    case WAIT: waitUntil = elapsedTicks() + c.n[0]; break;
    case WAITFOR:
      // This only starts the wait; scriptAtScreenPoll looks for the text, for the first time on
      // the next turn of its loop.
      waitforActive = true;
      waitforStart = elapsedTicks();
      break;
    case MOUSE:
    case CLICK:
      if (c.kind == MOUSE) headlessSetMouse(int16_t(c.n[0]), int16_t(c.n[1]), int16_t(c.n[2]));
      else headlessClickMouse(int16_t(c.n[0]), int16_t(c.n[1]), int16_t(c.n[2]));
      // Cleared until hostMouseRead sets it, so that the next mouse state cannot overwrite this
      // one unseen.
      headlessMouseReadFlag = false;
      mouseSetAt = elapsedTicks();
      break;
    case TEXT: std::printf("--- text\n%s---\n", headlessGridText().c_str()); break;
    case SHOT: {
      const FileWriteResult written = writeScreenPng(c.text.c_str());
      if (!written.ok()) {
        std::fprintf(stderr, "line %d: cannot write %s: %s\n", c.line, scriptQuote(c.text).c_str(), written.reason.c_str());
        headlessExit(EXIT_STATUS_BAD_SCRIPT);
      }
      break;
    }
    case BOARD: std::printf("%s\n", headlessBoardLine().c_str()); break;
    case SOUND: std::fputs(headlessSoundLog().c_str(), stdout); break;
  }
}

}  // namespace

// Makes script text fit for an error line. A backslash is escaped too, as \x5C, so a typed one
// cannot be mistaken for the start of an escape. The limit counts bytes of the input, so 80
// control bytes come out as 320 characters before any dots.
std::string scriptQuote(std::string_view text) {
  std::string quoted;
  size_t shown = 0;
  for (; shown < text.size() && shown < QUOTE_LIMIT; ++shown) {
    const auto byte = static_cast<unsigned char>(text[shown]);
    if (byte >= ' ' && byte < 127 && byte != '\\') {
      quoted += static_cast<char>(byte);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      quoted += hex;
    }
  }
  if (shown < text.size()) quoted += "...";
  return quoted;
}

bool parseScript(const std::string& text, std::string& error) {
  commands.clear();
  nextCommand = 0;
  std::istringstream in(text);
  std::string line;
  // Blank and comment lines are counted too, so the numbers in error messages match the script as
  // an editor shows it.
  for (int number = 1; std::getline(in, line); ++number) {
    // getline leaves the carriage return of a CRLF line ending, which would otherwise become part
    // of the argument.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!parseLine(line, number, error)) {
      // A bad line discards the commands before it, so a script is never run in part.
      commands.clear();
      return false;
    }
  }
  return true;
}

bool loadScript(const char* path, std::string& error) {
  std::string text;
  const FileRefusal refusal = readRegularFile(path, SCRIPT_MAX_BYTES, text);
  if (refusal != FileRefusal::NONE) {
    error = std::string("the script ") +
            (refusal == FileRefusal::TOO_LARGE ? "is larger than 16 MB" : fileRefusalText(refusal));
    return false;
  }
  if (!parseScript(text, error)) return false;
  // Set last, so the key polls do not turn to the script until all of it has parsed.
  scriptActive = true;
  return true;
}

// Runs as many commands as it can in one poll. Each return leaves the shared state as it is, and
// the next poll takes up the same checks again. When the script is used up the program ends from
// here, so the call may not return.
void scriptAtScreenPoll() {
  for (;;) {
    if (waitforActive) {
      const Command& c = commands[nextCommand - 1];
      if (headlessGridContains(c.text.c_str())) {
        waitforActive = false;
      } else if (elapsedTicks() - waitforStart > WAITFOR_LIMIT) {
        std::fprintf(stderr, "line %d: waitfor %s: not on the screen after %lld ticks\n", c.line,
                     scriptQuote(c.text).c_str(), (long long)WAITFOR_LIMIT);
        headlessExit(EXIT_STATUS_BAD_SCRIPT);
      } else {
        return;
      }
    }
    // Both must be over before anything more runs. An extended key puts two entries in the queue,
    // so the next command waits until the program has read both.
    if (elapsedTicks() < waitUntil || headlessQueuedKeys() > 0) return;
    // A new mouse state waits until the program has seen the one before it.
    bool mouseNext = nextCommand < commands.size() && isMouse(commands[nextCommand]);
    const bool used = nextCommand == commands.size();
    if ((used || mouseNext) && !headlessMouseReadFlag) {
      // A screen that never reads the mouse (the file-name prompt) must not hang the run.
      if (elapsedTicks() - mouseSetAt <= WAITFOR_LIMIT) return;
      // With commands left, an unread mouse state is an error, reported at the line that set it.
      // With none left, the run just ends normally below.
      if (!used) {
        std::fprintf(stderr, "line %d: mouse state not read by the program after %lld ticks\n",
                     commands[lastMouse].line, (long long)WAITFOR_LIMIT);
        headlessExit(EXIT_STATUS_BAD_SCRIPT);
      }
    }
    // Reached only with the queue empty and the last wait over, so the program has taken all its
    // input before the run ends.
    if (used) headlessExit(EXIT_STATUS_NORMAL);
    if (isMouse(commands[nextCommand])) lastMouse = nextCommand;
    // The index moves on before the command runs, which is why a waitfor is later found at
    // nextCommand - 1.
    execute(commands[nextCommand++]);
  }
}

// Turns false as soon as the last command has started, even if that is a waitfor still looking for
// its text.
bool scriptCommandsLeft() { return nextCommand < commands.size(); }

void scriptAtSearchPoll() {
  // Typing goes on while the computer thinks, so keys reach the search's own reads; the
  // output commands and waitfor wait for the next screen-loop poll.
  while (!waitforActive && nextCommand < commands.size() && elapsedTicks() >= waitUntil &&
         headlessQueuedKeys() == 0) {
    CommandKind kind = commands[nextCommand].kind;
    // The command stays next in line for scriptAtScreenPoll, and so do mouse and click. A wait is
    // run here, and its new waitUntil then ends the loop unless it was for 0 ticks.
    if (kind != TYPE && kind != KEY && kind != CODE && kind != SCAN && kind != WAIT) return;
    execute(commands[nextCommand++]);
  }
}
