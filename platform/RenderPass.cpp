#include "platform/RenderPass.h"

#include "platform/CanvasGroup.h"
#include "platform/Graphic.h"
#include "platform/Node.h"

namespace reelhall::platform {
namespace {

void DrawNode(Node& node, const Affine& parentToWorld, float alpha, Renderer& renderer) {
  if (!node.activeInHierarchy()) return;
  const Affine toWorld = parentToWorld * node.localToParent();
  for (const auto& c : node.components()) {
    if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->isActiveAndEnabled()) alpha *= group->alpha();
  }
  if (alpha <= 0) return;
  const Graphic::DrawContext context{renderer, toWorld, alpha};
  for (const auto& c : node.components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->isActiveAndEnabled()) graphic->Draw(context);
  }
  for (const auto& child : node.children()) DrawNode(*child, toWorld, alpha, renderer);
}

}  // namespace

void DrawTree(Node& root, Renderer& renderer) {
  const Affine parent = root.parent() ? root.parent()->localToWorld() : Affine{};
  DrawNode(root, parent, 1, renderer);
}

}  // namespace reelhall::platform
