/*
 * Turns a wheel of prize slots under fixed arrows and reports what they collected. Roate picks the
 * slot first, then tweens to the rotation AngleFor gives; StopAt goes there without a tween. Both
 * end in CollectPrizes, which fills _winned through DefineWinners and hands it to the
 * RotatetionEnded listeners, so a listener must subscribe before the wheel stops.
 */
#include "themes/farm/KoLFBGMill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "sound/KoSoundManager.h"
#include "themes/farm/KoLFBGReward.h"

namespace reelhall {

namespace {

constexpr const char* kWheelSound = "bicycle_wheel";
constexpr const char* kStopSound = "spin_stop";

// fmod keeps the sign of its input, so a negative remainder gains one turn: -90 becomes 270.
float Normalized(float degrees) {
  const float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

}  // namespace

// The stored count starts at 0, so a first call with 0 returns early and leaves the arrows as they
// were laid out.
void KoLFBGMill::setMillCount(int value) {
  const int c = std::min(value, static_cast<int>(arrows.size()) - 1);
  if (c == _millCount) return;
  _millCount = c;
  for (size_t i = 0; i < arrows.size(); ++i)
    if (arrows[i]) arrows[i]->SetActive(static_cast<int>(i) <= c);
}

float KoLFBGMill::Angle(platform::Vec2 f, platform::Vec2 t) {
  float degrees = (std::atan2(t.y - f.y, t.x - f.x) + std::numbers::pi_v<float>) * 57.29578f;
  if (degrees < 0) degrees += 360;
  return degrees >= 360 ? degrees - 360 : degrees;
}

float KoLFBGMill::RandomAngle() {
  if (rewards.empty()) return node().localRotation();
  _stopIdx = platform::Random::Global().Range(0, static_cast<int>(rewards.size()));
  return AngleFor(_stopIdx);
}

// With the slot straight up (270 from Angle) and the arrow to the right (180), the difference of
// -90 normalizes to 270 and the result is 1800 + 270 = 2070. An index off the wheel keeps the
// present rotation.
float KoLFBGMill::AngleFor(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(rewards.size())) return node().localRotation();
  const platform::Node* slot = rewards[static_cast<size_t>(idx)];
  // The slot's place on the unturned wheel, and where the first arrow points from the hub.
  const platform::Vec2 slotPlace = slot ? slot->localPosition() : platform::Vec2{0, 1};
  const platform::Node* pointer = arrows.empty() ? nullptr : arrows.front();
  const platform::Vec2 hub = node().worldPosition();
  const platform::Vec2 arrowPlace = pointer ? pointer->worldPosition() - hub : platform::Vec2{0, 1};
  // Both angles carry the same half turn, which cancels.
  const float turn = Normalized(Angle({}, arrowPlace) - Angle({}, slotPlace));
  return kFullTurns * 360 + turn;
}

void KoLFBGMill::Roate() {
  // Out of the live tree the wheel does not turn at all, rather than pay out a turn nobody saw.
  platform::Engine* live = engine();
  if (!live) return;
  if (KoSoundManager* sound = KoSoundManager::instance()) sound->Play(kWheelSound);
  // Turning always starts within the first turn, so every spin goes forward at least five turns.
  const float from = Normalized(node().localRotation());
  node().setLocalRotation(from);
  // This also sets _stopIdx, so the outcome is known, and can be saved, before the wheel moves.
  const float to = RandomAngle();
  platform::Node* wheel = &node();
  _turn = live->tweens()
              .Value(wheel, from, to, kTurnSeconds, [wheel](float v) { wheel->setLocalRotation(v); })
              .SetEase(platform::Ease::InOutSine)
              .OnComplete([this] {
                // Cleared before the prizes are told, so a listener that saves the tallies no
                // longer sees a turn under way; a resume would otherwise collect this slot again.
                _turn = {};
                RotateCompleted();
              });
}

void KoLFBGMill::RotateCompleted() {
  if (KoSoundManager* sound = KoSoundManager::instance()) {
    sound->Stop(kWheelSound);
    sound->Play(kStopSound);
  }
  CollectPrizes();
}

void KoLFBGMill::StopAt(int idx) {
  _stopIdx = idx;
  node().setLocalRotation(AngleFor(idx));
  CollectPrizes();
}

// Listeners get a reference to _winned, which is emptied right after the call, so they must use
// the prizes at once or copy the list.
void KoLFBGMill::CollectPrizes() {
  DefineWinners(_stopIdx);
  RotatetionEnded.Invoke(_winned);
  _winned.clear();
}

void KoLFBGMill::DefineWinners(int idx) {
  _winned.clear();
  if (rewards.empty()) return;
  const int active = static_cast<int>(std::count_if(arrows.begin(), arrows.end(),
                                                    [](const platform::Node* a) { return a && a->activeSelf(); }));
  const auto prizeAt = [this](int slot) {
    const platform::Node* node = rewards[static_cast<size_t>(slot)];
    return node ? node->GetComponent<KoLFBGReward>() : nullptr;
  };
  KoMillRules::CollectTurn(
      static_cast<int>(rewards.size()), static_cast<int>(arrows.size()), active, idx,
      [&](int slot) {
        const KoLFBGReward* prize = prizeAt(slot);
        return prize && prize->type == KoLFBGRewardTypes::MillArrow_1;
      },
      [&](int slot) {
        if (KoLFBGReward* prize = prizeAt(slot)) _winned.push_back(prize);
      });
}

KoLFBGReward* KoLFBGMill::GetNextRewardForArrowIndex(int idx, int i) const {
  if (rewards.empty()) return nullptr;
  const int k = KoMillRules::SlotUnderArrow(static_cast<int>(rewards.size()), idx, i);
  const platform::Node* slot = rewards[static_cast<size_t>(k)];
  return slot ? slot->GetComponent<KoLFBGReward>() : nullptr;
}

// A wheel destroyed in mid turn has not reached RotateCompleted, which otherwise stops the sound.
void KoLFBGMill::OnDestroy() {
  if (KoSoundManager* sound = KoSoundManager::instance(); sound && _turn) sound->Stop(kWheelSound);
}

}  // namespace reelhall
