#pragma once

#include <assert.h>
#include <stddef.h>

/// The key of a tax case as callers pass it. A text ends at its NUL or before its last byte.
typedef struct SteuerFallSchluessel {
  char StNr[14];
  char SteuerId1[12];
  char SteuerId2[12];
} SteuerFallSchluessel;

static_assert(offsetof(SteuerFallSchluessel, SteuerId1) == 14, "layout");
static_assert(offsetof(SteuerFallSchluessel, SteuerId2) == 26, "layout");
static_assert(sizeof(SteuerFallSchluessel) == 38, "layout");
