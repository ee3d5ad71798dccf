#pragma once

#include <string>
#include <vector>

#include "tamo/frame/DataServiceFactory.h"
#include "tamo/master/data/MasterDataService.h"
#include "tamoutil/Text.h"

/// The field codes of a list of the catalogue.
inline std::vector<std::string> fieldsOf(const std::string& list,
                                         const std::string& jahr = "2008") {
  std::vector<std::string> codes;
  for (const long code : getMasterDataService()->getFelderByJahrAndVordruckIndex(jahr, list)) {
    codes.push_back(tamoutil::formatNumeric(std::to_string(code), 7));
  }
  return codes;
}
