#pragma once

#include "tamo/Export.h"
#include "tamo/wrapper/foreign/print/BlockInfo.h"
#include "tamo/wrapper/native/print/PrintRecords.h"

/// A block line, read from and written to its C record. A set `Verwendung` is read from 1 or -1 and
/// written as -1.
class TAMODATA_API DruckBlockInfo : public BlockInfo {
 public:
  DruckBlockInfo() = default;
  explicit DruckBlockInfo(DB_Block record);
  explicit DruckBlockInfo(const DB_Block* record);

  /// A null record changes nothing.
  void struct2Obj(const DB_Block* record);

  // Both build a new record, with each text cut to its slot.
  DB_Block obj2struct();
  DB_Block getBlock();
};
