#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/Tween.h"

namespace reelhall {

// A vertical colour gradient of the tile's value text.
struct KoTextGradient {
  platform::Color top;
  platform::Color bottom;
};

// One face-down tile of the pick bonus: picking it turns it over and tells the game its value
// (0 is a strike, shown as "X"); at the end of a level the tiles not picked turn over greyed.
class KoLLGBGPickSymbol : public platform::Component {
 public:
  using Action = std::function<void()>;
  static constexpr float kTintSeconds = 0.2f;
  static constexpr const char* kStrikeText = "X";
  static constexpr const char* kMaxLevelLog = "Already reached max level.";

  int64_t pickValue = 0;
  std::vector<std::string> symbolSprites;  // the face of each level
  platform::Text* valueText = nullptr;
  platform::Image* backgroundImage = nullptr;
  platform::Toggle* toggle = nullptr;
  KoTextGradient startColor{};  // taken from the text when the tile is created
  KoTextGradient fadeColor{{0.6f, 0.6f, 0.6f, 1}, {0.6f, 0.6f, 0.6f, 1}};
  KoTextGradient wrongColor{{0.9f, 0.1f, 0.1f, 1}, {0.9f, 0.1f, 0.1f, 1}};
  std::string wrongSound = "bet_limit";
  std::string correctSound = "Win_1";

  // Raised with pickValue when the player picks this tile.
  platform::Event<int64_t> ValueChangedEvent;

  bool interactable() const;
  void setInteractable(bool value);
  // Picked (the toggle's on state).
  bool enable() const;
  void setEnable(bool value);
  // Not turned over on this level: its value shows no text yet.
  bool faceDown() const { return valueText && valueText->text().empty(); }

  void Appear();
  void Disappear(Action callback);
  void RevealValue(bool selected);
  void SetLevel(int level);
  void OnValueChanged(bool value);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetGradient(const KoTextGradient& gradient);
  void TintFace(platform::Color color);
  void FadeText(float from, float to, Action done);

  platform::EventToken _toggleToken;
  platform::TweenId _tint, _textFade;
};

}  // namespace reelhall
