/*
 * Answers, for a key and a year, whether a form or one copy of it is stored, and how many copies
 * or lines there are. Four questions carry the work: each checks the key and the year and passes
 * the query to the data service. The exports bind a fixed form name or copy number to a question
 * by way of `ask`; the counts for AUS, AUS_EF and AUS_EM instead add up two counts. A null key or
 * year gives 0, just like a count of nothing. No state is kept here between calls.
 */
#include "tamo/wrapper/native/PresenceExports.h"

#include "tamo/est/data/EstNdsDataService.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/wrapper/native/ExportFrame.h"

using tamo::ExportCall;
using tamo::kDllLog;

// Asks for the form without naming a copy. The pointers are checked here because the function has
// external linkage and can be called without an export in front of it; `SteuerSchluessel` is built
// from the key only after that check.
short checkVordruckExists(const SteuerFallSchluessel* key, const char* jahr,
                          const std::string& vordruck) {
  const ExportCall call(kDllLog, __func__);
  if (call.lacks(key, jahr)) return 0;
  return getEstNdsDataService()->checkVordruckEintragExists(SteuerSchluessel(key), jahr, vordruck);
}

// The copy number goes into the query as well, which lets the exports ask for one person's copy of
// a form.
short checkLfdNrVordruckExists(const SteuerFallSchluessel* key, const char* jahr,
                               const std::string& vordruck, std::string lfdNrVordruck) {
  const ExportCall call(kDllLog, __func__);
  if (call.lacks(key, jahr)) return 0;
  return getEstNdsDataService()->checkVordruckLfdNrEintragExists(SteuerSchluessel(key), jahr,
                                                                 vordruck, lfdNrVordruck);
}

// The count of the service is converted to int for the C interface. `countAtMostOne` builds on
// this function, and so on its 0 for a null pointer.
int countLfdNrVordruckExists(const SteuerFallSchluessel* key, const char* jahr,
                             const std::string& vordruck) {
  const ExportCall call(kDllLog, __func__);
  if (call.lacks(key, jahr)) return 0;
  return static_cast<int>(
      getEstNdsDataService()->countVordruckLfdNr(SteuerSchluessel(key), jahr, vordruck));
}

// Takes a copy number but no form name, and counts line indices, so the result can exceed 1 for a
// single copy.
int countAnlageVLZeilenIndizes(const SteuerFallSchluessel* key, const char* jahr,
                               std::string lfdNrVordruck) {
  const ExportCall call(kDllLog, __func__);
  if (call.lacks(key, jahr)) return 0;
  return static_cast<int>(getEstNdsDataService()->countAnlageVLZeilenIndizes(SteuerSchluessel(key),
                                                                             jahr, lfdNrVordruck));
}

namespace {

// The form copies of the two persons.
constexpr char kMann[] = "00001";
// The numbers have five digits, as the copy field of a data part is five characters wide.
constexpr char kFrau[] = "00002";

/// The body of an export that puts one of the four questions, which checks the pointers.
template <class Question, class... Arguments>
auto ask(std::string_view name, Question question, Arguments... arguments) {
  // The export passes in its own `__func__`, since the name here would be `ask`. The question then
  // opens a second `ExportCall` within this one, under its own name.
  const ExportCall call(kDllLog, name);
  // Form names and copy numbers arrive as `const char*` and become `std::string` in the parameters
  // of the question. `Question` is deduced from a plain function name, so overloading one of the
  // four questions would stop its exports from compiling.
  return question(arguments...);
}

/// 1 if the return holds a copy of the form, else 0.
int countAtMostOne(const SteuerFallSchluessel* key, const char* jahr, const char* vordruck) {
  // Three copies give 1 and none gives 0, which keeps a form from adding more than 1 to a sum.
  return countLfdNrVordruckExists(key, jahr, vordruck) > 0 ? 1 : 0;
}

}  // namespace

short TAMODATA_CALL _CheckDB_EndsD_AUS_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  // Asks for the form named AUS itself, while `_CheckDB_EndsD_AUS_Count` adds up AUS_EM and
  // AUS_EF; neither answer follows from the other.
  return ask(__func__, checkVordruckExists, key, jahr, "AUS");
}

short TAMODATA_CALL _CheckDB_EndsD_AUS_EF_Exists(const SteuerFallSchluessel* key,
                                                 const char* jahr) {
  // The query gets the name AUS_EF, not the AUS_EF_V and AUS_EF_R that
  // `_CheckDB_EndsD_AUS_EF_Count` asks for.
  return ask(__func__, checkVordruckExists, key, jahr, "AUS_EF");
}

