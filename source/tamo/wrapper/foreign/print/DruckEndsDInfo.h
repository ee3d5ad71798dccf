#pragma once

#include <iosfwd>

#include "tamo/Export.h"
#include "tamo/wrapper/foreign/EstNdsDatenteilInfo.h"
#include "tamo/wrapper/native/Records.h"

/// A data part, read from and written to its C record. The key is read trimmed and written without
/// blank fill. `isNull` stays true and `FeldkennungAsLong` 0 when it is filled; callers may rely on
/// that.
class TAMODATA_API DruckEndsDInfo : public EstNdsDatenteilInfo {
 public:
  DruckEndsDInfo() = default;
  explicit DruckEndsDInfo(DB_EndsD record);
  explicit DruckEndsDInfo(const DB_EndsD* record);

  /// A null record changes nothing.
  void struct2Obj(const DB_EndsD* record);

  // Both build a new record, with each text cut to its slot. The value is `getWert()`.
  DB_EndsD obj2struct();
  DB_EndsD getEndsD();
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const DruckEndsDInfo& druck);
