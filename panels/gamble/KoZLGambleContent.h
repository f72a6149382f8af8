#pragma once

#include <array>
#include <functional>

#include "maths/bonus/KoCardValue.h"
#include "panels/gamble/KoCard.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Node.h"
#include "platform/Sequence.h"

namespace reelhall {

// One deal of the gamble: the dealer's card face up and four face down slide in from the right;
// the player turns one, and the deal tells whether it beat the dealer's.
class KoZLGambleContent : public platform::Component {
 public:
  static constexpr int kCardCount = 5;
  static constexpr float kDealDelay = 0.14f;     // between two cards starting to slide
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kResultDelay = 1.0f;    // from the pick to the winning card rising
  static constexpr float kRiseHeight = 25;
  static constexpr float kRiseSeconds = 0.3f;
  static constexpr float kResultSeconds = 1.2f;  // from the rise to the result
  static constexpr float kFadeSeconds = 0.2f;

  // The deal's result, once its animation has played.
  platform::Event<bool, KoZLGambleContent&> ResultEvent;
  // Raised at once when a card is picked: (win, the dealer's card, the picked card).
  platform::Event<bool, KoCard&, KoCard&> CardSelectedEvent;

  platform::Template cardTemplate;  // a node with an image (the back), a button and a KoCard
  platform::Vec2 cardSize{150, 210};
  float space = 24;

  // Lays out `cards` (the dealer's first), off to the right by one width of the deal, and slides
  // them in; the cards take clicks once the last has arrived.
  void Deal(const KoDealtCards& cards);
  void CardSelected(KoCard& sender);
  platform::Vec2 PositionForIdx(int idx, int count, float offset) const;
  // Stops taking clicks, fades out and is destroyed.
  void Clean();

  bool enable() const { return _enable; }
  void setEnable(bool value);
  KoCard* card(int idx) const { return _cards[static_cast<size_t>(idx)]; }

 protected:
  void Awake() override;

 private:
  KoCard& CardAtIdx(int idx, int count, KoCardValue value);
  void MoveCards(float delay, std::function<void()> callback);
  void ResultAnimation(KoCard& dealer, KoCard& picked, bool win);

  std::array<KoCard*, kCardCount> _cards{};
  platform::CanvasGroup* _canvas = nullptr;
  bool _enable = false;
};

}  // namespace reelhall
