#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "tamo/Export.h"

/// Where a field is printed on its form, in one year.
class TAMODATA_API FeldInfo {
 public:
  virtual ~FeldInfo() = default;

  std::string Jahr;
  std::string Feldkennung;
  std::string VordruckName;
  std::string BlockNr;
  std::string Sonderzeile;
  std::uint32_t Zeile = 0;
  std::uint32_t Feld = 0;
  std::uint32_t VpeDfId = 0;  ///< The character format.
  std::uint32_t Sort = 0;
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const FeldInfo& feld);
