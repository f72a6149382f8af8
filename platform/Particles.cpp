/*
 * Simulates and draws a sprite emitter in its node's own space. Play resets the emission clock and
 * fires the burst; each Update then ages and moves the living particles, removes the expired ones
 * and turns elapsed time into new ones through a fractional backlog. Emission and particle life
 * are separate, so particles in flight finish after emission ends.
 */
#include "platform/Particles.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/base/Random.h"

namespace reelhall::platform {

void ParticleEffect::ScaleTimings(float multiplier) {
  _duration *= multiplier;
  _lifetimeMin *= multiplier;
  _lifetimeMax *= multiplier;
}

void ParticleEffect::Awake() {
  if (_playOnAwake) Play();
}

void ParticleEffect::Play() {
  _emitting = true;
  _emitTime = 0;
  _emitBacklog = 0;
  for (int i = 0; i < _burst; ++i) Emit();
}

void ParticleEffect::Stop() { _emitting = false; }

void ParticleEffect::Emit() {
  Random& random = Random::Global();
  const float angle = (_direction + random.Range(-_spread, _spread)) * kDegreesToRadians;
  const float speed = random.Range(_speedMin, _speedMax);
  const float lifetime = _lifetimeMin == _lifetimeMax ? _lifetimeMin : random.Range(_lifetimeMin, _lifetimeMax);
  _particles.push_back({{0, 0}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0, lifetime});
}

void ParticleEffect::Update() {
  const float dt = engine() ? engine()->time().deltaTime() : 0;
  for (Particle& p : _particles) {
    p.age += dt;
    p.velocity += _gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!_emitting) return;

  const float before = _emitTime;
  _emitTime += dt;
  float emitting = dt;
  if (_emitTime >= _duration) {
    if (_looping && _duration > 0) {
      _emitTime = std::fmod(_emitTime, _duration);
    } else {
      // A one-shot's last frame counts only the time left: duration 1 with 0.95 elapsed and dt 0.1
      // emits for 0.05 s.
      emitting = std::max(0.0f, _duration - before);
      _emitting = false;
    }
  }
  // Fractions carry over: 10 per second at dt 0.04 adds 0.4 a frame, so the third frame reaches
  // 1.2, emits one and keeps 0.2.
  _emitBacklog += emitting * _rate;
  for (; _emitBacklog >= 1; _emitBacklog -= 1) Emit();
}

void ParticleEffect::Draw(const DrawContext& context) {
  const float scale = context.transform.scale().x;
  for (const Particle& p : _particles) {
    ImageDraw draw;
    draw.sprite = _sprite;
    draw.position = context.transform.Apply(p.position);
    draw.size = Vec2{_size, _size} * scale;
    draw.color = color();
    // Fades linearly, so age 0.5 of lifetime 2 leaves 0.75; the check avoids dividing by a zero
    // lifetime.
    draw.color.a *= context.groupAlpha * (p.lifetime > 0 ? 1 - p.age / p.lifetime : 0);
    draw.clip = context.clip;
    context.renderer.DrawImage(draw);
  }
}

}  // namespace reelhall::platform
