/*
 * Copies the two version literals as whole arrays, so the closing NUL goes along without a step of
 * its own.
 */
#include "tamo/admin/VersionExports.h"

#include <algorithm>

#include "tamo/admin/Version.h"

void getTamoSharedLibProductversion(char* buffer) {
  if (buffer) std::ranges::copy(TAMODATA_PRODUCT_VERSION_TEXT, buffer);
}

void getTamoSharedLibFileversion(char* buffer) {
  if (buffer) std::ranges::copy(TAMODATA_FILE_VERSION_TEXT, buffer);
}
