#pragma once

#include <cstddef>

namespace reelhall::platform {

class Engine;
class Node;

// Behaviour attached to a node. The hooks follow the game's wording:
//   Awake      created: the first time its node is active inside the live tree;
//   OnEnable   becomes active (node active in the hierarchy and the component enabled);
//   Start      starts: once, in the frame after it first became active, before its first Update;
//   Update     each frame while active;
//   OnDisable  becomes inactive (also before OnDestroy when it was active);
//   OnDestroy  destroyed (only when Awake ran).
// Components are made by Node::AddComponent<T>(args...) and owned by their node.
class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& node() const { return *_node; }
  // The engine of the live tree, or nullptr while the node is not part of one.
  Engine* engine() const;

  bool enabled() const { return _enabled; }
  void setEnabled(bool value);
  // Enabled and on a node that is active in the hierarchy.
  bool isActiveAndEnabled() const { return _onEnableCalled; }

  // Removes this component from its node at the frame's destroy point.
  void Destroy();

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Engine;

  Node* _node = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _onEnableCalled = false;
  bool _started = false;
  bool _destroyRequested = false;
  size_t _updateSlot = static_cast<size_t>(-1);  // place in the engine's update list
};

}  // namespace reelhall::platform
