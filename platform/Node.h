#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace reelhall::platform {

class Node;

// A weak handle to a node: tweens, sequences and other holders keep one and find out, before
// they touch the node, whether it still exists. A node counts as gone from the moment its
// destruction is requested.
class NodeRef {
 public:
  NodeRef() = default;
  Node* get() const { return _life ? _life->node : nullptr; }
  bool alive() const { return get() != nullptr; }
  explicit operator bool() const { return alive(); }

 private:
  friend class Node;
  friend class Engine;
  struct Life {
    Node* node;    // null from the moment destruction is requested
    Node* object;  // null once the node object is deleted
  };
  explicit NodeRef(std::shared_ptr<Life> life) : _life(std::move(life)) {}
  std::shared_ptr<Life> _life;
};

// A node factory: what a scene keeps to make copies of a prefabricated piece (a reel, a pay
// line, a particle effect). The builder fills a fresh, detached node; the node enters the live
// tree (Awake, OnEnable) only once the builder has finished, so components may look each
// other up in Awake.
class Template {
 public:
  using Builder = std::function<void(Node&)>;
  Template() = default;
  Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

  explicit operator bool() const { return static_cast<bool>(_builder); }
  const std::string& name() const { return _name; }

  // Builds a copy as the last child of `parent`; an empty template builds an empty node.
  Node& Instantiate(Node& parent) const;
  // The same, with the copy's pivot placed at a world position.
  Node& Instantiate(Node& parent, Vec2 worldPosition) const;
  // A detached copy (for callers that attach it themselves).
  std::unique_ptr<Node> Build() const;

 private:
  std::string _name;
  Builder _builder;
};

