#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

#include "tamo/wrapper/native/CHeap.h"

namespace {

// The sanitizer build also sees that neither leaves a block behind.
TEST(CHeap, HandsOutNoArrayThatCannotBeAllocatedOrFilled) {
  EXPECT_THROW(tamo::ArrayBuilder<DB_EndsD>(SIZE_MAX / sizeof(DB_EndsD) + 1), std::bad_alloc);

  const std::vector<int> elements = {1};
  const auto fail = [](int element, DB_EndsD*) { throw element; };
  EXPECT_THROW((void)tamo::makeArray<DB_EndsD>(elements, fail), int);
}

}  // namespace
