#include "tamo/wrapper/native/ReleaseExports.h"

#include <cstdlib>

#include "tamo/wrapper/native/ExportFrame.h"
#include "tamo/wrapper/native/HandedOutTexts.h"

using tamo::ExportCall;
using tamo::kDllAddLog;

namespace {

void freeText(void* text) {
  tamo::noteTakenBack(text);
  std::free(text);
}

}  // namespace

void TAMODATA_CALL _releaseMemory(void* memory) {
  const ExportCall call(kDllAddLog, __func__);
  freeText(memory);
}

void TAMODATA_CALL _releaseEingangsdatenStruct(EingangsdatenStruct* eingangsdaten) {
  if (!eingangsdaten) return;
  freeText(eingangsdaten->edsV);
  freeText(eingangsdaten->edsD);
  std::free(eingangsdaten);
}

void TAMODATA_CALL _releaseNutzdatenStruct(NutzdatenStruct* nutzdaten) {
  if (!nutzdaten) return;
  std::free(nutzdaten->endsD);
  std::free(nutzdaten);
}

void TAMODATA_CALL _releaseTamoWrapperArray(TamoWrapperArray* array) {
  const ExportCall call(kDllAddLog, __func__);
  kDllAddLog.debug("_releaseTamoWrapperArray - try to release tamowrapper");
  if (!array) return;
  kDllAddLog.debug("_releaseTamoWrapperArray - try to release the elements");
  if (array->count != 0 && array->items) {
    kDllAddLog.debug("_releaseTamoWrapperArray - elements will be freed");
    std::free(array->items);
  }
  kDllAddLog.debug("_releaseTamoWrapperArray - the wrapper array itself will be freed");
  std::free(array);
}
