#pragma once

#include <iosfwd>

#include "tamo/Export.h"
#include "tamo/wrapper/foreign/print/BlocktextInfo.h"
#include "tamo/wrapper/native/print/PrintRecords.h"

/// A block text, read from and written to its C record. A set `Verwendung` is read from 1 or -1 and
/// written as -1.
class TAMODATA_API DruckBlocktextInfo : public BlocktextInfo {
 public:
  DruckBlocktextInfo() = default;
  explicit DruckBlocktextInfo(DB_Blocktexte record);
  explicit DruckBlocktextInfo(const DB_Blocktexte* record);

  /// A null record changes nothing.
  void struct2Obj(const DB_Blocktexte* record);

  // Both build a new record, with each text cut to its slot.
  DB_Blocktexte obj2struct();
  DB_Blocktexte getBlocktext();
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const DruckBlocktextInfo& druck);
