#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "tamo/Export.h"

/// A form of one year.
class TAMODATA_API FormularInfo {
 public:
  virtual ~FormularInfo() = default;

  std::string Jahr;
  std::string VordruckName;
  std::uint32_t Sort = 0;
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const FormularInfo& formular);
