#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/est/data/EstNdsKeys.h"
#include "tamo/est/data/EstNdsVorsatzFlags.h"
#include "tamo/frame/SteuerSchluessel.h"
#include "tamoutil/TamoObject.h"

/// The header of a return. It neither checks, pads nor cuts its texts.
class TAMODATA_API EstNdsVorsatz : public TamoObject {
 public:
  EstNdsVorsatz() : TamoObject(Null{}) {}
  EstNdsVorsatz(const ::SteuerSchluessel& steuerSchluessel, const std::string& jahr);
  /// The same header under another tax case.
  EstNdsVorsatz(const EstNdsVorsatz& other, const ::SteuerSchluessel& steuerSchluessel);

  EstNdsVorsatzKey getKey() const;

  /// Stores the address trimmed.
  void setAdrRueck(std::string adrRueck);

  /// The fixed-width NDS-V text without its length prefix, and its leading section. The columns
  /// hold only while the fields have their widths.
  std::string getNdsVOhneLaenge();
  std::string getNdsVOrgansiationsTeil();

  std::string toString() const;

  /// One line for each field that differs. The transmission stamp, `Testmerker`, `Telenummer`,
  /// `ProgrammVersionKX` and the flags are not compared.
  static std::vector<std::string> diff(const EstNdsVorsatz& a, const EstNdsVorsatz& b);

  ::SteuerSchluessel SteuerSchluessel;
  std::string Jahr;
  std::string VersionsNr;
  std::string FaNr;      ///< Tax office; the first two digits name the federal state.
  std::string OrdNrArt;  ///< What the key's number is; see `EST_NDS_VORSATZ_STEUERNUMMER`.
  std::string UnterfallArt;
  std::string Vorgang;
  std::string UebermittlungsDatum;  ///< JJJJMMTT
  std::string UebermittlungsZeit;   ///< hhmmss
  std::string ErstellDatum;
  std::string ErstellZeit;
  std::string IdNr;
  std::string AbsName;
  std::string AbsStr;
  std::string AbsPlz;
  std::string AbsOrt;
  std::string Copyright;
  std::string Testmerker;
  std::string Telenummer;
  std::string ProgrammVersionKX;
  std::string ProgrammVersionEX;
  std::string ArtAdrRueck;
  std::string AdrRueck;
  std::string OeffSchl;
  std::string TransferTicket;  ///< The C record does not carry it.
  EstNdsVorsatzFlagsImpl flags;
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const EstNdsVorsatz& vorsatz);
