// The engine settings, each known by its letter, and the evaluation noise table.
#pragma once
#include <cstdint>

struct EngineParams {
  int16_t bestlineDisplay = 15;     // A
  int16_t openingBookMode = 1;      // B
  int16_t hashTableDepth = 22;      // C
  int16_t endGameDatabase = 1;      // D
  int16_t iqLevel = 20;             // I
  int16_t killerMode = 1;           // K
  int16_t manValue = 1220;          // M
  int16_t kingValue = 1800;         // N
  int16_t evalRndOffset = 7;        // O
  int16_t deepScanPrefMoves = 1;    // P
  int16_t shortLookAhead = 30;      // S
  int32_t level = 4;                // T: seconds per computer move, 0 the easy mode
  int16_t variedPlayMode = 1;       // V
  int16_t windowSize = 550;         // W
};

// The noise added to a leaf's value, drawn by the evaluations counted so far: a power of
// two, so that the count picks its entry with a mask. Filled once at start-up and only
// read afterwards, by every search alike.
constexpr int EVAL_NOISE_SIZE = 1024;
constexpr int EVAL_NOISE_MASK = EVAL_NOISE_SIZE - 1;
extern int16_t evalNoise[EVAL_NOISE_SIZE];

// From the game's generator as fillKeyTables leaves it, for the O setting `offset`.
void buildEvalNoise(int16_t offset);
