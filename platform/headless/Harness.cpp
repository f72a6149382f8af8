/*
 * Turns test actions into engine frames: Frame moves the virtual clock, then runs the engine for
 * the same time. Input is queued on the backend before its frame runs, so that frame can pick it
 * up.
 */
#include "platform/headless/Harness.h"

#include <cmath>

namespace reelhall::platform {
namespace {

// Saves the raw pointer before the owning one is handed on to the engine.
std::unique_ptr<HeadlessBackend> Keep(std::unique_ptr<HeadlessBackend> backend, HeadlessBackend*& raw) {
  raw = backend.get();
  return backend;
}

}  // namespace

Harness::Harness(HeadlessOptions options) : _engine(Keep(MakeHeadlessBackend(options), _backend)) {}

void Harness::Frame(double seconds) {
  _backend->AdvanceClock(seconds);
  _engine.RunFrame(seconds);
}

void Harness::advance(double seconds) {
  const double step = _backend->frameSeconds();
  // Counting whole frames first keeps the clock free of a sum of many rounded steps.
  const auto frames = static_cast<long long>(std::floor(seconds / step + 1e-9));
  for (long long i = 0; i < frames; ++i) Frame(step);
  const double rest = seconds - static_cast<double>(frames) * step;
  if (rest > 1e-9) Frame(rest);
}

void Harness::advanceFrames(int frames) {
  for (int i = 0; i < frames; ++i) Frame(_backend->frameSeconds());
}

bool Harness::advanceUntil(double limitSeconds, const std::function<bool()>& predicate) {
  if (predicate()) return true;
  const double step = _backend->frameSeconds();
  // Only whole frames run, so the last may pass the limit: 0.02 s at 60 per second runs two.
  for (double spent = 0; spent + 1e-9 < limitSeconds; spent += step) {
    Frame(step);
    if (predicate()) return true;
  }
  return false;
}

void Harness::Send(const InputEvent& event) {
  _backend->Push(event);
  advanceFrames(1);
}

void Harness::click(const Node& node) {
  // Read once, so a node that moves when pressed is still released at the same point.
  const Vec2 at = node.worldCenter();
  pointerDownAt(at);
  pointerUpAt(at);
}

void Harness::pointerDownAt(Vec2 position) { Send({InputEvent::Kind::PointerDown, position}); }
void Harness::pointerUpAt(Vec2 position) { Send({InputEvent::Kind::PointerUp, position}); }
void Harness::pointerMoveTo(Vec2 position) { Send({InputEvent::Kind::PointerMove, position}); }

void Harness::typeText(const std::string& text) {
  InputEvent event;
  event.kind = InputEvent::Kind::Text;
  event.text = text;
  Send(event);
}

void Harness::pressKey(Key key) {
  Send({InputEvent::Kind::KeyDown, {}, key});
  Send({InputEvent::Kind::KeyUp, {}, key});
}

}  // namespace reelhall::platform
