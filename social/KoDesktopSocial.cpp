/*
 * Provides the social calls on a desktop without a network: login takes a name, invites take a
 * count, sharing answers with an error and posting only logs. Awake builds one dialog holding a
 * name row and an invite row; LogInWithReadPermissions and AppRequest each show their own row,
 * report the game as covered, and answer from the button pressed. The user name lives in _user and
 * in the preferences, and an empty name means there is no user id.
 */
#include "social/KoDesktopSocial.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "panels/KoStyle.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "platform/base/Log.h"
#include "social/KoNameField.h"
#include "social/KoSocialDialog.h"

namespace reelhall {
namespace {

std::string InviteText(int count) { return "Friends to invite: " + std::to_string(count); }

}  // namespace

std::string KoDesktopSocial::AccountName() {
  std::string raw;
  // getpwuid returns null when the user has no entry, and a later call may overwrite its result,
  // so the name is copied at once.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name) raw = entry->pw_name;
  if (raw.empty()) {
    if (const char* user = std::getenv("USER")) raw = user;
  }
  // Filtered before the emptiness test, so a name of which nothing is left also becomes "Player".
  const std::string name = KoNameField::Plain(raw);
  return name.empty() ? "Player" : name;
}

void KoDesktopSocial::Awake() {
  _dialog = &KoSocialDialog::Build(node(), "SocialDialog");
  platform::Node& nameRow = _dialog->content->AddChild("Name");
  nameRow.setSizeDelta({400, 64});
  nameRow.AddComponent<platform::Image>("art/settings/row_plate.svg");
  platform::Node& nameText = nameRow.AddChild("Text");
  nameText.StretchToParent();
  _nameField = &nameRow.AddComponent<KoNameField>();
  _nameField->label = &KoStyle::Caption(nameText, "", 30, {.color = KoPalette::Walnut, .outlineWidth = 0});
  nameRow.SetActive(false);

  platform::Node& row = _dialog->content->AddChild("Invite");
  row.setSizeDelta(_dialog->content->sizeDelta());
  auto stepper = [&](const char* name, const char* sprite, float x, int delta) {
    platform::Node& button = row.AddChild(name);
    button.setSizeDelta({70, 70});
    button.setAnchoredPosition({x, 0});
    button.AddComponent<platform::Image>(sprite);
    button.AddComponent<platform::Button>().onClick.Subscribe([this, delta] { ChangeInvites(delta); }, this);
  };
  stepper("Fewer", "art/social/button_minus.svg", -220, -1);
  stepper("More", "art/social/button_plus.svg", 220, 1);
  platform::Node& label = row.AddChild("Count");
  label.setSizeDelta({340, 60});
  _inviteLabel = &KoStyle::Caption(label, InviteText(_invites), 30, {.color = KoPalette::Walnut, .outlineWidth = 0});
  row.SetActive(false);
  ShowContent(nullptr);
}

void KoDesktopSocial::Init(std::function<void()> completed, std::function<void(bool shown)> showGame) {
  _showGame = std::move(showGame);
  // Restores the last login; the stored text passes the same filter as the account name.
  if (engine()) _user = KoNameField::Plain(engine()->preferences().GetString(kUserKey));
  _initialized = true;
  if (completed) completed();
}

std::optional<std::string> KoDesktopSocial::userId() const {
  if (_user.empty()) return std::nullopt;
  return "desktop-" + _user;
}

void KoDesktopSocial::Covering(bool covered) {
  if (_showGame) _showGame(!covered);
}

void KoDesktopSocial::SaveUser() {
  if (!engine()) return;
  engine()->preferences().SetString(kUserKey, _user);
  engine()->preferences().Save();
}

// A null row hides both rows; otherwise the row of that name is shown and the other hidden.
void KoDesktopSocial::ShowContent(const char* row) {
  for (const char* name : {"Name", "Invite"}) {
    if (platform::Node* n = _dialog->content->Find(name)) n->SetActive(row && std::string_view(name) == row);
  }
}

void KoDesktopSocial::LogInWithReadPermissions(const std::vector<std::string>&, std::function<void()> answered) {
  if (!_dialog) return;
  ShowContent("Name");
  // Filled at each opening, so text left from a cancelled login is replaced.
  _nameField->setValue(_user.empty() ? AccountName() : _user);
  Covering(true);
  _dialog->Show("Log in", "Your name on this computer (type to change it). Only the name is kept; no password is asked.",
                {{"LOG IN",
                  [this, answered] {
                    // An emptied field falls back to the account name, which is never empty, so
                    // this button cannot leave _user empty and the player without an id.
                    const std::string name = _nameField->value().empty() ? AccountName() : _nameField->value();
                    _user = name;
                    SaveUser();
                    platform::Log::Info("Social: logged in as " + name);
                    // The name is saved and the game uncovered before the caller hears, so its
                    // callback already finds userId() set.
                    Covering(false);
                    if (answered) answered();
                  }},
                 {"CANCEL", [this, answered] {
                    // _user stays as it was, and the answer is the same call as after a login: the
                    // caller has to look at the login state to tell them apart.
                    Covering(false);
                    if (answered) answered();
                  }}});
}

void KoDesktopSocial::LogOut() {
  // Saving the empty name is what keeps the next Init from restoring the user.
  _user.clear();
  SaveUser();
}

void KoDesktopSocial::ChangeInvites(int delta) {
  _invites = std::clamp(_invites + delta, 0, kMaxInvites);
  if (_inviteLabel) _inviteLabel->setText(InviteText(_invites));
}

void KoDesktopSocial::AppRequest(const std::string& message, const std::string& title,
                                 std::function<void(const std::string&)> answered) {
  if (!_dialog) return;
  ShowContent("Invite");
  // A delta of 0 keeps the count from the last request and rewrites the label.
  ChangeInvites(0);
  Covering(true);
  _dialog->Show(title, message,
                {{"SEND",
                  [this, answered] {
                    nlohmann::json result{{"request", "desktop-request"}, {"to", nlohmann::json::array()}};
                    // Two invites give friend-1 and friend-2; with zero, "to" stays an empty
                    // array.
                    for (int i = 1; i <= _invites; ++i) result["to"].push_back("friend-" + std::to_string(i));
                    Covering(false);
                    if (answered) answered(result.dump());
                  }},
                 {"CANCEL", [this, answered] {
                    Covering(false);
                    // This answer has no "to" list, so a reader of the result must allow for its
                    // absence.
                    if (answered) answered(R"({"cancelled":true})");
                  }}});
}

void KoDesktopSocial::ShareLink(const std::string&, const std::string&, const std::string&,
                                const std::optional<std::string>&, std::function<void(const ShareAnswer&)> answered) {
  if (answered) answered({.cancelled = false, .error = "no social network on this computer"});
}

void KoDesktopSocial::Post(const std::string& graphPath, const std::vector<FormField>&, std::function<void()> answered) {
  platform::Log::Info("Social: nothing to post " + graphPath + " to on this computer");
  if (answered) answered();
}

}  // namespace reelhall
