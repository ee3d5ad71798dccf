#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/wrapper/foreign/SteuerSchluesselInfo.h"
#include "tamoutil/TamoObject.h"

/// A data part: the twin of `EstNdsDatenteil`. It neither checks, pads nor cuts its texts.
class TAMODATA_API EstNdsDatenteilInfo : public TamoObject {
 public:
  EstNdsDatenteilInfo() : TamoObject(Null{}) {}
  EstNdsDatenteilInfo(const SteuerSchluesselInfo& steuerSchluessel, const std::string& jahr,
                      const std::string& feldKennung, const std::string& zeilenIndex,
                      const std::string& lfdNrVordruck);
  EstNdsDatenteilInfo(const std::string& stNr, const std::string& jahr,
                      const std::string& feldKennung, const std::string& zeilenIndex,
                      const std::string& lfdNrVordruck);
  /// The same part with `other.getWert()` as its value, under another tax case, whose texts are
  /// not trimmed.
  EstNdsDatenteilInfo(const EstNdsDatenteilInfo& other,
                      const SteuerSchluesselInfo& steuerSchluessel);

  /// `Wert`, unless the number in `Laenge` is neither 0 nor the value's length: then that many
  /// bytes 0x01. A negative number throws `std::length_error`, here and wherever the value is used.
  std::string getWert() const;

  // The leading number of the field; 0 if there is none.
  int getJahrAsInt();
  int getZeilenIndexAsInt();
  int getLfdNrVordruckAsInt();
  int getLaengeAsInt();
  int getLaengeKzAsInt();

  // The number in decimal, without leading zeros.
  void setLaenge(int laenge);
  void setLaengeKz(int laengeKz);

  /// The part's fixed-width NDS text. The columns hold only while the fields have their widths.
  std::string getNdsDatenteil();

  /// One line for each difference in key, `PrivateKennNummer`, `Laenge` or `getWert()`.
  static std::vector<std::string> diff(const EstNdsDatenteilInfo& a, const EstNdsDatenteilInfo& b);

  SteuerSchluesselInfo SteuerSchluessel;
  std::string Jahr;
  std::string FeldKennung;
  std::int32_t FeldkennungAsLong = 0;  ///< Set by the constructors; does not follow `FeldKennung`.
  std::string ZeilenIndex;
  std::string LfdNrVordruck;
  std::string VordruckName;
  std::string PrivateKennNummer;
  std::string Format;
  std::string Laenge;
  std::string Wert;

  // The key figure that the field carries.
  std::string SachBereich;
  std::string UnterSachBereich;
  std::string KennZahl;
  std::string LaengeKz;
  std::string WertKz;
};

/// Shows the key trimmed, and `getWert()` as the value.
TAMODATA_API std::ostream& operator<<(std::ostream& out, const EstNdsDatenteilInfo& datenteil);
