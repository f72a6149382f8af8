#pragma once

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace reelhall {

// The prize board inside a bonus win pop-up: the free-game multiplier, the free spins and the
// expanding-wild mark, each shown only when won.
class KoLFBGAlertBoard : public platform::Component {
 public:
  platform::Node* multiplierNode = nullptr;
  platform::Text* multiplierLabel = nullptr;
  platform::Node* freeSpinsNode = nullptr;
  platform::Text* freeSpinsLabel = nullptr;
  platform::Node* expandWildNode = nullptr;

  int multiplier() const { return _multiplier; }
  void setMultiplier(int value);
  int freeSpins() const { return _freeSpins; }
  void setFreeSpins(int value);
  bool expandWild() const { return _expandWild; }
  void setExpandWild(bool value);

 private:
  int _multiplier = 0;
  int _freeSpins = 0;
  bool _expandWild = false;
};

}  // namespace reelhall
