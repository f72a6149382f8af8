/*
 * Runs one lobby tile: its picture, its level lock and its taps. Start reads data and the image
 * offsets, so whoever makes the tile has to fill them in before it starts. A tap does not open a
 * machine directly: it switches the toggle on, and the lobby, subscribed to that toggle, does the
 * opening.
 */
#include "lobby/KoGameBack.h"

#include <string>

#include "lobby/KoGameLobby.h"
#include "panels/KoStyle.h"
#include "platform/Text.h"
#include "state/KoGameSettings.h"

namespace reelhall {
namespace {

constexpr platform::Vec2 kTileSize{270, 390};

}  // namespace

// Without a loaded profile the tile counts as unlocked. The limit itself is enough: with
// levelToUnlock 5, level 4 is locked and level 5 is open.
bool KoGameBack::locked() const {
  const KoGameSettings* profile = KoGameSettings::instance();
  return profile && profile->data && profile->level() < data.levelToUnlock;
}

void KoGameBack::Start() {
  if (image) {
    image->setSprite(data.sprite);
    image->SetNativeSize();
    image->node().setAnchoredPosition({imageOffsetX, imageOffsetY});
  }
  updateButtonStatus();
}

void KoGameBack::updateButtonStatus() {
  // Only the locked look is applied here; an unlocked tile keeps what BuildTile gave it.
  if (!locked()) return;
  if (platform::Toggle* t = toggle()) t->setInteractable(false);
  if (!playButton) return;
  playButton->setInteractable(false);
  if (platform::Node* label = playButton->node().Find("Text")) {
    if (auto* text = label->GetComponent<platform::Text>()) {
      text->setText("Unlock at Level " + std::to_string(data.levelToUnlock));
      text->setFontSize(kLockedFontSize);
    }
  }
  if (auto* plate = playButton->node().GetComponent<platform::Image>()) plate->setSprite(kLockedSprite);
}

void KoGameBack::Press() {
  platform::Toggle* t = toggle();
  // The lock disables the play button but not the button on the picture, so this check is what
  // stops a tap on a locked tile's picture.
  if (!t || !t->IsInteractable()) return;
  // A tile that is already on has no change for its toggle to report, so the lobby is called
  // directly.
  if (t->isOn()) {
    if (lobby) lobby->OnPlay(node());
  } else {
    t->setIsOn(true);
  }
}

void KoGameBack::BuildTile(platform::Node& tile) {
  tile.setSizeDelta(kTileSize);
  tile.AddComponent<platform::Image>("art/lobby/tile_frame.svg");
  KoGameBack& back = tile.AddComponent<KoGameBack>();
  platform::Toggle& toggle = tile.AddComponent<platform::Toggle>();

  platform::Node& highlight = tile.AddChild("Highlight");
  highlight.setSizeDelta({kTileSize.x + 24, kTileSize.y + 24});
  highlight.AddComponent<platform::Image>("art/lobby/tile_highlight.svg").setRaycastTarget(false);
  toggle.setCheckmark(&highlight);

  platform::Node& picture = tile.AddChild("Image");
  // This size holds only until Start, which switches to the sprite's native size and applies
  // imageOffsetY.
  picture.setSizeDelta({250, 300});
  back.image = &picture.AddComponent<platform::Image>();
  back.imageOffsetY = 35;
  KoGameBack* self = &back;
  picture.AddComponent<platform::Button>().onClick.Subscribe([self] { self->Press(); });

  platform::Node& play = tile.AddChild("PlayButton");
  play.setSizeDelta({220, 62});
  play.setAnchoredPosition({0, -150});
  play.AddComponent<platform::Image>("art/lobby/button_play.svg");
  back.playButton = &play.AddComponent<platform::Button>();
  back.playButton->onClick.Subscribe([self] { self->Press(); });
  platform::Node& label = play.AddChild("Text");
  label.setSizeDelta({200, 56});
  KoStyle::Caption(label, "PLAY", 30, KoStyle::ButtonCaption).setBestFit(true);
}

}  // namespace reelhall
