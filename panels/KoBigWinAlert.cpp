#include "panels/KoBigWinAlert.h"

#include <memory>
#include <utility>

#include "panels/KoStyle.h"
#include "panels/KoUtilities.h"
#include "platform/Particles.h"
#include "sound/KoSoundManager.h"

namespace reelhall {
namespace {

// What each tier looks and sounds like; the count is longer the bigger the win.
struct TierLook {
  const char* title;
  const char* sound;
  float countSeconds;
  int coinBurst;  // coins thrown out when the tier is reached
};

const TierLook& LookOf(KoWinTier tier) {
  static constexpr TierLook kLooks[] = {
      {"", "", 0, 0},
      {"BIG WIN", "big_win", 2.5f, 24},
      {"HUGE WIN", "huge_win", 3.5f, 40},
      {"MEGA WIN", "mega_win", 4.5f, 60},
  };
  return kLooks[static_cast<int>(tier)];
}

// The title grows in with every tier it reaches.
constexpr float kTierPopScale = 1.4f;
constexpr float kTierPopSeconds = 0.35f;

}  // namespace

float KoBigWinAlert::CountSeconds(KoWinTier tier) { return LookOf(tier).countSeconds; }

void KoBigWinAlert::Celebrate(int64_t win, int64_t totalBet, Action closed) {
  _win = win;
  _totalBet = totalBet;
  _closed = std::move(closed);
  _counted = false;
  _tier = KoWinTier::None;
  ShowAmount(0);
  // Only a win of a tier is celebrated, so the title starts at the first.
  ShowTier(KoWinTier::Big);
  Appear(true, nullptr);
}

void KoBigWinAlert::ScaleActionCompleted(bool showBoard) {
  KoAlert::ScaleActionCompleted(showBoard);
  StartCount();
}

void KoBigWinAlert::StartCount() {
  // A skip while the ribbon opened has shown the full amount already.
  if (_counted || !amountLabel) return;
  _countId = platform::Tweens(amountLabel->node())
                 .Value(0.0f, 1.0f, CountSeconds(KoWinTiers::Of(_win, _totalBet)),
                        [this](float done) { ShowAmount(static_cast<int64_t>(static_cast<double>(_win) * done)); })
                 .OnComplete([this] {
                   _countId = {};
                   EndCount();
                 });
}

void KoBigWinAlert::EndCount() {
  _counted = true;
  ShowAmount(_win);
  if (coins) coins->Stop();
  _autoClose = platform::Sequences(node()).DelayedCall(kShowSeconds, [this] {
    _autoClose = {};
    Disappear(nullptr);
  });
}

void KoBigWinAlert::Skip() {
  if (!_active || _closing) return;
  if (_counted) {
    Disappear(nullptr);
    return;
  }
  StopCount();
  EndCount();
}

void KoBigWinAlert::ShowAmount(int64_t amount) {
  _shown = amount;
  if (amountLabel) amountLabel->setText("<sprite=0> " + KoUtilities::FormatGrouped(static_cast<double>(amount)));
  if (const KoWinTier reached = KoWinTiers::Of(amount, _totalBet); reached > _tier) ShowTier(reached);
}

void KoBigWinAlert::ShowTier(KoWinTier tier) {
  _tier = tier;
  const TierLook& look = LookOf(tier);
  if (KoSoundManager* sounds = KoSoundManager::instance()) sounds->Play(look.sound);
  if (coins) {
    coins->setBurst(look.coinBurst);
    coins->Play();
  }
  if (!tierLabel) return;
  tierLabel->setText(look.title);
  platform::Node& caption = tierLabel->node();
  caption.setLocalScale({kTierPopScale, kTierPopScale});
  platform::Tweens(caption).Scale({1, 1}, kTierPopSeconds).SetEase(platform::Ease::OutBack);
}

void KoBigWinAlert::StopCount() {
  if (amountLabel) platform::Tweens(amountLabel->node()).Cancel(_countId);
  platform::Sequences(node()).Cancel(_autoClose);
  _countId = {};
  _autoClose = {};
  if (coins) coins->Stop();
}

void KoBigWinAlert::Disappear(Action callback) {
  if (_closing) return;
  StopCount();
  KoAlert::Disappear([this, callback = std::move(callback)] {
    if (Action closed = std::exchange(_closed, {})) closed();
    if (callback) callback();
  });
}

KoBigWinAlert& KoBigWinAlert::Build(platform::Node& parent) {
  auto root = std::make_unique<platform::Node>("BigWinAlert");
  const KoAlertParts parts = BuildAlertTree(*root, "art/ui/ribbon_title.svg");
  KoBigWinAlert& alert = root->AddComponent<KoBigWinAlert>();
  alert.title = parts.title;
  alert.board = parts.board;
  alert.canvas = parts.canvas;
  alert.innerCanvas = parts.innerCanvas;
  // Each tier plays its own sound instead of the pop-ups' fanfare.
  alert.appearSound.clear();

  platform::Node& tier = parts.title->Find("Title")->AddChild("Tier");
  tier.setSizeDelta({560, 80});
  tier.setAnchoredPosition({0, 6});
  alert.tierLabel = &KoStyle::Caption(tier, "", 60, KoStyle::Headline);
  alert.tierLabel->setGradient(KoPalette::PaleGold, KoPalette::DeepGold);

  // A fountain of coins from the board's foot while the coins count, and a burst at every tier:
  // on the board, so it slides in with it, and under the amount, which stays readable.
  platform::Node& boardPicture = parts.board->GetChild(0);
  platform::Node& fountain = boardPicture.AddChild("Coins");
  fountain.setSizeDelta({10, 10});
  fountain.setAnchoredPosition({0, -230});
  platform::ParticleEffect& effect = KoStyle::Burst(fountain, "art/ui/coin_particle.svg", 1, 0);
  effect.setPlayOnAwake(false);
  effect.setLooping(true);
  effect.setEmissionRate(24);
  effect.setDirection(90, 40);
  effect.setStartSpeed(520, 820);
  effect.setGravity({0, -900});
  effect.setStartLifetime(1.4f, 2.0f);
  effect.setStartSize(34);
  alert.coins = &effect;

  // The amount rides on the board picture too.
  platform::Node& amount = boardPicture.AddChild("Amount");
  amount.setSizeDelta({700, 110});
  amount.setAnchoredPosition({0, 10});
  alert.amountLabel = &KoStyle::Caption(amount, "", 84, KoStyle::Headline);
  alert.amountLabel->setInlineSprites({"art/ui/coin.svg"});
  alert.amountLabel->setGradient(KoPalette::PaleGold, KoPalette::DeepGold);
  alert.amountLabel->setBestFit(true);
  alert.amountLabel->setMinFontSize(40);

  // Over everything else: a click anywhere on the pop-up skips.
  platform::Node& skip = parts.buttons->AddChild("Skip");
  skip.StretchToParent();
  alert.skipButton = &skip.AddComponent<platform::Button>();
  KoBigWinAlert* owner = &alert;
  alert.skipButton->onClick.Subscribe([owner] { owner->Skip(); });

  parent.AddChild(std::move(root));
  return alert;
}

}  // namespace reelhall
