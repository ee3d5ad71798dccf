/*
 * Answers, for one tax case and year, whether data parts of a given form exist or how many there
 * are. Each export is a thin shell: it gives its own name, its native twin and its two arguments
 * to `tamo::logged` and returns the result unchanged. The shells share no state and need no order
 * of calls. Key and year are not checked, cut or converted here, so what a null or overlong value
 * does is up to the twin.
 */
#include "tamo/wrapper/foreign/PresenceExports.h"

#include "tamo/wrapper/foreign/ExportFrame.h"
#include "tamo/wrapper/native/PresenceExports.h"

int TAMODATA_CALL CheckDB_EndsD_AUS_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  // `__func__` has to be written in each export, because inside `logged` it would name that helper
  // instead. This is also why the shells are not folded into one shared function. The name and the
  // twin must be changed together, or the log would report a different query from the one that
  // ran.
  return tamo::logged(__func__, _CheckDB_EndsD_AUS_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_AUS_EF_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  // The checks with and without the `_V` ending have a twin each. Neither result is derived from
  // the other here, so a caller who needs both has to ask twice.
  return tamo::logged(__func__, _CheckDB_EndsD_AUS_EF_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_AUS_EF_V_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_AUS_EF_V_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_AUS_EM_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_AUS_EM_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_AUS_EM_V_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_AUS_EM_V_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_ESt1A_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  // Related to `getRecordsCountESt1AForDB2NDS`, but that export takes no key or year and calls its
  // twin without `logged`.
  return tamo::logged(__func__, _CheckDB_EndsD_ESt1A_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_ESt1A_U_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  // Has a counting partner, `CheckDB_EndsD_ESt1A_U_Count`, further down; the plain `ESt1A` check
  // has none in this group.
  return tamo::logged(__func__, _CheckDB_EndsD_ESt1A_U_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_EUER_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_EUER_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_Forstwirt_Exists(const SteuerFallSchluessel* key,
                                                 const char* jahr) {
  // Not an alias of the `FW` check that follows: the two call different twins and may answer
  // differently.
  return tamo::logged(__func__, _CheckDB_EndsD_Forstwirt_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_FW_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_FW_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_GewSt1D_B_Exists(const SteuerFallSchluessel* key,
                                                 const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_GewSt1D_B_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_GewSt1D_G_Exists(const SteuerFallSchluessel* key,
                                                 const char* jahr) {
  // The `_G` variant can only be tested for presence, while `_B` can be counted as well.
  return tamo::logged(__func__, _CheckDB_EndsD_GewSt1D_G_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_GSE_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  // This check has a twin of its own and is not put together from the `Mann` and `Frau` checks
  // below. Asking all three makes three native calls.
  return tamo::logged(__func__, _CheckDB_EndsD_GSE_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_KAP_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_KAP_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_Kinder_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_Kinder_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_KSO_S1_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  // There is no check for `KSO` as a whole. A caller who wants to know whether either part exists
  // has to ask for `S1` and `S2` and combine the answers.
  return tamo::logged(__func__, _CheckDB_EndsD_KSO_S1_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_KSO_S2_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_KSO_S2_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_L_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_L_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_SO_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_SO_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_V_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_V_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_V_Z_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_V_Z_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_VA_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_VA_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_WB_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_WB_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_AV_Mann_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  // The `Mann` and `Frau` exports differ only in the twin they name, so a mix-up would compile
  // without a warning. Check that both names in the body match when copying one.
  return tamo::logged(__func__, _CheckDB_EndsD_AV_Mann_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_AV_Frau_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_AV_Frau_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_GSE_Mann_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_GSE_Mann_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_GSE_Frau_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_GSE_Frau_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_N_Mann_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_N_Mann_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_N_Frau_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_N_Frau_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_R_Mann_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_R_Mann_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_R_Frau_Exists(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_R_Frau_Exists, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_ESt1A_U_Count(const SteuerFallSchluessel* key, const char* jahr) {
  // From here on the twins count instead of testing. The signature is the same as above, so the
  // compiler does not notice if an `_Exists` twin is passed by mistake.
  return tamo::logged(__func__, _CheckDB_EndsD_ESt1A_U_Count, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_FW_Count(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_FW_Count, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_GewSt1D_B_Count(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_GewSt1D_B_Count, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_Kinder_Count(const SteuerFallSchluessel* key, const char* jahr) {
  // To learn both presence and number, the count may be enough, as it saves the second native call
  // of `CheckDB_EndsD_Kinder_Exists`.
  return tamo::logged(__func__, _CheckDB_EndsD_Kinder_Count, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_L_Count(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_L_Count, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_V_Count(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_V_Count, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_AUS_EF_Count(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_AUS_EF_Count, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_AUS_EM_Count(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_AUS_EM_Count, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_AUS_Count(const SteuerFallSchluessel* key, const char* jahr) {
  // Asks its own twin; nothing here adds up the `AUS_EF` and `AUS_EM` counts.
  return tamo::logged(__func__, _CheckDB_EndsD_AUS_Count, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_VL_Mann_Count(const SteuerFallSchluessel* key, const char* jahr) {
  // The `VL` forms have no `_Exists` export in this group, so presence has to be judged from the
  // count.
  return tamo::logged(__func__, _CheckDB_EndsD_VL_Mann_Count, key, jahr);
}

int TAMODATA_CALL CheckDB_EndsD_VL_Frau_Count(const SteuerFallSchluessel* key, const char* jahr) {
  return tamo::logged(__func__, _CheckDB_EndsD_VL_Frau_Count, key, jahr);
}
