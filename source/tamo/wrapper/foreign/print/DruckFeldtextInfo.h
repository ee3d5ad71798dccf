#pragma once

#include <iosfwd>

#include "tamo/Export.h"
#include "tamo/wrapper/foreign/print/FeldtextInfo.h"
#include "tamo/wrapper/native/print/PrintRecords.h"

/// A field's print text, read from and written to its C record.
class TAMODATA_API DruckFeldtextInfo : public FeldtextInfo {
 public:
  DruckFeldtextInfo() = default;
  explicit DruckFeldtextInfo(DB_Feldtexte record);
  explicit DruckFeldtextInfo(const DB_Feldtexte* record);

  /// A null record changes nothing.
  void struct2Obj(const DB_Feldtexte* record);

  // Both build a new record, with each text cut to its slot.
  DB_Feldtexte obj2Struct();
  DB_Feldtexte getFeldtext();
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const DruckFeldtextInfo& druck);
