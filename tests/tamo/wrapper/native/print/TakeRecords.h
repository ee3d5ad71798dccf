#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "tamo/wrapper/native/ReleaseExports.h"

/// Copies the records out of an array and releases it.
template <class Record>
std::vector<Record> take(TamoWrapperArray* array) {
  if (!array) {
    ADD_FAILURE() << "no array was handed out";
    return {};
  }
  EXPECT_EQ(array->items == nullptr, array->count == 0);
  const auto* first = static_cast<const Record*>(array->items);
  std::vector<Record> records(first, first + array->count);
  _releaseTamoWrapperArray(array);
  return records;
}
