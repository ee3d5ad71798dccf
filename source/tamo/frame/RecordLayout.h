#pragma once

#include <stddef.h>

// C11 names the keyword so in <assert.h>, which a caller that builds without a C runtime lacks.
#if !defined(__cplusplus) && !defined(static_assert)
#define static_assert _Static_assert
#endif

/// Pins the place of a field in a C record, which callers have compiled in.
#define TAMODATA_OFFSET(record, field, offset) \
  static_assert(offsetof(record, field) == (offset), "layout")
