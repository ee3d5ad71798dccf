#pragma once

#include <string>
#include <unordered_map>

#include "tamo/est/data/EstNdsKeys.h"

namespace tamo {

/// A value for each return. Call after call names the same return, so the map remembers the entry
/// last used and finds it again without building or hashing a key.
template <class Value>
class ReturnMap {
  using Map = std::unordered_map<EstNdsVorsatzKey, Value, EstNdsVorsatzKey>;

 public:
  ReturnMap() = default;
  ReturnMap(const ReturnMap&) = delete;
  ReturnMap& operator=(const ReturnMap&) = delete;

  /// Null if the return has no entry.
  Value* find(const SteuerSchluessel& steuerSchluessel, const std::string& jahr) {
    if (!isRecent(steuerSchluessel, jahr)) {
      const auto found = map_.find({steuerSchluessel, jahr});
      if (found == map_.end()) return nullptr;
      recent_ = &*found;
    }
    return &recent_->second;
  }

  /// By any key that names a return.
  template <class Key>
  Value* find(const Key& key) {
    return find(key.getSteuerSchluessel(), key.getJahr());
  }

  /// The return's value, default-constructed if it had none.
  Value& obtain(const SteuerSchluessel& steuerSchluessel, const std::string& jahr) {
    if (!isRecent(steuerSchluessel, jahr)) {
      recent_ = &*map_.try_emplace({steuerSchluessel, jahr}).first;
    }
    return recent_->second;
  }

  void erase(const EstNdsVorsatzKey& key) {
    recent_ = nullptr;
    map_.erase(key);
  }

  void clear() {
    recent_ = nullptr;
    map_.clear();
  }

  // The order of the entries differs from build to build, so no result may show it.
  auto begin() { return map_.begin(); }
  auto end() { return map_.end(); }

 private:
  bool isRecent(const SteuerSchluessel& steuerSchluessel, const std::string& jahr) const {
    if (!recent_) return false;
    const SteuerSchluessel& recent = recent_->first.getSteuerSchluessel();
    return jahr == recent_->first.getJahr() &&
           steuerSchluessel.getSteuerNr() == recent.getSteuerNr() &&
           steuerSchluessel.getSteuerId1() == recent.getSteuerId1() &&
           steuerSchluessel.getSteuerId2() == recent.getSteuerId2();
  }

  Map map_;
  typename Map::value_type* recent_ = nullptr;
};

}  // namespace tamo
