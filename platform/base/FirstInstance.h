#pragma once

namespace reelhall::platform {

// One object of T per process, reached through `T::instance()`: the first live object that
// claims the place keeps it until it goes; a later claim is refused. Once the holder is gone the
// next claim wins (an object refused before has to claim again).
//   class KoTimerManager : public FirstInstance<KoTimerManager> {
//     bool Awake() { return Claim() && ...; }
//   };
template <class T>
class FirstInstance {
 public:
  // The holder of the place; none before the first claim and once the holder has let go.
  static T* instance() { return static_cast<T*>(_holder); }

  FirstInstance(const FirstInstance&) = delete;
  FirstInstance& operator=(const FirstInstance&) = delete;

 protected:
  FirstInstance() = default;
  // A holder that goes without releasing still frees the place.
  ~FirstInstance() { Release(); }

  // Takes the place when it is free; true when this object holds it (also when it already did).
  bool Claim() {
    if (!_holder) _holder = this;
    return _holder == this;
  }
  bool holdsInstance() const { return _holder == this; }
  // Frees the place if this object holds it.
  void Release() {
    if (_holder == this) _holder = nullptr;
  }

 private:
  // Kept as the base so the destructor compares it without casting a dying object.
  inline static FirstInstance* _holder = nullptr;
};

}  // namespace reelhall::platform
