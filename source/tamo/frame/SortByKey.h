#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace tamo {

/// Sorts by `keyOf(item)`, which is computed once for each item and may view the item's texts.
/// Items with equal keys keep their order. Only the keys are shuffled; each item moves once.
template <class Item, class KeyOf>
void sortByKey(std::vector<Item>& items, KeyOf keyOf) {
  std::vector<std::pair<std::invoke_result_t<KeyOf, const Item&>, std::size_t>> keys;
  keys.reserve(items.size());
  for (const Item& item : items) keys.emplace_back(keyOf(item), keys.size());
  std::sort(keys.begin(), keys.end());

  std::vector<Item> sorted;
  sorted.reserve(items.size());
  for (const auto& key : keys) sorted.push_back(std::move(items[key.second]));
  items = std::move(sorted);
}

}  // namespace tamo
