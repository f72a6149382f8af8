/*
 * Turns numbers into the text the screens show. A label runs through LabelAction, which tweens a
 * float and at each step asks LabelText for either the compact FormatNumber form or a plain whole
 * number. Both number paths and FormatGrouped end in FormatFixed, so rounding is decided in one
 * place. TimeFormat stands apart and works on seconds. FormatNumber leaves its suffix index in the
 * static idx, which the next call above min overwrites.
 */
#include "panels/KoUtilities.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace reelhall {

using platform::TweenId;

// Indexed by how many times a value was divided by 1000: one division gives "K", two give "M".
const std::array<std::string_view, KoUtilities::kTokenCount> KoUtilities::tokens = {
    "", "K", "M", "B", "T", "q", "Q", "s", "S", "o", "n", "d", "U", "D", "Qt", "Qd", "Sd", "St", "O", "N", "v", "c", "inf"};

namespace {

// Rounds to `decimals` places, halves away from zero (what the money format shows).
double RoundAway(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

}  // namespace

std::string KoUtilities::FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  // Rounding comes before printing because printf alone may send an exact tie to the even digit:
  // 0.125 at two decimals becomes 12.5, then 13, then "0.13", where "%.2f" could give "0.12".
  double rounded = RoundAway(value, decimals);
  if (rounded == 0) rounded = 0;  // no "-0"
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
  return buffer;
}

std::string KoUtilities::FormatGrouped(double value) {
  const std::string digits = FormatFixed(value, 0);
  const bool negative = !digits.empty() && digits[0] == '-';
  const std::string body = negative ? digits.substr(1) : digits;
  // "NaN" and "Infinity" hold no digits to group, so they go back as they are, with their sign.
  if (body.find_first_not_of("0123456789") != std::string::npos) return digits;
  std::string grouped;
  for (size_t i = 0; i < body.size(); ++i) {
    // A comma goes where the digits left are a multiple of three: 1234567 gets one at i = 1 (six
    // left) and one at i = 4 (three left).
    if (i > 0 && (body.size() - i) % 3 == 0) grouped += ',';
    grouped += body[i];
  }
  if (negative) grouped.insert(grouped.begin(), '-');
  return grouped;
}

std::string KoUtilities::FormatNumber(float value) {
  if (value <= min) return "$" + FormatFixed(value, 0);
  idx = 0;
  // 1500 is divided once to 1.5, so idx is 1 and the result "$1.50K"; 2000 becomes a whole 2 and
  // gives "$2K".
  while (value >= 1000) {
    value /= 1000.0f;
    ++idx;
  }
  const bool whole = std::fmod(value, 1.0f) == 0;
  return "$" + FormatFixed(value, whole ? 0 : 2) + std::string(tokens[size_t(std::min(idx, kTokenCount - 1))]);
}

std::string KoUtilities::TimeFormat(float timer, KoTimeProperty property) {
  const double t = std::max<double>(timer, 0);
  const double hours = std::floor(t / 3600);
  // 3725 seconds split into 1 hour with 125 left over, then 2 minutes and 5 seconds: "01:02:05".
  // Leaving out the Hour flag drops the hour and does not add it to the minutes, giving "02:05".
  const double r = std::fmod(t, 3600);
  const double minutes = std::floor(r / 60);
  const double seconds = std::floor(std::fmod(r, 60));
  std::string text;
  const auto append = [&text](double part) {
    if (!text.empty()) text += ':';
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(part));
    text += buffer;
  };
  if (HasFlag(property, KoTimeProperty::Hour)) append(hours);
  if (HasFlag(property, KoTimeProperty::Minutes)) append(minutes);
  if (HasFlag(property, KoTimeProperty::Seconds)) append(seconds);
  return text;
}

std::string KoUtilities::LabelText(float value, bool withCoin, bool format) {
  return (withCoin ? "<sprite=0> " : "") + (format ? FormatNumber(value) : FormatFixed(value, 0));
}

TweenId KoUtilities::LabelAction(platform::Text& label, float from, float to, float time, bool withCoin,
                                 bool format) {
  platform::Text* target = &label;
  return platform::Tweens(label.node()).Value(from, to, time, [target, withCoin, format](float v) {
    target->setText(LabelText(v, withCoin, format));
  });
}

TweenId KoUtilities::LabelAction(platform::Text& label, float to, float time, bool withCoin, bool format) {
  return LabelAction(label, 0, to, time, withCoin, format);
}

}  // namespace reelhall
