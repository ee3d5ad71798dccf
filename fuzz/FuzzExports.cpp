// Arbitrary sequences of the exports of both sets, with arbitrary records and texts. An input is
// two switches and then calls: each a place in the table below, followed by its arguments.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Arguments.h"
#include "Checks.h"
#include "Input.h"
#include "tamo/admin/VersionExports.h"
#include "tamo/wrapper/native/Conversions.h"
#include "tamo/wrapper/native/ErrorReports.h"
#include "tamo/wrapper/native/EstNdsConverter.h"
#include "tamo/wrapper/native/ExportFrame.h"

namespace fuzz {
namespace {

/// Keeps one input quick, and its return small.
constexpr int kMostCalls = 64;

// A table whose rows each hold exports that take the same argument types. It is filled once
// through add; makeOne changes nothing in it, so one table serves all inputs.
class Calls {
 public:
  /// Adds a row of exports that take these arguments.
  template <class... Arguments, class... Functions>
  void add(Functions... functions) {
    // The types named in the call go to Arguments, while Functions is deduced from the values.
    // add<Key, Jahr>(f, g) thus gives one row with two entries, and each of them makes its own Key
    // and Jahr whenever it is called.
    rows_.push_back({Call<Functions, Arguments...>{functions}...});
  }

  /// Chooses a row first, so that the hundred form checks do not crowd out the rest.
  void makeOne(Input& in) const {
    // Two choices are read from the input, the row and the place in it. Both need something to
    // choose from, so a row must have at least one export.
    const auto& row = rows_[in.below(rows_.size())];
    row[in.below(row.size())](in);
  }

 private:
  template <class Function, class... Arguments>
  struct Call {
    // Each argument is made as a temporary and moved into the tuple. Out and List leave a null
    // pointer behind, so their release runs once, and the vector in Records keeps its buffer, to
    // which endsD points. With no arguments, neither the input nor the tuple is used.
    void operator()([[maybe_unused]] Input& in) const {
      // Braces make the arguments from left to right with every compiler.
      [[maybe_unused]] std::tuple<Arguments...> arguments{Arguments(in)...};
      // The arguments arrive as lvalues, so their conversion operators choose what fits the
      // parameter: a Text becomes a char* for one export and a std::string& for another. They live
      // until the call is over; then Out and List release what the export has left in them.
      std::apply(function, arguments);
    }

    Function function;
  };

