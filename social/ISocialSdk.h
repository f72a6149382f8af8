#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace reelhall {

// The social network's SDK as the game calls it. Every answer arrives later, on the frame loop's
// thread, as the SDK's own would.
class ISocialSdk {
 public:
  virtual ~ISocialSdk() = default;

  // `completed` once set-up ends (look at isInitialized()); `showGame(false)` while the SDK's own
  // screens cover the game and `showGame(true)` when it hands back.
  virtual void Init(std::function<void()> completed, std::function<void(bool shown)> showGame) = 0;
  virtual bool isInitialized() const = 0;
  virtual void ActivateApp() = 0;

  virtual bool isLoggedIn() const = 0;
  // The logged-in user's id; none while logged out.
  virtual std::optional<std::string> userId() const = 0;
  // Answers once for success, cancel and error alike.
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> answered) = 0;
  virtual void LogOut() = 0;

  // The request dialog; answers with its raw JSON result ({"request": ..., "to": [ids]} when sent).
  virtual void AppRequest(const std::string& message, const std::string& title,
                          std::function<void(const std::string& rawResult)> answered) = 0;
  struct ShareAnswer {
    bool cancelled = false;
    std::string error;  // empty when none
  };
  virtual void ShareLink(const std::string& uri, const std::string& title, const std::string& description,
                         const std::optional<std::string>& photo, std::function<void(const ShareAnswer&)> answered) = 0;
  // One multipart form field: a text, or a file's bytes with its name.
  struct FormField {
    std::string name;
    std::string text;
    std::vector<uint8_t> bytes;
    std::string fileName;  // set for a file field
  };
  virtual void Post(const std::string& graphPath, const std::vector<FormField>& form, std::function<void()> answered) = 0;
};

}  // namespace reelhall
