#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "state/KoFeatureRecord.h"

namespace reelhall {

// What the machine controller needs of the screen around its reels. The controller declares
// these and talks only to them; the panels implement them and the screen builder wires them, so
// the machine screen never includes a panel.

// Where the bet comes from and where a base-game win goes: the bet panel under the reels.
class KoBetSource {
 public:
  virtual ~KoBetSource() = default;
  virtual int64_t totalBet() const = 0;
  // The balance covers one spin at the current bet.
  virtual bool CanSpin() const = 0;
  // Takes one spin's bet from the balance and gives the spin's experience.
  virtual void PayBet() = 0;
  // Shows the spin's win and credits it where the machine's panel credits wins.
  virtual void setWin(int64_t value) = 0;
  // Every button but the spin button follows the reels: off while they run.
  virtual void SetEnable(bool value) = 0;
  // The spin button: off while a free game spins by itself.
  virtual void setEnableSpin(bool value) = 0;
};

// The count and the winnings of a running free game: the free-game panel.
class KoFreeGameCounter {
 public:
  virtual ~KoFreeGameCounter() = default;
  virtual int32_t freeSpins() const = 0;
  virtual void setFreeSpins(int32_t value) = 0;
  virtual int64_t win() const = 0;
  virtual void setWin(int64_t value) = 0;
  // Adds a free spin's win; the balance is paid when the free game ends.
  virtual void AddWin(int64_t value) = 0;
};

// The way to more coins when the balance cannot pay the bet: the coin store's entrance.
class KoStoreEntrance {
 public:
  virtual ~KoStoreEntrance() = default;
  virtual void OnBuyCoins() = 0;
};

// Runs the step that credits a collected reward to the balance, so that the machine can mark its
// feature file on either side of it.
using KoPaymentGuard = std::function<void(const std::function<void()>& credit)>;

// The pop-up over the reels: a reward the player collects into the balance (the free-game
// total), or a notice that closes by itself (a re-trigger's "MORE SPINS!").
class KoRewardNotice {
 public:
  virtual ~KoRewardNotice() = default;
  // On collect the credit runs inside `guard` (at once without one).
  virtual void ShowReward(int64_t reward, KoPaymentGuard guard) = 0;
  virtual void ShowMessage(const std::string& message, float seconds) = 0;
};

// Where the machine keeps its running feature (free games, their reward, a theme's bonus), so a
// kill or a closed window does not lose it: the machine's feature file in the data folder.
class KoFeatureStore {
 public:
  virtual ~KoFeatureStore() = default;
  // What the last run left; none when nothing was left (or what was left could not be read, which
  // the store sets aside itself).
  virtual std::optional<KoFeatureRecord> Load() = 0;
  virtual void Save(const KoFeatureRecord& record) = 0;
  virtual void Remove() = 0;
  // Keeps a record this machine cannot play out of the way, not deleted.
  virtual void SetAside(const std::string& reason) = 0;
};

// The celebration of a big win over the reels ("BIG WIN", "HUGE WIN", "MEGA WIN"). It only
// shows the coins: they reach the balance where every win does.
class KoWinCelebration {
 public:
  virtual ~KoWinCelebration() = default;
  // Celebrates `win`, played at `totalBet`; `closed` runs once the celebration has gone.
  virtual void Celebrate(int64_t win, int64_t totalBet, std::function<void()> closed) = 0;
};

// Whatever waits for the player in front of the reels: a pop-up to collect or answer, a bonus
// game, the pay table. The spin cycle's automatic steps (the next auto-spin, the next free spin)
// hold while one is up and go on once it has closed.
class KoPopUpWatch {
 public:
  virtual ~KoPopUpWatch() = default;
  virtual bool popUpWaiting() const = 0;
};

// The app-wide switch of expanding wilds, kept across scenes by the game manager.
class KoExpandWildSetting {
 public:
  virtual ~KoExpandWildSetting() = default;
  virtual bool expandWild() const = 0;
  virtual void setExpandWild(bool value) = 0;
};

}  // namespace reelhall
