/*
 * Tests the table of bets that a player's level opens and the experience that raises the level.
 * The ladder part checks the constant tables and the walk that turns a level into the highest open
 * step. The progress part runs KoLevelProgress on a real profile and reads the saved file back, so
 * it covers the arithmetic and the saving together.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "maths/KoBetLadder.h"
#include "state/KoLevelProgress.h"

namespace reelhall {
namespace {

TEST(KoBetLadder, MaxStepFollowsTheUnlockLevels) {
  // Pairs sit on both sides of an unlock level, such as 4 and 5. Levels of 0 and below give step
  // 0, and very high ones stay at the last step, 19.
  const std::vector<std::pair<int32_t, int32_t>> levelToStep = {
      {-3, 0}, {0, 0}, {1, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {14, 3}, {15, 4}, {24, 4},
      {25, 5}, {319, 17}, {320, 18}, {399, 18}, {400, 19}, {100000, 19}};
  for (const auto& [level, step] : levelToStep) {
    EXPECT_EQ(KoBetLadder::MaxStepForLevel(KoBetLadder::kMaxEntryLevelUnlocksAt, level), step) << "level " << level;
  }
}

TEST(KoBetLadder, TheWalkStopsAtTheFirstLockedStep) {
  std::array<int32_t, KoBetLadder::kSteps> unlocks{};
  unlocks.fill(1);
  unlocks[3] = 50;  // later entries open at 1 but are behind a locked step
  // Steps 0 to 2 open at level 1 and step 3 needs 50, so level 10 stops at 2 although steps 4 and
  // up would be open.
  EXPECT_EQ(KoBetLadder::MaxStepForLevel(unlocks, 10), 2);
}

TEST(KoBetLadder, TablesHoldTheLadder) {
  EXPECT_EQ(KoBetLadder::kEntryLevels.front(), 1000);
  EXPECT_EQ(KoBetLadder::kEntryLevels[2], 3000);
  EXPECT_EQ(KoBetLadder::kEntryLevels.back(), 5000000);
  EXPECT_EQ(KoBetLadder::kEntryLevelsRTP[1], 0.915f);
  EXPECT_EQ(KoBetLadder::kEntryLevelsRTP.back(), 0.964f);
  EXPECT_EQ(KoBetLadder::kExpPerEntryLevelSpin[1], 18);
  EXPECT_EQ(KoBetLadder::kExpPerEntryLevelSpin.back(), 2400);
  // Bets and return rates must rise at each step, while unlock levels may repeat, since one level
  // can open several steps.
  for (int step = 1; step < KoBetLadder::kSteps; ++step) {
    EXPECT_GT(KoBetLadder::kEntryLevels[size_t(step)], KoBetLadder::kEntryLevels[size_t(step - 1)]);
    EXPECT_GT(KoBetLadder::kEntryLevelsRTP[size_t(step)], KoBetLadder::kEntryLevelsRTP[size_t(step - 1)]);
    EXPECT_GE(KoBetLadder::kMaxEntryLevelUnlocksAt[size_t(step)], KoBetLadder::kMaxEntryLevelUnlocksAt[size_t(step - 1)]);
  }
  EXPECT_EQ(KoBetLadder::LevelUpReward(2), 5250);
  EXPECT_EQ(KoBetLadder::LevelUpReward(3), 5500);
}

using LevelProgressTest = testing::ProfileFixture;

TEST_F(LevelProgressTest, ExperienceFillsLevelsOfTwoHundredTimesTheLevel) {
  struct Case {
    int32_t level;
    float xp;
    float added;
    int32_t newLevel;
    float newXp;
    int32_t maxStep;
  };
  // Level n takes 200 * n points and the rest carries over. From level 1, 700 points pay 200 and
  // then 400, which leaves 100 at level 3.
  const std::vector<Case> cases = {
      {1, 150, 18, 1, 168, 1},    // no level-up
      {1, 195, 18, 2, 13, 1},     // one level, maxStep stays
      {1, 0, 700, 3, 100, 1},     // two levels in one addition
      {4, 790, 20, 5, 10, 2},     // level 5 opens step 2
      {399, 79790, 20, 400, 10, 19},
  };
  for (const Case& c : cases) {
    // Without the old file each case starts from a new profile, with maxStep at 1.
    std::filesystem::remove(SaveFile());
    auto settings = StartProfile();
    // Set directly in the data, past the setters, so maxStep is not recalculated and a change in
    // it must come from AddValue.
    settings->data->level = c.level;
    settings->data->xp = c.xp;
    KoLevelProgress progress(*settings);
    const int32_t gained = progress.AddValue(c.added);
    EXPECT_EQ(gained, c.newLevel - c.level);
    const KoGameData disk = OnDisk();
    EXPECT_EQ(disk.level, c.newLevel) << "from level " << c.level;
    EXPECT_FLOAT_EQ(disk.xp, c.newXp) << "from level " << c.level;
    EXPECT_EQ(disk.maxStep, c.maxStep) << "from level " << c.level;
    EXPECT_FLOAT_EQ(progress.max(), 200.0f * float(c.newLevel));
  }
}

TEST_F(LevelProgressTest, NothingIsAddedForNoExperience) {
  auto settings = StartProfile();
  KoLevelProgress progress(*settings);
  // Creating the profile has already written once, so counting starts here.
  storage.writes = 0;
  EXPECT_EQ(progress.AddValue(0), 0);
  EXPECT_EQ(progress.AddValue(-5), 0);
  progress.setLevel(1);  // the same level
  EXPECT_EQ(storage.writes, 0);
}

TEST_F(LevelProgressTest, PaidSpinExperienceComesFromTheStep) {
  auto settings = StartProfile();
  KoLevelProgress progress(*settings);
  EXPECT_EQ(progress.ExperienceForStep(0), 10);
  EXPECT_EQ(progress.ExperienceForStep(1), 18);
  EXPECT_EQ(progress.ExperienceForStep(19), 2400);
  // Steps outside the ladder, on either side, earn nothing and do not read past the table.
  EXPECT_EQ(progress.ExperienceForStep(20), 0);
  EXPECT_EQ(progress.ExperienceForStep(-1), 0);
}

}  // namespace
}  // namespace reelhall
