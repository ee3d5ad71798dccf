#pragma once

// The arguments of the exports. Each is made from the input, converts to the parameter types of
// both export sets, and afterwards gives back what the export has put into it. Any pointer can be
// null, and each points to a block of its own, whose bounds the sanitizer guards.

#include <cstdint>
#include <list>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Checks.h"
#include "Input.h"
#include "support/TaxReturn.h"
#include "tamo/wrapper/foreign/EstNdsInfoConverter.h"
#include "tamo/wrapper/foreign/tamodata_foreign.h"
#include "tamo/wrapper/native/tamodata.h"

namespace fuzz {

// The kinds of text, each with values that mean something to the library.

inline std::string anyText(Input& in) { return in.text({"123", "", "a&b<c>\"d", "Satz.|", " "}); }
inline std::string jahr(Input& in) { return in.text({storedJahr(), "2008", "2003", "1997", ""}); }
inline std::string zeile(Input& in) { return in.text({"01", "02", "03", "1", "0", ""}); }
inline std::string lfdNr(Input& in) { return in.text({"00001", "00002", "00003", "1", ""}); }
inline std::string block(Input& in) { return in.text({"1010", "1", "1015", "1020010", ""}); }
inline std::string faNr(Input& in) { return in.text({"9198", "2601", "1070", "0000", ""}); }
inline std::string code(Input& in) { return in.text({"10", "01", "04", "50", "202", "0", ""}); }
inline std::string ordNrArt(Input& in) { return in.text({"S", "O", " "}); }
inline std::string testmerker(Input& in) { return in.text({"700000004", "000000000", ""}); }
inline std::string steuerId(Input& in) { return in.text({"", "12345678901"}); }

inline std::string stNr(Input& in) {
  return in.text({storedKey().StNr, "9198011310010", "2601011310010", "101012345678X", ""});
}

inline std::string form(Input& in) {
  return in.text({"ESt1A", "Kinder", "N", "AUS_EM_V", "USt2A", ""});
}

inline std::string feld(Input& in) {
  return in.text({"0100001", "0100004", "0100012", "0100013", "0100070", "0100341", "0101800",
                  "0103100", "0202309", "0300000", "0300021", "0600000", "1400902", "3000013",
                  "4000013", "4100013", "6000021", "100001", ""});
}

// Buffers that an export writes over.
inline std::string fileVersion(Input&) { return std::string(15, ' '); }
inline std::string productVersion(Input&) { return std::string(17, ' '); }
inline std::string room(Input& in) { return std::string(in.below(600), ' '); }

template <std::string (*kind)(Input&)>
class Text {
 public:
  explicit Text(Input& in) : text_(kind(in)), cText_(text_), isNull_(in.seldom()) {}

  operator char*() { return isNull_ ? nullptr : cText_.get(); }
  operator std::string&() { return text_; }

 private:
  std::string text_;
  CText cText_;
  bool isNull_;
};

using Any = Text<anyText>;
using Block = Text<block>;
using Code = Text<code>;
using FaNr = Text<faNr>;
using Feld = Text<feld>;
using Form = Text<form>;
using Jahr = Text<jahr>;
using LfdNr = Text<lfdNr>;
using Testmerker = Text<testmerker>;
using Zeile = Text<zeile>;

/// Mostly a known error code or a small number.
class Number {
 public:
  explicit Number(Input& in) {
    const std::uint8_t choice = in.byte();
    value_ = choice < 0x80 ? 9940 + choice : choice - 0x80;
    for (int i = 0; i < 4 && choice >= 0xF0; ++i) value_ = value_ << 8 | in.byte();
  }

  operator std::int32_t() const { return static_cast<std::int32_t>(value_); }

 private:
  std::uint32_t value_;
};

/// A zeroed `T`, as an export wants it for writing.
template <class T>
class Pointer {
 public:
  explicit Pointer(Input& in) : isNull_(in.seldom()) {}
  operator T*() { return isNull_ ? nullptr : value_.get(); }

 protected:
  std::unique_ptr<T> value_ = std::make_unique<T>();

 private:
  bool isNull_;
};

/// Where an export leaves a block for `release`.
template <class T, auto release>
struct Out : Pointer<T*> {
  using Pointer<T*>::Pointer;
  Out(Out&&) noexcept = default;
  ~Out() {
    if (this->value_) release(*this->value_);
  }
};

/// A list for `release`. Its objects are printed first, which reads their members.
template <class Element, auto release>
struct List : Pointer<std::list<Element>> {
  using Pointer<std::list<Element>>::Pointer;
  List(List&&) noexcept = default;
  ~List() {
    if (!this->value_) return;
    if constexpr (std::is_pointer_v<Element>) print();
    release(*this);
  }

