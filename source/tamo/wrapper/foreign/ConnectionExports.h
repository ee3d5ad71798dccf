#pragma once

// The store lives in memory, so there is no connection to open and none to fail. Callers written
// for a database still ask, and get fixed answers.

#include <string>

#include "tamo/Export.h"

// Both give true.
TAMODATA_API bool TAMODATA_CALL openDBConnection();
TAMODATA_API bool TAMODATA_CALL openDBConnection(const std::string& unused);

extern "C" TAMODATA_API void TAMODATA_CALL closeDBConnection();

/// Gives "No errors at all.".
TAMODATA_API std::string TAMODATA_CALL getDBErrorString();

/// Sets `errors` to "No errors available.".
TAMODATA_API void TAMODATA_CALL getDatabaseErrors(std::string& errors);
