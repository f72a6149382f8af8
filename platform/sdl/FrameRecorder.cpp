#include "platform/sdl/FrameRecorder.h"

#include <utility>

namespace reelhall::platform {

void FrameRecorder::BeginFrame() {
  // Swapped rather than copied: the next frame reuses the storage of the one before last.
  std::swap(_last, _frame);
  _frame.clear();
}

void FrameRecorder::Paint() {
  for (const Draw& draw : _frame) {
    if (const auto* clear = std::get_if<ClearDraw>(&draw)) {
      _painter.Clear(clear->color);
    } else if (const auto* image = std::get_if<ImageDraw>(&draw)) {
      _painter.DrawImage(*image);
    } else if (const auto* text = std::get_if<TextDraw>(&draw)) {
      _painter.DrawText(*text);
    } else {
      _painter.DrawShape(std::get<ShapeDraw>(draw));
    }
  }
}

}  // namespace reelhall::platform
