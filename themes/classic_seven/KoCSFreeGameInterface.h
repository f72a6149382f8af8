#pragma once

#include <string>

#include "machine/IFreeGame.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Image.h"
#include "platform/Node.h"

namespace reelhall {

class KoReels;

// The machine's background: another picture while free games run. It follows the controller's
// free-game switch while it is active.
class KoCSFreeGameInterface : public platform::Component, public IFreeGame {
 public:
  std::string freeGameSprite;
  KoReels* reels = nullptr;

  void FreeGameValueChanged(bool value) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string _gamePlaySprite;
  platform::Image* _image = nullptr;
  platform::NodeRef _reelsNode;  // the controller may go first when the scene closes
  platform::EventToken _listening;
};

}  // namespace reelhall
