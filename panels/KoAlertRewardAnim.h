#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "machine/KoMachinePorts.h"
#include "panels/KoAlert.h"
#include "platform/Button.h"
#include "platform/Sequence.h"
#include "platform/Text.h"

namespace reelhall {

class KoBankCoinPanel;

// A pop-up that announces coins: its label counts the reward up, and collect credits it to the
// balance with the balance's own count-up. Every reward pop-up of the game derives from it.
class KoAlertRewardAnim : public KoAlert, public KoRewardNotice {
 public:
  static constexpr float kCountSeconds = 1.0f;

  KoBankCoinPanel* coinPanel = nullptr;  // may be absent: nothing is paid
  platform::Text* rewardLabel = nullptr;
  platform::Button* collectButton = nullptr;
  platform::Button* shareButton = nullptr;  // shown with the collect button while a share sheet is set

  int64_t reward() const { return _reward; }
  void setReward(int64_t value) { _reward = value; }

  void AppearWithReward(int64_t reward, Action callback);
  // A notice: the message on the board, centred on the screen, with no collect button and no
  // count-up (it gives nothing); closes itself after `messageDuration`, and only then.
  void AppearWithMessage(const std::string& message, float messageDuration, Action callback);
  bool showingMessage() const { return _showingMessage; }
  void ShowReward(int64_t reward, KoPaymentGuard guard) override;
  void ShowMessage(const std::string& message, float seconds) override { AppearWithMessage(message, seconds, nullptr); }
  void AnimateRewardCoins(float from, float to);
  void AddCoins();
  // Collects the reward; a notice has nothing to collect.
  void Answer() override;
  virtual void OnDouble() {}
  virtual void EnableShareButton(bool) {}

  void ScaleActionCompleted(bool showBoard) override;
  void Disappear(Action callback) override;

  // A default reward pop-up under `parent`: title picture, board, reward label and a collect
  // button wired to Answer.
  template <class T = KoAlertRewardAnim>
  static T& Build(platform::Node& parent, KoBankCoinPanel* coins, const std::string& titleSprite);

 protected:
  // What the ledger records for the payment.
  virtual std::string_view CoinReason() const;
  // Wires the default tree's pieces; called by Build before the pop-up is attached.
  void Wire(const KoAlertParts& parts, KoBankCoinPanel* coins);

  int64_t _reward = 0;
  bool _showingMessage = false;
  platform::SequenceId _messageClose;
  // Runs the credit of the reward shown now; none: the credit runs by itself.
  KoPaymentGuard _paymentGuard;

 private:
  // A reward shows the collect button and the amount on the board; a notice neither.
  void ShowAsMessage(bool message);
};

template <class T>
T& KoAlertRewardAnim::Build(platform::Node& parent, KoBankCoinPanel* coins, const std::string& titleSprite) {
  auto root = std::make_unique<platform::Node>("RewardAlert");
  const KoAlertParts parts = BuildAlertTree(*root, titleSprite);
  T& alert = root->AddComponent<T>();
  alert.Wire(parts, coins);
  parent.AddChild(std::move(root));
  return alert;
}

}  // namespace reelhall