  // std::function hides the differing types of the entries, so that one table can hold them all.
  std::vector<std::vector<std::function<void(Input&)>>> rows_;
};

/// For an export that is known to throw. Any other exception is a finding.
template <class Exception, class Function>
auto mayThrow(Function function) {
  // The arguments are converted inside the try block, as part of the call. A return value is
  // dropped.
  return [function](auto&... arguments) {
    try {
      function(arguments...);
    } catch (const Exception&) {
    }
  };
}

using OutText = Out<char, _releaseMemory>;
using OutTexts = Out<EingangsdatenStruct, _releaseEingangsdatenStruct>;
using OutRecords = Out<NutzdatenStruct, _releaseNutzdatenStruct>;
using OutArray = Out<TamoWrapperArray, _releaseTamoWrapperArray>;
using HeaderList = List<EstNdsVorsatzInfo*, releaseRecordsFromTableEndsV>;
using PartList = List<EstNdsDatenteilInfo*, releaseRecordsFromTableEndsD>;

/// Empties the stores first, or a row of these calls would double the parts again and again.
void writeRecordsBack() {
  // Read before the reset, which would leave nothing to read. If no return is stored, null goes on
  // to the export.
  const Owned<NutzdatenStruct> records = storedRecords();
  _ResetDB();
  _WriteAllFields(records.get());
}

void addInput(Calls& calls) {
  // Goes through writeChecked, so the outcome is compared with these texts. The last one is the
  // override for the value of field 0100004.
  calls.add<EdsV, EdsD, FaNr, Testmerker, Any>(writeChecked);
  calls.add<EdsV, EdsD>(dbWriteFields);
  calls.add<Records>(_WriteAllFields, dbWriteAllFields);
  // The exception allowed here is a bare std::string, which a handler for std::exception would not
  // catch. _updateEndsD has no such allowance, so whatever it throws is a finding.
  calls.add<Part>(mayThrow<std::string>(_FillDB_EndsD), mayThrow<std::string>(FillDB_EndsD),
                  _updateEndsD);
  // std::length_error is also what List::print expects from a part with a negative Laenge, which
  // partRecord can make from "-01".
  calls.add<PartInfo>(mayThrow<std::length_error>(updateEndsD));
  // The resets share a row with the calls that write the stored return back, so the stores can be
  // emptied in the middle of a sequence.
  calls.add<>(writeBackChecked, writeRecordsBack, _ResetDB, ResetDB);
}

void addChanges(Calls& calls) {
  // Both sets fit into one row, because the arguments convert to either. Only a char* can be null,
  // though: as a std::string& the same argument hands over its text.
  calls.add<Any>(_SetDB_Telenummer, SetDB_Telenummer);
  calls.add<Key, Jahr, Any>(_updateTelenummerForEndsV, updateTelenummerForEndsV);
  calls.add<Any, Any>(_Intern_SetDB_Uebermittlungszeitpunkt, Intern_SetDB_Uebermittlungszeitpunkt);
  // The two keys are made independently, so they can be equal or differ, and either can be null.
  calls.add<Key, Jahr, Key>(_createOrdnungsbegriff, createOrdnungsbegriff);
  calls.add<Key, Code, Code>(_VorgangBeiHessenAendern, VorgangBeiHessenAendern);
  calls.add<Key>(_VorgangBeiHessenInVorgang04Aendern, VorgangBeiHessenInVorgang04Aendern);
  calls.add<Key, Jahr, Code, Code, Code>(_ChangeDB_EndsD_ResetKZ, ChangeDB_EndsD_ResetKZ);
  calls.add<Key, Jahr>(_dbEndsD_InsVordrucke, dbEndsD_InsVordrucke);
  calls.add<>(_SpezialbehandlungFuerLOHI, SpezialbehandlungFuerLOHI, removeEstNds);
}

void addPresence(Calls& calls) {
  // These need only a key and a year, so they all fit into one row, which is as likely to be
  // chosen as a row with a single export. Key and Jahr can take their values from the first stored
  // return, which lets the checks reach stored parts.
  calls.add<Key, Jahr>(
      _CheckDB_EndsD_AUS_Exists, CheckDB_EndsD_AUS_Exists, _CheckDB_EndsD_AUS_EF_Exists,
      CheckDB_EndsD_AUS_EF_Exists, _CheckDB_EndsD_AUS_EF_V_Exists, CheckDB_EndsD_AUS_EF_V_Exists,
      _CheckDB_EndsD_AUS_EM_Exists, CheckDB_EndsD_AUS_EM_Exists, _CheckDB_EndsD_AUS_EM_V_Exists,
      CheckDB_EndsD_AUS_EM_V_Exists, _CheckDB_EndsD_ESt1A_Exists, CheckDB_EndsD_ESt1A_Exists,
      _CheckDB_EndsD_ESt1A_U_Exists, CheckDB_EndsD_ESt1A_U_Exists, _CheckDB_EndsD_EUER_Exists,
      CheckDB_EndsD_EUER_Exists, _CheckDB_EndsD_Forstwirt_Exists, CheckDB_EndsD_Forstwirt_Exists,
      _CheckDB_EndsD_FW_Exists, CheckDB_EndsD_FW_Exists, _CheckDB_EndsD_GewSt1D_B_Exists,
      CheckDB_EndsD_GewSt1D_B_Exists, _CheckDB_EndsD_GewSt1D_G_Exists,
      CheckDB_EndsD_GewSt1D_G_Exists, _CheckDB_EndsD_GSE_Exists, CheckDB_EndsD_GSE_Exists,
      _CheckDB_EndsD_KAP_Exists, CheckDB_EndsD_KAP_Exists, _CheckDB_EndsD_Kinder_Exists,
      CheckDB_EndsD_Kinder_Exists, _CheckDB_EndsD_KSO_S1_Exists, CheckDB_EndsD_KSO_S1_Exists,
      _CheckDB_EndsD_KSO_S2_Exists, CheckDB_EndsD_KSO_S2_Exists, _CheckDB_EndsD_L_Exists,
      CheckDB_EndsD_L_Exists, _CheckDB_EndsD_SO_Exists, CheckDB_EndsD_SO_Exists,
      _CheckDB_EndsD_V_Exists, CheckDB_EndsD_V_Exists, _CheckDB_EndsD_V_Z_Exists,
      CheckDB_EndsD_V_Z_Exists, _CheckDB_EndsD_VA_Exists, CheckDB_EndsD_VA_Exists,
      _CheckDB_EndsD_WB_Exists, CheckDB_EndsD_WB_Exists, _CheckDB_EndsD_AV_Mann_Exists,
      CheckDB_EndsD_AV_Mann_Exists, _CheckDB_EndsD_AV_Frau_Exists, CheckDB_EndsD_AV_Frau_Exists,
      _CheckDB_EndsD_GSE_Mann_Exists, CheckDB_EndsD_GSE_Mann_Exists, _CheckDB_EndsD_GSE_Frau_Exists,
      CheckDB_EndsD_GSE_Frau_Exists, _CheckDB_EndsD_N_Mann_Exists, CheckDB_EndsD_N_Mann_Exists,
      _CheckDB_EndsD_N_Frau_Exists, CheckDB_EndsD_N_Frau_Exists, _CheckDB_EndsD_R_Mann_Exists,
      CheckDB_EndsD_R_Mann_Exists, _CheckDB_EndsD_R_Frau_Exists, CheckDB_EndsD_R_Frau_Exists,
      _CheckDB_EndsD_ESt1A_U_Count, CheckDB_EndsD_ESt1A_U_Count, _CheckDB_EndsD_FW_Count,
      CheckDB_EndsD_FW_Count, _CheckDB_EndsD_GewSt1D_B_Count, CheckDB_EndsD_GewSt1D_B_Count,
      _CheckDB_EndsD_Kinder_Count, CheckDB_EndsD_Kinder_Count, _CheckDB_EndsD_L_Count,
      CheckDB_EndsD_L_Count, _CheckDB_EndsD_V_Count, CheckDB_EndsD_V_Count,
      _CheckDB_EndsD_AUS_EF_Count, CheckDB_EndsD_AUS_EF_Count, _CheckDB_EndsD_AUS_EM_Count,
      CheckDB_EndsD_AUS_EM_Count, _CheckDB_EndsD_AUS_Count, CheckDB_EndsD_AUS_Count,
      _CheckDB_EndsD_VL_Mann_Count, CheckDB_EndsD_VL_Mann_Count, _CheckDB_EndsD_VL_Frau_Count,
      CheckDB_EndsD_VL_Frau_Count, _dbCheck_Einkommensteuer_Jahreserklaerung_exists,
      dbCheck_Einkommensteuer_Jahreserklaerung_exists,
      _dbCheck_Umsatzsteuer_Jahreserklaerung_exists, dbCheck_Umsatzsteuer_Jahreserklaerung_exists,
      _dbCheck_Gewerbesteuererklaerung_exists, dbCheck_Gewerbesteuererklaerung_exists,
      _dbCheck_Gewerbesteuerzerlegung_exists, dbCheck_Gewerbesteuerzerlegung_exists,
      _dbCheck_FEIN_exists, dbCheck_FEIN_exists);
  // The form is an argument here, so names can be tried for which the store has no part.
  calls.add<Key, Jahr, Form>(checkVordruckExists, countLfdNrVordruckExists);
  calls.add<Key, Jahr, Form, LfdNr>(checkLfdNrVordruckExists);
  calls.add<Key, Jahr, LfdNr>(countAnlageVLZeilenIndizes);
}

void addChecks(Calls& calls) {
  calls.add<>(_CheckDB_ESt_Steuerbescheidempfaenger, CheckDB_ESt_Steuerbescheidempfaenger,
              checkEStSteuerbescheidempfaenger, _CheckDB_DorvexSig_Belege_vorhanden,
              CheckDB_DorvexSig_Belege_vorhanden, checkDorvexSigBelegeVorhanden,
              _CheckDB_DorvexSig_Verfahren, CheckDB_DorvexSig_Verfahren, checkDorvexSigVerfahren);
  calls.add<Key, Jahr>(_dbCheck_EndsD_Dubletten, dbCheck_EndsD_Dubletten);
  // The order of the types must follow the parameters of the export. Feld, Zeile and LfdNr convert
  // to the same types, so a swapped pair would still compile and merely pass values in the wrong
  // place. The next row does take LfdNr before Feld.
  calls.add<Key, Jahr, Feld, Zeile, LfdNr>(_checkFieldExists, checkFieldExists);
  calls.add<Key, Jahr, LfdNr, Feld>(_checkEndsDCount, checkEndsDCount);
  calls.add<Key, Jahr, LfdNr, Zeile>(_checkFeldkennungFromEndsForDESt1AU,
                                     checkFeldkennungFromEndsForDESt1AU);
  calls.add<Key, Jahr, LfdNr>(_getEndsDKinderFelderNeuesVerfahrenCount,
                              getEndsDKinderFelderNeuesVerfahrenCount,
                              _checkZeilenindexFromEndsD4EstVl, checkZeilenindexFromEndsD4EstVl);
  calls.add<Key, Jahr, Form>(_checkLfdNrVordruckFromEndsD, checkLfdNrVordruckFromEndsD);
  calls.add<Key, Jahr, Feld, LfdNr>(_checkZeilenindexFromEndsD4EstKsoKapSo,
                                    checkZeilenindexFromEndsD4EstKsoKapSo);
}

void addErrors(Calls& calls) {
  // A Number below 0x80 in its first byte lies from 9940 to 10067: the byte 51 gives 9991, the
  // code that storeSample files. Other first bytes give 0 to 127, or from 0xF0 on a value widened
  // by four more bytes.
  calls.add<Key, Jahr, Feld, Zeile, LfdNr, Number>(_FillDB_Errorcode, FillDB_Errorcode, insertError,
                                                   FillErrorcodeDB, _FillDistinctErrorcodeDB,
                                                   FillDistinctErrorcodeDB);
  calls.add<Any, Number, Key, Jahr, Feld, Zeile, LfdNr, Number>(FillErrorcodeDBLoc);
  // With checkReport among the calls, the report is also parsed between changes to the errors and
  // not just at the end.
  calls.add<>(_ResetErrorDB, ResetErrorDB, checkReport);
  calls.add<OutText>(_getErrorsAsXML);
  calls.add<Any>(getErrorsAsXML, _escapeCharactersForXML);
  calls.add<Any, Any, Code>(_replaceCharacters);
  // The blanks to be written over have a length from the input, so the exports meet short and long
  // buffers.
  calls.add<Text<room>>(_dbReadErrors, dbReadErrors);
}

void addOutput(Calls& calls) {
  // The record belongs to the argument and is zeroed, so nothing is released afterwards, unlike
  // with the Out types below.
  calls.add<Pointer<DB_EndsV>, Key, Jahr>(_GetDB_EndsV, GetDB_EndsV);
  calls.add<Key, Jahr, Feld, Zeile, LfdNr, OutText>(_getWertFromTableEndsDField);
  calls.add<Key, Jahr, Feld, Zeile, LfdNr, Any>(getWertFromTableEndsDField);
  calls.add<Key, Jahr, Form, Pointer<int>, OutText>(_getRecordsLfdNrVordruckFromEndsD);
  calls.add<Key, Jahr, OutTexts>(_ReadFields, _getEndsVBySteuerSchluesselAndJahr);
  // The release is part of the argument's type. This export has its block freed by the function
  // without the underscore, so it cannot share the row above.
  calls.add<Key, Jahr, Out<EingangsdatenStruct, releaseEingangsdatenStruct>>(dbReadFields);
  calls.add<OutTexts>(_getFirstEndsV);
  calls.add<Key, Jahr, OutRecords>(_ReadAllFields, _getRecordsFromTableEndsD);
  calls.add<Key, Jahr, Out<NutzdatenStruct, releaseNutzdatenStruct>>(dbReadAllFields);
  calls.add<OutRecords>(_getRecordsFromTableEndsDFormularForDB2NDS,
                        _getRecordsFromTableEndsVForDB2NDS, _getRecordsFromTableEndsDForDB2NDS);
  calls.add<>(_getRecordsCountESt1AForDB2NDS, getRecordsCountESt1AForDB2NDS);
  calls.add<Jahr, Feld, LfdNr, Out<TamoWrapperArray, releaseTamoWrapperArray>>(
      _getRecordsFromTableKennzahl);
}

void addLists(Calls& calls) {
  // The list starts empty and the export fills it. When the call is over, the objects are printed,
  // which reads their members, and then released.
  calls.add<HeaderList>(getRecordsFromTableEndsV, getRecordsFromTableEndsVForDB2NDS);
  calls.add<Key, Jahr, HeaderList>(getEndsVBySteuerSchluesselAndJahr);
  calls.add<Key, Jahr, PartList>(getRecordsFromTableEndsD);
  calls.add<PartList>(getRecordsFromTableEndsDForDB2NDS, getRecordsFromTableEndsDFormularForDB2NDS,
                      [](std::list<EstNdsDatenteilInfo*>* list) {
                        // Owned gives the records up here and no longer frees them. If the list is
                        // null, the records are null too, so that none are read and given up.
                        getDatenteilInfosFromNutzdatenStruct(
                            list ? storedRecords().release() : nullptr, list);
                      });
  calls.add<Jahr, Feld, LfdNr, List<KennzahlInfo*, releaseRecordsFromTableKennzahl>>(
      getRecordsFromTableKennzahl);
  // The elements are strings and not pointers, so this list is released without being printed.
  calls.add<Key, Jahr, Form, List<std::string, releaseRecordsLfdNrVordruckFromEndsD>>(
      getRecordsLfdNrVordruckFromEndsD);
}

void addPrinting(Calls& calls) {
  calls.add<OutArray>(_getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext,
                      _getDruckRecordsSonderbehandlungFromTableEndsVEndsDFeldFormularFeldtext,
                      _getDruckRecordsFromTableVpeDf, _getDruckRecordsFromTableEndsDDistinct,
                      _getDruckRecordsFromTableEndsDKinder);
  calls.add<Key, Jahr, Form, LfdNr, OutArray>(
      _getDruckRecordsAllFromTableEndsVEndsDFeldFormularKennzahl);
  calls.add<Jahr, Form, OutArray>(_getDruckRecordsFromTableBlocktexte,
                                  _getDruckRecordsFromTableBlock,
                                  _getDruckRecordsFromTableBlockBlocktexteFormular);
  // A Pointer and not an Out, since the export gets a record to fill and no place for a block.
  calls.add<Pointer<DB_EndsV>>(_getDruckRecordsFromTableEndsV);
  calls.add<Key, Jahr>(_getVeranlagungsart, getVeranlagungsart);
  // The arguments can take the values "2008", "ESt1A", "1010" and "1", so a call can meet the very
  // usage that storeSample sets. The rows below can take usages away again before a later print.
  calls.add<Jahr, Form, Block, Zeile>(_setBlockVerwendung, setBlockVerwendung);
  calls.add<Jahr, Form>(_deleteBlockVerwendungFormular, deleteBlockVerwendungFormular);
  calls.add<>(_resetBlock, resetBlock, resetBlockVerwendung);
}

void addPrintLists(Calls& calls) {
  using Fields = List<DruckEndsVEndsDFeldFormularFeldtextInfo*,
                      releaseDruckRecordsFromTableEndsVEndsDFeldFormularFeldtext>;
  using Lines = List<DruckEndsVEndsDFeldFormularKennzahlInfo*,
                     releaseDruckRecordsFromTableEndsVEndsDFeldFormularKennzahl>;
  using Formats = List<DruckVpeDfInfo*, releaseDruckRecordsFromTableVpeDf>;
  using Texts = List<DruckBlocktextInfo*, releaseDruckRecordsFromTableBlocktexte>;
  using Blocks = List<DruckBlockInfo*, releaseDruckRecordsFromTableBlock>;
  using UsedBlocks =
      List<DruckBlockBlocktextFormularInfo*, releaseDruckRecordsFromTableBlockBlocktexteFormular>;
  using Copies = List<DruckEndsDInfo*, releaseDruckRecordsFromTableEndsD>;
  using Headers = List<DruckEndsVInfo*, releaseDruckRecordsFromTableEndsV>;
  // The aliases tie each element type to its own release function. Exports can share a row only if
  // they agree in both.
  calls.add<Fields>(getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext,
                    getDruckRecordsSonderbehandlungFromTableEndsVEndsDFeldFormularFeldtext);
  calls.add<Key, Jahr, Form, LfdNr, Lines>(
      getDruckRecordsAllFromTableEndsVEndsDFeldFormularKennzahl);
  calls.add<Formats>(getDruckRecordsFromTableVpeDf);
  calls.add<Jahr, Form, Texts>(getDruckRecordsFromTableBlocktexte);
  calls.add<Jahr, Form, Blocks>(getDruckRecordsFromTableBlock);
  calls.add<Jahr, Form, UsedBlocks>(getDruckRecordsFromTableBlockBlocktexteFormular);
  calls.add<Copies>(getDruckRecordsFromTableEndsDDistinct, getDruckRecordsFromTableEndsDKinder);
  calls.add<Headers>(getDruckRecordsFromTableEndsV);
}

void addReference(Calls& calls) {
  calls.add<FaNr, Pointer<Finanzamtsdaten>>(_Intern_GetDB_Finanzamtsdaten,
                                            Intern_GetDB_Finanzamtsdaten);
  // The record type differs from the one above, so this pair needs a row of its own.
  calls.add<FaNr, Pointer<FinanzamtsdatenV2>>(_Intern_GetDB_Finanzamtsdaten_V2,
                                              Intern_GetDB_Finanzamtsdaten_V2);
  calls.add<Jahr, Code>(_dbCheck_Veranlagungsjahr_Supported, dbCheck_Veranlagungsjahr_Supported);
  // The texts are 15 and 17 blanks. As a char*, each has a block of 16 or 18 bytes with its NUL,
  // and the sanitizer sees a write beyond that.
  calls.add<Pointer<int>, Text<fileVersion>, Text<productVersion>>(_GetKXDB_Version,
                                                                   GetKXDB_Version);
  calls.add<Text<fileVersion>>(getTamoSharedLibFileversion);
  calls.add<Text<productVersion>>(getTamoSharedLibProductversion);
  calls.add<Any, Any, Number>(_db_crypt_PWD, db_crypt_PWD);
  calls.add<Number, Number>(_Intern_DorvexDaoCheck);
  calls.add<>(getFATestList, getFALandList);
  calls.add<Number>(getFASubList);
  calls.add<FaNr>(checkTestFinanzamt);
  calls.add<FaNr, Number>(getFinanzamt);
  // A lambda makes the call without an argument, which a plain function pointer could not do if
  // the parameter merely had a default. The variant with a name is wrapped likewise in the next
  // row.
  calls.add<>([] { openDBConnection(); }, closeDBConnection, getDBErrorString);
  calls.add<Any>([](const std::string& name) { openDBConnection(name); }, getDatabaseErrors);
}

void addHelpers(Calls& calls) {
  // A template has no address until its type is named, hence the explicit int.
  calls.add<Any>(isValid<int>);
  // A negative Number turns into a very large unsigned max: -1 becomes the largest unsigned long.
  // The CText lives until the call has returned, so the pointer stays valid for it.
  calls.add<Any, Number>(
      [](const std::string& text, unsigned long max) { createStlString(CText(text).get(), max); });
  calls.add<Any, Number, Any, Number>(kxUti_Dologme);
}

/// The saved inputs name calls by their place, so a new one goes last.
Calls allCalls() {
  // The order of the list below fixes the row numbers. addInput fills rows 0 to 5, so addChanges
  // begins at row 6; one more row in addInput would move all those behind it.
  Calls calls;
  for (const auto add : {addInput, addChanges, addPresence, addChecks, addErrors, addOutput,
                         addLists, addPrinting, addPrintLists, addReference, addHelpers}) {
    add(calls);
  }
  return calls;
}

/// Whatever the calls have left in the stores must be safe to read.
void readEverything() {
  checkReport();
  printFields();
  const Owned<EingangsdatenStruct> texts = storedTexts();
  // The texts are null if no return is stored, and both conversions are called with that null too.
  // Their results are dropped, as only the reading matters.
  EstNdsConverter::convEingangsdatenStruct2EstNds(texts.get());
  // The allowance covers this conversion alone. mayThrow gives back a function, which the empty
  // parentheses at the end call at once.
  mayThrow<std::length_error>(
      [&] { EstNdsInfoConverter::convEingangsdatenStruct2EstNdsInfo(texts.get()); })();
}

void run(Input in) {
  // Built at the first input and kept for the later ones, as the table does not depend on the
  // input.
  static const Calls kCalls = allCalls();
  // The stores outlive an input, so without this a result would depend on the inputs before it and
  // could not be repeated from the input alone. The switch for debug is read first, then the one
  // for the sample; a changed order would give saved inputs another meaning.
  startAfresh(/*debug=*/in.seldom());
  if (!in.seldom()) storeSample();
  // The end of the input is looked for only between calls, so a call that has begun is still made
  // when the input runs out among its arguments.
  for (int i = 0; i < kMostCalls && !in.isUsedUp(); ++i) kCalls.makeOne(in);
  readEverything();
}

}  // namespace
}  // namespace fuzz

// The entry point that libFuzzer calls for each input, in one and the same process. 0 is the
// normal result; a finding shows itself by an abort, an uncaught exception or a report of the
// sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::run(fuzz::Input({data, size}));
  return 0;
}
