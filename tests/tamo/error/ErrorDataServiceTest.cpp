/*
 * Checks the error store through its service: codes go in one at a time and come back grouped by
 * data part, as single codes, as a list for one return, or as CSV. The error service and the
 * record service are obtained from global getters and keep their content between tests, so the
 * fixture's constructor empties both. The record store takes part because a group's private number
 * is looked up there, while the stored error itself carries just the key and the number.
 */
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "tamo/error/data/ErrorDataService.h"
#include "tamo/est/data/EstNdsDataService.h"
#include "tamo/frame/DataServiceFactory.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const SteuerSchluessel kCase("1");
// 9980 is a number with a known text and the formal mark. -5 has neither and comes back with
// kNoText.
constexpr long kFormal = 9980;
constexpr long kNotFormal = 2;
constexpr long kUnknown = -5;
constexpr char kNoText[] = "NO ERROR TEXT FOUND FOR ERROR CODE!";

class ErrorStore : public testing::Test {
 protected:
  ErrorStore() {
    getEstNdsDataService()->removeAll();
    errors.removeAll();
  }

  /// "field/line/copy|private number|label|numbers" for each group.
  std::vector<std::string> groups() {
    std::vector<std::string> lines;
    const ErrorMessage message = errors.getErrorMessageByVorsatz(kCase, "2008");
    for (const ErrorMessageFeld& group : message.ErrorMessageFelder) {
      std::string line = group.Feldkennung + "/" + group.ZeilenIndex + "/" + group.LfdNrVordruck +
                         "|" + group.PrivateKennNummer + "|" + group.FeldText + "|";
      for (const ErrorMessageCode& code : group.ErrorMessageCodes) line += " " + code.Code;
      lines.push_back(line);
    }
    return lines;
  }

  // Bound before the constructor body runs, although it is declared further down, so the
  // constructor can already call removeAll() on it.
  ErrorDataService& errors = *getErrorDataService();
};

TEST_F(ErrorStore, GroupsByDataPartWithLabelAndPrivateNumber) {
  EstNds estNds(EstNdsVorsatz(kCase, "2008"));
  // emplace_back returns the new part, which allows the private number to be set in place. The
  // second part stays without one.
  estNds.Datenteile.emplace_back(kCase, "2008", "0100001", "01", "00001").PrivateKennNummer = "p1";
  estNds.Datenteile.emplace_back(kCase, "2008", "0100001", "01", "00002");
  getEstNdsDataService()->storeEstNds(estNds);
  // The calls are deliberately out of order and repeat 9980 for copy 00001. The line texts "01"
  // and "1" name different parts, and the error for 2007 belongs to another return, so it must not
  // show up among the groups.
  errors.storeErrorCode(kCase, "2008", "0100001", "01", "00002", kNotFormal);
  errors.storeErrorCode(kCase, "2008", "0100001", "01", "00001", kFormal);
  errors.storeErrorCode(kCase, "2008", "0100001", "1", "00001", kUnknown);
  errors.storeErrorCode(kCase, "2008", "0100001", "01", "00002", kFormal);
  errors.storeErrorCode(kCase, "2008", "0100001", "01", "00001", kFormal);
  errors.storeErrorCode(kCase, "2008", "", "", "", kFormal);
  errors.storeErrorCode(kCase, "2007", "0100001", "01", "00001", kUnknown);

  // Ten question marks stand for a part the record store does not hold. A stored part without a
  // private number yields ten blanks instead.
  const std::string notStored(10, '?');
  // Groups run by field, then copy, then line, so 01/00001 and 1/00001 both precede 01/00002.
  // Repeated numbers stay. The label comes with 9980 on a known field; the group that starts with
  // 2 has none, although 9980 follows. The label is in single-byte encoding, and its escape ends
  // at the "r", which is no hex digit.
  EXPECT_THAT(
      groups(),
      ElementsAre("//|" + notStored + "|| 9980",
                  "0100001/01/00001|p1|(Ankreuzfeld) Einkommensteuererkl\xE4rung| 9980 9980",
                  "0100001/1/00001|" + notStored + "|| -5",
                  "0100001/01/00002|          || 2 9980"));

  // Removal goes by tax case and year together, so the error of 2007 survives.
  errors.removeEstNds({kCase, "2008"});
  EXPECT_THAT(groups(), IsEmpty());
  EXPECT_THAT(errors.getErrorCodesByVorsatz(kCase, "2007"), SizeIs(1));
}