short TAMODATA_CALL _CheckDB_EndsD_AUS_EF_V_Exists(const SteuerFallSchluessel* key,
                                                   const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "AUS_EF_V");
}

short TAMODATA_CALL _CheckDB_EndsD_AUS_EM_Exists(const SteuerFallSchluessel* key,
                                                 const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "AUS_EM");
}

short TAMODATA_CALL _CheckDB_EndsD_AUS_EM_V_Exists(const SteuerFallSchluessel* key,
                                                   const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "AUS_EM_V");
}

short TAMODATA_CALL _CheckDB_EndsD_ESt1A_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "ESt1A");
}

short TAMODATA_CALL _CheckDB_EndsD_ESt1A_U_Exists(const SteuerFallSchluessel* key,
                                                  const char* jahr) {
  // A yes or no; `_CheckDB_EndsD_ESt1A_U_Count` puts the counting question for the same form.
  return ask(__func__, checkVordruckExists, key, jahr, "ESt1A_U");
}

short TAMODATA_CALL _CheckDB_EndsD_EUER_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "EUER");
}

short TAMODATA_CALL _CheckDB_EndsD_Forstwirt_Exists(const SteuerFallSchluessel* key,
                                                    const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "Forstwirt");
}

short TAMODATA_CALL _CheckDB_EndsD_FW_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "FW");
}

short TAMODATA_CALL _CheckDB_EndsD_GewSt1D_B_Exists(const SteuerFallSchluessel* key,
                                                    const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "GewSt1D_B");
}

short TAMODATA_CALL _CheckDB_EndsD_GewSt1D_G_Exists(const SteuerFallSchluessel* key,
                                                    const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "GewSt1D_G");
}

short TAMODATA_CALL _CheckDB_EndsD_GSE_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  // No copy number is given here, whereas `_CheckDB_EndsD_GSE_Mann_Exists` and
  // `_CheckDB_EndsD_GSE_Frau_Exists` name the copies 00001 and 00002.
  return ask(__func__, checkVordruckExists, key, jahr, "GSE");
}

short TAMODATA_CALL _CheckDB_EndsD_KAP_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "KAP");
}

short TAMODATA_CALL _CheckDB_EndsD_Kinder_Exists(const SteuerFallSchluessel* key,
                                                 const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "Kinder");
}

short TAMODATA_CALL _CheckDB_EndsD_KSO_S1_Exists(const SteuerFallSchluessel* key,
                                                 const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "KSO_S1");
}

short TAMODATA_CALL _CheckDB_EndsD_KSO_S2_Exists(const SteuerFallSchluessel* key,
                                                 const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "KSO_S2");
}

short TAMODATA_CALL _CheckDB_EndsD_L_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "L");
}

short TAMODATA_CALL _CheckDB_EndsD_SO_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "SO");
}

short TAMODATA_CALL _CheckDB_EndsD_V_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  // Passes V alone; V_Z is a form name of its own, with its own export.
  return ask(__func__, checkVordruckExists, key, jahr, "V");
}

short TAMODATA_CALL _CheckDB_EndsD_V_Z_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "V_Z");
}

short TAMODATA_CALL _CheckDB_EndsD_VA_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "VA");
}

short TAMODATA_CALL _CheckDB_EndsD_WB_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return ask(__func__, checkVordruckExists, key, jahr, "WB");
}

short TAMODATA_CALL _CheckDB_EndsD_AV_Mann_Exists(const SteuerFallSchluessel* key,
                                                  const char* jahr) {
  // The form name is the same for both persons and the copy number alone tells them apart: 00001
  // here, 00002 in the next export.
  return ask(__func__, checkLfdNrVordruckExists, key, jahr, "AV", kMann);
}

short TAMODATA_CALL _CheckDB_EndsD_AV_Frau_Exists(const SteuerFallSchluessel* key,
                                                  const char* jahr) {
  return ask(__func__, checkLfdNrVordruckExists, key, jahr, "AV", kFrau);
}

short TAMODATA_CALL _CheckDB_EndsD_GSE_Mann_Exists(const SteuerFallSchluessel* key,
                                                   const char* jahr) {
  return ask(__func__, checkLfdNrVordruckExists, key, jahr, "GSE", kMann);
}

short TAMODATA_CALL _CheckDB_EndsD_GSE_Frau_Exists(const SteuerFallSchluessel* key,
                                                   const char* jahr) {
  return ask(__func__, checkLfdNrVordruckExists, key, jahr, "GSE", kFrau);
}

short TAMODATA_CALL _CheckDB_EndsD_N_Mann_Exists(const SteuerFallSchluessel* key,
                                                 const char* jahr) {
  return ask(__func__, checkLfdNrVordruckExists, key, jahr, "N", kMann);
}

