#pragma once

#include <iosfwd>

#include "tamo/Export.h"
#include "tamo/wrapper/foreign/EstNdsVorsatzInfo.h"
#include "tamo/wrapper/native/Records.h"

/// A header, read from and written to its C record. The key is read trimmed and written without
/// blank fill. `isNull` stays true when it is filled; callers may rely on that.
class TAMODATA_API DruckEndsVInfo : public EstNdsVorsatzInfo {
 public:
  DruckEndsVInfo() = default;
  explicit DruckEndsVInfo(DB_EndsV record);
  explicit DruckEndsVInfo(const DB_EndsV* record);

  /// A null record changes nothing.
  void struct2Obj(const DB_EndsV* record);

  // Both build a new record, with each text cut to its slot.
  DB_EndsV obj2struct();
  DB_EndsV getEndsV();
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const DruckEndsVInfo& druck);
