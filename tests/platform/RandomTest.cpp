/*
 * Checks that seeded random numbers repeat exactly and that integer and float ranges keep to their
 * bounds.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/base/Random.h"

namespace reelhall::platform {
namespace {

TEST(Random, SameSeedGivesSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const uint64_t x = a.NextU64();
    EXPECT_EQ(x, b.NextU64());
    differs |= x != c.NextU64();
  }
  EXPECT_TRUE(differs);
}

TEST(Random, IntegerRangeExcludesMaxAndReachesEveryValue) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) {
    // The upper bound is exclusive, so this yields -2 to 2, which makes the five distinct values
    // counted below.
    const int v = random.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 5u);
  // An empty range returns its lower bound.
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Random, FloatRangeStaysInsideBothEnds) {
  Random random(9);
  for (int i = 0; i < 10000; ++i) {
    const float v = random.Range(1.5f, 2.5f);
    ASSERT_GE(v, 1.5f);
    ASSERT_LE(v, 2.5f);
  }
}

}  // namespace
}  // namespace reelhall::platform
