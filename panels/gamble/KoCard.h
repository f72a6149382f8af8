#pragma once

#include <functional>

#include "panels/gamble/KoCardData.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Image.h"

namespace reelhall {

// One clickable card of a deal: it shows its face or its back and turns over.
class KoCard : public platform::Component {
 public:
  static constexpr float kHalfTurnSeconds = 0.2f;

  const KoCardList2D* cardDatas = &KoCardList2D::Standard();
  platform::Event<KoCard&> selectedEvent;

  void LoadWitValue(KoCardValue value, bool flipped, std::function<void(KoCard&)> selectCallback);
  // Face up (true) or down; with `animate` the card narrows to nothing, changes side and widens
  // back. Nothing when it already lies so.
  void SetFlip(bool value, bool animate);
  // Shows the side `flip` says.
  void Flip();
  const KoCardData& DataForValue(KoCardValue value) const { return cardDatas->at(value); }
  void OnClick();
  void UnsubscribeEvent();

  bool flip() const { return _flip; }
  void setFlip(bool value) { SetFlip(value, true); }
  const KoCardValue& cardValue() const { return _cardValue; }
  void setCardValue(KoCardValue value);
  const KoCardData& data() const { return DataForValue(_cardValue); }
  platform::Button* button() const { return _botton; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Image* _image = nullptr;
  platform::Button* _botton = nullptr;
  std::string _backSprite;
  KoCardValue _cardValue;
  bool _flip = false;
};

}  // namespace reelhall