TEST_F(ErrorStore, AddsTextAndMarkOnTheWayOut) {
  errors.storeErrorCode(kCase, "2008", "1", "1", "1", kFormal);
  errors.storeErrorCode(kCase, "2008", "1", "1", "1", kUnknown);

  const ErrorMessage message = errors.getErrorMessageByVorsatz(kCase, "2008");
  // This reference points into message, which must therefore stay a named variable.
  const auto& codes = message.ErrorMessageFelder.at(0).ErrorMessageCodes;
  EXPECT_EQ(codes.at(0).Text, "Feld mehrfach vorhanden.");
  EXPECT_TRUE(codes.at(0).FormalerFehler);
  EXPECT_EQ(codes.at(1).Text, kNoText);
  EXPECT_FALSE(codes.at(1).FormalerFehler);

  // With two codes on the part, the one stored first is returned. A part without errors gives a
  // null object that still carries the fallback text.
  const ErrorCode first = errors.getErrorCodeByDatenteil({kCase, "2008", "1", "1", "1"});
  EXPECT_FALSE(first.isNull);
  EXPECT_EQ(first.Text, "Feld mehrfach vorhanden.");
  const ErrorCode none = errors.getErrorCodeByDatenteil({kCase, "2008", "1", "1", "2"});
  EXPECT_TRUE(none.isNull);
  EXPECT_EQ(none.Text, kNoText);
}

TEST_F(ErrorStore, StoresADistinctNumberOnceForEachDataPart) {
  errors.storeErrorCode(kCase, "2008", "1", "1", "1", 7);
  EXPECT_TRUE(errors.storeDistinctErrorCode(kCase, "2008", "1", "1", "1", 8));
  EXPECT_TRUE(errors.storeDistinctErrorCode(kCase, "2008", "1", "2", "1", 7));
  EXPECT_FALSE(errors.storeDistinctErrorCode(kCase, "2008", "1", "1", "1", 7));

  // Capturing starts here so that the log holds the refused call alone. The table then traces one
  // lookup and no store.
  const LogCapture log;
  EXPECT_FALSE(errors.storeDistinctErrorCode(kCase, "2008", "1", "1", "1", 8));
  EXPECT_THAT(log.lines("tamodata.tamo.error.data.impl.ErrorCodeTabelle"),
              ElementsAre("beginMethod: findByDatenteilKey", "endMethod: findByDatenteilKey"));
  EXPECT_THAT(errors.getErrorCodesByVorsatz(kCase, "2008"), SizeIs(3));
}

TEST_F(ErrorStore, DumpsALineForEachCodeWithItsQuotesDoubled) {
  EXPECT_EQ(errors.dumpAllErrorsAsCSV(), "");
  errors.storeErrorCode(kCase, "2008", "0100001", "01", "00002", 10009);
  // A quote inside a field is doubled, a semicolon is protected by the surrounding quotes, and an
  // empty field still gets its pair of quotes. Each row ends with a line break, the last one too.
  errors.storeErrorCode(kCase, "2008", "a\"b", "", ";", kUnknown);
  EXPECT_EQ(errors.dumpAllErrorsAsCSV(),
            R"("#N#1#Id1##Id2#"; "2008"; "0100001"; "01"; "00002"; "10009"
"#N#1#Id1##Id2#"; "2008"; "a""b"; ""; ";"; "-5"
)");
}

}  // namespace
