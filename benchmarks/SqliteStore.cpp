/*
 * Answers the same calls as the library with SQL over tables in memory, as the side to compare
 * with. The constructor fills the field catalogue once; write then replaces the stored return,
 * cutting the fixed-width texts into one header row and one row per part. Queries first turn the
 * tax data into the header's id and then search the parts by it. The statements share one
 * connection and are reset after a single step, so they can be run again at once.
 */
#include "SqliteStore.h"

#include <charconv>
#include <string_view>

#include "tamo/wrapper/native/EdsColumns.h"

namespace bench {
namespace {

namespace edsd = tamo::edsd;
namespace edsv = tamo::edsv;

constexpr char kSchema[] = R"(
  PRAGMA journal_mode = OFF;
  PRAGMA secure_delete = OFF;
  PRAGMA temp_store = MEMORY;

  CREATE TABLE feld (feldkennung TEXT PRIMARY KEY, vordruck TEXT) WITHOUT ROWID;
  CREATE TABLE liste (name TEXT, feldkennung TEXT, PRIMARY KEY (name, feldkennung)) WITHOUT ROWID;

  CREATE TABLE vorsatz (
    id INTEGER PRIMARY KEY, stNr TEXT, steuerId1 TEXT, steuerId2 TEXT, jahr TEXT, edsV TEXT,
    UNIQUE (stNr, steuerId1, steuerId2, jahr));
  CREATE TABLE datenteil (
    vorsatz INTEGER, feldkennung TEXT, zeile TEXT, lfdNr TEXT, privateKennNummer TEXT, laenge TEXT,
    wert TEXT, vordruck TEXT, sachBereich TEXT, unterSachBereich TEXT, kennZahl TEXT);

  CREATE INDEX keyIndex ON datenteil (vorsatz, feldkennung, zeile, lfdNr);
  CREATE INDEX subKeyIndex ON datenteil (vorsatz, feldkennung, zeile, lfdNr);
  CREATE INDEX resetKennzahlIndex ON datenteil (vorsatz, sachBereich, unterSachBereich, kennZahl);
  CREATE INDEX feldIndex ON datenteil (vorsatz, feldkennung, lfdNr);
  CREATE INDEX vordruckIndex ON datenteil (vorsatz, vordruck, lfdNr);
  CREATE INDEX vorsatzFeldIndex ON datenteil (vorsatz, feldkennung);
)";

// A CROSS JOIN makes the short field list the outer loop, whatever the planner would guess.

constexpr char kHasList[] = R"(
  SELECT 1 FROM liste CROSS JOIN datenteil USING (feldkennung)
  WHERE vorsatz = ? AND name = ? LIMIT 1)";

constexpr char kHasListInCopy[] = R"(
  SELECT 1 FROM liste CROSS JOIN datenteil USING (feldkennung)
  WHERE vorsatz = ? AND name = ? AND lfdNr = ? LIMIT 1)";

constexpr char kCopiesOfList[] = R"(
  SELECT count(DISTINCT lfdNr) FROM liste CROSS JOIN datenteil USING (feldkennung)
  WHERE vorsatz = ? AND name = ?)";

// The bounds are compared as text, which gives numeric order because field numbers have seven
// digits each. Two fields on the same line count once.
constexpr char kLinesOfVL[] = R"(
  SELECT count(DISTINCT zeile) FROM datenteil
  WHERE vorsatz = ? AND feldkennung BETWEEN '0202305' AND '0202313' AND lfdNr = ?)";

// trim removes the padding of the fixed-width columns, so that kFindHeader can match the plain
// values by equality. RETURNING gives the new id in the same step.
constexpr char kInsertHeader[] = R"(
  INSERT INTO vorsatz VALUES (NULL, trim(?), trim(?), trim(?), ?, ?) RETURNING id)";

// The parameters are numbered because ?2 is used twice: it is stored, and it finds the form. A
// field that the catalogue lacks gets a null form.
constexpr char kInsertPart[] = R"(
  INSERT INTO datenteil VALUES (
    ?1, ?2, ?3, ?4, ?5, ?6, ?7, (SELECT vordruck FROM feld WHERE feldkennung = ?2), '', '', ''))";

constexpr char kFindHeader[] = R"(
  SELECT id FROM vorsatz WHERE stNr = ? AND steuerId1 = ? AND steuerId2 = ? AND jahr = ?)";

constexpr char kFindValue[] = R"(
  SELECT wert FROM datenteil WHERE vorsatz = ? AND feldkennung = ? AND zeile = ? AND lfdNr = ?)";

}  // namespace

