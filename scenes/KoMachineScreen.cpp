#include "scenes/KoMachineScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>

#include "machine/KoExpandWild.h"
#include "machine/KoReel.h"
#include "machine/KoReelAutoSpin.h"
#include "machine/KoReels.h"
#include "machine/KoReelsAnimation.h"
#include "machine/KoSymbolNode.h"
#include "panels/KoAlertRewardAnim.h"
#include "panels/KoBigWinAlert.h"
#include "panels/KoBottomPanel.h"
#include "panels/KoExperiencePanel.h"
#include "panels/KoFreeGamePanel.h"
#include "panels/KoHelpPage.h"
#include "panels/KoFrontLayer.h"
#include "panels/KoInfo.h"
#include "panels/KoLevelUpAlert.h"
#include "panels/KoStyle.h"
#include "panels/KoTopPanel.h"
#include "store/KoGameStore.h"
#include "store/KoIAPManager.h"
#include "store/KoPurchasingSetup.h"
#include "panels/KoUtilities.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectMask.h"
#include "platform/base/Log.h"
#include "platform/PageView.h"
#include "platform/Particles.h"
#include "platform/Text.h"
#include "scenes/KoGameManager.h"
#include "scenes/KoSceneDoors.h"
#include "scenes/KoPayTableBoard.h"
#include "scenes/KoScreenSettings.h"
#include "sound/KoSoundManager.h"
#include "state/KoFeatureFile.h"
#include "state/KoGameSettings.h"

