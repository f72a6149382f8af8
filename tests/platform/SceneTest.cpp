/*
 * Drives scene loading through a headless engine, one frame at a time. The fixture registers two
 * scenes whose builders fill a root node, and the tests then load, query or release through the
 * scene manager. Both scenes create the same singleton, so a scene change also shows which copy
 * lives on. Loading is spread over frames, so progress and activation appear only as the harness
 * advances.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Singleton.h"
#include "platform/base/Log.h"
#include "platform/headless/Harness.h"

namespace reelhall::platform {
namespace {

class KoSceneKeeper : public Singleton<KoSceneKeeper> {};

struct SceneTest : ::testing::Test {
  Harness harness;
  SceneManager& scenes = harness.engine().scenes();
  void SetUp() override {
    scenes.Register("GameLobby", [](Node& root) {
      root.AddChild("Lobby");
      root.AddChild("Managers").AddComponent<KoSceneKeeper>();
    });
    // Three builders make three loading steps, one per frame.
    scenes.Register("ViredOrad", std::vector<SceneBuilder>{[](Node& root) { root.AddChild("Reels"); },
                                                            [](Node& root) { root.AddChild("Panels"); },
                                                            [](Node& root) {
                                                              root.AddChild("Managers").AddComponent<KoSceneKeeper>();
                                                            }});
  }
};

TEST_F(SceneTest, LoadReportsProgressThenReplacesTheSceneOnActivation) {
  ASSERT_TRUE(scenes.LoadNow("GameLobby"));
  KoSceneKeeper* keeper = KoSceneKeeper::instance();
  ASSERT_NE(keeper, nullptr);

  auto load = scenes.LoadAsync("ViredOrad");
  ASSERT_TRUE(load);
  // Set before any frame runs, so the load cannot activate when its last builder is done.
  load->setAllowSceneActivation(false);
  std::vector<float> progress;
  for (int frame = 0; frame < 5; ++frame) {
    harness.advanceFrames(1);
    progress.push_back(load->progress());
  }
  // Each builder adds 0.3, then progress rests at 0.9 until activation is allowed.
  EXPECT_THAT(progress, ::testing::Pointwise(::testing::FloatNear(1e-6f), std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
  EXPECT_EQ(scenes.activeSceneName(), "GameLobby") << "activation is held back";
  EXPECT_NE(harness.scene().FindInDescendants("Lobby"), nullptr);

  bool completed = false;
  load->completed.Subscribe([&] { completed = true; });
  load->setAllowSceneActivation(true);
  harness.advanceFrames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(load->progress(), 1);
  EXPECT_EQ(scenes.activeSceneName(), "ViredOrad");
  // Indices follow registration order, so GameLobby is 0 and this scene is 1.
  EXPECT_EQ(scenes.activeSceneIndex(), 1);
  EXPECT_EQ(harness.scene().FindInDescendants("Lobby"), nullptr);
  EXPECT_NE(harness.scene().FindInDescendants("Panels"), nullptr);
  EXPECT_EQ(KoSceneKeeper::instance(), keeper) << "the first singleton survives, the new scene's copy goes";
  // The duplicate's node has gone by the next frame. The surviving keeper does not live under the
  // new scene's root, so no Managers node is found there.
  harness.advanceFrames(1);
  EXPECT_EQ(harness.scene().FindInDescendants("Managers"), nullptr);
}

TEST_F(SceneTest, UnknownScenesCannotBeLoaded) {
  std::vector<std::string> errors;
  ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  EXPECT_TRUE(scenes.CanLoad("GameLobby"));
  EXPECT_TRUE(scenes.CanLoad(1));
  EXPECT_FALSE(scenes.CanLoad("Dirediruvo"));
  EXPECT_FALSE(scenes.CanLoad(2));
  EXPECT_EQ(scenes.LoadAsync("Dirediruvo"), nullptr);
  // The one error comes from LoadAsync; the failed CanLoad queries log nothing.
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SceneTest, ReleasingUnusedAssetsAsksEveryCache) {
  int releases = 0;
  scenes.unusedAssetsRelease.Subscribe([&] { ++releases; });
  scenes.UnloadUnusedAssets();
  EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace reelhall::platform
