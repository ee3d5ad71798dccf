#pragma once

#include "tamo/frame/RecordLayout.h"

/// The key of a tax case as callers pass it. A text ends at its NUL or before its last byte.
typedef struct SteuerFallSchluessel {
  char StNr[14];
  char SteuerId1[12];
  char SteuerId2[12];
} SteuerFallSchluessel;

TAMODATA_OFFSET(SteuerFallSchluessel, SteuerId1, 14);
TAMODATA_OFFSET(SteuerFallSchluessel, SteuerId2, 26);
static_assert(sizeof(SteuerFallSchluessel) == 38, "layout");
