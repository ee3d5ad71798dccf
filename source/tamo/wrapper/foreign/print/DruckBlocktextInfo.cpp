#include "tamo/wrapper/foreign/print/DruckBlocktextInfo.h"

#include "tamo/wrapper/foreign/print/DruckRecord.h"

DruckBlocktextInfo::DruckBlocktextInfo(DB_Blocktexte record) : DruckBlocktextInfo(&record) {}

DruckBlocktextInfo::DruckBlocktextInfo(const DB_Blocktexte* record) { struct2Obj(record); }

void DruckBlocktextInfo::struct2Obj(const DB_Blocktexte* record) {
  if (!record) return;
  setBlocktextJahr(std::string(tamo::readSlot(record->Jahr)));
  setBlocktextBlockNr(std::string(tamo::readSlot(record->BlockNr)));
  setBlocktextVordruckName(std::string(tamo::readOpenSlot(record->VordruckName)));
  setBlocktextSort(static_cast<std::uint32_t>(record->Sort));
  setBlocktextVpeDfID(static_cast<std::uint32_t>(record->VpeDfID));
  setBlocktextText(std::string(tamo::readSlot(record->Text)));
  setBlocktextZeilenindex(std::string(tamo::readSlot(record->ZeilenIndex)));
  setBlocktextVerwendung(tamo::readVerwendung(record->Verwendung));
}

DB_Blocktexte DruckBlocktextInfo::obj2struct() {
  DB_Blocktexte record{};
  tamo::writeSlot(record.Jahr, getBlocktextJahr());
  tamo::writeSlot(record.BlockNr, getBlocktextBlockNr());
  tamo::writeOpenSlot(record.VordruckName, getBlocktextVordruckName());
  record.Sort = static_cast<std::int32_t>(getBlocktextSort());
  record.VpeDfID = static_cast<std::int32_t>(getBlocktextVpeDfID());
  tamo::writeSlot(record.Text, getBlocktextText());
  tamo::writeSlot(record.ZeilenIndex, getBlocktextZeilenindex());
  record.Verwendung = tamo::verwendungSlot(isBlocktextVerwendung());
  return record;
}

DB_Blocktexte DruckBlocktextInfo::getBlocktext() { return obj2struct(); }

std::ostream& operator<<(std::ostream& out, const DruckBlocktextInfo& druck) {
  return tamo::printBases<BlocktextInfo>(out, "DruckBlocktextInfo", druck);
}
