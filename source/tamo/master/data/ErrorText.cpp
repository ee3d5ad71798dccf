#include "tamo/master/data/ErrorText.h"

#include <ostream>
#include <utility>

const std::string UNDEFINED_ERROR_CODE = "NO ERROR TEXT FOUND FOR ERROR CODE!";

ErrorText::ErrorText(long code, std::string text, bool isFormalerFehler)
    : code(static_cast<std::int32_t>(code)),
      text(std::move(text)),
      isFormalerFehler(isFormalerFehler) {}

// Readers know this text without a closing brace.
std::ostream& operator<<(std::ostream& out, const ErrorText& errorText) {
  return out << "ErrorText:={Code=" << std::to_string(errorText.code) << ", Text=" << errorText.text
             << ", Is formaler Fehler=" << (errorText.isFormalerFehler ? '1' : '0') << std::endl;
}
