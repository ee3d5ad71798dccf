#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "tamo/Export.h"
#include "tamo/frame/SteuerSchluessel.h"
#include "tamoutil/TamoObject.h"

/// Stand in for the private number of a data part that is not stored, or stored without one.
extern TAMODATA_API const std::string PRIVATE_KENNNUMMER_NOT_EXISTING;
extern TAMODATA_API const std::string PRIVATE_KENNNUMMER_NOT_SET;

/// One error with its text.
class TAMODATA_API ErrorMessageCode : public TamoObject {
 public:
  ErrorMessageCode() : TamoObject(Null{}) {}
  ErrorMessageCode(const std::string& code, const std::string& text, bool formalerFehler);

  std::string Code;  ///< The error number in decimal.
  std::string Text;
  bool FormalerFehler = false;
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const ErrorMessageCode& code);

/// The errors of one data part, in the order in which they were reported.
class TAMODATA_API ErrorMessageFeld {
 public:
  ErrorMessageFeld(const std::string& feldkennung, const std::string& zeilenIndex,
                   const std::string& lfdNrVordruck, const std::string& privateKennNummer,
                   const std::string& feldText);
  virtual ~ErrorMessageFeld() = default;

  std::string Feldkennung;
  std::string ZeilenIndex;
  std::string LfdNrVordruck;
  std::string PrivateKennNummer;
  std::string FeldText;  ///< The field's label if the first error is a formal one, else empty.
  std::vector<ErrorMessageCode> ErrorMessageCodes;  ///< Never empty when the service hands it out.
};

/// The errors of one return, by field, line and form copy.
class TAMODATA_API ErrorMessage {
 public:
  ErrorMessage(const ::SteuerSchluessel& steuerSchluessel, const std::string& jahr);
  virtual ~ErrorMessage() = default;

  ::SteuerSchluessel SteuerSchluessel;
  std::string Jahr;
  std::vector<ErrorMessageFeld> ErrorMessageFelder;
};
