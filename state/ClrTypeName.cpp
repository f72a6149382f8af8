/*
 * Parses .NET type-name text by recursive descent into a tree of ClrTypeName. One NameParser holds
 * the text and a cursor that its steps share: Type reads a name, calls itself for bracketed
 * arguments, then takes array marks and the assembly. Parse accepts the result only when the
 * cursor has reached the end, so leftover characters make it fail.
 */
#include "state/ClrTypeName.h"

namespace reelhall {
namespace {

constexpr int kMaxDepth = 8;

std::string_view trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

class NameParser {
 public:
  explicit NameParser(std::string_view text) : _text(text) {}

  // type := name ['[' '[' qualified ']' (',' '[' qualified ']')* ']'] ('[]')* ; nothing may follow
  // except ", assembly" when `qualified`.
  std::optional<ClrTypeName> Type(int depth, bool qualified) {
    // The outermost type is depth 0, so eight nested levels of arguments pass and a ninth is
    // refused, which bounds the recursion whatever the text.
    if (depth > kMaxDepth) return std::nullopt;
    ClrTypeName type;
    const size_t start = _pos;
    while (_pos < _text.size() && _text[_pos] != '[' && _text[_pos] != ']' && _text[_pos] != ',') ++_pos;
    type.name = std::string(trim(_text.substr(start, _pos - start)));
    if (type.name.empty()) return std::nullopt;
    // "[[" opens arguments while "[]" marks an array. Only the outer bracket is consumed here,
    // because each pass of the loop takes its own inner one.
    if (Peek("[[")) {
      ++_pos;
      while (true) {
        if (!Take('[')) return std::nullopt;
        auto argument = Type(depth + 1, true);
        if (!argument || !Take(']')) return std::nullopt;
        type.arguments.push_back(std::move(*argument));
        if (Take(']')) break;
        if (!Take(',')) return std::nullopt;
      }
    }
    while (Peek("[]")) {
      _pos += 2;
      ++type.arrayRank;
    }
    if (qualified && Take(',')) {
      // The assembly runs to the closing bracket, so the commas before its version and other
      // details stay inside it.
      const size_t assemblyStart = _pos;
      while (_pos < _text.size() && _text[_pos] != ']') ++_pos;
      type.assembly = std::string(trim(_text.substr(assemblyStart, _pos - assemblyStart)));
    }
    return type;
  }

  bool AtEnd() const { return _pos == _text.size(); }

 private:
  bool Peek(std::string_view what) const { return _text.substr(_pos, what.size()) == what; }
  bool Take(char c) {
    if (_pos < _text.size() && _text[_pos] == c) {
      ++_pos;
      return true;
    }
    return false;
  }

  std::string_view _text;
  size_t _pos = 0;
};

}  // namespace

std::optional<ClrTypeName> ClrTypeName::Parse(std::string_view text) {
  NameParser parser(text);
  auto type = parser.Type(0, true);
  if (!type || !parser.AtEnd()) return std::nullopt;
  return type;
}

bool ClrTypeName::Is(std::string_view expectedName, std::initializer_list<std::string_view> argumentNames) const {
  if (name != expectedName || arguments.size() != argumentNames.size()) return false;
  size_t i = 0;
  for (std::string_view argument : argumentNames) {
    if (arguments[i].name != argument || !arguments[i].arguments.empty() || arguments[i].arrayRank != 0) return false;
    ++i;
  }
  return true;
}

}  // namespace reelhall
