#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Random.h"

namespace reelhall {

// Parses strip text: decimal symbol identifiers (optional sign) separated by exactly one space.
// On failure returns none and sets `error` to the place and the fault ("position 3: piece "x"
// is not an integer"); positions count pieces from 0.
std::optional<std::vector<int>> ParseReelStrip(std::string_view text, std::string& error);

// The strip model of one reel: its base-game and free-game strips as rings of symbol
// identifiers, the ring in use and the position the next motion starts from. The reel of a
// machine screen owns one; simulation threads own their own with their own generator.
class KoReelStrips {
 public:
  // The free-game strip copies the base strip when its text is empty.
  void SetReelStrips(std::string reelStrip, std::string reelStripFreeSpin);
  // Turns the texts into rings and puts the reel at a random position of the base strip. Bad text
  // is logged with the machine's name and the reel; the reel then stays unusable (false).
  bool ParseStrips(std::string_view machineName, platform::Random& random = platform::Random::Global());
  bool ready() const { return !_reelStripList.empty() && !_reelStripListFS.empty(); }

  bool freegame() const { return _freegame; }
  // Switches the ring in use; the position moves to it at the next SetRandomReelStartPosition.
  void setFreegame(bool value);

  void SetRandomReelStartPosition(platform::Random& random = platform::Random::Global());
  // The identifier at `location` of the free-game or base strip; the index wraps around the
  // ring. 0 (SymbolNone) while the strip is not parsed.
  int GetSymbolIDAtLocation(int location, bool isFreeSpin) const;

  // Full turns a reel makes in a spin: floor(rollTimes * ((column - 1) * stopDelay + minSpin)).
  static int64_t TurnsInSpin(float rollTimes, int column, float minSpinDuration, float eachReelStopDelay);
  // The identifiers rows 0 .. count-1 will show after a spin that starts now: the last `count`
  // positions the motion passes. `out` holds count() entries.
  void GetSymbolIDsAtEnd(float minSpinDuration, float eachReelStopDelay, std::span<int> out) const;
  std::vector<int> GetSymbolIDsAtEnd(float minSpinDuration, float eachReelStopDelay) const;

  // The motion's step: the current position moves to the next node; returns its identifier.
  int AdvanceSymbolNode();
  int curSymbolNode() const { return _curSymbolNode; }
  void setCurSymbolNode(int index);

  const std::string& reelStrip() const { return _reelStrip; }
  const std::string& reelStripFS() const { return _reelStripFS; }
  const std::vector<int>& reelStripList() const { return _reelStripList; }
  const std::vector<int>& reelStripListFS() const { return _reelStripListFS; }
  const std::vector<int>& curReelStripList() const { return _freegame ? _reelStripListFS : _reelStripList; }

  // Symbol nodes on the reel: the visible rows plus one spare above them.
  int count() const { return _count; }
  void setCount(int value) { _count = value; }
  float rollTimes() const { return _rollTimes; }
  void setRollTimes(float value) { _rollTimes = value; }
  int column() const { return _column; }
  void setColumn(int value) { _column = value; }

 private:
  std::string _reelStrip;
  std::string _reelStripFS;
  std::vector<int> _reelStripList;
  std::vector<int> _reelStripListFS;
  bool _freegame = false;
  // The position is a node of one ring: switching strips leaves it on the old ring until the
  // next random start, exactly as a node of a linked ring would stay.
  int _curSymbolNode = 0;
  bool _curSymbolNodeOnFS = false;
  const std::vector<int>& positionStrip() const { return _curSymbolNodeOnFS ? _reelStripListFS : _reelStripList; }
  int _count = 4;
  float _rollTimes = 10;
  int _column = 0;
};

}  // namespace reelhall
