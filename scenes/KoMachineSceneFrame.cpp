/*
 * Gives a machine scene its common steps as separate calls, leaving the building of the screen to
 * the caller. LoadOrExplain yields the definition or puts up a message screen, PlaceReels writes
 * the fixed reels area into that definition, and FrameTheReels later measures the built reels to
 * fit the plate and frame. PlaceReels therefore belongs before the screen is built and
 * FrameTheReels after it.
 */
#include "scenes/KoMachineSceneFrame.h"

#include <nlohmann/json.hpp>

#include "machine/KoReels.h"
#include "panels/KoBottomPanel.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/base/Log.h"
#include "scenes/MessageScreen.h"

namespace reelhall {
namespace {

// The reels window is 5 x 3 cells of 160, centred between the top bar (90 high) and the bottom
// bar (130 high); the frame is 30 wider on every side, tucked under both bars. The spin button
// stands at the bar's right end, clear of the frame.
constexpr float kReelsWidth = 800, kReelsHeight = 480;
// Gives 240, so the reels span 240 to 1040 across a 1280-wide design.
constexpr float kReelsX = (1280 - kReelsWidth) / 2;
// The reels reach from 140 to 620, which leaves 10 units to the bottom bar's top at 130 and 10 to
// the top bar's lower edge at 630.
constexpr float kReelsY = 140;
// The frame spans 110 to 650 in height, so 20 units of it lie under each bar.
constexpr float kFrameBorder = 30;
// From the bottom bar's bottom centre, where the button stands.
const platform::Vec2 kSpinButtonPosition{535, KoBottomPanel::kSpinButtonLift};

platform::Node& AddScenePicture(platform::Node& parent, const char* name, const char* sprite, float x, float y,
                                float width, float height) {
  platform::Node& node = parent.AddChild(name);
  node.setAnchors({0, 0}, {0, 0});
  node.setPivot({0, 0});
  node.setAnchoredPosition({x, y});
  node.setSizeDelta({width, height});
  node.AddComponent<platform::Image>(sprite).setRaycastTarget(false);
  return node;
}

}  // namespace

std::optional<KoMachineDefinition> KoMachineSceneFrame::LoadOrExplain(platform::Node& root,
                                                                       const std::filesystem::path& file,
                                                                       const std::string& machineTitle) {
  KoMachineLoadResult loaded = MachineLoader::FromFile(file);
  // The definition is moved out of the local result, so the caller owns it.
  if (loaded.machine) return std::move(*loaded.machine);
  platform::Log::Error(machineTitle + " cannot open: " + file.string() + " has " +
                       std::to_string(loaded.errors.size()) + " fault(s); showing a message screen instead");
  BuildMessageScreen(root, machineTitle + " cannot open", "Its content file is missing or broken; the log names every fault.");
  // An empty result means the message screen is already up under `root`, and the caller should not
  // build a machine there.
  return std::nullopt;
}

void KoMachineSceneFrame::PlaceReels(KoMachineDefinition& machine) {
  nlohmann::json& screen = machine.screen.json();
  const nlohmann::json area = {{"x", kReelsX}, {"y", kReelsY}, {"width", kReelsWidth}, {"height", kReelsHeight}};
  // A missing or equal area passes silently; a different one is logged before it is replaced, so
  // whoever edits the file learns why it has no effect.
  if (screen.contains("reelsArea") && screen["reelsArea"] != area) {
    platform::Log::Info("Machine " + machine.name + ": the scene places the reels itself; screen.reelsArea is not used");
  }
  screen["reelsArea"] = area;
}

void KoMachineSceneFrame::AddBackground(platform::Node& root, const KoMachineSceneArt& art) {
  // Call this before the screen is built under the same root, or the picture becomes a later
  // sibling and covers it.
  AddScenePicture(root, "Background", art.background, 0, 0, 1280, 720);
}

void KoMachineSceneFrame::FrameTheReels(const KoMachineScreen& screen, const KoMachineSceneArt& art) {
  platform::Node& reels = screen.reels->node();
  const float x = reels.anchoredPosition().x, y = reels.anchoredPosition().y;
  const float w = reels.sizeDelta().x, h = reels.sizeDelta().y;
  platform::Node& back = AddScenePicture(*screen.root, "ReelsBack", art.reelsBack, x, y, w, h);
  // Taking the reels' own index puts the plate directly behind them and moves the reels one place
  // up, hence the fresh read for the frame below.
  back.SetSiblingIndex(reels.GetSiblingIndex());
  platform::Node& frame = AddScenePicture(*screen.root, "ReelsFrame", art.reelsFrame, x - kFrameBorder,
                                          y - kFrameBorder, w + 2 * kFrameBorder, h + 2 * kFrameBorder);
  frame.SetSiblingIndex(reels.GetSiblingIndex() + 1);
  // An offset of 535 from the centre at 640 puts the button at 1175, past the frame's right edge
  // at 1070. A panel without a spin button is left as it is.
  if (platform::Button* spin = screen.bottomPanel->spinButton) spin->node().setAnchoredPosition(kSpinButtonPosition);
}

}  // namespace reelhall
