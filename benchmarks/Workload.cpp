/*
 * Generates a tax return of a chosen size from the library's field list, with the same content for
 * the same list. The list is read once; its first fields per form are then dealt out to the parts
 * in turn, with a new form copy whenever they run out. The two texts are built last, from the
 * finished parts.
 */
#include "Workload.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace bench {
namespace {

constexpr const char* kForms[] = {"ESt1A", "Kinder", "N", "KAP", "V"};
constexpr std::size_t kFieldsOfForm = 100;

std::vector<std::string> split(const std::string& text, char separator) {
  std::istringstream stream(text);
  std::vector<std::string> pieces;
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

// The digits must not be longer than the width, as the unsigned difference would wrap.
std::string zeroFilled(const std::string& digits, std::size_t width) {
  return std::string(width - digits.size(), '0') + digits;
}

std::vector<CatalogueField> readFields() {
  std::ifstream file(TAMODATA_FIELD_LIST_PATH);
  std::vector<std::string> columns;
  std::vector<CatalogueField> fields;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    const std::vector<std::string> cells = split(line, '\t');
    // Finds a cell by its column's name, so it works only once the heading line has filled
    // columns.
    const auto cell = [&](const char* column) {
      return cells.at(std::ranges::find(columns, column) - columns.begin());
    };
    if (columns.empty()) {
      columns = cells;
    } else if (cell("jahr") == "2008") {
      fields.push_back(
          {zeroFilled(cell("feldkennung"), 7), cell("vordruck"), split(cell("listen"), ' ')});
    }
  }
  return fields;
}

/// The first fields of each form.
std::vector<std::string> usedFields() {
  std::vector<std::string> used;
  for (const char* form : kForms) {
    const std::size_t wanted = used.size() + kFieldsOfForm;
    for (const CatalogueField& field : catalogueFields()) {
      if (field.vordruck == form && used.size() < wanted) used.push_back(field.feldkennung);
    }
  }
  // A list that cannot be opened yields no lines, so it ends here as well.
  if (used.empty()) throw std::runtime_error("no fields in " TAMODATA_FIELD_LIST_PATH);
  return used;
}

/// Mostly amounts, some ticks, and some texts too long to be held without an allocation.
std::string valueOf(std::size_t part) {
  if (part % 10 == 0) return "Fachliteratur und Arbeitsmittel " + std::to_string(part);
  if (part % 10 == 1) return "X";
  // Part 2703 gives 100,011, which is cut to 11.
  return std::to_string(part * 37 % 100'000);
}

}  // namespace

const std::vector<CatalogueField>& catalogueFields() {
  static const std::vector<CatalogueField> fields = readFields();
  return fields;
}

Workload::Workload(std::size_t partCount) {
  const std::vector<std::string> fields = usedFields();
  for (std::size_t i = 0; i < partCount; ++i) {
    // With 500 fields, part 1200 gets the field at index 200, in form copy 00003.
    tax.parts.push_back({.feldkennung = fields[i % fields.size()],
                         .wert = valueOf(i),
                         .lfdNrVordruck = zeroFilled(std::to_string(i / fields.size() + 1), 5),
                         .privateKennNummer = zeroFilled(std::to_string(i), 10)});
  }
  edsV = tax.edsV();
  edsD = tax.edsD();
}

}  // namespace bench
