// Games for the tests of game texts.
#pragma once

#include <string_view>

namespace wexel::test {

// A seeded random game of 60 moves that fills the board. Black has no move
// before moves 51 and 56, white makes the last move and wins with 50 discs
// to 14.
inline constexpr std::string_view FullGame = "f5d6c6f4f3g3d7c7c8g5e6b8b7e3h2b6e2c5g4g2h4d2b4b5g1"
                                             "b3a5e7e8d3d1e1a7f6f1d8f2a4g6c1c3a8f7a6c4g8b2f8g7h1"
                                             "h7h8h3h6h5a2a3b1a1c2";

} // namespace wexel::test
