// Pages with embedded codes: colour changes in mid-line, and stretches that only the
// taller VGA screen has room for.
#include "display/page.h"

#include "display/text.h"
#include "display/video.h"

void printPage(const char* text) {
  int16_t shown = 1;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    unsigned char handled = *p;
    if (handled == PAGE_CODE) {
      handled = *++p;
      if (handled == 0) break;   // a code cut off by the end of the page
      if (handled == '+') {
        if (display.displayKind < DISPLAY_VGA) shown = static_cast<int16_t>(1 - shown);
      } else {
        setTextColour(static_cast<Colour>(handled % COLOURS));
      }
    } else if (shown) {
      putChar(handled);
    }
    // A hidden line feed still returns to column 1, so shown text starts a line cleanly.
    if (handled == CHAR_LINE_FEED) putChar(CHAR_RETURN);
  }
}
