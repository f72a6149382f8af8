#pragma once

#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace reelhall::platform {

// Drives an engine on the headless backend for game tests: the virtual clock moves only when
// the test says so, in whole frames of the backend's frame rate.
//   Harness harness;
//   harness.advance(1.5);                                  // 90 frames at 60 per second
//   EXPECT_TRUE(harness.advanceUntil(10, [&] { return reels.idle(); }));
//   harness.click(*spinButton);
class Harness {
 public:
  explicit Harness(HeadlessOptions options = {});

  Engine& engine() { return _engine; }
  HeadlessBackend& backend() { return *_backend; }
  Node& scene() { return _engine.sceneRoot(); }
  HeadlessRenderer& draws() { return _backend->draws(); }
  HeadlessAudio& sounds() { return _backend->sounds(); }
  double now() { return _backend->Seconds(); }

  // Runs frames of the fixed frame time, then one shorter frame for any remainder, so the
  // clock ends exactly `seconds` later.
  void advance(double seconds);
  void advanceFrames(int frames);
  // Runs frames until the predicate is true (checked after every frame) or `limitSeconds`
  // passed; true when the predicate became true.
  bool advanceUntil(double limitSeconds, const std::function<bool()>& predicate);

  // Pointer down and up on the centre of the node's rectangle, one frame each.
  void click(const Node& node);
  void pointerDown(const Node& node) { pointerDownAt(node.worldCenter()); }
  void pointerUp(const Node& node) { pointerUpAt(node.worldCenter()); }
  void pointerDownAt(Vec2 position);
  void pointerUpAt(Vec2 position);
  void pointerMoveTo(Vec2 position);
  // Key down then key up, one frame each.
  void pressKey(Key key);
  // Typed text, one frame.
  void typeText(const std::string& text);

 private:
  void Send(const InputEvent& event);
  void Frame(double seconds);

  HeadlessBackend* _backend;
  Engine _engine;
};

}  // namespace reelhall::platform
