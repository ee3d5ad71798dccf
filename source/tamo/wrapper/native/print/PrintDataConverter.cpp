/*
 * Copies print results and master data into C records and packs them into arrays for the caller.
 * Functions for a single record fill one struct each, and the larger records are put together from
 * these. `convertAll` logs, makes an array of the right size, fills it in order and releases it.
 * Block vectors go their own way, because one block yields a record for each of its lines. Field
 * records are written in two steps, the header and then the rest by `writeBelowHeader`, so that a
 * join can convert its shared header once.
 */
#include "tamo/wrapper/native/print/PrintDataConverter.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "tamo/frame/DataServiceFactory.h"
#include "tamo/frame/Log.h"
#include "tamo/frame/Slots.h"
#include "tamo/master/data/MasterDataService.h"
#include "tamo/wrapper/native/CHeap.h"
#include "tamo/wrapper/native/EstNdsConverter.h"

using tamo::writeOpenSlot;
using tamo::writeSlot;

namespace {

constexpr tamo::Log kLog("tamodata.tamo.wrapper.native.PrintDataConverter");

// The entities give their form by sort id, so each record costs one catalogue lookup by year and
// id. The name comes back by value, and the temporary lives until the slot write that takes it is
// done.
template <class Entity>
std::string vordruckNameOf(const Entity& entity) {
  return getMasterDataService()
      ->getFormularByJahrAndSortId(entity.Jahr, entity.VordruckSortId)
      .VordruckName;
}

// The five texts have the same type, so the compiler does not notice a swap: `blockNr` comes
// before `blockOberNr`.
void writeBlockLine(DB_Block& record, std::string_view jahr, std::string_view vordruckName,
                    std::string_view blockNr, std::string_view blockOberNr,
                    std::string_view zeilenIndex) {
  writeSlot(record.Jahr, jahr);
  writeSlot(record.BlockNr, blockNr);
  writeOpenSlot(record.VordruckName, vordruckName);
  writeSlot(record.BlockOberNr, blockOberNr);
  // Block lines get 1, whichever source they come from; `convBlocktext2DbBlocktexte` gives its
  // records 0.
  record.Verwendung = 1;
  writeSlot(record.ZeilenIndex, zeilenIndex);
}

void writeFormularBlock(const PrintFormularBlock& block, DB_FormularBlock* record) {
  // `BlockOberNr` is the one value taken from the `Block`; the rest of the block part comes from
  // the `BlockVerwendung`.
  PrintDataConverter::convBlockVerwendung2DbBlock(block.BlockVerwendung, &record->block,
                                                  block.Block.BlockOberNr);
  PrintDataConverter::convBlocktext2DbBlocktexte(block.Blocktext, &record->blocktext);
  PrintDataConverter::convFormular2DbFormular(block.Formular, &record->formular);
}

void writeBlockZeile(const PrintBlockZeile& zeile, DB_BlockZeile* record) {
  writeSlot(record->SteuerNr, zeile.SteuerSchluessel.getSteuerNr());
  writeSlot(record->Jahr, zeile.Jahr);
  writeOpenSlot(record->VordruckName, zeile.VordruckName);
  writeSlot(record->BlockNr, zeile.BlockNr);
  writeSlot(record->ZeilenIndex, zeile.ZeilenIndex);
  record->Sort = zeile.Sort;
}

void writeVordruck(const PrintVordruck& vordruck, DB_Vordruck* record) {
  writeSlot(record->SteuerNr, vordruck.SteuerSchluessel.getSteuerNr());
  writeSlot(record->Jahr, vordruck.Jahr);
  writeOpenSlot(record->VordruckName, vordruck.VordruckName);
  writeSlot(record->LfdNrVordruck, vordruck.LfdNrVordruck);
  record->Sort = vordruck.Sort;
}

// Fills the record except for `endsV`. Both callers set that themselves: one converts it for its
// record, the other copies a header converted earlier.
void writeBelowHeader(const tamo::PrintFeldJoin::Row& row, PrintFeldStruct* record) {
  EstNdsConverter::convEstNdsDatenteil2DbEndsD(row.part, &record->endsD);
  PrintDataConverter::convFeld2DbFeld(row.feld, &record->feld);
  PrintDataConverter::convFeldtext2DbFeldtexte(row.text, &record->feldtext);
  PrintDataConverter::convFormular2DbFormular(row.formular, &record->formular);
}

/// The frame of an array conversion. `before` and `after` label the count in its two log marks.
template <class Record, class Elements, class Write>
TamoWrapperArray* convertAll(std::string_view name, std::string_view before, std::string_view after,
                             Elements& elements, Write write) {
  kLog.beginMethod(name, " - Anzahl ", before, elements.size());
  // The array gets its full size up front, and record i belongs to element i. With no elements the
  // loop is skipped and the builder is released with 0 records.
  tamo::ArrayBuilder<Record> array(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i) write(elements[i], &array[i]);
  kLog.endMethod(name, " - Anzahl ", after, elements.size());
  return array.release();
}

template <class Elements, class Write>
TamoWrapperArray* convertPrintFelder(Elements& elements, Write write) {
  // The name is spelled out because `__func__` would give this helper's name here, and both
  // callers log under the vector method's name.
  return convertAll<PrintFeldStruct>("convPrintFeldVector2TamoWrapperArray",
                                     "PrintFelder: ", "konvertierter PrintFelder: ", elements,
                                     write);
}

}  // namespace

