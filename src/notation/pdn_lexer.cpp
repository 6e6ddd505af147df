// Splitting a PDN file into tokens. Everything between the tokens that count (comments,
// escapes, variations, move numbers, marks like "!" or "$3") is skipped, never kept.
#include "notation/pdn_lexer.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 8> RESULTS = {"1-0", "0-1", "1/2-1/2", "0-0", "*", "2-0", "0-2", "1-1"};
constexpr size_t QUOTED_TOKEN_MAX = 24;   // longer token texts are cut in messages

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool isDelimiter(char c) { return isSpace(c) || c == '{' || c == '}' || c == '(' || c == ')' || c == '[' || c == ']'; }
bool isSeparator(char c) { return c == '-' || c == 'x' || c == 'X' || c == ':'; }

// Square numbers joined by separators: 22-18, 11x18x27, 11:27.
bool isNumericMove(std::string_view w) {
  size_t at = 0, numbers = 0;
  for (;;) {
    const size_t start = at;
    while (at < w.size() && isDigit(w[at])) ++at;
    if (at == start) return false;
    ++numbers;
    if (at == w.size()) return numbers >= 2;
    if (!isSeparator(w[at])) return false;
    ++at;
  }
}

// Squares written as a column letter and a row number: c3-d4.
bool isAlphanumericMove(std::string_view w) {
  return w.size() >= 5 && isLetter(w[0]) && isDigit(w[1]) && w.find_first_of("-x:") != std::string_view::npos;
}

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t\r\f\v") == std::string_view::npos; }
bool opensTag(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '[';
}

class Lexer {
 public:
  Lexer(std::string_view text, std::vector<PdnToken>& tokens) : text_(text), tokens_(tokens) {}

  void run() {
    for (;;) {
      while (at_ < text_.size()) {
        if (!readToken()) recover();
      }
      if (variationDepth_ == 0) return;
      // Everything after the opening was taken for the variation: read on from there.
      line_ = variationLine_;
      lineStart_ = variationLineStart_;
      fail("a variation opened here is never closed");
      recover();
    }
  }

 private:
  // One token or one thing skipped; false at a fault, with its ERROR token pushed.
  bool readToken() {
    const char c = text_[at_];
    if (c == '\n') { ++line_; ++at_; lineStart_ = at_; return true; }
    if (isSpace(c)) { ++at_; return true; }
    if (c == '%' && at_ == lineStart_) { skipLine(); return true; }
    switch (c) {
      case '{': return skipComment();
      case '}': return fail("a '}' without its '{'");
      case '(': openVariation(); return true;
      case ')': return closeVariation();
      case '[': return readTag();
      case ']': return fail("a ']' outside a tag");
      default: return readWord();
    }
  }

  // The ERROR token is named "tag" when its line opens a tag: the fault is in the tags
  // that begin a game, not in the moves before them.
  bool fail(const std::string& why) {
    const std::string_view line = text_.substr(lineStart_, text_.find('\n', lineStart_) - lineStart_);
    tokens_.push_back(PdnToken{PdnTokenKind::ERROR, opensTag(line) ? PDN_TAG_FAULT : "",
                               "line " + std::to_string(line_) + ": " + why, line_});
    return false;
  }

  // Goes on from the start of the line where the fault began (lineStart_, line_) to the next
  // line that opens a tag after a line that does not: the next game's tags. What lies
  // between belongs to the game that cannot be read.
  void recover() {
    variationDepth_ = 0;
    size_t start = lineStart_;
    bool movesSeen = false;
    for (bool first = true; start < text_.size(); first = false) {
      size_t end = text_.find('\n', start);
      if (end == std::string_view::npos) end = text_.size();
      const std::string_view line = text_.substr(start, end - start);
      if (!first && movesSeen && opensTag(line)) break;
      if (!isBlank(line) && !opensTag(line)) movesSeen = true;
      if (end == text_.size()) {
        start = end;
        break;
      }
      start = end + 1;
      ++line_;
    }
    at_ = start;
    lineStart_ = start;
  }

  void skipLine() {
    while (at_ < text_.size() && text_[at_] != '\n') ++at_;
  }

  void advanceOver(char c) {
    if (c == '\n') { ++line_; lineStart_ = at_ + 1; }
    ++at_;
  }

  bool skipComment() {
    const int opened = line_;
    const size_t openedLineStart = lineStart_;
    ++at_;
    while (at_ < text_.size() && text_[at_] != '}') advanceOver(text_[at_]);
    if (at_ == text_.size()) {
      line_ = opened;
      lineStart_ = openedLineStart;
      return fail("a comment opened here is never closed");
    }
    ++at_;
    return true;
  }

