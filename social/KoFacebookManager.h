#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Singleton.h"
#include "social/ISocialSdk.h"

namespace reelhall {

// The social network for the whole run: log-in, log-out, invites, and two operations the game
// offers but does not call (a link share, a screenshot post). Operations that need a log-in do
// nothing at all while logged out; their callbacks are not called.
class KoFacebookManager : public platform::Singleton<KoFacebookManager> {
 public:
  static constexpr const char* kInviteTitle = "Invite Friend";
  static constexpr const char* kInviteMessage = "Hi, Try this Game";
  static constexpr int64_t kCoinsPerInvite = 1000;

  explicit KoFacebookManager(ISocialSdk& sdk) : _sdk(sdk) {}

  // After a log-in: the user's id as the SDK reports it; none when the log-in did not succeed.
  std::optional<std::string> accessToken;
  bool isLoggedIn() const { return _sdk.isLoggedIn(); }

  void Init(std::function<void()> callback);
  void Login(std::function<void(bool)> callback);
  void Logout(std::function<void()> callback);
  void AppRequest(const std::string& title, const std::string& message, std::function<void(int)> callback);
  void ShareLink(const std::string& uri, const std::optional<std::string>& photolink, std::function<void(bool)> result);
  void PostScreenShot(std::function<void()> callback);

  // The number of recipients in a request dialog's raw result: the entries under "to", 0 when
  // the result is not JSON or has no such list (a cancel).
  static int CountRecipients(const std::string& rawResult);

 protected:
  void OnSingletonAwake() override { Init(nullptr); }

 private:
  // While the SDK covers the game its time stands still; handing back restores the time scale
  // the game had, so a pop-up that had stopped the game keeps it stopped.
  void ShowGame(bool shown);

  ISocialSdk& _sdk;
  std::optional<float> _timeScaleBeforeHidden;
};

}  // namespace reelhall
