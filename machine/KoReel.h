#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "maths/Ko2DBoolArray.h"
#include "maths/KoCell.h"
#include "maths/KoReelRandom.h"
#include "maths/KoReelStrips.h"
#include "machine/KoSymbol.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Tween.h"

namespace reelhall {

// One reel of a machine screen: owns its symbol nodes (the visible rows plus one spare above)
// and its strip model, and moves them through a spin: lift, scroll with wraps, bounce. The
// scroll passes whole turns, so the nodes end where they started showing exactly what
// GetSymbolIDsAtEnd predicted. Nothing is created or destroyed while the reel turns.
//
// Geometry is local to the reel: its pivot is its bottom centre, row r stands at
// (0, h / 2 + h r).
class KoReel : public platform::Component {
 public:
  using Action = std::function<void()>;

  // Template of the symbol nodes (a node with an Image and a KoSymbolNode).
  platform::Template symbol;
  std::vector<KoSymbolPercent> percents;  // random symbols shown before the first spin
  Ko2DBoolArray symbolEnabled;
  std::string machineName = "machine";  // names the machine in strip errors

  void SetReelStrips(std::string reelStrip, std::string reelStripFreeSpin);
  // First set-up: size, random source, symbol nodes; then the strips are parsed.
  void StartWithSize(platform::Vec2 tile, int idx);
  void CreateSymbols(int column);
  KoSymbol* CreateSymbol(KoCell cell);
  platform::Vec2 PositionForRow(int row) const;

  KoSymbol* operator[](int index) const { return _symbols[static_cast<size_t>(index)]; }
  void setSymbol(int index, KoSymbol* symbol) { _symbols[static_cast<size_t>(index)] = symbol; }
  int count() const { return _strips.count(); }
  void setCount(int value) { _strips.setCount(value); }
  int column() const { return _strips.column(); }
  float rollTimes() const { return _strips.rollTimes(); }
  void setRollTimes(float value) { _strips.setRollTimes(value); }
  platform::Vec2 tileSize() const { return _tileSize; }
  bool ready() const { return _strips.ready(); }
  bool turning() const { return _turning; }

  bool freegame() const { return _strips.freegame(); }
  void setFreegame(bool value) { _strips.setFreegame(value); }
  void SetSymbols(std::span<const int> symbolIDs, bool hidden);
  void SetRandomReelStartPosition() { _strips.SetRandomReelStartPosition(); }
  int GetSymbolIDAtLocation(int location, bool isFreeSpin) const {
    return _strips.GetSymbolIDAtLocation(location, isFreeSpin);
  }
  std::vector<int> GetSymbolIDsAtEnd(float minSpinDuration, float eachReelStopDelay) const {
    return _strips.GetSymbolIDsAtEnd(minSpinDuration, eachReelStopDelay);
  }
  KoReelStrips& strips() { return _strips; }
  const KoReelStrips& strips() const { return _strips; }

  // --- motion ---
  platform::TweenId StartSpin(float startDuration, float minSpinDuration, float bounceDuration,
                              float eachReelStartDelay, float eachReelStopDelay, Action callback);
  platform::TweenId ParallaxStart(float minSpinDuration, float bounceDuration, float eachReelStopDelay,
                                  Action callback);
  platform::Tween Parallax(int roll, platform::Vec2 min, platform::Vec2 max, float duration);
  platform::TweenId ParallaxBounce(float bounceDuration, Action callback);

 private:
  std::vector<float> NodeYs() const;
  void PlaceY(size_t index, float y);
  platform::Node* NodeAt(size_t index) const;

  KoReelStrips _strips;
  KoReelRandom _reelRandom;
  std::vector<KoSymbol*> _symbols;
  platform::Vec2 _tileSize{100, 100};
  platform::Vec2 _size;
  bool _turning = false;
};

}  // namespace reelhall
