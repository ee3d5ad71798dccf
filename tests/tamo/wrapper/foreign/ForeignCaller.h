#pragma once

#include <gmock/gmock.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "support/EnvironmentVariable.h"
#include "support/TaxReturn.h"
#include "support/TemporaryFolder.h"
#include "tamo/wrapper/foreign/tamodata_foreign.h"

/// A caller of the foreign interface, with empty stores and a folder for its properties.
class ForeignCaller : public testing::Test {
 protected:
  ForeignCaller() { ResetDB(); }

  static int write(const TaxReturn& tax) {
    return dbWriteFields(tax.edsV().c_str(), tax.edsD().c_str());
  }

  static void store(std::vector<TaxReturn::Part> parts) {
    ASSERT_EQ(write({.parts = std::move(parts)}), 0);
  }

  /// The stored header; a null one if there is none.
  static EstNdsVorsatzInfo vorsatz() {
    std::list<EstNdsVorsatzInfo*> list;
    getRecordsFromTableEndsVForDB2NDS(&list);
    const EstNdsVorsatzInfo first = list.empty() ? EstNdsVorsatzInfo() : *list.front();
    releaseRecordsFromTableEndsV(&list);
    return first;
  }

  std::string wert(const std::string& feldkennung, const std::string& zeilenIndex = "01",
                   const std::string& lfdNrVordruck = "00001") const {
    std::string text = "stale";
    getWertFromTableEndsDField(&key, "2008", feldkennung, zeilenIndex, lfdNrVordruck, text);
    return text;
  }

  SteuerFallSchluessel key = TaxReturn{}.key();
  const TemporaryFolder configuration;

 private:
  const EnvironmentVariable variable_{"TAMO_CONFIG_DIR", configuration.path().string()};
};
