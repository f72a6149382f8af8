#pragma once

#include <array>
#include <cstdint>

namespace reelhall {

namespace platform {
class Random;
}

// One row of the moon-value table: a moon's value in line bets and how often it is drawn.
struct KoMoonAmount {
  int amount;
  int weight;
};

// The values a moon can carry and their weights; a moon's value is drawn when a reel gives a
// symbol the moon type.
class KoMoonValueTable {
 public:
  static constexpr std::array<KoMoonAmount, 9> kMoonAmounts{{{25, 500},
                                                             {50, 520},
                                                             {75, 310},
                                                             {100, 190},
                                                             {150, 100},
                                                             {200, 60},
                                                             {250, 40},
                                                             {500, 15},
                                                             {1000, 5}}};

  // The sum of the weights: a draw is a whole number in [0, kAllWeights).
  static constexpr int kAllWeights = [] {
    int sum = 0;
    for (const KoMoonAmount& row : kMoonAmounts) sum += row.weight;
    return sum;
  }();

  // The value of draw `a`: the first row whose running weight exceeds `a`. A draw outside
  // [0, kAllWeights) is held to the nearest end.
  static int AmountForDraw(int a);
  // A fresh moon's value.
  static int Draw(platform::Random& random);
  // The mean value of a moon in line bets.
  static double MeanAmount();
};

}  // namespace reelhall
