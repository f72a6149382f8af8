#pragma once

namespace reelhall::platform {

template <class T>
class ScopedInstance;

// The current object of T, reached through `T::instance()`: the newest live object that became
// current. When it goes, the newest of those still alive is current again, or none. Objects
// may go in any order.
//   class KoReels : public Component, public CurrentInstance<KoReels> {
//     void Awake() override { BecomeCurrent(); }
//     void OnDestroy() override { StepDown(); }
//   };
template <class T>
class CurrentInstance {
 public:
  // A test's ScopedInstance while one is open, else the newest live object that became current.
  static T* instance() { return static_cast<T*>(_override ? _override : _newest); }

  CurrentInstance(const CurrentInstance&) = delete;
  CurrentInstance& operator=(const CurrentInstance&) = delete;

 protected:
  CurrentInstance() = default;
  // An object that goes without stepping down still leaves; none stays reachable once freed.
  ~CurrentInstance() {
    StepDown();
    if (_override == this) _override = nullptr;
  }

  // Becomes current, ahead of every object that became current before; once per object.
  void BecomeCurrent() {
    if (_entered) return;
    _entered = true;
    _older = _newest;
    if (_older) _older->_newer = this;
    _newest = this;
  }
  // Leaves the line of current objects wherever it stands in it.
  void StepDown() {
    if (!_entered) return;
    _entered = false;
    if (_older) _older->_newer = _newer;
    if (_newer)
      _newer->_older = _older;
    else
      _newest = _older;
    _older = _newer = nullptr;
  }

 private:
  friend class ScopedInstance<T>;

  // Every object that became current and is still alive, linked oldest to newest. Kept as the
  // base so the destructor unlinks without casting a dying object.
  inline static CurrentInstance* _newest = nullptr;
  inline static CurrentInstance* _override = nullptr;
  CurrentInstance* _older = nullptr;
  CurrentInstance* _newer = nullptr;
  bool _entered = false;
};

// For tests: `object` is T::instance() until the scope ends, whatever becomes current meanwhile;
// then the previous override or current object is again, however the scope is left (an early
// return of a failed ASSERT, an exception). Scopes nest, each object outliving the scopes opened
// after its own; an object that goes inside its own scope is current no more.
//   KoSpinCounters counters;
//   platform::ScopedInstance counting(counters);
template <class T>
class ScopedInstance {
 public:
  // Unnamed, it would end at once.
  [[nodiscard]] explicit ScopedInstance(T& object) : _previous(CurrentInstance<T>::_override) {
    CurrentInstance<T>::_override = &object;
  }
  ~ScopedInstance() { CurrentInstance<T>::_override = _previous; }

  ScopedInstance(const ScopedInstance&) = delete;
  ScopedInstance& operator=(const ScopedInstance&) = delete;

 private:
  CurrentInstance<T>* _previous;
};

}  // namespace reelhall::platform
