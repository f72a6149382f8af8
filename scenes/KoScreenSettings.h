/*
 * Reads typed values out of a machine's screen JSON, with a default for whatever is absent or of
 * the wrong kind. Object finds a named part, and its result goes as the holder into Number, Text
 * or TextList, which accept null, so callers need not check in between. A missing field is silent
 * because it is optional.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "maths/KoSymbolData.h"
#include "platform/base/Log.h"

namespace reelhall {

// Reads a machine's screen part (its layout). The part is optional: a field of the wrong kind is
// logged and the default used.
class KoScreenSettings {
 public:
  // The JSON is held by reference and must outlive this object, so a temporary must not be passed.
  // The machine's name is kept as a copy for the log.
  KoScreenSettings(const nlohmann::json& screen, std::string machine) : _screen(screen), _machine(std::move(machine)) {}

  // The pointer leads into the screen JSON and lasts as long as that part does. On a screen that
  // is not an object, find returns end(), so it reads as one without fields.
  const nlohmann::json* Object(const char* key) const {
    const auto it = _screen.find(key);
    if (it == _screen.end()) return nullptr;
    if (it->is_object()) return &*it;
    Fault(key, "an object");
    return nullptr;
  }
  // Whole and fractional JSON numbers are both accepted; a number written as text is a fault.
  float Number(const nlohmann::json* holder, const char* key, float fallback) const {
    if (!holder) return fallback;
    const auto it = holder->find(key);
    if (it == holder->end()) return fallback;
    if (it->is_number()) return it->get<float>();
    Fault(key, "a number");
    return fallback;
  }
  // A missing field and an empty text both come back as "", so callers cannot tell them apart.
  std::string Text(const nlohmann::json* holder, const char* key) const {
    if (!holder) return {};
    const auto it = holder->find(key);
    if (it == holder->end()) return {};
    if (it->is_string()) return it->get<std::string>();
    Fault(key, "a text");
    return {};
  }
  // A list of texts; an entry that is not a text is logged and left out, the rest kept.
  std::vector<std::string> TextList(const nlohmann::json* holder, const char* key) const {
    std::vector<std::string> texts;
    if (!holder) return texts;
    const auto it = holder->find(key);
    if (it == holder->end()) return texts;
    if (!it->is_array()) {
      Fault(key, "a list of texts");
      return texts;
    }
    // The list ["a", 3, "b"] gives "a" and "b" with one log line. Later entries move up, so
    // positions in the result can differ from those in the file.
    for (const nlohmann::json& entry : *it) {
      if (entry.is_string())
        texts.push_back(entry.get<std::string>());
      else
        Fault(key, "a list of texts");
    }
    return texts;
  }
  // Without the object, the data keeps its own defaults. With it, a missing duration or delay is
  // 0, and frames that are not texts are left out without a log line.
  KoAnimationData Animation(const char* key) const {
    KoAnimationData data;
    const nlohmann::json* anim = Object(key);
    if (!anim) return data;
    data.duration = Number(anim, "duration", 0);
    data.delay = Number(anim, "delay", 0);
    if (const auto frames = anim->find("frames"); frames != anim->end() && frames->is_array()) {
      for (const nlohmann::json& frame : *frames)
        if (frame.is_string()) data.frames.push_back(frame.get<std::string>());
    }
    return data;
  }
  const nlohmann::json& root() const { return _screen; }

 private:
  void Fault(const char* key, const char* kind) const {
    platform::Log::Error("Machine " + _machine + ": screen." + key + " is not " + kind + "; the default is used");
  }
  const nlohmann::json& _screen;
  std::string _machine;
};

}  // namespace reelhall
