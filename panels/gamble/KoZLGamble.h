#pragma once

#include <cstdint>
#include <functional>

#include "machine/KoMachinePorts.h"
#include "maths/bonus/KoCardValue.h"
#include "panels/KoFrontLayer.h"
#include "panels/KoGambleOpener.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace reelhall {

class KoAlertRewardAnim;
class KoBottomPanel;
class KoCard;
class KoZLGambleContent;

// The card gamble's screen: it holds the stake, makes one deal after another while the player
// wins, and pays the stake through its collect pop-up. A won deal doubles the stake, a lost one
// takes it and closes the screen.
class KoZLGamble : public platform::Component, public KoGambleOpener, public KoFrontLayer {
 public:
  using Action = std::function<void()>;
  static constexpr float kBackgroundAlpha = 0.8f;
  static constexpr float kBackgroundSeconds = 0.3f;
  static constexpr float kScaleSeconds = 0.6f;
  static constexpr float kOpenScale = 0.9f;
  static constexpr platform::Color kDisabledTint{0.55f, 0.55f, 0.55f, 1};

  platform::Node* cardParent = nullptr;
  platform::Template contentTemplate;  // a deal: a node with a canvas group and KoZLGambleContent
  platform::Node* screen = nullptr;    // what scales in and out (the board and its pieces)
  platform::Image* background = nullptr;
  platform::Text* betText = nullptr;
  platform::Button* collectButton = nullptr;
  KoAlertRewardAnim* alert = nullptr;
  KoBottomPanel* bottomPanel = nullptr;
  // Where each deal's cards come from: the deck rules with the game's random numbers.
  std::function<KoDealtCards()> dealer;
  // Runs the credit of a collected stake, so the machine can mark its feature file around it;
  // none: the credit runs at once.
  KoPaymentGuard paymentGuard;
  // Told whenever the stake at risk changes (put up, doubled, lost, paid), so the machine can
  // keep it in its feature file.
  platform::Event<> StakeChangedEvent;
  // Runs the take of a stake that waited in the balance (Appear's takeStake), so the machine can
  // record the stake before it leaves; none: the take runs at once.
  KoPaymentGuard stakeGuard;

  void Appear(int64_t stake, Action takeStake) override;
  void Disappear(Action callback);
  void CreateContent();
  void DestroyContent();
  void BackgroundAlpha(float alpha);
  void CardSelected(bool isWin, KoCard& c1, KoCard& c2);
  void ContentResult(bool isWin, KoZLGambleContent& sender);
  void OnCollect();

  int64_t bet() const { return _bet; }
  void setBet(int64_t value);
  bool interactable() const { return _interactable; }
  void setInteractable(bool value);
  bool enable() const { return _enable; }
  void setEnable(bool value);
  KoZLGambleContent* content() const { return _content; }
  // What a kill now would take from the player: the stake while it is in play, or a collected
  // stake until its pop-up has paid it.
  int64_t unpaidStake() const { return _open && !_stakeLost ? _bet : _awaitingCollect; }

  bool inFront() const override { return _open; }
  // Collects when collecting is possible; otherwise a card must be picked first.
  void Dismiss() override;
  platform::Button* mainButton() const override { return _interactable ? collectButton : nullptr; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Puts the screen up with `bet` at stake.
  void Open(int64_t bet);

  KoZLGambleContent* _content = nullptr;
  platform::CanvasGroup* _canvas = nullptr;
  int64_t _bet = 0;
  int64_t _awaitingCollect = 0;
  bool _stakeLost = false;
  bool _interactable = false;
  bool _enable = false;
  bool _open = false;
};

// The classic-seven machine's gamble: the same screen.
class KoCSGamble : public KoZLGamble {};

}  // namespace reelhall
