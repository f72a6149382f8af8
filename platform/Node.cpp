/*
 * Maintains the node tree: building from templates, ownership of children and components, anchored
 * layout, world transforms and lifecycle hooks. Transforms are worked out through the parent chain
 * on each call, so nothing has to be invalidated when a parent moves. Attaching, activating and
 * enabling all end in RefreshComponent, which compares the wanted state with the flags on the
 * component and runs the hooks that are due. Destroying marks a subtree at once; with an engine
 * the removal is queued, without one it happens on the spot.
 */
#include "platform/Node.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace reelhall::platform {

// --- Template ---

std::unique_ptr<Node> Template::Build() const {
  auto node = std::make_unique<Node>(_name.empty() ? "Node" : _name);
  if (_builder) _builder(*node);
  return node;
}

Node& Template::Instantiate(Node& parent) const { return parent.AddChild(Build()); }

Node& Template::Instantiate(Node& parent, Vec2 worldPosition) const {
  auto node = Build();
  Node& placed = *node;
  // Placed before it joins the tree, so its Awake and OnEnable already see the position.
  placed._parent = &parent;
  // Needs the parent pointer, because the conversion goes through the parent's transform and size;
  // the parent does not list the node yet.
  placed.setWorldPosition(worldPosition);
  placed._parent = nullptr;
  return parent.AddChild(std::move(node));
}

// --- Component ---

Engine* Component::engine() const { return _node ? _node->engine() : nullptr; }

void Component::setEnabled(bool value) {
  if (_enabled == value) return;
  _enabled = value;
  if (_node) _node->RefreshComponent(*this);
}

void Component::Destroy() {
  if (_destroyRequested || !_node) return;
  _destroyRequested = true;
  // In a live tree the component stays in its node's list for now, and the request flag keeps
  // RefreshComponent from running its hooks again.
  if (Engine* e = _node->engine()) {
    e->QueueDestroy(*this);
    return;
  }
  Node& owner = *_node;
  auto it = std::find_if(owner._components.begin(), owner._components.end(),
                         [this](const auto& c) { return c.get() == this; });
  // Erasing deletes this component, so no member may be used afterwards.
  if (it != owner._components.end()) owner._components.erase(it);
}

// --- Node ---

Node::Node(std::string name) : _name(std::move(name)), _life(std::make_shared<NodeRef::Life>()) {
  _life->node = this;
  _life->object = this;
}

Node::~Node() {
  _life->node = nullptr;
  _life->object = nullptr;
  // Children first, while this node (their parent) is still whole.
  _children.clear();
  // The engine is told of each component while it still exists; the list is cleared only
  // afterwards.
  for (auto& c : _components) {
    if (_engine) _engine->ComponentDeleted(*c);
  }
  _components.clear();
}

Node& Node::AddChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

Node& Node::AddChild(std::unique_ptr<Node> child) {
  Node& added = *child;
  added._parent = this;
  _children.push_back(std::move(child));
  // Runs before the engine pointer changes, so OnDisable and ComponentDisabled still go through
  // the engine that enabled the components.
  if (added._engine && added._engine != _engine) added.LeaveEngine();
  added.SetEngine(_engine);
  // Comes last because it can run hooks, which must find the parent, the child list and the engine
  // pointers already set.
  added.RefreshActivity();
  return added;
}

// Runs no hooks and leaves the engine pointer and activity flags alone, so a move between active
// parents of one engine does not disable and re-enable components. Returns nullptr if the node is
// not a direct child.
std::unique_ptr<Node> Node::DetachChild(Node& child) {
  auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
  if (it == _children.end()) return nullptr;
  std::unique_ptr<Node> detached = std::move(*it);
  _children.erase(it);
  detached->_parent = nullptr;
  return detached;
}

bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* n = _parent; n; n = n->_parent) {
    if (n == &ancestor) return true;
  }
  return false;
}

void Node::SetParent(Node& parent, bool worldPositionStays) {
  if (&parent == this || parent.IsChildOf(*this)) {
    Log::Error("cannot move \"" + _name + "\" under itself or its own child \"" + parent.name() + "\"");
    return;
  }
  if (!_parent) {
    Log::Error("cannot move \"" + _name + "\": it has no parent that owns it");
    return;
  }
  // Read before detaching, since it depends on the old parent. Only the position is restored
  // later; local rotation and scale then act under the new parent.
  const Vec2 world = worldPosition();
  std::unique_ptr<Node> self = _parent->DetachChild(*this);
  parent.AddChild(std::move(self));
  if (worldPositionStays) setWorldPosition(world);
}

