#pragma once

// A small directory of tax offices, independent of the master data. Its lists are constant, and
// each ends with a row whose nummer is 0. Number texts are read as `atoi` reads them.

#include <cstddef>
#include <cstdint>
#include <string>

#include "tamo/Export.h"

struct FinanzamtEintrag {
  std::uint16_t nummer;  ///< Of the office; in the list of states, the two-digit state code.
  const char* name;
  char kennzeichen;
};
static_assert(sizeof(void*) > 4 ||
              (sizeof(FinanzamtEintrag) == 12 && offsetof(FinanzamtEintrag, name) == 4 &&
               offsetof(FinanzamtEintrag, kennzeichen) == 8));

/// The test, training and acceptance offices, ascending by number.
TAMODATA_API const FinanzamtEintrag* TAMODATA_CALL getFATestList();

/// The states, ascending by name.
TAMODATA_API const FinanzamtEintrag* TAMODATA_CALL getFALandList();

/// The offices of the state with that code, ascending by number; null if it has no list.
TAMODATA_API const FinanzamtEintrag* TAMODATA_CALL getFASubList(int code);

/// Whether the number is in the test list. The text is not changed.
TAMODATA_API bool TAMODATA_CALL checkTestFinanzamt(std::string& nr);

/// The name of a test office or a state's office, or the empty text. With `flag`, only rows whose
/// kennzeichen is 'J' count.
TAMODATA_API std::string TAMODATA_CALL getFinanzamt(const std::string& nr, bool flag);
