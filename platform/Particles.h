#pragma once

#include <string>
#include <vector>

#include "platform/Graphic.h"

namespace reelhall::platform {

// A simple particle effect: while it plays it emits sprites from its node's pivot, each flying
// off in a random direction inside the spread, shrinking its alpha to 0 over its lifetime.
// Particles live in the node's space, so moving the node carries them along. Instances come
// from a Template like any other node; destroying the node ends the effect.
class ParticleEffect : public Graphic {
 public:
  ParticleEffect() : Graphic(false) {}

  // Emission lasts `duration` seconds (again and again when looping).
  float duration() const { return _duration; }
  void setDuration(float seconds) { _duration = seconds; }
  bool looping() const { return _looping; }
  void setLooping(bool value) { _looping = value; }
  // A particle's lifetime: a constant (min == max) or a random value in the range.
  float startLifetimeMin() const { return _lifetimeMin; }
  float startLifetimeMax() const { return _lifetimeMax; }
  void setStartLifetime(float seconds) { _lifetimeMin = _lifetimeMax = seconds; }
  void setStartLifetime(float min, float max) { _lifetimeMin = min; _lifetimeMax = max; }
  float emissionRate() const { return _rate; }
  void setEmissionRate(float perSecond) { _rate = perSecond; }
  // Particles emitted at once when playing starts.
  int burst() const { return _burst; }
  void setBurst(int count) { _burst = count; }
  void setStartSpeed(float min, float max) { _speedMin = min; _speedMax = max; }
  void setStartSize(float size) { _size = size; }
  // Directions within `spreadDegrees` of `directionDegrees` (0 = right, 90 = up).
  void setDirection(float directionDegrees, float spreadDegrees) { _direction = directionDegrees; _spread = spreadDegrees; }
  void setGravity(Vec2 gravity) { _gravity = gravity; }
  const std::string& sprite() const { return _sprite; }
  void setSprite(std::string sprite) { _sprite = std::move(sprite); }
  bool playOnAwake() const { return _playOnAwake; }
  void setPlayOnAwake(bool value) { _playOnAwake = value; }

  // Stretches the effect's timing: the duration and both lifetime bounds are multiplied.
  void ScaleTimings(float multiplier);

  void Play();
  // Stops emitting; the particles in the air finish their lives.
  void Stop();
  // Emitting, or particles still alive.
  bool isPlaying() const { return _emitting || !_particles.empty(); }
  size_t particleCount() const { return _particles.size(); }

  void Draw(const DrawContext& context) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime;
  };
  void Emit();

  float _duration = 1;
  bool _looping = false;
  float _lifetimeMin = 1, _lifetimeMax = 1;
  float _rate = 10;
  int _burst = 0;
  float _speedMin = 50, _speedMax = 100;
  float _size = 16;
  float _direction = 90, _spread = 180;
  Vec2 _gravity;
  std::string _sprite;
  bool _playOnAwake = true;

  bool _emitting = false;
  float _emitTime = 0;     // seconds into the current emission cycle
  float _emitBacklog = 0;  // fractional particles owed to the emission rate
  std::vector<Particle> _particles;
};

}  // namespace reelhall::platform
