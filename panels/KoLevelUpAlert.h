#pragma once

#include <cstdint>
#include <map>

#include "panels/KoAlertRewardAnim.h"
#include "platform/Math.h"

namespace reelhall {

// The authored pose of one star of the level-up burst.
struct StarData {
  platform::Vec2 position;  // anchored position
  float rotation = 0;       // z angle, degrees
  platform::Color color;    // colour of its image
  StarData() = default;
  explicit StarData(const platform::Node& star);
};

// The level-up pop-up: announces the new level, bursts its stars out of the first star's
// place and pays 250 x level + 4750 coins on collect.
class KoLevelUpAlert : public KoAlertRewardAnim {
 public:
  static constexpr float kStarMoveSeconds = 1.0f;
  static constexpr float kStarColorSeconds = 0.2f;

  platform::Text* level = nullptr;  // shows the level being announced

  int32_t announcedLevel() const { return _level; }
  void Appear(int32_t level, Action callback);
  using KoAlertRewardAnim::Appear;
  int64_t Reward() const;

  std::map<int, StarData> DefineStarInit(platform::Node& stars);
  void SetStar(platform::Node& r, const StarData& data, bool animate);
  void StarAction(platform::Node& stars);
  platform::TweenId MoveAction(platform::Node& obj, platform::Vec2 position, Action callback) {
    return KoAlert::MoveAction(obj, position, std::move(callback));
  }

  void ScaleActionCompleted(bool showBoard) override;

  // The default pop-up: the title with its "LevelUp Text" and a ring of "Stars", the level label.
  static KoLevelUpAlert& Build(platform::Node& parent, KoBankCoinPanel* coins);

 protected:
  void SetUp() override;
  std::string_view CoinReason() const override;

 private:
  int32_t _level = 0;
  platform::Node* _levelUpText = nullptr;
  platform::Node* _stars = nullptr;
  std::map<int, StarData> _starPos;
};

}  // namespace reelhall
