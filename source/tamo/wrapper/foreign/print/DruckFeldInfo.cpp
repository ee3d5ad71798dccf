#include "tamo/wrapper/foreign/print/DruckFeldInfo.h"

#include "tamo/wrapper/foreign/print/DruckRecord.h"

namespace {

void forEachSlot(auto& record, FeldInfo& info, auto visit) {
  visit(record.Jahr, info.Jahr);
  visit(record.Feldkennung, info.Feldkennung);
  visit(record.BlockNr, info.BlockNr);
  visit.open(record.VordruckName, info.VordruckName);
  visit(record.Zeile, info.Zeile);
  visit(record.Sonderzeile, info.Sonderzeile);
  visit(record.Feld, info.Feld);
  visit(record.VpeDfId, info.VpeDfId);
  visit(record.Sort, info.Sort);
}

}  // namespace

DruckFeldInfo::DruckFeldInfo(DB_Feld record) : DruckFeldInfo(&record) {}

DruckFeldInfo::DruckFeldInfo(const DB_Feld* record) { struct2Obj(record); }

void DruckFeldInfo::struct2Obj(const DB_Feld* record) {
  if (record) forEachSlot(*record, *this, tamo::FromRecord());
}

DB_Feld DruckFeldInfo::obj2struct() {
  DB_Feld record{};
  forEachSlot(record, *this, tamo::ToRecord());
  return record;
}

DB_Feld DruckFeldInfo::getFeld() { return obj2struct(); }

std::ostream& operator<<(std::ostream& out, const DruckFeldInfo& druck) {
  return tamo::printBases<FeldInfo>(out, "DruckFeldInfo", druck);
}
