// A test's own empty HOME and XDG_CONFIG_HOME (root/home, root/config) and no
// XDG_PICTURES_DIR; these and TZ get their old values back after the test.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

class TempHome : public ::testing::Test {
 protected:
  void SetUp() override {
    for (Saved& s : saved) {
      const char* value = std::getenv(s.name);
      s.set = value != nullptr;
      s.value = value ? value : "";
    }
    root = std::filesystem::path(::testing::TempDir()) / ("home-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "home");
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    unsetenv("XDG_PICTURES_DIR");
  }
  void TearDown() override {
    for (const Saved& s : saved) {
      if (s.set) setenv(s.name, s.value.c_str(), 1);
      else unsetenv(s.name);
    }
    tzset();
    std::filesystem::remove_all(root);
  }
  // Writes text to the file at root / relative, making its folders.
  void writeFile(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << text;
  }
  std::filesystem::path root;

 private:
  struct Saved {
    const char* name;
    bool set;
    std::string value;
  };
  Saved saved[4] = {{"HOME", false, ""}, {"XDG_CONFIG_HOME", false, ""}, {"XDG_PICTURES_DIR", false, ""}, {"TZ", false, ""}};
};
