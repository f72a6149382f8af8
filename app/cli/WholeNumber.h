#pragma once

#include <CLI/CLI.hpp>
#include <charconv>
#include <string>

namespace reelhall::app {

// Accepts a decimal whole number in low..high and nothing else: CLI11's own conversion wraps a
// negative number into an unsigned one and saturates one beyond the type's range.
template <typename Number>
CLI::Validator WholeNumber(Number low, Number high) {
  const std::string range = std::to_string(low) + ".." + std::to_string(high);
  return CLI::Validator(
      [low, high, range](std::string& text) -> std::string {
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc::invalid_argument || end != text.data() + text.size())
          return "\"" + text + "\" is not a whole number (" + range + ")";
        if (error == std::errc::result_out_of_range || value < low || value > high)
          return text + " is outside " + range;
        return {};
      },
      range);
}

}  // namespace reelhall::app
