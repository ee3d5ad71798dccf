#pragma once

#include <string>
#include <vector>

#include "Workload.h"

namespace bench {

/// The work that is timed, for the library and for its baseline.
class Store {
 public:
  virtual ~Store() = default;

  /// Takes in the two texts, in place of the stored return.
  virtual void write(const Workload& work) = 0;

  /// The answer to each of `kFormQuestions`.
  virtual std::vector<int> checkForms(const TaxReturn& tax) = 0;

  /// The stored value of each part, looked up one by one.
  virtual std::vector<std::string> readValues(const TaxReturn& tax) = 0;
};

}  // namespace bench
