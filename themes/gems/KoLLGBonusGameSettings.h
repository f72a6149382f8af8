#pragma once

namespace reelhall {

// What a gems-machine scatter win hands to the pick bonus: the multiplier of its prizes.
struct KoLLGBonusGameSettings {
  int payMultiplier = 0;

  constexpr KoLLGBonusGameSettings() = default;
  constexpr explicit KoLLGBonusGameSettings(int payMultiplier) : payMultiplier(payMultiplier) {}

  static const KoLLGBonusGameSettings Zero;

  friend constexpr bool operator==(const KoLLGBonusGameSettings&, const KoLLGBonusGameSettings&) = default;
};

inline constexpr KoLLGBonusGameSettings KoLLGBonusGameSettings::Zero{0};

}  // namespace reelhall
