/*
 * Turns one SDL event into at most one game event and keeps no state between calls. Mouse events
 * pass through the scaling and letterbox mapping, key events through ToKey, and whatever has no
 * counterpart in the game comes back as nothing.
 */
#include "platform/sdl/SdlInput.h"

namespace reelhall::platform {

Key SdlInput::ToKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    // Both Enter keys give the same game key, so callers cannot tell them apart.
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_m: return Key::M;
    case SDLK_F11: return Key::F11;
    case SDLK_F12: return Key::F12;
    case SDLK_b: return Key::B;
    case SDLK_f: return Key::F;
    case SDLK_BACKSPACE: return Key::Backspace;
    default: return Key::Unknown;
  }
}

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event, const Letterbox& letterbox,
                                              Vec2 pixelsPerPoint) {
  // Scaling comes before the letterbox, which works in render pixels: with 2 pixels per point, a
  // click at x 100 is looked up at pixel 200.
  auto pointer = [&](InputEvent::Kind kind, int x, int y) {
    InputEvent out;
    out.kind = kind;
    out.position = letterbox.ToDesign({float(x) * pixelsPerPoint.x, float(y) * pixelsPerPoint.y});
    return out;
  };
  switch (event.type) {
    case SDL_QUIT: {
      InputEvent quit;
      quit.kind = InputEvent::Kind::Quit;
      return quit;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other buttons are dropped on press and release alike, so no unmatched PointerUp gets
      // through.
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return pointer(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
                     event.button.x, event.button.y);
    case SDL_MOUSEMOTION: return pointer(InputEvent::Kind::PointerMove, event.motion.x, event.motion.y);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const Key key = ToKey(event.key.keysym.sym);
      if (key == Key::Unknown) return std::nullopt;
      InputEvent out;
      out.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
      out.key = key;
      // Held keys arrive as further KeyDown events with this flag set.
      out.repeat = event.key.repeat != 0;
      return out;
    }
    case SDL_TEXTINPUT: {
      InputEvent out;
      out.kind = InputEvent::Kind::Text;
      out.text = event.text.text;
      return out;
    }
    default: return std::nullopt;
  }
}

}  // namespace reelhall::platform