namespace reelhall {
namespace {

using nlohmann::json;

// The free-game plate stands on its bar, where the bet controls stand in the base game.
constexpr float kFreeGamePanelY = 10;
// The settings button on the top bar and its drop-down just under it, right-aligned with it.
constexpr platform::Vec2 kSettingsButtonPosition{497, 0};
constexpr platform::Vec2 kSettingsMenuPosition{402, 140};

std::shared_ptr<KoSymbolEffects> MakeEffects(const KoMachineDefinition& machine, const KoScreenSettings& screen) {
  auto effects = std::make_shared<KoSymbolEffects>();
  effects->wildExpand = screen.Animation("wildExpand");
  effects->wildExpandStay = screen.Animation("wildExpandStay");
  // Every effect a symbol names is the game's win sparkle; machines differ only in its sprite.
  for (const KoSymbolData& data : *machine.symbols) {
    if (data.particle.empty() || effects->particles.contains(data.particle)) continue;
    const std::string sprite = data.particle;
    effects->particles.emplace(data.particle, platform::Template(data.particle, [sprite](platform::Node& n) {
                                 // The symbol plays it when it wins.
                                 KoStyle::Burst(n, sprite, 1, 12).setPlayOnAwake(false);
                               }));
  }
  return effects;
}

// The machine's own board and title ribbon for its pop-ups, as its screen part names them.
KoAlertArt AlertArtOf(const KoScreenSettings& settings) {
  const json* reward = settings.Object("rewardAlert");
  return {settings.Text(reward, "board"), settings.Text(reward, "title")};
}

// The free-game total pop-up in the machine's look: its board, when the screen part names one,
// and its title picture (it was built with) with `caption` over it; without a picture the
// caption stands alone (an image without a sprite would be a plain box).
void DressRewardAlert(KoAlertRewardAnim& alert, const KoAlertArt& art, const std::string& caption) {
  DressAlert(alert.board, nullptr, art);
  platform::Node* title = alert.title ? alert.title->Find("Title") : nullptr;
  if (!title) return;
  if (art.title.empty()) title->GetComponent<platform::Image>()->setEnabled(false);
  if (caption.empty()) return;
  platform::Node& n = title->AddChild("Caption");
  n.setSizeDelta({560, 80});
  n.setAnchoredPosition({0, 6});
  KoStyle::Caption(n, caption, 54);
}

}  // namespace

void AddControllerParts(platform::Node& reelsNode) {
  reelsNode.AddComponent<KoReelAutoSpin>();
  reelsNode.AddComponent<KoExpandWild>();
  reelsNode.AddComponent<KoReelsAnimation>();
}

namespace {

// The reels area, origin at its bottom-left corner: the controller with its sibling components,
// the machine's maths and timings, and the templates of its reels and symbols.
KoReels& BuildReelsArea(platform::Node& root, const KoMachineDefinition& machine, const KoScreenSettings& settings,
                        const KoMachineScreenFactory& factory, KoMachineScreen& screen) {
  const json* area = settings.Object("reelsArea");
  platform::Node& reelsRoot = root.AddChild("Reels");
  KoReels& reels = factory.reels(reelsRoot);
  reelsRoot.setAnchors({0, 0}, {0, 0});
  reelsRoot.setPivot({0, 0});
  reelsRoot.setAnchoredPosition({settings.Number(area, "x", 140), settings.Number(area, "y", 120)});
  reelsRoot.setSizeDelta({settings.Number(area, "width", 1000), settings.Number(area, "height", 480)});
  // The reel window: symbols scrolling in above and out below it stay hidden.
  reelsRoot.AddComponent<platform::RectMask>();

  screen.reels = &reels;
  screen.autoSpin = reelsRoot.GetComponent<KoReelAutoSpin>();
  reels.columns = machine.columns;
  reels.rows = machine.rows;
  reels.lines = machine.lines;
  reels.unitBet = machine.unitBet;
  reels.wayPay = machine.wayPay;
  reels.alwaysExpandingWild = machine.alwaysExpandingWild;
  reels.baseRTP = machine.baseRTP;
  reels.stripsHitFreq = machine.stripsHitFreq;
  reels.reelStrips = machine.reelStrips;
  reels.reelStripsFS = machine.reelStripsFS;
  reels.reels.assign(static_cast<size_t>(machine.columns), nullptr);
  reels.timings = machine.timings;

  const json* autoSpin = settings.Object("autoSpin");
  screen.autoSpin->holdDuration = settings.Number(autoSpin, "holdDuration", 1.1f);
  screen.autoSpin->normalSprite = settings.Text(autoSpin, "sprite");
  if (screen.autoSpin->normalSprite.empty()) screen.autoSpin->normalSprite = "art/ui/button_auto_active.svg";
  reelsRoot.GetComponent<KoExpandWild>()->swapSpeed = settings.Number(settings.Object("expandWild"), "swapSpeed", 1000);

  auto effects = MakeEffects(machine, settings);
  KoSymbol::Data symbols = machine.symbols;
  platform::Template symbolTemplate("Symbol", [symbols, effects, make = factory.symbol](platform::Node& n) {
    n.AddComponent<platform::Image>().setRaycastTarget(false);
    std::unique_ptr<KoSymbol> symbol = make(symbols);
    symbol->setEffects(effects);
    n.AddComponent<KoSymbolNode>(std::move(symbol));
  });
  // The reel template may be used after `machine` has gone (free-game overlays): copy what it reads.
  reels.reel = platform::Template(
      "Reel", [symbolTemplate, percents = machine.percents, enabled = machine.symbolEnabled,
               name = machine.name](platform::Node& n) {
        KoReel& r = n.AddComponent<KoReel>();
        r.symbol = symbolTemplate;
        r.percents = percents;
        r.symbolEnabled = enabled;
        r.machineName = name;
      });
  auto& animation = *reelsRoot.GetComponent<KoReelsAnimation>();
  animation._line = platform::Template("Line", [](platform::Node& n) {
    n.StretchToParent();
    n.AddComponent<platform::Image>().setRaycastTarget(false);
    n.SetActive(false);
  });
  // What a line pays, lettered as the pop-ups' amounts, a cell wide over the symbol it ends on.
  const float cellWidth = reelsRoot.sizeDelta().x / static_cast<float>(std::max(1, machine.columns));
  animation._lineWin = platform::Template("LineWin", [cellWidth](platform::Node& n) {
    n.setSizeDelta({cellWidth, 56});
    platform::Text& amount = KoStyle::Caption(n, "", 40, KoStyle::Headline);
    amount.setGradient(KoPalette::PaleGold, KoPalette::DeepGold);
    amount.setBestFit(true);
    amount.setMinFontSize(20);
    n.SetActive(false);
  });
  return reels;
}

// The pages over the reels, returned as (base page, free-game page): page 0 holds the bottom
// panel, page 1 the free-game panel on a bar of its own, so a free game slides the bet controls
// away and its panel in. Pages change only through the controller (SetPage): a swipe must not
// leave the free game.
std::pair<platform::Node*, platform::Node*> BuildPages(platform::Node& root, KoReels& reels) {
  platform::Node& pages = root.AddChild("Pages");
  pages.StretchToParent();
  platform::Node& content = pages.AddChild("Content");
  content.StretchToParent();
  platform::Node& basePage = content.AddChild("BaseGame");
  basePage.StretchToParent();
  platform::Node& freePage = content.AddChild("FreeGame");
  freePage.StretchToParent();
  auto& pageView = pages.AddComponent<platform::PageView>();
  pageView.setInteractable(false);
  pageView.setContent(&content);
  reels.scrollView = &pageView;
  return {&basePage, &freePage};
}

// The panels and the pop-ups, pop-ups last so they are drawn above the panels. The top panel
// owns the balance and the experience bar the other pieces use.
void BuildPanels(platform::Node& root, platform::Node& basePage, platform::Node& freePage,
                 const KoMachineDefinition& machine, const KoScreenSettings& settings,
                 const KoMachineScreenFactory& factory, KoMachineScreen& screen) {
  KoTopPanel& top = factory.topPanel(root);
  KoBottomPanel& bottom = factory.bottomPanel(basePage, top.coinPanel, top.xpPanel, screen.reels);
  platform::Node& freeBar = freePage.AddChild("FreeGameBar");
  freeBar.setAnchors({0, 0}, {1, 0});
  freeBar.setPivot({0.5f, 0});
  freeBar.setSizeDelta({0, bottom.node().sizeDelta().y});
  freeBar.AddComponent<platform::Image>("art/ui/bottom_bar.svg");
  KoFreeGamePanel& freeGame = factory.freeGamePanel(freePage);
  freeGame.node().setAnchoredPosition({0, kFreeGamePanelY});
  KoAlertRewardAnim& alert = KoAlertRewardAnim::Build(root, top.coinPanel, screen.alertArt.title);
  DressRewardAlert(alert, screen.alertArt, settings.Text(settings.Object("rewardAlert"), "caption"));
  alert.share = &AddSocial(root);
  KoLevelUpAlert& levelUp = KoLevelUpAlert::Build(root, top.coinPanel);
  if (top.xpPanel) top.xpPanel->alert = &levelUp;
  // Above the other pop-ups: it closes by itself and uncovers what opened meanwhile.
  screen.bigWinAlert = &KoBigWinAlert::Build(root);
  DressAlert(screen.bigWinAlert->board, screen.bigWinAlert->title, screen.alertArt);
  if (auto* withInfo = dynamic_cast<KoLFTopPanel*>(&top)) {
    withInfo->info = &factory.info(root);
    screen.info = withInfo->info;
    if (screen.info->payTablePage) FillPayTableBoard(*screen.info->payTablePage, machine, settings);
    if (screen.info->helpPage)
      FillHelpPage(*screen.info->helpPage, machine.lines, machine.columns, machine.rows,
                   settings.TextList(settings.Object("info"), "rules"));
  }
  // Between the store and the information buttons; its pop-ups above every other one.
  AddSettings(top.node(), kSettingsButtonPosition, root, kSettingsMenuPosition, top.coinPanel);
  screen.bottomPanel = &bottom;
  screen.topPanel = &top;
  screen.freeGamePanel = &freeGame;
  screen.rewardAlert = &alert;
  screen.levelUpAlert = &levelUp;
}

// The controller's ports to the panels and the spin button's press, hold and click.
void WireScreen(KoMachineScreen& screen, KoExpandWildSetting* expandWildSetting) {
  KoReels& reels = *screen.reels;
  reels.basePanel = screen.bottomPanel;
  reels.topPanel = screen.topPanel;
  reels.freeGamePanel = screen.freeGamePanel;
  reels.rewardAlert = screen.rewardAlert;
  reels.winCelebration = screen.bigWinAlert;
  reels.popUps = screen.frontLayers;
  reels.expandWildSetting = expandWildSetting;
  platform::Button* spin = screen.bottomPanel->spinButton;
  if (!spin) return;
  screen.autoSpin->spinPicture = spin->node().GetComponent<platform::Image>();
  KoReels* controller = &reels;
  KoReelAutoSpin* hold = screen.autoSpin;
  KoSoundManager* sound = screen.sound;
  spin->onClick.Subscribe(
      [controller, sound] {
        // The button's own sound: the reel-spin loop, only when the machine takes the spin
        // (the controller stops it once the last reel stands).
        const bool ready = controller->enable();
        controller->Spin();
        if (ready && !controller->enable()) sound->Play(KoSoundManager::kReelSpin);
      },
      controller);
  spin->onPressed.Subscribe([hold] { hold->OnSpinDown(); }, hold);
  spin->onReleased.Subscribe([hold] { hold->OnSpinUp(); }, hold);
}

// The controller's feature port: the machine's file in the data folder, through the profile's
// storage as "settings.dat" is.
class FeatureFilePort final : public KoFeatureStore {
 public:
  explicit FeatureFilePort(KoFeatureFile file) : _file(std::move(file)) {}
  std::optional<KoFeatureRecord> Load() override { return _file.Load(); }
  void Save(const KoFeatureRecord& record) override { _file.Save(record); }
  void Remove() override { _file.Remove(); }
  void SetAside(const std::string& reason) override { _file.SetAside(reason); }

