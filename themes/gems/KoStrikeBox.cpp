/*
 * Redraws the whole strike row from a single count, then pops the newest strike.
 */
#include "themes/gems/KoStrikeBox.h"

namespace reelhall {

void KoStrikeBox::setStrikedBoxes(int value) {
  _strikedBoxes = value;
  for (int i = 0; i < Count(); ++i) {
    platform::Node& box = *strikeBoxes[static_cast<size_t>(i)];
    box.SetActive(i < value);
    box.setLocalScale({1, 1});
  }
  // Zero and counts beyond the row pop nothing, which keeps value - 1 a valid index: 3 shows boxes
  // 0 to 2 and pops box 2.
  if (value < 1 || value > Count()) return;
  platform::Node& newest = *strikeBoxes[static_cast<size_t>(value - 1)];
  platform::NodeTweens tweens = platform::Tweens(newest);
  tweens.Cancel(_pop);
  _pop = tweens.Scale({kPopScale, kPopScale}, kPopSeconds).OnComplete([&newest] {
    platform::Tweens(newest).Scale({1, 1}, kPopSeconds);
  });
}

}  // namespace reelhall