int Node::GetSiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  const int from = GetSiblingIndex();
  // Out-of-range indices go to the nearest end: with four siblings, 9 becomes 3 and -1 becomes 0.
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  std::unique_ptr<Node> self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  // `to` is the final index, after removal: moving B from 1 to 3 in A B C D leaves A C D, and
  // inserting at 3 gives A C D B.
  siblings.insert(siblings.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() {
  if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()) - 1);
}

// An empty path gives this node, and empty parts are skipped, so "a//b" equals "a/b". The first
// child with a matching name is taken without going back: if it lacks the next part, a later
// sibling of the same name is not tried.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Node* next = nullptr;
    for (const auto& child : current->_children) {
      if (child->_name == part && !child->_destroyRequested) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Node*>(current);
}

// Depth first: a child's whole subtree is searched before its next sibling.
Node* Node::FindInDescendants(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_destroyRequested) continue;
    if (child->_name == name) return child.get();
    if (Node* found = child->FindInDescendants(name)) return found;
  }
  return nullptr;
}

void Node::ForEach(const std::function<void(Node&)>& visit) {
  visit(*this);
  // The size is read again on each pass, so children appended by `visit` are visited too.
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->ForEach(visit);
}

void Node::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActivity();
}

// --- transform ---

Vec2 Node::parentSize() const { return _parent ? _parent->size() : Vec2{kDesignWidth, kDesignHeight}; }

Vec2 Node::parentRectMin() const { return _parent ? -Scale(_parent->_pivot, _parent->size()) : Vec2{}; }

Vec2 Node::anchorReference() const {
  const Vec2 anchor = {Lerp(_anchorMin.x, _anchorMax.x, _pivot.x), Lerp(_anchorMin.y, _anchorMax.y, _pivot.y)};
  return parentRectMin() + Scale(parentSize(), anchor);
}

// The delta is added to the span between the anchors: anchors 0 and 1 in a parent 200 wide with
// delta -20 give 180. With equal anchors the delta is the whole size.
Vec2 Node::size() const { return Scale(parentSize(), _anchorMax - _anchorMin) + _sizeDelta; }

void Node::setSize(Vec2 size) { _sizeDelta = size - Scale(parentSize(), _anchorMax - _anchorMin); }

Vec2 Node::localPosition() const { return anchorReference() + _anchoredPosition; }

void Node::setLocalPosition(Vec2 position) { _anchoredPosition = position - anchorReference(); }

void Node::StretchToParent() {
  _anchorMin = {0, 0};
  _anchorMax = {1, 1};
  _sizeDelta = {0, 0};
  _anchoredPosition = {0, 0};
}

Rect Node::rect() const {
  const Vec2 s = size();
  return {-Scale(_pivot, s), s};
}

Affine Node::localToParent() const {
  return Affine::TranslateRotateScale(localPosition(), _localRotation, _localScale);
}

Affine Node::localToWorld() const {
  // The node's own transform applies first, then each parent's outward, so the order of the
  // product matters.
  return _parent ? _parent->localToWorld() * localToParent() : localToParent();
}

void Node::setWorldPosition(Vec2 position) {
  setLocalPosition(_parent ? _parent->localToWorld().Inverse().Apply(position) : position);
}

Vec2 Node::worldCenter() const { return localToWorld().Apply(rect().center()); }

Rect Node::worldRect() const {
  const Affine m = localToWorld();
  const Rect r = rect();
  // All four corners are needed, since under rotation any of them can be the outermost.
  const Vec2 corners[4] = {m.Apply(r.min), m.Apply({r.min.x + r.size.x, r.min.y}), m.Apply(r.max()),
                           m.Apply({r.min.x, r.min.y + r.size.y})};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo, hi - lo};
}

bool Node::ContainsWorldPoint(Vec2 point) const {
  // A node flattened to nothing (scaled to 0, as a pop-up before it grows) covers no point.
  const Affine toWorld = localToWorld();
  return toWorld.Invertible() && rect().Contains(toWorld.Inverse().Apply(point));
}

