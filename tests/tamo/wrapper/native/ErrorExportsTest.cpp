/*
 * Checks how recorded errors reach a caller, as an XML document from `_getErrorsAsXML` or as one
 * line of text from `_dbReadErrors`. The tests store a return, record errors against its fields
 * and compare the result code together with the whole report. The XML report is allocated for the
 * caller, who has to release it, whereas the line goes into the caller's own buffer and must fit
 * there. Both reports draw on the same stored return and errors, so `storeWithErrors` serves them
 * alike.
 */
#include <utility>

#include "NativeFixture.h"
#include "support/LogCapture.h"
#include "tamo/wrapper/native/ErrorReports.h"

using testing::HasSubstr;
using testing::Pair;

namespace {

// Texts of the catalogue: error 2 is not formal, 9980 is, and field 0100001 has this label.
const std::string kText2 =
    "Speicheranforderung fehlgeschlagen bei Modul Plausibilit\xE4tspr\xFC"
    "fung.";
const std::string kText9980 = "Feld mehrfach vorhanden.";
const std::string kLabel = "(Formaler Fehler bei Feld: (Ankreuzfeld) Einkommensteuererkl\xE4rung) ";

class Errors : public NativeFixture {
 protected:
  // `Owned` takes over the report and releases it once its text has been copied into the pair.
  static std::pair<int, std::string> xmlReport() {
    char* report = nullptr;
    const int result = _getErrorsAsXML(&report);
    return {result, Owned<char>(report).get()};
  }

  // Wraps the lines of `body` in the fixed head and end of a report, with CR LF after each line,
  // so that a test spells out only its own messages.
  static std::string document(const std::vector<std::string>& body) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
        "<Tamo xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:noNamespaceSchemaLocation=\"error.xsd\">\r\n"
        "   <LogDatei/>\r\n";
    for (const std::string& line : body) text += line + "\r\n";
    return text + "</Tamo>\r\n";
  }

  /// The buffer holds `room` tildes before the call.
  static std::pair<int, std::string> lineReport(std::size_t room) {
    // The export is given no size, so the length of the text already in the buffer tells it how
    // much room there is. The terminator after the tildes sets that length, and tildes still there
    // after the call show that nothing was written.
    std::vector<char> buffer(room + 1, '~');
    buffer.back() = '\0';
    const int result = _dbReadErrors(buffer.data());
    return {result, buffer.data()};
  }

  void storeWithErrors() {
    store({.parts = {{"0100001", "X", "01", "00001", "0123456789"}}});
    addError("0100001", 2, "02");
    addError("0100001", 9980, "02");
    addError("0100001", 9980);
    addError("0100001", 9980);
  }
};

// `_FillDistinctErrorcodeDB` answers 2 when it records an error and 0 when the same one is already
// there. Line index and code both count, and the index is compared as text, so "1" is another line
// than "01".
TEST_F(Errors, AreRecordedOnceIfTheCallerAsksAndCanBeResetAlone) {
  store({});
  const auto addDistinct = [&](const char* zeilenIndex, long code) {
    return _FillDistinctErrorcodeDB(&key, "2008", "0100001", zeilenIndex, "00001", code);
  };
  addError("0100001", 2);
  EXPECT_EQ(addDistinct("01", 2), 0);
  EXPECT_EQ(addDistinct("1", 2), 2);
  EXPECT_EQ(addDistinct("01", 3), 2);
  EXPECT_EQ(addDistinct("01", 3), 0);

  _ResetErrorDB();
  // A store without a return would give 1, so the 0 shows that the reset took the errors and left
  // the return.
  EXPECT_EQ(xmlReport().first, 0);
}

TEST_F(Errors, XmlReportOfNoReturnAndOfASoundOne) {
  EXPECT_THAT(xmlReport(), Pair(1, document({R"(   <CheckMessage returnCode="9" >)",
                                             "      <ErrorItem code=\"????\" text=\"Ung\xFCltiger "
                                             "Vorsatz\" isFormalerFehler=\"true\"/>",
                                             "   </CheckMessage>"})));

  store({});
  _SetDB_Telenummer("ABC12345");
  // This error is filed under 2007, so it does not count against the stored return of 2008.
  _FillDB_Errorcode(&key, "2007", "0100001", "01", "00001", 2);
  EXPECT_THAT(xmlReport(),
              Pair(0, document({R"(   <CheckMessage returnCode="0" Telenummer="ABC12345" />)"})));
}

