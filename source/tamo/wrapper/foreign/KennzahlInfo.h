#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "tamo/Export.h"
#include "tamoutil/TamoObject.h"

// The flag `fuehrende0` as a text.
extern TAMODATA_API const std::string JA_KZ;
extern TAMODATA_API const std::string NEIN_KZ;

/// One key figure of a field in one form copy: the twin of `Kennzahl`.
class TAMODATA_API KennzahlInfo : public TamoObject {
 public:
  KennzahlInfo() : TamoObject(Null{}) {}
  KennzahlInfo(const std::string& jahr, const std::string& feldkennung,
               const std::string& lfdNrVordruck, const std::string& sachbereich,
               const std::string& unterSachbereich, const std::string& kennzahl,
               const std::string& format, bool fuehrende0, const std::string& sonderDruck,
               const std::string& maxLaenge, const std::string& eingefKZ, const std::string& mzi,
               char zeilenindex, char vordruckEnum);
  /// The flag is set if its text is "J". Pass a `std::string`: a literal would convert to `bool`.
  KennzahlInfo(const std::string& jahr, const std::string& feldkennung,
               const std::string& lfdNrVordruck, const std::string& sachbereich,
               const std::string& unterSachbereich, const std::string& kennzahl,
               const std::string& format, const std::string& fuehrende0,
               const std::string& sonderDruck, const std::string& maxLaenge,
               const std::string& eingefKZ, const std::string& mzi, char zeilenindex,
               char vordruckEnum);

  /// The leading number of `maxLaenge`; 0 if there is none.
  int getMaxLaengeAsInt();

  /// Compares the fields; the operators compare `isNull` as well.
  bool notEquals(const KennzahlInfo& other) const;
  bool operator!=(const KennzahlInfo& other) const;
  bool operator==(const KennzahlInfo& other) const;

  std::string Jahr;
  std::string Feldkennung;
  std::string LfdNrVordruck;
  std::string Sachbereich;
  std::string UnterSachbereich;
  std::string Kennzahl;
  std::string Format;
  bool fuehrende0 = false;
  std::string sonderDruck;
  std::string maxLaenge;
  std::string eingefKZ;
  std::string MZI;
  char zeilenindex = 0;   ///< A number, not a digit.
  char vordruckEnum = 0;  ///< Likewise.
};

/// Writes the two numbers as raw bytes.
TAMODATA_API std::ostream& operator<<(std::ostream& out, const KennzahlInfo& kennzahl);
