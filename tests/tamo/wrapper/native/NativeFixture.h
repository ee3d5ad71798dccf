#pragma once

#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/CatalogueFields.h"
#include "support/Owned.h"
#include "support/TaxReturn.h"
#include "tamo/error/data/ErrorDataService.h"
#include "tamo/est/data/EstNdsDataService.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/wrapper/native/tamodata.h"

/// Starts with empty stores, and looks into them through the services.
class NativeFixture : public testing::Test {
 protected:
  NativeFixture() { _ResetDB(); }

  static void store(const TaxReturn& tax) {
    ASSERT_EQ(_WriteFields(tax.edsV().c_str(), tax.edsD().c_str(), "", "", ""), 0);
  }

  static EstNdsVorsatz storedHeader() { return getEstNdsDataService()->getFirstEstNdsVorsatz(); }

  static std::vector<EstNdsDatenteil> storedParts() {
    return getEstNdsDataService()->getEstNdsByKey(storedHeader().getKey()).Datenteile;
  }

  static std::vector<std::string> storedValues() {
    std::vector<std::string> values;
    for (const EstNdsDatenteil& part : storedParts()) values.push_back(part.Wert);
    return values;
  }

  static std::string storedErrors() { return getErrorDataService()->dumpAllErrorsAsCSV(); }

  /// Differs whenever a header, a data part or an error does.
  static std::string everythingStored() {
    return getEstNdsDataService()->dumpAllVorsaetzeAsCSV() +
           getEstNdsDataService()->dumpAllDatenteileAsCSV() + storedErrors();
  }

  /// A data part of the default return, as a record.
  DB_EndsD record(const TaxReturn::Part& part) const {
    DB_EndsD endsD{};
    std::strcpy(endsD.StNr, key.StNr);
    std::memset(endsD.SteuerId1, ' ', 11);
    std::memset(endsD.SteuerId2, ' ', 11);
    std::strcpy(endsD.Jahr, "2008");
    part.feldkennung.copy(endsD.Feldkennung, 7);
    part.zeilenIndex.copy(endsD.ZeilenIndex, 2);
    part.lfdNrVordruck.copy(endsD.LfdNrVordruck, 5);
    std::to_string(1000 + part.wert.size()).copy(endsD.Laenge, 3, 1);
    part.wert.copy(endsD.Wert, 1000);
    return endsD;
  }

  void addError(const char* feldkennung, long code, const char* zeilenIndex = "01") const {
    EXPECT_EQ(_FillDB_Errorcode(&key, "2008", feldkennung, zeilenIndex, "00001", code), 0);
  }

  const SteuerFallSchluessel key = TaxReturn().key();
};
