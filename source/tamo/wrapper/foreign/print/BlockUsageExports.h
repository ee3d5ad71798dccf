#pragma once

// What a printing caller needs besides the print lists: its notes of the block lines that it
// prints, and the kind of the return. The texts are cut. See tamodata_foreign.h for the
// conventions.

#include <string>

#include "tamo/Export.h"
#include "tamo/frame/SteuerFallSchluessel.h"

/// Marks a line as used, if a return is stored.
TAMODATA_API void TAMODATA_CALL setBlockVerwendung(const std::string& jahr,
                                                   const std::string& vordruckName,
                                                   const std::string& blockNr,
                                                   const std::string& zeilenIndex);

/// Drops a form's marks under the year of the stored return, whatever `jahr` is.
TAMODATA_API void TAMODATA_CALL deleteBlockVerwendungFormular(const std::string& jahr,
                                                              const std::string& vordruckName);

// Both drop all marks.
TAMODATA_API void TAMODATA_CALL resetBlockVerwendung();
extern "C" TAMODATA_API void TAMODATA_CALL resetBlock();

/// The `UnterfallArt` of that return, else of the stored one, else the empty text.
TAMODATA_API std::string TAMODATA_CALL getVeranlagungsart(const SteuerFallSchluessel* key,
                                                          std::string jahr);
