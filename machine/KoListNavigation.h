#pragma once

#include <cstdint>
#include <vector>

namespace reelhall {

// A list with a cyclic cursor: stepping past either end comes round to the other. Must not be
// stepped or read while empty.
template <class T>
class KoListNavigation {
 public:
  explicit KoListNavigation(std::vector<T> list) : _list(std::move(list)) {}

  int32_t idx() const { return _idx; }
  void setIdx(int32_t value) { _idx = KoInfinScrollValue(value, 0, static_cast<int32_t>(_list.size()) - 1); }
  const T& Current() const { return _list[static_cast<size_t>(_idx)]; }
  const T& Next() {
    setIdx(_idx + 1);
    return Current();
  }
  const T& Previous() {
    setIdx(_idx - 1);
    return Current();
  }
  const std::vector<T>& items() const { return _list; }
  size_t size() const { return _list.size(); }

  // Past `max` wraps to `min`, below 0 to `max`.
  static int32_t KoInfinScrollValue(int32_t cur, int32_t min, int32_t max) {
    if (cur > max) return min;
    if (cur < 0) return max;
    return cur;
  }

 private:
  std::vector<T> _list;
  int32_t _idx = 0;
};

}  // namespace reelhall
