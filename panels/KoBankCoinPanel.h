#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Tween.h"

namespace reelhall {

// Why the balance changed; what the ledger reports beside the amount.
struct KoCoinReason {
  static constexpr std::string_view Bet = "bet";            // a paid spin
  static constexpr std::string_view Win = "win";            // a base-game spin win
  static constexpr std::string_view Reward = "reward";      // a collected pop-up reward
  static constexpr std::string_view LevelUp = "levelup";    // the level-up pop-up
  static constexpr std::string_view Purchase = "purchase";  // the coin store
  static constexpr std::string_view Wheel = "wheel";        // the lobby's bonus wheel
  static constexpr std::string_view DailyReward = "dailyreward";  // the lobby's daily reward
  static constexpr std::string_view Present = "present";    // the lobby's present
  static constexpr std::string_view Ad = "ad";              // a rewarded video in the lobby
  static constexpr std::string_view GambleStake = "gamblestake";  // a credited win put at stake
  static constexpr std::string_view Gamble = "gamble";      // a collected gamble stake
  static constexpr std::string_view Invite = "invite";      // friends invited through the social network
  static constexpr std::string_view Unspecified = "unspecified";
};

// One change of the balance, as the ledger hears it.
struct KoCoinChange {
  int64_t amount = 0;   // coins added (negative: taken)
  int64_t balance = 0;  // the balance after the change
  std::string reason;
};

// The coin balance of a screen. Every change of the player's coins passes through here: the
// stored balance (and the profile's `coins`, saved at once) changes immediately, only the label
// may count up behind it.
class KoBankCoinPanel : public platform::Component {
 public:
  // Told every change of the balance on any screen: lets tests and the soak prove that each
  // coin is created or taken exactly once.
  static inline platform::Event<const KoCoinChange&> CoinLedgerEvent;
  // Raised by the coin store when a purchase succeeded, with the coins bought; every active
  // coin panel credits them.
  static inline platform::Event<int64_t> PurchaseSucceededEvent;

  // Raised after every change of the balance.
  platform::Event<KoBankCoinPanel&> bankValueChanged;

  platform::Text* text = nullptr;    // shows the balance
  platform::Template particle;       // coin effect that flies to the balance
  platform::Node* coinIcon = nullptr;  // where the coins fly to
  bool formatText = true;            // compact money format, else grouped digits

  int64_t bank() const { return _bank; }
  void setBank(int64_t value, std::string_view reason = KoCoinReason::Unspecified);
  // Writes the balance to the profile and raises bankValueChanged.
  void ValueChanged();
  std::string Format(float value) const;

  // Adds with the label counting up for 1 s.
  void Add(int64_t coins);
  // Animated: the label counts up for 1 s; else the label jumps. The balance changes at once.
  void Add(int64_t coins, bool animate, std::string_view reason = KoCoinReason::Unspecified);
  // Coins fly from `from` to the balance; the label counts for as long as they fly.
  void Add(int64_t coins, platform::Node& from, std::string_view reason = KoCoinReason::Unspecified);
  void AddWithAnimation(int64_t value, float duration, std::string_view reason = KoCoinReason::Unspecified);
  // Starts the coin effect at `from`; returns its duration (0 without an effect).
  float AddParticle(platform::Node& from);
  // Counts `label` from `from` to `to` in `time` seconds in this panel's format.
  platform::TweenId LabelAction(platform::Text& label, float from, float to, float time);
  void HandleSuccessPurchase(int64_t purchasedCoins);

  // The default balance: coin icon and label, `size` wide, centred under `parent`.
  static KoBankCoinPanel& Build(platform::Node& parent, platform::Vec2 size = {300, 60});

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Change(int64_t amount, std::string_view reason);
  void StopCountUp();

  int64_t _bank = 0;
  platform::TweenId _countUp;
};

}  // namespace reelhall
