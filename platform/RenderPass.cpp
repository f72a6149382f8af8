/*
 * Draws a node tree depth first, handing transform, alpha and clip down by value or const
 * reference so that siblings cannot affect each other. Each node first reads its enabled
 * components, then draws its own graphics, then its children. Groups count for the node itself,
 * while a mask narrows the clip for the children alone.
 */
#include "platform/RenderPass.h"

#include <algorithm>
#include <iterator>

#include "platform/CanvasGroup.h"
#include "platform/Graphic.h"
#include "platform/Node.h"
#include "platform/RectMask.h"

namespace reelhall::platform {
namespace {

// The axis-aligned design-space bounds of a node's rectangle, cut down to the clip above it.
ClipRect MaskClip(const Node& node, const Affine& toWorld, const std::optional<ClipRect>& outer) {
  // All four corners are needed because a rotated rectangle can have its extremes at any of them.
  // Starting from a real corner rather than from zero keeps the origin out of the bounds.
  const Rect local = node.rect();
  const Vec2 corners[4] = {local.min, {local.max().x, local.min.y}, {local.min.x, local.max().y}, local.max()};
  ClipRect clip{toWorld.Apply(corners[0]), toWorld.Apply(corners[0])};
  for (const Vec2& corner : corners) {
    const Vec2 p = toWorld.Apply(corner);
    clip.min = {std::min(clip.min.x, p.x), std::min(clip.min.y, p.y)};
    clip.max = {std::max(clip.max.x, p.x), std::max(clip.max.y, p.y)};
  }
  if (outer) {
    clip.min = {std::max(clip.min.x, outer->min.x), std::max(clip.min.y, outer->min.y)};
    // The maximum is held at or above the minimum, so rectangles that do not meet give an empty
    // clip instead of an inverted one. With 0 to 10 inside an outer 20 to 30, the minimum becomes
    // 20 and the maximum max(20, 10) = 20.
    clip.max = {std::max(clip.min.x, std::min(clip.max.x, outer->max.x)),
                std::max(clip.min.y, std::min(clip.max.y, outer->max.y))};
  }
  return clip;
}

void DrawNode(Node& node, const Affine& parentToWorld, float alpha, const std::optional<ClipRect>& clip,
              Renderer& renderer) {
  if (!node.activeInHierarchy()) return;
  const Affine toWorld = parentToWorld * node.localToParent();
  // The node's canvas groups apply to its own graphics too, so they are gathered first.
  Graphic* graphics[4];
  // Up to four graphics are remembered in a fixed array. A fifth sets overflow, and the components
  // are then walked a second time to draw them all in the same order.
  size_t graphicCount = 0;
  bool overflow = false;
  bool masks = false;
  for (const auto& c : node.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(c.get())) {
      if (graphicCount < std::size(graphics)) graphics[graphicCount++] = graphic;
      else overflow = true;
    } else if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
      alpha *= group->alpha();
    } else if (dynamic_cast<RectMask*>(c.get())) {
      masks = true;
    }
  }
  if (alpha <= 0) return;
  const Graphic::DrawContext context{renderer, toWorld, alpha, clip};
  if (!overflow) {
    for (size_t i = 0; i < graphicCount; ++i) graphics[i]->Draw(context);
  } else {
    for (const auto& c : node.components()) {
      if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->isActiveAndEnabled()) graphic->Draw(context);
    }
  }
  const std::optional<ClipRect> childClip = masks ? std::optional(MaskClip(node, toWorld, clip)) : clip;
  for (const auto& child : node.children()) DrawNode(*child, toWorld, alpha, childClip, renderer);
}

}  // namespace

void DrawTree(Node& root, Renderer& renderer) {
  // The walk starts below root's parent, so a subtree still lands at its place in the world.
  // Groups and masks above root are not consulted: alpha starts at 1 with no clip.
  const Affine parent = root.parent() ? root.parent()->localToWorld() : Affine{};
  DrawNode(root, parent, 1, std::nullopt, renderer);
}

}  // namespace reelhall::platform
