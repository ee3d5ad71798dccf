#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <unordered_map>

#include "tamo/Export.h"

/// One print block of a form in one year; also the hash function of its maps.
class TAMODATA_API BlockKey {
 public:
  BlockKey() = default;
  BlockKey(const std::string& jahr, const std::string& vordruckName,
           const std::string& blockNummer);
  virtual ~BlockKey() = default;

  std::string getJahr() const;
  std::string getVordruckName() const;
  std::string getBlockNummer() const;

  std::size_t operator()(const BlockKey& key) const;
  bool operator==(const BlockKey& other) const;

 private:
  std::string jahr_;
  std::string vordruckName_;
  std::string blockNummer_;
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const BlockKey& key);

namespace tamo {

template <class Value>
using BlockMap = std::unordered_map<BlockKey, Value, BlockKey>;

}  // namespace tamo
