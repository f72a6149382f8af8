#pragma once

namespace reelhall {

// The store's purchase restore (it acts on the platforms whose stores restore); the store
// plugs its own in.
class IKoPurchaseRestorer {
 public:
  virtual ~IKoPurchaseRestorer() = default;
  virtual void RestorePurchases() = 0;
};

// The game's store page, for rating; the game manager plugs its own in.
class IKoRating {
 public:
  virtual ~IKoRating() = default;
  virtual void Rate() = 0;
};

}  // namespace reelhall
