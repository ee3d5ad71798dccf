/*
 * Defines the parts of an error report, which nest: a message for one return holds fields, and a
 * field holds codes. The constructors leave both lists empty, and whoever builds the report fills
 * them afterwards.
 */
#include "tamo/error/data/ErrorMessage.h"

#include <ostream>

const std::string PRIVATE_KENNNUMMER_NOT_EXISTING = "??????????";
const std::string PRIVATE_KENNNUMMER_NOT_SET = "          ";

ErrorMessageCode::ErrorMessageCode(const std::string& code, const std::string& text,
                                   bool formalerFehler)
    : Code(code), Text(text), FormalerFehler(formalerFehler) {}

// FormalerFehler comes out as 1 or 0 unless the stream has boolalpha set, unlike the output of
// ErrorCode, which spells out true or false.
std::ostream& operator<<(std::ostream& out, const ErrorMessageCode& code) {
  return out << "ErrorMessageCode:={Code=" << code.Code << ", Text=" << code.Text
             << ", FormalerFehler=" << code.FormalerFehler << "}" << std::endl;
}

ErrorMessageFeld::ErrorMessageFeld(const std::string& feldkennung, const std::string& zeilenIndex,
                                   const std::string& lfdNrVordruck,
                                   const std::string& privateKennNummer,
                                   const std::string& feldText)
    : Feldkennung(feldkennung),
      ZeilenIndex(zeilenIndex),
      LfdNrVordruck(lfdNrVordruck),
      PrivateKennNummer(privateKennNummer),
      FeldText(feldText) {}

ErrorMessage::ErrorMessage(const ::SteuerSchluessel& steuerSchluessel, const std::string& jahr)
    : SteuerSchluessel(steuerSchluessel), Jahr(jahr) {}
