// The strict reading of command-line numbers and texts shared by the tool and the runner.
#include <gtest/gtest.h>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>
#include "platform/command_line.h"

namespace {

TEST(CommandLine, SignedNumbersReadOnlyWhenWholeAndInRange) {
  struct Case {
    std::string text;
    bool accepted;
    int64_t value;
  };
  // The range used is -2 to 12, both ends included, so -3 and 13 miss it by one. The twenty nines
  // do not fit in int64_t at all and must be refused rather than wrapped or clamped.
  const std::vector<Case> cases = {
      {"8", true, 8},       {"-2", true, -2},  {"-3", false, 0}, {"13", false, 0}, {"", false, 0},
      {" 8", false, 0},     {"8 ", false, 0},  {"+8", false, 0}, {"0x8", false, 0}, {"8a", false, 0},
      {"99999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    // 77 lies outside the accepted range, so it can only survive if a refused text leaves the
    // output untouched.
    int64_t value = 77;
    EXPECT_EQ(parseNumber(c.text, int64_t{-2}, int64_t{12}, value), c.accepted) << "'" << c.text << "'";
    EXPECT_EQ(value, c.accepted ? c.value : 77) << "'" << c.text << "' changed the value";
  }
}

TEST(CommandLine, SeedsTakeTheWholeUnsignedRange) {
  const uint64_t most = std::numeric_limits<uint64_t>::max();
  uint64_t value = 0;
  EXPECT_TRUE(parseNumber("18446744073709551615", uint64_t{0}, most, value));
  EXPECT_EQ(value, most);
  EXPECT_TRUE(parseNumber("9223372036854775807", uint64_t{0}, most, value));
  EXPECT_EQ(value, 9223372036854775807ULL);
  // One above the largest uint64_t, so it must be refused as an overflow. The -1 below must not
  // wrap round to the maximum, as strtoull would let it.
  EXPECT_FALSE(parseNumber("18446744073709551616", uint64_t{0}, most, value));
  EXPECT_FALSE(parseNumber("-1", uint64_t{0}, most, value));
}

TEST(CommandLine, OptionsRefuseMalformedValuesWhileParsing) {
  struct Case {
    std::vector<std::string> args;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {{"--men", "4"}, true},      {{"--men", "-2"}, false}, {{"--men", ""}, false},
      {{"--name", "x"}, true},     {{"--name", ""}, false},  {{"--men", "4", "--name", "y"}, true},
  };
  for (const Case& c : cases) {
    CLI::App app;
    int men = 12;
    std::string name = "default";
    addNumberOption(&app, "--men", men, 0, 12, "men");
    addTextOption(&app, "--name", name, "name");
    // CLI11 takes arguments from the back of the vector it is given, so its vector overload needs
    // them in reverse order. The copy also leaves c.args intact for the failure message.
    std::vector<std::string> reversed(c.args.rbegin(), c.args.rend());
    bool accepted = true;
    try {
      app.parse(reversed);
    } catch (const CLI::ParseError&) {
      accepted = false;
    }
    EXPECT_EQ(accepted, c.accepted) << c.args[0] << " '" << c.args[1] << "'";
  }
}

TEST(CommandLine, MessagesBecomeOneBoundedPrintableLine) {
  EXPECT_EQ(oneLine("plain"), "plain");
  EXPECT_EQ(oneLine("a\nb\x01\xC3"), "a\\x0Ab\\x01\\xC3");
  // The limit counts the text before the dots, so a cut message is 53 characters long here.
  const std::string shown = oneLine(std::string(5000, 'z'), 50);
  EXPECT_EQ(shown, std::string(50, 'z') + "...");
}

}  // namespace