 private:
  KoFeatureFile _file;
};

// None without a profile: a feature is kept only beside the balance it pays into.
std::unique_ptr<KoFeatureStore> FeatureFileOf(const std::string& machine) {
  KoGameSettings* profile = KoGameSettings::instance();
  if (!profile) return nullptr;
  return std::make_unique<FeatureFilePort>(KoFeatureFile(profile->storage(), machine));
}

}  // namespace

KoMachineScreen BuildMachineScreen(platform::Node& parent, const KoMachineDefinition& machine,
                                   const KoMachineScreenFactory& factory) {
  KoMachineScreen screen;
  const KoScreenSettings settings(machine.screen.json(), machine.name);
  screen.alertArt = AlertArtOf(settings);
  KoGameManager& manager = AddGameManager(parent);
  const KoIAPManager& purchases = AddPurchasing(parent, manager.settings().storeProducts);

  auto rootOwned = std::make_unique<platform::Node>("Machine_" + machine.name);
  platform::Node& root = *rootOwned;
  root.StretchToParent();
  screen.root = &root;
  if (platform::Engine* engine = parent.engine()) KoSoundManager::RegisterSynthesizedClips(engine->audio());
  screen.sound = &KoSoundManager::AddDefault(root);
  // On the screen's root, so it sees the pop-ups a theme adds later (the mill bonus) too.
  screen.frontLayers = &root.AddComponent<KoFrontLayers>();

  BuildReelsArea(root, machine, settings, factory, screen);
  const auto [basePage, freePage] = BuildPages(root, *screen.reels);
  BuildPanels(root, *basePage, *freePage, machine, settings, factory, screen);
  // Over every pop-up: the spin cycle opens it when the balance cannot pay, whatever is up.
  screen.store = &KoGameStore::Build(root, screen.topPanel->coinPanel, purchases.products);
  screen.topPanel->store = screen.store;
  WireScreen(screen, &manager);
  screen.reels->featureStore = FeatureFileOf(machine.name);

  parent.AddChild(std::move(rootOwned));
  return screen;
}

}  // namespace reelhall
