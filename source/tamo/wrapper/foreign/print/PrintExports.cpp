#include "tamo/wrapper/foreign/print/PrintExports.h"

#include <string_view>

#include "tamo/frame/NullCheck.h"
#include "tamo/wrapper/foreign/CutText.h"
#include "tamo/wrapper/foreign/HandedOut.h"
#include "tamo/wrapper/foreign/ResultList.h"
#include "tamo/wrapper/foreign/print/PrintDataInfoConverter.h"
#include "tamo/wrapper/foreign/print/PrintLog.h"
#include "tamo/wrapper/native/print/PrintExports.h"

using tamo::kForeignPrintLog;

namespace {

template <class Element>
struct ListKind {
  std::string_view elementName;
  void (*convert)(TamoWrapperArray*, std::list<Element*>*);
};

constexpr ListKind<DruckEndsVEndsDFeldFormularFeldtextInfo> kFelder{
    "DruckEndsVEndsDFeldFormularFeldtextInfo",
    PrintDataInfoConverter::convTamoWrapperArray2DruckEndsVEndsDFeldFormularFeldtextInfo};
constexpr ListKind<DruckEndsVEndsDFeldFormularKennzahlInfo> kBlockZeilen{
    "DruckEndsVEndsDFeldFormularKennzahlInfo",
    PrintDataInfoConverter::convTamoWrapperArray2BlockZeilenList};
constexpr ListKind<DruckVpeDfInfo> kZeichenformate{
    "DruckVpeDfInfo", PrintDataInfoConverter::convTamoWrapperArray2ZeichenformatList};
constexpr ListKind<DruckBlocktextInfo> kBlocktexte{
    "DruckBlocktextInfo", PrintDataInfoConverter::convTamoWrapperArray2BlocktextList};
constexpr ListKind<DruckBlockInfo> kBloecke{"DruckBlockInfo",
                                            PrintDataInfoConverter::convTamoWrapperArray2BlockList};
constexpr ListKind<DruckBlockBlocktextFormularInfo> kFormularBloecke{
    "DruckBlockBlocktextFormularInfo",
    PrintDataInfoConverter::convTamoWrapperArray2BlockBlocktextFormularList};
constexpr ListKind<DruckEndsDInfo> kVordrucke{
    "DruckEndsDInfo", PrintDataInfoConverter::convTamoWrapperArray2EndsDList};

/// Writes the end mark of a query and passes its code on.
int finish(std::string_view name, int code) {
  kForeignPrintLog.endMethod(name, " returns := {", code, "}");
  return code;
}

/// Appends what a native export hands out to the list, and gives the export's code.
template <class Element, class Twin, class... Arguments>
int fill(const ListKind<Element>& kind, std::list<Element*>* list, Twin* twin,
         const Arguments&... arguments) {
  if (!list) return tamo::kNoList;
  int code = 0;
  {
    tamo::HandedOutArray array;
    code = twin(arguments..., array.out());
    if (code == 0) kind.convert(array.get(), list);
  }
  kForeignPrintLog.debug("Anzahl gelesener Datensaetze vom Typ ", kind.elementName,
                         "* : ", list->size());
  return code;
}

template <class Element, class Twin>
int query(std::string_view name, const ListKind<Element>& kind, std::list<Element*>* list,
          Twin* twin) {
  kForeignPrintLog.beginMethod(name);
  return finish(name, fill(kind, list, twin));
}

template <class Element, class Twin>
int query(std::string_view name, const ListKind<Element>& kind, std::list<Element*>* list,
          Twin* twin, const std::string& jahr, const std::string& vordruckName) {
  kForeignPrintLog.beginMethod(name, "(Jahr:={", jahr, "}, VordruckName:={", vordruckName, "})");
  return finish(name,
                fill(kind, list, twin, tamo::CutJahr(jahr), tamo::CutVordruckName(vordruckName)));
}

template <class Element>
void release(std::string_view name, std::list<Element*>* list) {
  const auto scope = kForeignPrintLog.method(name);
  tamo::releaseList(list);
}

}  // namespace

int TAMODATA_CALL getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext(
    std::list<DruckEndsVEndsDFeldFormularFeldtextInfo*>* list) {
  return query(__func__, kFelder, list, _getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext);
}

int TAMODATA_CALL getDruckRecordsSonderbehandlungFromTableEndsVEndsDFeldFormularFeldtext(
    std::list<DruckEndsVEndsDFeldFormularFeldtextInfo*>* list) {
  return query(__func__, kFelder, list,
               _getDruckRecordsSonderbehandlungFromTableEndsVEndsDFeldFormularFeldtext);
}

void TAMODATA_CALL releaseDruckRecordsFromTableEndsVEndsDFeldFormularFeldtext(
    std::list<DruckEndsVEndsDFeldFormularFeldtextInfo*>* list) {
  release(__func__, list);
}

