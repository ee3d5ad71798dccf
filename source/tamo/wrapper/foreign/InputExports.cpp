/*
 * Takes a return in from foreign callers and passes it to native twins, whose names carry a
 * leading underscore. Arguments are adapted first where the two sides differ: overrides are read
 * from a properties file, and an info object becomes a C record. The reset also clears the block
 * usage, and the two getters fetch shared services from one factory.
 */
#include "tamo/wrapper/foreign/InputExports.h"

#include <string>

#include "tamo/wrapper/foreign/CutText.h"
#include "tamo/wrapper/foreign/EstNdsInfoConverter.h"
#include "tamo/wrapper/foreign/ExportFrame.h"
#include "tamo/wrapper/foreign/print/BlockUsageExports.h"
#include "tamo/wrapper/native/CHeap.h"
#include "tamo/wrapper/native/InputExports.h"

int TAMODATA_CALL dbWriteFields(const char* edsV, const char* edsD) {
  const tamo::CalledExport called(__func__);
  const auto scope = tamo::kForeignLog.method(__func__);
  const PropertiesService& properties = *getPropertiesService();
  const std::string file = properties.getPropertiesFile("tdf.dii");
  // A longer property loses its tail: "12345" reaches the twin as "1234".
  const tamo::CutText<4> faNr(properties.getProperty(file, "DUMP.BUFANR", "0000"));
  const tamo::CutText<9> testMerker(properties.getProperty(file, "DUMP.TEST", "000000000"));
  const tamo::CutText<31> faName(properties.getProperty(file, "DUMP.FANAME", ""));
  return _WriteFields(edsV, edsD, faNr, testMerker, faName);
}

int TAMODATA_CALL dbWriteAllFields(NutzdatenStruct* nutzdaten) {
  const tamo::CalledExport called(__func__);
  return _WriteAllFields(nutzdaten);
}

int TAMODATA_CALL FillDB_EndsD(DB_EndsD endsD) {
  return tamo::logged(__func__, _FillDB_EndsD, endsD);
}

int TAMODATA_CALL updateEndsD(EstNdsDatenteilInfo& datenteil) {
  constexpr int kNotUpdated = 13;
  // The holder keeps the converted record for the whole call; `get()` only lends it to the twin.
  const tamo::CPtr<DB_EndsD> endsD(EstNdsInfoConverter::convEstNdsDatenteilInfo2dbEndsD(datenteil));
  // Every nonzero code of the twin becomes 13, so callers cannot tell its failures apart.
  return _updateEndsD(endsD.get()) == 0 ? 0 : kNotUpdated;
}

int TAMODATA_CALL ResetDB() {
  const auto scope = tamo::kForeignLog.method(__func__);
  // Block usage is cleared separately from the native reset, whose code alone is returned.
  resetBlock();
  return _ResetDB();
}

PropertiesService* getPropertiesService() {
  return static_cast<PropertiesService*>(
      UtilServiceFactory::getService(UtilServiceFactory::kPropertiesService));
}

GuiService* getGuiService() {
  return static_cast<GuiService*>(UtilServiceFactory::getService(UtilServiceFactory::kGuiService));
}
