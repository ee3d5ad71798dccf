#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "tamo/frame/Slots.h"

// What the classes whose names begin with Druck share. A class pairs its slots with its members
// once, and one of the two visitors gives the direction.
namespace tamo {

struct FromRecord {
  template <std::size_t N>
  void operator()(const char (&slot)[N], std::string& member) const {
    member = readSlot(slot);
  }
  void operator()(std::int32_t slot, std::uint32_t& member) const {
    member = static_cast<std::uint32_t>(slot);
  }
  void open(const auto& slot, std::string& member) const { member = readOpenSlot(slot); }
};

struct ToRecord {
  template <std::size_t N>
  void operator()(char (&slot)[N], const std::string& member) const {
    writeSlot(slot, member);
  }
  void operator()(std::int32_t& slot, std::uint32_t member) const {
    slot = static_cast<std::int32_t>(member);
  }
  void open(auto& slot, const std::string& member) const { writeOpenSlot(slot, member); }
};

// Callers expect a set `Verwendung` as -1, while the native exports write 1.
constexpr bool readVerwendung(std::int32_t slot) { return slot == 1 || slot == -1; }
constexpr std::int32_t verwendungSlot(bool verwendung) { return verwendung ? -1 : 0; }

/// The text form of a print record: its name around the lines of the given value classes.
template <class... Bases>
std::ostream& printBases(std::ostream& out, std::string_view name, const auto& druck) {
  out << name << ":={";
  (out << ... << static_cast<const Bases&>(druck));
  return out << "}" << std::endl;
}

}  // namespace tamo
