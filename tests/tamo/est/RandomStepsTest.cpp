/*
 * Plays random steps on the record store and on a simple model of it, headers_ and rows_, and
 * requires the same answers from both. Each operation calls the service or the table and then
 * changes the two lists to match; compare reads the store back through its different lookups.
 * Order is part of the model: parts come back in the order of rows_, and the first header is the
 * front of headers_. The seed is fixed, so a failing run can be repeated.
 */
#include <algorithm>
#include <iterator>
#include <random>

#include "RecordStoreFixture.h"
#include "tamo/est/data/impl/EstNdsDatenteilTabelle.h"
#include "tamo/frame/DatabaseCore.h"

namespace {

using D = EstNdsDatenteil;
using Texts = std::vector<std::string>;

// So few values that keys meet all the time.
const Texts kFelder = {"0100001", "100001", "0202305", "x"};
const Texts kNumbers = {"1", "01", "2"};
const Texts kVordrucke = {"", "ESt1A", "N"};
const Texts kFigures = {"", "7"};
const std::vector<EstNdsVorsatzKey> kReturns = {{SteuerSchluessel("1"), "2008"},
                                                {SteuerSchluessel("1"), "2007"},
                                                {SteuerSchluessel("1", "2", "3"), "2008"},
                                                {SteuerSchluessel("1", "2", "3"), "2007"}};

/// Plays the same steps on the store and on two plain lists.
class RandomSteps : public RecordStoreFixture {
 protected:
  void step() {
    const EstNdsVorsatzKey at = pick(kReturns);
    // The cases weight the steps: of 16 draws, 6 overwrite a part, 3 store a return, 2 reset
    // figures and the other five steps get 1 each.
    switch (random_() % 16) {
      case 0:
        return removeReturn(at);
      case 1:
        return removeBiggerThan(at, 100001);
      case 2:
        // Only the tax key of the second draw is used, the year stays. The target may be a return
        // that exists already, or the same one.
        return move(at, pick(kReturns).getSteuerSchluessel());
      case 3:
        return nameForms(at);
      case 4:
      case 5:
        return reset(at);
      case 6:
      case 7:
      case 8:
        return storeReturn(at);
      case 9:
        return create(at);
      default:
        return overwrite(at);
    }
  }

  void compare(const EstNdsVorsatzKey& at) {
    const EstNdsVorsatzKey first = service.getFirstEstNdsVorsatz().getKey();
    // With nothing stored, the service must answer with a header whose key is empty.
    EXPECT_EQ(first, headers_.empty() ? EstNdsVorsatzKey() : headers_.front());

    std::vector<Row> rows;
    std::ranges::copy_if(rows_, std::back_inserter(rows), [&](const Row& r) { return r.at == at; });
    const EstNds estNds = service.getEstNdsByKey(at);
    EXPECT_EQ(estNds.isNull, !isStored(at));
    // Leaves compare when the counts differ, because the loop below reads both lists with the same
    // index.
    ASSERT_EQ(estNds.Datenteile.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(estNds.Datenteile[i].toString(), rows[i].part.toString());
    }
    compareLookups(at, rows);
    compareDoublets(at, rows);
  }

 private:
  struct Row {
    EstNdsVorsatzKey at;
    D part;
    std::string filedForm;  ///< The name under which the form index has the part.
  };

