#include "tamo/wrapper/foreign/print/BlockUsageExports.h"

#include "tamo/frame/NullCheck.h"
#include "tamo/wrapper/foreign/CutText.h"
#include "tamo/wrapper/foreign/SteuerSchluesselInfo.h"
#include "tamo/wrapper/foreign/print/PrintLog.h"
#include "tamo/wrapper/native/print/PrintExports.h"

namespace {

using tamo::CutJahr;
using tamo::CutVordruckName;
using tamo::kForeignPrintLog;

using CutBlockNr = tamo::CutText<28>;
using CutZeilenIndex = tamo::CutText<2>;

}  // namespace

void TAMODATA_CALL setBlockVerwendung(const std::string& jahr, const std::string& vordruckName,
                                      const std::string& blockNr, const std::string& zeilenIndex) {
  const auto scope =
      kForeignPrintLog.method(__func__, "(Jahr:={", jahr, "}, VordruckName:={", vordruckName,
                              "}, BlockNr:={", blockNr, "}, Zeilenindex:={", zeilenIndex, "})");
  _setBlockVerwendung(CutJahr(jahr), CutVordruckName(vordruckName), CutBlockNr(blockNr),
                      CutZeilenIndex(zeilenIndex));
}

void TAMODATA_CALL deleteBlockVerwendungFormular(const std::string& jahr,
                                                 const std::string& vordruckName) {
  const auto scope =
      kForeignPrintLog.method(__func__, "(Jahr:={", jahr, "}, VordruckName:={", vordruckName, "})");
  _deleteBlockVerwendungFormular(CutJahr(jahr), CutVordruckName(vordruckName));
}

void TAMODATA_CALL resetBlockVerwendung() {
  const auto scope = kForeignPrintLog.method(__func__);
  _resetBlock();
}

void TAMODATA_CALL resetBlock() {
  const auto scope = kForeignPrintLog.method(__func__);
  _resetBlock();
}

std::string TAMODATA_CALL getVeranlagungsart(const SteuerFallSchluessel* key, std::string jahr) {
  const tamo::CalledExport called(__func__);
  const auto keyText = [&] { return SteuerSchluesselInfo(key).toString(); };
  kForeignPrintLog.beginMethod(__func__, "(steuerSchluessel:={", keyText, "}, Jahr:={", jahr, "})");
  const char* art = _getVeranlagungsart(key, CutJahr(jahr));
  kForeignPrintLog.endMethod(__func__, " returns :={", art, "}");
  return art ? art : "";
}
