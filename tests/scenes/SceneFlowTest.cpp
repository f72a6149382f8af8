/*
 * Drives the game's scene changes on the headless engine, first with KoSceneManager between two
 * plain scenes, then from the lobby through the loading screens to the machines and back. GameFlow
 * clicks real nodes and steps frames until the wanted scene is active and the scene manager is
 * idle. The smaller tests check the progress bar, the canvas scaler, the game manager and the
 * loading screens' choice of machine. Some state is static and outlives a test: the loading
 * direction is set again in SetUp, while the content server override and the pack fetch hook are
 * put back by the tests that change them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "SceneTestSupport.h"
#include "lobby/KoGameBack.h"
#include "lobby/KoGameLobby.h"
#include "lobby/KoLobbyDailyReward.h"
#include "lobby/KoLobbyNotice.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoTopPanel.h"
#include "platform/Settings.h"
#include "platform/base/Log.h"
#include "scenes/KoGameManager.h"
#include "scenes/KoGameMachines.h"
#include "scenes/KoGameScaler.h"
#include "scenes/KoLFLoading.h"
#include "scenes/KoLFProgressBar.h"
#include "scenes/KoPackBuilder.h"
#include "scenes/KoSceneManager.h"
#include "scenes/RazidEdovuScene.h"
#include "themes/classic_seven/KoCSReels.h"
#include "scenes/VivaRodiZediScene.h"
#include "themes/gems/KoLLGReels.h"
#include "settings/KoMenuToggle.h"
#include "settings/KoSettingsPanel.h"
#include "social/KoFacebookManager.h"
#include "social/KoPictureShare.h"

namespace reelhall::testing {
namespace {

// One call of the progress callback, stored as it arrived so that both the number and the order of
// calls can be checked.
struct ProgressReport {
  float progress;
  bool completed;
};

// Two plain scenes and a scene manager kept across them, on the virtual clock.
class SceneManagerTest : public ::testing::Test {
 protected:
  // First builds the scene manager and Second has none, so a manager found after the change must
  // be the one that was kept.
  SceneManagerTest() {
    harness.engine().scenes().Register("First", [](platform::Node& root) {
      root.AddChild("SceneManager").AddComponent<KoSceneManager>();
    });
    harness.engine().scenes().Register("Second", [](platform::Node& root) { root.AddChild("SecondScreen"); });
    harness.engine().scenes().LoadNow("First");
    harness.advanceFrames(1);
  }
  KoSceneManager& manager() { return *KoSceneManager::instance(); }
  // The callback holds `into` by reference, so the vector must outlive the load it records.
  KoSceneManager::Progress Recorder(std::vector<ProgressReport>& into) {
    return [&into](float progress, bool completed) { into.push_back({progress, completed}); };
  }
  const std::string& active() { return harness.engine().scenes().activeSceneName(); }

  // Declaration order matters here: members are destroyed in reverse, so the harness goes first,
  // while the sink and the vector it writes to still exist.
  std::vector<std::string> lines;
  platform::ScopedLogSink sink{[this](platform::LogLevel, std::string_view line) { lines.emplace_back(line); }};
  platform::Harness harness;
};

TEST_F(SceneManagerTest, ProgressIsHalfOnceAssetsAreReleasedAndFullAtActivation) {
  std::vector<ProgressReport> reports;
  ASSERT_TRUE(manager().LoadScene("Second", Recorder(reports)));
  harness.advanceFrames(1);
  // One frame gives exactly one report, and it already stands at one half although First is still
  // the active scene.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FLOAT_EQ(reports[0].progress, 0.5f) << "the asset release is the first half";
  EXPECT_EQ(active(), "First") << "the new scene waits for its activation";

  EXPECT_TRUE(harness.advanceUntil(1, [&] { return active() == "Second"; }));
  EXPECT_FLOAT_EQ(reports.back().progress, 1.0f);
  for (const ProgressReport& report : reports) EXPECT_FALSE(report.completed) << "completion is the scene change";
  EXPECT_NE(harness.scene().FindInDescendants("SecondScreen"), nullptr);
  EXPECT_FALSE(manager().busy());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "completed"), lines.end());
  // Only the start of this line is compared, since the rest is left open; "completed" above must
  // match a whole line.
  EXPECT_NE(std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("_assetAsync "); }),
            lines.end());
  // Hanging under the kept root is what lets the manager outlive First, whose nodes go with the
  // scene change.
  EXPECT_TRUE(manager().node().IsChildOf(harness.engine().keptRoot())) << "kept across the change";
}

TEST_F(SceneManagerTest, RefusesASecondLoadWhileOneRunsAndKeepsReportingTheFirst) {
  std::vector<ProgressReport> first, second;
  ASSERT_TRUE(manager().LoadScene("Second", Recorder(first)));
  // The refusal shows in the return value alone: the second callback is not called, and the first
  // load goes on undisturbed.
  EXPECT_FALSE(manager().LoadScene("First", Recorder(second)));
  EXPECT_TRUE(harness.advanceUntil(1, [&] { return active() == "Second"; }));
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(second.empty());
  // A few more frames after the change, so that a refused load that had been queued instead of
  // dropped would show itself.
  harness.advanceFrames(3);
  EXPECT_EQ(active(), "Second") << "the refused load never runs";
}

TEST_F(SceneManagerTest, IgnoresASceneThatCannotBeLoaded) {
  std::vector<ProgressReport> reports;
  EXPECT_FALSE(manager().LoadScene("NoSuchScene", Recorder(reports)));
  harness.advanceFrames(3);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(active(), "First");
  // A failed load must not leave the manager busy, or it would refuse every later one, as the test
  // above shows for a load that is running.
  EXPECT_FALSE(manager().busy()) << "a load after it is accepted";
  EXPECT_TRUE(manager().LoadScene("Second", Recorder(reports)));
}

TEST_F(SceneManagerTest, AMinimumDurationHoldsTheEndOfTheLoad) {
  manager().setMinimumSeconds(0.5f);
  std::vector<ProgressReport> reports;
  ASSERT_TRUE(manager().LoadScene("Second", Recorder(reports)));
  harness.advance(0.25);
  // Half of the minimum has passed. The load of so small a scene would be over by now without the
  // setting, and it still has to finish soon after.
  EXPECT_TRUE(manager().busy());
  EXPECT_TRUE(harness.advanceUntil(1, [&] { return !manager().busy(); }));
}

TEST(KoLFProgressBar, ShowsTheValueAsAFillAndAPercentage) {
  platform::Node root("Root");
  KoLFProgressBar& bar = KoLFProgressBar::Build(root, 700, 40, "Loading");
  // The fill's width is read from the built bar, since it need not equal the 700 passed to Build.
  const float fillWidth = bar.bar->sizeDelta().x;
  struct Case {
    float value, shown;
    const char* label;
  };
  // Values outside 0 to 1 are clamped before they are stored: 1.4 reads back as 1 and shows
  // 100.0%, and -0.2 reads back as 0.
  for (const Case& c : {Case{0, 0, "0.0%"}, Case{0.375f, 0.375f, "37.5%"}, Case{1, 1, "100.0%"},
                        Case{1.4f, 1, "100.0%"}, Case{-0.2f, 0, "0.0%"}}) {
    bar.setValue(c.value);
    EXPECT_FLOAT_EQ(bar.value(), c.shown) << c.value;
    EXPECT_EQ(bar.percentText->text(), c.label) << c.value;
    // The fill is slid to the left, not resized. At 0.375 it sits 0.625 of its width to the left,
    // at 1 it is at x = 0, and at 0 it is shifted by its full width.
    EXPECT_FLOAT_EQ(bar.bar->anchoredPosition().x, -fillWidth * (1 - c.shown)) << c.value;
  }
  EXPECT_EQ(bar.text(), "Loading");
}

TEST(KoGameScaler, FitsTabletsToTheWidthAndPhonesToTheHeight) {
  struct Case {
    const char* model;
    float fit;
  };
  // The model name picks the fit: an iPad and an iPhone get the two constants, while a model that
  // is neither keeps the 0.3 given to the constructor.
  for (const Case& c : {Case{"iPad8,1", KoGameScaler::kMatchWidth}, Case{"iPhone12,3", KoGameScaler::kMatchHeight},
                        Case{"Pixel 7", 0.3f}}) {
    platform::Node node("Canvas");
    KoGameScaler& scaler = node.AddComponent<KoGameScaler>(0.3f);
    scaler.Scale(c.model);
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight(), c.fit) << c.model;
  }
}

TEST(KoGameManager, RatesTheGameOnItsStorePageAndSetsTheFrameRate) {
  platform::Harness harness;
  platform::DeploymentSettings settings;
  settings.storePageUrl = "https://store.test/reelhall";
  harness.engine().time().setTargetFrameRate(30);
  KoGameManager& manager = harness.scene().AddChild("GameManager").AddComponent<KoGameManager>(settings);
  harness.advanceFrames(1);
  EXPECT_EQ(harness.engine().time().targetFrameRate(), KoGameManager::kTargetFrameRate);
  manager.Rate();
  EXPECT_EQ(harness.backend().openedUrls(), std::vector<std::string>{"https://store.test/reelhall"});
}

TEST(KoGameManager, OpensNoStorePageThatIsNotAPlainWebLink) {
  // In turn a file link, a web link with a space in it, text shaped like a command option, and an
  // empty setting. For each the browser must stay closed and one error be logged.
  for (const char* link : {"file:///home/player/.ssh/id_rsa", "https://store.test/a b", "--help", ""}) {
    platform::Harness harness;
    platform::DeploymentSettings settings;
    settings.storePageUrl = link;
    KoGameManager& manager = harness.scene().AddChild("GameManager").AddComponent<KoGameManager>(settings);
    harness.advanceFrames(1);
    int errors = 0;
    // Installed after the first frame, so that only errors logged by Rate are counted; the
    // comparison adds 1 or 0 to the sum.
    platform::ScopedLogSink sink([&](platform::LogLevel level, std::string_view) { errors += level == platform::LogLevel::Error; });
    manager.Rate();
    EXPECT_TRUE(harness.backend().openedUrls().empty()) << link;
    EXPECT_EQ(errors, 1) << link;
  }
}

// The game's scenes on a test farm machine, opened at the lobby as the game starts.
class GameFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.UseTestMachine();
    fixture.profile.setMaxStep(5);
    // The direction is static and a test that went back to the lobby leaves it at Out, so it is
    // set again before the scenes open.
    KoLFLoading::state = KoLoadingState::In;
    fixture.Open(kFirstScene);
    // A first start greets the player with the daily reward over the tiles: take it first.
    auto* daily = fixture.harness.engine().scenes().activeSceneRoot()->GetComponentInChildren<KoLobbyDailyReward>();
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(daily->collect && daily->collect->IsInteractable());
    fixture.harness.click(daily->collect->node());
    // Gives the collected reward time to leave the screen, so that the clicks of the tests land on
    // the tiles below.
    fixture.harness.advance(2);
  }
  const std::string& active() { return fixture.harness.engine().scenes().activeSceneName(); }
  // Waits for the scene to be active and also for the scene manager to be idle, because a click
  // that asks for another load while one runs would be refused. The comma expression then steps
  // two frames, so the new screen has started, and yields true. On a timeout the && stops before
  // those frames and the result is false.
  bool ReachScene(const std::string& scene) {
    return fixture.harness.advanceUntil(10, [&] { return active() == scene && KoSceneManager::instance() &&
                                                         !KoSceneManager::instance()->busy(); }) &&
           (fixture.harness.advanceFrames(2), true);
  }
  KoGameLobby& lobby() { return *fixture.harness.engine().scenes().activeSceneRoot()->GetComponent<KoGameLobby>(); }
  // Tiles are found by the scene they open, which is the machine's loading scene and not the
  // machine scene, so callers pass `loadingScene`. A missing tile throws with its name, which
  // fails the test with a readable message instead of dereferencing null.
  KoGameBack& Tile(const std::string& scene) {
    for (const auto& child : lobby().themesContent->children()) {
      if (auto* back = child->GetComponent<KoGameBack>(); back && back->data.sceneName == scene) return *back;
    }
    throw std::runtime_error("no tile " + scene);
  }
  // Needs an open machine. The cast is to a reference, so a panel of another type throws
  // std::bad_cast instead of giving null.
  platform::Node& LobbyButton() { return *dynamic_cast<KoTopPanel&>(*fixture.reels().topPanel).node().Find("Lobby"); }
  int64_t Balance() { return dynamic_cast<KoTopPanel&>(*fixture.reels().topPanel).coinPanel->bank(); }

  SceneFixture fixture;
};

TEST_F(GameFlow, TheFarmMachineIsEnteredAndLeftThroughItsLoadingScreen) {
  const KoGameMachine& farm = *FindGameMachine(ViredOradScene::kName);
  fixture.harness.click(Tile(farm.loadingScene).playButton->node());
  ASSERT_TRUE(ReachScene(farm.loadingScene));
  // Both directions pass through the same loading scene; this state alone tells it whether to go
  // on to the machine or back to the lobby.
  EXPECT_EQ(KoLFLoading::state, KoLoadingState::In);
  platform::Node* bar = fixture.harness.scene().FindInDescendants("ProgressBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetComponent<KoLFProgressBar>()->value(), 0) << "a second passes before the load starts";
  ASSERT_TRUE(ReachScene(ViredOradScene::kName));
  ASSERT_NE(KoReels::instance(), nullptr);

  fixture.harness.click(LobbyButton());
  ASSERT_TRUE(ReachScene(farm.loadingScene));
  EXPECT_EQ(KoLFLoading::state, KoLoadingState::Out);
  ASSERT_TRUE(ReachScene(kFirstScene));
  // The reels instance must be cleared along with the machine scene, or lobby code could reach
  // nodes that are gone.
  EXPECT_EQ(KoReels::instance(), nullptr);
  EXPECT_TRUE(Tile(farm.loadingScene).toggle()->isOn()) << "the last machine is highlighted again";
}

TEST_F(GameFlow, TheBalanceAndTheBetStepSurviveAVisitToTheLobby) {
  const KoGameMachine& farm = *FindGameMachine(ViredOradScene::kName);
  fixture.harness.click(Tile(farm.loadingScene).playButton->node());
  ASSERT_TRUE(ReachScene(ViredOradScene::kName));
  fixture.panel().OnChangeMultipiler(+1);
  fixture.panel().OnChangeMultipiler(+1);
  // The step is read back instead of assumed, so the later comparison holds whatever the limit
  // allowed, provided it rose above 1.
  const int32_t step = fixture.panel().step();
  ASSERT_GT(step, 1);
  fixture.KeyDown(platform::Key::Space);
  fixture.KeyUp(platform::Key::Space);
  // enable() is true again once the reels accept a new spin, which marks the end of this one.
  ASSERT_TRUE(fixture.harness.advanceUntil(30, [&] { return fixture.reels().enable(); }));
  fixture.harness.advance(3);  // the win presentation settles
  const int64_t balance = Balance();
  ASSERT_NE(balance, KoGameData().coins) << "the spin paid or cost something";

  fixture.harness.click(LobbyButton());
  ASSERT_TRUE(ReachScene(kFirstScene));
  platform::Node* lobbyCoins = fixture.harness.scene().FindInDescendants("TopBar");
  ASSERT_NE(lobbyCoins, nullptr);
  EXPECT_EQ(lobbyCoins->GetComponentInChildren<KoBankCoinPanel>()->bank(), balance) << "the lobby shows the balance";

  // This time the tile's picture is clicked instead of its play button; both ways in must lead to
  // the same machine.
  fixture.harness.click(Tile(farm.loadingScene).image->node());
  ASSERT_TRUE(ReachScene(ViredOradScene::kName));
  EXPECT_EQ(Balance(), balance);
  EXPECT_EQ(fixture.panel().step(), step);
}

// A pack machine: its loading screen fetches its pack (built from the shipped content and served
// from a folder) and opens the machine from the cache; going back unloads it.
TEST_F(GameFlow, TheClassicSevenMachineIsFetchedByItsLoadingScreenAndLeftThroughIt) {
  TempFolder served;
  const KoPackBuildReport built = KoPackBuilder::Build(kSourceContent, served.path(), "StandaloneWindows");
  ASSERT_TRUE(built.errors.empty());
  platform::DeploymentSettings::SetContentServerOverride("file://" + served.path().string() + "/");
  const KoGameMachine& classic = *FindGameMachine(RazidEdovuScene::kName);
  fixture.harness.engine().scenes().Unregister(classic.machineScene);  // only the pack brings it
  fixture.profile.setLevel(classic.levelToUnlock);
  fixture.harness.engine().scenes().LoadNow(kFirstScene);  // reopened at the new level
  fixture.harness.advanceFrames(2);
  fixture.harness.click(Tile(classic.loadingScene).playButton->node());
  // The fetch runs on a worker thread: frames go on in real time until the machine is there.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Stepping frames alone could use up a lot of virtual time before the worker has done anything,
  // so each frame is followed by a real millisecond of sleep. The real-time deadline keeps a
  // failed fetch from hanging the test; the ReachScene below then reports it.
  while (active() != RazidEdovuScene::kName && std::chrono::steady_clock::now() < deadline) {
    fixture.harness.advanceFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Cleared before the next assertion, because a failing ASSERT leaves the test at once and the
  // static override would reach the tests that follow.
  platform::DeploymentSettings::SetContentServerOverride(std::nullopt);
  ASSERT_TRUE(ReachScene(RazidEdovuScene::kName));
  // The type of the reels shows that the pack opened its own machine and not just a scene of that
  // name.
  EXPECT_NE(dynamic_cast<KoCSReels*>(KoReels::instance()), nullptr);
  EXPECT_EQ(fixture.profile.selectedTheme(), classic.loadingScene);

  fixture.harness.click(LobbyButton());
  ASSERT_TRUE(ReachScene(classic.loadingScene));
  EXPECT_EQ(KoLFLoading::state, KoLoadingState::Out);
  ASSERT_TRUE(ReachScene(kFirstScene));
  EXPECT_EQ(KoReels::instance(), nullptr);
}

TEST_F(GameFlow, TheGemsMachineOpensFromItsTileAtItsLevelWithThePickBonusOverIt) {
  const KoGameMachine& gems = *FindGameMachine(VivaRodiZediScene::kName);
  // This machine is built in, so no pack is fetched; its scene reads this file from the fixture's
  // content folder, which otherwise holds only the farm machine. The copy must be there before the
  // tile is clicked.
  std::filesystem::create_directories(fixture.contentRoot() / "machines");
  std::filesystem::copy_file(kSourceContent / "machines/VivaRodiZedi.json",
                             fixture.contentRoot() / "machines/VivaRodiZedi.json");
  fixture.profile.setLevel(gems.levelToUnlock);
  fixture.harness.engine().scenes().LoadNow(kFirstScene);  // reopened at the new level
  fixture.harness.advanceFrames(2);
  fixture.harness.click(Tile(gems.loadingScene).playButton->node());
  ASSERT_TRUE(ReachScene(gems.loadingScene));
  ASSERT_TRUE(ReachScene(VivaRodiZediScene::kName));
  ASSERT_NE(dynamic_cast<KoLLGReels*>(KoReels::instance()), nullptr);
  EXPECT_NE(fixture.harness.scene().FindInDescendants("PickBonus"), nullptr);

  fixture.harness.click(LobbyButton());
  ASSERT_TRUE(ReachScene(gems.loadingScene));
  ASSERT_TRUE(ReachScene(kFirstScene));
  EXPECT_EQ(KoReels::instance(), nullptr);
}

TEST_F(GameFlow, AClassicSevenMachineWithoutItsContentFileShowsAMessageInstead) {
  std::vector<std::string> errors;
  platform::ScopedLogSink sink([&](platform::LogLevel level, std::string_view line) {
    // Other errors may be logged on the way, so only lines that name this machine's content are
    // counted, and exactly one is expected.
    if (level == platform::LogLevel::Error && line.find("classic-seven") != std::string_view::npos)
      errors.emplace_back(line);
  });
  // The scene is registered but the fixture's content folder has no file for it. Loading it by
  // name goes round the lobby and the loading screen, which leaves the scene builder to deal with
  // the gap.
  fixture.harness.engine().scenes().LoadNow(RazidEdovuScene::kName);
  fixture.harness.advanceFrames(2);
  EXPECT_EQ(KoReels::instance(), nullptr);
  EXPECT_NE(fixture.harness.scene().FindInDescendants("MessageScreen"), nullptr);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(GameFlow, AMachineWithoutItsSceneSaysItIsComingAndOpensNothing) {
  const KoGameMachine& gems = *FindGameMachine("VivaRodiZedi");
  // As in a build that does not carry the gems machine.
  fixture.harness.engine().scenes().Unregister(gems.machineScene);
  fixture.harness.engine().scenes().Unregister(gems.loadingScene);
  // The level is raised so that the tile is not held back by its lock and the click gets as far as
  // the missing scene.
  fixture.profile.setLevel(gems.levelToUnlock);
  fixture.harness.engine().scenes().LoadNow(kFirstScene);  // reopened at the new level
  fixture.harness.advanceFrames(2);
  fixture.harness.click(Tile(gems.loadingScene).playButton->node());
  fixture.harness.advanceFrames(5);
  EXPECT_EQ(active(), kFirstScene);
  EXPECT_TRUE(lobby().notice->showing());
  EXPECT_EQ(lobby().notice->label->text(), KoGameLobby::kComingSoonText);
  // A machine that did not open is not remembered as the selected theme, unlike the fetched one
  // above, which leaves its loading scene there.
  EXPECT_EQ(fixture.profile.selectedTheme(), "");
}

TEST(FarmOpenedDirectly, WiresItsControllerToTheGameManagerThatRuns) {
  SceneFixture fixture;
  fixture.UseTestMachine();
  fixture.Open();
  ASSERT_NE(KoGameManager::instance(), nullptr);
  // Compared by address: a controller wired to a second manager that was then discarded would hold
  // a dangling pointer.
  EXPECT_EQ(fixture.reels().expandWildSetting, KoGameManager::instance()) << "not a duplicate that went away";
  ASSERT_NE(KoSceneManager::instance(), nullptr) << "the way back to the lobby works from the first scene too";
}

TEST(KoLFLoading, PicksTheMachineOfItsKindOrTheLobbyByDirection) {
  struct Case {
    KoLoadingState state;
    const char* expected;
  };
  SlotSceneLoad slot;
  // This loader takes its machine from a field, whereas the other three have theirs fixed by their
  // type.
  slot.slotSceneName = "VivaRodiZedi";
  const KoLFLoading farm;
  const KoCSLoading classic;
  const KoZLLoading zombie;
  EXPECT_EQ(farm.machineScene(), "ViredOrad");
  EXPECT_EQ(classic.machineScene(), "RazidEdovu");
  EXPECT_EQ(zombie.machineScene(), "Dirediruvo");
  EXPECT_EQ(slot.machineScene(), "VivaRodiZedi");
  for (const char* builtIn : {"ViredOrad", "VivaRodiZedi", "GameLobby"}) EXPECT_TRUE(KoLFLoading::IsBuiltIn(builtIn));
  // The names are compared with case, so "viredorad" is not the built-in "ViredOrad" and counts as
  // a pack.
  for (const char* pack : {"RazidEdovu", "Dirediruvo", "viredorad", "gamelobby"}) EXPECT_FALSE(KoLFLoading::IsBuiltIn(pack));
}

TEST_F(GameFlow, TheSettingsAreOnTheLobbyAndTheMachineAndTheSocialNetworkIsOneForTheRun) {
  // Both lookups search the active scene again on each call, because the panels of the lobby are
  // destroyed when the machine opens and a stored pointer would dangle.
  auto settingsOf = [&] { return fixture.harness.engine().scenes().activeSceneRoot()->GetComponentInChildren<KoSettingsPanel>(); };
  auto menuButton = [&] { return fixture.harness.engine().scenes().activeSceneRoot()->GetComponentInChildren<KoMenuToggle>(); };
  ASSERT_NE(menuButton(), nullptr) << "the lobby's settings button";
  KoFacebookManager* social = KoFacebookManager::instance();
  ASSERT_NE(social, nullptr);

  // Esc in the lobby closes the full pop-up.
  settingsOf()->Appear();
  fixture.harness.advance(0.5);
  // The open settings panel stops game time, so Esc has to close it while the time scale is 0, and
  // closing must set the scale back to 1.
  EXPECT_EQ(fixture.harness.engine().time().timeScale(), 0.0f);
  fixture.harness.pressKey(platform::Key::Escape);
  fixture.harness.advance(0.5);
  EXPECT_FALSE(settingsOf()->active());
  EXPECT_EQ(fixture.harness.engine().time().timeScale(), 1.0f);

  const KoGameMachine& farm = *FindGameMachine(ViredOradScene::kName);
  fixture.harness.click(Tile(farm.loadingScene).playButton->node());
  ASSERT_TRUE(ReachScene(ViredOradScene::kName));
  ASSERT_NE(menuButton(), nullptr) << "the machine's settings button";
  EXPECT_EQ(menuButton()->node().parent(), LobbyButton().parent()) << "on the top panel";
  EXPECT_EQ(KoFacebookManager::instance(), social);
  int managers = 0;
  // The whole kept tree is counted, since a second manager brought by the machine scene would not
  // show through instance().
  fixture.harness.engine().keptRoot().ForEach([&](platform::Node& n) { managers += n.GetComponent<KoFacebookManager>() != nullptr; });
  EXPECT_EQ(managers, 1);
  EXPECT_EQ(fixture.reels().rewardAlert ? dynamic_cast<KoAlert*>(fixture.reels().rewardAlert)->share : nullptr,
            social->node().GetComponent<KoPictureShare>());
}

TEST_F(GameFlow, ALoadingScreenWhosePackMachineIsMissingGoesBackToTheLobby) {
  // Offline with no hash file of the pack: nothing can bring it.
  const auto online = std::exchange(KoLFLoading::packFetch.reachable, [](const std::string&) { return false; });
  SlotSceneLoad* loader = nullptr;
  fixture.harness.engine().scenes().Register("MissingLoading", [&loader](platform::Node& root) {
    loader = &root.AddComponent<SlotSceneLoad>();
    // Set while the scene is being built, so the name is in place before the loader runs its first
    // frame.
    loader->slotSceneName = "NotInstalled";
  });
  fixture.harness.engine().scenes().LoadNow("MissingLoading");
  std::vector<std::string> errors;
  platform::ScopedLogSink sink([&](platform::LogLevel level, std::string_view line) {
    if (level == platform::LogLevel::Error && line.find("notinstalled") != std::string_view::npos) errors.emplace_back(line);
  });
  // Held in a variable instead of asserted directly, so that the hook is restored even when the
  // lobby is not reached.
  const bool backInTheLobby = ReachScene(kFirstScene);
  KoLFLoading::packFetch.reachable = online;
  ASSERT_TRUE(backInTheLobby);
  EXPECT_EQ(errors.size(), 1u) << "the missing machine is logged once, by its pack's file name";
}

}  // namespace
}  // namespace reelhall::testing
