#pragma once

#include <iosfwd>

#include "tamo/Export.h"
#include "tamo/frame/RecordLayout.h"
#include "tamo/wrapper/foreign/KennzahlInfo.h"

/// A key figure as texts. No export hands it out.
struct DB_Kennzahl {
  char Jahr[5];
  char Feldkennung[8];
  char LfdNrVordruck[6];
  char Sachbereich[4];
  char UnterSachbereich[7];
  char Kennzahl[4];
  char Format[2];
  char fuehrende0[2];  ///< "J" or "N".
  char sonderDruck[11];
  char maxLaenge[4];
  char eingefKZ[2];
  char MZI[3];
};

TAMODATA_OFFSET(DB_Kennzahl, Feldkennung, 5);
TAMODATA_OFFSET(DB_Kennzahl, LfdNrVordruck, 13);
TAMODATA_OFFSET(DB_Kennzahl, Sachbereich, 19);
TAMODATA_OFFSET(DB_Kennzahl, UnterSachbereich, 23);
TAMODATA_OFFSET(DB_Kennzahl, Kennzahl, 30);
TAMODATA_OFFSET(DB_Kennzahl, Format, 34);
TAMODATA_OFFSET(DB_Kennzahl, fuehrende0, 36);
TAMODATA_OFFSET(DB_Kennzahl, sonderDruck, 38);
TAMODATA_OFFSET(DB_Kennzahl, maxLaenge, 49);
TAMODATA_OFFSET(DB_Kennzahl, eingefKZ, 53);
TAMODATA_OFFSET(DB_Kennzahl, MZI, 55);
static_assert(sizeof(DB_Kennzahl) == 58, "layout");

/// A key figure, read from and written to its C record, which carries neither `zeilenindex` nor
/// `vordruckEnum`. `isNull` stays true when it is filled; callers may rely on that.
class TAMODATA_API DruckKennzahlInfo : public KennzahlInfo {
 public:
  DruckKennzahlInfo() = default;
  explicit DruckKennzahlInfo(DB_Kennzahl record);
  explicit DruckKennzahlInfo(const DB_Kennzahl* record);

  /// A null record changes nothing.
  void struct2Obj(const DB_Kennzahl* record);

  // Both build a new record, with each text cut to its slot.
  DB_Kennzahl obj2struct();
  DB_Kennzahl getKennzahl();
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const DruckKennzahlInfo& druck);
