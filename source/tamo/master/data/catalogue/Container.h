#pragma once

// Conventions of the compiled-in master data. Callers read the stored records directly, so the
// sizes and offsets of the 32-bit build are part of the library's interface.
//
// - The tables are constant and complete from the moment the library is loaded.
// - Texts are ISO 8859-15. A char array holds at least one NUL and is padded with NULs; a text
//   pointer is never null.
// - A year index holds one record per JahrEnum value, at that value's position.
// - An accessor class (FormularData, FeldData, ...) exports its containers. They are zero until
//   initialize() or any getter of the class fills all of them.

#include <cstddef>
#include <cstdint>
#include <span>

/// The number of records of a table and the address of the first.
template <class Record>
struct CatalogueContainer {
  std::int32_t count;
  const Record* list;
};

namespace tamo {

/// Records that hold pointers have their pinned layout only where this is false.
inline constexpr bool kWidePointers = sizeof(void*) > 4;

/// The elements of a container or of an index record with the members `count` and `list`.
template <class Counted>
constexpr auto entries(const Counted& counted) {
  return std::span(counted.list, static_cast<std::size_t>(counted.count));
}

}  // namespace tamo