log4cxx::Log4cxx* getPrintDataConverterLogger() { return kLog.logger(); }

PrintDataConverter::PrintDataConverter() = default;

PrintDataConverter::~PrintDataConverter() = default;

// The line index is a parameter because `block.ZeilenIndex` serves as the number of lines in the
// block, as `convBlockVector2TamoWrapperArray` shows, and not as the index of one line.
void PrintDataConverter::convBlock2DbBlock(const Block& block, DB_Block* record,
                                           const std::string& zeilenIndex) {
  writeBlockLine(*record, block.Jahr, block.VordruckName, block.BlockNr, block.BlockOberNr,
                 zeilenIndex);
}

// The reverse of `convBlock2DbBlock`: the line index comes from the entity, while `blockOberNr`
// has to be passed in.
void PrintDataConverter::convBlockVerwendung2DbBlock(const BlockVerwendung& verwendung,
                                                     DB_Block* record,
                                                     const std::string& blockOberNr) {
  writeBlockLine(*record, verwendung.Jahr, verwendung.VordruckName, verwendung.BlockNummer,
                 blockOberNr, verwendung.ZeilenIndex);
}

void PrintDataConverter::convBlocktext2DbBlocktexte(const Blocktext& text, DB_Blocktexte* record) {
  writeSlot(record->Jahr, text.Jahr);
  writeSlot(record->BlockNr, text.BlockNr);
  writeOpenSlot(record->VordruckName, text.VordruckName);
  record->Sort = static_cast<std::int32_t>(text.Sort);
  record->VpeDfID = static_cast<std::int32_t>(text.VpeDfId);
  writeSlot(record->Text, text.Text);
  writeSlot(record->ZeilenIndex, text.ZeilenIndex);
  record->Verwendung = 0;
}

void PrintDataConverter::convPrintLetter2VpeDf(const Zeichenformat& format, DB_VpeDf* record) {
  writeSlot(record->Schriftart, format.Schriftart);
  writeSlot(record->Textausrichtung, format.Textausrichtung);
  writeSlot(record->Fettdruck, format.Fettdruck);
  writeSlot(record->Unterstrichen, format.Unterstrichen);
  writeSlot(record->Schriftgroesse, format.Schriftgroesse);
  writeSlot(record->Farbe, format.Farbe);
}

void PrintDataConverter::convFeld2DbFeld(const Feld& feld, DB_Feld* record) {
  writeSlot(record->Jahr, feld.Jahr);
  writeSlot(record->Feldkennung, feld.Feldkennung);
  writeSlot(record->BlockNr, feld.BlockNr);
  writeOpenSlot(record->VordruckName, vordruckNameOf(feld));
  record->Zeile = feld.Zeile;
  tamo::writeField({record->Sonderzeile, 2}, feld.Sonderzeile);  // One less than the slot holds.
  record->Feld = feld.FeldNr;
  record->VpeDfId = feld.VpeDfId;
  record->Sort = feld.Sort;
}

void PrintDataConverter::convFeldtext2DbFeldtexte(const Feldtext& text, DB_Feldtexte* record) {
  writeSlot(record->Jahr, text.Jahr);
  writeSlot(record->Feldkennung, text.Feldkennung);
  writeSlot(record->VordruckName, vordruckNameOf(text));
  record->Sort = text.Sort;
  record->VpeDfId = text.VpeDfId;
  writeSlot(record->Text, text.Text);
  record->Druckwert = text.Druckwert;
}

