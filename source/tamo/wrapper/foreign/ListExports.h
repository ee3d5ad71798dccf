#pragma once

// Reading the return and the key figures back as lists. Each group ends with the release of its
// lists, and the texts are cut. See tamodata_foreign.h for the conventions.

#include <list>
#include <string>

#include "tamo/Export.h"
#include "tamo/frame/SteuerFallSchluessel.h"
#include "tamo/wrapper/foreign/EstNdsDatenteilInfo.h"
#include "tamo/wrapper/foreign/EstNdsVorsatzInfo.h"
#include "tamo/wrapper/foreign/KennzahlInfo.h"
#include "tamo/wrapper/native/Records.h"

extern "C" {

/// The header as its input text has it, so without `Telenummer` and transmission stamp, and with
/// NUL bytes behind short fields. Both give 1 if there is one, else 0.
TAMODATA_API int TAMODATA_CALL getRecordsFromTableEndsV(std::list<EstNdsVorsatzInfo*>* list);
TAMODATA_API int TAMODATA_CALL getEndsVBySteuerSchluesselAndJahr(
    const SteuerFallSchluessel* key, const std::string& jahr, std::list<EstNdsVorsatzInfo*>* list);
/// The header with all its fields. Gives 0.
TAMODATA_API int TAMODATA_CALL
getRecordsFromTableEndsVForDB2NDS(std::list<EstNdsVorsatzInfo*>* list);
TAMODATA_API void TAMODATA_CALL releaseRecordsFromTableEndsV(std::list<EstNdsVorsatzInfo*>* list);

/// The data parts in stored order. Gives 1 if there is such a return, else 0.
TAMODATA_API int TAMODATA_CALL getRecordsFromTableEndsD(const SteuerFallSchluessel* key,
                                                        const std::string& jahr,
                                                        std::list<EstNdsDatenteilInfo*>* list);
/// The data parts of form ESt1A. Gives 1 if there are any, else 0.
TAMODATA_API int TAMODATA_CALL
getRecordsFromTableEndsDForDB2NDS(std::list<EstNdsDatenteilInfo*>* list);
/// The data parts in the order of their forms. Gives 0.
TAMODATA_API int TAMODATA_CALL
getRecordsFromTableEndsDFormularForDB2NDS(std::list<EstNdsDatenteilInfo*>* list);
TAMODATA_API void TAMODATA_CALL releaseRecordsFromTableEndsD(std::list<EstNdsDatenteilInfo*>* list);

/// The key figures that the catalogue gives a field in a form copy. Gives 1 if there are any, else
/// 0.
TAMODATA_API int TAMODATA_CALL getRecordsFromTableKennzahl(const std::string& jahr,
                                                           const std::string& feldkennung,
                                                           const std::string& lfdNrVordruck,
                                                           std::list<KennzahlInfo*>* list);
TAMODATA_API void TAMODATA_CALL releaseRecordsFromTableKennzahl(std::list<KennzahlInfo*>* list);

/// The numbers of a form's copies, in text order. Gives 1 if there are any, else 0.
TAMODATA_API int TAMODATA_CALL getRecordsLfdNrVordruckFromEndsD(const SteuerFallSchluessel* key,
                                                                const std::string& jahr,
                                                                const std::string& vordruckName,
                                                                std::list<std::string>* list);
TAMODATA_API void TAMODATA_CALL releaseRecordsLfdNrVordruckFromEndsD(std::list<std::string>* list);

}  // extern "C"

/// Appends the data parts of a record that the library has handed out, and releases the record. A
/// null record has none; with a null list the record stays the caller's.
TAMODATA_API void getDatenteilInfosFromNutzdatenStruct(NutzdatenStruct* nutzdaten,
                                                       std::list<EstNdsDatenteilInfo*>* list);
