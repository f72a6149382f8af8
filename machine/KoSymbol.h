#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "maths/KoCell.h"
#include "maths/KoSymbolData.h"
#include "platform/Backend.h"
#include "platform/Node.h"
#include "platform/Tween.h"

namespace reelhall::platform {
class Image;
class ParticleEffect;
}

namespace reelhall {

// What a symbol does to its picture. A machine screen plugs in its node's image; in simulation
// and tests the symbol has none and only its data changes.
class KoSymbolPicture {
 public:
  virtual ~KoSymbolPicture() = default;
  virtual void SetLocalPosition(platform::Vec2 position) = 0;
  virtual void SetPivot(platform::Vec2 pivot) = 0;
  // Node size in design units; zero hides the picture.
  virtual void SetSize(platform::Vec2 size) = 0;
  // Empty clears the picture.
  virtual void SetSprite(const std::string& sprite) = 0;
  virtual void SetPreserveAspect(bool preserve) = 0;
  // Sizes the node to the sprite's native size.
  virtual void SetNativeSize() = 0;
  virtual void SetColor(platform::Color color) = 0;
  // The node and image behind the picture, for the win animations; none in simulation.
  virtual platform::Node* node() { return nullptr; }
  virtual platform::Image* image() { return nullptr; }
};

template <class Symbol>
class KoPaylineOf;

// What the win animations of a machine's symbols share: the effect templates by name and the
// expanding wild's growth and stay animations.
struct KoSymbolEffects {
  std::map<std::string, platform::Template, std::less<>> particles;
  KoAnimationData wildExpand;
  KoAnimationData wildExpandStay;
};

// The data side of a symbol on a reel: the type it shows (what win evaluation reads), the cell
// it stands in and how a type change changes its picture.
class KoSymbol {
 public:
  using Data = std::shared_ptr<const std::vector<KoSymbolData>>;

  // `picture` may be null (simulation); it is not owned.
  explicit KoSymbol(Data data, KoSymbolPicture* picture = nullptr);
  virtual ~KoSymbol() = default;

  // The creation hook: builds the type lookup. A data list naming a type twice is a content
  // error, logged; the owner must then not use this symbol (false).
  bool Awake();

  static std::optional<KoSymbolDictionary> CreateDictionaryData(Data data);

  // First placement by its reel.
  void StartWith(KoSymbolType t, KoCell cell, platform::Vec2 position, platform::Vec2 maxTileSize);
  // Changes the shown type. Hidden: evaluation sees the new type, the picture catches up later.
  // SymbolNone only hides the picture. A type without data is logged and shows an empty cell
  // (type SymbolNone), never another symbol's picture.
  virtual void SetType(KoSymbolType t, bool hidden);
  void SetSymbolColor(platform::Color color);
  // Makes the cell count as `t` without touching the picture or the covering wild (an
  // expanding wild turning its column).
  void AssignType(KoSymbolType t);

  // --- the win animations (need a picture on a live node; without one they do nothing) ---
  using Payline = KoPaylineOf<KoSymbol*>;
  virtual void StartAnimation(const Payline& payline, float multiplier);
  virtual void StopAnimation();
  virtual void AddParticle(const Payline& payline, float mult);
  virtual void DestroyParticle();
  // Stretches every effect's duration and particle lifetimes by `mult`.
  static void LifeTimeParticles(const std::vector<platform::ParticleEffect*>& components, float mult);
  // The stay animation of an expanded wild; returns its animation id.
  platform::TweenId ExpandWildStayAnimation(float multiplier);
  // Starts the expanding wild's growth over the `rows` visible rows of its reel (the symbol
  // stands in one of them); returns its duration in seconds. Without growth frames the picture
  // stays as it is.
  float SetExpand(int rows);
  platform::TweenId animationId() const { return _animationId; }
  bool hasParticle() const { return _particle.alive(); }
  platform::Node* particleNode() const { return _particle.get(); }
  const KoSymbolEffects* effects() const { return _effects.get(); }
  void setEffects(std::shared_ptr<const KoSymbolEffects> effects) { _effects = std::move(effects); }
  platform::Node* node() const { return _picture ? _picture->node() : nullptr; }

  // The rule of the current type; the empty rule until a type with data is set.
  const KoRule& Rule() const { return _curr ? _curr->rule : KoRule::Empty(); }

  const KoSymbolData* curr() const { return _curr; }
  KoSymbolType type() const { return _type; }
  KoCell cell() const { return _cell; }
  void setCell(KoCell cell) { _cell = cell; }
  // The expanded wild covering this cell, if any; every real type change clears it.
  KoSymbol* replacement() const { return _replacement; }
  void setReplacement(KoSymbol* symbol) { _replacement = symbol; }
  const KoSymbolDictionary& dictionaryData() const { return _dictionaryData; }
  const Data& data() const { return _data; }
  platform::Vec2 maxTileSize() const { return _maxTileSize; }
  KoSymbolPicture* picture() const { return _picture; }
  void setPicture(KoSymbolPicture* picture) { _picture = picture; }

 private:
  Data _data;
  KoSymbolDictionary _dictionaryData;
  const KoSymbolData* _curr = nullptr;
  KoSymbolType _type = KoSymbolType::SymbolNone;
  KoCell _cell;
  KoSymbol* _replacement = nullptr;
  platform::Vec2 _maxTileSize;
  KoSymbolPicture* _picture;
  std::shared_ptr<const KoSymbolEffects> _effects;
  platform::TweenId _animationId;
  platform::NodeRef _particle;
};

}  // namespace reelhall
