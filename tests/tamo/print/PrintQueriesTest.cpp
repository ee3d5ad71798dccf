/*
 * Checks the queries that join the parts of a stored tax return with the master data for printing.
 * `store` puts one return into the shared data service, and the `PrintDataServiceImpl` under test
 * reads it from there. The value of each part is its position in the stored list, so `positions`
 * can tell which parts came back and in what order. `rows` and `forms` flatten the results of two
 * other queries into short texts for comparison.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/LogCapture.h"
#include "tamo/est/data/EstNdsDataService.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/print/data/PrintOrders.h"
#include "tamo/print/data/impl/PrintDataServiceImpl.h"
#include "tamoutil/Text.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const SteuerSchluessel kCase("1");

// Both stand on "ESt1A".
constexpr char kPrintable[] = "0100001";  // In block 1010; its key figure is marked blank.
constexpr char kTechnical[] = "0100070";  // Its key figure is marked "J".

struct Part {
  std::string feldkennung;
  std::string zeilenIndex = "01";
  std::string lfdNrVordruck = "00001";
  std::string vordruckName = "ESt1A";
};

class PrintQueries : public testing::Test {
 protected:
  /// Replaces the stored return. The value of each part is its position.
  static void store(const std::vector<Part>& parts, const std::string& jahr = "2008") {
    EstNds estNds(EstNdsVorsatz(kCase, jahr));
    estNds.Vorsatz.AbsName = "Muster";
    for (const Part& part : parts) {
      EstNdsDatenteil datenteil(kCase, jahr, part.feldkennung, part.zeilenIndex,
                                part.lfdNrVordruck);
      datenteil.VordruckName = part.vordruckName;
      datenteil.Wert = std::to_string(estNds.Datenteile.size());
      estNds.Datenteile.push_back(datenteil);
    }
    // Clears first, so that no return of an earlier test or case remains beside the new one.
    getEstNdsDataService()->removeAll();
    getEstNdsDataService()->storeEstNds(estNds);
  }

  static std::vector<int> positions(const std::vector<PrintFeld>& records) {
    std::vector<int> result;
    for (const PrintFeld& record : records) result.push_back(std::stoi(record.Datenteil.Wert));
    return result;
  }

  /// "form/block/line/sort" for each row.
  std::vector<std::string> rows(const std::string& form, const std::string& copy) {
    std::vector<std::string> lines;
    for (const auto& row : print.getBlockZeilenOfFormular(kCase, "2008", form, copy)) {
      lines.push_back(row.VordruckName + "/" + row.BlockNr + "/" + row.ZeilenIndex + "/" +
                      std::to_string(row.Sort));
    }
    return lines;
  }

  /// "form/copy/sort" for each form copy.
  std::vector<std::string> forms(std::set<std::string> names, const std::string& jahr = "2008") {
    std::vector<std::string> lines;
    for (const auto& form : print.getVordruckeByVordruckNamen(kCase, jahr, names)) {
      lines.push_back(form.VordruckName + "/" + form.LfdNrVordruck + "/" +
                      std::to_string(form.Sort));
    }
    return lines;
  }

  PrintDataServiceImpl print;
};

TEST_F(PrintQueries, JoinAPartWithHeaderFieldTextAndForm) {
  store({{kPrintable}});
  const auto records = print.getAllPrintableFelder(kCase, "2008");
  ASSERT_THAT(records, SizeIs(1));
  EXPECT_FALSE(records[0].isNull);
  EXPECT_EQ(records[0].Vorsatz.AbsName, "Muster");
  EXPECT_EQ(records[0].Feld.BlockNr, "1010");
  EXPECT_EQ(records[0].Feldtext.Text, "Einkommensteuererkl\xE4rung");
  EXPECT_EQ(records[0].Formular.getStringKey(), "2008#ESt1A");
}

TEST_F(PrintQueries, SelectAndOrderThePrintableParts) {
  const struct {
    const char* what;
    std::vector<Part> parts;
    std::vector<int> printed;
  } cases[] = {
      {"copy before line, and ties as stored",
       {{kPrintable, "1", "00002"}, {kPrintable, "10"}, {kPrintable, "9"}, {kPrintable, "09"}},
       {2, 3, 1, 0}},
      {"another mark", {{kTechnical}, {kPrintable}}, {1}},
      {"a code in another spelling", {{"100001"}, {kPrintable}}, {1}},
      {"another spelling on no form", {{"100001", "01", "1", ""}, {kPrintable}}, {1}},
      {"the same, stored last", {{kPrintable}, {"100001", "01", "1", ""}}, {0}},
      {"the last part names the right form", {{kPrintable, "01", "1", "N"}, {kPrintable}}, {0, 1}},
      {"the last part names another form", {{kPrintable}, {kPrintable, "01", "1", "N"}}, {}},
      {"a code that is no number", {{kPrintable}, {"01x"}}, {}},
  };
  // Spans all cases: the single line expected at the end shows that only the unreadable code logs
  // an error.
  const LogCapture quiet(log4cxx::Level::kError);
  for (const auto& [what, parts, printed] : cases) {
    store(parts);
    EXPECT_EQ(positions(print.getAllPrintableFelder(kCase, "2008")), printed) << what;
  }
  EXPECT_THAT(quiet.lines(), ElementsAre(HasSubstr("feldkennung to lang-value: 01x")));
}

TEST_F(PrintQueries, SplitTheFieldsOfSeveralFormsByTheirMarks) {
  std::vector<Part> parts;
  std::set<int> printable;
  std::set<int> special;
  MasterDataService& master = *getMasterDataService();
  for (const char* form : {"EUER", "N", "ESt1A"}) {
    for (const long code : master.getFelderByJahrAndVordruckIndex("2008", form)) {
      // The master data lists codes as numbers, without the leading zero of the stored text, as in
      // 100001 for "0100001".
      const std::string feldkennung = tamoutil::formatNumeric(std::to_string(code), 7);
      // `parts.size()` is the position the part will get below. A field without a row here lands
      // in neither set but is stored all the same, so both queries have to leave it out.
      for (const Kennzahl& row : master.getKennzahlByJahrLfdNrFeld("2008", "1", feldkennung)) {
        (row.eingefKZ == " " || row.eingefKZ == "P" ? printable : special).insert(parts.size());
      }
      parts.push_back({feldkennung, "01", "00003", form});
    }
  }
  store(parts);

  const auto expectInPrintOrder = [](const std::vector<PrintFeld>& records,
                                     const std::set<int>& expected) {
    EXPECT_THAT(positions(records), testing::UnorderedElementsAreArray(expected));
    EXPECT_TRUE(std::is_sorted(records.begin(), records.end(), orderPrintFeldForPrint()));
    for (const PrintFeld& record : records) {
      EXPECT_EQ(record.Feld.Feldkennung, record.Datenteil.Feldkennung);
      EXPECT_EQ(record.Formular.VordruckName, record.Datenteil.VordruckName);
      // A field may have no text, but a text that is joined must belong to that same field.
      EXPECT_TRUE(record.Feldtext.isNull || record.Feldtext.getKey() == record.Feld.getKey());
    }
  };
  // An empty set would let the comparison below pass without having tested the split.
  ASSERT_FALSE(printable.empty() || special.empty());
  expectInPrintOrder(print.getAllPrintableFelder(kCase, "2008"), printable);
  expectInPrintOrder(print.getAllSonderbehandlungsFelder(kCase, "2008"), special);
}

TEST_F(PrintQueries, ListEachBlockRowOfAFormCopyOnce) {
  store({{kPrintable, "10"},
         {kPrintable, "9"},
         {kPrintable, "10"},
         {kPrintable, "09"},
         {kTechnical, "03"},
         {kPrintable, "04", "00002"},
         {"01x", "05", "00002"}});
  const LogCapture log;
  EXPECT_THAT(rows("ESt1A", "00001"),
              ElementsAre("ESt1A/1010/9/1", "ESt1A/1010/09/1", "ESt1A/1010/10/1"));
  EXPECT_THAT(log.lines("tamodata.tamo.error.data.impl.PrintDataServiceImpl"),
              Contains("beginMethod: getBlockZeilenOfFormular(SteuerSchluessel=#N#1#Id1##Id2#, "
                       "Jahr=2008, VordruckName=ESt1A, LfdNrVordruck=00001"));
  EXPECT_THAT(rows("ESt1A", "00002"), ElementsAre("ESt1A//04/1"));

  // A form unknown to the master data still gives a row, with no block and sort 0.
  store({{kPrintable, "01", "00001", "unknown"}});
  EXPECT_THAT(rows("unknown", "00001"), ElementsAre("unknown//01/0"));
}

TEST_F(PrintQueries, ListEachFormCopyOnce) {
  store({{"1", "01", "00001", "EUER"},
         {"2", "01", "10", "Kinder"},
         {"2", "01", "2", "Kinder"},
         {"3", "02", "10", "Kinder"},
         {"2", "01", "00002", "Kinder"},
         {"2", "01", "x", "Kinder"},
         {"4", "01", "00001", "kinder"},
         {kTechnical}});
  // An empty set of names does not restrict the forms. Copies are told apart by text, so 2 and
  // 00002 are both listed, in stored order because they are equal as numbers, while the two parts
  // of copy 10 give one entry. `kinder` differs in case from the known form, and ESt1A holds only
  // the specially marked field, so neither appears.
  EXPECT_THAT(forms({}), ElementsAre("Kinder/x/3", "Kinder/2/3", "Kinder/00002/3", "Kinder/10/3",
                                     "EUER/00001/771"));
  EXPECT_THAT(forms({"EUER", "ESt1A"}), ElementsAre("EUER/00001/771"));
}

TEST_F(PrintQueries, FindNothingForAnUnknownReturnOrYear) {
  store({{kPrintable}}, "2009");
  const LogCapture log(log4cxx::Level::kError);
  // For 2008 there is no stored return, and that logs no error. For 2009 the return exists but its
  // year is unknown, and all five errors name 2009.
  for (const char* jahr : {"2008", "2009"}) {
    EXPECT_THAT(print.getAllPrintableFelder(kCase, jahr), IsEmpty());
    EXPECT_THAT(print.getBlockZeilenOfFormular(kCase, jahr, "ESt1A", "00001"), IsEmpty());
    EXPECT_THAT(forms({}, jahr), IsEmpty());
  }
  EXPECT_THAT(log.lines(), testing::AllOf(SizeIs(5), testing::Each(HasSubstr("Jahr: 2009"))));
}

}  // namespace
