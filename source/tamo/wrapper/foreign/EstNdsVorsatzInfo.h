#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/wrapper/foreign/SteuerSchluesselInfo.h"
#include "tamoutil/TamoObject.h"

/// The header of a return: the twin of `EstNdsVorsatz`, without transfer ticket and flags.
class TAMODATA_API EstNdsVorsatzInfo : public TamoObject {
 public:
  EstNdsVorsatzInfo() : TamoObject(Null{}) {}
  EstNdsVorsatzInfo(const std::string& stNr, const std::string& jahr);
  EstNdsVorsatzInfo(const SteuerSchluesselInfo& steuerSchluessel, const std::string& jahr);
  /// The same header under another tax case, whose texts are not trimmed.
  EstNdsVorsatzInfo(const EstNdsVorsatzInfo& other, const SteuerSchluesselInfo& steuerSchluessel);

  /// Stores the address trimmed.
  void setAdrRueck(std::string adrRueck);

  /// The fixed-width NDS-V text without its length prefix, and its leading section. The columns
  /// hold only while the fields have their widths.
  std::string getNdsVOhneLaenge();
  std::string getNdsVOrgansiationsTeil();

  /// One line for each field that differs. The transmission stamp, `Testmerker`, `Telenummer` and
  /// `ProgrammVersionKX` are not compared.
  static std::vector<std::string> diff(const EstNdsVorsatzInfo& a, const EstNdsVorsatzInfo& b);

  SteuerSchluesselInfo SteuerSchluessel;
  std::string Jahr;
  std::string VersionsNr;
  std::string FaNr;
  std::string OrdNrArt;
  std::string UnterfallArt;
  std::string Vorgang;
  std::string UebermittlungsDatum;
  std::string UebermittlungsZeit;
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
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const EstNdsVorsatzInfo& vorsatz);
