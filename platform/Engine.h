#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Audio.h"
#include "platform/Backend.h"
#include "platform/Event.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace reelhall::platform {

// The frame loop and everything it drives: the backend, the clocks, the live node tree (the
// current scene under `sceneRoot()`, what survives scene changes under `keptRoot()`), the tween
// and sequence runners and the per-frame updaters. One thread; nothing here is thread-safe.
//
// RunFrame(dt) does, in this order: time, input, per-frame updaters, scene loading, component
// Start then Update, tweens, sequences, deferred destruction, drawing.
class Engine {
 public:
  explicit Engine(std::unique_ptr<Backend> backend);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Backend& backend() { return *_backend; }
  Time& time() { return _time; }
  TweenRunner& tweens() { return _tweens; }
  SequenceRunner& sequences() { return _sequences; }
  InputRouter& input() { return _input; }
  SceneManager& scenes() { return _scenes; }
  Audio& audio() { return _audio; }
  // The preference store of the data folder, read when first asked for.
  Preferences& preferences();
  // The live tree: the current scene's nodes lie under sceneRoot(), nodes kept across scenes
  // under keptRoot() (drawn above the scene). Both span the design space.
  Node& sceneRoot() { return *_sceneRoot; }
  Node& keptRoot() { return *_keptRoot; }
  Color clearColor() const { return _clearColor; }
  void setClearColor(Color color) { _clearColor = color; }

  // Per-frame updaters run right after input. Adding or removing one from inside an update is
  // safe: one added then first runs next frame, one removed is not run again, even this frame.
  EventToken AddUpdater(std::function<void()> update, const void* owner = nullptr);
  void RemoveUpdater(EventToken token) { _updaters.Unsubscribe(token); }

  // One frame that took `seconds` of real (or virtual) time.
  void RunFrame(double seconds);
  // Loops frames paced by the backend at the target frame rate until Quit() or a quit event, or
  // until `afterFrame` (asked once each frame is drawn, when given) says to stop.
  void Run(const std::function<bool()>& afterFrame = {});
  void Quit() { _quitRequested = true; }
  bool quitRequested() const { return _quitRequested; }

 private:
  friend class Node;
  friend class Component;

  void ComponentEnabled(Component& component);
  void ComponentDisabled(Component& component);
  void ComponentDeleted(Component& component);
  void QueueDestroy(Node& node);
  void QueueDestroy(Component& component);
  void StartAndUpdateComponents();
  void ProcessDestroys();

  std::unique_ptr<Backend> _backend;
  Time _time;
  TweenRunner _tweens{_time};
  SequenceRunner _sequences{_time};
  InputRouter _input{*this};
  SceneManager _scenes{*this};
  Audio _audio;
  std::unique_ptr<Preferences> _preferences;
  Color _clearColor{0, 0, 0, 1};
  std::vector<InputEvent> _events;
  Event<> _updaters;
  std::unique_ptr<Node> _sceneRoot;
  std::unique_ptr<Node> _keptRoot;

  std::vector<Component*> _updateList;  // enabled components; removed ones leave a null slot
  bool _updateListHasHoles = false;
  std::vector<Component*> _startQueue;  // enabled but not started yet
  struct PendingDestroy {
    std::shared_ptr<NodeRef::Life> node;
    Component* component;  // null: destroy the whole node
  };
  std::vector<PendingDestroy> _destroyQueue;
  bool _quitRequested = false;
};

}  // namespace reelhall::platform