  void compareLookups(const EstNdsVorsatzKey& at, const std::vector<Row>& rows) {
    // Collects the matching parts in the order of rows_, so the comparisons below check the order
    // of the answers as well.
    const auto where = [&](auto matches) {
      std::vector<D> parts;
      for (const Row& row : rows) {
        if (matches(row.part, row.filedForm)) parts.push_back(row.part);
      }
      return parts;
    };
    // The probe is never stored; its random key may or may not hit something. Drawing it also
    // moves random_ and serial_ on, so a change to the comparisons changes the steps that follow.
    const D probe = randomPart(at);
    const auto ofKey = where([&](const D& d, auto&) { return d.getKey() == probe.getKey(); });
    const auto ofFeld =
        where([&](const D& d, auto&) { return d.Feldkennung == probe.Feldkennung; });
    const auto ofCopy = where([&](const D& d, auto&) {
      return d.Feldkennung == probe.Feldkennung && d.LfdNrVordruck == probe.LfdNrVordruck;
    });
    const auto ofForm = where([&](const D& d, const std::string& filedForm) {
      return filedForm == probe.VordruckName && d.LfdNrVordruck == probe.LfdNrVordruck;
    });

    // The first code is never stored, so the answer hangs on the second: the check must not give
    // up at the first miss.
    Texts felder = {"absent", probe.Feldkennung};
    // Several parts may share a key: this lookup gives the first of them, findByKey gives all.
    EXPECT_EQ(service.getEstNdsDatenteilByKey(probe.getKey()).Wert,
              ofKey.empty() ? "" : ofKey[0].Wert);
    EXPECT_EQ(texts(table_.findByKey(probe.getKey())), texts(ofKey));
    EXPECT_EQ(service.checkOneOfFelderExists(at.getSteuerSchluessel(), at.getJahr(), felder),
              !ofFeld.empty());
    EXPECT_EQ(texts(table_.findByVorsatzFeldAndLfdNr(at, probe.Feldkennung, probe.LfdNrVordruck)),
              texts(ofCopy));
    EXPECT_EQ(
        texts(service.getEstNdsDatenteileOfVordruck(at, probe.VordruckName, probe.LfdNrVordruck)),
        texts(ofForm));
  }

  void compareDoublets(const EstNdsVorsatzKey& at, const std::vector<Row>& rows) {
    std::vector<EstNdsDatenteilKey> keys, doublets;
    for (const Row& row : rows) keys.push_back(row.part.getKey());
    // A repeated key is listed once, at the place of its first appearance: the keys A, B, A, B, A
    // give A, B.
    for (const EstNdsDatenteilKey& k : keys) {
      if (std::ranges::count(keys, k) > 1 && std::ranges::count(doublets, k) == 0)
        doublets.push_back(k);
    }
    EXPECT_EQ(table_.findDoublesByVorsatzKey(at), doublets);
  }

  void storeReturn(const EstNdsVorsatzKey& at) {
    EstNds estNds(EstNdsVorsatz(at.getSteuerSchluessel(), at.getJahr()));
    // Draws 0 to 11 parts. If the return exists already, the new parts go behind the old ones.
    for (auto count = random_() % 12; count > 0; --count)
      estNds.Datenteile.push_back(randomPart(at));
    service.storeEstNds(estNds);
    append(at, estNds.Datenteile);
  }

  void create(const EstNdsVorsatzKey& at) {
    // Without this check append would add a header to the model for a return that was never
    // stored.
    if (!isStored(at)) return;
    const D part = randomPart(at);
    service.createEstNdsDatenteil(part);
    append(at, {part});
  }

  void overwrite(const EstNdsVorsatzKey& at) {
    if (!isStored(at)) return;
    const D part = randomPart(at);
    service.storeEstNdsDatenteil(part);
    const auto row =
        std::ranges::find(rows_, part.getKey(), [](const Row& r) { return r.part.getKey(); });
    // Only the first part with this key is replaced, and an unknown key adds nothing. filedForm
    // stays as it was: a part overwritten from ESt1A to N is still found under ESt1A until
    // nameForms or another append files it anew.
    if (row != rows_.end()) row->part = part;
  }

  void reset(const EstNdsVorsatzKey& at) {
    const D named = randomPart(at);
    service.resetKennzahl(at.getSteuerSchluessel(), at.getJahr(), named.SachBereich,
                          named.UnterSachBereich, named.KennZahl);
    for (Row& row : rows_) {
      D& d = row.part;
      // Empty figures match as well: if all three are drawn empty, the parts without figures lose
      // LaengeKz and WertKz.
      if (row.at == at && d.SachBereich == named.SachBereich &&
          d.UnterSachBereich == named.UnterSachBereich && d.KennZahl == named.KennZahl) {
        d.SachBereich = d.UnterSachBereich = d.KennZahl = d.LaengeKz = d.WertKz = "";
      }
    }
  }

