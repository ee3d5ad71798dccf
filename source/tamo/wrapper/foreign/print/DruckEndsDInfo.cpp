#include "tamo/wrapper/foreign/print/DruckEndsDInfo.h"

#include "tamo/wrapper/foreign/print/DruckRecord.h"
#include "tamo/wrapper/native/RecordSlots.h"

DruckEndsDInfo::DruckEndsDInfo(DB_EndsD record) : DruckEndsDInfo(&record) {}

DruckEndsDInfo::DruckEndsDInfo(const DB_EndsD* record) { struct2Obj(record); }

void DruckEndsDInfo::struct2Obj(const DB_EndsD* record) {
  if (!record) return;
  SteuerSchluessel = tamo::readKey<SteuerSchluesselInfo>(*record);
  Jahr = tamo::readSlot(record->Jahr);
  FeldKennung = tamo::readSlot(record->Feldkennung);
  ZeilenIndex = tamo::readSlot(record->ZeilenIndex);
  LfdNrVordruck = tamo::readSlot(record->LfdNrVordruck);
  tamo::readContent(*record, *this);
}

DB_EndsD DruckEndsDInfo::obj2struct() {
  DB_EndsD record{};
  tamo::writeKey(record, SteuerSchluessel);
  tamo::writeTexts(record, *this);
  return record;
}

DB_EndsD DruckEndsDInfo::getEndsD() { return obj2struct(); }

std::ostream& operator<<(std::ostream& out, const DruckEndsDInfo& druck) {
  return tamo::printBases<EstNdsDatenteilInfo>(out, "DruckEndsDInfo", druck);
}
