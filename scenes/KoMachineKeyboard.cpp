#include "scenes/KoMachineKeyboard.h"

#include "machine/KoReelAutoSpin.h"
#include "machine/KoReels.h"
#include "panels/KoBottomPanel.h"
#include "panels/KoFrontLayer.h"
#include "platform/Button.h"
#include "platform/Engine.h"

namespace reelhall {
namespace {

using platform::InputEvent;
using platform::Key;

// A button that is on the screen now (a click still checks that it is interactable).
platform::Button* Usable(platform::Button* button) {
  return button && button->isActiveAndEnabled() ? button : nullptr;
}

// The bet panel of the active machine, where its buttons are.
KoBottomPanel* BottomPanel(KoReels* reels) { return reels ? dynamic_cast<KoBottomPanel*>(reels->basePanel) : nullptr; }

}  // namespace

void KoMachineKeyboard::OnEnable() {
  _subscription = engine()->input().keyEvent.Subscribe([this](const InputEvent& event) { OnKey(event); }, this);
}

void KoMachineKeyboard::OnDisable() {
  if (engine()) engine()->input().keyEvent.UnsubscribeOwner(this);
}

void KoMachineKeyboard::OnKey(const InputEvent& event) {
  const bool down = event.kind == InputEvent::Kind::KeyDown;
  // A release always ends the press, so no hold outlives the key.
  if (event.key == Key::Space && !down) {
    SpinUp();
    return;
  }
  if (!down || event.repeat) return;
  if (KoFrontLayer* front = frontLayer()) {
    OnFrontLayerKey(*front, event.key);
    return;
  }
  switch (event.key) {
    case Key::Space: SpinDown(); break;
    case Key::Up: ClickPanelButton("BetPlus"); break;
    case Key::Down: ClickPanelButton("BetMinus"); break;
    case Key::M: ClickPanelButton("MaxBet"); break;
    default: break;
  }
}

void KoMachineKeyboard::OnFrontLayerKey(KoFrontLayer& front, Key key) {
  if (key == Key::Escape) {
    front.Dismiss();
  } else if (key == Key::Space || key == Key::Enter) {
    if (platform::Button* button = Usable(front.mainButton())) button->Click();
  }
}

KoFrontLayer* KoMachineKeyboard::frontLayer() const {
  platform::Engine* live = engine();
  if (!live) return nullptr;
  // The kept root is drawn above the scene.
  if (KoFrontLayer* kept = TopFrontLayer(live->keptRoot())) return kept;
  return TopFrontLayer(live->sceneRoot());
}

platform::Button* KoMachineKeyboard::SpinButton() const {
  KoBottomPanel* panel = BottomPanel(KoReels::instance());
  return panel ? Usable(panel->spinButton) : nullptr;
}

// The key presses the spin button itself, so its press, release and click reach whatever the
// screen bound to them (the auto-spin hold, the spin), exactly as with the mouse.
void KoMachineKeyboard::SpinDown() {
  platform::Button* spin = SpinButton();
  if (spin && spin->IsInteractable() && !spin->pressed()) spin->PointerDown(spin->node().worldCenter());
}

void KoMachineKeyboard::SpinUp() {
  // Like a mouse release over a pop-up that opened meanwhile: the press ends without a click.
  if (platform::Button* spin = SpinButton()) spin->PointerUp(spin->node().worldCenter(), !frontLayer());
}

void KoMachineKeyboard::ClickPanelButton(std::string_view name) {
  KoReels* reels = KoReels::instance();
  // The bet controls slide off the screen for a free game, whose spins keep the bet they started
  // with; the keys must not reach them either.
  KoBottomPanel* panel = BottomPanel(reels);
  if (!panel || reels->freeGame()) return;
  platform::Node* node = panel->node().FindInDescendants(name);
  if (auto* button = node ? Usable(node->GetComponent<platform::Button>()) : nullptr) button->Click();
}

}  // namespace reelhall
