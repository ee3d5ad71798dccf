#pragma once

// What must hold whatever the input is. A check that fails ends the program, which is how a fuzzer
// learns of it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "support/Owned.h"
#include "tamo/frame/SteuerFallSchluessel.h"

namespace fuzz {

void require(bool holds, const char* rule);

/// A C text in a block of exactly its size, so that the sanitizer sees a read behind its NUL.
class CText {
 public:
  explicit CText(std::string_view text) : bytes_(text.substr(0, text.find('\0')).size() + 1) {
    text.copy(bytes_.data(), bytes_.size() - 1);
  }

  char* get() { return bytes_.data(); }
  const char* get() const { return bytes_.data(); }

 private:
  std::vector<char> bytes_;
};

/// Empties the stores. The log is built, from debug level on if `debug`, and thrown away.
void startAfresh(bool debug);

/// Stores the default `TaxReturn` with parts on several forms, an error and a used block line.
void storeSample();

// The first stored return; empty or null if there is none.
SteuerFallSchluessel storedKey();
std::string storedJahr();
Owned<NutzdatenStruct> storedRecords();
Owned<EingangsdatenStruct> storedTexts();

/// `_WriteFields`. If it rejects the texts, the stores must be as they were; if it accepts them,
/// the return must read back with their values. Tells whether it accepted them.
bool writeChecked(const char* edsV, const char* edsD, const char* faNr, const char* testmerker,
                  const char* wert0100004);

/// Hands `storedTexts()` back in, and tells whether they were accepted. If not, the stores must be
/// as they were.
bool writeBackChecked();

/// Has the print fields handed out, and gives them back.
void printFields();

/// The report must be well-formed XML with none but its own elements and attributes. Gives the
/// number of its error items.
std::size_t checkReport();

}  // namespace fuzz
