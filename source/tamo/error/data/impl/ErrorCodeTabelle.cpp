/*
 * Keeps error codes in two levels, by return and then by data part. Storing appends to the data
 * part's list and notes the number in a set beside it, so that a check for repeats need not walk
 * the list. Queries hand out copies, which callers can change without touching the table; only the
 * query for a whole return sorts them.
 */
#include "tamo/error/data/impl/ErrorCodeTabelle.h"

#include <array>

#include "tamo/frame/Log.h"
#include "tamo/frame/SortByKey.h"
#include "tamoutil/Numbers.h"

namespace {

constexpr tamo::Log kLog("tamodata.tamo.error.data.impl.ErrorCodeTabelle");

// The texts "12", "", "2" give {12, 0, 2}, but "12", "x", "2" give {12, 0, 0}, because the first
// text that is no number ends the loop.
std::array<std::int32_t, 3> sortKey(const ErrorCode& code) {
  const std::array texts{&code.Feldkennung, &code.ZeilenIndex, &code.LfdNrVordruck};
  std::array<std::int32_t, 3> numbers{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i]->empty()) continue;
    const auto number = tamoutil::parseWhole(*texts[i]);
    if (!number) break;
    numbers[i] = *number;
  }
  return numbers;
}

}  // namespace

bool orderByFeldZeileVordruck::operator()(ErrorCode a, ErrorCode b) {
  return sortKey(a) < sortKey(b);
}

ErrorCodeTabelle::ErrorCodeTabelle() { kLog.construction("ErrorCodeTabelle()"); }

ErrorCodeTabelle::~ErrorCodeTabelle() { kLog.destruction("ErrorCodeTabelle()"); }

void ErrorCodeTabelle::store(const ErrorCode& code) {
  const auto scope = kLog.method("store");
  // Storing adds a missing return or data part here; the queries use find instead, so asking for
  // an unknown key leaves no entry behind.
  PartErrors& part = returns_[code.getVorsatzKey()][code.getDatenteilSubKey()];
  // The number is noted last, by a step that cannot fail, so that the two never disagree.
  std::set number{code.Code};
  part.codes.push_back(code);
  // merge moves the node that is already allocated. If the number is there already, the node stays
  // in the local set and goes away with it.
  part.numbers.merge(number);
}

std::vector<ErrorCode> ErrorCodeTabelle::findByDatenteilKey(const EstNdsDatenteilKey& key) {
  const PartErrors* part = findPart(key);
  return part ? part->codes : std::vector<ErrorCode>();
}

ErrorCode ErrorCodeTabelle::findFirstByDatenteilKey(const EstNdsDatenteilKey& key) {
  const auto scope = kLog.method("findFirstByDatenteilKey");
  const PartErrors* part = findPart(key);
  // findPart gives no part without codes, so front has an element to return.
  return part ? part->codes.front() : ErrorCode();
}

bool ErrorCodeTabelle::contains(const EstNdsDatenteilKey& key, std::int32_t code) const {
  const PartErrors* part = findPart(key);
  return part && part->numbers.contains(code);
}

std::vector<ErrorCode> ErrorCodeTabelle::findByVorsatzKey(const EstNdsVorsatzKey& key) {
  const auto scope = kLog.method("findByVorsatzKey");
  const ReturnErrors* parts = returns_.find(key);
  if (!parts) return {};

  // Pointers are sorted so that no code is copied before its place is known. They hold only as
  // long as the table is unchanged, which it is until the copies below are made.
  std::vector<const ErrorCode*> stored;
  for (const PartErrors& part : *parts) {
    for (const ErrorCode& code : part.codes) stored.push_back(&code);
  }
  // Equal keys have to keep their order here: the line texts "" and "x" both count as 0, and a
  // sort that reordered ties could mix the codes of two data parts.
  tamo::sortByKey(stored, [](const ErrorCode* code) { return sortKey(*code); });

  std::vector<ErrorCode> codes;
  codes.reserve(stored.size());
  for (const ErrorCode* code : stored) codes.push_back(*code);
  return codes;
}

std::vector<ErrorCode> ErrorCodeTabelle::findAll() {
  const auto scope = kLog.method("findAll");
  std::vector<ErrorCode> codes;
  for (const ReturnErrors& parts : returns_) {
    for (const PartErrors& part : parts) {
      codes.insert(codes.end(), part.codes.begin(), part.codes.end());
    }
  }
  return codes;
}

void ErrorCodeTabelle::removeByVorsatzKey(const EstNdsVorsatzKey& key) {
  const auto scope = kLog.method("removeByVorsatzKey");
  // The noted numbers go along with the codes, so an error reported again afterwards counts as
  // new.
  returns_.erase(key);
}

void ErrorCodeTabelle::removeAll() {
  const auto scope = kLog.method("removeAll");
  returns_.clear();
}

const ErrorCodeTabelle::PartErrors* ErrorCodeTabelle::findPart(
    const EstNdsDatenteilKey& key) const {
  const auto scope = kLog.method("findByDatenteilKey");
  const ReturnErrors* parts = returns_.find(key.getVorsatzKey());
  const PartErrors* part = parts ? parts->find(key.getSubKey()) : nullptr;
  // A store that ran out of memory may have left an entry without codes.
  return part && !part->codes.empty() ? part : nullptr;
}
