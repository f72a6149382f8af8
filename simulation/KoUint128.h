#pragma once

namespace reelhall {

// 128-bit integers (GCC and Clang's): exact sums of squared coin wins, and a 64-bit draw
// scaled without losing its bits.
__extension__ using KoUint128 = unsigned __int128;

}  // namespace reelhall
