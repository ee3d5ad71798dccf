#pragma once

#include <list>
#include <unordered_map>

namespace tamo {

/// A hash map that yields its values in the order in which their keys arrived, so that no result
/// depends on a hash order. `Key` is its own hash function.
template <class Key, class Value>
class ArrivalMap {
 public:
  ArrivalMap() = default;
  ArrivalMap(const ArrivalMap&) = delete;
  ArrivalMap& operator=(const ArrivalMap&) = delete;

  /// Appends a default value if the key is new.
  Value& operator[](const Key& key) {
    if (const auto found = index_.find(key); found != index_.end()) return *found->second;
    std::list<Value> added(1);
    index_.emplace(key, added.begin());
    values_.splice(values_.end(), added);
    return values_.back();
  }

  /// A null pointer if the key is absent.
  const Value* find(const Key& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &*found->second;
  }

  void erase(const Key& key) {
    if (const auto entry = index_.extract(key)) values_.erase(entry.mapped());
  }

  void clear() {
    index_.clear();
    values_.clear();
  }

  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

 private:
  std::list<Value> values_;
  std::unordered_map<Key, typename std::list<Value>::iterator, Key> index_;
};

}  // namespace tamo
