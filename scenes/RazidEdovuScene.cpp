#include "scenes/RazidEdovuScene.h"

#include "machine/KoReels.h"
#include "platform/Image.h"
#include "platform/RectMask.h"
#include "scenes/KoCSMachineScreen.h"
#include "scenes/KoMachineDressing.h"
#include "themes/classic_seven/KoCSBlock.h"
#include "themes/classic_seven/KoCSFreeGameInterface.h"

namespace reelhall {

namespace {

using Area = KoThemedReelsArea;

// The blocks stand beside the reels' frame, as tall as the reels window.
constexpr float kFrameBorder = 30;
constexpr float kBlockWidth = 100;
constexpr float kBlockGap = 10;
constexpr float kBlickHeight = 70;

// A block with its shine, clipped to the block, starting above it and sweeping down.
void AddBlock(platform::Node& root, const char* name, float x) {
  platform::Node& block = AddScenePicture(root, name, RazidEdovuScene::kBlock, x, Area::kY, kBlockWidth, Area::kHeight);
  block.AddComponent<platform::RectMask>();
  platform::Node& blick = block.AddChild("Blick");
  blick.setSizeDelta({kBlockWidth, kBlickHeight});
  blick.setAnchoredPosition({0, Area::kHeight / 2 + KoCSBlock::kOvershoot});
  blick.AddComponent<platform::Image>(RazidEdovuScene::kBlick).setRaycastTarget(false);
  block.AddComponent<KoCSBlock>().blick = &blick;
}

}  // namespace

void RazidEdovuScene::Build(platform::Node& root) const {
  const KoThemedScene classic{kName, kMachineFile, "The classic-seven machine cannot open",
                              {kBackground, kReelsBack, kReelsFrame, kFrameBorder}};
  BuildThemedMachineScene(root, _contentRoot, classic, [](platform::Node& parent, const KoMachineDefinition& machine) {
    AddBlock(parent, "BlockLeft", Area::kX - kFrameBorder - kBlockGap - kBlockWidth);
    AddBlock(parent, "BlockRight", Area::kX + Area::kWidth + kFrameBorder + kBlockGap);
    const KoCSMachineScreen cs = BuildClassicSevenMachineScreen(parent, machine);
    // The background shows the free-game picture while free games run.
    auto& freeGameLook = parent.Find("Background")->AddComponent<KoCSFreeGameInterface>();
    freeGameLook.freeGameSprite = kFreeGameBackground;
    freeGameLook.reels = cs.screen.reels;
    return cs.screen;
  });
}

}  // namespace reelhall
