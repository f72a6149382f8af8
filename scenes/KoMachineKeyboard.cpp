#include "scenes/KoMachineKeyboard.h"

#include "machine/KoReelAutoSpin.h"
#include "machine/KoReels.h"
#include "panels/KoAlert.h"
#include "panels/KoAlertRewardAnim.h"
#include "panels/KoBigWinAlert.h"
#include "panels/KoBottomPanel.h"
#include "panels/KoInfo.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Engine.h"

namespace reelhall {
namespace {

using platform::InputEvent;
using platform::Key;

// An open pop-up, whichever kind it is.
struct PopUp {
  KoAlert* alert = nullptr;
  KoInfo* info = nullptr;
  explicit operator bool() const { return alert || info; }
};

// The last open pop-up in drawing order is the one on top.
void FindTopPopUp(platform::Node& root, PopUp& top) {
  root.ForEach([&](platform::Node& node) {
    if (!node.activeInHierarchy()) return;
    for (auto* alert : node.GetComponents<KoAlert>()) {
      if (alert->active()) top = PopUp{alert, nullptr};
    }
    for (auto* info : node.GetComponents<KoInfo>()) {
      if (info->active()) top = PopUp{nullptr, info};
    }
  });
}

PopUp TopPopUp(platform::Engine& engine) {
  PopUp top;
  FindTopPopUp(engine.sceneRoot(), top);
  FindTopPopUp(engine.keptRoot(), top);  // drawn above the scene
  return top;
}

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
  if (event.key == Key::Escape) {
    if (down && !event.repeat) CloseTopPopUp();
    return;
  }
  // A release always ends the press, so no hold outlives the key.
  if (event.key == Key::Space && !down) {
    SpinUp();
    return;
  }
  if (!down || event.repeat) return;
  if ((event.key == Key::Space || event.key == Key::Enter) && SkipCelebration()) return;
  if (popUpOpen()) return;
  switch (event.key) {
    case Key::Space: SpinDown(); break;
    case Key::Up: ClickPanelButton("BetPlus"); break;
    case Key::Down: ClickPanelButton("BetMinus"); break;
    case Key::M: ClickPanelButton("MaxBet"); break;
    default: break;
  }
}

bool KoMachineKeyboard::popUpOpen() const { return engine() && static_cast<bool>(TopPopUp(*engine())); }

bool KoMachineKeyboard::CloseTopPopUp() {
  if (!engine()) return false;
  const PopUp top = TopPopUp(*engine());
  if (top.info) {
    top.info->OnClose();
    return true;
  }
  if (!top.alert) return false;
  // A reward pop-up pays on collect, so Esc collects rather than throwing the coins away; it
  // waits, like the mouse, until the pop-up's buttons are live.
  if (top.alert->innerCanvas && !top.alert->innerCanvas->interactable()) return true;
  if (auto* reward = dynamic_cast<KoAlertRewardAnim*>(top.alert); reward && reward->collectButton) {
    reward->collectButton->Click();
  } else {
    top.alert->OnCollect();
  }
  return true;
}

bool KoMachineKeyboard::SkipCelebration() {
  auto* celebration = engine() ? dynamic_cast<KoBigWinAlert*>(TopPopUp(*engine()).alert) : nullptr;
  if (!celebration) return false;
  if (celebration->skipButton) celebration->skipButton->Click();
  return true;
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
  if (platform::Button* spin = SpinButton()) spin->PointerUp(spin->node().worldCenter(), !popUpOpen());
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
