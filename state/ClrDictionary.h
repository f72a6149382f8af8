#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace reelhall {

// The bucket counts the platform's hash table grows through (its prime table), for the
// `HashSize` the save file records.
int32_t ClrHashPrime(int32_t atLeast);

// A string-keyed table that keeps the bookkeeping of the platform's generic dictionary, because
// the save file records it: entries enumerate in slot order, a removed slot is reused by the
// next addition (last freed first), the capacity grows through the prime table when full, and
// every addition or removal counts one `version`. Order and figures thus match what the
// platform writes for the same history, and a loaded table re-saves to the same bytes.
template <class T>
class ClrDictionary {
 public:
  bool empty() const { return _count == 0; }
  size_t size() const { return _count; }
  int32_t version() const { return _version; }
  // Bucket count: 0 until the first addition.
  int32_t hashSize() const { return _allocated ? static_cast<int32_t>(_capacity) : 0; }

  bool Contains(const std::string& key) const { return Find(key) >= 0; }
  T* Get(const std::string& key) {
    const int index = Find(key);
    return index < 0 ? nullptr : &_slots[size_t(index)]->second;
  }
  const T* Get(const std::string& key) const { return const_cast<ClrDictionary*>(this)->Get(key); }

  // False (and no change) when the key is present.
  bool Add(const std::string& key, T value) {
    if (Contains(key)) return false;
    Insert(key, std::move(value));
    ++_version;
    return true;
  }

  bool Remove(const std::string& key) {
    const int index = Find(key);
    if (index < 0) return false;
    _index.erase(key);  // before the slot goes: `key` may be the slot's own string
    _slots[size_t(index)].reset();
    _free.push_back(size_t(index));
    --_count;
    ++_version;
    return true;
  }

  // Rebuilds a table from saved figures, as the platform's reader does: the bucket count as
  // written, the entries in order, then the saved version.
  void Restore(int32_t hashSize, int32_t version, std::vector<std::pair<std::string, T>> entries) {
    *this = ClrDictionary();
    if (hashSize > 0) Allocate(hashSize);
    for (auto& [key, value] : entries) Insert(key, std::move(value));
    _version = version;
  }

  // Visits the live entries in slot order.
  template <class F>
  void ForEach(F&& visit) const {
    for (const auto& slot : _slots) {
      if (slot) visit(slot->first, slot->second);
    }
  }
  template <class F>
  void ForEach(F&& visit) {
    for (auto& slot : _slots) {
      if (slot) visit(slot->first, slot->second);
    }
  }

 private:
  int Find(const std::string& key) const {
    const auto found = _index.find(key);
    return found == _index.end() ? -1 : int(found->second);
  }

  void Allocate(int32_t capacity) {
    _allocated = true;
    _capacity = capacity;
  }

  void Insert(const std::string& key, T value) {
    if (!_free.empty()) {
      const size_t index = _free.back();
      _free.pop_back();
      _slots[index].emplace(key, std::move(value));
      _index.emplace(key, index);
    } else {
      if (!_allocated) Allocate(ClrHashPrime(0));
      if (int64_t(_slots.size()) == _capacity) _capacity = ClrHashPrime(int32_t(std::min<int64_t>(2 * _capacity, INT32_MAX)));
      _index.emplace(key, _slots.size());
      _slots.emplace_back(std::in_place, key, std::move(value));
    }
    ++_count;
  }

  std::vector<std::optional<std::pair<std::string, T>>> _slots;
  std::unordered_map<std::string, size_t> _index;
  std::vector<size_t> _free;
  size_t _count = 0;
  int64_t _capacity = 0;
  bool _allocated = false;  // the platform writes the pairs member from the first addition on, even when empty again
  int32_t _version = 0;
};

}  // namespace reelhall
