#pragma once

// Which forms the return holds. See tamodata_foreign.h for the conventions.

#include "tamo/Export.h"
#include "tamo/frame/SteuerFallSchluessel.h"

extern "C" {

// 1 if the return holds a data part of the form, else 0.
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_AUS_Exists(const SteuerFallSchluessel* key,
                                                        const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_AUS_EF_Exists(const SteuerFallSchluessel* key,
                                                           const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_AUS_EF_V_Exists(const SteuerFallSchluessel* key,
                                                             const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_AUS_EM_Exists(const SteuerFallSchluessel* key,
                                                           const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_AUS_EM_V_Exists(const SteuerFallSchluessel* key,
                                                             const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_ESt1A_Exists(const SteuerFallSchluessel* key,
                                                          const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_ESt1A_U_Exists(const SteuerFallSchluessel* key,
                                                            const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_EUER_Exists(const SteuerFallSchluessel* key,
                                                         const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_Forstwirt_Exists(const SteuerFallSchluessel* key,
                                                              const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_FW_Exists(const SteuerFallSchluessel* key,
                                                       const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_GewSt1D_B_Exists(const SteuerFallSchluessel* key,
                                                              const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_GewSt1D_G_Exists(const SteuerFallSchluessel* key,
                                                              const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_GSE_Exists(const SteuerFallSchluessel* key,
                                                        const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_KAP_Exists(const SteuerFallSchluessel* key,
                                                        const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_Kinder_Exists(const SteuerFallSchluessel* key,
                                                           const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_KSO_S1_Exists(const SteuerFallSchluessel* key,
                                                           const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_KSO_S2_Exists(const SteuerFallSchluessel* key,
                                                           const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_L_Exists(const SteuerFallSchluessel* key,
                                                      const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_SO_Exists(const SteuerFallSchluessel* key,
                                                       const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_V_Exists(const SteuerFallSchluessel* key,
                                                      const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_V_Z_Exists(const SteuerFallSchluessel* key,
                                                        const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_VA_Exists(const SteuerFallSchluessel* key,
                                                       const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_WB_Exists(const SteuerFallSchluessel* key,
                                                       const char* jahr);

// The same for one person: `Mann` is form copy "00001", `Frau` is "00002".
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_AV_Mann_Exists(const SteuerFallSchluessel* key,
                                                            const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_AV_Frau_Exists(const SteuerFallSchluessel* key,
                                                            const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_GSE_Mann_Exists(const SteuerFallSchluessel* key,
                                                             const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_GSE_Frau_Exists(const SteuerFallSchluessel* key,
                                                             const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_N_Mann_Exists(const SteuerFallSchluessel* key,
                                                           const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_N_Frau_Exists(const SteuerFallSchluessel* key,
                                                           const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_R_Mann_Exists(const SteuerFallSchluessel* key,
                                                           const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_R_Frau_Exists(const SteuerFallSchluessel* key,
                                                           const char* jahr);

// The number of copies of the form.
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_ESt1A_U_Count(const SteuerFallSchluessel* key,
                                                           const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_FW_Count(const SteuerFallSchluessel* key,
                                                      const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_GewSt1D_B_Count(const SteuerFallSchluessel* key,
                                                             const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_Kinder_Count(const SteuerFallSchluessel* key,
                                                          const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_L_Count(const SteuerFallSchluessel* key,
                                                     const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_V_Count(const SteuerFallSchluessel* key,
                                                     const char* jahr);

// Counts with rules of their own, which the twins state.
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_AUS_EF_Count(const SteuerFallSchluessel* key,
                                                          const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_AUS_EM_Count(const SteuerFallSchluessel* key,
                                                          const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_AUS_Count(const SteuerFallSchluessel* key,
                                                       const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_VL_Mann_Count(const SteuerFallSchluessel* key,
                                                           const char* jahr);
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_VL_Frau_Count(const SteuerFallSchluessel* key,
                                                           const char* jahr);

}  // extern "C"
