/*
 * Runs the frame loop over two node trees and keeps the lists that decide which components start,
 * update and die. Components enter the update list when enabled and the start queue until started;
 * destruction is queued and carried out late in the frame, after the tweens and sequences and
 * before drawing. Raw component pointers sit in both lists, so a component must pass through
 * ComponentDeleted before it is freed.
 */
#include "platform/Engine.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/RenderPass.h"

namespace reelhall::platform {

// `_backend` is declared before `_audio`, so it is already set when the audio device is taken from
// it.
Engine::Engine(std::unique_ptr<Backend> backend) : _backend(std::move(backend)), _audio(_backend->audio()) {
  auto makeRoot = [this](const char* name) {
    auto root = std::make_unique<Node>(name);
    root->setAnchors({0, 0}, {0, 0});
    root->setPivot({0, 0});
    root->setSizeDelta({kDesignWidth, kDesignHeight});
    root->SetEngine(this);
    root->RefreshActivity();
    return root;
  };
  _sceneRoot = makeRoot("Scene");
  _keptRoot = makeRoot("Kept");
}

Engine::~Engine() {
  // Every component still alive hears OnDisable/OnDestroy, so singletons let go of `instance`.
  _sceneRoot->TearDown();
  // Both trees are torn down before either is freed, so a hook run here still finds both roots.
  _keptRoot->TearDown();
  _sceneRoot.reset();
  _keptRoot.reset();
}

EventToken Engine::AddUpdater(std::function<void()> update, const void* owner) {
  return _updaters.Subscribe(std::move(update), owner);
}

void Engine::ComponentEnabled(Component& c) {
  if (c._updateSlot == static_cast<size_t>(-1)) {
    c._updateSlot = _updateList.size();
    _updateList.push_back(&c);
  }
  if (!c._started) _startQueue.push_back(&c);
}

void Engine::ComponentDisabled(Component& c) {
  if (c._updateSlot != static_cast<size_t>(-1)) {
    // The slot is emptied rather than erased because an update pass may be walking the list, and
    // erasing would shift the slots the other components remember.
    _updateList[c._updateSlot] = nullptr;
    c._updateSlot = static_cast<size_t>(-1);
    _updateListHasHoles = true;
  }
}

void Engine::ComponentDeleted(Component& c) {
  ComponentDisabled(c);
  std::erase(_startQueue, &c);
}

// The queue holds the node's shared life record, not a bare pointer, so an entry whose node has
// died meanwhile can be recognised.
void Engine::QueueDestroy(Node& node) { _destroyQueue.push_back({node._life, nullptr}); }

void Engine::QueueDestroy(Component& component) { _destroyQueue.push_back({component._node->_life, &component}); }

Preferences& Engine::preferences() {
  if (!_preferences) _preferences = std::make_unique<Preferences>(Preferences::DefaultFile());
  return *_preferences;
}

void Engine::RunFrame(double seconds) {
  _time.Advance(seconds);

  _events.clear();
  _backend->PollEvents(_events);
  for (const InputEvent& event : _events) {
    // A quit event only sets the flag; the rest of this frame still runs and is drawn.
    if (event.kind == InputEvent::Kind::Quit) _quitRequested = true;
    _input.Dispatch(event);
  }

  _updaters.Invoke();
  _scenes.Step();
  StartAndUpdateComponents();
  _tweens.Step();
  _sequences.Step();
  ProcessDestroys();

  _backend->BeginFrame();
  _backend->renderer().Clear(_clearColor);
  DrawTree(*_sceneRoot, _backend->renderer());
  DrawTree(*_keptRoot, _backend->renderer());
  _backend->EndFrame();
}

void Engine::Run(const std::function<bool()>& afterFrame) {
  double last = _backend->Seconds();
  while (!_quitRequested) {
    const double now = _backend->Seconds();
    RunFrame(now - last);
    if (afterFrame && !afterFrame()) return;
    last = now;
    // The deadline counts from the frame's start, so work time is included: at 60 frames a second,
    // a frame that took 5 ms waits about 11.7 ms more.
    _backend->WaitUntil(now + 1.0 / _time.targetFrameRate());
  }
}

void Engine::StartAndUpdateComponents() {
  // Start may enable more components; they start in this same pass.
  for (size_t i = 0; i < _startQueue.size(); ++i) {
    Component* c = _startQueue[i];
    // A component enabled, disabled and enabled again before starting is queued twice; the
    // `_started` test drops the second entry.
    if (c->_started || !c->_onEnableCalled || c->_node->_destroyRequested) continue;
    c->_started = true;
    c->Start();
  }
  _startQueue.clear();

  // The count is fixed first, so components enabled by an Update wait for the next frame.
  const size_t count = _updateList.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = _updateList[i];
    if (c && c->_started && !c->_destroyRequested && !c->_node->_destroyRequested) c->Update();
  }
  if (_updateListHasHoles) {
    size_t kept = 0;
    for (Component* c : _updateList) {
      if (!c) continue;
      // Closing the gaps must renumber the slots: from A, null, C, the component C moves from slot
      // 2 to slot 1.
      c->_updateSlot = kept;
      _updateList[kept++] = c;
    }
    _updateList.resize(kept);
    _updateListHasHoles = false;
  }
}

void Engine::ProcessDestroys() {
  // OnDestroy hooks may destroy more; keep going until nothing is pending.
  while (!_destroyQueue.empty()) {
    std::vector<PendingDestroy> batch;
    // Hooks may queue more destroys while the batch is walked; swapping keeps those additions out
    // of the vector being iterated.
    batch.swap(_destroyQueue);
    for (const PendingDestroy& pending : batch) {
      Node* node = pending.node->object;
      if (!node) continue;  // already gone with an ancestor
      if (pending.component) {
        auto& list = node->_components;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == pending.component; });
        if (it == list.end()) continue;
        node->TearDownComponent(*pending.component);
        ComponentDeleted(*pending.component);
        // The position is searched again because hooks run by the teardown may have changed the
        // component list, which would make `it` invalid.
        list.erase(std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == pending.component; }));
        continue;
      }
      node->TearDown();
      if (Node* parent = node->parent()) {
        parent->DetachChild(*node);
      } else {
        Log::Error("\"" + node->name() + "\" cannot be destroyed: it is a root of the tree");
      }
    }
  }
}

}  // namespace reelhall::platform