  void print() const try {
    std::ostringstream out;
    for (const Element element : *this->value_) out << *element;
  } catch (const std::length_error&) {
    // A data part with a negative Laenge has no value to print.
  }
};

/// A text that is too long takes the place of the terminator too.
template <std::size_t size>
void fill(char (&slot)[size], const std::string& text) {
  text.copy(slot, size);
}

template <class Record>
void fillKey(Record& record, Input& in) {
  fill(record.StNr, stNr(in));
  fill(record.SteuerId1, steuerId(in));
  fill(record.SteuerId2, steuerId(in));
}

/// Filled with blanks, as the library does it, or with NUL bytes.
template <class Record>
void fillRecordKey(Record& record, Input& in) {
  if (!in.seldom()) {
    fill(record.StNr, std::string(13, ' '));
    fill(record.SteuerId1, std::string(11, ' '));
    fill(record.SteuerId2, std::string(11, ' '));
  }
  fillKey(record, in);
  fill(record.Jahr, jahr(in));
}

inline DB_EndsV headerRecord(Input& in) {
  DB_EndsV record{};
  fillRecordKey(record, in);
  fill(record.FaNr, faNr(in));
  fill(record.OrdNrArt, ordNrArt(in));
  fill(record.Vorgang, code(in));
  fill(record.Telenummer, anyText(in));
  in.damage(&record, sizeof record);
  return record;
}

inline DB_EndsD partRecord(Input& in) {
  DB_EndsD record{};
  fillRecordKey(record, in);
  fill(record.Feldkennung, feld(in));
  fill(record.ZeilenIndex, zeile(in));
  fill(record.LfdNrVordruck, lfdNr(in));
  fill(record.VordruckName, form(in));
  fill(record.PrivateKennNummer, anyText(in));
  fill(record.Laenge, in.text({"003", "3", "000", "999", "-01", ""}));
  fill(record.Wert, anyText(in));
  fill(record.SachBereich, code(in));
  fill(record.UnterSachBereich, code(in));
  fill(record.KennZahl, code(in));
  in.damage(&record, sizeof record);
  return record;
}

struct Key : Pointer<SteuerFallSchluessel> {
  explicit Key(Input& in) : Pointer(in) { fillKey(*value_, in); }
};

struct Part : Pointer<DB_EndsD> {
  explicit Part(Input& in) : Pointer(in) { *value_ = partRecord(in); }
  operator DB_EndsD() const { return *value_; }
};

class PartInfo {
 public:
  explicit PartInfo(Input& in) {
    DB_EndsD record = partRecord(in);
    info_ = EstNdsInfoConverter::convDbEndsD2EstNdsDatenteilInfo(&record);
    if (in.seldom()) info_.FeldKennung = feld(in);
    if (in.seldom()) info_.Wert = anyText(in);
  }

  operator EstNdsDatenteilInfo&() { return info_; }

 private:
  EstNdsDatenteilInfo info_;
};

/// Its count can be negative, but never promises more records than there are.
class Records : public Pointer<NutzdatenStruct> {
 public:
  explicit Records(Input& in) : Pointer(in), parts_(in.below(5)) {
    value_->endsV = headerRecord(in);
    for (DB_EndsD& part : parts_) part = partRecord(in);
    value_->anzahl = in.seldom() ? -in.byte() : static_cast<std::int32_t>(parts_.size());
    value_->endsD = in.seldom() ? nullptr : parts_.data();
  }

 private:
  std::vector<DB_EndsD> parts_;
};

inline std::string damaged(std::string text, Input& in) {
  in.damage(text.data(), text.size());
  return text;
}

inline std::string headerText(Input& in) {
  const TaxReturn tax{stNr(in),      steuerId(in), steuerId(in), in.text({"2008", "2003", "1997"}),
                      faNr(in),      ordNrArt(in), code(in),     code(in),
                      testmerker(in)};
  return damaged(tax.edsV(), in);
}

inline std::string dataText(Input& in) {
  TaxReturn tax;
  tax.parts.resize(in.below(8));
  for (auto& part : tax.parts) part = {feld(in), anyText(in), zeile(in), lfdNr(in), anyText(in)};
  return damaged(tax.edsD(), in);
}

using EdsV = Text<headerText>;
using EdsD = Text<dataText>;

}  // namespace fuzz
