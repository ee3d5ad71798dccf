#include "tamo/frame/DatabaseCore.h"

#include "tamo/error/data/impl/ErrorCodeTabelle.h"
#include "tamo/est/data/impl/EstNdsDatenteilTabelle.h"
#include "tamo/est/data/impl/EstNdsVorsatzTabelle.h"
#include "tamo/frame/Log.h"
#include "tamo/frame/Registry.h"
#include "tamo/master/data/impl/BlockTabelle.h"
#include "tamo/master/data/impl/BlocktextTabelle.h"
#include "tamo/master/data/impl/ErrorTextTabelle.h"
#include "tamo/master/data/impl/FeldTabelle.h"
#include "tamo/master/data/impl/FeldtextTabelle.h"
#include "tamo/master/data/impl/FinanzamtTabelle.h"
#include "tamo/master/data/impl/FormularTabelle.h"
#include "tamo/master/data/impl/KennzahlTabelle.h"
#include "tamo/master/data/impl/ZeichenformatTabelle.h"
#include "tamo/print/data/impl/BlockVerwendungTabelle.h"

namespace {

constexpr tamo::Log kLog("tamodata.tamo.frame.DatabaseCore");

enum TableNumber {
  kEstNdsVorsatz = 0,
  kEstNdsDatenteil = 1,
  kErrorCode = 2,
  kErrorText = 3,
  kFeld = 4,
  kFinanzamt = 5,
  kFormular = 6,
  kZeichenformat = 7,
  kFeldtext = 8,
  kKennzahl = 9,
  kBlock = 10,
  kBlocktext = 11,
  kBlockVerwendung = 12,
};

template <class Table>
DataTabelle* create() {
  return new Table;
}

constexpr tamo::RegistryEntry<DataTabelle> kTables[] = {
    {kEstNdsVorsatz, "tamodata.table.EstNdsVorsatzTabelle", create<EstNdsVorsatzTabelle>},
    {kEstNdsDatenteil, "tamodata.table.EstNdsDatenteilTabelle", create<EstNdsDatenteilTabelle>},
    {kErrorCode, "tamodata.table.ErrorCodeTabelle", create<ErrorCodeTabelle>},
    {kErrorText, "tamodata.table.ErrorTextTabelle", create<ErrorTextTabelle>},
    {kFeld, "tamodata.table.FeldTabelle", create<FeldTabelle>},
    {kFinanzamt, "tamodata.table.FinanzamtTabelle", create<FinanzamtTabelle>},
    {kFormular, "tamodata.table.FormularTabelle", create<FormularTabelle>},
    {kZeichenformat, "tamodata.table.ZeichenformatTabelle", create<ZeichenformatTabelle>},
    {kFeldtext, "tamodata.table.FeldtextTabelle", create<FeldtextTabelle>},
    {kKennzahl, "tamodata.table.KennzahlTabelle", create<KennzahlTabelle>},
    {kBlock, "tamodata.table.BlockTabelle", create<BlockTabelle>},
    {kBlocktext, "tamodata.table.BlocktextTabelle", create<BlocktextTabelle>},
    {kBlockVerwendung, "tamodata.table.BlockVerwendungTabelle", create<BlockVerwendungTabelle>},
};

template <class Table>
Table* table(TableNumber number) {
  return static_cast<Table*>(DatabaseCore::getTabelle(number));
}

}  // namespace

DataTabelle* DatabaseCore::getTabelle(int number) {
  const auto scope = kLog.method("getTabelle");
  kLog.debug("ObjectLifetimeManager holen");
  ObjectLifetimeManager& manager = ObjectLifetimeManager::instance();
  kLog.debug("ObjectLifetimeManager geholt");

  const auto* entry = tamo::findEntry<DataTabelle>(kTables, number);
  if (!entry) {
    kLog.error("Unbekannte Tabelle. Kann Tabelle von diesem Typ nicht erzeugen: ", number);
    return nullptr;
  }
  kLog.debug("Erzeuge Table: ", [&] { return entry->className(); });
  return entry->obtain(manager);
}

EstNdsVorsatzTabelle* getEstNdsVorsatzTabelle() {
  return table<EstNdsVorsatzTabelle>(kEstNdsVorsatz);
}
EstNdsDatenteilTabelle* getEstNdsDatenteilTabelle() {
  return table<EstNdsDatenteilTabelle>(kEstNdsDatenteil);
}
ErrorCodeTabelle* getErrorCodeTabelle() { return table<ErrorCodeTabelle>(kErrorCode); }
ErrorTextTabelle* getErrorTextTabelle() { return table<ErrorTextTabelle>(kErrorText); }
FeldTabelle* getFeldTabelle() { return table<FeldTabelle>(kFeld); }
FinanzamtTabelle* getFinanzamtTabelle() { return table<FinanzamtTabelle>(kFinanzamt); }
FormularTabelle* getFormularTabelle() { return table<FormularTabelle>(kFormular); }
ZeichenformatTabelle* getZeichenformatTabelle() {
  return table<ZeichenformatTabelle>(kZeichenformat);
}
FeldtextTabelle* getFeldtextTabelle() { return table<FeldtextTabelle>(kFeldtext); }
KennzahlTabelle* getKennzahlTabelle() { return table<KennzahlTabelle>(kKennzahl); }
BlockTabelle* getBlockTabelle() { return table<BlockTabelle>(kBlock); }
BlocktextTabelle* getBlocktextTabelle() { return table<BlocktextTabelle>(kBlocktext); }
BlockVerwendungTabelle* getBlockVerwendungTabelle() {
  return table<BlockVerwendungTabelle>(kBlockVerwendung);
}