int TAMODATA_CALL getDruckRecordsAllFromTableEndsVEndsDFeldFormularKennzahl(
    const SteuerFallSchluessel* key, const std::string& jahr, const std::string& vordruckName,
    const std::string& lfdNrVordruck, std::list<DruckEndsVEndsDFeldFormularKennzahlInfo*>* list) {
  const tamo::CalledExport called(__func__);
  const auto keyText = [key] { return SteuerSchluesselInfo(key).toString(); };
  kForeignPrintLog.beginMethod(__func__, "(Steuernummer:={", keyText, "}, Jahr:={", jahr,
                               "}, VordruckName:={", vordruckName, "}, lfdNrVordruck:={",
                               lfdNrVordruck, "})");
  const int code =
      fill(kBlockZeilen, list, _getDruckRecordsAllFromTableEndsVEndsDFeldFormularKennzahl, key,
           tamo::CutJahr(jahr), tamo::CutVordruckName(vordruckName),
           tamo::CutLfdNrVordruck(lfdNrVordruck));
  return finish(__func__, code);
}

void TAMODATA_CALL releaseDruckRecordsFromTableEndsVEndsDFeldFormularKennzahl(
    std::list<DruckEndsVEndsDFeldFormularKennzahlInfo*>* list) {
  release(__func__, list);
}

int TAMODATA_CALL getDruckRecordsFromTableVpeDf(std::list<DruckVpeDfInfo*>* list) {
  return query(__func__, kZeichenformate, list, _getDruckRecordsFromTableVpeDf);
}

void TAMODATA_CALL releaseDruckRecordsFromTableVpeDf(std::list<DruckVpeDfInfo*>* list) {
  release(__func__, list);
}

int TAMODATA_CALL getDruckRecordsFromTableBlocktexte(const std::string& jahr,
                                                     const std::string& vordruckName,
                                                     std::list<DruckBlocktextInfo*>* list) {
  return query(__func__, kBlocktexte, list, _getDruckRecordsFromTableBlocktexte, jahr,
               vordruckName);
}

void TAMODATA_CALL releaseDruckRecordsFromTableBlocktexte(std::list<DruckBlocktextInfo*>* list) {
  release(__func__, list);
}

int TAMODATA_CALL getDruckRecordsFromTableBlock(const std::string& jahr,
                                                const std::string& vordruckName,
                                                std::list<DruckBlockInfo*>* list) {
  return query(__func__, kBloecke, list, _getDruckRecordsFromTableBlock, jahr, vordruckName);
}

void TAMODATA_CALL releaseDruckRecordsFromTableBlock(std::list<DruckBlockInfo*>* list) {
  release(__func__, list);
}

int TAMODATA_CALL getDruckRecordsFromTableBlockBlocktexteFormular(
    const std::string& jahr, const std::string& vordruckName,
    std::list<DruckBlockBlocktextFormularInfo*>* list) {
  return query(__func__, kFormularBloecke, list, _getDruckRecordsFromTableBlockBlocktexteFormular,
               jahr, vordruckName);
}

void TAMODATA_CALL releaseDruckRecordsFromTableBlockBlocktexteFormular(
    std::list<DruckBlockBlocktextFormularInfo*>* list) {
  release(__func__, list);
}

int TAMODATA_CALL getDruckRecordsFromTableEndsDDistinct(std::list<DruckEndsDInfo*>* list) {
  return query(__func__, kVordrucke, list, _getDruckRecordsFromTableEndsDDistinct);
}

int TAMODATA_CALL getDruckRecordsFromTableEndsDKinder(std::list<DruckEndsDInfo*>* list) {
  return query(__func__, kVordrucke, list, _getDruckRecordsFromTableEndsDKinder);
}

void TAMODATA_CALL releaseDruckRecordsFromTableEndsD(std::list<DruckEndsDInfo*>* list) {
  release(__func__, list);
}

int TAMODATA_CALL getDruckRecordsFromTableEndsV(std::list<DruckEndsVInfo*>* list) {
  kForeignPrintLog.beginMethod(__func__);
  if (!list) return finish(__func__, tamo::kNoList);
  DB_EndsV endsV{};
  const int code = _getDruckRecordsFromTableEndsV(&endsV);
  // A written `StNr` is filled with blanks, so a return without a tax number is listed too; only a
  // tax number that begins with NUL, which `_WriteAllFields` takes from a zeroed record, is not.
  if (code == 0 && endsV.StNr[0] != '\0') tamo::appendNew(*list, &endsV);
  return finish(__func__, code);
}

void TAMODATA_CALL releaseDruckRecordsFromTableEndsV(std::list<DruckEndsVInfo*>* list) {
  release(__func__, list);
}
