#include "machine/KoSymbolNode.h"

#include "platform/Node.h"

namespace reelhall {

KoSymbolNode::KoSymbolNode(std::unique_ptr<KoSymbol> symbol) : _symbol(std::move(symbol)) {
  _symbol->setPicture(this);
  // The type lookup is needed before the node joins the tree: the reel places the symbol at once.
  _symbol->Awake();
}

KoSymbolNode::KoSymbolNode(KoSymbol::Data data, std::shared_ptr<const KoSymbolEffects> effects)
    : KoSymbolNode(std::make_unique<KoSymbol>(std::move(data))) {
  _symbol->setEffects(std::move(effects));
}

void KoSymbolNode::OnDestroy() {
  // A win effect lives beside the symbol, not under it; it goes with the symbol.
  if (platform::Node* effect = _symbol->particleNode()) effect->Destroy();
}

void KoSymbolNode::SetLocalPosition(platform::Vec2 position) { Component::node().setLocalPosition(position); }
void KoSymbolNode::SetPivot(platform::Vec2 pivot) { Component::node().setPivot(pivot); }
void KoSymbolNode::SetSize(platform::Vec2 size) { Component::node().setSize(size); }

void KoSymbolNode::SetSprite(const std::string& sprite) {
  if (platform::Image* picture = image()) picture->setSprite(sprite);
}

void KoSymbolNode::SetPreserveAspect(bool preserve) {
  if (platform::Image* picture = image()) picture->setPreserveAspect(preserve);
}

void KoSymbolNode::SetNativeSize() {
  if (platform::Image* picture = image()) picture->SetNativeSize();
}

void KoSymbolNode::SetColor(platform::Color color) {
  if (platform::Image* picture = image()) picture->setColor(color);
}

}  // namespace reelhall