// database_ must be declared before the statements: preparing them needs its tables, and on
// destruction they are finalized before the connection closes.
SqliteStore::SqliteStore()
    : database_(kSchema),
      begin_(database_, "BEGIN"),
      commit_(database_, "COMMIT"),
      deleteHeaders_(database_, "DELETE FROM vorsatz"),
      deleteParts_(database_, "DELETE FROM datenteil"),
      insertHeader_(database_, kInsertHeader),
      insertPart_(database_, kInsertPart),
      findHeader_(database_, kFindHeader),
      findValue_(database_, kFindValue),
      hasList_(database_, kHasList),
      hasListInCopy_(database_, kHasListInCopy),
      copiesOfList_(database_, kCopiesOfList),
      linesOfVL_(database_, kLinesOfVL) {
  Statement insertField(database_, "INSERT INTO feld VALUES (?, ?)");
  Statement insertListed(database_, "INSERT INTO liste VALUES (?, ?)");
  // One transaction spares a commit for each inserted row.
  begin_.run();
  for (const CatalogueField& field : catalogueFields()) {
    insertField.run(field.feldkennung, field.vordruck);
    for (const std::string& name : field.listen) insertListed.run(name, field.feldkennung);
  }
  commit_.run();
}

void SqliteStore::write(const Workload& work) {
  begin_.run();
  deleteHeaders_.run();
  deleteParts_.run();

  const std::string_view header = work.edsV;
  const int id = insertHeader_.number(edsv::kStNr.in(header), edsv::kSteuerId1.in(header),
                                      edsv::kSteuerId2.in(header), edsv::kJahr.in(header), header);

  std::string_view rest = std::string_view(work.edsD).substr(edsd::kHeadLength);
  // The text ends with a carriage return where the next field number would begin.
  while (!rest.starts_with('\r')) {
    // A length of 005 makes wert five characters wide, and its end is where the next part begins.
    const std::string_view laenge = edsd::kLaenge.in(rest);
    tamo::Column wert{edsd::kWertPosition, 0};
    std::from_chars(laenge.data(), laenge.data() + laenge.size(), wert.width);
    insertPart_.run(id, edsd::kFeldkennung.in(rest), edsd::kZeilenIndex.in(rest),
                    edsd::kLfdNrVordruck.in(rest), edsd::kPrivateKennNummer.in(rest), laenge,
                    wert.in(rest));
    rest.remove_prefix(wert.end());
  }
  commit_.run();
}

std::vector<int> SqliteStore::checkForms(const TaxReturn& tax) {
  begin_.run();
  // A return that is not stored has id 0. Header ids start at 1, so every question is then
  // answered with 0.
  const int id = idOf(tax);
  std::vector<int> answers;
  for (const FormQuestion& row : kFormQuestions) answers.push_back(answer(id, row));
  commit_.run();
  return answers;
}

std::vector<std::string> SqliteStore::readValues(const TaxReturn& tax) {
  begin_.run();
  const int id = idOf(tax);
  std::vector<std::string> values;
  values.reserve(tax.parts.size());
  for (const TaxReturn::Part& part : tax.parts) {
    values.push_back(findValue_.text(id, part.feldkennung, part.zeilenIndex, part.lfdNrVordruck));
  }
  commit_.run();
  return values;
}

int SqliteStore::idOf(const TaxReturn& tax) {
  return findHeader_.number(tax.stNr, tax.steuerId1, tax.steuerId2, tax.jahr);
}

// hasList_ selects the constant 1 at most once, so its answer can be added as a count. If copies
// 00001 and 00002 hold a field of AUS_EF_V and one of AUS_EF_R is stored, kCopiesAndRest gives 2 +
// 1 = 3.
int SqliteStore::answer(int id, const FormQuestion& row) {
  switch (row.question) {
    case Question::kHasList:
      return hasList_.number(id, row.first);
    case Question::kHasListInCopy:
      return hasListInCopy_.number(id, row.first, row.second);
    case Question::kCopiesOfList:
      return copiesOfList_.number(id, row.first);
    case Question::kCopiesAndRest:
      return copiesOfList_.number(id, row.first) + hasList_.number(id, row.second);
    case Question::kListsPresent:
      return hasList_.number(id, row.first) + hasList_.number(id, row.second);
    case Question::kLinesOfVL:
      return linesOfVL_.number(id, row.second);
  }
  return 0;
}

}  // namespace bench
