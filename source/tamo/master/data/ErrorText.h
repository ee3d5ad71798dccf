#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "tamo/Export.h"
#include "tamoutil/TamoObject.h"

/// The text of an error number that the catalogue does not hold.
extern TAMODATA_API const std::string UNDEFINED_ERROR_CODE;

/// The message of one error number.
class TAMODATA_API ErrorText : public TamoObject {
 public:
  ErrorText() : TamoObject(Null{}) {}
  ErrorText(long code, std::string text, bool isFormalerFehler);

  std::int32_t code = 0;
  std::string text;
  bool isFormalerFehler = false;
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const ErrorText& errorText);
