#pragma once

#include <iosfwd>

#include "tamo/Export.h"
#include "tamo/wrapper/foreign/print/FeldInfo.h"
#include "tamo/wrapper/native/print/PrintRecords.h"

/// A field's print position, read from and written to its C record.
class TAMODATA_API DruckFeldInfo : public FeldInfo {
 public:
  DruckFeldInfo() = default;
  explicit DruckFeldInfo(DB_Feld record);
  explicit DruckFeldInfo(const DB_Feld* record);

  /// A null record changes nothing.
  void struct2Obj(const DB_Feld* record);

  // Both build a new record, with each text cut to its slot.
  DB_Feld obj2struct();
  DB_Feld getFeld();
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const DruckFeldInfo& druck);
