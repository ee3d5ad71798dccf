#pragma once

#include <iosfwd>

#include "tamo/Export.h"
#include "tamo/wrapper/native/print/PrintRecords.h"

/// A character format, held as a copy of its C record.
class TAMODATA_API DruckVpeDfInfo {
 public:
  DruckVpeDfInfo() = default;
  /// A null record gives six empty texts.
  explicit DruckVpeDfInfo(const DB_VpeDf* record);
  virtual ~DruckVpeDfInfo() = default;

  /// The held record itself, to read or to change.
  DB_VpeDf* getVpeDf();

 private:
  DB_VpeDf vpeDf_{};
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, DruckVpeDfInfo& druck);
