/*
 * Builds the lobby screen and decides what happens when a tile is switched on. Build creates a
 * tile for each listed machine, puts their toggles in one group and sends every toggle change to
 * OnPlay. OnPlay asks the opener whether the machine can be opened, then either stores it in the
 * profile and opens it, or shows the notice and switches the tile back off. Until
 * FindLastSelectedTheme has run at Start, _onload makes OnPlay ignore changes, so the remembered
 * tile can be lit without opening its machine.
 */
#include "lobby/KoGameLobby.h"

#include "lobby/KoGameBack.h"
#include "lobby/KoLobbyBottom.h"
#include "lobby/KoLobbyNotice.h"
#include "lobby/KoLobbyPager.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoExperiencePanel.h"
#include "panels/KoStyle.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectMask.h"
#include "platform/Toggle.h"
#include "state/KoGameSettings.h"

namespace reelhall {
namespace {

// Four tiles of 270 side by side, 30 apart, fill the view; the list runs between the top bar
// (90 high) and the bottom bar (120 high).
constexpr float kTilePitch = 300;
constexpr int kTilesPerPage = 4;
constexpr float kListHeight = 420;
// On a screen 720 high the gap between the bars runs from 120 to 630; its middle, 375, is 15 above
// the screen's centre.
constexpr float kListY = 15;
constexpr float kBottomBarHeight = 120;

platform::Node& AddPicture(platform::Node& parent, const char* name, const char* sprite, platform::Vec2 size,
                           platform::Vec2 position) {
  platform::Node& node = parent.AddChild(name);
  node.setSizeDelta(size);
  node.setAnchoredPosition(position);
  node.AddComponent<platform::Image>(sprite).setRaycastTarget(false);
  return node;
}

void BuildTopBar(platform::Node& root) {
  platform::Node& bar = root.AddChild(KoGameLobby::kTopBar);
  bar.setAnchors({0, 1}, {1, 1});
  bar.setPivot({0.5f, 1});
  bar.setSizeDelta({0, 90});
  bar.AddComponent<platform::Image>("art/ui/top_bar.svg");
  KoExperiencePanel::Build(bar, nullptr).node().setAnchoredPosition({-300, 0});
  KoBankCoinPanel::Build(bar, {300, 60}).node().setAnchoredPosition({260, 0});
}

void BuildBottomBar(platform::Node& root) {
  platform::Node& bar = root.AddChild("BottomBar");
  bar.setAnchors({0, 0}, {1, 0});
  bar.setPivot({0.5f, 0});
  bar.setSizeDelta({0, kBottomBarHeight});
  bar.AddComponent<platform::Image>("art/lobby/bottom_bar.svg");
  bar.AddComponent<KoLobbyBottom>();
  // Empty until the wheel, the present, the videos and the store are put in.
  for (auto [name, x] : {std::pair{KoLobbyBottom::kWheelPlace, -520.0f}, std::pair{KoLobbyBottom::kPresentPlace, 520.0f},
                         std::pair{KoLobbyBottom::kVideoPlace, -330.0f}, std::pair{KoLobbyBottom::kStorePlace, 330.0f}}) {
    platform::Node& place = bar.AddChild(name);
    place.setSizeDelta({160, 110});
    place.setAnchoredPosition({x, 0});
  }
  platform::Node& caption = bar.AddChild("Caption");
  caption.setSizeDelta({600, 60});
  caption.setAnchoredPosition({0, -6});
  KoStyle::Caption(caption, "Choose a machine", 34);
}

void AddArrow(platform::Node& root, KoLobbyPager& pager, const char* name, float x, int step) {
  platform::Node& arrow = root.AddChild(name);
  arrow.setSizeDelta({56, 96});
  arrow.setAnchoredPosition({x, kListY});
  // The one arrow sprite is mirrored for the backward direction.
  if (step < 0) arrow.setLocalScale({-1, 1});
  arrow.AddComponent<platform::Image>("art/lobby/arrow.svg");
  KoLobbyPager* p = &pager;
  // The page is read at the tap, not when the arrow is built, so each tap steps from the page
  // shown then.
  arrow.AddComponent<platform::Button>().onClick.Subscribe([p, step] { p->ShowPage(p->page() + step); });
}

}  // namespace

void KoGameLobby::FindLastSelectedTheme() {
  const KoGameSettings* profile = KoGameSettings::instance();
  const std::string name = profile && profile->data ? profile->selectedTheme() : std::string();
  if (!name.empty() && themesContent) {
    // Counts every child, including those without a KoGameBack, so it stays the tile's position in
    // the row: a match on the sixth child gives ShowTile(5).
    int index = 0;
    for (const auto& child : themesContent->children()) {
      const KoGameBack* back = child->GetComponent<KoGameBack>();
      if (back && back->data.sceneName == name) {
        // This fires onValueChanged and so reaches OnPlay, which returns at once because _onload
        // is still true.
        back->toggle()->setIsOn(true);
        if (auto* pager = themesContent->parent()->GetComponent<KoLobbyPager>()) pager->ShowTile(index);
        break;
      }
      ++index;
    }
  }
  // Reached whether or not a tile was found; while the flag stays set, no tile can open anything.
  _onload = false;
}

void KoGameLobby::OnPlay(platform::Node& sender) {
  if (_onload) return;
  KoGameBack* back = sender.GetComponent<KoGameBack>();
  platform::Toggle* toggle = back ? back->toggle() : nullptr;
  // The toggles report going off as well as on. When the group switches the previous tile off, its
  // call ends here and only the newly lit tile goes on.
  if (!toggle || !toggle->isOn()) return;
  const std::string& scene = back->data.sceneName;
  if (!opener || !opener->CanOpen(scene)) {
    if (notice) notice->Show(kComingSoonText);
    // Back off, so the next tap counts as switching it on again and repeats the notice. Without
    // notification, because this change needs no second pass through OnPlay.
    toggle->SetIsOnWithoutNotify(false);
    return;
  }
  // Stored only after CanOpen has agreed, so a tile that merely shows the notice does not replace
  // the remembered machine.
  if (KoGameSettings* profile = KoGameSettings::instance(); profile && profile->data) profile->setSelectedTheme(scene);
  opener->OpenMachine(scene);
}

KoGameLobby& KoGameLobby::Build(platform::Node& root, const KoLobbyScrollView& list, IKoMachineOpener* opener) {
  AddPicture(root, "Background", "art/lobby/background.svg", {1280, 720}, {0, 0});
  KoGameLobby& lobby = root.AddComponent<KoGameLobby>();
  lobby.opener = opener;

  platform::Node& view = root.AddChild("Themes");
  view.setSizeDelta({kTilePitch * kTilesPerPage, kListHeight});
  view.setAnchoredPosition({0, kListY});
  view.AddComponent<platform::RectMask>();
  platform::ToggleGroup& group = view.AddComponent<platform::ToggleGroup>();
  group.setAllowSwitchOff(true);  // a tile that cannot open goes back off
  KoLobbyPager& pager = view.AddComponent<KoLobbyPager>();
  pager.tilesPerPage = kTilesPerPage;

  platform::Node& content = view.AddChild("ThemesContent");
  content.setAnchors({0, 0.5f}, {0, 0.5f});
  content.setPivot({0, 0.5f});
  // The closing tile counts as one more place: ten machines and that tile make a row 3300 wide
  // behind a view of 1200.
  const size_t count = list.scenes.size() + (list.comingSoon ? 1 : 0);
  content.setSizeDelta({kTilePitch * static_cast<float>(count), kListHeight});
  lobby.themesContent = &content;
  pager.content = &content;

  // Call this right after Instantiate: the tile is then the last child, so its index is the child
  // count less one. The first tile's centre lands at 150, the second's at 450. Anything else added
  // to the content would shift the tiles after it.
  const auto place = [&content](platform::Node& tile) {
    const float index = static_cast<float>(content.children().size() - 1);
    tile.setAnchors({0, 0.5f}, {0, 0.5f});
    tile.setAnchoredPosition({kTilePitch * (index + 0.5f), 0});
  };
  KoGameLobby* self = &lobby;
  for (const KoGameBackData& data : list.scenes) {
    platform::Node& tile = list.sceneBoard.Instantiate(content);
    place(tile);
    KoGameBack* back = tile.GetComponent<KoGameBack>();
    // A template without KoGameBack still takes its place in the row, but gets no data, no group
    // and no handler.
    if (!back) continue;
    back->data = data;
    back->lobby = self;
    platform::Toggle* toggle = back->toggle();
    // Joining the group is what makes the tiles exclusive: lighting one puts out the one lit
    // before.
    toggle->setGroup(&group);
    platform::Node* node = &tile;
    toggle->onValueChanged.Subscribe([self, node](bool) { self->OnPlay(*node); }, self);
  }
  if (list.comingSoon) {
    platform::Node& tile = list.comingSoon.Instantiate(content);
    place(tile);
    if (auto* button = tile.GetComponent<platform::Button>()) button->onClick.Subscribe([self] { self->OnComingSoon(); });
  }
  AddArrow(root, pager, "PreviousPage", -610, -1);
  AddArrow(root, pager, "NextPage", 610, 1);

  BuildTopBar(root);
  BuildBottomBar(root);
  // Added after the list, the arrows and the bars, so that the pop-ups lie over them.
  platform::Node& popUps = root.AddChild(kPopUps);
  popUps.StretchToParent();
  lobby.notice = &KoLobbyNotice::Build(popUps);
  return lobby;
}

}  // namespace reelhall
