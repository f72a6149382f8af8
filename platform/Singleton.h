#pragma once

#include "platform/Component.h"
#include "platform/Node.h"

namespace reelhall::platform {

// A process-wide component reached through `T::instance()`. The first one to wake wins and its
// node is kept across scene changes; a later duplicate (the same manager placed in the next
// scene too) destroys its node at once, before any of its other hooks run.
//   class KoGameManager : public Singleton<KoGameManager> { void OnSingletonAwake() override; };
template <class T>
class Singleton : public Component {
 public:
  static T* instance() { return _instance; }

 protected:
  // Awake of the instance that won.
  virtual void OnSingletonAwake() {}
  // OnDestroy of the instance that won.
  virtual void OnSingletonDestroy() {}

 private:
  void Awake() final {
    if (_instance && _instance != this) {
      node().Destroy();
      return;
    }
    _instance = static_cast<T*>(this);
    node().KeepAcrossScenes();
    OnSingletonAwake();
  }
  void OnDestroy() final {
    if (_instance != this) return;
    OnSingletonDestroy();
    _instance = nullptr;
  }

  inline static T* _instance = nullptr;
};

}  // namespace reelhall::platform
