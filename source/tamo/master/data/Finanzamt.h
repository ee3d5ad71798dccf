#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "tamo/Export.h"
#include "tamoutil/TamoObject.h"

/// One tax office.
class TAMODATA_API Finanzamt : public TamoObject {
 public:
  Finanzamt() : TamoObject(Null{}) {}
  explicit Finanzamt(const std::string& bufaNr);

  std::int32_t bufaNr = 0;  ///< The leading number of `BufaNr`, set by the constructor.
  std::string BufaNr;
  std::string Name;
  std::string NamensErgaenzung;
  std::string Strasse;
  std::string PLZ;
  std::string Ort;
  std::string Telefon;
  std::string Telefax;
  std::string PLZGrosskunde;
  std::string PLZPostfach;
  std::string Postfach;

  std::string BLZ1;
  std::string Konto1;
  std::string Bank1;
  std::string IBAN1;
  std::string BIC1;
  std::string KontoBufaNr1;  ///< The office that holds the first account.

  std::string BLZ2;
  std::string Konto2;
  std::string Bank2;
  std::string IBAN2;
  std::string BIC2;
  std::string KontoBufaNr2;  ///< The office that holds the second account.

  std::string Oeffnungszeiten;
  std::string EMail;
  std::string EMail2;
  std::string Internet;
  std::string Internet2;
  std::string Hinweis;
  std::string HauptBufaNr;  ///< The main office of a branch.
  std::string AussenstelleHinweis;
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const Finanzamt& finanzamt);
