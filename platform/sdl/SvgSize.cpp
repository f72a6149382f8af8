#include "platform/sdl/SvgSize.h"

#include <charconv>
#include <cctype>

namespace reelhall::platform {
namespace {

// The value of `name="..."` (or single quotes) inside one tag, if present.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // Must be a whole attribute name: preceded by white space, followed by optional spaces and '='.
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const char quote = tag[i];
    const size_t end = tag.find(quote, i + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(i + 1, end - i - 1);
  }
  return std::nullopt;
}

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) || text.front() == ',')) {
    text.remove_prefix(1);
  }
  return text;
}

// Parses a leading number; advances `text` past it.
std::optional<float> Number(std::string_view& text) {
  text = TrimLeft(text);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  text.remove_prefix(size_t(end - text.data()));
  return value;
}

// A length in user units: a bare number or one in px. Percentages and physical units are left
// to the viewBox.
std::optional<float> Length(std::string_view text) {
  auto value = Number(text);
  if (!value || *value <= 0) return std::nullopt;
  text = TrimLeft(text);
  if (text.empty() || text == "px") return value;
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> ReadSvgSize(std::string_view svg) {
  size_t start = svg.find("<svg");
  while (start != std::string_view::npos && start + 4 < svg.size() &&
         !std::isspace(static_cast<unsigned char>(svg[start + 4])) && svg[start + 4] != '>') {
    start = svg.find("<svg", start + 4);
  }
  if (start == std::string_view::npos) return std::nullopt;
  const size_t end = svg.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = svg.substr(start, end - start);

  auto lengthOf = [&](std::string_view name) -> std::optional<float> {
    auto value = Attribute(tag, name);
    return value ? Length(*value) : std::nullopt;
  };
  const auto width = lengthOf("width");
  const auto height = lengthOf("height");
  if (width && height) return Vec2{*width, *height};

  if (auto viewBox = Attribute(tag, "viewBox")) {
    std::string_view rest = *viewBox;
    auto minX = Number(rest), minY = Number(rest), w = Number(rest), h = Number(rest);
    if (minX && minY && w && h && *w > 0 && *h > 0) {
      // One declared side keeps the viewBox's aspect ratio.
      if (width) return Vec2{*width, *width * *h / *w};
      if (height) return Vec2{*height * *w / *h, *height};
      return Vec2{*w, *h};
    }
  }
  return std::nullopt;
}

}  // namespace reelhall::platform
