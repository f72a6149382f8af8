#pragma once

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/base/FirstInstance.h"

namespace reelhall::platform {

// A process-wide component reached through `T::instance()`. The first one to wake wins and its
// node is kept across scene changes; a later duplicate (the same manager placed in the next
// scene too) destroys its node at once, before any of its other hooks run.
//   class KoGameManager : public Singleton<KoGameManager> { void OnSingletonAwake() override; };
template <class T>
class Singleton : public Component, public FirstInstance<T> {
 protected:
  // Awake of the instance that won.
  virtual void OnSingletonAwake() {}
  // OnDestroy of the instance that won.
  virtual void OnSingletonDestroy() {}

 private:
  void Awake() final {
    if (!this->Claim()) {
      node().Destroy();
      return;
    }
    node().KeepAcrossScenes();
    OnSingletonAwake();
  }
  void OnDestroy() final {
    if (!this->holdsInstance()) return;
    OnSingletonDestroy();
    this->Release();
  }
};

}  // namespace reelhall::platform
