#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>

#include "tamo/wrapper/native/Records.h"

// What the library hands to callers comes from the C heap. Until that moment it lives in a `CPtr`,
// so that an exception leaks nothing. An exhausted heap throws `std::bad_alloc`.
namespace tamo {

struct CFree {
  void operator()(void* block) const { std::free(block); }
};

template <class T>
using CPtr = std::unique_ptr<T, CFree>;

/// `count` zeroed records, followed by `extraBytes` zero bytes.
template <class T>
CPtr<T> allocate(std::size_t count = 1, std::size_t extraBytes = 0) {
  static_assert(std::is_trivial_v<T>);
  if (count > (SIZE_MAX - extraBytes) / sizeof(T)) throw std::bad_alloc();
  const std::size_t size = count * sizeof(T) + extraBytes;
  CPtr<T> block(static_cast<T*>(std::calloc(size, 1)));
  if (!block && size != 0) throw std::bad_alloc();
  return block;
}

/// The text and a NUL. Null if the heap is exhausted, for the exports that report this themselves.
inline CPtr<char> tryAllocateText(std::string_view text) {
  CPtr<char> block(static_cast<char*>(std::calloc(text.size() + 1, 1)));
  if (block) text.copy(block.get(), text.size());
  return block;
}

/// A counted array in the making: zeroed records, to be filled in place and then released.
template <class Record>
class ArrayBuilder {
 public:
  explicit ArrayBuilder(std::size_t count)
      : items_(count == 0 ? nullptr : allocate<Record>(count)), count_(count) {}

  Record& operator[](std::size_t index) { return items_.get()[index]; }

  /// The caller owns the result.
  [[nodiscard]] TamoWrapperArray* release() {
    *array_ = {static_cast<std::int32_t>(count_), items_.release()};
    return array_.release();
  }

 private:
  CPtr<TamoWrapperArray> array_ = allocate<TamoWrapperArray>();
  CPtr<Record> items_;
  std::size_t count_;
};

/// A new array with one record for each element, written by `fill(element, &record)`.
template <class Record, class Elements, class Fill>
[[nodiscard]] TamoWrapperArray* makeArray(Elements& elements, Fill fill) {
  ArrayBuilder<Record> array(elements.size());
  std::size_t index = 0;
  for (auto& element : elements) fill(element, &array[index++]);
  return array.release();
}

/// The records of an array; none if it is null, has no block or has a negative count.
template <class Record>
std::span<const Record> itemsOf(const TamoWrapperArray* array) {
  if (!array || !array->items || array->count < 0) return {};
  return {static_cast<const Record*>(array->items), static_cast<std::size_t>(array->count)};
}

}  // namespace tamo
