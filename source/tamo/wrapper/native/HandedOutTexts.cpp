#include "tamo/wrapper/native/HandedOutTexts.h"

#include <algorithm>
#include <map>

#include "tamo/frame/Slots.h"

namespace tamo {
namespace {

using Lengths = std::map<const void*, std::size_t>;

// Built at loading, so that it outlives the static objects of callers that release texts.
Lengths lengths;

}  // namespace

void noteHandedOut(std::string_view edsV, std::string_view edsD) {
  Lengths added{{edsV.data(), edsV.size()}, {edsD.data(), edsD.size()}};
  noteTakenBack(edsV.data());
  noteTakenBack(edsD.data());
  lengths.merge(added);
}

void noteTakenBack(const void* block) noexcept { lengths.erase(block); }

std::size_t handedOutLength(const char* text) {
  const auto known = lengths.find(text);
  return known == lengths.end() ? std::string_view::npos : known->second;
}

std::string_view callersText(const char* text, std::size_t limit) {
  const std::size_t length = handedOutLength(text);
  if (length == std::string_view::npos) return readField(text, limit);
  return {text, std::min(length, limit)};
}

}  // namespace tamo
