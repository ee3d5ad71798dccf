#include "tamo/wrapper/foreign/print/DruckFormularInfo.h"

#include "tamo/wrapper/foreign/print/DruckRecord.h"

namespace {

void forEachSlot(auto& record, FormularInfo& info, auto visit) {
  visit(record.Jahr, info.Jahr);
  visit(record.VordruckName, info.VordruckName);
  visit(record.Sort, info.Sort);
}

}  // namespace

DruckFormularInfo::DruckFormularInfo(DB_Formular record) : DruckFormularInfo(&record) {}

DruckFormularInfo::DruckFormularInfo(const DB_Formular* record) { struct2Obj(record); }

void DruckFormularInfo::struct2Obj(const DB_Formular* record) {
  if (record) forEachSlot(*record, *this, tamo::FromRecord());
}

DB_Formular DruckFormularInfo::obj2Struct() {
  DB_Formular record{};
  forEachSlot(record, *this, tamo::ToRecord());
  return record;
}

DB_Formular DruckFormularInfo::getFormular() { return obj2Struct(); }

std::ostream& operator<<(std::ostream& out, const DruckFormularInfo& druck) {
  return tamo::printBases<FormularInfo>(out, "DruckFormularInfo", druck);
}
