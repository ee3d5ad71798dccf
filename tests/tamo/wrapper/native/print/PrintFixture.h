#pragma once

#include <string>

#include "tamo/wrapper/native/NativeFixture.h"

/// Adds the returns that the tests of both print interfaces need.
class PrintFixture : public NativeFixture {
 protected:
  /// Form ESt1A and two copies of form Kinder.
  static TaxReturn withChildren() {
    const std::string child = fieldsOf("Kinder").at(0);
    return {.parts = {{child, "1", "01", "00002"}, {"0100001"}, {child, "1", "01", "00001"}}};
  }

  /// A field whose only key figure is marked for special treatment.
  static std::string specialField() {
    for (const std::string& field : fieldsOf("ESt1A")) {
      const auto rows = getMasterDataService()->getKennzahlByJahrLfdNrFeld("2008", "1", field);
      if (rows.size() == 1 && rows[0].eingefKZ == "S") return field;
    }
    ADD_FAILURE() << "the catalogue has no such field";
    return "";
  }
};
