#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tamo/est/data/EstNdsDatenteil.h"
#include "tamo/est/data/EstNdsVorsatz.h"

// How `_WriteFields` reads its two texts. Unlike `EstNdsConverter` it rejects what is malformed.
// A NUL inside a text is padding and ends its field.
namespace tamo::input {

/// What the caller puts in place of parts of the texts; see `_WriteFields` for when each applies.
struct Overrides {
  std::string_view faNr;
  std::string_view testmerker;
  std::string_view wert0100004;
};

/// Writes a line of the step log.
void logStep(const char* text, int returnCode = 99);

/// The last two characters of the text are exempt: they may be its line end.
bool holdsForbiddenCharacter(std::string_view text);

/// The text must have passed the character check, which leaves no line end in the return address.
std::optional<EstNdsVorsatz> parseVorsatz(std::string_view edsV, const Overrides& overrides);

/// The parts take the tax case and year of the header.
std::optional<std::vector<EstNdsDatenteil>> parseDatenteile(std::string_view edsD,
                                                            const EstNdsVorsatz& vorsatz,
                                                            const Overrides& overrides);

}  // namespace tamo::input
