#pragma once

#include <iosfwd>

#include "tamo/Export.h"
#include "tamo/wrapper/foreign/print/FormularInfo.h"
#include "tamo/wrapper/native/print/PrintRecords.h"

/// A form, read from and written to its C record.
class TAMODATA_API DruckFormularInfo : public FormularInfo {
 public:
  DruckFormularInfo() = default;
  explicit DruckFormularInfo(DB_Formular record);
  explicit DruckFormularInfo(const DB_Formular* record);

  /// A null record changes nothing.
  void struct2Obj(const DB_Formular* record);

  // Both build a new record, with each text cut to its slot.
  DB_Formular obj2Struct();
  DB_Formular getFormular();
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const DruckFormularInfo& druck);
