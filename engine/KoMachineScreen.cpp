#include "engine/KoMachineScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/KoExpandWild.h"
#include "engine/KoReel.h"
#include "engine/KoReelAutoSpin.h"
#include "engine/KoReels.h"
#include "engine/KoReelsAnimation.h"
#include "engine/KoSymbolNode.h"
#include "panels/KoAlertRewardAnim.h"
#include "panels/KoBottomPanel.h"
#include "panels/KoExperiencePanel.h"
#include "panels/KoFreeGamePanel.h"
#include "panels/KoInfo.h"
#include "panels/KoLevelUpAlert.h"
#include "panels/KoTopPanel.h"
#include "panels/KoUtilities.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectMask.h"
#include "platform/Text.h"
#include "platform/Log.h"
#include "platform/PageView.h"
#include "platform/Particles.h"
#include "scenes/KoGameManager.h"
#include "sound/KoSoundManager.h"

namespace reelhall {
namespace {

using nlohmann::json;

// The free-game plate stands on its bar, where the bet controls stand in the base game.
constexpr float kFreeGamePanelY = 10;

// The screen part is optional layout: a field of the wrong kind is logged and the default used.
class ScreenSettings {
 public:
  ScreenSettings(const json& screen, std::string machine) : _screen(screen), _machine(std::move(machine)) {}

  const json* Object(const char* key) const {
    const auto it = _screen.find(key);
    if (it == _screen.end()) return nullptr;
    if (it->is_object()) return &*it;
    Fault(key, "an object");
    return nullptr;
  }
  float Number(const json* holder, const char* key, float fallback) const {
    if (!holder) return fallback;
    const auto it = holder->find(key);
    if (it == holder->end()) return fallback;
    if (it->is_number()) return it->get<float>();
    Fault(key, "a number");
    return fallback;
  }
  std::string Text(const json* holder, const char* key) const {
    if (!holder) return {};
    const auto it = holder->find(key);
    if (it == holder->end()) return {};
    if (it->is_string()) return it->get<std::string>();
    Fault(key, "a text");
    return {};
  }
  KoAnimationData Animation(const char* key) const {
    KoAnimationData data;
    const json* anim = Object(key);
    if (!anim) return data;
    data.duration = Number(anim, "duration", 0);
    data.delay = Number(anim, "delay", 0);
    if (const auto frames = anim->find("frames"); frames != anim->end() && frames->is_array()) {
      for (const json& frame : *frames)
        if (frame.is_string()) data.frames.push_back(frame.get<std::string>());
    }
    return data;
  }
  const json& root() const { return _screen; }

 private:
  void Fault(const char* key, const char* kind) const {
    platform::Log::Error("Machine " + _machine + ": screen." + key + " is not " + kind + "; the default is used");
  }
  const json& _screen;
  std::string _machine;
};

std::shared_ptr<KoSymbolEffects> MakeEffects(const KoMachineDefinition& machine, const ScreenSettings& screen) {
  auto effects = std::make_shared<KoSymbolEffects>();
  effects->wildExpand = screen.Animation("wildExpand");
  effects->wildExpandStay = screen.Animation("wildExpandStay");
  // Every effect a symbol names is the game's win sparkle; machines differ only in its sprite.
  for (const KoSymbolData& data : *machine.symbols) {
    if (data.particle.empty() || effects->particles.contains(data.particle)) continue;
    const std::string sprite = data.particle;
    effects->particles.emplace(data.particle, platform::Template(data.particle, [sprite](platform::Node& n) {
                                 auto& effect = n.AddComponent<platform::ParticleEffect>();
                                 effect.setSprite(sprite);
                                 effect.setDuration(1);
                                 effect.setBurst(12);
                                 effect.setEmissionRate(0);
                                 effect.setPlayOnAwake(false);
                               }));
  }
  return effects;
}

platform::Text& AddBoardText(platform::Node& parent, const std::string& name, const std::string& text, float fontSize,
                             platform::Vec2 size, platform::Vec2 at) {
  platform::Node& n = parent.AddChild(name);
  n.setSizeDelta(size);
  n.setAnchoredPosition(at);
  platform::Text& label = n.AddComponent<platform::Text>(text);
  label.setFontSize(fontSize);
  label.setBold(true);
  label.setColor(platform::Color::FromHex(0x6B4226));
  return label;
}

// The pay table on the information board: one of the board's eight cards per line symbol, the
// best paying first, each with its picture and what 5, 4 and 3 of it pay; below them one card per
// wild and scatter with its picture and the label the screen part ("info") gives under the
// symbol's name; a header and a footer line from the same part go above and below.
class PayTableBoard {
 public:
  // The cards drawn in art/ui/paytable_board.svg, centres from the board's centre: 4 x 2 line
  // cards of 225 x 170, then a row of three wider special cards.
  static constexpr int kColumns = 4, kCards = 8, kSpecialCards = 3;
  static constexpr platform::Vec2 kCardSize{225, 170}, kSpecialSize{310, 104};
  static constexpr float kCardStepX = 245, kCardStepY = 180, kTopRowY = 147, kSpecialStepX = 325,
                         kSpecialRowY = -178;

