/*
 * Listens for Escape while enabled and dismisses the top front layer, looking under the kept root
 * first and in the scene only when that holds none.
 */
#include "lobby/KoLobbyKeyboard.h"

#include "panels/KoFrontLayer.h"
#include "platform/Engine.h"

namespace reelhall {

void KoLobbyKeyboard::OnEnable() {
  engine()->input().keyEvent.Subscribe([this](const platform::InputEvent& event) { OnKey(event); }, this);
}

void KoLobbyKeyboard::OnDisable() {
  if (engine()) engine()->input().keyEvent.UnsubscribeOwner(this);
}

void KoLobbyKeyboard::OnKey(const platform::InputEvent& event) {
  // Auto-repeat is ignored, so holding Esc down dismisses one pop-up and does not go on through
  // those beneath it.
  if (event.kind != platform::InputEvent::Kind::KeyDown || event.repeat || event.key != platform::Key::Escape) return;
  platform::Engine* live = engine();
  if (!live) return;
  // The kept root (the purchase dialog) is drawn above the scene.
  KoFrontLayer* front = TopFrontLayer(live->keptRoot());
  if (!front) front = TopFrontLayer(live->sceneRoot());
  if (front) front->Dismiss();
}

}  // namespace reelhall
