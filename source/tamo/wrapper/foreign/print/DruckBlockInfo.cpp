#include "tamo/wrapper/foreign/print/DruckBlockInfo.h"

#include "tamo/wrapper/foreign/print/DruckRecord.h"

DruckBlockInfo::DruckBlockInfo(DB_Block record) : DruckBlockInfo(&record) {}

DruckBlockInfo::DruckBlockInfo(const DB_Block* record) { struct2Obj(record); }

void DruckBlockInfo::struct2Obj(const DB_Block* record) {
  if (!record) return;
  setBlockJahr(std::string(tamo::readSlot(record->Jahr)));
  setBlockNr(std::string(tamo::readSlot(record->BlockNr)));
  setBlockVordruckName(std::string(tamo::readOpenSlot(record->VordruckName)));
  setBlockOberNr(std::string(tamo::readSlot(record->BlockOberNr)));
  setBlockVerwendung(tamo::readVerwendung(record->Verwendung));
  setBlockZeilenindex(std::string(tamo::readSlot(record->ZeilenIndex)));
}

DB_Block DruckBlockInfo::obj2struct() {
  DB_Block record{};
  tamo::writeSlot(record.Jahr, getBlockJahr());
  tamo::writeSlot(record.BlockNr, getBlockNr());
  tamo::writeOpenSlot(record.VordruckName, getBlockVordruckName());
  tamo::writeSlot(record.BlockOberNr, getBlockOberNr());
  record.Verwendung = tamo::verwendungSlot(isBlockVerwendung());
  tamo::writeSlot(record.ZeilenIndex, getBlockZeilenindex());
  return record;
}

DB_Block DruckBlockInfo::getBlock() { return obj2struct(); }
