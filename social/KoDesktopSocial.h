#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Text.h"
#include "social/ISocialSdk.h"

namespace reelhall {

class KoNameField;
class KoSocialDialog;

// The social network on the desktop, with screens of our own: a sign-in dialog where the player
// types a name (the account's name to start with; no password is asked or kept) and an invite dialog that picks how
// many friends get the invitation and answers with their ids under "to", as the network's
// request dialog does. The signed-in name is kept in the preference store under "SocialUser".
// There is no network behind it: a link share answers with an error, a post only logs.
class KoDesktopSocial : public platform::Component, public ISocialSdk {
 public:
  static constexpr const char* kUserKey = "SocialUser";
  static constexpr int kMaxInvites = 20;

  // The name the sign-in dialog offers first: the account's, reduced to what a name field takes
  // (KoNameField), or "Player" when nothing is left. Logging in with an empty field takes it too.
  static std::string AccountName();

  void Init(std::function<void()> completed, std::function<void(bool shown)> showGame) override;
  bool isInitialized() const override { return _initialized; }
  void ActivateApp() override {}
  bool isLoggedIn() const override { return !_user.empty(); }
  std::optional<std::string> userId() const override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> answered) override;
  void LogOut() override;
  void AppRequest(const std::string& message, const std::string& title,
                  std::function<void(const std::string& rawResult)> answered) override;
  void ShareLink(const std::string& uri, const std::string& title, const std::string& description,
                 const std::optional<std::string>& photo, std::function<void(const ShareAnswer&)> answered) override;
  void Post(const std::string& graphPath, const std::vector<FormField>& form, std::function<void()> answered) override;

  KoSocialDialog* dialog() const { return _dialog; }
  KoNameField* nameField() const { return _nameField; }
  int inviteCount() const { return _invites; }
  // The invite dialog's minus and plus buttons.
  void ChangeInvites(int delta);

 protected:
  void Awake() override;

 private:
  void Covering(bool covered);
  // Shows the content row of that name ("Name", "Invite") under the dialog's text; none for null.
  void ShowContent(const char* row);
  void SaveUser();

  KoSocialDialog* _dialog = nullptr;
  platform::Text* _inviteLabel = nullptr;
  KoNameField* _nameField = nullptr;
  std::function<void(bool)> _showGame;
  std::string _user;
  int _invites = 3;
  bool _initialized = false;
};

}  // namespace reelhall
