#pragma once

// Handing a return in. See tamodata.h for the conventions.

#include "tamo/Export.h"
#include "tamo/wrapper/native/Records.h"

#ifdef __cplusplus
extern "C" {
#endif

/// Replaces all that is stored by the return of a header text (EDS-V) and a data text (EDS-D).
/// Gives 0, or 104 for a rejected header text and 105 for a rejected data text; a rejection
/// changes nothing. The texts of an `EingangsdatenStruct` that is not yet released are accepted
/// with the NUL bytes that pad their fields.
///
/// The last three arguments may be null. They replace the tax office (four characters other than
/// "0000"), the test marker (nine characters, not all "0") and the value of field 0100004 (not
/// empty; 1000 characters or more give 105).
TAMODATA_API int TAMODATA_CALL _WriteFields(const char* edsV, const char* edsD,
                                            const char* faNrOverride,
                                            const char* testMerkerOverride,
                                            const char* wert0100004);

/// Stores the header and appends the data parts to those that it has; nothing is emptied first.
/// Gives 0, or 1 for a null pointer or a negative `anzahl`.
TAMODATA_API int TAMODATA_CALL _WriteAllFields(NutzdatenStruct* nutzdaten);

/// Appends a data part. Gives 0; throws a `std::string` if its header is not stored.
TAMODATA_API short TAMODATA_CALL _FillDB_EndsD(DB_EndsD endsD);

/// Overwrites the data part with the same key, if there is one. Gives 0, or 1 if its header is not
/// stored.
TAMODATA_API int TAMODATA_CALL _updateEndsD(DB_EndsD* endsD);

/// Forgets the return, its errors and its block usage. Gives 0.
TAMODATA_API short TAMODATA_CALL _ResetDB(void);

#ifdef __cplusplus
}
#endif
