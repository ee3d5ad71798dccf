#pragma once

#include <list>
#include <memory>
#include <utility>

// The lists that callers have the foreign exports fill. The list is the caller's; its elements are
// made and deleted here, because the caller's compiler may have another heap.
namespace tamo {

/// The answer of a query that was given no list.
inline constexpr int kNoList = 51;

template <class Element, class... Arguments>
void appendNew(std::list<Element*>& list, Arguments&&... arguments) {
  auto element = std::make_unique<Element>(std::forward<Arguments>(arguments)...);
  list.push_back(nullptr);
  list.back() = element.release();
}

/// Deletes the elements and empties the list, which may be null.
template <class Element>
void releaseList(std::list<Element*>* list) {
  if (!list) return;
  for (const Element* element : *list) delete element;
  list->clear();
}

}  // namespace tamo
