/*
 * Checks the exact text that the static money and time formatters return, mostly from tables of
 * inputs and expected strings, and the duration of one straight move, with no scene or profile
 * involved.
 */
#include <gtest/gtest.h>

#include <string>

#include "machine/KoFrameAnimation.h"
#include "panels/KoUtilities.h"

namespace reelhall {
namespace {

TEST(MoneyFormat, ShortensToASuffixInTheInvariantCulture) {
  struct Case {
    float value;
    const char* text;
  };
  // The suffix is picked before rounding, so 999999 becomes 999.999 thousand and prints as
  // $1000.00K, not $1M. Whole results drop their decimals, and the negative amount gets no suffix.
  for (const Case& c : {Case{0, "$0"}, Case{999, "$999"}, Case{999.5f, "$999.50"}, Case{1000, "$1K"},
                        Case{1500, "$1.50K"}, Case{100000, "$100K"}, Case{100250, "$100.25K"},
                        Case{1234567, "$1.23M"}, Case{5000000, "$5M"}, Case{-2500, "$-2500"},
                        Case{2.5e9f, "$2.50B"}, Case{999999, "$1000.00K"}}) {
    EXPECT_EQ(KoUtilities::FormatNumber(c.value), c.text) << c.value;
  }
}

TEST(MoneyFormat, GroupsThousandsWithCommasWhateverTheLocale) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{100500, "100,500"},
                        Case{1234567, "1,234,567"}, Case{-1234.6, "-1,235"}, Case{0.4, "0"}}) {
    EXPECT_EQ(KoUtilities::FormatGrouped(c.value), c.text) << c.value;
  }
}

TEST(MoneyFormat, FixedPointRoundsHalvesAwayFromZero) {
  EXPECT_EQ(KoUtilities::FormatFixed(2.5, 0), "3");
  EXPECT_EQ(KoUtilities::FormatFixed(-2.5, 0), "-3");
  EXPECT_EQ(KoUtilities::FormatFixed(37.5, 1), "37.5");
  // A negative value that rounds to zero must lose its sign.
  EXPECT_EQ(KoUtilities::FormatFixed(-0.2, 0), "0");
}

TEST(TimeFormat, ShowsTheAskedPartsWithTwoDigitsEach) {
  using P = KoTimeProperty;
  const P all = P::Hour | P::Minutes | P::Seconds;
  struct Case {
    float seconds;
    P parts;
    const char* text;
  };
  // Hours run past 24 (100000 s is 27 h 46 min 40 s), fractions are cut, and a part not asked for
  // is dropped: 3599 s without minutes reads 00:59.
  for (const Case& c : {Case{3725, all, "01:02:05"}, Case{90, P::Minutes | P::Seconds, "01:30"},
                        Case{100000, all, "27:46:40"}, Case{-5, P::Minutes | P::Seconds, "00:00"},
                        Case{59.9f, P::Seconds, "59"}, Case{7200, P::Hour, "02"}, Case{3599, P::Hour | P::Seconds, "00:59"}}) {
    EXPECT_EQ(KoUtilities::TimeFormat(c.seconds, c.parts), c.text) << c.seconds;
  }
}

TEST(Travel, DurationIsDistanceOverSpeed) {
  // The 300 by 400 move is 500 long, so 250 per second gives 2 s.
  EXPECT_FLOAT_EQ(KoFrameAnimation::CalculateDuration({0, 0}, {300, 400}, 250), 2.0f);
}

}  // namespace
}  // namespace reelhall
