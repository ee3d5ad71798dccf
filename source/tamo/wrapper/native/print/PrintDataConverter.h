#pragma once

#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/master/data/Zeichenformat.h"
#include "tamo/print/data/PrintBlockZeile.h"
#include "tamo/print/data/PrintFeld.h"
#include "tamo/print/data/PrintFeldJoin.h"
#include "tamo/print/data/PrintFormularBlock.h"
#include "tamo/print/data/PrintVordruck.h"
#include "tamo/wrapper/native/Records.h"
#include "tamo/wrapper/native/print/PrintRecords.h"
#include "tamoutil/Logger.h"

/// Turns print results and master data rows into their C records. Arguments are only read, and a
/// text too long for its place is cut.
class TAMODATA_API PrintDataConverter {
 public:
  PrintDataConverter();
  virtual ~PrintDataConverter();

  // One record, which the caller has zeroed. It must not be null.
  static void convBlock2DbBlock(const Block& block, DB_Block* record,
                                const std::string& zeilenIndex);
  static void convBlockVerwendung2DbBlock(const BlockVerwendung& verwendung, DB_Block* record,
                                          const std::string& blockOberNr);
  static void convBlocktext2DbBlocktexte(const Blocktext& text, DB_Blocktexte* record);
  static void convPrintLetter2VpeDf(const Zeichenformat& format, DB_VpeDf* record);
  /// Looks the form's name up in the catalogue; it stays empty for an unknown form.
  static void convFeld2DbFeld(const Feld& feld, DB_Feld* record);
  /// Likewise.
  static void convFeldtext2DbFeldtexte(const Feldtext& text, DB_Feldtexte* record);
  static void convFormular2DbFormular(const Formular& formular, DB_Formular* record);
  static void convPrintFeld2PrintFeldStruct(PrintFeld& printFeld, PrintFeldStruct* record);

  // A new array with one record for each element, in order. The caller owns it.
  static TamoWrapperArray* convZeichenformatVector2TamoWrapperArray(
      std::vector<Zeichenformat>& formate);
  static TamoWrapperArray* convBlocktextVector2TamoWrapperArray(std::vector<Blocktext>& texte);
  static TamoWrapperArray* convBlockZeilenVector2TamoWrapperArray(
      std::vector<PrintBlockZeile>& zeilen);
  static TamoWrapperArray* convPrintVodruckVector2TamoWrapperArray(
      std::vector<PrintVordruck>& vordrucke);
  static TamoWrapperArray* convFormularBlockVector2TamoWrapperArray(
      std::vector<PrintFormularBlock>& bloecke);
  static TamoWrapperArray* convPrintFeldVector2TamoWrapperArray(std::vector<PrintFeld>& felder);

  /// The same with one record for each line of each block.
  static TamoWrapperArray* convBlockVector2TamoWrapperArray(std::vector<Block>& bloecke);
};

namespace tamo {

/// What `convPrintFeldVector2TamoWrapperArray` makes of the copies of these rows.
TamoWrapperArray* toPrintFeldArray(const PrintFeldJoin& join);

}  // namespace tamo

/// May be null.
TAMODATA_API log4cxx::Log4cxx* getPrintDataConverterLogger();
