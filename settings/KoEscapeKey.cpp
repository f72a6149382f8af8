/*
 * While enabled, listens for Esc and dismisses one front layer per press, looking under the kept
 * root first and then the scene root.
 */
#include "settings/KoEscapeKey.h"

#include "panels/KoFrontLayer.h"
#include "platform/Engine.h"

namespace reelhall {

void KoEscapeKey::OnEnable() {
  platform::Engine* running = engine();
  if (!running) return;
  running->input().keyEvent.Subscribe(
      [running](const platform::InputEvent& event) {
        // Repeats are skipped, or holding Esc would dismiss stacked dialogs one after another.
        if (event.kind != platform::InputEvent::Kind::KeyDown || event.key != platform::Key::Escape || event.repeat) return;
        KoFrontLayer* top = TopFrontLayer(running->keptRoot());
        if (!top) top = TopFrontLayer(running->sceneRoot());
        if (top) top->Dismiss();
      },
      this);
}

void KoEscapeKey::OnDisable() {
  if (engine()) engine()->input().keyEvent.UnsubscribeOwner(this);
}

}  // namespace reelhall
