#pragma once

#include <string>

#include "tamo/Export.h"

/// The assessment years of the catalogue; a value is the position in its per-year tables.
enum JahrEnum {
  kJahr1998,
  kJahr1999,
  kJahr2000,
  kJahr2001,
  kJahr2002,
  kJahr2003,
  kJahr2004,
  kJahr2005,
  kJahr2006,
  kJahr2007,
  kJahr2008,
};

/// The text of each `JahrEnum`.
inline constexpr char jahrNames[][5] = {"1998", "1999", "2000", "2001", "2002", "2003",
                                        "2004", "2005", "2006", "2007", "2008"};

/// Throws `std::logic_error` unless the text is exactly one of `jahrNames`.
TAMODATA_API JahrEnum jahrStringToJahrEnum(std::string jahr);
