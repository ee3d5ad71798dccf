#pragma once

#include <list>

#include "tamo/Export.h"
#include "tamo/wrapper/foreign/print/DruckCombinations.h"
#include "tamo/wrapper/foreign/print/DruckVpeDfInfo.h"
#include "tamo/wrapper/native/Records.h"
#include "tamoutil/Logger.h"

/// Appends one new object to the list for each record of a native print array, in order. The array
/// is only read and may be null; the list owns the objects.
class TAMODATA_API PrintDataInfoConverter {
 public:
  virtual ~PrintDataInfoConverter() = default;

  /// From `PrintFeldStruct`.
  static void convTamoWrapperArray2DruckEndsVEndsDFeldFormularFeldtextInfo(
      TamoWrapperArray* array, std::list<DruckEndsVEndsDFeldFormularFeldtextInfo*>* list);
  /// From `DB_VpeDf`.
  static void convTamoWrapperArray2ZeichenformatList(TamoWrapperArray* array,
                                                     std::list<DruckVpeDfInfo*>* list);
  /// From `DB_Blocktexte`.
  static void convTamoWrapperArray2BlocktextList(TamoWrapperArray* array,
                                                 std::list<DruckBlocktextInfo*>* list);
  /// From `DB_FormularBlock`.
  static void convTamoWrapperArray2BlockBlocktextFormularList(
      TamoWrapperArray* array, std::list<DruckBlockBlocktextFormularInfo*>* list);
  /// From `DB_Block`.
  static void convTamoWrapperArray2BlockList(TamoWrapperArray* array,
                                             std::list<DruckBlockInfo*>* list);
  /// From `DB_BlockZeile`.
  static void convTamoWrapperArray2BlockZeilenList(
      TamoWrapperArray* array, std::list<DruckEndsVEndsDFeldFormularKennzahlInfo*>* list);
  /// From `DB_Vordruck`.
  static void convTamoWrapperArray2EndsDList(TamoWrapperArray* array,
                                             std::list<DruckEndsDInfo*>* list);
};

/// May be null.
TAMODATA_API log4cxx::Log4cxx* getLoggerPDIC();
