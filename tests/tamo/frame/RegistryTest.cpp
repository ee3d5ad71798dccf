/*
 * Checks how tables and services are handed out by number. For each number, the object must have
 * the expected class, be the one its getter returns and be registered under its name with the
 * ObjectLifetimeManager. That manager is a single instance shared by all tests, so the fixture
 * first releases what is registered under "tamodata." and each test sees its objects being
 * created.
 */
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "tamo/admin/impl/AdminDataServiceImpl.h"
#include "tamo/error/data/impl/ErrorCodeTabelle.h"
#include "tamo/error/data/impl/ErrorDataServiceImpl.h"
#include "tamo/est/data/impl/EstNdsDataServiceImpl.h"
#include "tamo/est/data/impl/EstNdsDatenteilTabelle.h"
#include "tamo/est/data/impl/EstNdsVorsatzTabelle.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/frame/DatabaseCore.h"
#include "tamo/master/data/impl/BlockTabelle.h"
#include "tamo/master/data/impl/BlocktextTabelle.h"
#include "tamo/master/data/impl/ErrorTextTabelle.h"
#include "tamo/master/data/impl/FeldTabelle.h"
#include "tamo/master/data/impl/FeldtextTabelle.h"
#include "tamo/master/data/impl/FinanzamtTabelle.h"
#include "tamo/master/data/impl/FormularTabelle.h"
#include "tamo/master/data/impl/KennzahlTabelle.h"
#include "tamo/master/data/impl/MasterDataServiceImpl.h"
#include "tamo/master/data/impl/ZeichenformatTabelle.h"
#include "tamo/print/data/impl/BlockVerwendungTabelle.h"
#include "tamo/print/data/impl/PrintDataServiceImpl.h"
#include "tamoutil/ObjectLifetimeManager.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Registry : public testing::Test {
 protected:
  // Without this, objects left by an earlier test would make the expected log lines and list sizes
  // depend on the order of the tests.
  Registry() { manager.releaseObjects("tamodata."); }

  // Table is deduced from the getter, so the object is checked against the very class the getter
  // declares.
  template <class Table>
  void expectTable(int number, const std::string& name, Table* (*getter)()) {
    expectRegistered<Table>(DatabaseCore::getTabelle(number), "tamodata.table." + name, getter);
  }

  // Implementation has to be named by the caller, because the getter reveals only the interface.
  template <class Implementation, class Interface>
  void expectService(int number, const std::string& name, Interface* (*getter)()) {
    expectRegistered<Implementation>(DataServiceFactory::getService(number),
                                     "tamodata.service." + name, getter);
  }

  template <class Class, class Base, class Getter>
  void expectRegistered(Base* object, const std::string& name, Getter getter) {
    // The object was fetched by number before this function runs, so the getter below has to find
    // it rather than create another. A null object fails here, since dynamic_cast of null gives
    // null.
    EXPECT_NE(dynamic_cast<Class*>(object), nullptr) << name;
    EXPECT_EQ(getter(), object) << name;
    EXPECT_EQ(manager.findObject<Base>(name), object) << name;
  }

  ObjectLifetimeManager& manager = ObjectLifetimeManager::instance();
};

TEST_F(Registry, CreatesAnObjectOnceAndAgainAfterItsRelease) {
  const LogCapture log;
  AdminDataService* first = getAdminDataService();
  // These lines stem from the first request, the one that creates the service.
  EXPECT_THAT(log.lines("tamodata.tamo.frame.DataServiceFactory"),
              ElementsAre("beginMethod: getService", "debug: Erzeuge Service: AdminDataService",
                          "endMethod: getService"));
  EXPECT_EQ(DataServiceFactory::getService(3), first);
  // The second request, by number, has added no line: the service was not built again.
  EXPECT_THAT(log.lines("AdminDataServiceImpl"), SizeIs(2));

  // Releases the object but leaves its entry with the manager. The pointer first must not be used
  // from here on.
  manager.managedObjectMap_.at("tamodata.service.AdminDataService")->cleanup();
  AdminDataService* second = getAdminDataService();

  EXPECT_EQ(getAdminDataService(), second);
  // The 2 lines from before have grown by 4, for the release and the second construction; the
  // repeated getter call adds none.
  EXPECT_THAT(log.lines("AdminDataServiceImpl"), SizeIs(6));
  // The new object took over the old entry instead of adding a second one.
  EXPECT_THAT(manager.managedObjectList_, SizeIs(1));
}

TEST_F(Registry, AgreesOnNumberNameClassAndGetter) {
  // The numbers must run without a gap from 0, here to 12 and for the services to 4. The tests
  // below use 13 and 5 as the first unknown numbers, so a new table or service moves those too.
  expectTable(0, "EstNdsVorsatzTabelle", getEstNdsVorsatzTabelle);
  expectTable(1, "EstNdsDatenteilTabelle", getEstNdsDatenteilTabelle);
  expectTable(2, "ErrorCodeTabelle", getErrorCodeTabelle);
  expectTable(3, "ErrorTextTabelle", getErrorTextTabelle);
  expectTable(4, "FeldTabelle", getFeldTabelle);
  expectTable(5, "FinanzamtTabelle", getFinanzamtTabelle);
  expectTable(6, "FormularTabelle", getFormularTabelle);
  expectTable(7, "ZeichenformatTabelle", getZeichenformatTabelle);
  expectTable(8, "FeldtextTabelle", getFeldtextTabelle);
  expectTable(9, "KennzahlTabelle", getKennzahlTabelle);
  expectTable(10, "BlockTabelle", getBlockTabelle);
  expectTable(11, "BlocktextTabelle", getBlocktextTabelle);
  expectTable(12, "BlockVerwendungTabelle", getBlockVerwendungTabelle);

  expectService<EstNdsDataServiceImpl>(0, "EstNdsDataService", getEstNdsDataService);
  expectService<MasterDataServiceImpl>(1, "MasterDataService", getMasterDataService);
  expectService<ErrorDataServiceImpl>(2, "ErrorDataService", getErrorDataService);
  expectService<AdminDataServiceImpl>(3, "AdminDataService", getAdminDataService);
  expectService<PrintDataServiceImpl>(4, "PrintDataService", getPrintDataService);
}

TEST_F(Registry, RefusesAnUnknownTable) {
  for (const int number : {-1, 13}) {
    // A new capture for each number, made before the call, so that the list below holds the lines
    // of one request only.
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
  // A refused request must not leave an entry with the manager.
  EXPECT_THAT(manager.managedObjectList_, IsEmpty());
}

TEST_F(Registry, RefusesAnUnknownService) {
  for (const int number : {-1, 5}) {
    // From level warn upwards, the begin, end and debug lines drop out and only the error is left
    // to compare.
    const LogCapture log(log4cxx::Level::kWarn);
    EXPECT_EQ(DataServiceFactory::getService(number), nullptr);
    EXPECT_THAT(
        log.lines(),
        ElementsAre("error: Unbekanntes Service. Kann Service von diesem Typ nicht erzeugen: " +
                    std::to_string(number)));
  }
}

}  // namespace