// A node of the 2D tree. The parent owns its children; sibling order is drawing order (later
// siblings are drawn on top). The transform is a rectangle like a UI engine's: anchors are
// fractions of the parent's rectangle, the anchored position offsets the pivot from the anchor
// reference point, and the size is the anchored span plus `sizeDelta`. Design space has y up.
class Node {
 public:
  explicit Node(std::string name = "Node");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- identity ---
  const std::string& name() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }
  const std::string& tag() const { return _tag; }
  void setTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  const std::string& layer() const { return _layer; }
  void setLayer(std::string layer) { _layer = std::move(layer); }
  NodeRef ref() const { return NodeRef(_life); }
  Engine* engine() const { return _engine; }

  // --- tree ---
  Node* parent() const { return _parent; }
  size_t childCount() const { return _children.size(); }
  Node& GetChild(size_t index) const { return *_children[index]; }
  const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
  // Makes a new empty child at the end of the drawing order.
  Node& AddChild(std::string name);
  // Adopts a detached node as the last child.
  Node& AddChild(std::unique_ptr<Node> child);
  // Moves this node under another parent (last child); keeps its world position when asked.
  void SetParent(Node& parent, bool worldPositionStays = false);
  bool IsChildOf(const Node& ancestor) const;

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the sibling range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // A direct child by name, or a descendant by path ("Panel/Spin"); nullptr when missing.
  Node* Find(std::string_view path) const;
  // The first descendant (depth first) with the name.
  Node* FindInDescendants(std::string_view name) const;
  // Calls `visit` for this node and every descendant, parents first.
  void ForEach(const std::function<void(Node&)>& visit);

  // --- active flag ---
  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // --- rectangle transform ---
  Vec2 anchorMin() const { return _anchorMin; }
  Vec2 anchorMax() const { return _anchorMax; }
  void setAnchorMin(Vec2 v) { _anchorMin = v; }
  void setAnchorMax(Vec2 v) { _anchorMax = v; }
  void setAnchors(Vec2 min, Vec2 max) { _anchorMin = min; _anchorMax = max; }
  // Anchors (0,0)-(1,1) with no offsets: the node covers its parent.
  void StretchToParent();
  Vec2 anchoredPosition() const { return _anchoredPosition; }
  void setAnchoredPosition(Vec2 v) { _anchoredPosition = v; }
  Vec2 sizeDelta() const { return _sizeDelta; }
  void setSizeDelta(Vec2 v) { _sizeDelta = v; }
  Vec2 pivot() const { return _pivot; }
  void setPivot(Vec2 v) { _pivot = v; }
  Vec2 localScale() const { return _localScale; }
  void setLocalScale(Vec2 v) { _localScale = v; }
  // Rotation about the pivot, degrees counter-clockwise.
  float localRotation() const { return _localRotation; }
  void setLocalRotation(float degrees) { _localRotation = degrees; }

  // The rectangle's size (anchored span of the parent plus sizeDelta); setting it keeps anchors.
  Vec2 size() const;
  void setSize(Vec2 size);
  // The pivot's position in the parent's space, whose origin is the parent's pivot.
  Vec2 localPosition() const;
  void setLocalPosition(Vec2 position);
  // The rectangle in its own space (origin at the pivot, before scale and rotation).
  Rect rect() const;

  // The node's own space (origin at its pivot) to its parent's space.
  Affine localToParent() const;
  // Through all parents: local space to design space.
  Affine localToWorld() const;
  Vec2 worldPosition() const { return localToWorld().translation(); }
  void setWorldPosition(Vec2 position);
  // The design-space centre of the rectangle (where a click on the node lands).
  Vec2 worldCenter() const;
  // Bounding box of the rectangle's corners in design space.
  Rect worldRect() const;
  // Whether a design-space point lies inside the (possibly rotated) rectangle.
  bool ContainsWorldPoint(Vec2 point) const;

  // --- components ---
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(std::move(component));
    return result;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components) {
      if (c->_destroyRequested) continue;
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : _components) {
      if (c->_destroyRequested) continue;
      if (auto* typed = dynamic_cast<T*>(c.get())) result.push_back(typed);
    }
    return result;
  }
  // This node first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy && _engine) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> result;
    CollectInChildren<T>(result, includeInactive);
    return result;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->_parent) {
      if (T* found = n->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  // --- lifetime ---
  // Destroys this node and its subtree at the frame's destroy point. From now on the node counts
  // as gone: its tweens and sequences stop, no hook but OnDisable/OnDestroy runs any more.
  void Destroy();
  bool destroyRequested() const { return _destroyRequested; }
  // Moves the node out of the current scene so that it survives scene changes.
  void KeepAcrossScenes();

 private:
  friend class Component;
  friend class Engine;
  friend class Template;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy && _engine) return;
    for (const auto& c : _components) {
      if (c->_destroyRequested) continue;
      if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
    for (const auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> DetachChild(Node& child);
  Vec2 parentSize() const;
  Vec2 parentRectMin() const;
  Vec2 anchorReference() const;

  // Called when the node joins or leaves an engine's live tree, or its hierarchy activity may
  // have changed: brings every component's lifecycle up to date.
  void SetEngine(Engine* engine);
  void RefreshActivity();
  void LeaveEngine();  // disables every component while the old engine is still known
  void RefreshComponent(Component& component);
  void MarkDestroyRequested();
  // Runs OnDisable/OnDestroy for the subtree; the caller then releases the nodes.
  void TearDown();
  void TearDownComponent(Component& component);

  std::string _name;
  std::string _tag = "Untagged";
  std::string _layer = "Default";
  Node* _parent = nullptr;
  Engine* _engine = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  std::shared_ptr<NodeRef::Life> _life;

  bool _activeSelf = true;
  bool _activeInHierarchy = false;  // only ever true inside a live tree
  bool _destroyRequested = false;

  Vec2 _anchorMin{0.5f, 0.5f};
  Vec2 _anchorMax{0.5f, 0.5f};
  Vec2 _anchoredPosition;
  Vec2 _sizeDelta{100, 100};
  Vec2 _pivot{0.5f, 0.5f};
  Vec2 _localScale{1, 1};
  float _localRotation = 0;
};

}  // namespace reelhall::platform
