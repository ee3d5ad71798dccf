/*
 * Copies key figures of the catalogue into an array of plain C records, field by field, with
 * `writeKennzahl` as the writer that `makeArray` is given for the elements.
 */
#include "tamo/wrapper/native/KennzahlStructConverter.h"

#include "tamo/frame/Slots.h"
#include "tamo/wrapper/native/CHeap.h"

namespace {

void writeKennzahl(const Kennzahl& kennzahl, KennzahlStruct* record) {
  using tamo::writeOpenSlot;
  using tamo::writeSlot;
  writeSlot(record->Jahr, kennzahl.Jahr);
  writeSlot(record->LfdNrVordruck, kennzahl.LfdNrVordruck);
  writeSlot(record->Feldkennung, kennzahl.Feldkennung);
  writeSlot(record->Sachbereich, kennzahl.Sachbereich);
  writeSlot(record->UnterSachbereich, kennzahl.UnterSachbereich);
  writeSlot(record->Kennzahl, kennzahl.KennZahl);
  writeOpenSlot(record->Format, kennzahl.Format);
  record->fuehrende0 = kennzahl.fuehrende0;
  writeSlot(record->sonderDruck, kennzahl.sonderDruck);
  writeSlot(record->maxLaenge, kennzahl.maxLaenge);
  writeOpenSlot(record->eingefKZ, kennzahl.eingefKZ);
  writeSlot(record->MZI, kennzahl.MZI);
  // These two are stored as numbers narrowed to a char, so they must fit its range: a line index
  // of 45 becomes the value 45, not the text "45".
  record->zeilenindex = static_cast<char>(kennzahl.zeilenindex);
  record->vordruckEnum = static_cast<char>(kennzahl.vordruckEnum);
}

}  // namespace

TamoWrapperArray* KennzahlStructConverter::convKennzahlen2TamoWrapperArray(
    std::vector<Kennzahl>& kennzahlen) {
  return tamo::makeArray<KennzahlStruct>(kennzahlen, writeKennzahl);
}

std::string KennzahlStructConverter::createStlString(const char* text, unsigned short maxLength) {
  return std::string(tamo::readField(text, maxLength));
}
