/*
 * Builds a reported error from its data part and number, and splits it into the two keys under
 * which errors are filed: the return, and the data part within it.
 */
#include "tamo/error/data/ErrorCode.h"

#include <ostream>

#include "tamo/frame/Concat.h"

// The number is cut to 32 bits. Where long has 64, 4294967297 is kept as 1 and can no longer be
// told from it.
ErrorCode::ErrorCode(const ::SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                     const std::string& feldkennung, const std::string& zeilenIndex,
                     const std::string& lfdNrVordruck, long code)
    : SteuerSchluessel(steuerSchluessel),
      Jahr(jahr),
      Feldkennung(feldkennung),
      ZeilenIndex(zeilenIndex),
      LfdNrVordruck(lfdNrVordruck),
      Code(static_cast<std::int32_t>(code)) {}

EstNdsVorsatzKey ErrorCode::getVorsatzKey() const { return {SteuerSchluessel, Jahr}; }

EstNdsDatenteilSubKey ErrorCode::getDatenteilSubKey() const {
  return {Feldkennung, ZeilenIndex, LfdNrVordruck};
}

// The error's Text is not printed, and std::endl flushes the stream after each code.
std::ostream& operator<<(std::ostream& out, const ErrorCode& code) {
  const std::string fields =
      tamo::describe({{"SteuerSchluessel", code.SteuerSchluessel.toString()},
                      {"Jahr", code.Jahr},
                      {"FeldKennung", code.Feldkennung},
                      {"ZeilenIndex", code.ZeilenIndex},
                      {"LfdNrVordruck", code.LfdNrVordruck},
                      {"ErrorCode", std::to_string(code.Code)},
                      {"FormalerFehler", code.FormalerFehler ? "true" : "false"}});
  return out << "ErrorCode:={" << fields << "}" << std::endl;
}
