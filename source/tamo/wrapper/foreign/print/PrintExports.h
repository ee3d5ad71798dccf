#pragma once

// The print lists, each above its release export. Given a list, a query gives 0; it cuts its texts.
// See tamodata_foreign.h for the conventions.

#include <list>
#include <string>

#include "tamo/Export.h"
#include "tamo/frame/SteuerFallSchluessel.h"
#include "tamo/wrapper/foreign/print/DruckCombinations.h"
#include "tamo/wrapper/foreign/print/DruckVpeDfInfo.h"

/// The fields that are printed in the usual way.
TAMODATA_API int TAMODATA_CALL getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext(
    std::list<DruckEndsVEndsDFeldFormularFeldtextInfo*>* list);
/// The fields that the caller prints in a way of its own.
TAMODATA_API int TAMODATA_CALL
getDruckRecordsSonderbehandlungFromTableEndsVEndsDFeldFormularFeldtext(
    std::list<DruckEndsVEndsDFeldFormularFeldtextInfo*>* list);
TAMODATA_API void TAMODATA_CALL releaseDruckRecordsFromTableEndsVEndsDFeldFormularFeldtext(
    std::list<DruckEndsVEndsDFeldFormularFeldtextInfo*>* list);

/// The block lines in which a form copy has something to print.
TAMODATA_API int TAMODATA_CALL getDruckRecordsAllFromTableEndsVEndsDFeldFormularKennzahl(
    const SteuerFallSchluessel* key, const std::string& jahr, const std::string& vordruckName,
    const std::string& lfdNrVordruck, std::list<DruckEndsVEndsDFeldFormularKennzahlInfo*>* list);
TAMODATA_API void TAMODATA_CALL releaseDruckRecordsFromTableEndsVEndsDFeldFormularKennzahl(
    std::list<DruckEndsVEndsDFeldFormularKennzahlInfo*>* list);

/// All character formats, by id.
TAMODATA_API int TAMODATA_CALL getDruckRecordsFromTableVpeDf(std::list<DruckVpeDfInfo*>* list);
TAMODATA_API void TAMODATA_CALL releaseDruckRecordsFromTableVpeDf(std::list<DruckVpeDfInfo*>* list);

/// The fixed texts of a form.
TAMODATA_API int TAMODATA_CALL getDruckRecordsFromTableBlocktexte(
    const std::string& jahr, const std::string& vordruckName, std::list<DruckBlocktextInfo*>* list);
TAMODATA_API void TAMODATA_CALL
releaseDruckRecordsFromTableBlocktexte(std::list<DruckBlocktextInfo*>* list);

/// Each line of each block of a form.
TAMODATA_API int TAMODATA_CALL getDruckRecordsFromTableBlock(const std::string& jahr,
                                                             const std::string& vordruckName,
                                                             std::list<DruckBlockInfo*>* list);
TAMODATA_API void TAMODATA_CALL releaseDruckRecordsFromTableBlock(std::list<DruckBlockInfo*>* list);

/// The block lines of a form that were marked as used under `jahr`.
TAMODATA_API int TAMODATA_CALL getDruckRecordsFromTableBlockBlocktexteFormular(
    const std::string& jahr, const std::string& vordruckName,
    std::list<DruckBlockBlocktextFormularInfo*>* list);
TAMODATA_API void TAMODATA_CALL releaseDruckRecordsFromTableBlockBlocktexteFormular(
    std::list<DruckBlockBlocktextFormularInfo*>* list);

/// The copies of all forms, each with only tax number, year, form name and `LfdNrVordruck`.
TAMODATA_API int TAMODATA_CALL
getDruckRecordsFromTableEndsDDistinct(std::list<DruckEndsDInfo*>* list);
/// The same for form Kinder.
TAMODATA_API int TAMODATA_CALL
getDruckRecordsFromTableEndsDKinder(std::list<DruckEndsDInfo*>* list);
TAMODATA_API void TAMODATA_CALL releaseDruckRecordsFromTableEndsD(std::list<DruckEndsDInfo*>* list);

/// The header, if a return is stored and its tax number does not begin with NUL.
TAMODATA_API int TAMODATA_CALL getDruckRecordsFromTableEndsV(std::list<DruckEndsVInfo*>* list);
TAMODATA_API void TAMODATA_CALL releaseDruckRecordsFromTableEndsV(std::list<DruckEndsVInfo*>* list);
