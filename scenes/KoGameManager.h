#pragma once

#include "platform/Engine.h"
#include "platform/Singleton.h"

namespace reelhall {

// The app-wide manager that lives for the whole run: the expanding-wild switch read by the
// machines and the mill bonus, and the frame rate the game runs at.
class KoGameManager : public platform::Singleton<KoGameManager> {
 public:
  static constexpr int kTargetFrameRate = 60;

  bool expandWild = false;

 protected:
  void OnSingletonAwake() override {
    if (engine()) engine()->time().setTargetFrameRate(kTargetFrameRate);
  }
};

}  // namespace reelhall
