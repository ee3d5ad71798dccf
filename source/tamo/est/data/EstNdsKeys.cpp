/*
 * Implements the value keys under which returns, parts, fields, forms and key figures are looked
 * up. Each key type is its own hasher: its call operator turns the fields into a `KeyText` and
 * hashes that. Equality compares the plain texts directly and leaves the tax case to
 * `sameTaxCase`, which accepts equal numbers or an equal text. The two field keys can also be
 * ordered, again through their `KeyText`. A key's hash and its equality have to cover the same
 * fields, or equal keys could be missed in a hashed container.
 */
#include "tamo/est/data/EstNdsKeys.h"

#include <ostream>

#include "tamo/frame/KeyText.h"

using tamo::KeyText;

namespace {

/// Different numbers can still give one text, if they hold its markers.
bool sameTaxCase(const SteuerSchluessel& a, const SteuerSchluessel& b) {
  // Equal numbers settle the matter without building a text. Only if one of the three differs are
  // both texts made and compared, so identity in the end is that of the text, on which hashing and
  // ordering also work.
  return (a.getSteuerNr() == b.getSteuerNr() && a.getSteuerId1() == b.getSteuerId1() &&
          a.getSteuerId2() == b.getSteuerId2()) ||
         KeyText::of(a) == KeyText::of(b);
}

KeyText textOf(const EstNdsFeldKey& key) {
  return KeyText::of(key.getSteuerSchluessel(), key.getJahr(), key.getFeldkennung(),
                     key.getLfdNrVordruck());
}

// Stops at the field, so its parts in all lines and form copies of the return share one key.
KeyText textOf(const EstNdsVorsatzFeldKey& key) {
  return KeyText::of(key.getSteuerSchluessel(), key.getJahr(), key.getFeldkennung());
}

}  // namespace

EstNdsVorsatzKey::EstNdsVorsatzKey(const SteuerSchluessel& steuerSchluessel,
                                   const std::string& jahr)
    : steuerSchluessel_(steuerSchluessel), jahr_(jahr) {}

// The getters give references into the key, which must not be used after the key is gone, for
// instance after a temporary from `getKey()` has ended.
const SteuerSchluessel& EstNdsVorsatzKey::getSteuerSchluessel() const { return steuerSchluessel_; }
const std::string& EstNdsVorsatzKey::getJahr() const { return jahr_; }

// Hashes the argument, not the object it is called on, so any instance can serve as the hasher of
// a container.
std::size_t EstNdsVorsatzKey::operator()(const EstNdsVorsatzKey& key) const {
  return KeyText::of(key.steuerSchluessel_, key.jahr_).hash();
}

bool operator==(const EstNdsVorsatzKey& a, const EstNdsVorsatzKey& b) {
  // The year goes first because it is a plain text comparison, while `sameTaxCase` may have to
  // build two texts.
  return a.getJahr() == b.getJahr() &&
         sameTaxCase(a.getSteuerSchluessel(), b.getSteuerSchluessel());
}

// The stray letter in the label is what readers of the log know.
std::ostream& operator<<(std::ostream& out, const EstNdsVorsatzKey& key) {
  // The output ends with `std::endl`, as for the other keys here, so printing a key ends the log
  // line and flushes the stream.
  return out << "EstNdsVorsatzlKey:={SteuerSchluessel=" << key.getSteuerSchluessel().toString()
             << ", Jahr=" << key.getJahr() << "}" << std::endl;
}

// Names a part within one return only. Without tax case and year, parts of different returns can
// have equal sub-keys, so the caller must already know which return is meant.
EstNdsDatenteilSubKey::EstNdsDatenteilSubKey(const std::string& feldKennung,
                                             const std::string& zeilenIndex,
                                             const std::string& lfdNrVordruck)
    : feldKennung_(feldKennung), zeilenIndex_(zeilenIndex), lfdNrVordruck_(lfdNrVordruck) {}

const std::string& EstNdsDatenteilSubKey::getFeldKennung() const { return feldKennung_; }
const std::string& EstNdsDatenteilSubKey::getZeilenIndex() const { return zeilenIndex_; }
const std::string& EstNdsDatenteilSubKey::getLfdNrVordruck() const { return lfdNrVordruck_; }

std::size_t EstNdsDatenteilSubKey::operator()(const EstNdsDatenteilSubKey& key) const {
  // There is no tax case to start from, so the text is built by the constructor from three plain
  // texts and not by `KeyText::of`.
  return KeyText(key.feldKennung_, key.zeilenIndex_, key.lfdNrVordruck_).hash();
}

