/*
 * Subscribes one shared tap sound to the button or toggle on the component's own node. A node
 * without that control gets no subscription, and without a sound manager the tap is silent.
 */
#include "settings/KoTapSounds.h"

#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Toggle.h"
#include "sound/KoSoundManager.h"

namespace reelhall {
namespace {

void PlayTap() {
  if (KoSoundManager* sounds = KoSoundManager::instance()) sounds->Tap();
}

}  // namespace

void KoButtonTap::Start() {
  if (auto* button = node().GetComponent<platform::Button>()) button->onClick.Subscribe(PlayTap, this);
}

void KoToggleTap::Start() {
  if (auto* toggle = node().GetComponent<platform::Toggle>()) toggle->onValueChanged.Subscribe([](bool) { PlayTap(); }, this);
}

}  // namespace reelhall
