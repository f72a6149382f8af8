/*
 * Builds the loading bar as a small node tree and shows progress by sliding a full-width fill
 * behind a mask instead of resizing it. Build hands the fill and both labels to the component, and
 * SetValue turns a fraction into a fill offset and a percentage text.
 */
#include "scenes/KoLFProgressBar.h"

#include <algorithm>
#include <cstdio>

#include "panels/KoStyle.h"
#include "platform/Image.h"
#include "platform/RectMask.h"

namespace reelhall {

void KoLFProgressBar::setText(const std::string& caption) {
  if (intoText) intoText->setText(caption);
}

void KoLFProgressBar::SetValue(float v) {
  _value = std::clamp(v, 0.0f, 1.0f);
  // For a bar of 600 x 40 the fill is 584 wide, so 0.375 puts it at -365 and leaves 219 units
  // showing in the window.
  if (bar) bar->setAnchoredPosition({-(bar->sizeDelta().x * (1 - _value)), 0});
  if (percentText) {
    char label[16];
    std::snprintf(label, sizeof label, "%.1f%%", _value * 100);
    percentText->setText(label);
  }
}

KoLFProgressBar& KoLFProgressBar::Build(platform::Node& parent, float width, float height, std::string caption) {
  platform::Node& root = parent.AddChild("ProgressBar");
  root.setSizeDelta({width, height});
  root.AddComponent<platform::Image>("art/loading/progress_back.svg").setRaycastTarget(false);
  KoLFProgressBar& progress = root.AddComponent<KoLFProgressBar>();

  // The fill slides inside a window of the bar's inner size, which cuts off what is outside.
  const float inset = height * 0.2f;
  platform::Node& window = root.AddChild("Window");
  window.setSizeDelta({width - 2 * inset, height - 2 * inset});
  window.AddComponent<platform::RectMask>();
  platform::Node& fill = window.AddChild("Fill");
  fill.setAnchors({0, 0}, {0, 1});
  fill.setPivot({0, 0.5f});
  // The width has to be a real size, not an anchor stretch, because SetValue computes its offset
  // from it.
  fill.setSizeDelta({width - 2 * inset, 0});
  fill.AddComponent<platform::Image>("art/loading/progress_fill.svg").setRaycastTarget(false);
  progress.bar = &fill;

  platform::Node& percent = root.AddChild("Percent");
  percent.setSizeDelta({width, height});
  progress.percentText = &KoStyle::Caption(percent, "", height * 0.5f);

  platform::Node& into = root.AddChild("Caption");
  into.setSizeDelta({width, height});
  into.setAnchoredPosition({0, height});
  progress.intoText = &KoStyle::Caption(into, std::move(caption), height * 0.55f);
  // Comes after the fill and the percentage label are set, since SetValue skips whichever is null.
  progress.SetValue(0);
  return progress;
}

}  // namespace reelhall
