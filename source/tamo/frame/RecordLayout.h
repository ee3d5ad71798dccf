#pragma once

#include <assert.h>
#include <stddef.h>

/// Pins the place of a field in a C record, which callers have compiled in.
#define TAMODATA_OFFSET(record, field, offset) \
  static_assert(offsetof(record, field) == (offset), "layout")
