#include "tamo/est/data/impl/PositionIndex.h"

#include <algorithm>
#include <utility>

namespace tamo {
namespace {

constexpr std::size_t kFewestSlots = 16;

/// FNV-1a, with its better upper half folded into the lower one, which chooses the slot. The hash
/// of the key classes would not do: it gives texts of digits too few different values.
std::uint32_t hashOf(const PositionIndex::Key& key) {
  constexpr std::uint32_t kPrime = 16777619;
  std::uint32_t hash = 2166136261;
  for (const std::string_view text : key) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
    hash *= kPrime;
  }
  return hash ^ (hash >> 16);
}

}  // namespace

void PositionIndex::file(const Key& key, Position position) {
  // Whatever can fail comes before the first change to a list.
  while (links_.size() <= position) links_.emplace_back();
  const std::uint32_t number = obtainList(key);

  if (links_[position].list == kNone) ++filed_;
  unlink(links_[position]);
  List& list = lists_[number];
  links_[position] = {number, list.last, kNone};
  (list.last == kNone ? list.first : links_[list.last].next) = position;
  list.last = position;
}

std::optional<Position> PositionIndex::first(const Key& key) const {
  if (slots_.empty()) return {};
  const std::uint32_t number = slots_[slotOf(key, hashOf(key))];
  if (number == kNone || lists_[number].first == kNone) return {};
  return lists_[number].first;
}

bool PositionIndex::files(const Key& key, Position position) const {
  if (position >= links_.size() || links_[position].list == kNone) return false;
  return hasKey(lists_[links_[position].list], key);
}

std::vector<Position> PositionIndex::firstOfRepeated() const {
  std::vector<Position> positions;
  for (const List& list : lists_) {
    if (list.first != list.last) positions.push_back(list.first);
  }
  return positions;
}

bool PositionIndex::hasKey(const List& list, const Key& key) const {
  const char* text = keyTexts_.data() + list.keyBegin;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (key[i] != std::string_view(text, list.keySizes[i])) return false;
    text += list.keySizes[i];
  }
  return true;
}

std::size_t PositionIndex::slotOf(const Key& key, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    if (slots_[slot] == kNone) return slot;
    const List& list = lists_[slots_[slot]];
    if (list.hash == hash && hasKey(list, key)) return slot;
  }
}

std::uint32_t PositionIndex::obtainList(const Key& key) {
  if (2 * lists_.size() >= slots_.size()) growSlots();
  const std::uint32_t hash = hashOf(key);
  std::uint32_t& number = slots_[slotOf(key, hash)];
  if (number == kNone) {
    List list{hash, keyTexts_.size(), {}};
    for (std::size_t i = 0; i < key.size(); ++i) {
      keyTexts_ += key[i];
      list.keySizes[i] = static_cast<std::uint32_t>(key[i].size());
    }
    lists_.push_back(list);
    number = static_cast<std::uint32_t>(lists_.size() - 1);
  }
  return number;
}

void PositionIndex::growSlots() {
  std::vector<std::uint32_t> slots(std::max(kFewestSlots, 4 * slots_.size()), kNone);
  const std::size_t mask = slots.size() - 1;
  for (std::uint32_t number = 0; number < lists_.size(); ++number) {
    std::size_t slot = lists_[number].hash & mask;
    while (slots[slot] != kNone) slot = (slot + 1) & mask;
    slots[slot] = number;
  }
  slots_ = std::move(slots);
}

void PositionIndex::unlink(const Link& link) {
  if (link.list == kNone) return;
  List& list = lists_[link.list];
  (link.previous == kNone ? list.first : links_[link.previous].next) = link.next;
  (link.next == kNone ? list.last : links_[link.next].previous) = link.previous;
}

}  // namespace tamo
