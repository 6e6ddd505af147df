// The web build has no PNG library: a screenshot cannot be written there, and says why.
#include <string>
#include "platform/shot.h"

FileWriteResult writeScreenPng(const char* path) {
  constexpr const char* REASON = "this build writes no PNG files";
  return FileWriteResult{REASON, std::string("cannot write ") + path + ": " + REASON};
}
