#pragma once

#include "tamo/wrapper/native/tamodata.h"

namespace bench {

/// What an export asks, for the baseline. `first` names a field list, `second` a form copy or
/// another list.
enum class Question {
  kHasList,        ///< Is a field of the list stored?
  kHasListInCopy,  ///< The same, within the form copy.
  kCopiesOfList,   ///< How many form copies hold a field of the list?
  kCopiesAndRest,  ///< The same, and one more if a field of the other list is stored.
  kListsPresent,   ///< Of how many of the two lists is a field stored?
  kLinesOfVL,      ///< How many lines has form VL in the form copy?
};

struct FormQuestion {
  int (*ask)(const SteuerFallSchluessel* key, const char* jahr);
  Question question;
  const char* first;
  const char* second = "";
};

/// Gives the checks, which answer with a `short`, the type of the counts.
template <auto Export>
int call(const SteuerFallSchluessel* key, const char* jahr) {
  return Export(key, jahr);
}

/// Every form check and form count.
inline constexpr FormQuestion kFormQuestions[] = {
    {call<_CheckDB_EndsD_AUS_Exists>, Question::kHasList, "AUS"},
    {call<_CheckDB_EndsD_AUS_EF_Exists>, Question::kHasList, "AUS_EF"},
    {call<_CheckDB_EndsD_AUS_EF_V_Exists>, Question::kHasList, "AUS_EF_V"},
    {call<_CheckDB_EndsD_AUS_EM_Exists>, Question::kHasList, "AUS_EM"},
    {call<_CheckDB_EndsD_AUS_EM_V_Exists>, Question::kHasList, "AUS_EM_V"},
    {call<_CheckDB_EndsD_ESt1A_Exists>, Question::kHasList, "ESt1A"},
    {call<_CheckDB_EndsD_ESt1A_U_Exists>, Question::kHasList, "ESt1A_U"},
    {call<_CheckDB_EndsD_EUER_Exists>, Question::kHasList, "EUER"},
    {call<_CheckDB_EndsD_Forstwirt_Exists>, Question::kHasList, "Forstwirt"},
    {call<_CheckDB_EndsD_FW_Exists>, Question::kHasList, "FW"},
    {call<_CheckDB_EndsD_GewSt1D_B_Exists>, Question::kHasList, "GewSt1D_B"},
    {call<_CheckDB_EndsD_GewSt1D_G_Exists>, Question::kHasList, "GewSt1D_G"},
    {call<_CheckDB_EndsD_GSE_Exists>, Question::kHasList, "GSE"},
    {call<_CheckDB_EndsD_KAP_Exists>, Question::kHasList, "KAP"},
    {call<_CheckDB_EndsD_Kinder_Exists>, Question::kHasList, "Kinder"},
    {call<_CheckDB_EndsD_KSO_S1_Exists>, Question::kHasList, "KSO_S1"},
    {call<_CheckDB_EndsD_KSO_S2_Exists>, Question::kHasList, "KSO_S2"},
    {call<_CheckDB_EndsD_L_Exists>, Question::kHasList, "L"},
    {call<_CheckDB_EndsD_SO_Exists>, Question::kHasList, "SO"},
    {call<_CheckDB_EndsD_V_Exists>, Question::kHasList, "V"},
    {call<_CheckDB_EndsD_V_Z_Exists>, Question::kHasList, "V_Z"},
    {call<_CheckDB_EndsD_VA_Exists>, Question::kHasList, "VA"},
    {call<_CheckDB_EndsD_WB_Exists>, Question::kHasList, "WB"},
    {call<_CheckDB_EndsD_AV_Mann_Exists>, Question::kHasListInCopy, "AV", "00001"},
    {call<_CheckDB_EndsD_AV_Frau_Exists>, Question::kHasListInCopy, "AV", "00002"},
    {call<_CheckDB_EndsD_GSE_Mann_Exists>, Question::kHasListInCopy, "GSE", "00001"},
    {call<_CheckDB_EndsD_GSE_Frau_Exists>, Question::kHasListInCopy, "GSE", "00002"},
    {call<_CheckDB_EndsD_N_Mann_Exists>, Question::kHasListInCopy, "N", "00001"},
    {call<_CheckDB_EndsD_N_Frau_Exists>, Question::kHasListInCopy, "N", "00002"},
    {call<_CheckDB_EndsD_R_Mann_Exists>, Question::kHasListInCopy, "R", "00001"},
    {call<_CheckDB_EndsD_R_Frau_Exists>, Question::kHasListInCopy, "R", "00002"},
    {call<_CheckDB_EndsD_ESt1A_U_Count>, Question::kCopiesOfList, "ESt1A_U"},
    {call<_CheckDB_EndsD_FW_Count>, Question::kCopiesOfList, "FW"},
    {call<_CheckDB_EndsD_GewSt1D_B_Count>, Question::kCopiesOfList, "GewSt1D_B"},
    {call<_CheckDB_EndsD_Kinder_Count>, Question::kCopiesOfList, "Kinder"},
    {call<_CheckDB_EndsD_L_Count>, Question::kCopiesOfList, "L"},
    {call<_CheckDB_EndsD_V_Count>, Question::kCopiesOfList, "V"},
    {call<_CheckDB_EndsD_AUS_EF_Count>, Question::kCopiesAndRest, "AUS_EF_V", "AUS_EF_R"},
    {call<_CheckDB_EndsD_AUS_EM_Count>, Question::kCopiesAndRest, "AUS_EM_V", "AUS_EM_R"},
    {call<_CheckDB_EndsD_AUS_Count>, Question::kListsPresent, "AUS_EM", "AUS_EF"},
    {call<_CheckDB_EndsD_VL_Mann_Count>, Question::kLinesOfVL, "", "00001"},
    {call<_CheckDB_EndsD_VL_Frau_Count>, Question::kLinesOfVL, "", "00002"},
};

}  // namespace bench
