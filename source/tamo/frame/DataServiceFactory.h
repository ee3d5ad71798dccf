#pragma once

#include "tamo/Export.h"
#include "tamo/frame/Service.h"

class AdminDataService;
class ErrorDataService;
class EstNdsDataService;
class MasterDataService;
class PrintDataService;

/// The registry of the services. A service is created on first use and lives until the lifetime
/// manager releases it, so nobody keeps the pointer beyond the call at hand.
class TAMODATA_API DataServiceFactory {
 public:
  DataServiceFactory() = delete;

  /// The service of that number; null, with an error line, for an unknown number.
  static Service* getService(int number);
};

TAMODATA_API EstNdsDataService* getEstNdsDataService();
TAMODATA_API MasterDataService* getMasterDataService();
TAMODATA_API ErrorDataService* getErrorDataService();
TAMODATA_API AdminDataService* getAdminDataService();
TAMODATA_API PrintDataService* getPrintDataService();
