#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "tamo/frame/JahrEnum.h"
#include "tamo/frame/Slots.h"
#include "tamo/master/data/FeldJahrKey.h"
#include "tamo/master/data/catalogue/Container.h"

// How the tables search the stored records. A span holds the records or pointers to them.
namespace tamo {

/// The record whose member is `number`, or null. The records ascend strictly by that member.
template <class Element, class Record>
const Record* findSorted(std::span<Element> records, std::int32_t Record::*member, long number) {
  const auto found = std::ranges::lower_bound(records, number, std::less<>(), member);
  if (found == records.end() || std::invoke(member, *found) != number) return nullptr;
  if constexpr (std::is_pointer_v<Element>) {
    return *found;
  } else {
    return &*found;
  }
}

/// The entries of the list with exactly that name; none if there is no such list.
template <class List, class Slot>
auto entriesOfList(std::span<const List> lists, Slot List::*nameSlot, std::string_view name) {
  const auto found = std::ranges::find_if(
      lists, [&](const List& list) { return readSlot(list.*nameSlot) == name; });
  return found == lists.end() ? decltype(entries(*found))() : entries(*found);
}

/// A stored field code as data parts carry it, in seven digits. No code has fewer than six.
inline std::string feldkennungText(std::int32_t feldkennung) {
  std::string text = std::to_string(feldkennung);
  if (feldkennung < 1000000) text.insert(0, 1, '0');
  return text;
}

/// An entity for each field of `feldSortIds` that has a record on the form given for it.
/// `fill` copies what is neither year, field code nor form.
template <class Entity, class Element, class Record>
FeldJahrMap<Entity> selectByFeldAndForm(std::span<Element> records, JahrEnum jahr,
                                        const std::unordered_map<long, short>& feldSortIds,
                                        void (&fill)(Entity&, const Record&)) {
  const std::string jahrText = jahrNames[jahr];
  FeldJahrMap<Entity> selected;
  selected.reserve(feldSortIds.size());
  for (const auto& [feldkennung, sortId] : feldSortIds) {
    const Record* record = findSorted(records, &Record::feldkennung, feldkennung);
    if (!record || record->vordruckSortId != sortId) continue;
    const std::string code = feldkennungText(record->feldkennung);
    Entity& entity = selected.try_emplace({jahrText, code}, jahrText, code).first->second;
    entity.VordruckSortId = sortId;
    fill(entity, *record);
  }
  return selected;
}

}  // namespace tamo
