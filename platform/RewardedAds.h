#pragma once

#include <string>

namespace reelhall::platform {

// The rewarded-video ad service as the game sees it: it reports when a placement has an ad ready,
// shows it, and tells its listeners how the viewing ended.

enum class ShowResult { Failed, Skipped, Finished };

class IRewardedAdListener {
 public:
  virtual ~IRewardedAdListener() = default;
  virtual void OnAdReady(const std::string& placementId) = 0;
  virtual void OnAdError(const std::string& message) = 0;
  virtual void OnAdStarted(const std::string& placementId) = 0;
  virtual void OnAdFinished(const std::string& placementId, ShowResult result) = 0;
};

class IRewardedAdService {
 public:
  virtual ~IRewardedAdService() = default;
  virtual void AddListener(IRewardedAdListener& listener) = 0;
  virtual void RemoveListener(IRewardedAdListener& listener) = 0;
  // `perPlacementLoad` false: the service loads every placement by itself.
  virtual void Initialize(const std::string& gameId, bool testMode, bool perPlacementLoad) = 0;
  virtual bool IsReady(const std::string& placementId) const = 0;
  virtual void Show(const std::string& placementId) = 0;
};

}  // namespace reelhall::platform
