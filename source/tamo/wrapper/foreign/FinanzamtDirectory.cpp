/*
 * Looks up tax offices by number in constant lists, trying the test offices before those of a
 * state.
 */
#include "tamo/wrapper/foreign/FinanzamtDirectory.h"

#include "tamo/wrapper/foreign/FinanzamtListen.h"
#include "tamoutil/Numbers.h"

namespace {

/// The row with that number, or null. The list may be null.
const FinanzamtEintrag* findRow(const FinanzamtEintrag* list, int number, bool markedOnly) {
  // Row 0 ends the list, so the number 0 is never found.
  for (const FinanzamtEintrag* row = list; row && row->nummer != 0; ++row) {
    if (row->nummer == number && (!markedOnly || row->kennzeichen == 'J')) return row;
  }
  return nullptr;
}

}  // namespace

const FinanzamtEintrag* TAMODATA_CALL getFATestList() { return tamo::directory::kTestOffices; }

const FinanzamtEintrag* TAMODATA_CALL getFALandList() { return tamo::directory::kStates; }

const FinanzamtEintrag* TAMODATA_CALL getFASubList(int code) {
  const auto& lists = tamo::directory::kOfficesByState;
  // std::ssize is signed, like code. With 100 entries, 99 is the last valid code.
  return code >= 0 && code < std::ssize(lists) ? lists[code] : nullptr;
}

bool TAMODATA_CALL checkTestFinanzamt(std::string& nr) {
  return findRow(getFATestList(), tamoutil::parseLeading(nr), false) != nullptr;
}

std::string TAMODATA_CALL getFinanzamt(const std::string& nr, bool flag) {
  const int number = tamoutil::parseLeading(nr);
  const FinanzamtEintrag* row = findRow(getFATestList(), number, flag);
  // The state code is the number without its last two digits: 9101 looks in list 91, while 12345
  // gives 123, which has no list.
  if (!row) row = findRow(getFASubList(number / 100), number, flag);
  return row ? row->name : "";
}
