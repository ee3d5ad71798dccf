/*
 * Gives foreign callers single values and C records of the stored return. Most calls go straight
 * to a native twin, with or without a log entry. Records from the two read exports belong to the
 * caller, who returns each through its matching release export; only the single text is copied and
 * released here.
 */
#include "tamo/wrapper/foreign/OutputExports.h"

#include <cstdlib>

#include "tamo/wrapper/foreign/ExportFrame.h"
#include "tamo/wrapper/foreign/HandedOut.h"
#include "tamo/wrapper/native/OutputExports.h"
#include "tamo/wrapper/native/ReleaseExports.h"

int TAMODATA_CALL GetDB_EndsV(DB_EndsV* endsV, const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _GetDB_EndsV, endsV, key, jahr);
}

void TAMODATA_CALL getWertFromTableEndsDField(const SteuerFallSchluessel* key,
                                              const std::string& jahr,
                                              const std::string& feldkennung,
                                              const std::string& zeilenIndex,
                                              const std::string& lfdNrVordruck, std::string& wert) {
  const tamo::CalledExport called(__func__);
  tamo::HandedOutText text;
  // The texts are passed whole, not cut as in the list exports, and the pointers are borrowed for
  // this call.
  _getWertFromTableEndsDField(key, jahr.c_str(), feldkennung.c_str(), zeilenIndex.c_str(),
                              lfdNrVordruck.c_str(), text.out());
  // Always assigns, so an old value of `wert` never survives a miss. The copy is made while `text`
  // still holds the memory.
  wert = text.get() ? text.get() : "";
}

int TAMODATA_CALL getRecordsCountESt1AForDB2NDS() { return _getRecordsCountESt1AForDB2NDS(); }

int TAMODATA_CALL dbReadFields(const SteuerFallSchluessel* key, const char* jahr,
                               EingangsdatenStruct** out) {
  // `out` goes through untouched, with no holder around it, so ownership passes directly to the
  // caller.
  return tamo::logged(__func__, _ReadFields, key, jahr, out);
}

void TAMODATA_CALL releaseEingangsdatenStruct(EingangsdatenStruct* eingangsdaten) {
  tamo::logged(__func__, _releaseEingangsdatenStruct, eingangsdaten);
}

int TAMODATA_CALL dbReadAllFields(const SteuerFallSchluessel* key, const char* jahr,
                                  NutzdatenStruct** out) {
  const tamo::CalledExport called(__func__);
  return _ReadAllFields(key, jahr, out);
}

void TAMODATA_CALL releaseNutzdatenStruct(NutzdatenStruct* nutzdaten) {
  _releaseNutzdatenStruct(nutzdaten);
}

void TAMODATA_CALL releaseTamoWrapperArray(TamoWrapperArray* array) {
  // `items` is freed only for a nonzero count and before the array, since it is read from there.
  // Pointers inside the items would not be followed.
  if (array && array->count != 0) std::free(array->items);
  // `std::free` accepts null, so a null array needs no check of its own.
  std::free(array);
}
