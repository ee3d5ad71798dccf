/*
 * Answers print queries of C callers: an export tests the pointers it uses with `lacks`, asks a
 * data service and hands the result out as C records. Many calls do not name a return. They work
 * on the stored one, which `storedVorsatz` fetches afresh for each call. The exports that return
 * `int` give 0 on every path, so a caller learns the outcome from the output argument alone.
 */
#include "tamo/wrapper/native/print/PrintExports.h"

#include <set>
#include <string>

#include "tamo/est/data/EstNdsDataService.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/master/data/MasterDataService.h"
#include "tamo/print/data/PrintDataService.h"
#include "tamo/wrapper/native/EstNdsConverter.h"
#include "tamo/wrapper/native/ExportFrame.h"
#include "tamo/wrapper/native/print/PrintDataConverter.h"

using tamo::ExportCall;
using tamo::kDllPrnLog;

namespace {

EstNdsVorsatz storedVorsatz() { return getEstNdsDataService()->getFirstEstNdsVorsatz(); }

/// One of the two field queries on the stored return; empty without one.
tamo::PrintFeldJoin storedFelder(decltype(&PrintDataService::viewAllPrintableFelder) query) {
  // The type of `query` is taken from one member function, so another one fits only with the same
  // signature. Without a stored return the join has no rows, and the exports still set `*out`, to
  // what the converter makes of zero rows.
  const EstNdsVorsatz vorsatz = storedVorsatz();
  if (vorsatz.isNull) return {};
  return (getPrintDataService()->*query)(vorsatz.SteuerSchluessel, vorsatz.Jahr);
}

void handOutVordrucke(std::set<std::string> vordruckNamen, TamoWrapperArray** out) {
  const EstNdsVorsatz vorsatz = storedVorsatz();
  // Unlike the field queries, this leaves `*out` unwritten when there is no stored return.
  if (vorsatz.isNull) return;
  auto vordrucke = getPrintDataService()->getVordruckeByVordruckNamen(vorsatz.SteuerSchluessel,
                                                                      vorsatz.Jahr, vordruckNamen);
  *out = PrintDataConverter::convPrintVodruckVector2TamoWrapperArray(vordrucke);
}

/// The header of that return, else the stored one, else the null header.
EstNdsVorsatz vorsatzOrStored(const EstNdsVorsatzKey& key) {
  // The lookup by key comes first, and the stored header is only the fallback. The result can
  // still be null, so a caller has to test `isNull` before using it.
  EstNdsVorsatz vorsatz = getEstNdsDataService()->getEstNdsVorsatzByKey(key);
  if (!vorsatz.isNull) {
    kDllPrnLog.beginMethod("_getVeranlagungsart::vorsatz is not empty - Veranlagungsart: ",
                           vorsatz.UnterfallArt);
    return vorsatz;
  }
  kDllPrnLog.beginMethod("_getVeranlagungsart::vorsatz is empty!");
  vorsatz = storedVorsatz();
  if (vorsatz.isNull) {
    kDllPrnLog.beginMethod("_getVeranlagungsart::vorsatz First One is also empty!");
  } else {
    kDllPrnLog.beginMethod("_getVeranlagungsart::vorsatz first One exist - Veranlagungsart: ",
                           vorsatz.UnterfallArt);
  }
  return vorsatz;
}

}  // namespace

int TAMODATA_CALL
_getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext(TamoWrapperArray** out) {
  const ExportCall call(kDllPrnLog, __func__);
  if (call.lacks(out)) return 0;
  // The join is kept in a variable because it is walked twice: once to log each data part, then to
  // build the array.
  const auto felder = storedFelder(&PrintDataService::viewAllPrintableFelder);
  for (const auto& row : felder.rows) kDllPrnLog.debug(row.part, "\n");
  *out = tamo::toPrintFeldArray(felder);
  return 0;
}

int TAMODATA_CALL
_getDruckRecordsSonderbehandlungFromTableEndsVEndsDFeldFormularFeldtext(TamoWrapperArray** out) {
  const ExportCall call(kDllPrnLog, __func__);
  if (call.lacks(out)) return 0;
  *out = tamo::toPrintFeldArray(storedFelder(&PrintDataService::viewAllSonderbehandlungsFelder));
  return 0;
}

int TAMODATA_CALL _getDruckRecordsAllFromTableEndsVEndsDFeldFormularKennzahl(
    const SteuerFallSchluessel* key, const char* jahr, const char* vordruckName,
    const char* lfdNrVordruck, TamoWrapperArray** out) {
  const ExportCall call(kDllPrnLog, __func__);
  if (call.lacks(key, jahr, vordruckName, lfdNrVordruck, out)) return 0;
  // Tax case and year come from the caller, so this query works without a stored return. The
  // `lacks` test has to come first, because the pointers are turned into arguments here.
  auto zeilen = getPrintDataService()->getBlockZeilenOfFormular(SteuerSchluessel(key), jahr,
                                                                vordruckName, lfdNrVordruck);
  *out = PrintDataConverter::convBlockZeilenVector2TamoWrapperArray(zeilen);
  return 0;
}

int TAMODATA_CALL _getDruckRecordsFromTableVpeDf(TamoWrapperArray** out) {
  const ExportCall call(kDllPrnLog, __func__);
  if (call.lacks(out)) return 0;
  // Master data does not depend on a return, so no stored header is fetched, here or in the two
  // exports that follow.
  auto formate = getMasterDataService()->getAllZeichenformate();
  *out = PrintDataConverter::convZeichenformatVector2TamoWrapperArray(formate);
  return 0;
}

