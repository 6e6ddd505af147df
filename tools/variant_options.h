// The variant and position options shared by the commands that work on a position:
// --width, --height, --men, --corner, --mode, --position, --side.
#pragma once
#include <CLI/CLI.hpp>
#include <string>
#include "rules/board_records.h"

struct VariantOptions {
  int width = 8;
  int height = 8;
  int men = -1;        // -1: the setup screen's rule for the width and height
  int corner = 1;
  std::string position;   // one of . w W b B per square number, empty: the start position
  std::string side;       // white or black, empty: white
  std::string mode;       // normal, kamikazi or kingrace, empty: normal
};

// The records a command sets up: its variant, the board's geometry, the position, the record.
struct VariantRecords {
  GameVariant& variant;
  Position& position;
  Geometry& geometry;
  GameRecord& gameRecord;
};
inline VariantRecords recordsOf(BoardRecords& board) {
  return {board.variant, board.position, board.geometry, board.gameRecord};
}

void addVariantOptions(CLI::App* command, VariantOptions& options);
// Sets the variant, builds the board and applies the position and side, on the records
// handed in. On a malformed option or position returns false with a one-line reason in
// error.
bool applyVariantOptions(const VariantOptions& options, const VariantRecords& records, std::string& error);
// applyVariantOptions for a command callback: on refusal prints the reason and sets the
// tool's exit status to 2.
bool applyVariantOptionsOrRefuse(const VariantOptions& options, const VariantRecords& records);
