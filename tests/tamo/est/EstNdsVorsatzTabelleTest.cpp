/*
 * Checks the table of return headers: which flags a field raises, what storing again, changing and
 * removing do, and in which order headers are listed and found. The flag tests go through
 * raisedBy, which stores one header, passes one field to storeVorsatzFlags and reads the header
 * back with findOne.
 */
#include <gtest/gtest.h>

#include <utility>

#include "tamo/est/data/impl/EstNdsVorsatzTabelle.h"

namespace {

EstNdsVorsatz header(const std::string& stNr, const std::string& jahr = "2008") {
  return {SteuerSchluessel(stNr), jahr};
}

std::string raised(EstNdsVorsatzFlags flags) {
  const std::pair<bool, const char*> all[] = {{flags.isVerfahren(), "Verfahren"},
                                              {flags.hasBelege(), "Belege"},
                                              {flags.isBescheidempfaenger(), "Empfaenger"},
                                              {flags.containsEst(), "Est"},
                                              {flags.containsUst(), "Ust"},
                                              {flags.containsGewSt(), "GewSt"},
                                              {flags.containsGewStZerl(), "Zerl"},
                                              {flags.containsFein(), "Fein"},
                                              {flags.contains34a(), "34a"},
                                              {flags.containsKst(), "Kst"},
                                              {flags.containsEuer(), "Euer"}};
  std::string names;
  for (const auto& [isRaised, name] : all) names += isRaised ? std::string(" ") + name : "";
  // Each name was added with a blank in front, so the first character goes; on an empty text this
  // erase does nothing.
  return names.erase(0, 1);
}

std::string raisedBy(const std::string& feldkennung, long number) {
  // A new table for each call keeps the flags of one case from adding to those of the next.
  EstNdsVorsatzTabelle table;
  table.store(header("1"));
  table.storeVorsatzFlags(header("1").getKey(), feldkennung, number);
  return raised(table.findOne().flags);
}

TEST(EstNdsVorsatzTabelle, RaisesFlagsByTheExactFieldCode) {
  const std::pair<const char*, const char*> cases[] = {
      {"0100013", "Verfahren"},  {"3000013", "Verfahren"}, {"4000013", "Verfahren"},
      {"4100013", "Verfahren"},  {"6000021", "Verfahren"}, {"0100012", "Belege"},
      {"0101800", "Empfaenger"}, {"100013", ""},           {"", ""}};
  // The number 0 raises nothing, so the flag comes from the code alone. The code is matched as
  // text: 100013 without its leading zero raises none.
  for (const auto& [code, flag] : cases) EXPECT_EQ(raisedBy(code, 0), flag) << code;
  // Code and number are judged apart and their flags add up: the code raises Verfahren, the number
  // lies between 100000 and 2900000 and raises Est.
  EXPECT_EQ(raisedBy("0100013", 100013), "Verfahren Est");
}

TEST(EstNdsVorsatzTabelle, RaisesFlagsUpToTheEndsOfTheirRanges) {
  // Both sides of each boundary are listed, and the ends belong to their range: 2900000 still
  // raises Est, 2900001 nothing. Where two ranges touch, 4099999 gives GewSt and 4100000 gives
  // Zerl.
  const std::pair<long, const char*> cases[] = {
      {99999, ""},       {100000, "Est"},    {2900000, "Est"},   {2900001, ""},
      {2909999, ""},     {2910000, "34a"},   {2919999, "34a"},   {2920000, ""},
      {2999999, ""},     {3000000, "Ust"},   {3500000, "Ust"},   {3500001, ""},
      {3999999, ""},     {4000000, "GewSt"}, {4099999, "GewSt"}, {4100000, "Zerl"},
      {4199999, "Zerl"}, {4200000, ""},      {5999999, ""},      {6000000, "Euer"},
      {6099999, "Euer"}, {6100000, ""},      {7999999, ""},      {8000000, "Kst"},
      {8999999, "Kst"},  {9000000, "Fein"},  {9999999, "Fein"},  {10000000, ""}};
  for (const auto& [number, flag] : cases) EXPECT_EQ(raisedBy("", number), flag) << number;
}

TEST(EstNdsVorsatzTabelle, AReplacedHeaderKeepsItsFlags) {
  EstNdsVorsatzTabelle table;
  EstNdsVorsatz first = header("1");
  first.flags.est = true;
  EstNdsVorsatz second = header("1");
  second.flags.ust = true;
  second.AbsName = "new";

  table.store(first);
  table.store(second);

  // The second store replaces the name but not the flags: est stays raised and ust is not taken
  // over.
  EXPECT_EQ(raised(table.findOne().flags), "Est");
  EXPECT_EQ(table.findOne().AbsName, "new");
}

TEST(EstNdsVorsatzTabelle, AChangeCreatesNoHeader) {
  EstNdsVorsatzTabelle table;
  const EstNdsVorsatzKey key = header("1").getKey();
  // On a stored header this field would raise Verfahren and Est; without one, both changes must
  // leave the table empty.
  table.storeVorsatzFlags(key, "0100013", 100013);
  table.changeUebermittlungsZeitpunktByKey(key, "20090315", "101500");

  EXPECT_TRUE(table.findByKey(key).isNull);
  EXPECT_TRUE(table.findOne().isNull);
  EXPECT_TRUE(table.findAll().empty());
}

TEST(EstNdsVorsatzTabelle, ListsByTaxCaseAndYearButFindsTheEarliestFirst) {
  EstNdsVorsatzTabelle table;
  for (const auto& vorsatz :
       {header("3"), header("2"), header("1"), header("1", "2007"), header("2")}) {
    table.store(vorsatz);
  }
  table.removeByKey(header("3").getKey());

  // Once 3 is gone, 2 is the earliest header left. Its second store neither moved it behind 1 nor
  // added an entry, as the list below shows.
  EXPECT_EQ(table.findOne().getKey(), header("2").getKey());
  std::string listed;
  for (const auto& v : table.findAll())
    listed += v.SteuerSchluessel.getSteuerNr() + "/" + v.Jahr + " ";
  EXPECT_EQ(listed, "1/2007 1/2008 2/2008 ");
  // The tax key outweighs the year, so 1/2008 comes before 2/2007. Equal headers must give false,
  // as a strict weak ordering demands.
  EXPECT_TRUE(orderBySteuerSchluesselJahr()(header("1"), header("2", "2007")));
  EXPECT_FALSE(orderBySteuerSchluesselJahr()(header("1"), header("1")));
}

}  // namespace
