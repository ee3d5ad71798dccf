#include "tamo/wrapper/foreign/print/PrintDataInfoConverter.h"

#include <string_view>

#include "tamo/frame/Log.h"
#include "tamo/frame/NullCheck.h"
#include "tamo/frame/Slots.h"
#include "tamo/wrapper/foreign/ResultList.h"
#include "tamo/wrapper/native/CHeap.h"

using tamo::appendNew;
using tamo::readOpenSlot;
using tamo::readSlot;
using tamo::writeSlot;

namespace {

constexpr tamo::Log kLog("tamodata_foreign.tamo.wrapper.foreign.PrintDataInfoConverter");

/// For the records that have a class of their own.
template <class Element, class Record>
void append(std::list<Element*>& list, const Record& record) {
  appendNew(list, &record);
}

void append(std::list<DruckEndsVEndsDFeldFormularFeldtextInfo*>& list,
            const PrintFeldStruct& record) {
  appendNew(list, &record.endsV, &record.endsD, &record.feld, &record.formular, &record.feldtext);
}

void append(std::list<DruckBlockBlocktextFormularInfo*>& list, const DB_FormularBlock& record) {
  appendNew(list, &record.block, &record.blocktext, &record.formular);
}

/// The tax number is not carried.
void append(std::list<DruckEndsVEndsDFeldFormularKennzahlInfo*>& list, const DB_BlockZeile& zeile) {
  DB_EndsD endsD{};
  writeSlot(endsD.ZeilenIndex, readSlot(zeile.ZeilenIndex));
  DB_Feld feld{};
  writeSlot(feld.Jahr, readSlot(zeile.Jahr));
  tamo::writeOpenSlot(feld.VordruckName, readOpenSlot(zeile.VordruckName));
  writeSlot(feld.BlockNr, readSlot(zeile.BlockNr));
  DB_Formular formular{};
  formular.Sort = zeile.Sort;
  appendNew(list, nullptr, &endsD, &feld, &formular, nullptr);
}

/// The sort number is not carried.
void append(std::list<DruckEndsDInfo*>& list, const DB_Vordruck& vordruck) {
  DB_EndsD endsD{};
  writeSlot(endsD.StNr, readSlot(vordruck.SteuerNr));
  writeSlot(endsD.Jahr, readSlot(vordruck.Jahr));
  writeSlot(endsD.VordruckName, readOpenSlot(vordruck.VordruckName));
  writeSlot(endsD.LfdNrVordruck, readSlot(vordruck.LfdNrVordruck));
  appendNew(list, &endsD);
}

/// The frame of a conversion. `before` and `after` label the counts in its two log marks.
template <class Record, class Element>
void convertAll(std::string_view name, std::string_view before, std::string_view after,
                const TamoWrapperArray* array, std::list<Element*>* list) {
  if (!array) return kLog.debug(name, " - TamoWrapperArray is NULL!");
  if (tamo::lacks(kLog, name, list)) return;
  kLog.beginMethod(name, " - Anzahl zu konvertierender ", before, ": ", array->count);
  for (const Record& record : tamo::itemsOf<Record>(array)) append(*list, record);
  kLog.endMethod(name, " - Anzahl konvertierter ", after, ": ", list->size());
}

}  // namespace

log4cxx::Log4cxx* getLoggerPDIC() { return kLog.logger(); }

void PrintDataInfoConverter::convTamoWrapperArray2DruckEndsVEndsDFeldFormularFeldtextInfo(
    TamoWrapperArray* array, std::list<DruckEndsVEndsDFeldFormularFeldtextInfo*>* list) {
  convertAll<PrintFeldStruct>(__func__, "PrintFelder", "PrintFelder", array, list);
}

void PrintDataInfoConverter::convTamoWrapperArray2ZeichenformatList(
    TamoWrapperArray* array, std::list<DruckVpeDfInfo*>* list) {
  convertAll<DB_VpeDf>(__func__, "Zeichenformate", "Zeichenformate", array, list);
}

void PrintDataInfoConverter::convTamoWrapperArray2BlocktextList(
    TamoWrapperArray* array, std::list<DruckBlocktextInfo*>* list) {
  convertAll<DB_Blocktexte>(__func__, "Blocktexte", "Blocktexte", array, list);
}

void PrintDataInfoConverter::convTamoWrapperArray2BlockBlocktextFormularList(
    TamoWrapperArray* array, std::list<DruckBlockBlocktextFormularInfo*>* list) {
  convertAll<DB_FormularBlock>(__func__, "FormularBloecke", "FormularBloecke", array, list);
}

void PrintDataInfoConverter::convTamoWrapperArray2BlockList(TamoWrapperArray* array,
                                                            std::list<DruckBlockInfo*>* list) {
  convertAll<DB_Block>(__func__, "BlockZeilen", "BlockZeilen", array, list);
}

void PrintDataInfoConverter::convTamoWrapperArray2BlockZeilenList(
    TamoWrapperArray* array, std::list<DruckEndsVEndsDFeldFormularKennzahlInfo*>* list) {
  convertAll<DB_BlockZeile>(__func__, "BlockZeilen", "BlockZeilen", array, list);
}

void PrintDataInfoConverter::convTamoWrapperArray2EndsDList(TamoWrapperArray* array,
                                                            std::list<DruckEndsDInfo*>* list) {
  convertAll<DB_Vordruck>(__func__, "Datenteile", "Vordrucke", array, list);
}
