#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamo {

/// Where a data part stands among those of its return, counted from 0.
using Position = std::uint32_t;

/// Maps keys to lists of positions, each in the order of filing. A position stands under one key
/// at a time, and filing it takes constant time.
///
/// A return brings about as many keys as parts, so nothing is allocated for a key or a position:
/// the keys' texts share one buffer, their hash table is open-addressed, and the lists are threaded
/// through one array.
class PositionIndex {
 public:
  /// Up to three texts. The index keeps its own copy of them.
  using Key = std::array<std::string_view, 3>;

  /// Appends the position to the key's list, and takes it off the list on which it stood.
  void file(const Key& key, Position position);

  std::optional<Position> first(const Key& key) const;

  /// Whether the position stands under the key.
  bool files(const Key& key, Position position) const;

  /// How many positions stand under a key.
  std::size_t size() const { return filed_; }

  /// Calls `visit` with each position of the key. It must not change the index.
  template <class Visit>
  void forEach(const Key& key, Visit visit) const {
    for (Position p = first(key).value_or(kNone); p != kNone; p = links_[p].next) visit(p);
  }

  /// The first position of each list that has several, in the order in which the keys came.
  std::vector<Position> firstOfRepeated() const;

  void clear() { *this = {}; }

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;

  struct List {
    std::uint32_t hash;
    std::size_t keyBegin;  ///< In `keyTexts_`.
    std::array<std::uint32_t, 3> keySizes;
    Position first = kNone;
    Position last = kNone;
  };

  struct Link {
    std::uint32_t list = kNone;
    Position previous = kNone;
    Position next = kNone;
  };

  bool hasKey(const List& list, const Key& key) const;
  /// The slot that holds the key's list, or the free one where it belongs.
  std::size_t slotOf(const Key& key, std::uint32_t hash) const;
  std::uint32_t obtainList(const Key& key);
  void growSlots();
  void unlink(const Link& link);

  std::string keyTexts_;
  std::vector<List> lists_;
  std::vector<std::uint32_t> slots_;  ///< Numbers of lists; a power of two, at most half in use.
  std::vector<Link> links_;           ///< By position.
  std::size_t filed_ = 0;
};

}  // namespace tamo
