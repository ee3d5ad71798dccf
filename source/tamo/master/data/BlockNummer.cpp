#include "tamo/master/data/BlockNummer.h"

#include <ostream>
#include <string_view>

#include "tamoutil/Numbers.h"

namespace {

// A paragraph is as wide as its empty value.
constexpr std::string_view FIRST_NULL_PARAGRAPH = "0";
constexpr std::string_view NULL_PARAGRAPH = "000";

}  // namespace

BlockNummer::BlockNummer(const std::string& nummer) : blockNummer(nummer) {
  initParagraphs();
  decompose();
}

void BlockNummer::initParagraphs() {
  paragraphNumbers.fill(0);
  paragraphs.fill(std::string(NULL_PARAGRAPH));
  paragraphs[0] = FIRST_NULL_PARAGRAPH;
}

void BlockNummer::decompose() {
  std::string_view rest = blockNummer;
  for (std::size_t i = 0; i < kParagraphs && !rest.empty(); ++i) {
    paragraphs[i] = rest.substr(0, (i == 0 ? FIRST_NULL_PARAGRAPH : NULL_PARAGRAPH).size());
    rest.remove_prefix(paragraphs[i].size());
    if (const auto number = tamoutil::parseWhole(paragraphs[i])) {
      paragraphNumbers[i] = static_cast<std::int16_t>(*number);
    }
  }
}

std::string BlockNummer::toString() const {
  std::string text = paragraphs[0];
  for (std::size_t i = 1; i < kParagraphs; ++i) text.append(".").append(paragraphs[i]);
  return text;
}

std::ostream& operator<<(std::ostream& out, const BlockNummer& nummer) {
  return out << "BlockNummer:=" << nummer.toString() << std::endl;
}
