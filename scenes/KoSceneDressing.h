#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/Math.h"
#include "platform/Node.h"
#include "scenes/KoMachineScreen.h"

namespace reelhall {

// What the machine scenes lay out the same way: the 5 x 3 reels window of cells of 160, centred
// between the top bar (90 high) and the bottom bar (130 high), the plate behind the reels and
// their frame, 30 wider on every side and tucked under both bars, and pictures placed from the
// bottom-left corner.
struct KoSceneDressing {
  static constexpr float kReelsWidth = 800, kReelsHeight = 480;
  static constexpr float kReelsX = (1280 - kReelsWidth) / 2;
  static constexpr float kReelsY = 140;
  static constexpr float kFrameBorder = 30;
  // From the bottom bar's bottom centre: the spin button at the bar's right end, clear of the frame.
  static platform::Vec2 SpinButtonPosition();

  static platform::Node& AddPicture(platform::Node& parent, const char* name, const char* sprite, float x, float y,
                                    float width, float height);
  // The reels area belongs to the scene's layout (frame, bars and spin button are placed around
  // it), so it replaces whatever the machine file suggests; `screenName` says whose in the log.
  static void PlaceReels(nlohmann::json& screen, const std::string& machine, const std::string& screenName);
  // The plate behind the reels and the frame over their edges, in the machine's drawing order
  // right around the reels (under the panels and pop-ups).
  static void FrameReels(const KoMachineScreen& screen, const char* back, const char* frame);
};

}  // namespace reelhall
