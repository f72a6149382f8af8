// The win-animation side of a symbol: frame animations, the win effect and the expanding wild.
#include <algorithm>
#include <vector>

#include "maths/KoPayline.h"
#include "machine/KoSymbol.h"
#include "machine/KoFrameAnimation.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Particles.h"

namespace reelhall {
namespace {

// The effect scale keeps particles round on any cell shape and screen: 1 for square cells on a
// 16:9 screen.
constexpr float kDesignAspect = 16.0f / 9.0f;

bool AnyEffectPlaying(const std::vector<platform::ParticleEffect*>& effects) {
  return std::any_of(effects.begin(), effects.end(), [](const platform::ParticleEffect* e) { return e->isPlaying(); });
}

}  // namespace

void KoSymbol::StartAnimation(const Payline& payline, float multiplier) {
  if (_replacement) {
    // A covered cell lets the wild that covers it play; it gets no effect of its own.
    _animationId = _replacement->ExpandWildStayAnimation(multiplier);
    return;
  }
  platform::Image* image = _picture ? _picture->image() : nullptr;
  if (!image || !_curr) return;
  _animationId = KoFrameAnimation::AnimateWithFrames(*image, _curr->animationData, multiplier, false);
  AddParticle(payline, multiplier);
}

void KoSymbol::StopAnimation() {
  if (platform::Node* own = node()) platform::Tweens(*own).Cancel(_animationId);
}

void KoSymbol::AddParticle(const Payline&, float mult) {
  if (!_curr || _curr->particle.empty() || _particle.alive() || !_effects) return;
  platform::Node* own = node();
  if (!own || !own->parent()) return;
  const auto found = _effects->particles.find(_curr->particle);
  if (found == _effects->particles.end()) return;
  platform::Node& effect = found->second.Instantiate(*own->parent(), own->worldPosition());
  _particle = effect.ref();
  const float tileAspect = _maxTileSize.x > 0 ? _maxTileSize.y / _maxTileSize.x : 1;
  const float screenAspect = platform::kDesignWidth / platform::kDesignHeight;
  effect.setLocalScale({1, tileAspect * (screenAspect / kDesignAspect)});
  const auto effects = effect.GetComponentsInChildren<platform::ParticleEffect>(true);
  LifeTimeParticles(effects, mult);
  for (platform::ParticleEffect* e : effects) e->Play();
  // An effect that has run out goes, so the symbol's next win shows one again. The wait ends
  // with the effect's node, and the effects' pointers live as long as it does.
  if (platform::Engine* engine = own->engine(); engine && !effects.empty())
    engine->sequences()
        .Start(&effect)
        .WaitUntil([effects] { return !AnyEffectPlaying(effects); })
        .Then([&effect] { effect.Destroy(); });
}

void KoSymbol::DestroyParticle() {
  if (platform::Node* effect = _particle.get()) effect->Destroy();
  _particle = {};
}

void KoSymbol::LifeTimeParticles(const std::vector<platform::ParticleEffect*>& components, float mult) {
  for (platform::ParticleEffect* effect : components) effect->ScaleTimings(mult);
}

platform::TweenId KoSymbol::ExpandWildStayAnimation(float multiplier) {
  platform::Image* image = _picture ? _picture->image() : nullptr;
  if (!image || !_effects) return {};
  return KoFrameAnimation::AnimateWithFrames(*image, _effects->wildExpandStay, multiplier, false);
}

float KoSymbol::SetExpand(int rows) {
  const KoAnimationData* growth = _effects ? &_effects->wildExpand : nullptr;
  if (!_picture || !growth || growth->frames.empty() || rows < 1) return 0;
  // Standing in its row, the picture reaches down to the reel's bottom edge and up to its top
  // edge: exactly the visible rows, whichever row it stands in.
  _picture->SetPivot({0.5f, (static_cast<float>(_cell.row) + 0.5f) / static_cast<float>(rows)});
  _picture->SetSprite(growth->frames.front());
  _picture->SetPreserveAspect(false);
  _picture->SetSize({_maxTileSize.x, _maxTileSize.y * static_cast<float>(rows)});
  if (platform::Image* image = _picture->image()) KoFrameAnimation::AnimateWithFrames(*image, *growth, 1.0f, false);
  return growth->duration;
}

}  // namespace reelhall