bool operator==(const EstNdsDatenteilSubKey& a, const EstNdsDatenteilSubKey& b) {
  // Texts are compared exactly: lines "1" and "01" give different keys, although both read as the
  // number 1.
  return a.getFeldKennung() == b.getFeldKennung() && a.getZeilenIndex() == b.getZeilenIndex() &&
         a.getLfdNrVordruck() == b.getLfdNrVordruck();
}

std::ostream& operator<<(std::ostream& out, const EstNdsDatenteilSubKey& key) {
  return out << "EstNdsDatenteilSubKey:={FeldKennung=" << key.getFeldKennung()
             << ", ZeilenIndex=" << key.getZeilenIndex()
             << ", LfdNrVordruck=" << key.getLfdNrVordruck() << "}" << std::endl;
}

// The last four arguments are all strings, so the compiler does not notice a swap. Line comes
// before form copy, here as in the sub-key.
EstNdsDatenteilKey::EstNdsDatenteilKey(const SteuerSchluessel& steuerSchluessel,
                                       const std::string& jahr, const std::string& feldkennung,
                                       const std::string& zeilenIndex,
                                       const std::string& lfdNrVordruck)
    : steuerSchluessel_(steuerSchluessel),
      jahr_(jahr),
      feldkennung_(feldkennung),
      zeilenIndex_(zeilenIndex),
      lfdNrVordruck_(lfdNrVordruck) {}

const SteuerSchluessel& EstNdsDatenteilKey::getSteuerSchluessel() const {
  return steuerSchluessel_;
}
const std::string& EstNdsDatenteilKey::getJahr() const { return jahr_; }
const std::string& EstNdsDatenteilKey::getFeldkennung() const { return feldkennung_; }
const std::string& EstNdsDatenteilKey::getZeilenIndex() const { return zeilenIndex_; }
const std::string& EstNdsDatenteilKey::getLfdNrVordruck() const { return lfdNrVordruck_; }
// This key and the sub-key split the five fields without overlap: tax case and year name the
// return; field, line and form copy name the part in it.
EstNdsVorsatzKey EstNdsDatenteilKey::getVorsatzKey() const { return {steuerSchluessel_, jahr_}; }
EstNdsDatenteilSubKey EstNdsDatenteilKey::getSubKey() const {
  return {feldkennung_, zeilenIndex_, lfdNrVordruck_};
}

std::size_t EstNdsDatenteilKey::operator()(const EstNdsDatenteilKey& key) const {
  // Takes in all five fields that `operator==` compares. A field added to the hash but not to the
  // comparison would let equal keys hash differently.
  return KeyText::of(key.steuerSchluessel_, key.jahr_, key.feldkennung_, key.zeilenIndex_,
                     key.lfdNrVordruck_)
      .hash();
}

bool operator==(const EstNdsDatenteilKey& a, const EstNdsDatenteilKey& b) {
  // The four plain texts can rule out a match before `sameTaxCase` is reached.
  return a.getJahr() == b.getJahr() && a.getFeldkennung() == b.getFeldkennung() &&
         a.getZeilenIndex() == b.getZeilenIndex() && a.getLfdNrVordruck() == b.getLfdNrVordruck() &&
         sameTaxCase(a.getSteuerSchluessel(), b.getSteuerSchluessel());
}

std::ostream& operator<<(std::ostream& out, const EstNdsDatenteilKey& key) {
  return out << "EstNdsDatenteilKey:={SteuerSchluessel=" << key.getSteuerSchluessel().toString()
             << ", Jahr=" << key.getJahr() << ", Feldkennung=" << key.getFeldkennung()
             << ", ZeilenIndex=" << key.getZeilenIndex()
             << ", LfdNrVordruck=" << key.getLfdNrVordruck() << "}" << std::endl;
}

// The fourth argument is the form copy, where `EstNdsDatenteilKey` expects the line; a call
// changed from one type to the other has to drop the line, not the copy.
EstNdsFeldKey::EstNdsFeldKey(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                             const std::string& feldkennung, const std::string& lfdNrVordruck)
    : steuerSchluessel_(steuerSchluessel),
      jahr_(jahr),
      feldkennung_(feldkennung),
      lfdNrVordruck_(lfdNrVordruck) {}

