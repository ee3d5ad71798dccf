#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "tamo/Export.h"

/// The print text of a field.
class TAMODATA_API FeldtextInfo {
 public:
  virtual ~FeldtextInfo() = default;

  std::string Jahr;
  std::string Feldkennung;
  std::string Vordruckname;
  std::string Text;
  std::string Druckwert;  ///< "J" or "N".
  std::uint32_t Sort = 0;
  std::uint32_t VpeDfId = 0;  ///< The character format.
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const FeldtextInfo& text);
