#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Text.h"
#include "platform/Tween.h"

namespace reelhall {

// Which parts a countdown shows (flags, combined with |).
enum class KoTimeProperty : int { Hour = 1, Minutes = 2, Seconds = 4 };
constexpr KoTimeProperty operator|(KoTimeProperty a, KoTimeProperty b) {
  return static_cast<KoTimeProperty>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(KoTimeProperty set, KoTimeProperty flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// Text helpers shared by every screen: the compact money format, counting-up labels and the
// countdown format of timers.
//
// Numbers are always written in the invariant culture: "." before decimals, "," between
// thousands, whatever the machine's locale says, so a balance reads the same everywhere and
// tests do not depend on the environment. Rounding is to the nearest, halves away from zero.
class KoUtilities {
 public:
  // Values up to this are written in whole coins without a suffix.
  static constexpr float min = 999;
  static constexpr int kTokenCount = 23;
  // Magnitude suffixes: thousands, millions, ...; the last one stands for anything larger.
  static const std::array<std::string_view, kTokenCount> tokens;
  // The suffix index of the last FormatNumber above `min`.
  static inline int idx = 0;

  // "$" and the value shortened to thousands, millions, ... ($999, $1K, $1.50K, $1.23M).
  static std::string FormatNumber(float value);
  // Fixed point with `decimals` digits after the point ("F0", "F2").
  static std::string FormatFixed(double value, int decimals);
  // Whole number with thousands grouped by commas ("N0": 1,234,567).
  static std::string FormatGrouped(double value);

  // A countdown "hh:mm:ss" of the parts asked for; hours do not wrap at 24, negatives show 0.
  static std::string TimeFormat(float timer, KoTimeProperty property);

  // Counts the label from `from` to `to` in `time` seconds: "<sprite=0> " first when `withCoin`,
  // then the number compact (`format`) or as a whole number. Outside a live tree the label
  // shows the end value at once and no tween is returned.
  static platform::TweenId LabelAction(platform::Text& label, float from, float to, float time, bool withCoin,
                                       bool format);
  static platform::TweenId LabelAction(platform::Text& label, float to, float time, bool withCoin, bool format);
  // What LabelAction writes for one value.
  static std::string LabelText(float value, bool withCoin, bool format);
};

}  // namespace reelhall
