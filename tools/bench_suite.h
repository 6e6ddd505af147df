// The positions bench searches, and the reader of a suite file.
//
// A suite file has one position a line; blank lines and lines whose first non-blank
// character is # are skipped. The fields are separated by blanks:
//   SIZE MEN CORNER MODE SIDE POSITION [NAME]
//   SIZE      columns x rows, each 4 to 10 (8x8)
//   MEN       men per side
//   CORNER    1: the square of row 1, column 1 is playable, 0: its neighbour
//   MODE      normal, kamikazi or kingrace
//   SIDE      white or black, the side to move
//   POSITION  start for the variant's start position, or one of . w W b B per square number
//   NAME      the rest of the line, shown in the report (default: "line N")
// e.g.  10x10 20 1 normal white start 10x10 start
#pragma once
#include <string>
#include <vector>

struct BenchPosition {
  std::string name;
  int width, height, men, corner;
  std::string mode;
  std::string position;   // empty: the start position
  std::string side;
};

// Reads the suite in path into suite (replacing it). False with a one-line reason, naming
// the line, when the file cannot be read or a line is malformed; the values themselves
// are checked as the command-line options are, when each position is set up.
bool readBenchSuite(const std::string& path, std::vector<BenchPosition>& suite, std::string& error);
