#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/est/data/EstNdsKeys.h"
#include "tamo/frame/SteuerSchluessel.h"
#include "tamoutil/TamoObject.h"

/// A data part: the value of one field, in one line of one copy of a form. It neither checks, pads
/// nor cuts its texts.
class TAMODATA_API EstNdsDatenteil : public TamoObject {
 public:
  EstNdsDatenteil() : TamoObject(Null{}) {}
  EstNdsDatenteil(const ::SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                  const std::string& feldkennung, const std::string& zeilenIndex,
                  const std::string& lfdNrVordruck);
  /// The same part under another tax case, with `other.getWert()` as its value.
  EstNdsDatenteil(const EstNdsDatenteil& other, const ::SteuerSchluessel& steuerSchluessel);

  EstNdsDatenteilKey getKey() const;
  EstNdsDatenteilSubKey getSubKey() const;
  EstNdsVorsatzKey getVorsatzKey() const;

  /// `Wert`, unless `Laenge` declares a positive length and is not the value's length in exactly
  /// three digits: then that many bytes 0x01, which callers take as the mark of a broken value.
  std::string getWert() const;

  /// Whether the field steers the procedure and belongs on no printed form.
  bool isTechnical();
  bool isTechnical() const;

  // The leading number of the field; 0 if there is none.
  int getJahrAsInt();
  int getZeilenIndexAsInt();
  int getLfdNrVordruckAsInt();
  int getLaengeAsInt();
  int getLaengeKzAsInt();

  /// The part's fixed-width NDS text. The columns hold only while the fields have their widths.
  std::string getNdsDatenteil();

  std::string toString() const;

  /// One line for each difference in key, `PrivateKennNummer`, `Laenge` or `getWert()`.
  static std::vector<std::string> diff(const EstNdsDatenteil& a, const EstNdsDatenteil& b);

  ::SteuerSchluessel SteuerSchluessel;
  std::string Jahr;
  std::string Feldkennung;
  std::int32_t FeldkennungAsLong = 0;  ///< Set by the constructors; does not follow `Feldkennung`.
  std::string ZeilenIndex;
  std::string LfdNrVordruck;
  std::string VordruckName;          ///< Filled in by the record store, from the catalogue.
  std::uint32_t VordruckSortNr = 0;  ///< Likewise.
  std::string PrivateKennNummer;     ///< The caller's own number for this part.
  std::string Format;
  std::string Laenge;
  std::string Wert;

  // The key figure that the field carries.
  std::string SachBereich;
  std::string UnterSachBereich;
  std::string KennZahl;
  std::string LaengeKz;
  std::string WertKz;
  bool IgnoriereKennzahl = false;  ///< Carried for callers; the library never sets it.
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const EstNdsDatenteil& datenteil);
