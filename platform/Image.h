#pragma once

#include <optional>
#include <string>

#include "platform/Graphic.h"

namespace reelhall::platform {

// A picture filling its node's rectangle: a sprite (content-relative SVG or PNG path; empty
// draws a plain rectangle of the colour), tinted by the colour, optionally cut by a fill
// (progress bars, radial timers) and drawn with a named material effect.
class Image : public Graphic {
 public:
  Image() : Graphic(true) {}
  explicit Image(std::string sprite) : Graphic(true), _sprite(std::move(sprite)) {}

  const std::string& sprite() const { return _sprite; }
  void setSprite(std::string sprite);
  FillMethod fillMethod() const { return _fillMethod; }
  void setFillMethod(FillMethod method) { _fillMethod = method; }
  float fillAmount() const { return _fillAmount; }
  void setFillAmount(float amount) { _fillAmount = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }
  // Keeps the sprite's own proportions, fitted and centred inside the rectangle.
  bool preserveAspect() const { return _preserveAspect; }
  void setPreserveAspect(bool value) { _preserveAspect = value; }

  const std::string& material() const { return _material; }
  void setMaterial(std::string material) { _material = std::move(material); }
  float materialParam(int index) const { return index >= 0 && index < 4 ? _materialParams[index] : 0; }
  void setMaterialParam(int index, float value);

  // Resizes the node to the sprite's native size; false (size unchanged) when the sprite cannot
  // be read or the image is not in a live tree.
  bool SetNativeSize();

  void Draw(const DrawContext& context) override;

 private:
  Vec2 NativeSize(Renderer& renderer);

  std::string _sprite;
  FillMethod _fillMethod = FillMethod::None;
  float _fillAmount = 1;
  bool _preserveAspect = false;
  std::string _material;
  float _materialParams[4] = {0, 0, 0, 0};
  std::optional<Vec2> _nativeSize;  // of `_sprite`, asked once per sprite
};

}  // namespace reelhall::platform
