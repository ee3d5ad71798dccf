/*
 * Checks the print orders and the `operator<` of the print records, one key at a time. Every test
 * hands `expectKeysInOrder` a comparison and a builder that calls `value(low, high)` once per key;
 * the helper runs the builder repeatedly and decides which side each key takes. The sequence of
 * those calls is the expected ranking, so a change to it changes what is tested.
 */
#include <gmock/gmock.h>

#include <functional>

#include "tamo/print/data/PrintOrders.h"

namespace {

const SteuerSchluessel kCase("1");

/// Checks an order against its keys, the most significant first. `build(value)` makes a record,
/// asking `value(low, high)` for each key in turn.
template <class Order, class Build>
void expectKeysInOrder(Order before, Build build) {
  int keys = 0;
  const auto lowest = build([&](auto low, auto) { return ++keys, low; });
  EXPECT_FALSE(before(lowest, lowest));

  for (int deciding = 0; deciding < keys; ++deciding) {
    int key = 0;
    // `first` is low up to and including the deciding key and high after it; `second` is high at
    // that key alone. With three keys and `deciding` 1 that is low, low, high against low, high,
    // low, so `first` comes first only if key 1 outranks key 2.
    const auto first = build([&](auto low, auto high) { return key++ > deciding ? high : low; });
    key = 0;
    const auto second = build([&](auto low, auto high) { return key++ == deciding ? high : low; });
    EXPECT_TRUE(before(first, second)) << "key " << deciding;
    EXPECT_FALSE(before(second, first)) << "key " << deciding;
  }
}

TEST(PrintOrders, OrderFields) {
  expectKeysInOrder(orderPrintFeldForPrint(), [](auto value) {
    PrintFeld record({}, {}, {}, {}, {});
    record.Formular.Jahr = value(2007, 2008);
    record.Formular.SortId = value(2, 40000);
    // "9x" is no number and ranks before "1", while a comparison of texts would put it after.
    record.Datenteil.LfdNrVordruck = value("9x", "1");
    record.Feld.BlockNr = value("10", "9");
    record.Datenteil.ZeilenIndex = value("9", "10");
    record.Feld.Sort = value(-1, 1);
    record.Feld.Zeile = value(-1, 1);
    record.Feld.FeldNr = value(-1, 1);
    record.Feldtext.Sort = value(1, -1);
    return record;
  });
}

TEST(PrintOrders, OrderUsedBlocks) {
  expectKeysInOrder(orderPrintFormularBlockForPrint(), [](auto value) {
    PrintFormularBlock record({}, {}, {}, {});
    record.BlockVerwendung.BlockNummer = value("1010010", "2");
    record.BlockVerwendung.ZeilenIndex = value("9", "10");
    // Taken as a signed 32-bit number, 0x80000000 would be negative and come before 1.
    record.Blocktext.Sort = value(1U, 0x80000000U);
    return record;
  });
}

TEST(PrintOrders, OrderBlockRowsAndForms) {
  expectKeysInOrder(orderPrintBlockZeileForPrint(), [](auto value) {
    return PrintBlockZeile{kCase, "2008", "N", value("10", "9"), value("9", "10"), 1};
  });
  expectKeysInOrder(orderPrintVordruckForPrint(), [](auto value) {
    // The sort is the first key, so it is asked for ahead of the constructor call, whose
    // parenthesised arguments have no fixed order of evaluation. Arguments in braces, as in the
    // builder above, are evaluated left to right.
    const int sort = value(2, 10);
    return PrintVordruck(kCase, "2008", "N", value("9", "10"), sort);
  });
}

TEST(SetOrders, CompareNumberTextsAsTexts) {
  // The tax cases compare by their texts, in which "1!" comes before "1#".
  const SteuerSchluessel lowerCase("1!");
  expectKeysInOrder(std::less(), [&](auto value) {
    return BlockVerwendung{value(lowerCase, kCase), value("2007", "2008"), value("N", "\xC4"),
                           value("10", "9"), value("10", "9")};
  });
  expectKeysInOrder(std::less(), [&](auto value) {
    PrintVordruck record{value(lowerCase, kCase), value("2007", "2008"), "N", "", value(2, 10)};
    // Assigned after the braces because the copy number ranks below the sort.
    record.LfdNrVordruck = value("10", "9");
    return record;
  });
  expectKeysInOrder(std::less(), [&](auto value) {
    PrintBlockZeile row{value(lowerCase, kCase), value("2007", "2008"), "N", "", "", value(2, 10)};
    row.BlockNr = value("10", "9");
    row.ZeilenIndex = value("10", "9");
    return row;
  });
}

}  // namespace
