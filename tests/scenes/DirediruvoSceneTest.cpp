/*
 * Opens the zombie machine's scene in a fresh SceneFixture, once with its machine file copied into
 * the fixture's content root and once without. The first case walks from the active reels to their
 * start pop-up, its bonus and the named scene nodes. The second expects a message screen, no
 * active machine and a logged reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/Image.h"
#include "platform/base/Log.h"
#include "scenes/DirediruvoScene.h"
#include "themes/zombie/KoZLBGStartAlert.h"
#include "themes/zombie/KoZLReel.h"

namespace reelhall::testing {
namespace {

std::filesystem::path ZombieFile(const SceneFixture& fixture) { return fixture.contentRoot() / DirediruvoScene::kMachineFile; }

TEST(DirediruvoScene, OpensTheZombieMachineWithItsGraveBonusInItsGraveyard) {
  SceneFixture fixture;
  // The copy has to come before Open: as the other test shows, opening the scene without this file
  // leaves no active machine.
  std::filesystem::copy_file(kSourceContent / DirediruvoScene::kMachineFile, ZombieFile(fixture));
  fixture.Open(DirediruvoScene::kName);
  // The cast gives null both when no machine is active and when the active one is of another type,
  // so the next check covers both.
  auto* zombie = dynamic_cast<KoZLReel*>(KoReels::instance());
  ASSERT_NE(zombie, nullptr);
  ASSERT_NE(zombie->alert, nullptr) << "a scatter win has a start pop-up to show";
  EXPECT_NE(zombie->alert->bonusGame, nullptr);
  platform::Node& root = fixture.harness.scene();
  platform::Node* background = root.FindInDescendants("Background");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->GetComponent<platform::Image>()->sprite(), DirediruvoScene::kBackground);
  EXPECT_NE(root.FindInDescendants("Gamble"), nullptr);
}

TEST(DirediruvoScene, WithoutItsContentFileShowsTheMessageScreenAndLogsWhy) {
  SceneFixture fixture;
  std::vector<std::string> errors;
  {
    platform::ScopedLogSink sink([&](platform::LogLevel level, std::string_view line) {
      if (level == platform::LogLevel::Error) errors.emplace_back(line);
    });
    fixture.Open(DirediruvoScene::kName);
  }
  EXPECT_NE(fixture.harness.scene().FindInDescendants("MessageScreen"), nullptr);
  EXPECT_EQ(KoReels::instance(), nullptr);
  ASSERT_FALSE(errors.empty());
  // Only the last error has to carry this text; errors logged before it are allowed.
  EXPECT_NE(errors.back().find("The zombie machine cannot open"), std::string::npos) << errors.back();
}

}  // namespace
}  // namespace reelhall::testing
