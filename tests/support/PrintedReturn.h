#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/TaxReturn.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/master/data/MasterDataService.h"
#include "tamo/wrapper/native/tamodata.h"
#include "tamoutil/Text.h"

/// For the tests of both print interfaces: empty stores, and returns to put into them.
class PrintedReturn : public testing::Test {
 protected:
  PrintedReturn() { _ResetDB(); }

  static void store(const TaxReturn& tax) {
    ASSERT_EQ(_WriteFields(tax.edsV().c_str(), tax.edsD().c_str(), "", "", ""), 0);
  }

  /// Form ESt1A and two copies of form Kinder.
  static TaxReturn withChildren() {
    const std::string child = code(fieldsOf("Kinder").at(0));
    return {.parts = {{child, "1", "01", "00002"}, {"0100001"}, {child, "1", "01", "00001"}}};
  }

  /// A field whose only key figure is marked for special treatment.
  static std::string specialField() {
    for (const long field : fieldsOf("ESt1A")) {
      const auto rows =
          getMasterDataService()->getKennzahlByJahrLfdNrFeld("2008", "1", code(field));
      if (rows.size() == 1 && rows[0].eingefKZ == "S") return code(field);
    }
    ADD_FAILURE() << "the catalogue has no such field";
    return "";
  }

 private:
  static std::vector<long> fieldsOf(const std::string& list) {
    return getMasterDataService()->getFelderByJahrAndVordruckIndex("2008", list);
  }

  static std::string code(long field) { return tamoutil::formatNumeric(std::to_string(field), 7); }
};
