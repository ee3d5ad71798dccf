#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "support/TaxReturn.h"

namespace bench {

struct CatalogueField {
  std::string feldkennung;  ///< In seven digits.
  std::string vordruck;
  std::vector<std::string> listen;
};

/// The fields of 2008, from the source list out of which the library's catalogue was compiled.
const std::vector<CatalogueField>& catalogueFields();

/// A return of 2008 with its two texts. Its parts spread over 500 fields of five forms, and over as
/// many copies of these as it takes.
struct Workload {
  explicit Workload(std::size_t partCount);

  TaxReturn tax;
  std::string edsV;
  std::string edsD;
};

}  // namespace bench
