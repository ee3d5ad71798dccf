#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "tamo/Export.h"

/// One form by year and sort number; also the hash function of its maps.
class TAMODATA_API FormularKey {
 public:
  FormularKey() = default;
  FormularKey(int jahr, unsigned short sortId);
  virtual ~FormularKey() = default;

  std::size_t operator()(const FormularKey& key) const;
  bool operator==(const FormularKey& other) const;

  friend TAMODATA_API std::ostream& operator<<(std::ostream& out, const FormularKey& key);

 private:
  std::int32_t jahr_ = 0;
  std::uint16_t sortId_ = 0;
};
