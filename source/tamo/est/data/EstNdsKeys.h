/*
 * Gives the record stores their lookup keys, from a whole return down to one line of one field.
 * Apart from `EstNdsDatenteilSubKey`, each key begins with tax case and year, and the finer ones
 * hand that pair back as an `EstNdsVorsatzKey`, which leads from a part to its return. A key type
 * serves as its own hash functor, so hash and `operator==` have to cover the same fields: a field
 * added to one belongs in the other too, or equal keys land in different buckets.
 */
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include "tamo/Export.h"
#include "tamo/frame/SteuerSchluessel.h"

// The keys of the stores. A key keeps its texts as they were given and never changes. It is also
// the hash function of its maps: `operator()` hashes its argument's fields joined by "#", and
// `operator<` orders by that text. `operator<<` ends with a line end.

/// One return: tax case and year.
class TAMODATA_API EstNdsVorsatzKey {
 public:
  // A hash table default-constructs its hash object, so a key that is its own hash functor needs
  // this constructor. The year is then empty.
  EstNdsVorsatzKey() = default;
  // Not explicit, because callers write `{steuerSchluessel, jahr}` where a key is expected;
  // `EstNdsVorsatz::getKey` returns its result that way.
  EstNdsVorsatzKey(const SteuerSchluessel& steuerSchluessel, const std::string& jahr);
  // Declaring the destructor suppresses the implicit move operations, so `std::move` on a key
  // still copies its texts.
  virtual ~EstNdsVorsatzKey() = default;

  // The references point into the key and live as long as it does. Bound from a temporary, as in
  // `key.getVorsatzKey().getJahr()`, they dangle after the full expression.
  const SteuerSchluessel& getSteuerSchluessel() const;
  const std::string& getJahr() const;

  std::size_t operator()(const EstNdsVorsatzKey& key) const;

 private:
  SteuerSchluessel steuerSchluessel_;
  std::string jahr_;
};

TAMODATA_API bool operator==(const EstNdsVorsatzKey& a, const EstNdsVorsatzKey& b);
// The line end comes from here, so a caller that adds its own gets an empty line.
TAMODATA_API std::ostream& operator<<(std::ostream& out, const EstNdsVorsatzKey& key);

/// One data part within a return that is already chosen.
class TAMODATA_API EstNdsDatenteilSubKey {
 public:
  EstNdsDatenteilSubKey() = default;
  // Holds neither tax case nor year, so equal sub keys can come from different returns. Use it
  // inside a container that belongs to one return.
  EstNdsDatenteilSubKey(const std::string& feldKennung, const std::string& zeilenIndex,
                        const std::string& lfdNrVordruck);
  virtual ~EstNdsDatenteilSubKey() = default;

  const std::string& getFeldKennung() const;
  const std::string& getZeilenIndex() const;
  const std::string& getLfdNrVordruck() const;

  // The separator keeps neighbouring texts apart: 1 and 12 give `1#12`, 11 and 2 give `11#2`,
  // while both pairs would run together as `112` without it.
  std::size_t operator()(const EstNdsDatenteilSubKey& key) const;

 private:
  std::string feldKennung_;
  std::string zeilenIndex_;
  std::string lfdNrVordruck_;
};

TAMODATA_API bool operator==(const EstNdsDatenteilSubKey& a, const EstNdsDatenteilSubKey& b);
TAMODATA_API std::ostream& operator<<(std::ostream& out, const EstNdsDatenteilSubKey& key);

/// One data part: field, line and form copy of a return.
class TAMODATA_API EstNdsDatenteilKey {
 public:
  EstNdsDatenteilKey() = default;
  // The last four arguments share one type, so a swapped pair compiles and merely finds nothing or
  // the wrong part. The line index stands before the form copy.
  EstNdsDatenteilKey(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                     const std::string& feldkennung, const std::string& zeilenIndex,
                     const std::string& lfdNrVordruck);
  virtual ~EstNdsDatenteilKey() = default;

  const SteuerSchluessel& getSteuerSchluessel() const;
  const std::string& getJahr() const;
  const std::string& getFeldkennung() const;
  const std::string& getZeilenIndex() const;
  const std::string& getLfdNrVordruck() const;
  // Builds a new key at each call, as does `getSubKey`; in a loop over one return, take it once
  // and keep it.
  EstNdsVorsatzKey getVorsatzKey() const;
  EstNdsDatenteilSubKey getSubKey() const;

  std::size_t operator()(const EstNdsDatenteilKey& key) const;

 private:
  SteuerSchluessel steuerSchluessel_;
  std::string jahr_;
  std::string feldkennung_;
  std::string zeilenIndex_;
  std::string lfdNrVordruck_;
};

TAMODATA_API bool operator==(const EstNdsDatenteilKey& a, const EstNdsDatenteilKey& b);
TAMODATA_API std::ostream& operator<<(std::ostream& out, const EstNdsDatenteilKey& key);

