#include "machine/KoReel.h"

#include <algorithm>

#include "machine/KoSymbolNode.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "sound/KoSoundManager.h"

namespace reelhall {
namespace {

// Rise of the lift at its peak and dip of the bounce at its bottom, as fractions of a cell.
constexpr float kLiftHeight = 1.0f / 3.0f;
constexpr float kBounceDepth = 1.0f;
// A node this close to the bottom wrap place counts as there (float steps rarely land exactly).
constexpr float kWrapTolerance = 1.0f;

float Triangle(float v) { return v <= 0.5f ? v : 1 - v; }

}  // namespace

void KoReel::SetReelStrips(std::string reelStrip, std::string reelStripFreeSpin) {
  _strips.SetReelStrips(std::move(reelStrip), std::move(reelStripFreeSpin));
}

void KoReel::StartWithSize(platform::Vec2 tile, int idx) {
  _tileSize = tile;
  _strips.setColumn(idx);
  _reelRandom = KoReelRandom(percents, symbolEnabled, idx);
  _size = {tile.x, tile.y * static_cast<float>(count())};
  node().setPivot({0.5f, 0});
  node().setSize(_size);
  CreateSymbols(idx);
  // Parsed right away so that a reel made by the controller can spin in the same frame.
  _strips.ParseStrips(machineName);
}

void KoReel::CreateSymbols(int column) {
  _symbols.assign(static_cast<size_t>(std::max(count(), 0)), nullptr);
  for (int row = 0; row < count(); ++row) _symbols[static_cast<size_t>(row)] = CreateSymbol({column, row});
}

KoSymbol* KoReel::CreateSymbol(KoCell cell) {
  platform::Node& made = symbol.Instantiate(node());
  auto* holder = made.GetComponent<KoSymbolNode>();
  if (!holder) {
    platform::Log::Error("Machine " + machineName + ": the symbol template of reel " + std::to_string(cell.column) +
                         " makes no symbol");
    made.Destroy();
    return nullptr;
  }
  made.setSize(_tileSize);
  KoSymbol& s = holder->symbol();
  s.StartWith(_reelRandom.SmartRandomSymbol(), cell, PositionForRow(cell.row), _tileSize);
  return &s;
}

platform::Vec2 KoReel::PositionForRow(int row) const {
  return {0, _tileSize.y * 0.5f + _tileSize.y * static_cast<float>(row)};
}

void KoReel::SetSymbols(std::span<const int> symbolIDs, bool hidden) {
  const size_t n = std::min(symbolIDs.size(), _symbols.size());
  for (size_t i = 0; i < n; ++i)
    if (_symbols[i]) _symbols[i]->SetType(static_cast<KoSymbolType>(symbolIDs[i]), hidden);
}

platform::Node* KoReel::NodeAt(size_t index) const {
  KoSymbol* s = _symbols[index];
  return s ? s->node() : nullptr;
}

std::vector<float> KoReel::NodeYs() const {
  std::vector<float> ys(_symbols.size(), 0);
  for (size_t i = 0; i < _symbols.size(); ++i)
    if (platform::Node* n = NodeAt(i)) ys[i] = n->localPosition().y;
  return ys;
}

void KoReel::PlaceY(size_t index, float y) {
  if (platform::Node* n = NodeAt(index)) n->setLocalPosition({n->localPosition().x, y});
}

platform::TweenId KoReel::StartSpin(float startDuration, float minSpinDuration, float bounceDuration,
                                    float eachReelStartDelay, float eachReelStopDelay, Action callback) {
  // Out of the live tree a reel does not spin at all: a spin that ended at once would go on to
  // the controller's pay-out, which runs only in a frame loop.
  platform::Engine* e = engine();
  if (!e) return {};
  _turning = true;
  const float h = _tileSize.y;
  return e->tweens()
      .Value(&node(), 0.0f, 1.0f, startDuration,
             [this, startY = NodeYs(), h](float v) {
               const float t = Triangle(v);
               for (size_t i = 0; i < startY.size(); ++i) PlaceY(i, startY[i] + t * h * kLiftHeight);
             })
      .SetDelay(static_cast<float>(column()) * eachReelStartDelay)
      .SetEase(platform::Ease::InSine)
      .OnComplete([this, minSpinDuration, bounceDuration, eachReelStopDelay, callback = std::move(callback)] {
        ParallaxStart(minSpinDuration, bounceDuration, eachReelStopDelay, callback);
      });
}

platform::TweenId KoReel::ParallaxStart(float minSpinDuration, float bounceDuration, float eachReelStopDelay,
                                        Action callback) {
  // The same single-precision arithmetic as the prediction, so both always agree.
  const float duration = static_cast<float>(column() - 1) * eachReelStopDelay + minSpinDuration;
  const int roll = static_cast<int>(KoReelStrips::TurnsInSpin(rollTimes(), column(), minSpinDuration, eachReelStopDelay));
  const float h = _tileSize.y;
  const platform::Vec2 min{0, h * 0.5f - h};
  const platform::Vec2 max{0, h * 0.5f + h * static_cast<float>(count() - 1)};
  return Parallax(roll, min, max, duration).OnComplete([this, bounceDuration, callback = std::move(callback)] {
    if (KoSoundManager* sound = KoSoundManager::instance()) sound->Play("reel_stop");
    ParallaxBounce(bounceDuration, callback);
  });
}

platform::Tween KoReel::Parallax(int roll, platform::Vec2 min, platform::Vec2 max, float duration) {
  const float h = _tileSize.y;
  const double total = static_cast<double>(h) * count() * std::max(roll, 0);
  return engine()->tweens().Value(&node(), 0.0f, 1.0f, duration,
                                  [this, total, h, min, max, startY = NodeYs(), prev = 0.0](float v) mutable {
                                    const double covered = total * v;
                                    double d = covered - prev;
                                    // At most one cell per step, so the nodes wrap in row order.
                                    while (d > 0) {
                                      const float step = static_cast<float>(std::min(d, static_cast<double>(h)));
                                      d -= step;
                                      for (size_t i = 0; i < _symbols.size(); ++i) {
                                        platform::Node* n = NodeAt(i);
                                        if (!n) continue;
                                        float y = n->localPosition().y - step;
                                        if (y - min.y <= kWrapTolerance) {
                                          const int id = _strips.AdvanceSymbolNode();
                                          _symbols[i]->SetType(static_cast<KoSymbolType>(id), false);
                                          y = max.y + (y - min.y);
                                        }
                                        PlaceY(i, y);
                                      }
                                    }
                                    prev = covered;
                                    // Whole turns bring every node back to its start; this only
                                    // removes the float error the steps added up.
                                    if (v >= 1)
                                      for (size_t i = 0; i < startY.size(); ++i) PlaceY(i, startY[i]);
                                  });
}

platform::TweenId KoReel::ParallaxBounce(float bounceDuration, Action callback) {
  const float h = _tileSize.y;
  return engine()
      ->tweens()
      .Value(&node(), 0.0f, 1.0f, bounceDuration,
             [this, startY = NodeYs(), h](float v) {
               const float t = Triangle(v);
               for (size_t i = 0; i < startY.size(); ++i) PlaceY(i, startY[i] - t * h * kBounceDepth);
             })
      .OnComplete([this, callback = std::move(callback)] {
        _turning = false;
        if (callback) callback();
      });
}

}  // namespace reelhall