  void openVariation() {
    if (variationDepth_++ == 0) {
      variationLine_ = line_;
      variationLineStart_ = lineStart_;
    }
    ++at_;
  }

  bool closeVariation() {
    if (variationDepth_ == 0) return fail("a ')' without its '('");
    --variationDepth_;
    ++at_;
    return true;
  }

  // [Name "value"], the value with \" and \\ escapes, all on one line.
  bool readTag() {
    ++at_;
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    const size_t nameStart = at_;
    while (at_ < text_.size() && (isLetter(text_[at_]) || isDigit(text_[at_]) || text_[at_] == '_')) ++at_;
    std::string name(text_.substr(nameStart, at_ - nameStart));
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    if (name.empty() || at_ == text_.size() || text_[at_] != '"') return fail("a tag is not like [Name \"value\"]");
    ++at_;
    std::string value;
    for (;;) {
      if (at_ == text_.size() || text_[at_] == '\n') return fail("the value of tag " + name + " is not closed on its line");
      const char c = text_[at_++];
      if (c == '"') break;
      if (c == '\\' && at_ < text_.size() && (text_[at_] == '"' || text_[at_] == '\\')) {
        value += text_[at_++];
      } else {
        value += c;
      }
    }
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    if (at_ == text_.size() || text_[at_] != ']') return fail("tag " + name + " is not closed by ']'");
    ++at_;
    if (variationDepth_ == 0) tokens_.push_back(PdnToken{PdnTokenKind::TAG, std::move(name), std::move(value), line_});
    return true;
  }

  // A move number, a move, a result or a mark, up to white space or a delimiter.
  bool readWord() {
    const size_t start = at_;
    while (at_ < text_.size() && !isDelimiter(text_[at_])) ++at_;
    std::string_view word = text_.substr(start, at_ - start);
    // A move number may run into its move: "12.22-18", "12...11x18".
    size_t digits = 0;
    while (digits < word.size() && isDigit(word[digits])) ++digits;
    if (digits > 0 && digits < word.size() && word[digits] == '.') {
      const std::string number(word.substr(0, digits));
      word.remove_prefix(digits);
      size_t dots = 0;
      while (dots < word.size() && word[dots] == '.') ++dots;
      word.remove_prefix(dots);
      push(PdnTokenKind::NUMBER, number + (dots == 1 ? "." : "..."));
    }
    if (word.find_first_not_of('.') == std::string_view::npos) return true;   // "..." alone
    return readMoveOrResult(word);
  }

  bool readMoveOrResult(std::string_view word) {
    if (isPdnResult(word)) {
      push(PdnTokenKind::RESULT, std::string(word));
      return true;
    }
    if (word.front() == '$') return true;   // a numeric annotation glyph
    // Marks after a move say what the annotator thought of it; they are dropped.
    while (!word.empty() && (word.back() == '!' || word.back() == '?')) word.remove_suffix(1);
    if (word.empty()) return true;
    if (isNumericMove(word)) {
      std::string move(word);
      for (char& c : move) {
        if (c == 'X' || c == ':') c = 'x';
      }
      push(PdnTokenKind::MOVE, std::move(move));
      return true;
    }
    if (variationDepth_ > 0) return true;   // a variation is skipped, whatever it holds
    if (isAlphanumericMove(word)) return fail("squares written as letters and digits (" + pdnQuoted(word, QUOTED_TOKEN_MAX) + ") are not read");
    return fail(pdnQuoted(word, QUOTED_TOKEN_MAX) + " is neither a move, a move number nor a result");
  }

  void push(PdnTokenKind kind, std::string text) {
    if (variationDepth_ == 0) tokens_.push_back(PdnToken{kind, "", std::move(text), line_});
  }

  std::string_view text_;
  std::vector<PdnToken>& tokens_;
  size_t at_ = 0;
  size_t lineStart_ = 0;
  int line_ = 1;
  int variationDepth_ = 0;
  int variationLine_ = 0;
  size_t variationLineStart_ = 0;
};

}  // namespace

bool isPdnResult(std::string_view word) {
  return std::find(RESULTS.begin(), RESULTS.end(), word) != RESULTS.end();
}

std::string pdnQuoted(std::string_view text, size_t most) {
  std::string shown(text.substr(0, most));
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return "\"" + shown + (text.size() > most ? "...\"" : "\"");
}

std::vector<PdnToken> lexPdn(std::string_view text) {
  std::vector<PdnToken> tokens;
  Lexer(text, tokens).run();
  return tokens;
}
