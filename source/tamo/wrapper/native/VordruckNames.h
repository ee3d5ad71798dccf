/*
 * Turns a `VordruckEnum` value into its form name by using the value as an index into a constant
 * table, so the table must follow the enum's order.
 */
#pragma once

#include <cstddef>
#include <iterator>

#include "tamo/master/data/catalogue/VordruckEnum.h"

/// The name of each `VordruckEnum` value, at that value's position.
inline constexpr char vordruckNames[][11] = {
    "34a",      "A",       "AE",        "AUS",       "AUS_EF_R",  "AUS_EF_V",  "AUS_EM_R",
    "AUS_EM_V", "AV",      "ESt1A",     "ESt1A_U",   "EUER",      "Forstwirt", "FW",
    "G",        "GewSt1A", "GewSt1D_A", "GewSt1D_B", "GewSt1D_G", "GewSt1D_S", "GSE",
    "KAP",      "Kinder",  "KSO",       "KSt1A",     "KSt1F",     "KSt1F2728", "L",
    "LW",       "N",       "N_GRE_EF",  "N_GRE_EM",  "ORG",       "R",         "S",
    "SO",       "St",      "UN",        "UR",        "USt2A",     "V",         "V_Z",
    "VA",       "WA",      "WB"};

// With 45 names, `kWB` must be 44. Only the count is checked: two swapped names still compile.
static_assert(std::size(vordruckNames) == static_cast<std::size_t>(VordruckEnum::kWB) + 1);

namespace tamo {

constexpr const char* nameOf(VordruckEnum vordruck) {
  // The value must lie between 0 and 44.
  return vordruckNames[static_cast<std::size_t>(vordruck)];
}

}  // namespace tamo