  void nameForms(const EstNdsVorsatzKey& at) {
    table_.setVordruckNameByVorsatzKey(at, {{100001, {"ESt1A", 1}}, {202305, {"N", 5}}});
    for (Row& row : rows_) {
      if (row.at != at) continue;
      D& d = row.part;
      if (d.FeldkennungAsLong == 100001) d.VordruckName = "ESt1A", d.VordruckSortNr = 1;
      if (d.FeldkennungAsLong == 202305) d.VordruckName = "N", d.VordruckSortNr = 5;
      // Refiles each part of the return under its present name, including those whose number is
      // not in the map.
      row.filedForm = d.VordruckName;
    }
  }

  void move(const EstNdsVorsatzKey& at, const SteuerSchluessel& to) {
    // Called before the check, so that moving an absent return is also tried and must change
    // nothing.
    service.changeSteuerSchluessel(at, to);
    if (!isStored(at)) return;
    std::vector<D> parts = take(at);
    for (D& part : parts) part.SteuerSchluessel = to;
    // The moved parts go behind those the target already has. A target that is new, or the same
    // return, ends up last in headers_.
    append({to, at.getJahr()}, parts);
  }

  void removeBiggerThan(const EstNdsVorsatzKey& at, int limit) {
    service.removeFeldBiggerThan(at, std::to_string(limit));
    if (!isStored(at)) return;
    std::vector<D> parts = take(at);
    std::erase_if(parts, [&](const D& d) { return d.FeldkennungAsLong > limit; });
    // The header is put back even if no part is left, so the return stays stored, but it moves to
    // the end of headers_.
    append(at, parts);
  }

  void removeReturn(const EstNdsVorsatzKey& at) {
    service.removeEstNds(at);
    take(at);
  }

  bool isStored(const EstNdsVorsatzKey& at) const { return std::ranges::count(headers_, at) > 0; }

  void append(const EstNdsVorsatzKey& at, const std::vector<D>& parts) {
    // A return that is already known keeps its place in headers_.
    if (!isStored(at)) headers_.push_back(at);
    for (const D& part : parts) rows_.push_back({at, part, part.VordruckName});
  }

  std::vector<D> take(const EstNdsVorsatzKey& at) {
    std::vector<D> parts;
    // The parts are copied out before the rows are erased. For an absent return the result is
    // empty and nothing changes.
    for (const Row& row : rows_) {
      if (row.at == at) parts.push_back(row.part);
    }
    std::erase_if(rows_, [&](const Row& row) { return row.at == at; });
    std::erase(headers_, at);
    return parts;
  }

  D randomPart(const EstNdsVorsatzKey& at) {
    // Initialisers in braces are evaluated from left to right. With parentheses the order of the
    // draws would be left to the compiler, and the same seed could give other parts.
    D d{at.getSteuerSchluessel(), at.getJahr(), pick(kFelder), pick(kNumbers), pick(kNumbers)};
    d.VordruckName = pick(kVordrucke);
    d.SachBereich = pick(kFigures);
    d.UnterSachBereich = pick(kFigures);
    d.KennZahl = pick(kFigures);
    // The serial number tells parts with equal keys apart when only their Wert is compared.
    d.Wert = d.WertKz = d.LaengeKz = std::to_string(++serial_);
    return d;
  }

  // Not a distribution: those differ between standard libraries.
  template <class T>
  const T& pick(const std::vector<T>& values) {
    // The list must not be empty, since the remainder of a division by zero is undefined.
    return values[random_() % values.size()];
  }

  std::mt19937 random_{2008};
  int serial_ = 0;
  std::vector<EstNdsVorsatzKey> headers_;
  std::vector<Row> rows_;
  EstNdsDatenteilTabelle& table_ = *getEstNdsDatenteilTabelle();
};

TEST_F(RandomSteps, TheIndexesAnswerAsAPlainListDoes) {
  for (int i = 0; i < 2000; ++i) {
    step();
    // Looks at all four returns, not just the one touched, so a step that disturbs another return
    // is noticed.
    for (const EstNdsVorsatzKey& at : kReturns) compare(at);
    // A failed ASSERT in compare leaves only that function; this one ends the run at the first
    // step that went wrong.
    ASSERT_FALSE(HasFailure()) << "after step " << i;
  }
}

}  // namespace
