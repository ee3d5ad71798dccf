#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "tamo/admin/AdminDataService.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/frame/DatabaseCore.h"
#include "tamoutil/ObjectLifetimeManager.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Registry : public testing::Test {
 protected:
  Registry() { manager.releaseObjects("tamodata."); }

  ObjectLifetimeManager& manager = ObjectLifetimeManager::instance();
};

TEST_F(Registry, CreatesAnObjectOnceAndAgainAfterItsRelease) {
  const LogCapture log;
  AdminDataService* first = getAdminDataService();
  EXPECT_THAT(log.lines("tamodata.tamo.frame.DataServiceFactory"),
              ElementsAre("beginMethod: getService", "debug: Erzeuge Service: AdminDataService",
                          "endMethod: getService"));
  EXPECT_EQ(DataServiceFactory::getService(3), first);
  EXPECT_THAT(log.lines("AdminDataServiceImpl"), SizeIs(2));

  manager.managedObjectMap_.at("tamodata.service.AdminDataService")->cleanup();
  AdminDataService* second = getAdminDataService();

  EXPECT_EQ(getAdminDataService(), second);
  EXPECT_THAT(log.lines("AdminDataServiceImpl"), SizeIs(6));
  EXPECT_THAT(manager.managedObjectList_, SizeIs(1));
}

TEST_F(Registry, RefusesAnUnknownTable) {
  for (const int number : {-1, 13}) {
    const LogCapture log;
    EXPECT_EQ(DatabaseCore::getTabelle(number), nullptr);
    EXPECT_THAT(
        log.lines("tamodata.tamo.frame.DatabaseCore"),
        ElementsAre("beginMethod: getTabelle", "debug: ObjectLifetimeManager holen",
                    "debug: ObjectLifetimeManager geholt",
                    "error: Unbekannte Tabelle. Kann Tabelle von diesem Typ nicht erzeugen: " +
                        std::to_string(number),
                    "endMethod: getTabelle"));
  }
  EXPECT_THAT(manager.managedObjectList_, IsEmpty());
}

TEST_F(Registry, RefusesAnUnknownService) {
  for (const int number : {-1, 5}) {
    const LogCapture log(log4cxx::Level::kWarn);
    EXPECT_EQ(DataServiceFactory::getService(number), nullptr);
    EXPECT_THAT(
        log.lines(),
        ElementsAre("error: Unbekanntes Service. Kann Service von diesem Typ nicht erzeugen: " +
                    std::to_string(number)));
  }
}

}  // namespace