/// All lines of one field in one form copy.
class TAMODATA_API EstNdsFeldKey {
 public:
  EstNdsFeldKey() = default;
  // The form copy follows the field code directly, where `EstNdsDatenteilKey` has the line index
  // in between; take care when turning one call into the other.
  EstNdsFeldKey(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                const std::string& feldkennung, const std::string& lfdNrVordruck);
  virtual ~EstNdsFeldKey() = default;

  const SteuerSchluessel& getSteuerSchluessel() const;
  const std::string& getJahr() const;
  const std::string& getFeldkennung() const;
  const std::string& getLfdNrVordruck() const;
  EstNdsVorsatzKey getVorsatzKey() const;

  std::size_t operator()(const EstNdsFeldKey& key) const;

 private:
  SteuerSchluessel steuerSchluessel_;
  std::string jahr_;
  std::string feldkennung_;
  std::string lfdNrVordruck_;
};

TAMODATA_API bool operator==(const EstNdsFeldKey& a, const EstNdsFeldKey& b);
// Text order, not number order: with the other fields equal, form copy 10 comes before form copy
// 2, since "1" sorts before "2".
TAMODATA_API bool operator<(const EstNdsFeldKey& a, const EstNdsFeldKey& b);
TAMODATA_API std::ostream& operator<<(std::ostream& out, const EstNdsFeldKey& key);

/// The data parts of a return that carry one key figure.
class TAMODATA_API EstNdsResetKennzahlKey {
 public:
  EstNdsResetKennzahlKey() = default;
  // The figures stay texts and are not padded here, so `7` and `007` hash as different texts. Pass
  // them in the form in which the data parts hold them.
  EstNdsResetKennzahlKey(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                         const std::string& sachBereich, const std::string& unterSachBereich,
                         const std::string& kennzahl);
  virtual ~EstNdsResetKennzahlKey() = default;

  const SteuerSchluessel& getSteuerSchluessel() const;
  const std::string& getJahr() const;
  const std::string& getSachBereich() const;
  const std::string& getUnterSachBereich() const;
  const std::string& getKennzahl() const;
  EstNdsVorsatzKey getVorsatzKey() const;

  std::size_t operator()(const EstNdsResetKennzahlKey& key) const;

 private:
  SteuerSchluessel steuerSchluessel_;
  std::string jahr_;
  std::string sachBereich_;
  std::string unterSachBereich_;
  std::string kennzahl_;
};

TAMODATA_API bool operator==(const EstNdsResetKennzahlKey& a, const EstNdsResetKennzahlKey& b);
TAMODATA_API std::ostream& operator<<(std::ostream& out, const EstNdsResetKennzahlKey& key);

/// The data parts of one form copy.
class TAMODATA_API EstNdsVordruckKey {
 public:
  EstNdsVordruckKey() = default;
  // Takes the name of the form, not a field code, in third place; both are strings, so the
  // compiler does not tell them apart.
  EstNdsVordruckKey(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                    const std::string& vordruckName, const std::string& lfdNrVordruck);
  virtual ~EstNdsVordruckKey() = default;

  const SteuerSchluessel& getSteuerSchluessel() const;
  const std::string& getJahr() const;
  const std::string& getVordruckName() const;
  const std::string& getLfdNrVordruck() const;
  EstNdsVorsatzKey getVorsatzKey() const;

  std::size_t operator()(const EstNdsVordruckKey& key) const;

 private:
  SteuerSchluessel steuerSchluessel_;
  std::string jahr_;
  std::string vordruckName_;
  std::string lfdNrVordruck_;
};

TAMODATA_API bool operator==(const EstNdsVordruckKey& a, const EstNdsVordruckKey& b);
TAMODATA_API std::ostream& operator<<(std::ostream& out, const EstNdsVordruckKey& key);

/// One field of a return, over all lines and form copies.
class TAMODATA_API EstNdsVorsatzFeldKey {
 public:
  EstNdsVorsatzFeldKey() = default;
  // With neither line nor form copy in the key, one key can stand for many data parts.
  // `checkOneOfFelderExists` asks the table with it.
  EstNdsVorsatzFeldKey(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                       const std::string& feldkennung);
  virtual ~EstNdsVorsatzFeldKey() = default;

  const SteuerSchluessel& getSteuerSchluessel() const;
  const std::string& getJahr() const;
  const std::string& getFeldkennung() const;
  EstNdsVorsatzKey getVorsatzKey() const;

  std::size_t operator()(const EstNdsVorsatzFeldKey& key) const;

 private:
  SteuerSchluessel steuerSchluessel_;
  std::string jahr_;
  std::string feldkennung_;
};

TAMODATA_API bool operator==(const EstNdsVorsatzFeldKey& a, const EstNdsVorsatzFeldKey& b);
// Needed for ordered containers such as `std::set`. `EstNdsFeldKey` has this operator as well; the
// other keys here offer equality and hash but no order.
TAMODATA_API bool operator<(const EstNdsVorsatzFeldKey& a, const EstNdsVorsatzFeldKey& b);
TAMODATA_API std::ostream& operator<<(std::ostream& out, const EstNdsVorsatzFeldKey& key);
