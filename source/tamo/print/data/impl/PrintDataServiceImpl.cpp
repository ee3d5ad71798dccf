/*
 * Carries out the part of the print service that records and drops block usages, while the queries
 * live in files of their own, such as `BlockRows.cpp`. Each method opens a log scope and passes
 * the call on to the usage table, which holds the state. Tax case and year together form the key
 * of a return there.
 */
#include "tamo/print/data/impl/PrintDataServiceImpl.h"

#include "tamo/frame/DatabaseCore.h"
#include "tamo/print/data/impl/BlockVerwendungTabelle.h"
#include "tamo/print/data/impl/PrintLog.h"

using tamo::kPrintServiceLog;

PrintDataServiceImpl::PrintDataServiceImpl() {
  kPrintServiceLog.construction("PrintDataServiceImpl()");
}

PrintDataServiceImpl::~PrintDataServiceImpl() {
  kPrintServiceLog.destruction("PrintDataServiceImpl()");
}

void PrintDataServiceImpl::addBlockVerwendung(const SteuerSchluessel& steuerSchluessel,
                                              const std::string& jahr,
                                              const std::string& vordruckName,
                                              const std::string& blockNummer,
                                              const std::string& zeilenIndex) {
  const auto scope = kPrintServiceLog.method("addBlockVerwendung");
  // The braces build the `BlockVerwendung`; neither the return nor the form is looked up first.
  getBlockVerwendungTabelle()->create(
      {steuerSchluessel, jahr, vordruckName, blockNummer, zeilenIndex});
}

void PrintDataServiceImpl::removeBlockVerwendungenBySteuerSchluesselAndJahr(
    const SteuerSchluessel& steuerSchluessel, const std::string& jahr) {
  const auto scope = kPrintServiceLog.method("removeBlockVerwendungBySteuerSchluesselAndJahr");
  // Drops the usages of this one year; other years of the same tax case have keys of their own.
  getBlockVerwendungTabelle()->removeByVorsatzKey({steuerSchluessel, jahr});
}

void PrintDataServiceImpl::removeBlockVerwendungenBySteuerSchluesselJahrAndVordruckName(
    const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
    const std::string& vordruckName) {
  const auto scope =
      kPrintServiceLog.method("removeBlockVerwendungenBySteuerSchluesselJahrAndVordruckName");
  // Usages of the return's other forms stay.
  getBlockVerwendungTabelle()->removeByVorsatzKeyAndVordruckName({steuerSchluessel, jahr},
                                                                 vordruckName);
}

void PrintDataServiceImpl::removeAll() {
  const auto scope = kPrintServiceLog.method("removeAll");
  // Clears the usages of all returns but leaves the stored returns alone.
  getBlockVerwendungTabelle()->removeAll();
}
