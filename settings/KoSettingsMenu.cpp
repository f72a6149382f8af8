/*
 * Builds the settings controls as node trees: a button on the bar, a drop-down menu and the full
 * settings pop-up. AddSettingsMenu makes the drop-down first, then the pop-up, which the drop-down
 * keeps a pointer to, and last the button whose toggle opens the drop-down. Small helpers place
 * the rows, switches and captioned buttons, and presses are passed on to the two panel components.
 * The nodes own everything made here; the returned struct and the links between components are
 * plain pointers, good while those nodes live.
 */
#include "settings/KoSettingsMenu.h"

#include <functional>
#include <memory>

#include "panels/KoStyle.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Collider.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "settings/KoMenuToggle.h"
#include "settings/KoSettingsPanel.h"
#include "settings/KoSettingsPanelSmall.h"
#include "settings/KoTapSounds.h"

namespace reelhall {
namespace {

constexpr KoTextStyle kRowLettering{.color = KoPalette::Walnut, .outlineWidth = 0};

platform::Node& Place(platform::Node& parent, const char* name, platform::Vec2 size, platform::Vec2 at) {
  platform::Node& n = parent.AddChild(name);
  n.setSizeDelta(size);
  n.setAnchoredPosition(at);
  return n;
}

// The off picture lies on the node itself and the on picture is a child set as the checkmark, so
// the toggle has one node to show or hide over the off picture.
platform::Toggle& AddSwitch(platform::Node& parent, platform::Vec2 at) {
  platform::Node& n = Place(parent, "Toggle", {120, 60}, at);
  n.AddComponent<platform::Image>("art/settings/toggle_off.svg");
  platform::Node& on = n.AddChild("On");
  on.StretchToParent();
  on.AddComponent<platform::Image>("art/settings/toggle_on.svg");
  auto& toggle = n.AddComponent<platform::Toggle>();
  toggle.setCheckmark(&on);
  n.AddComponent<KoToggleTap>();
  return toggle;
}

platform::Button& AddCaptionButton(platform::Node& parent, const char* name, const char* sprite, const char* caption,
                                   platform::Vec2 size, platform::Vec2 at, std::function<void()> pressed) {
  platform::Node& n = Place(parent, name, size, at);
  n.AddComponent<platform::Image>(sprite);
  auto& button = n.AddComponent<platform::Button>();
  button.onClick.Subscribe(std::move(pressed));
  n.AddComponent<KoButtonTap>();
  platform::Node& text = n.AddChild("Caption");
  text.StretchToParent();
  // The caption style follows the picture's file name: a path ending in button_green.svg gets the
  // button caption style, any other the default one. Renaming that picture would change the
  // lettering too.
  const bool green = std::string_view(sprite).ends_with("button_green.svg");
  KoStyle::Caption(text, caption, 24, green ? KoStyle::ButtonCaption : KoTextStyle{});
  return button;
}

// A row plate with an icon and a name on the left; what the row sets goes on its right.
platform::Node& AddRow(platform::Node& parent, const char* name, const char* icon, const char* label, float y) {
  // Children are placed from the row's centre, so its right edge is at 280: a switch 120 wide at
  // 200 ends at 260, which leaves 20 free.
  platform::Node& row = Place(parent, name, {560, 70}, {0, y});
  row.AddComponent<platform::Image>("art/settings/row_plate.svg");
  Place(row, "Icon", {56, 44}, {-240, 0}).AddComponent<platform::Image>(icon);
  platform::Node& text = Place(row, "Label", {200, 50}, {-100, 0});
  KoStyle::Caption(text, label, 30, kRowLettering).setAlignment(platform::TextAlign::Left);
  return row;
}

}  // namespace

// Builds the whole pop-up on a detached node and returns the panel component that sits on its
// root.
KoSettingsPanel& BuildSettingsPanel(platform::Node& parent, const KoSettingsLinks& links) {
  auto rootOwned = std::make_unique<platform::Node>("Settings");
  platform::Node& root = *rootOwned;
  root.StretchToParent();
  // Alpha 0 makes this image invisible, though it still covers the whole parent around the board.
  root.AddComponent<platform::Image>().setColor(platform::Color{0, 0, 0, 0});
  root.AddComponent<platform::CanvasGroup>();
  KoSettingsPanel& panel = root.AddComponent<KoSettingsPanel>();
  panel.coinPanel = links.coinPanel;
  panel.restorer = links.restorer;
  panel.rating = links.rating;

  platform::Node& board = Place(root, "Board", {760, 600}, {0, 0});
  board.AddComponent<platform::Image>("art/settings/settings_panel.svg");
  board.AddComponent<platform::CanvasGroup>();
  panel.board = &board;
  KoStyle::Caption(Place(board, "Title", {500, 60}, {0, 236}), "SETTINGS", 44, KoStyle::Headline);
  // The handlers outlive this function, so they capture this pointer by value; the panel sits on
  // the root above their buttons.
  KoSettingsPanel* p = &panel;
  platform::Node& close = Place(board, "Close", {80, 80}, {330, 250});
  close.AddComponent<platform::Image>("art/ui/button_close.svg");
  close.AddComponent<platform::Button>().onClick.Subscribe([p] { p->OnClose(); });
  close.AddComponent<KoButtonTap>();

  platform::Node& content = Place(board, "Content", {700, 520}, {0, -20});
  platform::Node& effects = Place(content, "Effects", {700, 160}, {0, 150});
  // The two rows are 84 apart and 70 high, which leaves a gap of 14. The group stands at 150, so
  // they lie at 192 and 108 in the content, clear of the volume row at 26.
  AddSwitch(AddRow(effects, "Sound", "art/settings/icon_sound_on.svg", "Sound", 42), {200, 0});
  AddSwitch(AddRow(effects, "Music", "art/settings/icon_music.svg", "Music", -42), {200, 0});
  platform::Node& volume = AddRow(content, "Volume", "art/settings/icon_sound_on.svg", "Volume", 26);
  platform::Node& slider = Place(volume, "Slider", {280, 36}, {120, 0});
  slider.AddComponent<platform::Image>("art/settings/slider_track.svg");
  platform::Node& fill = slider.AddChild("Fill");
  fill.AddComponent<platform::Image>("art/settings/slider_fill.svg");
  platform::Node& handle = Place(slider, "Handle", {48, 48}, {0, 0});
  handle.AddComponent<platform::Image>("art/settings/slider_handle.svg");
  auto& volumeSlider = slider.AddComponent<platform::Slider>();
  volumeSlider.setFillRect(&fill);
  // The handle is 48 high on a track of 36, so it stands out by 6 above and below.
  volumeSlider.setHandleRect(&handle);

  // The social row: log-in and log-out, and the invite that only shows while logged in.
  constexpr platform::Vec2 kButton{200, 66};
  platform::Node& login = Place(content, "Login", kButton, {-220, -70});
  // The group sits on a wrapper around the button, which lets the panel treat picture and caption
  // as one through fbLogin; the invite below is built the same way.
  login.AddComponent<platform::CanvasGroup>();
  panel.fbLogin = login.GetComponent<platform::CanvasGroup>();
  AddCaptionButton(login, "Button", "art/settings/button_blue.svg", "LOG IN", kButton, {0, 0}, [p] { p->OnFacebookLogin(); });
  AddCaptionButton(content, "Logout", "art/settings/button_blue.svg", "LOG OUT", kButton, {0, -70},
                   [p] { p->OnFacebookLogout(); });
  platform::Node& invite = Place(content, "Invite", kButton, {220, -70});
  panel.fbInvite = &invite.AddComponent<platform::CanvasGroup>();
  AddCaptionButton(invite, "Button", "art/settings/button_green.svg", "INVITE", kButton, {0, 0}, [p] { p->OnFacebookInvite(); });
  AddCaptionButton(content, "Restore", "art/settings/button_blue.svg", "RESTORE", kButton, {-110, -160},
                   [p] { p->OnRestore(); });
  AddCaptionButton(content, "Rate", "art/settings/button_green.svg", "RATE US", kButton, {110, -160}, [p] { p->OnRate(); });

  // Attached once the board, the buttons and the panel's links are all in place. Moving the
  // pointer does not move the node, so the references taken above stay valid.
  parent.AddChild(std::move(rootOwned));
  return panel;
}

KoSettingsMenu AddSettingsMenu(platform::Node& bar, platform::Vec2 buttonPosition, platform::Node& screen,
                               platform::Vec2 menuPosition, const KoSettingsLinks& links) {
  KoSettingsMenu made;
  // The drop-down, then the full pop-up above it.
  platform::Node& menuNode = Place(screen, "SettingsMenu", {260, 250}, menuPosition);
  // The layer and the collider belong together: KoMenuToggle looks for a collider on this layer
  // under the pointer, and without either a press inside the menu would count as outside and close
  // it.
  menuNode.setLayer(KoMenuToggle::kMenuLayer);
  menuNode.AddComponent<platform::BoxCollider>();
  menuNode.AddComponent<platform::Image>("art/settings/menu_plate.svg");
  menuNode.AddComponent<platform::CanvasGroup>();
  // Zero scale keeps the menu out of sight from the start, matching a closed menu.
  menuNode.setLocalScale({0, 0});
  KoSettingsPanelSmall& menu = menuNode.AddComponent<KoSettingsPanelSmall>();
  menu.supportEmail = links.supportEmail;
  made.menu = &menu;

  platform::Node& soundRow = Place(menuNode, "SoundRow", {220, 64}, {0, 70});
  Place(soundRow, "Icon", {56, 44}, {-70, 0}).AddComponent<platform::Image>("art/settings/icon_sound_on.svg");
  platform::Toggle& sound = AddSwitch(menuNode, {50, 70});
  // AddSwitch names each switch "Toggle"; this one takes the name the small panel defines for its
  // sound child. It hangs on the menu node, not on the sound row, and shares the row's height of
  // 70.
  sound.node().setName(KoSettingsPanelSmall::kSoundChild);
  KoSettingsPanelSmall* m = &menu;
  // The new value is ignored because the handler gets the toggle itself. The captured reference is
  // to the component on the menu's node, not to a local object.
  sound.onValueChanged.Subscribe([m, &sound](bool) { m->OnSound(sound); });
  AddCaptionButton(menuNode, "Open", "art/settings/button_blue.svg", "SETTINGS", {210, 62}, {0, -2}, [m] { m->OnSettings(); });
  AddCaptionButton(menuNode, "Contact", "art/settings/button_green.svg", "CONTACT US", {210, 62}, {0, -74},
                   [m] { m->OnContactUs(); });

  menu.settings = &BuildSettingsPanel(screen, links);
  made.panel = menu.settings;

  platform::Node& buttonNode = Place(bar, "Settings", {70, 70}, buttonPosition);
  // On the same layer as the menu, so that pressing the button is not taken for a press outside.
  buttonNode.setLayer(KoMenuToggle::kMenuLayer);
  buttonNode.AddComponent<platform::BoxCollider>();
  buttonNode.AddComponent<platform::Image>("art/settings/button_settings.svg");
  // Must be added before KoMenuToggle, whose Awake looks for a Toggle on its own node and
  // subscribes to nothing if there is none.
  buttonNode.AddComponent<platform::Toggle>();
  buttonNode.AddComponent<KoToggleTap>();
  KoMenuToggle& toggle = buttonNode.AddComponent<KoMenuToggle>();
  toggle.miniSettings = &menu;
  made.button = &toggle;
  return made;
}

}  // namespace reelhall
