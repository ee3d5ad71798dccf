#include "tamo/frame/DatabaseCore.h"

#include "tamo/frame/Log.h"
#include "tamo/frame/Registry.h"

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

constexpr std::span<const tamo::RegistryEntry<DataTabelle>> kTables;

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
