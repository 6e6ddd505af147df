// Variant and position options: the same limits as the setup screen.
#include "variant_options.h"

#include <cstdio>

#include "commands.h"
#include "game/switches.h"
#include "platform/command_line.h"
#include "rules/board.h"
#include "rules/position_text.h"

namespace {
constexpr int SIDE_LEAST = 4, SIDE_MOST = 10;
// 10 * 10 / 4 = 25, the limit for the largest board; checkVariant applies the tighter one of the
// actual board.
constexpr int MEN_MOST = SIDE_MOST * SIDE_MOST / 4;
}  // namespace

// The values arrive when main parses, after this has returned, so options must still exist then.
void addVariantOptions(CLI::App* command, VariantOptions& options) {
  addNumberOption(command, "--width", options.width, SIDE_LEAST, SIDE_MOST, "board columns, 4 to 10 [8]");
  addNumberOption(command, "--height", options.height, SIDE_LEAST, SIDE_MOST, "board rows, 4 to 10 [8]");
  addNumberOption(command, "--men", options.men, 1, MEN_MOST,
                  "men per side [12, or the setup screen's rule for the width and height]");
  addNumberOption(command, "--corner", options.corner, 0, 1,
                  "1: the square of row 1, column 1 is playable, 0: its neighbour [1]");
  addTextOption(command, "--mode", options.mode, "normal, kamikazi or kingrace [normal]");
  addTextOption(command, "--position", options.position,
                "one of . w W b B per square number, from 1 [the start position]");
  addTextOption(command, "--side", options.side, "side to move: white or black [white]");
}

static bool fail(std::string& error, const std::string& text) {
  error = text;
  return false;
}

// Sets men to the count to use, which is valid only when this returns true.
static bool checkVariant(const VariantOptions& o, int& men, std::string& error) {
  if (o.width < 4 || o.width > 10) return fail(error, "--width must be 4 to 10");
  if (o.height < 4 || o.height > 10) return fail(error, "--height must be 4 to 10");
  if (o.corner != 0 && o.corner != 1) return fail(error, "--corner must be 0 or 1");
  // Any negative count selects the rule, and its result passes the same range check below.
  men = o.men < 0 ? defaultMenPerSide(static_cast<int16_t>(o.width), static_cast<int16_t>(o.height))
                  : o.men;
  // The division rounds down: 8x8 allows 16 men, 5x5 allows 6.
  int most = (o.width * o.height) / 4;
  if (men < 1 || men > most) return fail(error, "--men must be 1 to " + std::to_string(most));
  return true;
}

// The records are references, so the caller's position changes although r is const. The prefixed
// text is complete before fail assigns it to error, so reading and writing the same string is
// fine.
static bool placePosition(const VariantRecords& r, const std::string& squares, std::string& error) {
  if (!placePositionText(r.variant, r.position, r.geometry, squares, error)) return fail(error, "--position: " + error);
  r.position.fromStartPosition = 0;
  return true;
}

// Numbers and words are checked before the first record is written, so refusing one of them leaves
// the records as they were. A position is refused only after the board has been set up, when the
// records have already changed.
bool applyVariantOptions(const VariantOptions& o, const VariantRecords& r, std::string& error) {
  int men = 0;
  if (!checkVariant(o, men, error)) return false;
  Side side = WHITE;
  // Words must match exactly, in lower case; an empty one keeps the default.
  if (o.side == "black") side = BLACK;
  else if (!o.side.empty() && o.side != "white") return fail(error, "--side must be white or black");
  GameMode mode = NORMAL;
  if (o.mode == "kamikazi") mode = KAMIKAZI;
  else if (o.mode == "kingrace") mode = KING_RACE;
  else if (!o.mode.empty() && o.mode != "normal") return fail(error, "--mode must be normal, kamikazi or kingrace");
  r.variant.mode = mode;
  r.variant.width = static_cast<int16_t>(o.width);
  r.variant.height = static_cast<int16_t>(o.height);
  r.variant.menPerSide = static_cast<int16_t>(men);
  r.variant.corner = static_cast<int16_t>(o.corner);
  // Needs the variant filled in above, and has to precede placePosition, which works on the
  // geometry built here.
  setupBoard(r.variant, r.position, r.geometry, r.gameRecord);
  resetGameCounters();
  if (!o.position.empty() && !placePosition(r, o.position, error)) return false;
  // Set last, so the chosen side holds whatever the setup or the placed position left there.
  r.position.color = side;
  return true;
}

// Does not exit: the callback must return on false, and main then ends with the status set here.
bool applyVariantOptionsOrRefuse(const VariantOptions& options, const VariantRecords& records) {
  std::string error;
  if (applyVariantOptions(options, records, error)) return true;
  std::fprintf(stderr, "%s\n", error.c_str());
  toolStatus = 2;
  return false;
}
