#pragma once

#include <memory>

#include "machine/KoSymbol.h"
#include "platform/Component.h"
#include "platform/Image.h"

namespace reelhall {

// A symbol standing on a node: the node's image is the symbol's picture. The symbol itself
// (its type, its cell, its win animations) is the KoSymbol held here, so the same symbol code
// runs without nodes in simulation and on screen. Theme machines pass their own symbol class.
class KoSymbolNode : public platform::Component, private KoSymbolPicture {
 public:
  explicit KoSymbolNode(std::unique_ptr<KoSymbol> symbol);
  KoSymbolNode(KoSymbol::Data data, std::shared_ptr<const KoSymbolEffects> effects);

  KoSymbol& symbol() { return *_symbol; }
  const KoSymbol& symbol() const { return *_symbol; }

 protected:
  void OnDestroy() override;

 private:
  void SetLocalPosition(platform::Vec2 position) override;
  void SetPivot(platform::Vec2 pivot) override;
  void SetSize(platform::Vec2 size) override;
  void SetSprite(const std::string& sprite) override;
  void SetPreserveAspect(bool preserve) override;
  void SetNativeSize() override;
  void SetColor(platform::Color color) override;
  platform::Node* node() override { return &Component::node(); }
  platform::Image* image() override { return Component::node().GetComponent<platform::Image>(); }

  std::unique_ptr<KoSymbol> _symbol;
};

}  // namespace reelhall