// --- lifecycle ---

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  added._node = this;
  _components.push_back(std::move(component));
  // Comes after the component is listed and knows its node, because Awake and OnEnable may run
  // right here.
  RefreshComponent(added);
}

// Sets pointers only, for the whole subtree, so that no hook runs while part of it still has the
// old engine.
void Node::SetEngine(Engine* engine) {
  _engine = engine;
  for (auto& child : _children) child->SetEngine(engine);
}

void Node::LeaveEngine() {
  // Cleared first, so RefreshComponent sees each enabled component as due for OnDisable. OnDestroy
  // does not run and the awoken flag stays, so Awake is not repeated in the next engine.
  _activeInHierarchy = false;
  for (size_t i = 0; i < _components.size(); ++i) RefreshComponent(*_components[i]);
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->LeaveEngine();
}

void Node::RefreshActivity() {
  const bool parentActive = _parent ? _parent->_activeInHierarchy : true;
  _activeInHierarchy = _engine && !_destroyRequested && _activeSelf && parentActive;
  // Index loops: a hook may add components or children while we walk.
  for (size_t i = 0; i < _components.size(); ++i) RefreshComponent(*_components[i]);
  if (_children.empty()) return;
  // A hook may also move a child elsewhere (a singleton keeping itself across scenes), which
  // shifts the siblings; walk a snapshot and skip children that left.
  std::vector<NodeRef> children;
  children.reserve(_children.size());
  for (auto& child : _children) children.push_back(child->ref());
  for (const NodeRef& ref : children) {
    Node* child = ref.get();
    if (child && child->_parent == this) child->RefreshActivity();
  }
}

void Node::RefreshComponent(Component& c) {
  if (c._destroyRequested || !_engine || _destroyRequested) return;
  // Awake runs once the node is active, even for a disabled component; only OnEnable waits for the
  // enabled flag.
  if (_activeInHierarchy && !c._awoken) {
    c._awoken = true;
    c.Awake();
  }
  // Awake may have destroyed or deactivated the node (a duplicate singleton does).
  const bool shouldBeEnabled = _activeInHierarchy && c._enabled && !c._destroyRequested && !_destroyRequested;
  if (shouldBeEnabled && !c._onEnableCalled) {
    // Each flag changes before its hook, so a hook that leads back here does not run twice.
    c._onEnableCalled = true;
    _engine->ComponentEnabled(c);
    c.OnEnable();
  } else if (!shouldBeEnabled && c._onEnableCalled) {
    c._onEnableCalled = false;
    _engine->ComponentDisabled(c);
    c.OnDisable();
  }
}

void Node::Destroy() {
  if (_destroyRequested) return;
  MarkDestroyRequested();
  if (_engine) {
    _engine->QueueDestroy(*this);
  } else if (_parent) {
    // The returned pointer is dropped, which deletes this node at once. A root without a parent is
    // only marked and stays with its owner.
    _parent->DetachChild(*this);  // a detached tree has no frame to wait for
  }
}

void Node::MarkDestroyRequested() {
  _destroyRequested = true;
  // Only `node` is cleared at the request; `object` stays set until the destructor.
  _life->node = nullptr;
  for (auto& child : _children) child->MarkDestroyRequested();
}

void Node::TearDown() {
  // Children go before their parent's components, and the activity flag falls last, so hooks here
  // still see the node's earlier activity.
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->TearDown();
  for (size_t i = 0; i < _components.size(); ++i) TearDownComponent(*_components[i]);
  _activeInHierarchy = false;
}

void Node::TearDownComponent(Component& c) {
  if (c._onEnableCalled) {
    c._onEnableCalled = false;
    if (_engine) _engine->ComponentDisabled(c);
    c.OnDisable();
  }
  // A component that never awoke gets no OnDestroy. Resetting the flags makes a second teardown do
  // nothing.
  if (c._awoken) {
    c._awoken = false;
    c.OnDestroy();
  }
}

void Node::KeepAcrossScenes() {
  if (!_engine) {
    Log::Error("\"" + _name + "\" is not in the live tree and cannot be kept across scenes");
    return;
  }
  // True at any depth below the kept root, so a node whose ancestor is kept stays where it is.
  if (IsChildOf(_engine->keptRoot())) return;
  SetParent(_engine->keptRoot(), true);
}

}  // namespace reelhall::platform
