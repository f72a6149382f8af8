#include "platform/RenderPass.h"

#include <iterator>

#include "platform/CanvasGroup.h"
#include "platform/Graphic.h"
#include "platform/Node.h"

namespace reelhall::platform {
namespace {

void DrawNode(Node& node, const Affine& parentToWorld, float alpha, Renderer& renderer) {
  if (!node.activeInHierarchy()) return;
  const Affine toWorld = parentToWorld * node.localToParent();
  // The node's canvas groups apply to its own graphics too, so they are gathered first.
  Graphic* graphics[4];
  size_t graphicCount = 0;
  bool overflow = false;
  for (const auto& c : node.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(c.get())) {
      if (graphicCount < std::size(graphics)) graphics[graphicCount++] = graphic;
      else overflow = true;
    } else if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
      alpha *= group->alpha();
    }
  }
  if (alpha <= 0) return;
  const Graphic::DrawContext context{renderer, toWorld, alpha};
  if (!overflow) {
    for (size_t i = 0; i < graphicCount; ++i) graphics[i]->Draw(context);
  } else {
    for (const auto& c : node.components()) {
      if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->isActiveAndEnabled()) graphic->Draw(context);
    }
  }
  for (const auto& child : node.children()) DrawNode(*child, toWorld, alpha, renderer);
}

}  // namespace

void DrawTree(Node& root, Renderer& renderer) {
  const Affine parent = root.parent() ? root.parent()->localToWorld() : Affine{};
  DrawNode(root, parent, 1, renderer);
}

}  // namespace reelhall::platform