void PrintDataConverter::convFormular2DbFormular(const Formular& formular, DB_Formular* record) {
  // `Formular` has its year as a number, so 2010 is written as "2010".
  writeSlot(record->Jahr, std::to_string(formular.Jahr));
  writeSlot(record->VordruckName, formular.VordruckName);
  record->Sort = formular.SortId;
}

// Converts the header anew for this one record. For many rows under one header, `toPrintFeldArray`
// saves that work.
void PrintDataConverter::convPrintFeld2PrintFeldStruct(PrintFeld& printFeld,
                                                       PrintFeldStruct* record) {
  EstNdsConverter::convEstNdsVorsatz2DbEndsV(printFeld.Vorsatz, &record->endsV);
  writeBelowHeader({printFeld.Datenteil, printFeld.Feld, printFeld.Feldtext, printFeld.Formular},
                   record);
}

TamoWrapperArray* PrintDataConverter::convZeichenformatVector2TamoWrapperArray(
    std::vector<Zeichenformat>& formate) {
  return convertAll<DB_VpeDf>(__func__,
                              "Zeichenformate: ", "konvertierter Zeichenformate: ", formate,
                              convPrintLetter2VpeDf);
}

TamoWrapperArray* PrintDataConverter::convBlocktextVector2TamoWrapperArray(
    std::vector<Blocktext>& texte) {
  return convertAll<DB_Blocktexte>(__func__, "Blocktexte: ", "konvertierter Blocktexte: ", texte,
                                   convBlocktext2DbBlocktexte);
}

TamoWrapperArray* PrintDataConverter::convBlockZeilenVector2TamoWrapperArray(
    std::vector<PrintBlockZeile>& zeilen) {
  return convertAll<DB_BlockZeile>(__func__, "BlockZeilen: ", "konvertierter Blockzeilen:", zeilen,
                                   writeBlockZeile);
}

TamoWrapperArray* PrintDataConverter::convPrintVodruckVector2TamoWrapperArray(
    std::vector<PrintVordruck>& vordrucke) {
  return convertAll<DB_Vordruck>(__func__, "Vordrucke: ", "Vordruckelemente: ", vordrucke,
                                 writeVordruck);
}

TamoWrapperArray* PrintDataConverter::convFormularBlockVector2TamoWrapperArray(
    std::vector<PrintFormularBlock>& bloecke) {
  return convertAll<DB_FormularBlock>(
      __func__, "FormularBloecke: ", "konvertierter FormularBloecke: ", bloecke,
      writeFormularBlock);
}

TamoWrapperArray* PrintDataConverter::convPrintFeldVector2TamoWrapperArray(
    std::vector<PrintFeld>& felder) {
  return convertPrintFelder(felder, convPrintFeld2PrintFeldStruct);
}

TamoWrapperArray* tamo::toPrintFeldArray(const PrintFeldJoin& join) {
  // The rows share this header, so it is zeroed, converted once and then copied as a struct into
  // each record. For 500 rows that is one conversion instead of 500.
  DB_EndsV endsV{};
  EstNdsConverter::convEstNdsVorsatz2DbEndsV(join.vorsatz, &endsV);
  return convertPrintFelder(join.rows, [&](const PrintFeldJoin::Row& row, PrintFeldStruct* record) {
    record->endsV = endsV;
    writeBelowHeader(row, record);
  });
}

TamoWrapperArray* PrintDataConverter::convBlockVector2TamoWrapperArray(
    std::vector<Block>& bloecke) {
  kLog.beginMethod(__func__, " - Anzahl Bloecke: ", bloecke.size());
  // The array needs its size before the first record is written, so the lines are summed first.
  // Blocks with `ZeilenIndex` 2, 0 and 11 give 13 records. A negative value counts as 0 here and
  // runs no turn of the inner loop below, so `written` ends equal to `lines`.
  std::size_t lines = 0;
  for (const Block& block : bloecke) lines += std::max(block.ZeilenIndex, 0);
  kLog.debug(__func__, " - Calculated Blockzeilen: ", lines);

  tamo::ArrayBuilder<DB_Block> array(lines);
  std::size_t written = 0;
  for (const Block& block : bloecke) {
    for (int line = 1; line <= block.ZeilenIndex; ++line) {
      // Line numbers start at 1 and have at least two digits: 9 becomes "09", 10 stays "10".
      // `written` runs on across blocks, so the records follow each other without gaps.
      convBlock2DbBlock(block, &array[written++], (line < 10 ? "0" : "") + std::to_string(line));
    }
  }
  kLog.endMethod(__func__, " - Anzahl konvertierter Bloecke: ", written);
  return array.release();
}
