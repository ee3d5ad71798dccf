#pragma once

#include <cstddef>
#include <string_view>

// The fixed-width texts that the library hands out are padded with NUL bytes, and callers pass them
// straight back in. Knowing their lengths lets the library read them whole, while it still stops at
// the NUL of any other text.
namespace tamo {

/// Notes the two texts of a return where they lie: both or, if it throws, neither.
void noteHandedOut(std::string_view edsV, std::string_view edsD);

/// To be called before any block is freed that may be such a text.
void noteTakenBack(const void* block) noexcept;

/// The length of a text that is handed out; `npos` for any other.
std::size_t handedOutLength(const char* text);

/// At most `limit` characters of a text from a caller.
std::string_view callersText(const char* text, std::size_t limit = std::string_view::npos);

}  // namespace tamo