const SteuerSchluessel& EstNdsFeldKey::getSteuerSchluessel() const { return steuerSchluessel_; }
const std::string& EstNdsFeldKey::getJahr() const { return jahr_; }
const std::string& EstNdsFeldKey::getFeldkennung() const { return feldkennung_; }
const std::string& EstNdsFeldKey::getLfdNrVordruck() const { return lfdNrVordruck_; }
EstNdsVorsatzKey EstNdsFeldKey::getVorsatzKey() const { return {steuerSchluessel_, jahr_}; }

std::size_t EstNdsFeldKey::operator()(const EstNdsFeldKey& key) const { return textOf(key).hash(); }

bool operator==(const EstNdsFeldKey& a, const EstNdsFeldKey& b) {
  // Compares the same four fields that `textOf` puts into the text, so a change to one needs the
  // same change in the other.
  return a.getJahr() == b.getJahr() && a.getFeldkennung() == b.getFeldkennung() &&
         a.getLfdNrVordruck() == b.getLfdNrVordruck() &&
         sameTaxCase(a.getSteuerSchluessel(), b.getSteuerSchluessel());
}

// The order is that of the built texts, not of numbers. Both texts are made anew for each
// comparison.
bool operator<(const EstNdsFeldKey& a, const EstNdsFeldKey& b) { return textOf(a) < textOf(b); }

std::ostream& operator<<(std::ostream& out, const EstNdsFeldKey& key) {
  return out << "EstNdsFeldKey:={SteuerSchluessel=" << key.getSteuerSchluessel().toString()
             << ", Jahr=" << key.getJahr() << ", Feldkennung=" << key.getFeldkennung()
             << ", LfdNrVordruck=" << key.getLfdNrVordruck() << "}" << std::endl;
}

// Holds the same five values that `resetKennzahl` of the record store takes. It names a key figure
// and neither field nor line, so several parts of a return can share one key.
EstNdsResetKennzahlKey::EstNdsResetKennzahlKey(const SteuerSchluessel& steuerSchluessel,
                                               const std::string& jahr,
                                               const std::string& sachBereich,
                                               const std::string& unterSachBereich,
                                               const std::string& kennzahl)
    : steuerSchluessel_(steuerSchluessel),
      jahr_(jahr),
      sachBereich_(sachBereich),
      unterSachBereich_(unterSachBereich),
      kennzahl_(kennzahl) {}

const SteuerSchluessel& EstNdsResetKennzahlKey::getSteuerSchluessel() const {
  return steuerSchluessel_;
}
const std::string& EstNdsResetKennzahlKey::getJahr() const { return jahr_; }
const std::string& EstNdsResetKennzahlKey::getSachBereich() const { return sachBereich_; }
const std::string& EstNdsResetKennzahlKey::getUnterSachBereich() const { return unterSachBereich_; }
const std::string& EstNdsResetKennzahlKey::getKennzahl() const { return kennzahl_; }
// Drops the key figure and leaves the key of the return whose parts may carry it.
EstNdsVorsatzKey EstNdsResetKennzahlKey::getVorsatzKey() const {
  return {steuerSchluessel_, jahr_};
}

std::size_t EstNdsResetKennzahlKey::operator()(const EstNdsResetKennzahlKey& key) const {
  // Subject area, sub-area and figure all count, so the same figure under another area is a
  // different key.
  return KeyText::of(key.steuerSchluessel_, key.jahr_, key.sachBereich_, key.unterSachBereich_,
                     key.kennzahl_)
      .hash();
}

bool operator==(const EstNdsResetKennzahlKey& a, const EstNdsResetKennzahlKey& b) {
  return a.getJahr() == b.getJahr() && a.getSachBereich() == b.getSachBereich() &&
         a.getUnterSachBereich() == b.getUnterSachBereich() && a.getKennzahl() == b.getKennzahl() &&
         sameTaxCase(a.getSteuerSchluessel(), b.getSteuerSchluessel());
}

std::ostream& operator<<(std::ostream& out, const EstNdsResetKennzahlKey& key) {
  return out << "EstNdsResetKennzahlKey:={SteuerSchluessel=" << key.getSteuerSchluessel().toString()
             << ", Jahr=" << key.getJahr() << ", SachBereich=" << key.getSachBereich()
             << ", UnterSachBereich=" << key.getUnterSachBereich()
             << ", Kennzahl=" << key.getKennzahl() << "}" << std::endl;
}

