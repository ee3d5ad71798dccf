#include "tamo/wrapper/foreign/print/DruckEndsVInfo.h"

#include "tamo/wrapper/foreign/print/DruckRecord.h"
#include "tamo/wrapper/native/RecordSlots.h"

DruckEndsVInfo::DruckEndsVInfo(DB_EndsV record) : DruckEndsVInfo(&record) {}

DruckEndsVInfo::DruckEndsVInfo(const DB_EndsV* record) { struct2Obj(record); }

void DruckEndsVInfo::struct2Obj(const DB_EndsV* record) {
  if (!record) return;
  SteuerSchluessel = tamo::readKey<SteuerSchluesselInfo>(*record);
  tamo::readTexts(*record, *this);
}

DB_EndsV DruckEndsVInfo::obj2struct() {
  DB_EndsV record{};
  tamo::writeKey(record, SteuerSchluessel);
  tamo::writeTexts(record, *this);
  return record;
}

DB_EndsV DruckEndsVInfo::getEndsV() { return obj2struct(); }

std::ostream& operator<<(std::ostream& out, const DruckEndsVInfo& druck) {
  return tamo::printBases<EstNdsVorsatzInfo>(out, "DruckEndsVInfo", druck);
}
