#pragma once

#include "machine/KoMachinePorts.h"
#include "platform/Engine.h"
#include "platform/Singleton.h"

namespace reelhall {

// The app-wide manager that lives for the whole run: the expanding-wild switch read by the
// machines and the mill bonus, and the frame rate the game runs at.
class KoGameManager : public platform::Singleton<KoGameManager>, public KoExpandWildSetting {
 public:
  static constexpr int kTargetFrameRate = 60;

  bool expandWild() const override { return _expandWild; }
  void setExpandWild(bool value) override { _expandWild = value; }

 protected:
  void OnSingletonAwake() override {
    if (engine()) engine()->time().setTargetFrameRate(kTargetFrameRate);
  }

 private:
  bool _expandWild = false;
};

}  // namespace reelhall
