#pragma once

#include <SDL.h>

#include <optional>

#include "platform/Backend.h"
#include "platform/sdl/Letterbox.h"

namespace reelhall::platform {

// Translates SDL events into the game's input: pointer positions through the letterbox into
// design units, the keys the game knows, window close as Quit. Touch arrives as SDL's
// synthesised mouse events, so a finger is the pointer.
class SdlInput {
 public:
  static Key ToKey(SDL_Keycode key);
  // `pixelsPerPoint` converts window coordinates (what mouse events carry) to render pixels
  // on high-density screens. Nothing for events the game does not use.
  static std::optional<InputEvent> Translate(const SDL_Event& event, const Letterbox& letterbox,
                                             Vec2 pixelsPerPoint);
};

}  // namespace reelhall::platform
