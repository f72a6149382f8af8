#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace reelhall::platform {

// Identifies one subscription of an event; 0 is none.
struct EventToken {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(const EventToken&, const EventToken&) = default;
};

// What a listener that returns a result wants after being told.
enum class ListenerResult { Stay, Unsubscribe };

// A multicast callback (the game's `...Event`s). Listeners may subscribe and unsubscribe,
// themselves or others, while the event is being raised: a listener added during a dispatch
// is first told at the next one, a listener removed during a dispatch is not told again.
// An owner key (usually `this` of the subscribing object) lets an object drop all its
// subscriptions at once.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  EventToken Subscribe(Listener listener, const void* owner = nullptr) {
    const EventToken token{++_lastToken};
    _entries.push_back({token, owner, std::move(listener), false});
    return token;
  }

  // A listener that decides after each call whether it keeps listening.
  template <class F>
    requires std::is_same_v<std::invoke_result_t<F&, Args...>, ListenerResult>
  EventToken Subscribe(F listener, const void* owner = nullptr) {
    auto token = std::make_shared<EventToken>();
    *token = Subscribe(
        [this, token, listener = std::move(listener)](Args... args) mutable {
          if (listener(args...) == ListenerResult::Unsubscribe) Unsubscribe(*token);
        },
        owner);
    return *token;
  }

  // True when the token was subscribed (and now is not).
  bool Unsubscribe(EventToken token) {
    for (Entry& entry : _entries) {
      if (entry.token == token && !entry.removed) {
        Remove(entry);
        Compact();
        return true;
      }
    }
    return false;
  }

  void UnsubscribeOwner(const void* owner) {
    if (!owner) return;
    for (Entry& entry : _entries) {
      if (entry.owner == owner && !entry.removed) Remove(entry);
    }
    Compact();
  }

  void Clear() {
    for (Entry& entry : _entries) {
      if (!entry.removed) Remove(entry);
    }
    Compact();
  }

  size_t listenerCount() const { return _entries.size() - _removedCount; }
  bool empty() const { return listenerCount() == 0; }

  void Invoke(Args... args) {
    ++_depth;
    // Listeners added during this dispatch sit past `count`; a deque keeps references to the
    // entries valid while new ones are appended.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
      if (!_entries[i].removed) _entries[i].listener(args...);
    }
    --_depth;
    Compact();
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

 private:
  struct Entry {
    EventToken token;
    const void* owner;
    Listener listener;
    bool removed;
  };

  void Remove(Entry& entry) {
    entry.removed = true;
    ++_removedCount;
  }
  // Entries are dropped only outside a dispatch: the running listener must stay alive.
  void Compact() {
    if (_depth > 0 || _removedCount == 0) return;
    std::erase_if(_entries, [](const Entry& e) { return e.removed; });
    _removedCount = 0;
  }

  std::deque<Entry> _entries;
  uint64_t _lastToken = 0;
  size_t _removedCount = 0;
  int _depth = 0;
};

}  // namespace reelhall::platform
