#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "maths/KoSymbolType.h"

namespace reelhall {

// A machine's running feature as plain data: what its feature file keeps so that free games, the
// reward that closes them, the farm machine's mill bonus or the gems machine's pick bonus survive a kill or a closed window
// (docs/save-file.md, "Feature file").
struct KoFeatureRecord {
  enum class Phase {
    FreeGames,  // free spins are playing
    Collect,    // the free games are over; their win waits on the reward pop-up
    Mill,       // the farm machine's mill bonus, from its start pop-up to its win pop-up's collect
    Pick,       // the gems machine's pick bonus, from its start pop-up to its win pop-up's collect
    Grave,      // the zombie machine's grave bonus, from its start pop-up to its win pop-up's collect
  };

  // A free-game symbol that holds its cell for the rest of the free game.
  struct StickyCell {
    int column = 0;
    int row = 0;
    KoSymbolType type = KoSymbolType::SymbolNone;
    friend bool operator==(const StickyCell&, const StickyCell&) = default;
  };

  // The mill bonus's tallies.
  struct Mill {
    int64_t coins = 0;
    int freeSpins = 0;
    int multiplier = 0;
    int millSpins = 0;  // left, the turn under way not counted
    int millArrows = 0;
    bool expandWild = false;
    // The slot the turn under way stops on: its prizes are not in the tallies yet.
    std::optional<int> turn;
    // The win pop-up is up: the mill is over (a free-spin scatter skips it), what is left is the
    // collect.
    bool winPopUp = false;
    friend bool operator==(const Mill&, const Mill&) = default;
  };

  // The pick bonus's game: where it stands and the level's tiles.
  struct Pick {
    int multiplier = 0;
    int level = 0;  // from 0
    int strikes = 0;
    int64_t coins = 0;  // won so far; once over, with the strike bonus
    // The values dealt on this level, in tile order; empty before the deal (the start pop-up,
    // the pause between levels).
    std::vector<int64_t> tiles;
    std::vector<int> picked;  // the tiles turned over by a pick on this level
    bool levelWon = false;    // a prize was found here: the next level is due
    bool winPopUp = false;    // the game is over, its total waits on the win pop-up
    friend bool operator==(const Pick&, const Pick&) = default;
  };

  // The grave bonus: the graves it lets the player open and those opened so far. What it has won
  // follows from the prizes, so the record cannot hold a tally that the graves do not explain.
  struct Grave {
    struct Opened {
      int grave = 0;      // its place on the field
      std::string prize;  // the prize's name ("Coins_500")
      friend bool operator==(const Opened&, const Opened&) = default;
    };
    int graves = 0;
    std::vector<Opened> opened;
    bool coinsPaid = false;  // the win pop-up's coins are in the balance; the free games are still to start
    friend bool operator==(const Grave&, const Grave&) = default;
  };

  Phase phase = Phase::FreeGames;
  // Free spins still to play, the one under way included.
  int32_t freeSpins = 0;
  // What the free games won so far, or what the reward pop-up holds: not in the balance yet.
  int64_t win = 0;
  // The bet the free spins play at.
  int64_t totalBet = 0;
  // The free-game panel's multiplier (0 on a panel without one).
  int multiplier = 0;
  // The machine's expanding-wild switch.
  bool expandWild = false;
  std::vector<StickyCell> sticky;
  // The start position of every reel for the free spin under way; empty between spins.
  std::vector<int> spinStops;
  std::optional<Mill> mill;  // in the Mill phase
  std::optional<Pick> pick;  // in the Pick phase
  std::optional<Grave> grave;  // in the Grave phase, or one won during the free games of this record
  // A base-game win the bottom panel holds out of the balance (waiting for the gamble or the next
  // spin, or at stake in an open gamble); alongside any phase. It is always paid before any
  // other win of the record, so a payment under way is this one while it is above 0.
  int64_t heldWin = 0;
  // Written just before a win of the feature (the reward, the mill's coins) went to the balance,
  // which then held this much. A balance that differs from it says the payment was made.
  std::optional<int64_t> balanceBeforePayment;
  // Written just before a gamble's stake (the reward this record holds) left the balance, which
  // then held this much. A balance still at it says the stake never left: it is not owed.
  std::optional<int64_t> balanceBeforeStake;

  // A record written as its win was being paid, read back after a kill: when `balance` shows the
  // payment was made, the win leaves the record, so it is paid neither twice nor never.
  // Likewise a stake that was to leave the balance is owed only when the balance shows it left.
  void Settle(int64_t balance) {
    if (balanceBeforeStake && balance == *balanceBeforeStake && phase == Phase::Collect) win = 0;
    balanceBeforeStake.reset();
    if (!balanceBeforePayment) return;
    if (balance != *balanceBeforePayment) {
      if (heldWin > 0)
        heldWin = 0;
      else
        PaidFeatureWin();
    }
    balanceBeforePayment.reset();
  }

  friend bool operator==(const KoFeatureRecord&, const KoFeatureRecord&) = default;

 private:
  void PaidFeatureWin() {
    if (phase == Phase::Collect) win = 0;
    if (mill) mill->coins = 0;
    if (pick) pick->coins = 0;
    if (grave) grave->coinsPaid = true;
  }
};

}  // namespace reelhall
