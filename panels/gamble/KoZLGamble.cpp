/*
 * Runs the gamble as a loop of deals around one stake. Appear opens the screen, and the end of the
 * opening tween creates the first deal. A pick reaches CardSelected, which doubles or forfeits the
 * stake at once; ContentResult follows after the deal's animation and either makes the next deal
 * or closes. OnCollect can leave the loop after a win and hands the stake to the pop-up.
 * StakeChangedEvent is raised after the fields change, so a listener can read unpaidStake.
 */
#include "panels/gamble/KoZLGamble.h"

#include <limits>
#include <string>

#include "maths/bonus/KoGambleRules.h"
#include "panels/KoAlertRewardAnim.h"
#include "panels/KoBottomPanel.h"
#include "panels/gamble/KoZLGambleContent.h"
#include "platform/Tween.h"
#include "platform/base/Random.h"

namespace reelhall {

namespace {

// Doubling never runs past the largest coin amount.
int64_t Doubled(int64_t stake) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  // The test comes before the multiplication because signed overflow is undefined; a stake above
  // half the maximum stays at the maximum.
  return stake > kMax / 2 ? kMax : stake * 2;
}

}  // namespace

void KoZLGamble::Awake() {
  _canvas = node().GetComponent<platform::CanvasGroup>();
  if (!dealer) dealer = [] { return KoGambleRules::Deal(platform::Random::Global()); };
  if (collectButton) collectButton->onClick.Subscribe([this] { OnCollect(); }, this);
  setInteractable(false);
  setEnable(false);
}

void KoZLGamble::OnDestroy() {
  // These tweens sit on other nodes, and the screen's completion callbacks use this object, so
  // they are cancelled before it goes.
  if (screen) platform::Tweens(*screen).CancelAll();
  if (background) platform::Tweens(background->node()).CancelAll();
}

void KoZLGamble::setBet(int64_t value) {
  _bet = value;
  if (betText) betText->setText(std::to_string(value));
}

void KoZLGamble::setInteractable(bool value) {
  _interactable = value;
  if (!collectButton) return;
  collectButton->setInteractable(value);
  // Greyed while it cannot be pressed, so the player sees a card must be won first.
  if (auto* picture = collectButton->node().GetComponent<platform::Image>())
    picture->setColor(value ? platform::Color{1, 1, 1, 1} : kDisabledTint);
}

void KoZLGamble::setEnable(bool value) {
  _enable = value;
  if (_canvas) _canvas->setInteractable(value);
}

void KoZLGamble::Appear(int64_t stake, Action takeStake) {
  // While open, a second call does nothing: takeStake is not run, so that stake stays where it
  // was.
  if (_open) return;
  Open(stake);
  // The gamble holds the stake from here, before it leaves where it waited.
  const Action take = [&takeStake] {
    if (takeStake) takeStake();
  };
  // The take refers to a parameter of this call, so a guard must run it before returning and not
  // store it for later.
  if (stakeGuard)
    stakeGuard(take);
  else
    take();
  StakeChangedEvent.Invoke();
}

void KoZLGamble::Open(int64_t bet) {
  _open = true;
  node().SetActive(true);
  setInteractable(false);
  _stakeLost = false;
  setBet(bet);
  BackgroundAlpha(kBackgroundAlpha);
  if (!screen) return;
  platform::Tweens(*screen).CancelAll();
  screen->setLocalScale({0, 0});
  platform::Tweens(*screen)
      .Scale({kOpenScale, kOpenScale}, kScaleSeconds)
      .SetEase(platform::Ease::OutBack)
      .OnComplete([this] {
        // Cards are dealt only once the screen has grown to its full size.
        setEnable(true);
        CreateContent();
      });
}

void KoZLGamble::Disappear(Action callback) {
  if (bottomPanel) bottomPanel->setWin(0);
  setEnable(false);
  BackgroundAlpha(0);
  const auto closed = [this, callback = std::move(callback)] {
    // The gamble counts as open until the shrinking ends, so Appear is refused and inFront stays
    // true meanwhile.
    _open = false;
    node().SetActive(false);
    if (callback) callback();
  };
  if (!screen) {
    closed();
    return;
  }
  platform::Tweens(*screen).CancelAll();
  platform::Tweens(*screen).Scale({0, 0}, kScaleSeconds).SetEase(platform::Ease::InBack).OnComplete(closed);
}

void KoZLGamble::CreateContent() {
  if (!cardParent || !contentTemplate) return;
  platform::Node& n = contentTemplate.Instantiate(*cardParent);
  _content = n.GetComponent<KoZLGambleContent>();
  if (!_content) return;
  // Both events are connected before Deal starts the cards moving, so no pick or result goes
  // unheard.
  _content->ResultEvent.Subscribe([this](bool win, KoZLGambleContent& sender) { ContentResult(win, sender); }, this);
  _content->CardSelectedEvent.Subscribe([this](bool win, KoCard& c1, KoCard& c2) { CardSelected(win, c1, c2); },
                                        this);
  _content->Deal(dealer());
}

void KoZLGamble::DestroyContent() {
  if (!_content) return;
  // Unsubscribing comes first because the old deal lives on while it fades; clearing the pointer
  // then makes a second call harmless.
  _content->ResultEvent.UnsubscribeOwner(this);
  _content->CardSelectedEvent.UnsubscribeOwner(this);
  _content->Clean();
  _content = nullptr;
}

void KoZLGamble::BackgroundAlpha(float alpha) {
  if (!background) return;
  platform::Tweens(background->node()).CancelAll();
  platform::Tweens(background->node()).Alpha(alpha, kBackgroundSeconds);
}

void KoZLGamble::CardSelected(bool isWin, KoCard&, KoCard&) {
  // The stake doubles the moment the winning card is turned, since collecting is possible from
  // then on: a collect before the next deal pays the doubled stake.
  if (isWin)
    setBet(Doubled(_bet));
  else
    _stakeLost = true;
  // A win opens collecting here, 2.2 seconds (1.0 + 1.2) before the deal reports its result. A
  // stake of 100 is already 200 by then.
  setInteractable(isWin);
  StakeChangedEvent.Invoke();
}

void KoZLGamble::ContentResult(bool isWin, KoZLGambleContent&) {
  DestroyContent();
  // After a win this stays on through the next deal, so the player may still collect until a
  // losing card is picked.
  setInteractable(isWin);
  if (!isWin) {
    // The lost amount stays on show until now, though _stakeLost has kept it out of unpaidStake
    // since the pick.
    setBet(0);
    Disappear(nullptr);
    return;
  }
  CreateContent();
}

void KoZLGamble::OnCollect() {
  if (!_open || !_interactable) return;
  const int64_t stake = _bet;
  // Keeps the amount known to unpaidStake after the screen has closed and until the pop-up pays.
  _awaitingCollect = stake;
  setInteractable(false);
  Disappear(nullptr);
  // A collect may come between a winning pick and its result; dropping the deal here keeps
  // ContentResult from starting another one.
  DestroyContent();
  if (!alert) return;
  alert->ShowReward(stake, [this](const std::function<void()>& credit) {
    // Out of the gamble as it goes into the balance: the stake is never owed by both.
    const auto pay = [this, &credit] {
      _awaitingCollect = 0;
      credit();
    };
    if (paymentGuard)
      paymentGuard(pay);
    else
      pay();
    // Raised after the payment, when _awaitingCollect is already zero.
    StakeChangedEvent.Invoke();
  });
}

void KoZLGamble::Dismiss() {
  if (_interactable) OnCollect();
}

}  // namespace reelhall
