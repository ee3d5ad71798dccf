#pragma once

// Which forms the return holds. A data part belongs to a form if the catalogue lists its field
// there for that year. See tamodata.h for the conventions.

#ifdef __cplusplus
#include <string>
#endif

#include "tamo/Export.h"
#include "tamo/frame/SteuerFallSchluessel.h"

#ifdef __cplusplus
extern "C" {
#endif

// 1 if the return holds a data part of the form, else 0.
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_AUS_Exists(const SteuerFallSchluessel* key,
                                                           const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_AUS_EF_Exists(const SteuerFallSchluessel* key,
                                                              const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_AUS_EF_V_Exists(const SteuerFallSchluessel* key,
                                                                const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_AUS_EM_Exists(const SteuerFallSchluessel* key,
                                                              const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_AUS_EM_V_Exists(const SteuerFallSchluessel* key,
                                                                const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_ESt1A_Exists(const SteuerFallSchluessel* key,
                                                             const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_ESt1A_U_Exists(const SteuerFallSchluessel* key,
                                                               const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_EUER_Exists(const SteuerFallSchluessel* key,
                                                            const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_Forstwirt_Exists(const SteuerFallSchluessel* key,
                                                                 const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_FW_Exists(const SteuerFallSchluessel* key,
                                                          const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_GewSt1D_B_Exists(const SteuerFallSchluessel* key,
                                                                 const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_GewSt1D_G_Exists(const SteuerFallSchluessel* key,
                                                                 const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_GSE_Exists(const SteuerFallSchluessel* key,
                                                           const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_KAP_Exists(const SteuerFallSchluessel* key,
                                                           const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_Kinder_Exists(const SteuerFallSchluessel* key,
                                                              const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_KSO_S1_Exists(const SteuerFallSchluessel* key,
                                                              const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_KSO_S2_Exists(const SteuerFallSchluessel* key,
                                                              const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_L_Exists(const SteuerFallSchluessel* key,
                                                         const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_SO_Exists(const SteuerFallSchluessel* key,
                                                          const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_V_Exists(const SteuerFallSchluessel* key,
                                                         const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_V_Z_Exists(const SteuerFallSchluessel* key,
                                                           const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_VA_Exists(const SteuerFallSchluessel* key,
                                                          const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_WB_Exists(const SteuerFallSchluessel* key,
                                                          const char* jahr);

// The same for one person: `Mann` is form copy "00001", `Frau` is "00002".
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_AV_Mann_Exists(const SteuerFallSchluessel* key,
                                                               const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_AV_Frau_Exists(const SteuerFallSchluessel* key,
                                                               const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_GSE_Mann_Exists(const SteuerFallSchluessel* key,
                                                                const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_GSE_Frau_Exists(const SteuerFallSchluessel* key,
                                                                const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_N_Mann_Exists(const SteuerFallSchluessel* key,
                                                              const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_N_Frau_Exists(const SteuerFallSchluessel* key,
                                                              const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_R_Mann_Exists(const SteuerFallSchluessel* key,
                                                              const char* jahr);
TAMODATA_API short TAMODATA_CALL _CheckDB_EndsD_R_Frau_Exists(const SteuerFallSchluessel* key,
                                                              const char* jahr);

// The number of copies of the form.
TAMODATA_API int TAMODATA_CALL _CheckDB_EndsD_ESt1A_U_Count(const SteuerFallSchluessel* key,
                                                            const char* jahr);
TAMODATA_API int TAMODATA_CALL _CheckDB_EndsD_FW_Count(const SteuerFallSchluessel* key,
                                                       const char* jahr);
TAMODATA_API int TAMODATA_CALL _CheckDB_EndsD_GewSt1D_B_Count(const SteuerFallSchluessel* key,
                                                              const char* jahr);
TAMODATA_API int TAMODATA_CALL _CheckDB_EndsD_Kinder_Count(const SteuerFallSchluessel* key,
                                                           const char* jahr);
TAMODATA_API int TAMODATA_CALL _CheckDB_EndsD_L_Count(const SteuerFallSchluessel* key,
                                                      const char* jahr);
TAMODATA_API int TAMODATA_CALL _CheckDB_EndsD_V_Count(const SteuerFallSchluessel* key,
                                                      const char* jahr);

// The copies of AUS_EF_V (AUS_EM_V), and one more if there is any of AUS_EF_R (AUS_EM_R).
TAMODATA_API int TAMODATA_CALL _CheckDB_EndsD_AUS_EF_Count(const SteuerFallSchluessel* key,
                                                           const char* jahr);
TAMODATA_API int TAMODATA_CALL _CheckDB_EndsD_AUS_EM_Count(const SteuerFallSchluessel* key,
                                                           const char* jahr);

/// How many of the two forms AUS_EM and AUS_EF the return holds.
TAMODATA_API int TAMODATA_CALL _CheckDB_EndsD_AUS_Count(const SteuerFallSchluessel* key,
                                                        const char* jahr);

// The number of lines that a person has in the fields 0202305 to 0202313 (form VL).
TAMODATA_API int TAMODATA_CALL _CheckDB_EndsD_VL_Mann_Count(const SteuerFallSchluessel* key,
                                                            const char* jahr);
TAMODATA_API int TAMODATA_CALL _CheckDB_EndsD_VL_Frau_Count(const SteuerFallSchluessel* key,
                                                            const char* jahr);

#ifdef __cplusplus
}

// The four questions behind the exports above.
TAMODATA_API short checkVordruckExists(const SteuerFallSchluessel* key, const char* jahr,
                                       const std::string& vordruck);
TAMODATA_API short checkLfdNrVordruckExists(const SteuerFallSchluessel* key, const char* jahr,
                                            const std::string& vordruck, std::string lfdNrVordruck);
TAMODATA_API int countLfdNrVordruckExists(const SteuerFallSchluessel* key, const char* jahr,
                                          const std::string& vordruck);
TAMODATA_API int countAnlageVLZeilenIndizes(const SteuerFallSchluessel* key, const char* jahr,
                                            std::string lfdNrVordruck);
#endif