// Names one copy of one form in a return; the parts on that copy share the key whatever their
// field or line.
EstNdsVordruckKey::EstNdsVordruckKey(const SteuerSchluessel& steuerSchluessel,
                                     const std::string& jahr, const std::string& vordruckName,
                                     const std::string& lfdNrVordruck)
    : steuerSchluessel_(steuerSchluessel),
      jahr_(jahr),
      vordruckName_(vordruckName),
      lfdNrVordruck_(lfdNrVordruck) {}

const SteuerSchluessel& EstNdsVordruckKey::getSteuerSchluessel() const { return steuerSchluessel_; }
const std::string& EstNdsVordruckKey::getJahr() const { return jahr_; }
const std::string& EstNdsVordruckKey::getVordruckName() const { return vordruckName_; }
const std::string& EstNdsVordruckKey::getLfdNrVordruck() const { return lfdNrVordruck_; }
EstNdsVorsatzKey EstNdsVordruckKey::getVorsatzKey() const { return {steuerSchluessel_, jahr_}; }

std::size_t EstNdsVordruckKey::operator()(const EstNdsVordruckKey& key) const {
  // The form name stands where `EstNdsFeldKey` has the field code. A name that reads like a code
  // would give the same text, so only the C++ type keeps the two kinds of key apart.
  return KeyText::of(key.steuerSchluessel_, key.jahr_, key.vordruckName_, key.lfdNrVordruck_)
      .hash();
}

bool operator==(const EstNdsVordruckKey& a, const EstNdsVordruckKey& b) {
  return a.getJahr() == b.getJahr() && a.getVordruckName() == b.getVordruckName() &&
         a.getLfdNrVordruck() == b.getLfdNrVordruck() &&
         sameTaxCase(a.getSteuerSchluessel(), b.getSteuerSchluessel());
}

std::ostream& operator<<(std::ostream& out, const EstNdsVordruckKey& key) {
  // This label begins with a small letter, as in `EstNdsVorsatzFeldKey`, while the other keys
  // write `SteuerSchluessel`; a log search by label has to allow for both.
  return out << "EstNdsVordruckKey:={steuerSchluessel=" << key.getSteuerSchluessel().toString()
             << ", Jahr=" << key.getJahr() << ", VordruckName=" << key.getVordruckName()
             << ", LfdNrVordruck=" << key.getLfdNrVordruck() << "}" << std::endl;
}

// The coarsest of the field keys: it fits the question whether a field occurs anywhere in a
// return, whatever the form copy or line.
EstNdsVorsatzFeldKey::EstNdsVorsatzFeldKey(const SteuerSchluessel& steuerSchluessel,
                                           const std::string& jahr, const std::string& feldkennung)
    : steuerSchluessel_(steuerSchluessel), jahr_(jahr), feldkennung_(feldkennung) {}

const SteuerSchluessel& EstNdsVorsatzFeldKey::getSteuerSchluessel() const {
  return steuerSchluessel_;
}
const std::string& EstNdsVorsatzFeldKey::getJahr() const { return jahr_; }
const std::string& EstNdsVorsatzFeldKey::getFeldkennung() const { return feldkennung_; }
EstNdsVorsatzKey EstNdsVorsatzFeldKey::getVorsatzKey() const { return {steuerSchluessel_, jahr_}; }

std::size_t EstNdsVorsatzFeldKey::operator()(const EstNdsVorsatzFeldKey& key) const {
  return textOf(key).hash();
}

bool operator==(const EstNdsVorsatzFeldKey& a, const EstNdsVorsatzFeldKey& b) {
  // Has to agree with `operator<`, which sees tax case, year and field through `textOf`: keys that
  // are equal here must not sort before one another.
  return a.getJahr() == b.getJahr() && a.getFeldkennung() == b.getFeldkennung() &&
         sameTaxCase(a.getSteuerSchluessel(), b.getSteuerSchluessel());
}

bool operator<(const EstNdsVorsatzFeldKey& a, const EstNdsVorsatzFeldKey& b) {
  return textOf(a) < textOf(b);
}

std::ostream& operator<<(std::ostream& out, const EstNdsVorsatzFeldKey& key) {
  return out << "EstNdsVorsatzFeldKey:={steuerSchluessel=" << key.getSteuerSchluessel().toString()
             << ", Jahr=" << key.getJahr() << ", Feldkennung=" << key.getFeldkennung() << "}"
             << std::endl;
}
