// The padded cell array's size, which every table indexed by a board index shares.
#pragma once

constexpr int BOARD_CELLS = 300;
constexpr int NUMBER_TABLE_SIZE = 310;
