#pragma once

namespace reelhall {

// What a moon-machine scatter hands to its bonus: the machine gives its spins through the
// free-game panel, so the record always holds 0.
struct KoSBWMBonusGameSettings {
  int freeSpins = 0;

  constexpr KoSBWMBonusGameSettings() = default;
  constexpr explicit KoSBWMBonusGameSettings(int freeSpins) : freeSpins(freeSpins) {}

  static const KoSBWMBonusGameSettings Zero;

  friend constexpr bool operator==(const KoSBWMBonusGameSettings&, const KoSBWMBonusGameSettings&) = default;
};

inline constexpr KoSBWMBonusGameSettings KoSBWMBonusGameSettings::Zero{0};

}  // namespace reelhall
