/*
 * Announces a new level, shows its reward and bursts a ring of stars out of one point. SetUp finds
 * the title's nodes, so it has to run before Appear. Appear stores the level, records where the
 * stars rest and gathers them unseen at star 0, then opens the board through KoAlert. When
 * ScaleActionCompleted is called, StarAction sends each star to its recorded pose.
 */
#include "panels/KoLevelUpAlert.h"

#include <cmath>
#include <string>

#include "panels/KoBankCoinPanel.h"
#include "panels/KoStyle.h"
#include "platform/Image.h"
#include "platform/Tween.h"
#include "sound/KoSoundManager.h"
#include "maths/KoBetLadder.h"

namespace reelhall {

namespace {

// On the board, below the title ribbon: the level star, then the coins the level pays.
constexpr platform::Vec2 kLevelStarPosition{0, 60};
constexpr platform::Vec2 kRewardPosition{0, -80};

}  // namespace

// A star without an image keeps the default colour, which is then never applied, since SetStar
// checks for the image too.
StarData::StarData(const platform::Node& star)
    : position(star.anchoredPosition()), rotation(star.localRotation()) {
  if (const auto* image = star.GetComponent<platform::Image>()) color = image->color();
}

// The nodes are found by name, so these strings must match the ones Build gives them. Without a
// title or a "Stars" child, _stars is null and the burst is skipped.
void KoLevelUpAlert::SetUp() {
  _stars = title ? title->Find("Stars") : nullptr;
  _levelUpText = title ? title->Find("LevelUp Text") : nullptr;
  KoAlertRewardAnim::SetUp();
}

std::string_view KoLevelUpAlert::CoinReason() const { return KoCoinReason::LevelUp; }

int64_t KoLevelUpAlert::Reward() const { return KoBetLadder::LevelUpReward(_level); }

void KoLevelUpAlert::Appear(int32_t newLevel, Action callback) {
  _level = newLevel;
  if (level) level->setText(std::to_string(newLevel));
  // The poses are read from the stars as they stand now, before anything gathers them at star 0.
  if (_stars) _starPos = DefineStarInit(*_stars);
  // Reward() computes from _level, so the level has to be stored first.
  _reward = Reward();
  KoAlert::Appear(true, std::move(callback));
  if (KoSoundManager* sounds = KoSoundManager::instance()) sounds->Play("levelup");
}

std::map<int, StarData> KoLevelUpAlert::DefineStarInit(platform::Node& stars) {
  std::map<int, StarData> table;
  for (size_t i = 0; i < stars.childCount(); ++i) {
    platform::Node& star = stars.GetChild(i);
    // The pose is saved before SetStar moves the star, or the resting place would be lost. Index 0
    // comes first, so table[0] is already filled when the other stars are sent to it.
    table[int(i)] = StarData(star);
    SetStar(star, table[0], false);
  }
  return table;
}

void KoLevelUpAlert::SetStar(platform::Node& r, const StarData& data, bool animate) {
  auto* image = r.GetComponent<platform::Image>();
  if (!animate) {
    r.setAnchoredPosition(data.position);
    r.setLocalRotation(data.rotation);
    // Only alpha is cleared; the star takes on star 0's red, green and blue and turns to its own
    // colour during the burst.
    if (image) image->setColor({data.color.r, data.color.g, data.color.b, 0});
    return;
  }
  // Move and turn take 1 s and overshoot a little, while the colour arrives in 0.2 s, so a star is
  // fully visible for most of its flight.
  platform::NodeTweens tweens = platform::Tweens(r);
  tweens.MoveAnchored(data.position, kStarMoveSeconds).SetEase(platform::Ease::OutBack);
  tweens.Rotate(data.rotation, kStarMoveSeconds).SetEase(platform::Ease::OutBack);
  if (image) tweens.ColorTo(data.color, kStarColorSeconds);
}

void KoLevelUpAlert::StarAction(platform::Node& stars) {
  // Also keeps _starPos[0] below from inserting a default pose into an empty map.
  if (_starPos.empty()) return;
  for (size_t i = 0; i < stars.childCount(); ++i) {
    const auto pose = _starPos.find(int(i));
    // A star added since the poses were recorded has no entry and is left where it is.
    if (pose == _starPos.end()) continue;
    SetStar(stars.GetChild(i), _starPos[0], false);
    SetStar(stars.GetChild(i), pose->second, true);
  }
}

void KoLevelUpAlert::ScaleActionCompleted(bool showBoard) {
  KoAlertRewardAnim::ScaleActionCompleted(showBoard);
  if (_stars) StarAction(*_stars);
}

KoLevelUpAlert& KoLevelUpAlert::Build(platform::Node& parent, KoBankCoinPanel* coins) {
  auto root = std::make_unique<platform::Node>("LevelUpAlert");
  const KoAlertParts parts = BuildAlertTree(*root, "art/ui/ribbon_title.svg");

  // A ring of stars around the title, authored where they rest; they burst out of star 0. The
  // ring starts at the title's right end, so no star rests on the level star under the title.
  platform::Node& stars = parts.title->AddChild("Stars");
  stars.StretchToParent();
  constexpr int kStars = 6;
  for (int i = 0; i < kStars; ++i) {
    platform::Node& star = stars.AddChild("Star" + std::to_string(i));
    // Six stars stand 60 degrees apart on an ellipse. Star 0 rests at (360, 0), the point all
    // burst from; star 1, at 60 degrees, rests at about (180, 95).
    const float angle = 360.0f * float(i) / kStars;
    star.setSizeDelta({64, 64});
    star.setAnchoredPosition({360 * std::cos(angle * platform::kDegreesToRadians),
                              110 * std::sin(angle * platform::kDegreesToRadians)});
    star.setLocalRotation(float(i) * 25.0f);
    star.AddComponent<platform::Image>("art/ui/particle_star.svg");
  }
  platform::Node& caption = parts.title->AddChild("LevelUp Text");
  caption.setSizeDelta({500, 60});
  caption.setAnchoredPosition({0, 0});
  KoStyle::Caption(caption, "LEVEL UP!", 48, KoStyle::Headline);

  KoLevelUpAlert& alert = root->AddComponent<KoLevelUpAlert>();
  alert.Wire(parts, coins);
  // Comes after Wire, because rewardLabel is used here without a null check.
  alert.rewardLabel->node().setAnchoredPosition(kRewardPosition);

  platform::Node& levelStar = parts.board->GetChild(0).AddChild("LevelStar");
  levelStar.setSizeDelta({140, 140});
  levelStar.setAnchoredPosition(kLevelStarPosition);
  levelStar.AddComponent<platform::Image>("art/ui/level_star.svg");
  platform::Node& number = levelStar.AddChild("Level");
  number.StretchToParent();
  alert.level = &KoStyle::Caption(number, "1", 48, KoStyle::LevelNumber);

  // Only the owning pointer moves, not the node, so `alert` stays valid and from here on belongs
  // to the parent's tree.
  parent.AddChild(std::move(root));
  return alert;
}

}  // namespace reelhall
