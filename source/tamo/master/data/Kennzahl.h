#pragma once

#include <cstdint>
#include <string>

#include "tamo/Export.h"
#include "tamo/master/data/catalogue/VordruckEnum.h"
#include "tamoutil/TamoObject.h"

/// The key figure and the print attributes of one row of a field, in one copy of its form.
class TAMODATA_API Kennzahl : public TamoObject {
 public:
  Kennzahl() = default;
  Kennzahl(const std::string& jahr, const std::string& feldkennung,
           const std::string& lfdNrVordruck, unsigned long zeilenindex,
           const std::string& sachbereich, const std::string& untersachbereich,
           const std::string& kennzahl, const std::string& format, bool fuehrende0,
           const std::string& sonderDruck, const std::string& maxLaenge,
           const std::string& eingefKZ, const std::string& mzi, VordruckEnum vordruckEnum);
  /// `fuehrende0` is set by the exact text "true". A string literal selects the other constructor.
  Kennzahl(const std::string& jahr, const std::string& feldkennung,
           const std::string& lfdNrVordruck, unsigned long zeilenindex,
           const std::string& sachbereich, const std::string& untersachbereich,
           const std::string& kennzahl, const std::string& format, const std::string& fuehrende0,
           const std::string& sonderDruck, const std::string& maxLaenge,
           const std::string& eingefKZ, const std::string& mzi, VordruckEnum vordruckEnum);

  /// The leading number of `maxLaenge`; 0 if there is none.
  int getMaxLaengeAsInt() const;

  std::string Jahr;
  std::string Feldkennung;
  std::uint32_t zeilenindex = 0;
  std::string LfdNrVordruck;  ///< As the caller wrote it.
  std::string Sachbereich;
  std::string UnterSachbereich;
  std::string KennZahl;  ///< The key-figure number.
  std::string Format;
  bool fuehrende0 = false;  ///< Print with leading zeros.
  std::string sonderDruck;
  std::string maxLaenge;
  std::string eingefKZ;  ///< The insertion mark: " ", "P", "S", "J" or "E".
  std::string MZI;       ///< How many rows the field may have.
  VordruckEnum vordruckEnum{};
};
