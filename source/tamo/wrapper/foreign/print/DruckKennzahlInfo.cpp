#include "tamo/wrapper/foreign/print/DruckKennzahlInfo.h"

#include "tamo/wrapper/foreign/print/DruckRecord.h"

namespace {

void forEachSlot(auto& record, KennzahlInfo& info, auto visit) {
  visit(record.Jahr, info.Jahr);
  visit(record.Feldkennung, info.Feldkennung);
  visit(record.LfdNrVordruck, info.LfdNrVordruck);
  visit(record.Sachbereich, info.Sachbereich);
  visit(record.UnterSachbereich, info.UnterSachbereich);
  visit(record.Kennzahl, info.Kennzahl);
  visit(record.Format, info.Format);
  visit(record.sonderDruck, info.sonderDruck);
  visit(record.maxLaenge, info.maxLaenge);
  visit(record.eingefKZ, info.eingefKZ);
  visit(record.MZI, info.MZI);
}

}  // namespace

DruckKennzahlInfo::DruckKennzahlInfo(DB_Kennzahl record) : DruckKennzahlInfo(&record) {}

DruckKennzahlInfo::DruckKennzahlInfo(const DB_Kennzahl* record) { struct2Obj(record); }

void DruckKennzahlInfo::struct2Obj(const DB_Kennzahl* record) {
  if (!record) return;
  forEachSlot(*record, *this, tamo::FromRecord());
  fuehrende0 = tamo::readOpenSlot(record->fuehrende0) == JA_KZ;
}

DB_Kennzahl DruckKennzahlInfo::obj2struct() {
  DB_Kennzahl record{};
  forEachSlot(record, *this, tamo::ToRecord());
  tamo::writeSlot(record.fuehrende0, fuehrende0 ? JA_KZ : NEIN_KZ);
  return record;
}

DB_Kennzahl DruckKennzahlInfo::getKennzahl() { return obj2struct(); }

std::ostream& operator<<(std::ostream& out, const DruckKennzahlInfo& druck) {
  return tamo::printBases<KennzahlInfo>(out, "DruckKennzahlInfo", druck);
}
