#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <unordered_map>

#include "tamo/Export.h"

/// One field in one year; also the hash function of its maps. The catalogue files a field under
/// its seven-digit code, so "100001" does not find "0100001".
class TAMODATA_API FeldJahrKey {
 public:
  FeldJahrKey() = default;
  FeldJahrKey(const std::string& jahr, const std::string& feldkennung);
  virtual ~FeldJahrKey() = default;

  std::size_t operator()(const FeldJahrKey& key) const;
  bool operator==(const FeldJahrKey& other) const;

  friend TAMODATA_API std::ostream& operator<<(std::ostream& out, const FeldJahrKey& key);

 private:
  std::string jahr_;
  std::string feldkennung_;
};

namespace tamo {

template <class Value>
using FeldJahrMap = std::unordered_map<FeldJahrKey, Value, FeldJahrKey>;

}  // namespace tamo