short TAMODATA_CALL _CheckDB_EndsD_N_Frau_Exists(const SteuerFallSchluessel* key,
                                                 const char* jahr) {
  return ask(__func__, checkLfdNrVordruckExists, key, jahr, "N", kFrau);
}

short TAMODATA_CALL _CheckDB_EndsD_R_Mann_Exists(const SteuerFallSchluessel* key,
                                                 const char* jahr) {
  return ask(__func__, checkLfdNrVordruckExists, key, jahr, "R", kMann);
}

short TAMODATA_CALL _CheckDB_EndsD_R_Frau_Exists(const SteuerFallSchluessel* key,
                                                 const char* jahr) {
  return ask(__func__, checkLfdNrVordruckExists, key, jahr, "R", kFrau);
}

int TAMODATA_CALL _CheckDB_EndsD_ESt1A_U_Count(const SteuerFallSchluessel* key, const char* jahr) {
  // The counts return int where the checks return short; `ask` takes the type from the question.
  return ask(__func__, countLfdNrVordruckExists, key, jahr, "ESt1A_U");
}

int TAMODATA_CALL _CheckDB_EndsD_FW_Count(const SteuerFallSchluessel* key, const char* jahr) {
  return ask(__func__, countLfdNrVordruckExists, key, jahr, "FW");
}

int TAMODATA_CALL _CheckDB_EndsD_GewSt1D_B_Count(const SteuerFallSchluessel* key,
                                                 const char* jahr) {
  return ask(__func__, countLfdNrVordruckExists, key, jahr, "GewSt1D_B");
}

int TAMODATA_CALL _CheckDB_EndsD_Kinder_Count(const SteuerFallSchluessel* key, const char* jahr) {
  return ask(__func__, countLfdNrVordruckExists, key, jahr, "Kinder");
}

int TAMODATA_CALL _CheckDB_EndsD_L_Count(const SteuerFallSchluessel* key, const char* jahr) {
  return ask(__func__, countLfdNrVordruckExists, key, jahr, "L");
}

int TAMODATA_CALL _CheckDB_EndsD_V_Count(const SteuerFallSchluessel* key, const char* jahr) {
  return ask(__func__, countLfdNrVordruckExists, key, jahr, "V");
}

int TAMODATA_CALL _CheckDB_EndsD_AUS_EF_Count(const SteuerFallSchluessel* key, const char* jahr) {
  // A sum of two counts does not fit the single question of `ask`, so the frame and the pointer
  // check stand here. With a null pointer neither count is run.
  const ExportCall call(kDllLog, __func__);
  if (call.lacks(key, jahr)) return 0;
  // AUS_EF_V adds its full count, but AUS_EF_R adds at most 1: three copies of the first and two
  // of the second give 3 + 1 = 4.
  return countLfdNrVordruckExists(key, jahr, "AUS_EF_V") + countAtMostOne(key, jahr, "AUS_EF_R");
}

int TAMODATA_CALL _CheckDB_EndsD_AUS_EM_Count(const SteuerFallSchluessel* key, const char* jahr) {
  const ExportCall call(kDllLog, __func__);
  if (call.lacks(key, jahr)) return 0;
  // The same sum as for AUS_EF, over the EM forms: no copy of AUS_EM_V and two of AUS_EM_R give 0
  // + 1 = 1.
  return countLfdNrVordruckExists(key, jahr, "AUS_EM_V") + countAtMostOne(key, jahr, "AUS_EM_R");
}

int TAMODATA_CALL _CheckDB_EndsD_AUS_Count(const SteuerFallSchluessel* key, const char* jahr) {
  const ExportCall call(kDllLog, __func__);
  if (call.lacks(key, jahr)) return 0;
  // Both terms are capped, so the result is 0, 1 or 2: four copies of AUS_EM and none of AUS_EF
  // give 1.
  return countAtMostOne(key, jahr, "AUS_EM") + countAtMostOne(key, jahr, "AUS_EF");
}

int TAMODATA_CALL _CheckDB_EndsD_VL_Mann_Count(const SteuerFallSchluessel* key, const char* jahr) {
  // Counts line indices within copy 00001, not copies, so it cannot be used like the counts of the
  // other forms.
  return ask(__func__, countAnlageVLZeilenIndizes, key, jahr, kMann);
}

int TAMODATA_CALL _CheckDB_EndsD_VL_Frau_Count(const SteuerFallSchluessel* key, const char* jahr) {
  // Differs from the export above only in the copy number, 00002.
  return ask(__func__, countAnlageVLZeilenIndizes, key, jahr, kFrau);
}
