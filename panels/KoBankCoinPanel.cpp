/*
 * Holds the coin balance in _bank and passes each change on in one order: _bank first, then the
 * profile and bankValueChanged in ValueChanged, then the ledger event in Change. setBank makes the
 * label jump to the new value, while AddWithAnimation lets it count there; the Add overloads and
 * purchases end in one of these two. AddParticle launches the coin effect and supplies the count's
 * duration, and Build assembles a default panel.
 */
#include "panels/KoBankCoinPanel.h"

#include <memory>

#include "panels/KoStyle.h"
#include "panels/KoUtilities.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/base/Log.h"
#include "platform/Particles.h"
#include "sound/KoSoundManager.h"
#include "state/KoGameSettings.h"

namespace reelhall {

namespace {
constexpr float kCountUpSeconds = 1.0f;
constexpr float kFlightShare = 0.9f;  // the coins reach the balance just before their effect ends
}  // namespace

void KoBankCoinPanel::Awake() {
  KoGameSettings* settings = KoGameSettings::instance();
  if (settings && settings->data) {
    _bank = settings->coins();
  } else {
    platform::Log::Error("The coin balance has no player profile; it starts at 0");
  }
  // Written straight to the label, not through setBank: loading the balance is no change, so no
  // event fires and the profile is not written.
  if (text) text->setText(Format(float(_bank)));
}

void KoBankCoinPanel::OnEnable() {
  PurchaseSucceededEvent.Subscribe([this](int64_t coins) { HandleSuccessPurchase(coins); }, this);
}

void KoBankCoinPanel::OnDisable() { PurchaseSucceededEvent.UnsubscribeOwner(this); }

void KoBankCoinPanel::OnDestroy() {
  PurchaseSucceededEvent.UnsubscribeOwner(this);
  // The count-up's callback holds this panel and the label as plain pointers, so it must not run
  // after either is gone.
  if (text) platform::Tweens(text->node()).CancelAll();
}

std::string KoBankCoinPanel::Format(float value) const {
  return formatText ? KoUtilities::FormatNumber(value) : KoUtilities::FormatGrouped(value);
}

void KoBankCoinPanel::setBank(int64_t value, std::string_view reason) {
  // A count-up still running would overwrite the label with its old target.
  StopCountUp();
  if (text) text->setText(Format(float(value)));
  // Taken before _bank is overwritten: going from 500 to 450 reports -50.
  const int64_t amount = value - _bank;
  _bank = value;
  ValueChanged();
  Change(amount, reason);
}

void KoBankCoinPanel::ValueChanged() {
  // The profile is written before the listeners run, so one that reads the coins there gets the
  // new balance.
  if (KoGameSettings* settings = KoGameSettings::instance(); settings && settings->data) settings->setCoins(_bank);
  bankValueChanged.Invoke(*this);
}

void KoBankCoinPanel::Change(int64_t amount, std::string_view reason) {
  CoinLedgerEvent.Invoke(KoCoinChange{amount, _bank, std::string(reason)});
}

void KoBankCoinPanel::StopCountUp() {
  platform::Tweens(node()).Cancel(_countUp);
  _countUp = {};
}

void KoBankCoinPanel::Add(int64_t coins) { AddWithAnimation(coins, kCountUpSeconds); }

void KoBankCoinPanel::Add(int64_t coins, bool animate, std::string_view reason) {
  if (animate) {
    AddWithAnimation(coins, kCountUpSeconds, reason);
  } else {
    setBank(_bank + coins, reason);
  }
}

void KoBankCoinPanel::Add(int64_t coins, platform::Node& from, std::string_view reason) {
  // The argument is evaluated first, so the coins are launched before the balance changes and its
  // events fire.
  AddWithAnimation(coins, AddParticle(from), reason);
}

void KoBankCoinPanel::AddWithAnimation(int64_t value, float duration, std::string_view reason) {
  if (KoSoundManager* sounds = KoSoundManager::instance()) sounds->Play("slot_coins");
  // The label counts on from what it shows now; the stored balance changes at once.
  StopCountUp();
  // Must come before _bank is raised: with 1000 in the bank and 250 added, the label counts from
  // 1000 to 1250.
  if (text) _countUp = LabelAction(*text, float(_bank), float(_bank + value), duration);
  _bank += value;
  ValueChanged();
  Change(value, reason);
}

float KoBankCoinPanel::AddParticle(platform::Node& from) {
  if (!particle || !engine()) return 0;
  platform::Node& flight = particle.Instantiate(engine()->sceneRoot(), from.worldPosition());
  flight.setLocalRotation(0);
  auto* effect = flight.GetComponentInChildren<platform::ParticleEffect>();
  const float d = effect ? effect->duration() : 0;
  // The node may be gone before the flight ends, so it is looked up again through its ref and
  // skipped when null.
  const auto done = [ref = flight.ref()] {
    if (platform::Node* n = ref.get()) n->Destroy();
  };
  if (coinIcon) {
    // The flight hangs under the scene root, so the icon's world position is made relative to that
    // root.
    const platform::Vec2 target = coinIcon->worldPosition() - engine()->sceneRoot().worldPosition();
    // A 2 s effect flies for 1.8 s and is destroyed on arrival, while the label counts for the
    // full 2 s.
    engine()->tweens().Move(flight, target, kFlightShare * d).OnComplete(done);
  } else {
    engine()->sequences().DelayedCall(&flight, d, done);
  }
  return d;
}

platform::TweenId KoBankCoinPanel::LabelAction(platform::Text& label, float from, float to, float time) {
  platform::Text* target = &label;
  return platform::Tweens(label.node()).Value(from, to, time, [this, target](float v) { target->setText(Format(v)); });
}

void KoBankCoinPanel::HandleSuccessPurchase(int64_t purchasedCoins) {
  setBank(_bank + purchasedCoins, KoCoinReason::Purchase);
}

KoBankCoinPanel& KoBankCoinPanel::Build(platform::Node& parent, platform::Vec2 size) {
  auto root = std::make_unique<platform::Node>("CoinPanel");
  root->setSizeDelta(size);
  KoBankCoinPanel& panel = root->AddComponent<KoBankCoinPanel>();

  platform::Node& icon = root->AddChild("CoinIcon");
  icon.setAnchors({0, 0.5f}, {0, 0.5f});
  icon.setSizeDelta({size.y, size.y});
  icon.setAnchoredPosition({size.y / 2, 0});
  icon.AddComponent<platform::Image>("art/ui/coin.svg");
  panel.coinIcon = &icon;

  platform::Node& label = root->AddChild("Balance");
  label.setAnchors({0, 0}, {1, 1});
  // Stretched over the panel, less the square icon and a gap of 10: at 300 by 60 the label is 230
  // wide and, moved right by 35, spans 70 to 300.
  label.setSizeDelta({-size.y - 10, 0});
  label.setAnchoredPosition({(size.y + 10) / 2, 0});
  panel.text = &KoStyle::Caption(label, "", size.y * 0.6f);

  panel.particle = platform::Template("CoinParticle", [](platform::Node& n) {
    n.setSizeDelta({32, 32});
    platform::ParticleEffect& effect = KoStyle::Burst(n, "art/ui/coin_particle.svg", 0.8f, 12);
    effect.setEmissionRate(20);  // a trail of coins behind the burst as it flies
    effect.setStartLifetime(0.5f, 0.8f);
    effect.setStartSize(28);
  });

  // Moving the pointer hands the node to the parent without relocating it, so the panel reference
  // stays valid.
  parent.AddChild(std::move(root));
  return panel;
}

}  // namespace reelhall
