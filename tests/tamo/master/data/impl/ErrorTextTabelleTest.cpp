/*
 * Looks up messages by error code and compares them with the stored catalogue. An unknown code
 * still gives a usable object, with a fixed replacement text.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

#include "tamo/frame/DatabaseCore.h"
#include "tamo/master/data/catalogue/ErrorTextData.h"
#include "tamo/master/data/impl/ErrorTextTabelle.h"
#include "tamoutil/Text.h"

namespace {

TEST(ErrorTextTabelle, GivesTheMessageOrSaysThatThereIsNone) {
  const char* const none = "NO ERROR TEXT FOUND FOR ERROR CODE!";
  const struct {
    long code;
    const char* part;
    bool formal;
  } cases[] = {
      {2, "Speicheranforderung fehlgeschlagen", false},
      {9980, "Feld mehrfach vorhanden.", true},
      {10009, "die Arten \"S\" f\xFCr Steuernummer und \"O\" f\xFCr Ordnungsbegriff", true},
      {8990020, "Bei der K\xF6rperschaftsteuer", false},
      {-2, none, false},
      {1, none, false},
      {9982, none, false},
      {8990021, none, false},
  };
  for (const auto& c : cases) {
    const ErrorText found = getErrorTextTabelle()->findByErrorCode(c.code);
    // The code asked for is handed back even when there is no such message, as for -2 or for
    // 8990021, one past a known code.
    EXPECT_EQ(found.code, c.code);
    EXPECT_THAT(found.text, testing::HasSubstr(c.part)) << c.code;
    EXPECT_EQ(found.isFormalerFehler, c.formal) << c.code;
  }
}

TEST(ErrorTextTabelle, TurnsEachBreakMarkIntoALineFeed) {
  const auto records = tamo::entries(*ErrorTextData::getContainer());
  const auto record = std::ranges::find_if(records, [](const t_error_text& candidate) {
    // The expected text below replaces <br> only, so a record that also holds &quote; would not
    // suit the comparison and is passed over.
    return std::strstr(candidate.text, "<br>") && !std::strstr(candidate.text, "&quote;");
  });
  // Without a match the iterator points past the end and must not be dereferenced; GTEST_SKIP
  // returns from the test before that happens.
  if (record == records.end()) GTEST_SKIP() << "Unlike the stand-in, this catalogue has no mark";

  EXPECT_EQ(getErrorTextTabelle()->findByErrorCode(record->code).text,
            tamoutil::replacePattern(record->text, "<br>", "\n"));
}

}  // namespace
