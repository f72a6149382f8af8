/*
 * Adds ready-styled labels and one-shot particle bursts to nodes and returns the new component for
 * the caller to adjust.
 */
#include "panels/KoStyle.h"

#include "platform/Node.h"
#include "platform/Particles.h"
#include "platform/Text.h"

namespace reelhall {

// Each call adds another Text; to change the wording later, keep the returned label, as KoInfo
// does for its page button.
platform::Text& KoStyle::Caption(platform::Node& node, std::string text, float size, const KoTextStyle& style) {
  platform::Text& label = node.AddComponent<platform::Text>(std::move(text));
  label.setFontSize(size);
  label.setBold(style.bold);
  label.setColor(style.color);
  // No outline leaves the text's unset one: a zero-width outline would still colour every draw.
  if (style.outlineWidth > 0) label.setOutline(style.outline, style.outlineWidth);
  return label;
}

platform::ParticleEffect& KoStyle::Burst(platform::Node& node, std::string sprite, float duration, int count) {
  platform::ParticleEffect& effect = node.AddComponent<platform::ParticleEffect>();
  effect.setSprite(std::move(sprite));
  effect.setDuration(duration);
  effect.setBurst(count);
  // A steady rate would add more sprites to the burst while the effect runs.
  effect.setEmissionRate(0);
  return effect;
}

}  // namespace reelhall
