/*
 * Gives machine scenes a common look around the reels. PlaceReels writes the fixed window into the
 * screen JSON and has to run before the machine screen is built from it; FrameReels runs
 * afterwards, since it measures the reels node that was built.
 */
#include "scenes/KoSceneDressing.h"

#include "machine/KoReels.h"
#include "panels/KoBottomPanel.h"
#include "platform/Image.h"
#include "platform/base/Log.h"

namespace reelhall {

platform::Vec2 KoSceneDressing::SpinButtonPosition() { return {535, KoBottomPanel::kSpinButtonLift}; }

platform::Node& KoSceneDressing::AddPicture(platform::Node& parent, const char* name, const char* sprite, float x,
                                            float y, float width, float height) {
  platform::Node& node = parent.AddChild(name);
  // With anchors and pivot both in the bottom-left corner, x and y are the distance between the
  // parent's corner and the picture's own.
  node.setAnchors({0, 0}, {0, 0});
  node.setPivot({0, 0});
  node.setAnchoredPosition({x, y});
  node.setSizeDelta({width, height});
  node.AddComponent<platform::Image>(sprite).setRaycastTarget(false);
  return node;
}

void KoSceneDressing::PlaceReels(nlohmann::json& screen, const std::string& machine, const std::string& screenName) {
  const nlohmann::json area = {{"x", kReelsX}, {"y", kReelsY}, {"width", kReelsWidth}, {"height", kReelsHeight}};
  // Logs when the machine file asks for another area; a missing or equal one is filled in
  // silently. JSON numbers compare by value, so 240 equals 240.0.
  if (screen.contains("reelsArea") && screen["reelsArea"] != area) {
    platform::Log::Info("Machine " + machine + ": the " + screenName +
                        " screen places the reels itself; screen.reelsArea is not used");
  }
  screen["reelsArea"] = area;
}

void KoSceneDressing::FrameReels(const KoMachineScreen& screen, const char* back, const char* frame) {
  platform::Node& reels = screen.reels->node();
  const float x = reels.anchoredPosition().x, y = reels.anchoredPosition().y;
  const float w = reels.sizeDelta().x, h = reels.sizeDelta().y;
  platform::Node& plate = AddPicture(*screen.root, "ReelsBack", back, x, y, w, h);
  // Drawing follows sibling order. With the reels at index 2, the plate takes 2 and pushes them to
  // 3, so their index is read again before the frame goes to 4.
  plate.SetSiblingIndex(reels.GetSiblingIndex());
  // Reels of 800 x 480 at (240, 140) get a frame of 860 x 540 at (210, 110).
  platform::Node& border = AddPicture(*screen.root, "ReelsFrame", frame, x - kFrameBorder, y - kFrameBorder,
                                      w + 2 * kFrameBorder, h + 2 * kFrameBorder);
  border.SetSiblingIndex(reels.GetSiblingIndex() + 1);
}

}  // namespace reelhall
