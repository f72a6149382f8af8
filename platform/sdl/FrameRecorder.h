#pragma once

#include <variant>
#include <vector>

#include "platform/Backend.h"

namespace reelhall::platform {

// The renderer the engine draws a window frame into: it keeps the frame's draws instead of
// painting them, so the backend can tell a frame that repeats the last one (nothing moved) and
// leave it unpainted. Measurements go straight to the painter, which paints a kept frame.
class FrameRecorder final : public Renderer {
 public:
  explicit FrameRecorder(Renderer& painter) : _painter(painter) {}

  // Starts the next frame's record; the frame recorded so far becomes the last one.
  void BeginFrame();
  // The frame recorded since BeginFrame draws exactly what the last one drew.
  bool RepeatsLastFrame() const { return _frame == _last; }
  // Paints the frame recorded since BeginFrame, in its order.
  void Paint();

  void Clear(Color color) override { _frame.emplace_back(ClearDraw{color}); }
  void DrawImage(const ImageDraw& image) override { _frame.emplace_back(image); }
  void DrawText(const TextDraw& text) override { _frame.emplace_back(text); }
  void DrawShape(const ShapeDraw& shape) override { _frame.emplace_back(shape); }
  float MeasureText(const std::vector<TextRun>& runs, float fontSize, bool bold) override {
    return _painter.MeasureText(runs, fontSize, bold);
  }
  TextBlockSize MeasureTextBlock(const TextDraw& text) override { return _painter.MeasureTextBlock(text); }
  Vec2 SpriteNativeSize(const std::string& sprite) override { return _painter.SpriteNativeSize(sprite); }

 private:
  struct ClearDraw {
    Color color;
    friend bool operator==(const ClearDraw&, const ClearDraw&) = default;
  };
  using Draw = std::variant<ClearDraw, ImageDraw, TextDraw, ShapeDraw>;

  Renderer& _painter;
  std::vector<Draw> _frame;
  std::vector<Draw> _last;
};

}  // namespace reelhall::platform