  static void Fill(platform::Node& board, const KoMachineDefinition& machine, const ScreenSettings& settings) {
    std::vector<const KoSymbolData*> paying, special;
    for (const KoSymbolData& data : *machine.symbols) {
      if (SymbolCheck::IsWild(data.type) || SymbolCheck::IsScatter(data.type)) {
        special.push_back(&data);
      } else if (!data.rule.reward.empty()) {
        paying.push_back(&data);
      }
    }
    std::stable_sort(paying.begin(), paying.end(), [](const KoSymbolData* a, const KoSymbolData* b) {
      return a->rule.reward.back() > b->rule.reward.back();
    });
    if (paying.size() > kCards) paying.resize(kCards);
    for (size_t i = 0; i < paying.size(); ++i) {
      const float x = (static_cast<float>(i % kColumns) - 1.5f) * kCardStepX;
      const float y = kTopRowY - static_cast<float>(i / kColumns) * kCardStepY;
      AddCard(board, *paying[i], {x, y});
    }
    const json* info = settings.Object("info");
    if (special.size() > kSpecialCards) special.resize(kSpecialCards);
    for (size_t i = 0; i < special.size(); ++i) {
      const std::string type = ToString(special[i]->type);
      const float x = (static_cast<float>(i) - 1.0f) * kSpecialStepX;
      AddSpecialCard(board, *special[i], settings.Text(info, type.c_str()), {x, kSpecialRowY});
    }
    for (auto [key, y] : {std::pair{"header", 255.0f}, std::pair{"footer", -248.0f}}) {
      const std::string text = settings.Text(info, key);
      if (text.empty()) continue;
      platform::Text& line = AddBoardText(board, key, text, 20, {1000, 28}, {0, y});
      line.setBestFit(true);
      line.setMinFontSize(14);
    }
  }

 private:
  static platform::Node& AddCardNode(platform::Node& board, const KoSymbolData& data, platform::Vec2 size,
                                     platform::Vec2 centre, platform::Vec2 pictureSize, platform::Vec2 pictureAt) {
    platform::Node& card = board.AddChild("Pays_" + ToString(data.type));
    card.setSizeDelta(size);
    card.setAnchoredPosition(centre);
    platform::Node& picture = card.AddChild("Picture");
    picture.setSizeDelta(pictureSize);
    picture.setAnchoredPosition(pictureAt);
    auto& image = picture.AddComponent<platform::Image>(data.sprite);
    image.setPreserveAspect(true);
    image.setRaycastTarget(false);
    return card;
  }

  static void AddCard(platform::Node& board, const KoSymbolData& data, platform::Vec2 centre) {
    platform::Node& card = AddCardNode(board, data, kCardSize, centre, {72, 72}, {0, 44});
    std::string pays;
    for (size_t count = data.rule.reward.size(); count >= 1; --count) {
      const float multiple = data.rule.reward[count - 1];
      if (multiple <= 0) continue;
      if (!pays.empty()) pays += "\n";
      pays += std::to_string(count) + "  x" + KoUtilities::FormatFixed(multiple, multiple == std::floor(multiple) ? 0 : 1);
    }
    platform::Text& text = AddBoardText(card, "Pays", pays, 20, {200, 92}, {0, -36});
    // Four paying counts (a symbol that pays from two) must still fit under the picture.
    text.setBestFit(true);
    text.setMinFontSize(14);
  }

