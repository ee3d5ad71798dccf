#pragma once

#include <cstddef>

#include "Store.h"

namespace bench {

/// The library, through its C exports. All objects share its one stored return.
class LibraryStore : public Store {
 public:
  ~LibraryStore() override;

  void write(const Workload& work) override;
  std::vector<int> checkForms(const TaxReturn& tax) override;
  std::vector<std::string> readValues(const TaxReturn& tax) override;

  /// Fetches and releases the printable fields, and gives their number.
  int fetchPrintFields();

  /// Records an error for each part.
  void recordErrors(const TaxReturn& tax);

  /// Fetches and releases the XML report, and gives its length.
  std::size_t fetchErrorReport();
};

}  // namespace bench
