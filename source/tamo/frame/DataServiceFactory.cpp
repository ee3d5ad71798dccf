#include "tamo/frame/DataServiceFactory.h"

#include "tamo/admin/impl/AdminDataServiceImpl.h"
#include "tamo/error/data/impl/ErrorDataServiceImpl.h"
#include "tamo/est/data/impl/EstNdsDataServiceImpl.h"
#include "tamo/frame/Log.h"
#include "tamo/frame/Registry.h"
#include "tamo/master/data/impl/MasterDataServiceImpl.h"
#include "tamo/print/data/impl/PrintDataServiceImpl.h"

namespace {

constexpr tamo::Log kLog("tamodata.tamo.frame.DataServiceFactory");

enum ServiceNumber { kEstNds = 0, kMaster = 1, kError = 2, kAdmin = 3, kPrint = 4 };

template <class Implementation>
Service* create() {
  return new Implementation;
}

constexpr tamo::RegistryEntry<Service> kServices[] = {
    {kEstNds, "tamodata.service.EstNdsDataService", create<EstNdsDataServiceImpl>},
    {kMaster, "tamodata.service.MasterDataService", create<MasterDataServiceImpl>},
    {kError, "tamodata.service.ErrorDataService", create<ErrorDataServiceImpl>},
    {kAdmin, "tamodata.service.AdminDataService", create<AdminDataServiceImpl>},
    {kPrint, "tamodata.service.PrintDataService", create<PrintDataServiceImpl>},
};

template <class Interface>
Interface* service(ServiceNumber number) {
  return static_cast<Interface*>(DataServiceFactory::getService(number));
}

}  // namespace

Service* DataServiceFactory::getService(int number) {
  const auto scope = kLog.method("getService");
  const auto* entry = tamo::findEntry<Service>(kServices, number);
  if (!entry) {
    kLog.error("Unbekanntes Service. Kann Service von diesem Typ nicht erzeugen: ", number);
    return nullptr;
  }
  kLog.debug("Erzeuge Service: ", [&] { return entry->className(); });
  return entry->obtain(ObjectLifetimeManager::instance());
}

EstNdsDataService* getEstNdsDataService() { return service<EstNdsDataService>(kEstNds); }
MasterDataService* getMasterDataService() { return service<MasterDataService>(kMaster); }
ErrorDataService* getErrorDataService() { return service<ErrorDataService>(kError); }
AdminDataService* getAdminDataService() { return service<AdminDataService>(kAdmin); }
PrintDataService* getPrintDataService() { return service<PrintDataService>(kPrint); }
