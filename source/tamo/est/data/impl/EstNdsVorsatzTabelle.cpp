/*
 * Keeps one header for each tax case and year in `rows_` and hands out copies, so a caller's edits
 * reach the table only through `store` or the change functions. Content flags are raised in the
 * stored row by `storeVorsatzFlags`, and `store` carries them over a replacement with the help of
 * `setFlags`. Each row also has a running number from `arrivals_`, by which `findOne` picks its
 * header.
 */
#include "tamo/est/data/impl/EstNdsVorsatzTabelle.h"

#include <algorithm>
#include <utility>

#include "tamo/est/data/impl/ContentFlags.h"
#include "tamo/frame/KeyText.h"
#include "tamo/frame/Log.h"
#include "tamo/frame/SortByKey.h"
#include "tamoutil/Numbers.h"

namespace {

constexpr tamo::Log kLog("tamodata.tamo.est.data.impl.EstNdsVorsatzTabelle");

// Shared by `findAll` and `orderBySteuerSchluesselJahr`, so that both keep the same order. The
// parts are compared as texts.
std::pair<std::string, std::string> sortKey(const EstNdsVorsatz& vorsatz) {
  return {vorsatz.SteuerSchluessel.toString(), vorsatz.Jahr};
}

bool isOfTaxCaseInLand(const EstNdsVorsatz& vorsatz, const SteuerSchluessel& steuerSchluessel,
                       BufaLandEnum land) {
  // The year is not compared, so one call can match several headers. Since `substr` starts at 0,
  // an empty or one-character `FaNr` is compared as it is and does not throw.
  return tamo::KeyText::of(vorsatz.SteuerSchluessel) == tamo::KeyText::of(steuerSchluessel) &&
         vorsatz.FaNr.substr(0, 2) == tamoutil::long2String(land);
}

}  // namespace

EstNdsVorsatzTabelle::EstNdsVorsatzTabelle() { kLog.construction("EstNdsVorsatzTabelle()"); }

EstNdsVorsatzTabelle::~EstNdsVorsatzTabelle() { kLog.destruction("EstNdsVorsatzTabelle()"); }

void EstNdsVorsatzTabelle::store(const EstNdsVorsatz& vorsatz) {
  const auto scope = kLog.method("store");
  EstNdsVorsatz copy = vorsatz;
  // Must run before the row is overwritten, since it reads the flags from the old header. For a
  // new key the caller's flags stay.
  setFlags(*this, copy);
  Row& row = rows_.obtain(copy.SteuerSchluessel, copy.Jahr);
  row.vorsatz = std::move(copy);
  // 0 marks a row that `obtain` has just created. After storing A, B and A again, A still has 1
  // and B has 2; if A is removed and stored anew, it gets 3 and B becomes the earliest.
  if (row.arrival == 0) row.arrival = ++arrivals_;
}

void EstNdsVorsatzTabelle::storeVorsatzFlags(const EstNdsVorsatzKey& key,
                                             const std::string& feldkennung,
                                             long feldkennungAsLong) {
  const auto scope = kLog.method("storeVorsatzFlags");
  // A missing header is not created for the sake of its flags.
  if (Row* row = rows_.find(key)) {
    tamo::raiseContentFlags(row->vorsatz.flags, feldkennung, feldkennungAsLong);
  }
}

EstNdsVorsatz EstNdsVorsatzTabelle::findByKey(const EstNdsVorsatzKey& key) {
  const auto scope = kLog.method("findByKey");
  const Row* row = rows_.find(key);
  return row ? row->vorsatz : EstNdsVorsatz();
}

bool EstNdsVorsatzTabelle::contains(const EstNdsVorsatzKey& key) {
  const auto scope = kLog.method("findByKey");
  const Row* row = rows_.find(key);
  // A stored header that is itself null counts as absent, although its row exists.
  return row && !row->vorsatz.isNull;
}

EstNdsVorsatz EstNdsVorsatzTabelle::findOne() {
  const auto scope = kLog.method("findOne");
  // Looks at every row. The numbers are unique, so there are no ties, and an empty table gives
  // `end`.
  const auto earliest =
      std::ranges::min_element(rows_, {}, [](const auto& entry) { return entry.second.arrival; });
  return earliest == rows_.end() ? EstNdsVorsatz() : earliest->second.vorsatz;
}

std::vector<EstNdsVorsatz> EstNdsVorsatzTabelle::findAll() {
  const auto scope = kLog.method("findAll");
  std::vector<EstNdsVorsatz> all;
  for (const auto& [key, row] : rows_) all.push_back(row.vorsatz);
  tamo::sortByKey(all, sortKey);
  return all;
}

void EstNdsVorsatzTabelle::removeByKey(const EstNdsVorsatzKey& key) {
  const auto scope = kLog.method("removeByKey");
  rows_.erase(key);
}

void EstNdsVorsatzTabelle::removeAll() {
  const auto scope = kLog.method("removeAll");
  // `arrivals_` is not set back, so numbers are never used twice.
  rows_.clear();
}

void EstNdsVorsatzTabelle::changeUebermittlungsZeitpunktByKey(const EstNdsVorsatzKey& key,
                                                              const std::string& datum,
                                                              const std::string& zeit) {
  const auto scope = kLog.method("changeUebermittlungsZeitpunktByKey");
  if (Row* row = rows_.find(key)) {
    row->vorsatz.UebermittlungsDatum = datum;
    row->vorsatz.UebermittlungsZeit = zeit;
  }
}

void EstNdsVorsatzTabelle::changeVorgangBySteuerSchluesselBufaLand(
    const SteuerSchluessel& steuerSchluessel, BufaLandEnum land, const std::string& neuerVorgang) {
  const auto scope = kLog.method("findBySteuerSchluesselBufaLand");
  // Rows are found by tax case and year together, so a search across years has to visit them all.
  // `Vorgang` is no part of that key, and changing it in place leaves the map intact.
  for (auto& [key, row] : rows_) {
    if (isOfTaxCaseInLand(row.vorsatz, steuerSchluessel, land)) row.vorsatz.Vorgang = neuerVorgang;
  }
}

void EstNdsVorsatzTabelle::changeVorgangBySteuerSchluesselBufaLandAlterVorgang(
    const SteuerSchluessel& steuerSchluessel, BufaLandEnum land, const std::string& alterVorgang,
    const std::string& neuerVorgang) {
  const auto scope = kLog.method("findBySteuerSchluesselBufaLandVorgang");
  for (auto& [key, row] : rows_) {
    if (isOfTaxCaseInLand(row.vorsatz, steuerSchluessel, land) &&
        row.vorsatz.Vorgang == alterVorgang) {
      row.vorsatz.Vorgang = neuerVorgang;
    }
  }
}

void setFlags(EstNdsVorsatzTabelle& tabelle, EstNdsVorsatz& vorsatz) {
  if (const auto* row = tabelle.rows_.find(vorsatz.SteuerSchluessel, vorsatz.Jahr)) {
    // The stored flags replace those of `vorsatz` and are not merged with them.
    vorsatz.flags = row->vorsatz.flags;
  }
}

bool orderBySteuerSchluesselJahr::operator()(EstNdsVorsatz a, EstNdsVorsatz b) {
  return sortKey(a) < sortKey(b);
}
