#pragma once

// Printing the return. See tamodata.h for the conventions.

#include "tamo/Export.h"
#include "tamo/frame/SteuerFallSchluessel.h"
#include "tamo/wrapper/native/Records.h"
#include "tamo/wrapper/native/print/PrintRecords.h"

#ifdef __cplusplus
extern "C" {
#endif

// Each of these gives 0 and hands out an array, also an empty one, for `_releaseTamoWrapperArray`.
// The lists of a return come in print order.

/// `PrintFeldStruct`: the fields that are printed in the usual way.
TAMODATA_API int TAMODATA_CALL
_getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext(TamoWrapperArray** out);
/// `PrintFeldStruct`: the fields that the caller prints in a way of its own.
TAMODATA_API int TAMODATA_CALL
_getDruckRecordsSonderbehandlungFromTableEndsVEndsDFeldFormularFeldtext(TamoWrapperArray** out);
/// `DB_BlockZeile`: the block lines in which a form copy has something to print.
TAMODATA_API int TAMODATA_CALL _getDruckRecordsAllFromTableEndsVEndsDFeldFormularKennzahl(
    const SteuerFallSchluessel* key, const char* jahr, const char* vordruckName,
    const char* lfdNrVordruck, TamoWrapperArray** out);
/// `DB_VpeDf`: all character formats, by id.
TAMODATA_API int TAMODATA_CALL _getDruckRecordsFromTableVpeDf(TamoWrapperArray** out);
/// `DB_Blocktexte`: the fixed texts of a form.
TAMODATA_API int TAMODATA_CALL _getDruckRecordsFromTableBlocktexte(const char* jahr,
                                                                   const char* vordruckName,
                                                                   TamoWrapperArray** out);
/// `DB_Block`: each line of each block of a form.
TAMODATA_API int TAMODATA_CALL _getDruckRecordsFromTableBlock(const char* jahr,
                                                              const char* vordruckName,
                                                              TamoWrapperArray** out);

// These three do the same, but leave `*out` as it is while no return is stored.

/// `DB_FormularBlock`: the block lines of a form that were marked as used under `jahr`.
TAMODATA_API int TAMODATA_CALL _getDruckRecordsFromTableBlockBlocktexteFormular(
    const char* jahr, const char* vordruckName, TamoWrapperArray** out);
/// `DB_Vordruck`: the copies of all forms.
TAMODATA_API int TAMODATA_CALL _getDruckRecordsFromTableEndsDDistinct(TamoWrapperArray** out);
/// `DB_Vordruck`: the copies of form Kinder.
TAMODATA_API int TAMODATA_CALL _getDruckRecordsFromTableEndsDKinder(TamoWrapperArray** out);

/// Writes the header into a record that the caller has zeroed, and gives 0. Without a stored return
/// the record stays zero. `StNr` is blank-filled, but the whole field stays zero as well when the
/// stored tax number begins with NUL, as in a return stored through `_WriteAllFields` from a record
/// whose `StNr` was left zero; `_getFirstEndsV` tells whether a return is stored.
TAMODATA_API int TAMODATA_CALL _getDruckRecordsFromTableEndsV(DB_EndsV* endsV);

/// The `UnterfallArt` of that return, else of the stored one, else null. The text stays the
/// library's and is valid until the next call of this export.
TAMODATA_API const char* TAMODATA_CALL _getVeranlagungsart(const SteuerFallSchluessel* key,
                                                           const char* jahr);

// The caller's notes of the block lines that it prints. While no return is stored, these do
// nothing.

/// Marks a line as used. Marking it again changes nothing.
TAMODATA_API void TAMODATA_CALL _setBlockVerwendung(const char* jahr, const char* vordruckName,
                                                    const char* blockNr, const char* zeilenIndex);
/// Drops a form's marks under the year of the stored return. `jahr` is not read and may be null.
TAMODATA_API void TAMODATA_CALL _deleteBlockVerwendungFormular(const char* jahr,
                                                               const char* vordruckName);
/// Drops all marks.
TAMODATA_API void TAMODATA_CALL _resetBlock(void);

#ifdef __cplusplus
}
#endif
