/*
 * Finds the top-most layer by walking the whole tree and keeping the last match, which relies on
 * ForEach visiting nodes in drawing order.
 */
#include "panels/KoFrontLayer.h"

#include "platform/Node.h"

namespace reelhall {

KoFrontLayer* TopFrontLayer(platform::Node& root) {
  KoFrontLayer* top = nullptr;
  root.ForEach([&](platform::Node& node) {
    if (!node.activeInHierarchy()) return;
    for (KoFrontLayer* layer : node.GetComponents<KoFrontLayer>())
      if (layer->inFront()) top = layer;
  });
  return top;
}

bool KoFrontLayers::popUpWaiting() const { return TopFrontLayer(node()) != nullptr; }

}  // namespace reelhall
