/*
 * Passes log-in, invite, share and screenshot-post calls to the SDK and boils its answers down to
 * a flag, a count or a bare callback. Init comes first: it also hands the SDK ShowGame, through
 * which the SDK stops and resumes the game's time. The request, the share and the post check the
 * log-in themselves and return early without it.
 */
#include "social/KoFacebookManager.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Sequence.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace reelhall {

void KoFacebookManager::Init(std::function<void()> callback) {
  _sdk.Init(
      [this, callback = std::move(callback)] {
        // The SDK may report completion without being initialised; then neither the activation nor
        // the callback happens.
        if (!_sdk.isInitialized()) return;
        _sdk.ActivateApp();
        if (callback) callback();
      },
      [this](bool shown) { ShowGame(shown); });
}

void KoFacebookManager::ShowGame(bool shown) {
  platform::Engine* running = engine();
  if (!running) return;
  platform::Time& time = running->time();
  if (!shown) {
    // Only the first hide stores the scale. With a scale of 1, hide, hide, show gives 1 again;
    // storing on the second hide would keep the 0 and leave the game frozen.
    if (!_timeScaleBeforeHidden) _timeScaleBeforeHidden = time.timeScale();
    time.setTimeScale(0);
  } else if (_timeScaleBeforeHidden) {
    // The reset makes a further show without a hide change nothing, so it cannot undo a scale the
    // game has set since.
    time.setTimeScale(*_timeScaleBeforeHidden);
    _timeScaleBeforeHidden.reset();
  }
}

void KoFacebookManager::Login(std::function<void(bool)> callback) {
  _sdk.LogInWithReadPermissions({"public_profile", "email"}, [this, callback = std::move(callback)] {
    // Set before the callback runs, so the callback can read it. A failed log-in also clears the
    // id of an earlier one.
    accessToken = _sdk.isLoggedIn() ? _sdk.userId() : std::nullopt;
    if (callback) callback(_sdk.isLoggedIn());
  });
}

void KoFacebookManager::Logout(std::function<void()> callback) {
  _sdk.LogOut();
  if (callback) callback();
}

int KoFacebookManager::CountRecipients(const std::string& rawResult) {
  // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
  // counts 0. {"to":["1","2"]} counts 2; {"to":"1"} counts 0, as it is no array.
  const nlohmann::json result = nlohmann::json::parse(rawResult, nullptr, false);
  if (!result.is_object()) return 0;
  const auto to = result.find("to");
  return to != result.end() && to->is_array() ? int(to->size()) : 0;
}

void KoFacebookManager::AppRequest(const std::string& title, const std::string& message, std::function<void(int)> callback) {
  if (!isLoggedIn()) return;
  // The SDK takes the message before the title, the reverse of this method's order.
  _sdk.AppRequest(message, title, [callback = std::move(callback)](const std::string& rawResult) {
    if (callback) callback(CountRecipients(rawResult));
  });
}

void KoFacebookManager::ShareLink(const std::string& uri, const std::optional<std::string>& photolink,
                                  std::function<void(bool)> result) {
  if (!isLoggedIn()) return;
  _sdk.ShareLink(uri, "", "", photolink, [result = std::move(result)](const ISocialSdk::ShareAnswer& answer) {
    if (result) result(!answer.cancelled && answer.error.empty());
  });
}

void KoFacebookManager::PostScreenShot(std::function<void()> callback) {
  if (!isLoggedIn() || !engine()) return;
  // The next frame starts once this one is drawn whole.
  engine()->sequences().Start(*this).Wait(0).Then([this, callback = std::move(callback)] {
    const std::filesystem::path file = platform::DataFolder::Ensure() / "screenshot.png";
    std::optional<std::vector<uint8_t>> png;
    if (engine()->backend().SaveScreenshot(file)) png = platform::Files::ReadAllBytes(file);
    std::error_code ignored;
    // The file is only a stop on the way to memory, so it goes whether or not it was read. The
    // error code keeps a missing file from throwing.
    std::filesystem::remove(file, ignored);
    if (!png) {
      platform::Log::Error("PostScreenShot: the screen could not be read");
      return;
    }
    std::vector<ISocialSdk::FormField> form{{.name = "image", .text = "", .bytes = std::move(*png), .fileName = "screenshot.png"},
                                            {.name = "message", .text = "message of t post", .bytes = {}, .fileName = ""}};
    _sdk.Post("me/photos", form, [callback] {
      platform::Log::Info("done");
      if (callback) callback();
    });
  });
}

}  // namespace reelhall
