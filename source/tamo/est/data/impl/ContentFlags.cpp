/*
 * Turns a field code into content flags with two tables, one of exact codes and one of number
 * ranges. Both are walked to the end, so one code can raise two flags: "0100013" with number
 * 100013 raises `verfahren` by its text and `est` by its range.
 */
#include "tamo/est/data/impl/ContentFlags.h"

namespace tamo {
namespace {

constexpr std::string_view FELDKENNUNG_EST_VERFAHREN = "0100013";
constexpr std::string_view FELDKENNUNG_UST_VERFAHREN = "3000013";
constexpr std::string_view FELDKENNUNG_GEWST_VERFAHREN = "4000013";
constexpr std::string_view FELDKENNUNG_GEWST_ZERLEGUNG_VERFAHREN = "4100013";
constexpr std::string_view FELDKENNUNG_EUER_VERFAHREN = "6000021";
constexpr std::string_view FELDKENNUNG_BELEGE = "0100012";
constexpr std::string_view FELDKENNUNG_BESCHEIDEMPFAENGER = "0101800";

using Flags = EstNdsVorsatzFlags;

// A pointer to member lets a row name its flag, so a further code needs just a row. Codes match as
// texts, leading zero included: "100013" matches no row.
constexpr struct {
  std::string_view feldkennung;
  bool Flags::*flag;
} kFlagsByField[] = {
    {FELDKENNUNG_EST_VERFAHREN, &Flags::verfahren},
    {FELDKENNUNG_UST_VERFAHREN, &Flags::verfahren},
    {FELDKENNUNG_GEWST_VERFAHREN, &Flags::verfahren},
    {FELDKENNUNG_GEWST_ZERLEGUNG_VERFAHREN, &Flags::verfahren},
    {FELDKENNUNG_EUER_VERFAHREN, &Flags::verfahren},
    {FELDKENNUNG_BELEGE, &Flags::belege},
    {FELDKENNUNG_BESCHEIDEMPFAENGER, &Flags::bescheidempfaenger},
};

/// Both ends belong to a range.
constexpr struct {
  // The ranges do not overlap, so a number raises at most one flag here. Numbers in the gaps, such
  // as 2,905,000 or 5,000,000, raise none.
  long first;
  long last;
  bool Flags::*flag;
} kFlagsByRange[] = {
    {100'000, 2'900'000, &Flags::est},         {2'910'000, 2'919'999, &Flags::paragraph34a},
    {3'000'000, 3'500'000, &Flags::ust},       {4'000'000, 4'099'999, &Flags::gewSt},
    {4'100'000, 4'199'999, &Flags::gewStZerl}, {6'000'000, 6'099'999, &Flags::euer},
    {8'000'000, 8'999'999, &Flags::kst},       {9'000'000, 9'999'999, &Flags::fein},
};

}  // namespace

// `number` has to be the value of `feldkennung`; the two are not checked against each other.
void raiseContentFlags(EstNdsVorsatzFlags& flags, std::string_view feldkennung, long number) {
  for (const auto& row : kFlagsByField) {
    if (feldkennung == row.feldkennung) flags.*row.flag = true;
  }
  for (const auto& row : kFlagsByRange) {
    if (number >= row.first && number <= row.last) flags.*row.flag = true;
  }
}

}  // namespace tamo