TEST_F(Errors, XmlReportGroupsThemByDataPart) {
  const auto group = [](const std::string& line, const std::string& privateNumber) {
    return R"(   <CheckMessage returnCode="1" Feldkennung="0100001" LfdNrVordruck="00001" MZI=")" +
           line + R"(" privateKennNummer=")" + privateNumber + R"(">)";
  };
  const auto item = [](const std::string& code, const std::string& text,
                       const std::string& formal) {
    return R"(      <ErrorItem code=")" + code + R"(" text=")" + text + R"(" isFormalerFehler=")" +
           formal + R"("/>)";
  };
  storeWithErrors();

  EXPECT_THAT(xmlReport(), Pair(1, document({
                                       group("01", "0123456789"),
                                       item("9980", kLabel + kText9980, "true"),
                                       item("9980", kLabel + kText9980, "true"),
                                       "   </CheckMessage>",
                                       group("02", "??????????"),
                                       item("2", kText2, "false"),
                                       item("9980", kText9980, "true"),
                                       "   </CheckMessage>",
                                   })));
}

TEST_F(Errors, XmlReportTakesNoMarkupFromAnyValue) {
  // Quotes, angle brackets and ampersands become entities, even the ampersand of a ready-made
  // "&amp;", while the control characters 01 and 1F become question marks. The apostrophe, the tab
  // and the byte E4 pass unchanged.
  const char* hostile = "\"/><a b='&amp;\x01\x1F\t\xE4";
  const std::string harmless = "=\"&quot;/&gt;&lt;a b='&amp;amp;??\t\xE4\"";
  store({.parts = {{"0100001", "X", "01", "00001", "<\"&\x15>"}}});
  _SetDB_Telenummer(hostile);
  EXPECT_THAT(xmlReport().second, HasSubstr("Telenummer" + harmless));

  _FillDB_Errorcode(&key, "2008", hostile, hostile, hostile, 2);
  addError("0100001", 10009);
  EXPECT_THAT(xmlReport().second,
              testing::AllOf(HasSubstr("Feldkennung" + harmless + " LfdNrVordruck" + harmless +
                                       " MZI" + harmless),
                             HasSubstr("privateKennNummer=\"&lt;&quot;&amp;?&gt;     \""),
                             HasSubstr("die Arten &quot;S&quot; f")));
}

TEST_F(Errors, LineWithoutErrorsHoldsTheTelenummerIfItFits) {
  // Without a stored return the result is 0 and the buffer keeps its tildes.
  EXPECT_THAT(lineReport(3), Pair(0, "~~~"));
  store({});
  EXPECT_THAT(lineReport(0), Pair(0, ""));

  _SetDB_Telenummer("ABC12345");
  EXPECT_THAT(lineReport(8), Pair(0, "ABC12345"));
  const LogCapture log(log4cxx::Level::kWarn);
  // The Telenummer has eight characters: room for eight is enough, and with seven the call answers
  // 2, logs a warning and leaves the buffer as it was.
  EXPECT_THAT(lineReport(7), Pair(2, "~~~~~~~"));
  EXPECT_THAT(log.lines(), testing::ElementsAre("warn: [_dbReadErrors] errorbuffer zu klein"));

  store({.ordNrArt = "O"});
  _SetDB_Telenummer("ABC12345");
  // For an order number of the kind "O" the changed tax number follows the Telenummer.
  EXPECT_THAT(lineReport(100), Pair(0, "ABC12345|9198011310ABC"));
}

TEST_F(Errors, LineIsCutBackToWholeTexts) {
  storeWithErrors();
  const std::string firstText = "0100001|01|00001|0123456789|" + kLabel + kText9980;
  const std::string firstGroup = firstText + kLabel + " " + kText9980;
  const std::string whole = firstGroup + "|0100001|02|00001|??????????|" + kText2 + " " + kText9980;

  // Each room is measured from the expected text. The full length gives result 1, and a shorter
  // room gives 2 with a line that ends after a whole text.
  EXPECT_THAT(lineReport(whole.size()), Pair(1, whole));
  EXPECT_THAT(lineReport(whole.size() - 1), Pair(2, firstGroup));
  // There is room for the "|" that would open the second group, but the line must not end in a
  // separator with nothing behind it.
  EXPECT_THAT(lineReport(firstGroup.size() + 1), Pair(2, firstGroup));
  EXPECT_THAT(lineReport(firstText.size()), Pair(2, firstText));
  // Not even the first text fits, so its field, line and copy are left out with it.
  EXPECT_THAT(lineReport(firstText.size() - 1), Pair(2, ""));
  EXPECT_THAT(lineReport(0), Pair(2, ""));
}

TEST(ReplaceCharacters, NeverSearchesItsReplacement) {
  EXPECT_EQ(_replaceCharacters("abcab", "ab", "ba"), "babacbaba");
  EXPECT_EQ(_replaceCharacters("abc", "b", ""), "ac");
  // An empty search text matches nothing, so the text comes back unchanged.
  EXPECT_EQ(_replaceCharacters("abc", "", "x"), "abc");
}

}  // namespace
