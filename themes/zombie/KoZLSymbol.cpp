/*
 * Gives the win effect its pay line's frame picture, after the base class has added the effect.
 */
#include "themes/zombie/KoZLSymbol.h"

#include "maths/KoPayline.h"
#include "platform/Particles.h"

namespace reelhall {

void KoZLSymbol::AddParticle(const Payline& payline, float mult) {
  KoSymbol::AddParticle(payline, mult);
  platform::Node* effect = particleNode();
  const std::string frame = FrameForPayline(payline);
  if (!effect || frame.empty()) return;
  for (platform::ParticleEffect* e : effect->GetComponentsInChildren<platform::ParticleEffect>(true)) e->setSprite(frame);
}

std::string KoZLSymbol::FrameForPayline(const Payline& payline) const {
  if (paylineFrameTextures.empty()) return {};
  const int index = payline.line ? payline.line->number - 1 : 0;
  if (index < 0 || index >= static_cast<int>(paylineFrameTextures.size())) return paylineFrameTextures.front();
  return paylineFrameTextures[static_cast<size_t>(index)];
}

}  // namespace reelhall