int TAMODATA_CALL _getDruckRecordsFromTableBlocktexte(const char* jahr, const char* vordruckName,
                                                      TamoWrapperArray** out) {
  const ExportCall call(kDllPrnLog, __func__);
  if (call.lacks(jahr, vordruckName, out)) return 0;
  auto texte = getMasterDataService()->getBlocktexteByJahrAndVordruckName(jahr, vordruckName);
  *out = PrintDataConverter::convBlocktextVector2TamoWrapperArray(texte);
  return 0;
}

int TAMODATA_CALL _getDruckRecordsFromTableBlock(const char* jahr, const char* vordruckName,
                                                 TamoWrapperArray** out) {
  const ExportCall call(kDllPrnLog, __func__);
  if (call.lacks(jahr, vordruckName, out)) return 0;
  auto bloecke = getMasterDataService()->getBloeckeByJahrAndVordruckName(jahr, vordruckName);
  *out = PrintDataConverter::convBlockVector2TamoWrapperArray(bloecke);
  return 0;
}

int TAMODATA_CALL _getDruckRecordsFromTableBlockBlocktexteFormular(const char* jahr,
                                                                   const char* vordruckName,
                                                                   TamoWrapperArray** out) {
  const ExportCall call(kDllPrnLog, __func__);
  if (call.lacks(jahr, vordruckName, out)) return 0;
  // Two sources meet here: the tax case is that of the stored return, while year and form are the
  // caller's.
  const EstNdsVorsatz vorsatz = storedVorsatz();
  if (vorsatz.isNull) return 0;
  auto bloecke = getPrintDataService()->getVerwendeteBloeckeOfFormular(vorsatz.SteuerSchluessel,
                                                                       jahr, vordruckName);
  *out = PrintDataConverter::convFormularBlockVector2TamoWrapperArray(bloecke);
  return 0;
}

int TAMODATA_CALL _getDruckRecordsFromTableEndsDDistinct(TamoWrapperArray** out) {
  const ExportCall call(kDllPrnLog, __func__);
  if (call.lacks(out)) return 0;
  // The empty set names no form; `getVordruckeByVordruckNamen` decides what that selects.
  handOutVordrucke({}, out);
  return 0;
}

int TAMODATA_CALL _getDruckRecordsFromTableEndsDKinder(TamoWrapperArray** out) {
  const ExportCall call(kDllPrnLog, __func__);
  if (call.lacks(out)) return 0;
  handOutVordrucke({"Kinder"}, out);
  return 0;
}

int TAMODATA_CALL _getDruckRecordsFromTableEndsV(DB_EndsV* endsV) {
  const ExportCall call(kDllPrnLog, __func__);
  if (call.lacks(endsV)) return 0;
  const EstNdsVorsatz vorsatz = storedVorsatz();
  // Fills the caller's own record, so there is no array to own. Without a stored return nothing is
  // converted into it.
  if (!vorsatz.isNull) EstNdsConverter::convEstNdsVorsatz2DbEndsV(vorsatz, endsV);
  return 0;
}

const char* TAMODATA_CALL _getVeranlagungsart(const SteuerFallSchluessel* key, const char* jahr) {
  // `key` is tested inside the lambda because the frame receives it before `lacks` has looked at
  // the pointers.
  const auto keyText = [key] { return key ? SteuerSchluessel(key).toString() : ""; };
  const ExportCall call(kDllPrnLog, __func__, "(SteuerSchluessel=", keyText, ", Jahr=", jahr);
  if (call.lacks(key, jahr)) return nullptr;
  const EstNdsVorsatz vorsatz = vorsatzOrStored(tamo::vorsatzKey(key, jahr));
  if (vorsatz.isNull) return nullptr;
  // The text has to outlive the call, so a static string holds it. The caller must not free the
  // pointer, which is good only until a later call assigns `answer` again. An empty `UnterfallArt`
  // gives an empty text, whereas null means that no header was found or an argument is missing.
  static std::string answer;
  answer = vorsatz.UnterfallArt;
  return answer.c_str();
}

void TAMODATA_CALL _setBlockVerwendung(const char* jahr, const char* vordruckName,
                                       const char* blockNr, const char* zeilenIndex) {
  const ExportCall call(kDllPrnLog, __func__);
  if (call.lacks(jahr, vordruckName, blockNr, zeilenIndex)) return;
  const EstNdsVorsatz vorsatz = storedVorsatz();
  if (vorsatz.isNull) return;
  getPrintDataService()->addBlockVerwendung(vorsatz.SteuerSchluessel, jahr, vordruckName, blockNr,
                                            zeilenIndex);
}

void TAMODATA_CALL _deleteBlockVerwendungFormular(const char* /*jahr*/, const char* vordruckName) {
  const ExportCall call(kDllPrnLog, __func__);
  if (call.lacks(vordruckName)) return;
  const EstNdsVorsatz vorsatz = storedVorsatz();
  if (vorsatz.isNull) return;
  // Tax case and year are both those of the stored return.
  getPrintDataService()->removeBlockVerwendungenBySteuerSchluesselJahrAndVordruckName(
      vorsatz.SteuerSchluessel, vorsatz.Jahr, vordruckName);
}

void TAMODATA_CALL _resetBlock() {
  const ExportCall call(kDllPrnLog, __func__);
  // `removeAll` gets no tax case or form: the stored return only decides whether it runs.
  if (!storedVorsatz().isNull) getPrintDataService()->removeAll();
}
