/*
 * Checks each synthesized sound against a table of its expected length range and looping flag. The
 * table kSounds drives the parameterised suite, which tests level, length, edges and
 * repeatability, and it also serves as the expected result for the synthesizer's own list of
 * names. Buffers come through Made, which keeps them for the whole run, so the tests can run in
 * any order and share the costly results. Two plain tests then cover the name list and unknown
 * names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "sound/SoundSynthesizer.h"

namespace reelhall {
namespace {

struct Expected {
  const char* name;
  double minSeconds, maxSeconds;
  bool loops;
};

// The order matters: NamesEverySoundTheGamePlays compares these names with Names() element by
// element. The names also become test names, so they must be unique and hold only letters, digits
// and underscores.
const Expected kSounds[] = {
    {"move", 0.03, 0.3, false},          {"reel_spin", 0.5, 4, true},
    {"reel_stop", 0.1, 0.8, false},      {"Win_1", 0.5, 2.5, false},
    {"Win_0", 1.5, 5, false},            {"big_win", 1.5, 4, false},
    {"huge_win", 1.5, 4, false},         {"mega_win", 2, 5, false},
    {"slot_coins", 1, 4, true},
    {"levelup", 1, 4, false},            {"bicycle_wheel", 0.3, 3, true},
    {"spin_stop", 0.5, 3, false},        {"card_place", 0.05, 0.5, false},
    {"bet_limit", 0.1, 0.6, false},
    {"reelSpinMusic", 16, 30, true},     {"reelBonusSpinMusic", 16, 30, true},
};

// Synthesis of the musics takes a while; each sound is made once for the whole test program.
const platform::SoundBuffer& Made(const std::string& name) {
  // References into a std::map stay valid when more entries are added, so a caller may keep its
  // buffer while other sounds are made.
  static std::map<std::string, platform::SoundBuffer> made;
  auto found = made.find(name);
  if (found == made.end()) found = made.emplace(name, SoundSynthesizer().Synthesize(name)).first;
  return found->second;
}

// An empty buffer would give 0/0, which is why the caller asserts that there are samples first.
double Rms(const platform::SoundBuffer& buffer) {
  double sum = 0;
  for (int16_t s : buffer.samples) sum += double(s) * s;
  return std::sqrt(sum / buffer.samples.size());
}

int Peak(const platform::SoundBuffer& buffer) {
  int peak = 0;
  // Widening to int first lets -32768 become 32768, which does not fit in an int16_t.
  for (int16_t s : buffer.samples) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

class EverySound : public ::testing::TestWithParam<Expected> {};

TEST_P(EverySound, IsAudibleStereoOfSensibleLengthWithHeadroom) {
  const auto& buffer = Made(GetParam().name);
  ASSERT_FALSE(buffer.samples.empty());
  EXPECT_EQ(buffer.channels, 2);
  EXPECT_EQ(buffer.samples.size() % 2, 0u);
  EXPECT_GE(buffer.Seconds(), GetParam().minSeconds);
  EXPECT_LE(buffer.Seconds(), GetParam().maxSeconds);
  EXPECT_GT(Rms(buffer), 300.0) << "too quiet to hear";
  // With the next check this allows peaks from 16384 to 26213.
  EXPECT_LE(Peak(buffer), 0.8 * 32767) << "leaves no headroom for mixing";
  EXPECT_GT(Peak(buffer), 0.5 * 32767) << "not normalised";
}

TEST_P(EverySound, KnowsWhetherItLoops) {
  EXPECT_EQ(SoundSynthesizer::Loops(GetParam().name), GetParam().loops);
}

// The step between neighbouring samples that only one in a thousand steps exceeds.
int OrdinaryStep(const std::vector<int16_t>& s, int channel) {
  std::vector<int> steps;
  // Samples of the two channels alternate, so the previous sample of the same channel is two
  // places back.
  for (size_t i = channel + 2; i < s.size(); i += 2) steps.push_back(std::abs(s[i] - s[i - 2]));
  // For 2000 steps the index is 1998, which leaves one step above the result.
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
  return steps[steps.size() * 999 / 1000];
}

// A loop repeats last sample -> first sample; a one-shot goes silence -> first and last ->
// silence. Either jump must be no bigger than an ordinary step, or the player hears a click.
TEST_P(EverySound, JoinsItsEdgesWithoutAClick) {
  const auto& s = Made(GetParam().name).samples;
  // Four samples are two per channel, the least that gives OrdinaryStep one step to pick from.
  ASSERT_GE(s.size(), 4u);
  const size_t last = s.size() - 2;
  for (int channel = 0; channel < 2; ++channel) {
    const int first = s[channel], end = s[last + channel];
    if (GetParam().loops) {
      // The floor of 300 keeps a very smooth sound from failing over a jump too small to matter.
      EXPECT_LE(std::abs(end - first), std::max(300, OrdinaryStep(s, channel))) << "channel " << channel;
      EXPECT_LE(std::abs(first), 4000) << "a loudly starting loop clicks when first played";
    } else {
      EXPECT_LE(std::abs(first), 100) << "channel " << channel;
      EXPECT_LE(std::abs(end), 100) << "channel " << channel;
    }
  }
}

TEST_P(EverySound, IsTheSameEveryRun) {
  EXPECT_EQ(SoundSynthesizer().Synthesize(GetParam().name).samples, Made(GetParam().name).samples);
}

INSTANTIATE_TEST_SUITE_P(SoundSynthesizer, EverySound, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundSynthesizer, NamesEverySoundTheGamePlays) {
  std::vector<std::string> expected;
  for (const auto& sound : kSounds) expected.emplace_back(sound.name);
  EXPECT_EQ(SoundSynthesizer::Names(), expected);
}

TEST(SoundSynthesizer, UnknownNameGivesAnEmptyBufferAndLogsAnError) {
  std::vector<std::string> errors;
  platform::ScopedLogSink sink([&](platform::LogLevel level, std::string_view line) {
    if (level == platform::LogLevel::Error) errors.emplace_back(line);
  });
  for (const char* name : {"", "win_1", "Win_1 ", "thunder"}) {
    EXPECT_TRUE(SoundSynthesizer().Synthesize(name).samples.empty()) << name;
    EXPECT_FALSE(SoundSynthesizer::Loops(name)) << name;
  }
  // Eight calls were made, two per name, yet only one error per name is allowed. The names also
  // show that case and a trailing space count.
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_NE(errors[3].find("thunder"), std::string::npos);
}

}  // namespace
}  // namespace reelhall