  // Wilds and scatters pay no line figure worth a card of their own; a label says what they do.
  static void AddSpecialCard(platform::Node& board, const KoSymbolData& data, const std::string& label,
                             platform::Vec2 centre) {
    platform::Node& card = AddCardNode(board, data, kSpecialSize, centre, {84, 84}, {-103, 0});
    platform::Text& text = AddBoardText(card, "Label", label, 20, {196, 92}, {47, 0});
    text.setWordWrap(true);
    text.setBestFit(true);
    text.setMinFontSize(13);
  }
};

// The free-game total pop-up's title: its picture from the screen part, with a caption over it;
// without a picture the caption stands alone (an image without a sprite would be a plain box).
void DressRewardTitle(KoAlertRewardAnim& alert, const ScreenSettings& settings) {
  platform::Node* title = alert.title ? alert.title->Find("Title") : nullptr;
  if (!title) return;
  const json* reward = settings.Object("rewardAlert");
  if (settings.Text(reward, "title").empty()) title->GetComponent<platform::Image>()->setEnabled(false);
  const std::string caption = settings.Text(reward, "caption");
  if (caption.empty()) return;
  platform::Node& n = title->AddChild("Caption");
  n.setSizeDelta({560, 80});
  n.setAnchoredPosition({0, 6});
  platform::Text& label = n.AddComponent<platform::Text>(caption);
  label.setFontSize(54);
  label.setBold(true);
  label.setColor(platform::Color::FromHex(0xFFF4D6));
  label.setOutline(platform::Color::FromHex(0x4A2E1A), 2);
}

}  // namespace

void AddControllerParts(platform::Node& reelsNode) {
  reelsNode.AddComponent<KoReelAutoSpin>();
  reelsNode.AddComponent<KoExpandWild>();
  reelsNode.AddComponent<KoReelsAnimation>();
}

KoMachineScreen BuildMachineScreen(platform::Node& parent, const KoMachineDefinition& machine,
                                   const KoMachineScreenFactory& factory) {
  KoMachineScreen screen;
  const ScreenSettings settings(machine.screen, machine.name);

  if (!KoGameManager::instance()) parent.AddChild("GameManager").AddComponent<KoGameManager>();

  auto rootOwned = std::make_unique<platform::Node>("Machine_" + machine.name);
  platform::Node& root = *rootOwned;
  root.StretchToParent();
  screen.root = &root;
  if (platform::Engine* engine = parent.engine()) KoSoundManager::RegisterSynthesizedClips(engine->audio());
  screen.sound = &KoSoundManager::AddDefault(root);

  // The reels area: origin at its bottom-left corner.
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
  const KoMachineTimings& t = machine.timings;
  reels.rollTimes = t.rollTimes;
  reels.startDuration = t.startDuration;
  reels.minSpinDuration = t.minSpinDuration;
  reels.bounceDuration = t.bounceDuration;
  reels.eachReelStartDelay = t.eachReelStartDelay;
  reels.eachReelStopDelay = t.eachReelStopDelay;
  reels.reelPauseDelay = t.reelPauseDelay;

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
  reelsRoot.GetComponent<KoReelsAnimation>()->_line = platform::Template("Line", [](platform::Node& n) {
    n.StretchToParent();
    n.AddComponent<platform::Image>().setRaycastTarget(false);
    n.SetActive(false);
  });

  // Over the reels, a page view: page 0 holds the bottom panel, page 1 the free-game panel on a
  // bar of its own, so a free game slides the bet controls away and its panel in. Pages change
  // only through the controller (SetPage): a swipe must not leave the free game.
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

  // The top panel owns the balance and the experience bar the other pieces use.
  KoTopPanel& top = factory.topPanel(root);
  KoBottomPanel& bottom = factory.bottomPanel(basePage, top.coinPanel, top.xpPanel, &reels);
  platform::Node& freeBar = freePage.AddChild("FreeGameBar");
  freeBar.setAnchors({0, 0}, {1, 0});
  freeBar.setPivot({0.5f, 0});
  freeBar.setSizeDelta({0, bottom.node().sizeDelta().y});
  freeBar.AddComponent<platform::Image>("art/ui/bottom_bar.svg");
  KoFreeGamePanel& freeGame = factory.freeGamePanel(freePage);
  freeGame.node().setAnchoredPosition({0, kFreeGamePanelY});
  // Pop-ups last, so they are drawn above the panels.
  KoAlertRewardAnim& alert =
      KoAlertRewardAnim::Build(root, top.coinPanel, settings.Text(settings.Object("rewardAlert"), "title"));
  DressRewardTitle(alert, settings);
  KoLevelUpAlert& levelUp = KoLevelUpAlert::Build(root, top.coinPanel);
  if (top.xpPanel) top.xpPanel->alert = &levelUp;
  if (auto* withInfo = dynamic_cast<KoLFTopPanel*>(&top)) {
    withInfo->info = &factory.info(root);
    screen.info = withInfo->info;
    if (screen.info->board) PayTableBoard::Fill(*screen.info->board, machine, settings);
  }
  reels.basePanel = &bottom;
  reels.topPanel = &top;
  reels.freeGamePanel = &freeGame;
  reels.rewardAlert = &alert;
  screen.bottomPanel = &bottom;
  screen.topPanel = &top;
  screen.freeGamePanel = &freeGame;
  screen.rewardAlert = &alert;
  screen.levelUpAlert = &levelUp;

  if (platform::Button* spin = bottom.spinButton) {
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

  parent.AddChild(std::move(rootOwned));
  return screen;
}

}  // namespace reelhall
