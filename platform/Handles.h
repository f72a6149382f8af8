#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/Time.h"

namespace reelhall::platform {

// The id of something started (a tween, a sequence): a slot index and the slot's generation.
// Once the thing ends its slot's generation moves on, so an old id never reaches whatever
// reuses the slot. Ids of different kinds are different types.
template <class Kind>
struct Id {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 = none
  explicit operator bool() const { return generation != 0; }
  uint64_t value() const { return (uint64_t{generation} << 32) | index; }
  friend bool operator==(const Id&, const Id&) = default;
};

// Slots of running things addressed by generational ids. Ending a slot only marks it; its
// storage is reclaimed by Reclaim() at a point where no callback of it can be running.
template <class Kind, class Item>
class GenerationalPool {
 public:
  using IdType = Id<Kind>;

  IdType Add(Item item) {
    uint32_t index;
    if (!_free.empty()) {
      index = _free.back();
      _free.pop_back();
    } else {
      index = static_cast<uint32_t>(_slots.size());
      _slots.push_back({});
    }
    Slot& slot = _slots[index];
    slot.item = std::move(item);
    slot.running = true;
    _running.push_back(index);
    return {index, slot.generation};
  }

  // The running item of an id; nullptr for ended, cancelled or reused ids.
  Item* Find(IdType id) {
    if (!id || id.index >= _slots.size()) return nullptr;
    Slot& slot = _slots[id.index];
    return slot.running && slot.generation == id.generation ? &slot.item : nullptr;
  }
  bool End(IdType id) {
    if (!Find(id)) return false;
    EndAt(id.index);
    return true;
  }
  void EndAt(uint32_t index) {
    Slot& slot = _slots[index];
    if (!slot.running) return;
    slot.running = false;
    if (++slot.generation == 0) slot.generation = 1;
  }

  // Running slot indices in start order; items started while walking it are appended.
  const std::vector<uint32_t>& running() const { return _running; }
  bool IsRunningAt(uint32_t index) const { return _slots[index].running; }
  Item& At(uint32_t index) { return _slots[index].item; }
  size_t runningCount() const {
    size_t n = 0;
    for (uint32_t i : _running) n += _slots[i].running ? 1 : 0;
    return n;
  }

  // Visits every item that was running when the walk began and is still running, once its owner
  // is alive (an item whose owner has gone ends silently) and unless it was started during
  // `frame`: things started in a frame count time from the next one. Items started by `visit`
  // are appended past the walk and wait for the next one. Then reclaims the ended slots.
  template <class Visit>
  void StepRunning(FrameNumber frame, Visit&& visit) {
    const size_t count = _running.size();
    for (size_t i = 0; i < count; ++i) {
      const uint32_t index = _running[i];
      if (!IsRunningAt(index)) continue;
      Item& item = At(index);
      if (item.hasOwner && !item.owner.alive()) {
        EndAt(index);
        continue;
      }
      if (item.bornFrame == frame) continue;
      visit(index, item);
    }
    Reclaim();
  }

  // Drops ended items (and the callbacks they hold) and frees their slots.
  void Reclaim() {
    size_t kept = 0;
    for (uint32_t index : _running) {
      if (_slots[index].running) {
        _running[kept++] = index;
      } else {
        _slots[index].item = Item{};
        _free.push_back(index);
      }
    }
    _running.resize(kept);
  }

 private:
  struct Slot {
    Item item{};
    uint32_t generation = 1;
    bool running = false;
  };
  std::deque<Slot> _slots;  // a deque: an item whose callback runs stays put while others are added
  std::vector<uint32_t> _running;
  std::vector<uint32_t> _free;
};

}  // namespace reelhall::platform
