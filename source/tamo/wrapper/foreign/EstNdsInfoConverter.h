#pragma once

#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/wrapper/foreign/EstNdsInfo.h"
#include "tamo/wrapper/native/Records.h"
#include "tamoutil/Logger.h"

/// The twin of `EstNdsConverter` for the `Info` classes; the comments name what differs. A negative
/// `Laenge` throws `std::length_error`, and nothing is written or handed out. A null text or
/// `DB_EndsD` is logged as an error, and reads as empty.
class TAMODATA_API EstNdsInfoConverter {
 public:
  static const char* const END_OF_EINGANGSDATENSATZ;

  virtual ~EstNdsInfoConverter() = default;

  static std::string createStlString(const char* text, unsigned short maxLength);

  static EstNdsDatenteilInfo convDbEndsD2EstNdsDatenteilInfo(DB_EndsD* dbEndsD);
  static void convEstNdsDatenteilInfo2dbEndsDIntern(EstNdsDatenteilInfo& datenteil,
                                                    DB_EndsD* dbEndsD);

  /// A new record, which the caller gives back with `free`.
  static DB_EndsD* convEstNdsDatenteilInfo2dbEndsD(EstNdsDatenteilInfo& datenteil);

  /// The terminator bytes are blanks, except the last one of the last data part.
  static NutzdatenStruct* convEstNdsInfo2NutzdatenStruct(EstNdsInfo& nds);

  /// The data parts keep the tax case and year of their own records.
  static EstNdsInfo convNutzdatenStruct2EstNdsInfo(NutzdatenStruct* nutzdaten);

  /// Does not throw for a negative `Laenge`, but counts it as 0.
  static int getDatenteilLength(std::vector<EstNdsDatenteilInfo>& datenteile);

  static EingangsdatenStruct* convEstNdsInfo2EingangsdatenStruct(EstNdsInfo& nds);

  /// Reads the texts as `EstNdsConverter::convEingangsdatenStruct2EstNds` does, with the same
  /// warning for each caller's text that is read short, but a `Testmerker` of zeros is kept,
  /// `AdrRueck` loses its NUL padding, `PrivateKennNummer` keeps it, and `Laenge` is read by its
  /// leading digits. A caller's copy of handed-out texts needs blanks for its NUL bytes, as there.
  static EstNdsInfo convEingangsdatenStruct2EstNdsInfo(EingangsdatenStruct* eingangsdaten);
};

TAMODATA_API log4cxx::Log4cxx* getLoggerEdsNdsInfoConverter();
