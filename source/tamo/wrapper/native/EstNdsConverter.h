#pragma once

#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/est/data/EstNds.h"
#include "tamo/wrapper/native/Records.h"

/// Converts a return to and from its C records and its fixed-width texts. Arguments are only read,
/// nothing is validated, and a text too long for its place is cut. A record that is returned by
/// pointer belongs to the caller.
class TAMODATA_API EstNdsConverter {
 public:
  EstNdsConverter();
  virtual ~EstNdsConverter();

  /// The text up to its NUL, and never more than `maxLength`.
  static std::string createStlString(const char* text, unsigned long maxLength);

  // The record must not be null. Its terminator bytes stay as they are.
  static void convEstNdsVorsatz2DbEndsV(const EstNdsVorsatz& vorsatz, DB_EndsV* dbEndsV);
  static void convEstNdsDatenteil2DbEndsD(const EstNdsDatenteil& datenteil, DB_EndsD* dbEndsD);

  /// The record must not be null. The slots up to `LfdNrVordruck` keep their NUL bytes.
  static EstNdsDatenteil convDbEndsD2EstNdsDatenteil(DB_EndsD* dbEndsD);

  static NutzdatenStruct* convEstNds2NutzdatenStruct(EstNds& nds);

  /// The data parts take the header's tax case and year. A null record or a negative `anzahl`
  /// gives the null return.
  static EstNds convNutzdatenStruct2EstNds(NutzdatenStruct* nutzdaten);

  /// The size of the data text, its closing NUL included. A negative `Laenge` counts as 0.
  static int getDatenteilLength(std::vector<EstNdsDatenteil>& datenteile);

  static EingangsdatenStruct* convEstNds2EingangsdatenStruct(EstNds& nds);

  /// A null record or text gives the null return. A text that the library has handed out is read to
  /// its length; any other ends at its first NUL, and the header's columns beyond that end are
  /// empty. The data parts end at a CR or at the end of the text; one that reaches past the end is
  /// dropped, and so is one that takes in the CR that ends the text, alone or in CR LF. One warning
  /// for each text names this reader and where the reading stopped: where a caller's header text
  /// ends before position 2715, or where the parts of its data text do not end at a CR, because the
  /// text ends between parts or inside one, no CR stands where a part would begin, or a part runs
  /// past the CR, whose position it names too.
  ///
  /// A copy of the handed-out texts, made with `memcpy` or saved and read back, holds NUL bytes
  /// inside its fields and so ends early. A caller hands in the handed-out record itself before it
  /// releases it, or else replaces each NUL of its copy with a blank.
  static EstNds convEingangsdatenStruct2EstNds(EingangsdatenStruct* eingangsdaten);
};
