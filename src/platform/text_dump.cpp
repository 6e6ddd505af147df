// The text screen as lines of UTF-8, as a DOS program leaves its last screen in the
// terminal when it ends.
#include "platform/text_dump.h"
#include "platform/screen.h"

namespace {

// Code page 437 in UTF-8, with the glyphs that the text mode shows for the control codes.
const char* const CP437_UTF8[256] = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
    " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", ";", "<", "=", ">", "?",
    "@", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_",
    "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|", "}", "~", "⌂",
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", " ",
};

}  // namespace

std::string textScreenDump() {
  if (screen.mode != VIDEO_TEXT) return {};
  std::string text;
  bool anything = false;
  for (int row = 0; row < TEXT_ROWS; ++row) {
    const uint8_t* cells = screen.textChar + row * TEXT_COLUMNS;
    int length = TEXT_COLUMNS;
    // Blank cells at the end of a row are cut: the character 0 and NBSP show as blanks too.
    while (length > 0 && (cells[length - 1] == ' ' || cells[length - 1] == 0 || cells[length - 1] == 255)) --length;
    anything = anything || length > 0;
    for (int col = 0; col < length; ++col) text += CP437_UTF8[cells[col]];
    text += '\n';
  }
  return anything ? text : std::string();
}
