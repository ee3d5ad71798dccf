/*
 * Turns the C records of a native array into independent value objects. The array conversion walks
 * the items and hands each to one reader that copies it field by field; a separate helper makes a
 * string from a bounded C text.
 */
#include "tamo/wrapper/foreign/KennzahlInfoStructConverter.h"

#include "tamo/frame/Slots.h"
#include "tamo/wrapper/native/CHeap.h"

namespace {

KennzahlInfo readKennzahl(const KennzahlStruct& record) {
  using tamo::readOpenSlot;
  using tamo::readSlot;
  KennzahlInfo kennzahl;
  // The default constructor marks the object as null; without this line a filled record would
  // still count as missing.
  kennzahl.isNull = false;
  kennzahl.Jahr = readSlot(record.Jahr);
  kennzahl.Feldkennung = readSlot(record.Feldkennung);
  kennzahl.LfdNrVordruck = readSlot(record.LfdNrVordruck);
  kennzahl.Sachbereich = readSlot(record.Sachbereich);
  kennzahl.UnterSachbereich = readSlot(record.UnterSachbereich);
  kennzahl.Kennzahl = readSlot(record.Kennzahl);
  kennzahl.Format = readOpenSlot(record.Format);
  // Only the value 1 sets the flag; 2, for example, reads as false.
  kennzahl.fuehrende0 = record.fuehrende0 == 1;
  kennzahl.sonderDruck = readSlot(record.sonderDruck);
  kennzahl.maxLaenge = readSlot(record.maxLaenge);
  kennzahl.eingefKZ = readOpenSlot(record.eingefKZ);
  kennzahl.MZI = readSlot(record.MZI);
  kennzahl.zeilenindex = record.zeilenindex;
  kennzahl.vordruckEnum = record.vordruckEnum;
  return kennzahl;
}

}  // namespace

std::vector<KennzahlInfo> KennzahlInfoStructConverter::convTamoWrapperArray2KennzahlenInfo(
    TamoWrapperArray* array) {
  std::vector<KennzahlInfo> kennzahlen;
  // Results hold their own strings, so they stay valid once the array is released.
  for (const auto& record : tamo::itemsOf<KennzahlStruct>(array)) {
    kennzahlen.push_back(readKennzahl(record));
  }
  return kennzahlen;
}

std::string KennzahlInfoStructConverter::createStlString(const char* text,
                                                         unsigned short maxLength) {
  // The null test comes first, so `readField` is never given a null text.
  return std::string(text ? tamo::readField(text, maxLength) : "");
}
