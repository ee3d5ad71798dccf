#pragma once

// Handing a return in. See tamodata_foreign.h for the conventions.

#include "tamo/Export.h"
#include "tamo/wrapper/foreign/EstNdsDatenteilInfo.h"
#include "tamo/wrapper/native/Records.h"
#include "tamoutil/PropertiesService.h"

extern "C" {

/// Replaces all that is stored by the return of a header text (EDS-V) and a data text (EDS-D).
/// Gives 0, or 104 or 105 for the text that is rejected. The overrides of `_WriteFields` are read
/// from the properties file tdf.dii on every call:
///
///     DUMP.BUFANR   the tax office, cut to 4 characters
///     DUMP.TEST     the test marker, cut to 9
///     DUMP.FANAME   the value of field 0100004, cut to 31
TAMODATA_API int TAMODATA_CALL dbWriteFields(const char* edsV, const char* edsD);

/// Stores the header and appends the data parts to those that it has. Gives 0, or 1 on failure.
TAMODATA_API int TAMODATA_CALL dbWriteAllFields(NutzdatenStruct* nutzdaten);

/// Appends a data part. Gives 0; throws a `std::string` if its header is not stored.
TAMODATA_API int TAMODATA_CALL FillDB_EndsD(DB_EndsD endsD);

/// Overwrites the data part with the same key, if there is one. Gives 0, or 13 if its header is not
/// stored; throws `std::length_error` for a negative `Laenge`.
TAMODATA_API int TAMODATA_CALL updateEndsD(EstNdsDatenteilInfo& datenteil);

/// Forgets the return, its errors and its block usage. Gives 0.
TAMODATA_API int TAMODATA_CALL ResetDB();

}  // extern "C"

// The services of the utility library.
TAMODATA_API PropertiesService* getPropertiesService();
TAMODATA_API GuiService* getGuiService();
