/*
 * Times one frame of a busy scene on the headless harness: the nodes and endless tweens are set up
 * once, then the loop only runs frames, and the draw and tween counts are reported beside the
 * time.
 */
#include <benchmark/benchmark.h>

#include "platform/Image.h"
#include "platform/base/Log.h"
#include "platform/Text.h"
#include "platform/headless/Harness.h"

namespace reelhall::platform {
namespace {

// A machine screen's worth of nodes: 2,000 nodes in panels of 20 (images, every tenth a text
// label), with 500 endless tweens moving, fading and counting, drawn every frame.
void BM_FrameWith2000NodesAnd500Tweens(benchmark::State& state) {
  // Drops log lines, so writing them does not count in the frame time.
  Log::SetSink([](LogLevel, std::string_view) {});
  Harness harness;
  Engine& engine = harness.engine();
  std::vector<Node*> nodes;
  for (int panel = 0; panel < 100; ++panel) {
    Node& group = harness.scene().AddChild("Panel");
    // A 10 by 10 layout around the centre: panel 37 lands at x 250, y -90.
    group.setAnchoredPosition({static_cast<float>(panel % 10) * 100 - 450, static_cast<float>(panel / 10) * 60 - 270});
    nodes.push_back(&group);
    for (int i = 0; i < 19; ++i) {
      Node& node = group.AddChild("Symbol");
      node.setSizeDelta({40, 40});
      node.setAnchoredPosition({static_cast<float>(i) * 4, 0});
      if (i % 10 == 0) {
        node.AddComponent<Text>("<sprite=0> 12,500").setInlineSprites({"art/coin.svg"});
      } else {
        node.AddComponent<Image>("art/symbol.svg");
      }
      nodes.push_back(&node);
    }
  }
  float sink = 0;
  for (int i = 0; i < 500; ++i) {
    // The index is odd and panels sit at multiples of 20, so only symbols are tweened; the last
    // index, 1997, stays inside the 2,000 nodes.
    Node& node = *nodes[static_cast<size_t>(i) * 4 + 1];
    switch (i % 3) {
      case 0: engine.tweens().Move(node, {0, 30}, 0.8f).SetLoops(-1).SetPingPong().SetEase(Ease::InOutSine); break;
      case 1: engine.tweens().Alpha(node, 0.2f, 1.2f).SetLoops(-1).SetPingPong(); break;
      default: engine.tweens().Value(&node, 0, 1000, 2.0f, [&sink](float v) { sink += v; }).SetLoops(-1); break;
    }
  }
  // Two untimed frames keep first-frame work out of the measurement.
  harness.advanceFrames(2);
  for (auto _ : state) {
    engine.RunFrame(1.0 / 60);
    benchmark::DoNotOptimize(sink);
  }
  state.counters["draws"] = static_cast<double>(harness.draws().lastFrame().size());
  state.counters["tweens"] = static_cast<double>(engine.tweens().runningCount());
}
BENCHMARK(BM_FrameWith2000NodesAnd500Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace reelhall::platform

BENCHMARK_MAIN();
