#include "tamo/wrapper/foreign/print/DruckFeldtextInfo.h"

#include "tamo/wrapper/foreign/print/DruckRecord.h"

namespace {

void forEachSlot(auto& record, FeldtextInfo& info, auto visit) {
  visit(record.Jahr, info.Jahr);
  visit(record.Feldkennung, info.Feldkennung);
  visit(record.VordruckName, info.Vordruckname);
  visit(record.Sort, info.Sort);
  visit(record.VpeDfId, info.VpeDfId);
  visit(record.Text, info.Text);
  visit.open(record.Druckwert, info.Druckwert);
}

}  // namespace

DruckFeldtextInfo::DruckFeldtextInfo(DB_Feldtexte record) : DruckFeldtextInfo(&record) {}

DruckFeldtextInfo::DruckFeldtextInfo(const DB_Feldtexte* record) { struct2Obj(record); }

void DruckFeldtextInfo::struct2Obj(const DB_Feldtexte* record) {
  if (record) forEachSlot(*record, *this, tamo::FromRecord());
}

DB_Feldtexte DruckFeldtextInfo::obj2Struct() {
  DB_Feldtexte record{};
  forEachSlot(record, *this, tamo::ToRecord());
  return record;
}

DB_Feldtexte DruckFeldtextInfo::getFeldtext() { return obj2Struct(); }

std::ostream& operator<<(std::ostream& out, const DruckFeldtextInfo& druck) {
  return tamo::printBases<FeldtextInfo>(out, "DruckFeldtextInfo", druck);
}
