/*
 * Turns strip texts into rings of symbol identifiers and tells which symbols a spin will end on.
 * ParseStrips has to succeed before the rings hold anything; it also puts the reel back on the
 * base ring at a random node. From there the prediction reads ahead without moving the position,
 * and the motion's step moves it one node at a time. Both follow the ring the position was set on,
 * which can differ from the ring in use after a switch.
 */
#include "maths/KoReelStrips.h"

#include <charconv>
#include <cmath>

#include "platform/base/Log.h"

namespace reelhall {
namespace {

std::optional<int> parseInteger(std::string_view piece) {
  // from_chars takes a minus sign but no plus sign; the strip format allows either.
  if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
  // A lone "+" is empty by now, and "++5" still starts with a plus; both are refused.
  if (piece.empty() || piece.front() == '+') return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // The end check refuses trailing characters, as in "12x"; a number too large for an int comes
  // back as an error code.
  if (ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  return value;
}

int wrap(int64_t index, size_t size) {
  const auto n = static_cast<int64_t>(size);
  // The remainder of a negative index is negative, so the size is added and the remainder taken
  // again: -1 on a ring of 5 gives -1, then 4. The size must not be 0, which callers rule out
  // first.
  return static_cast<int>(((index % n) + n) % n);
}

}  // namespace

std::optional<std::vector<int>> ParseReelStrip(std::string_view text, std::string& error) {
  if (text.empty()) {
    error = "the strip is empty";
    return std::nullopt;
  }
  std::vector<int> ids;
  int position = 0;
  size_t start = 0;
  while (true) {
    const size_t space = text.find(' ', start);
    const std::string_view piece = text.substr(start, space == std::string_view::npos ? text.npos : space - start);
    const bool last = space == std::string_view::npos;
    const std::string place = "position " + std::to_string(position) + ": ";
    // An empty piece means a misplaced space: "1  2" yields one at position 1 with more text to
    // come, while "1 " yields one at the very end.
    if (piece.empty()) {
      error = place + (position == 0 ? "the strip starts with a space"
                       : last        ? "the strip ends with a space"
                                     : "two spaces in a row");
      return std::nullopt;
    }
    const auto value = parseInteger(piece);
    if (!value) {
      error = place + "piece \"" + std::string(piece) + "\" is not an integer";
      return std::nullopt;
    }
    ids.push_back(*value);
    if (last) return ids;
    start = space + 1;
    ++position;
  }
}

void KoReelStrips::SetReelStrips(std::string reelStrip, std::string reelStripFreeSpin) {
  // This has to come first, because the next line moves the base text away.
  _reelStripFS = reelStripFreeSpin.empty() ? reelStrip : std::move(reelStripFreeSpin);
  _reelStrip = std::move(reelStrip);
}

bool KoReelStrips::ParseStrips(std::string_view machineName, platform::Random& random) {
  // Both rings are emptied first and filled only when both texts have parsed, so a failure leaves
  // ready() false.
  _reelStripList.clear();
  _reelStripListFS.clear();
  std::string error;
  auto base = ParseReelStrip(_reelStrip, error);
  if (!base) {
    platform::Log::Error("Machine " + std::string(machineName) + ": reel " + std::to_string(_column) +
                         " base strip: " + error);
    return false;
  }
  auto free = ParseReelStrip(_reelStripFS, error);
  if (!free) {
    platform::Log::Error("Machine " + std::string(machineName) + ": reel " + std::to_string(_column) +
                         " free-game strip: " + error);
    return false;
  }
  _reelStripList = std::move(*base);
  _reelStripListFS = std::move(*free);
  // Reset before the random start, which picks its node on the ring this flag selects.
  _freegame = false;
  SetRandomReelStartPosition(random);
  return true;
}

void KoReelStrips::setFreegame(bool value) { _freegame = value; }

void KoReelStrips::SetRandomReelStartPosition(platform::Random& random) {
  const auto& strip = curReelStripList();
  if (strip.empty()) return;
  _curSymbolNodeOnFS = _freegame;
  _curSymbolNode = random.Range(0, static_cast<int>(strip.size()));
}

int KoReelStrips::GetSymbolIDAtLocation(int location, bool isFreeSpin) const {
  const auto& strip = isFreeSpin ? _reelStripListFS : _reelStripList;
  return strip.empty() ? 0 : strip[wrap(location, strip.size())];
}

int64_t KoReelStrips::TurnsInSpin(float rollTimes, int column, float minSpinDuration, float eachReelStopDelay) {
  // Single precision, as the motion computes it, so prediction and motion never disagree.
  const float duration = static_cast<float>(column - 1) * eachReelStopDelay + minSpinDuration;
  // With rollTimes 10, a minimum of 1 s and a stop delay of 0.5 s, column 0 spins 0.5 s and makes
  // 5 turns, column 2 spins 1.5 s and makes 15.
  return static_cast<int64_t>(std::floor(rollTimes * duration));
}

void KoReelStrips::GetSymbolIDsAtEnd(float minSpinDuration, float eachReelStopDelay, std::span<int> out) const {
  const auto& strip = positionStrip();
  if (strip.empty()) {
    std::fill(out.begin(), out.end(), 0);
    return;
  }
  const int64_t a = TurnsInSpin(_rollTimes, _column, minSpinDuration, eachReelStopDelay);
  // Five turns of 4 nodes are 20 steps, so s is 16 and the output covers the nodes 17 to 20 after
  // the current one. With no full turn s is negative and the output starts at the current node.
  const int64_t s = a * _count - _count;
  int64_t node = _curSymbolNode + (s >= 0 ? s + 1 : 0);
  for (int& id : out) id = strip[wrap(node++, strip.size())];
}

std::vector<int> KoReelStrips::GetSymbolIDsAtEnd(float minSpinDuration, float eachReelStopDelay) const {
  std::vector<int> ids(static_cast<size_t>(std::max(_count, 0)));
  GetSymbolIDsAtEnd(minSpinDuration, eachReelStopDelay, ids);
  return ids;
}

int KoReelStrips::AdvanceSymbolNode() {
  const auto& strip = positionStrip();
  if (strip.empty()) return 0;
  _curSymbolNode = wrap(int64_t{_curSymbolNode} + 1, strip.size());
  return strip[_curSymbolNode];
}

void KoReelStrips::setCurSymbolNode(int index) {
  // The ring is recorded together with the index, so the index is wrapped by the length of the
  // ring it will be read from.
  _curSymbolNodeOnFS = _freegame;
  const auto& strip = curReelStripList();
  _curSymbolNode = strip.empty() ? 0 : wrap(index, strip.size());
}

}  // namespace reelhall
