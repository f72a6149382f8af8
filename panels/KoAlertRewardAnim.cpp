#include "panels/KoAlertRewardAnim.h"

#include <utility>

#include "panels/KoBankCoinPanel.h"
#include "panels/KoStyle.h"
#include "panels/KoUtilities.h"
#include "platform/Engine.h"
#include "platform/Image.h"

namespace reelhall {
namespace {

// The amount stands a little above the board's middle, clear of the collect button.
constexpr platform::Vec2 kRewardLabelPosition{0, 20};

}  // namespace

void KoAlertRewardAnim::ShowReward(int64_t reward, KoPaymentGuard guard) {
  AppearWithReward(reward, nullptr);
  _paymentGuard = std::move(guard);
}

void KoAlertRewardAnim::AppearWithReward(int64_t reward, Action callback) {
  _reward = reward;
  _paymentGuard = {};
  platform::Sequences(node()).Cancel(_messageClose);
  _messageClose = {};
  ShowAsMessage(false);
  Appear(true, std::move(callback));
}

void KoAlertRewardAnim::AppearWithMessage(const std::string& message, float messageDuration, Action callback) {
  // Nothing to collect: not even the reward an earlier pop-up left here.
  _reward = 0;
  ShowAsMessage(true);
  if (rewardLabel) rewardLabel->setText(message);
  Appear(true, nullptr);
  // Only time closes a message: out of the live tree, where none passes, it stays up and
  // `callback` waits, rather than closing before anyone could read it.
  platform::Engine* live = engine();
  if (!live) return;
  if (_messageClose) live->sequences().Cancel(_messageClose);
  _messageClose = live->sequences().DelayedCall(&node(), messageDuration, [this, callback = std::move(callback)] {
    _messageClose = {};
    Disappear(callback);
  });
}

void KoAlertRewardAnim::ShowAsMessage(bool message) {
  _showingMessage = message;
  if (collectButton) collectButton->node().SetActive(!message);
  if (shareButton) shareButton->node().SetActive(!message && share);
  if (!rewardLabel) return;
  // The label rides on the board: a message sits at the middle of the screen wherever the
  // board stands.
  const platform::Vec2 boardCentre = board ? board->anchoredPosition() : platform::Vec2{};
  rewardLabel->node().setAnchoredPosition(message ? -boardCentre : kRewardLabelPosition);
}

void KoAlertRewardAnim::ScaleActionCompleted(bool showBoard) {
  KoAlert::ScaleActionCompleted(showBoard);
  if (showBoard && !_showingMessage) AnimateRewardCoins(0, float(_reward));
}

void KoAlertRewardAnim::AnimateRewardCoins(float from, float to) {
  if (rewardLabel) KoUtilities::LabelAction(*rewardLabel, from, to, kCountSeconds, true, false);
}

void KoAlertRewardAnim::AddCoins() {
  // Pays nothing without a coin panel or for a reward below 1. `_reward` is not reset here, so the
  // guard in OnCollect is what limits presses to one payment.
  if (coinPanel && _reward >= 1) coinPanel->AddWithAnimation(_reward, kCountSeconds, CoinReason());
}

void KoAlertRewardAnim::Answer() {
  // The buttons still take presses while the pop-up fades out; only the first collect pays.
  if (!_active || _closing || _showingMessage) return;
  if (const KoPaymentGuard guard = std::exchange(_paymentGuard, {}))
    guard([this] { AddCoins(); });
  else
    AddCoins();
  Disappear(nullptr);
}

void KoAlertRewardAnim::Disappear(Action callback) {
  if (rewardLabel) {
    platform::Tweens(rewardLabel->node()).CancelAll();
    rewardLabel->setText("");
  }
  KoAlert::Disappear(std::move(callback));
}

std::string_view KoAlertRewardAnim::CoinReason() const { return KoCoinReason::Reward; }

void KoAlertRewardAnim::Wire(const KoAlertParts& parts, KoBankCoinPanel* coins) {
  title = parts.title;
  board = parts.board;
  canvas = parts.canvas;
  innerCanvas = parts.innerCanvas;
  coinPanel = coins;

  // The label rides on the board picture, so it slides in with it.
  platform::Node& boardPicture = parts.board->GetChild(0);
  platform::Node& label = boardPicture.AddChild("Reward");
  label.setSizeDelta({700, 90});
  label.setAnchoredPosition(kRewardLabelPosition);
  platform::Text& text = KoStyle::Caption(label, "", 64, KoStyle::Headline);
  text.setInlineSprites({"art/ui/coin.svg"});
  text.setGradient(KoPalette::PaleGold, KoPalette::DeepGold);
  rewardLabel = &text;

  platform::Node& collect = parts.buttons->AddChild("Collect");
  collect.setSizeDelta({260, 86});
  collect.setAnchoredPosition({0, -250});
  collect.AddComponent<platform::Image>("art/ui/button_collect.svg");
  collectButton = &collect.AddComponent<platform::Button>();
  collectButton->onClick.Subscribe([this] { Answer(); });
  platform::Node& caption = collect.AddChild("Caption");
  caption.StretchToParent();
  KoStyle::Caption(caption, "COLLECT", 34, KoStyle::ButtonCaption);

  platform::Node& shareNode = parts.buttons->AddChild("Share");
  shareNode.setSizeDelta({96, 72});
  shareNode.setAnchoredPosition({210, -250});
  shareNode.AddComponent<platform::Image>("art/social/icon_camera.svg");
  shareButton = &shareNode.AddComponent<platform::Button>();
  shareButton->onClick.Subscribe([this] { OnShare(); });
}

}  // namespace reelhall
