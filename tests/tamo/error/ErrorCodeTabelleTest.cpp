#include <gmock/gmock.h>

#include <algorithm>

#include "support/Printed.h"
#include "tamo/error/data/ErrorMessage.h"
#include "tamo/error/data/impl/ErrorCodeTabelle.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

const SteuerSchluessel kCase("1");

std::vector<int> numbers(const std::vector<ErrorCode>& codes) {
  std::vector<int> result;
  for (const ErrorCode& code : codes) result.push_back(code.Code);
  return result;
}

TEST(ErrorValues, PrintTheirFlagAsAWordOrADigit) {
  ErrorCode code(kCase, "2008", "0100001", "01", "00002", -7);
  code.Text = "not printed";
  code.FormalerFehler = true;
  EXPECT_EQ(printed(code),
            "ErrorCode:={SteuerSchluessel=#N#1#Id1##Id2#, Jahr=2008, FeldKennung=0100001, "
            "ZeilenIndex=01, LfdNrVordruck=00002, ErrorCode=-7, FormalerFehler=true}\n");
  EXPECT_EQ(printed(ErrorMessageCode("7", "Text", true)),
            "ErrorMessageCode:={Code=7, Text=Text, FormalerFehler=1}\n");
}

TEST(ErrorCodeTabelle, SortsByFieldLineAndFormCopyAsNumbers) {
  const struct {
    const char *field, *line, *copy;
  } ascending[] = {
      {"-1", "9", "9"},  //
      {"x", "9", "9"},   // What is no number counts as 0, and so does all that follows it.
      {"", "", "1"},     // An empty text does not affect what follows.
      {"9", "1 ", "9"}, {"9", "", "1"},   {"9", "2", "9"},
      {"9", "2", "10"}, {"9", "10", "1"}, {"010", "1", "1"},
  };
  std::vector<ErrorCode> codes;
  for (const auto& [field, line, copy] : ascending) {
    codes.emplace_back(kCase, "2008", field, line, copy, codes.size());
  }
  ErrorCodeTabelle table;
  std::for_each(codes.rbegin(), codes.rend(), [&](const ErrorCode& code) { table.store(code); });

  EXPECT_EQ(numbers(table.findByVorsatzKey({kCase, "2008"})), numbers(codes));
  EXPECT_TRUE(orderByFeldZeileVordruck()(codes[5], codes[6]));
  EXPECT_FALSE(orderByFeldZeileVordruck()(codes[6], codes[6]));
}

TEST(ErrorCodeTabelle, KeepsTheCodesOfAPartTogetherBesideOneThatReadsTheSame) {
  ErrorCodeTabelle table;
  const char* const lines[] = {"1", "001", "01"};
  std::vector<int> expected(60);
  for (int i = 0; i < 60; ++i) {
    table.store({kCase, "2008", "7", lines[i % 3], "1", -i});
    expected[i % 3 * 20 + i / 3] = -i;
  }
  EXPECT_THAT(numbers(table.findByVorsatzKey({kCase, "2008"})), ElementsAreArray(expected));
}

TEST(ErrorCodeTabelle, KeepsReturnsApartAndInTheOrderOfTheirArrival) {
  ErrorCodeTabelle table;
  table.store({kCase, "2008", "9", "1", "1", 2});
  table.store({kCase, "2007", "9", "1", "1", 4});
  table.store({kCase, "2008", "8", "1", "1", 3});
  table.store({kCase, "2008", "9", "1", "1", 1});
  table.store({kCase, "2008", "9", "1", "1", 1});

  EXPECT_THAT(numbers(table.findAll()), ElementsAre(2, 1, 1, 3, 4));
  EXPECT_THAT(numbers(table.findByDatenteilKey({kCase, "2008", "9", "1", "1"})),
              ElementsAre(2, 1, 1));
  EXPECT_THAT(table.findByDatenteilKey({kCase, "2008", "9", "01", "1"}), IsEmpty());
  EXPECT_THAT(table.findByVorsatzKey({kCase, "2006"}), IsEmpty());

  table.removeByVorsatzKey({kCase, "2006"});
  table.removeByVorsatzKey({kCase, "2008"});
  table.store({kCase, "2008", "9", "1", "1", 5});
  EXPECT_THAT(numbers(table.findAll()), ElementsAre(4, 5));

  table.removeAll();
  EXPECT_THAT(table.findAll(), IsEmpty());
}

}  // namespace
