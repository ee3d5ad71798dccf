/*
 * Checks the key types that the record store uses for lookup: their hash values, equality, order
 * and printed text. Hash and order work on one text in which the fields are joined by "#", while
 * equality compares field by field. The same checks run for each key type through one template
 * that rebuilds the key from its texts.
 */
#include <gtest/gtest.h>

#include "support/Printed.h"
#include "tamo/est/data/EstNdsKeys.h"
#include "tamo/frame/StringKey.h"

using namespace std::string_literals;

namespace {

const SteuerSchluessel kCase("123");

template <class Key>
std::size_t hashOf(const Key& key) {
  // A key type is also its own hash function: a default object is called with the key to hash.
  return Key()(key);
}

TEST(RecordKeys, HashTo32BitValuesThatCallersKnow) {
  // The hash multiplies by 5 and adds the next character: (97 * 5 + 98) * 5 + 99 = 3014. It stops
  // at a zero byte. Characters count as signed, so 0xE4 is -28, which wraps to 2^32 - 28.
  EXPECT_EQ(StringKey()("abc"), 3014u);
  EXPECT_EQ(StringKey()("abc\0def"s), 3014u);
  EXPECT_EQ(StringKey()("\xE4"), 4294967268u);
  EXPECT_EQ(hashOf(EstNdsVorsatzKey()), 3875001816u);
  EXPECT_EQ(hashOf(EstNdsVorsatzKey(kCase, "2008")), 2831131400u);
  EXPECT_EQ(hashOf(EstNdsDatenteilSubKey("0100013", "01", "00001")), 3217689597u);
  EXPECT_EQ(hashOf(EstNdsDatenteilKey(kCase, "2008", "0100013", "01", "00001")), 1200830600u);
}

/// Checks a key that is built from the tax case and the given texts.
template <class Key, class... Texts>
void checkKey(const std::string& text, const std::string& print, Texts... texts) {
  SCOPED_TRACE(print);
  std::array<std::string, sizeof...(Texts)> fields{texts...};
  // Reads the fields at the time of the call, so a changed field goes into the next key.
  const auto build = [&](const SteuerSchluessel& taxCase) {
    return std::apply([&](const auto&... field) { return Key(taxCase, field...); }, fields);
  };
  const Key key = build(kCase);

  EXPECT_EQ(hashOf(key), StringKey()("#N#123#Id1##Id2##" + text));
  EXPECT_EQ(printed(key), print + "\n");
  EXPECT_TRUE(key == build(kCase));
  EXPECT_FALSE(key == build(SteuerSchluessel("123", "", "4")));
  for (std::string& field : fields) {
    // A trailing zero byte does not alter the hash of the last field, so equality has to look at
    // the whole text. The byte is removed again so that just one field differs in each round.
    field += '\0';
    EXPECT_FALSE(key == build(kCase));
    field.pop_back();
  }
}

TEST(RecordKeys, HashCompareAndPrintEveryField) {
  // The shared text starts after the first letter, because some types print a capital S and others
  // a small one.
  const std::string rest = "teuerSchluessel=#N#123#Id1##Id2#, Jahr=J";
  checkKey<EstNdsVorsatzKey>("J", "EstNdsVorsatzlKey:={S" + rest + "}", "J");
  checkKey<EstNdsDatenteilKey>(
      "J#a#b#c",
      "EstNdsDatenteilKey:={S" + rest + ", Feldkennung=a, ZeilenIndex=b, LfdNrVordruck=c}", "J",
      "a", "b", "c");
  checkKey<EstNdsFeldKey>("J#a#b", "EstNdsFeldKey:={S" + rest + ", Feldkennung=a, LfdNrVordruck=b}",
                          "J", "a", "b");
  checkKey<EstNdsResetKennzahlKey>(
      "J#a#b#c",
      "EstNdsResetKennzahlKey:={S" + rest + ", SachBereich=a, UnterSachBereich=b, Kennzahl=c}", "J",
      "a", "b", "c");
  checkKey<EstNdsVordruckKey>("J#a#b",
                              "EstNdsVordruckKey:={s" + rest + ", VordruckName=a, LfdNrVordruck=b}",
                              "J", "a", "b");
  checkKey<EstNdsVorsatzFeldKey>("J#a", "EstNdsVorsatzFeldKey:={s" + rest + ", Feldkennung=a}", "J",
                                 "a");
  EXPECT_EQ(printed(EstNdsDatenteilKey(kCase, "J", "a", "b", "c").getSubKey()),
            "EstNdsDatenteilSubKey:={FeldKennung=a, ZeilenIndex=b, LfdNrVordruck=c}\n");
}

TEST(RecordKeys, TaxCasesAreEqualByTheirTextButOtherFieldsOneByOne) {
  // Both tax cases join to "#N#1#Id1#2#Id1#3#Id2#", and that text decides.
  EXPECT_TRUE(EstNdsVorsatzKey(SteuerSchluessel("1#Id1#2", "3", ""), "2008") ==
              EstNdsVorsatzKey(SteuerSchluessel("1", "2#Id1#3", ""), "2008"));

  const EstNdsFeldKey a(kCase, "2008", "1#2", "3");
  const EstNdsFeldKey b(kCase, "2008", "1", "2#3");
  // The joined texts are the same, "1#2#3" at the end, so neither key precedes the other, yet ==
  // tells them apart.
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(a < b || b < a);
}

TEST(RecordKeys, OrderByTheUnsignedBytesOfTheirText) {
  // "12!" precedes "12" because the next character there is the separator "#", and "!" is smaller.
  // Unlike the hash, the order sees the zero byte, and 0xE4 ranks above the digits.
  const EstNdsVorsatzFeldKey ascending[] = {{SteuerSchluessel("12!"), "2008", "1"},
                                            {SteuerSchluessel("12"), "2008", "1"},
                                            {kCase, "2008", "1"},
                                            {kCase, "2008", "1\0"s},
                                            {kCase, "2008", "\xE4"}};
  for (std::size_t i = 1; i < std::size(ascending); ++i) {
    EXPECT_TRUE(ascending[i - 1] < ascending[i]) << i;
    EXPECT_FALSE(ascending[i] < ascending[i - 1]) << i;
  }
}

}  // namespace
