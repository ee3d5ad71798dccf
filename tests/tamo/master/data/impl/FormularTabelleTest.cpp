/*
 * Queries the table of forms by year together with a name, a sort number or a case kind, and
 * checks which spellings of these arguments are accepted. Failed searches give 0, an empty text, a
 * null object or an empty list, depending on the query.
 */
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "tamo/frame/DatabaseCore.h"
#include "tamo/master/data/impl/FormularTabelle.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Here the year is compared as text, so "02008" finds nothing, unlike in the search by sort
// number. A result of 0 stands for no such form, as for "KSt1F2728", which exists in 2007 but not
// in 2008.
TEST(FormularTabelle, FindsTheSortNumberByExactYearAndName) {
  const struct {
    const char *jahr, *name;
    short sortId;
  } cases[] = {
      {"2008", "ESt1A", 1}, {"2007", "KSt1F2728", 824}, {"2008", "KSt1F2728", 0},
      {"2008", "est1a", 0}, {"2008", "ESt1A ", 0},      {"02008", "ESt1A", 0},
      {"2009", "ESt1A", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(getFormularTabelle()->findSortIdByJahrAndVordruckName(c.jahr, c.name), c.sortId)
        << c.jahr << c.name;
  }
}

// Here the year is read as a number: "02008" is the same as "2008", whereas "2008x" is not a
// number and finds nothing.
TEST(FormularTabelle, FindsAFormByYearAndSortNumber) {
  const struct {
    const char* jahr;
    short sortId;
    std::string name;
  } cases[] = {
      {"2007", 801, "KSt1A"}, {"02008", 1, "ESt1A"}, {"1998", 801, ""},
      {"2008", -1, ""},       {"2008x", 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.jahr << " " << c.sortId);
    EXPECT_EQ(getFormularTabelle()->findVordruckNameByJahrAndSortId(c.jahr, c.sortId), c.name);
    // The name and the object must agree: an empty name goes with a null form.
    EXPECT_EQ(getFormularTabelle()->findByJahrAndSortId(c.jahr, c.sortId).isNull, c.name.empty());
  }
}

TEST(FormularTabelle, ListsTheFormsOfACaseKind) {
  const struct {
    const char *jahr, *unterfallArt;
    std::vector<std::string> names;
  } cases[] = {
      {"2007", "30", {"A", "AE", "KSt1A", "KSt1F", "KSt1F2728", "ORG", "WA"}},
      {"2008", "13", {"34a"}},
      {"2007", "13", {}},
      {"2009", "10", {}},
      {"2008x", "10", {}},
      {"2008", "10x", {}},
  };
  // Both arguments must be numbers throughout, so "2008x" and "10x" give an empty list. The check
  // has to say yes exactly when the list has entries.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.jahr << " " << c.unterfallArt);
    std::vector<std::string> names;
    for (const Formular& form :
         getFormularTabelle()->findByJahrAndUnterfallArt(c.jahr, c.unterfallArt)) {
      names.push_back(form.VordruckName);
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(getFormularTabelle()->checkByJahrAndUnterfallArt(c.jahr, c.unterfallArt),
              !c.names.empty());
  }
}

TEST(FormularTabelle, ListsTheYearsOfACaseKindAndComplainsOnlyAboutANonNumber) {
  const LogCapture log(log4cxx::Level::kWarn);
  FormularTabelle& table = *getFormularTabelle();

  EXPECT_THAT(table.getSupportedVeranlagungszeitraeume("77"), ElementsAre(2005, 2006, 2007, 2008));
  EXPECT_THAT(table.getSupportedVeranlagungszeitraeume("99"), IsEmpty());
  EXPECT_TRUE(table.checkByUnterfallArt("30"));
  EXPECT_FALSE(table.checkByUnterfallArt("99"));
  EXPECT_FALSE(table.checkByUnterfallArt("30x"));
  // This has to come before the next query, which does write to the log. Up to here neither the
  // unknown kind 99 nor "30x" passed to checkByUnterfallArt has caused a message.
  EXPECT_THAT(log.lines(), IsEmpty());

  // The same kind of bad text that checkByUnterfallArt turns down silently is reported as an error
  // by this query.
  EXPECT_THAT(table.getSupportedVeranlagungszeitraeume("77x"), IsEmpty());
  EXPECT_THAT(log.lines(), ElementsAre("error: Konnte unterfallArt nicht in int wert umwandeln"));
}

}  // namespace
