/*
 * Keeps the Datenteile in one group per SteuerSchluessel and Jahr, each with a vector of parts and
 * several indexes that store positions in that vector. Creating appends a part and then files its
 * position; changing a part in place refiles the index whose key fields may have changed. Parts
 * are taken out only with their whole group, so the positions in the indexes stay valid. Code that
 * alters a key field of a stored part must refile it, or lookups will miss it.
 */
#include "tamo/est/data/impl/EstNdsDatenteilTabelle.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "tamo/est/data/impl/EstUtil.h"
#include "tamo/est/data/impl/RecordStoreLogs.h"

using tamo::IndexedDatenteile;
using tamo::kDatenteilLog;
using tamo::Position;

namespace {

/// The trace of a part that is about to be filed. Readers of the log know it in this wording, and
/// with each key's line repeating the keys before it.
void traceFiling(const IndexedDatenteile& stored, Position position) {
  const EstNdsDatenteil& datenteil = stored.datenteile[position];
  kDatenteilLog.debug("datenteil:", datenteil.toString());

  // One stream serves all the keys and is never emptied, so the order of the calls below fixes the
  // text of the log: the second line holds vorsatzKey and subKey, the seventh all seven keys.
  std::ostringstream keys;
  const auto traceKey = [&](const char* label, const auto& key) {
    // A stream that ran out of memory holds a key cut short: the lines that show it are lost.
    if (keys << key) kDatenteilLog.debug(label, keys.str());
  };
  traceKey("vorsatzKey:", datenteil.getVorsatzKey());
  traceKey("subKey:", datenteil.getSubKey());
  traceKey("key:", datenteil.getKey());
  traceKey("resetKennzahlKey:", EstUtil::getResetKennzahlKeyFromDatenteil(datenteil));
  traceKey("vorsatzFeldKey:", EstUtil::getVorsatzFeldKeyFromDatenteil(datenteil));
  traceKey("feldKey:", EstUtil::getFeldKeyFromDatenteil(datenteil));
  traceKey("vordruckKey:", EstUtil::getVordruckKeyFromDatenteil(datenteil));

  kDatenteilLog.debug("- foreign key index vorsatz");
  kDatenteilLog.debug("- add To indizes");
  kDatenteilLog.debug("- more detailed vorsatz key index");
  // Position 0 is the first part of its group, the only one for which these lines appear.
  if (position == 0) {
    kDatenteilLog.debug(
        "- vor vorsatzDatenteilSubKeyIndex[vorsatzKey] = EstNdsDatenteilSubHashMap()");
    // By now the stream holds all seven keys, not just the one that the label names.
    if (keys) kDatenteilLog.debug("- vorsatzKey", keys.str());
    kDatenteilLog.debug(
        "- nach vorsatzDatenteilSubKeyIndex[vorsatzKey] = EstNdsDatenteilSubHashMap()");
  }
  kDatenteilLog.debug(
      "- EstNdsDatenteilSubHashMap &datenteileEinesVorsatzes = "
      "vorsatzDatenteilSubKeyIndex[vorsatzKey];");
  kDatenteilLog.debug("- vor if");
  // True only while no part with this sub-key has been filed. That is why the trace has to run
  // before the part's own filing: afterwards the sub-key would be found every time.
  if (!stored.vorsatzDatenteilSubKeyIndex.first(tamo::subKeyOf(datenteil))) {
    kDatenteilLog.debug("- vor: = vector<long>()");
    kDatenteilLog.debug("- nach: = vector<long>()");
  }
  kDatenteilLog.debug("- nach if");
  kDatenteilLog.debug("- special key index for the reset of kennzahl");
  kDatenteilLog.debug("- special key index for a ESt feld");
  kDatenteilLog.debug("- special key index for felder of a vordruck with lfdNrVordruck");
  kDatenteilLog.debug("- special key index for the reset of kennzahl");
}

/// Completes the creation of a part that already stands at its position.
void fileCreated(IndexedDatenteile& stored, std::size_t position) {
  // The scope is opened here and not in the method create, so that parts of a list moved in as a
  // whole are logged like those created singly.
  const auto scope = kDatenteilLog.method("create");
  // The check spares building all the key texts for each part when debug logging is off.
  if (kDatenteilLog.isDebugEnabled()) traceFiling(stored, static_cast<Position>(position));
  stored.file(static_cast<Position>(position));
}

/// Runs `create` with 0 to `count` - 1.
template <class Create>
void createEach(std::size_t count, Create create) {
  const auto scope = kDatenteilLog.method("createList");
  kDatenteilLog.debug("begin for");
  for (std::size_t i = 0; i < count; ++i) {
    kDatenteilLog.debug("begin create(datenteil)");
    create(i);
    kDatenteilLog.debug("end create(datenteil)");
  }
  kDatenteilLog.debug("end for");
}

}  // namespace

EstNdsDatenteilTabelle::EstNdsDatenteilTabelle() {
  kDatenteilLog.construction("EstNdsDatenteilTabell()");
}

EstNdsDatenteilTabelle::~EstNdsDatenteilTabelle() {
  kDatenteilLog.destruction("EstNdsDatenteilTabell()");
}

void EstNdsDatenteilTabelle::create(const EstNdsDatenteil& datenteil) {
  // Unlike find, which can give null, obtain yields a group in any case, so the first part of a
  // return needs no special treatment.
  auto& stored = datenteileByVorsatz_.obtain(datenteil.SteuerSchluessel, datenteil.Jahr);
  stored.datenteile.push_back(datenteil);
  // The new part is the last one: in a group that now has three parts its position is 2.
  fileCreated(stored, stored.datenteile.size() - 1);
}

void EstNdsDatenteilTabelle::createList(const std::vector<EstNdsDatenteil>& datenteile) {
  // The copy is a temporary, which selects the rvalue overload, and the caller's list remains
  // unchanged.
  createList(std::vector(datenteile));
}

// Takes the list over in one move if it can, and otherwise creates the parts one by one. An empty
// list changes nothing and only logs the begin and end of the loop.
void EstNdsDatenteilTabelle::createList(std::vector<EstNdsDatenteil>&& datenteile) {
  // As a rule the list is a whole new return, and becomes its storage as it is.
  if (!datenteile.empty()) {
    auto& stored = datenteileByVorsatz_.obtain(datenteile[0].SteuerSchluessel, datenteile[0].Jahr);
    // Compares addresses: a part belongs if its own SteuerSchluessel and Jahr lead to the very
    // group obtained for the first part.
    const auto belongs = [&](const EstNdsDatenteil& datenteil) {
      return datenteileByVorsatz_.find(datenteil.SteuerSchluessel, datenteil.Jahr) == &stored;
    };
    // Both conditions are needed. Moving the list into a group that has parts would overwrite them
    // and leave the indexes pointing at the wrong ones, and a part of another Jahr would end up
    // under the wrong key. With two parts for 2020 and one for 2021, all three take the slow path
    // below.
    if (stored.datenteile.empty() && std::ranges::all_of(datenteile, belongs)) {
      stored.datenteile = std::move(datenteile);
      // Files the positions only after the move, because fileCreated reads each part from the
      // group's vector.
      createEach(stored.datenteile.size(), [&](std::size_t i) { fileCreated(stored, i); });
      return;
    }
  }
  // Here each part finds its own group, so the list may mix several returns.
  createEach(datenteile.size(), [&](std::size_t i) { create(datenteile[i]); });
}

// Overwrites the first part that has the same sub-key, even if there are doubles. If the group or
// the part is missing, nothing happens.
void EstNdsDatenteilTabelle::store(const EstNdsDatenteil& datenteil) {
  const auto scope = kDatenteilLog.method("store");
  auto* stored = datenteileByVorsatz_.find(datenteil.SteuerSchluessel, datenteil.Jahr);
  if (!stored) return;
  const auto position = stored->keyIndex.first(tamo::subKeyOf(datenteil));
  if (!position) return;

  EstNdsDatenteil& old = stored->datenteile[*position];
  if (kDatenteilLog.isDebugEnabled()) {
    // Logged before the assignment below, while the old value can still be read.
    kDatenteilLog.debug("Update Feldkennung ", datenteil.getKey(), " alterWert: ", old.getWert(),
                        " neuerWert: ", datenteil.getWert());
  }
  old = datenteil;
  // The part keeps its position and sub-key, so keyIndex still fits, but its Kennzahl fields may
  // be new and have to be filed again.
  stored->fileByKennzahl(*position);
}

void EstNdsDatenteilTabelle::setVordruckNameByVorsatzKey(
    const EstNdsVorsatzKey& key, const std::unordered_map<long, VordruckNameUndSortNr>& vordrucke) {
  const auto scope = kDatenteilLog.method("setVordruckNameByVorsatzKey");
  if (auto* stored = datenteileByVorsatz_.find(key)) {
    for (EstNdsDatenteil& datenteil : stored->datenteile) {
      const auto vordruck = vordrucke.find(datenteil.FeldkennungAsLong);
      // A field that the catalogue does not list keeps the name and sort number it had.
      if (vordruck == vordrucke.end()) continue;
      datenteil.VordruckName = vordruck->second.VordruckName;
      datenteil.VordruckSortNr = static_cast<std::uint32_t>(vordruck->second.SortNr);
    }
  }
  // Must follow the loop, because the index is rebuilt from the names just set.
  updateVordruckIndex(key);
}

void EstNdsDatenteilTabelle::updateVordruckIndex(const EstNdsVorsatzKey& key) {
  // Emptying the index first keeps parts from being found under their former Vordruck name or
  // twice under the same one.
  removeFromVordruckKeyByVorsatzKey(key);
  auto* stored = datenteileByVorsatz_.find(key);
  if (!stored) return;
  for (Position p = 0; p < stored->datenteile.size(); ++p) stored->fileByVordruck(p);
}

void EstNdsDatenteilTabelle::resetKennzahl(const EstNdsResetKennzahlKey& key) {
  const auto scope = kDatenteilLog.method("resetKennzahl");
  auto* stored = datenteileByVorsatz_.find(key);
  if (!stored) return;

  // Positions are gathered before any change, because fileByKennzahl alters the very index that
  // forEach walks through.
  std::vector<Position> positions;
  stored->resetKennzahlKeyIndex.forEach(
      {key.getSachBereich(), key.getUnterSachBereich(), key.getKennzahl()},
      [&](Position position) { positions.push_back(position); });
  for (const Position position : positions) {
    EstNdsDatenteil& datenteil = stored->datenteile[position];
    // Only the five Kennzahl fields are emptied. Feldkennung and the value of the field stay, so
    // the part can still be found by its key.
    datenteil.SachBereich.clear();
    datenteil.UnterSachBereich.clear();
    datenteil.KennZahl.clear();
    datenteil.LaengeKz.clear();
    datenteil.WertKz.clear();
    // The fields are cleared by now, so the part is refiled by its new state and no longer counts
    // for the old Kennzahl.
    stored->fileByKennzahl(position);
  }
}

void EstNdsDatenteilTabelle::removeAll() {
  const auto scope = kDatenteilLog.method("removeAll");
  datenteileByVorsatz_.clear();
}

void EstNdsDatenteilTabelle::removeByVorsatzKey(const EstNdsVorsatzKey& key) {
  const auto scope = kDatenteilLog.method("removeByVorsatzKey");
  removeFromKeyIndexByVorsatzKey(key);
  removeFromResetKennzahlKeyByVorsatzKey(key);
  removeFromVorsatzFeldKeyByVorsatzKey(key);
  removeFromVordruckKeyByVorsatzKey(key);
  removeFromFeldKeyByVorsatzKey(key);
  // Comes last: the calls above find the group by this key, and once it is erased they would have
  // nothing to clear. The parts themselves go with the group.
  datenteileByVorsatz_.erase(key);
}

void EstNdsDatenteilTabelle::removeFromKeyIndexByVorsatzKey(const EstNdsVorsatzKey& key) {
  const auto scope = kDatenteilLog.method("removeFromKeyIndexByVorsatzKey");
  clearIndex(key, &IndexedDatenteile::keyIndex);
}

void EstNdsDatenteilTabelle::removeFromResetKennzahlKeyByVorsatzKey(const EstNdsVorsatzKey& key) {
  const auto scope = kDatenteilLog.method("removeFromResetKennzahlKeyByVorsatzKey");
  clearIndex(key, &IndexedDatenteile::resetKennzahlKeyIndex);
}

void EstNdsDatenteilTabelle::removeFromVorsatzFeldKeyByVorsatzKey(const EstNdsVorsatzKey& key) {
  const auto scope = kDatenteilLog.method("removeFromVorsatzFeldKeyByVorsatzKey");
  clearIndex(key, &IndexedDatenteile::vorsatzFeldKeyIndex);
}

// Also the first step of updateVordruckIndex, which fills the index again right after. Called
// alone, it leaves the parts in place but no longer found by Vordruck.
void EstNdsDatenteilTabelle::removeFromVordruckKeyByVorsatzKey(const EstNdsVorsatzKey& key) {
  const auto scope = kDatenteilLog.method("removeFromVordruckKeyByVorsatzKey");
  clearIndex(key, &IndexedDatenteile::vordruckKeyIndex);
}

void EstNdsDatenteilTabelle::removeFromFeldKeyByVorsatzKey(const EstNdsVorsatzKey& key) {
  const auto scope = kDatenteilLog.method("removeFromFeldKeyByVorsatzKey");
  clearIndex(key, &IndexedDatenteile::feldKeyIndex);
}

// The member pointer picks which index of the group to empty, so the five removeFrom methods share
// this one lookup. An unknown key is no error and changes nothing.
void EstNdsDatenteilTabelle::clearIndex(const EstNdsVorsatzKey& key,
                                        tamo::PositionIndex IndexedDatenteile::*index) {
  if (auto* stored = datenteileByVorsatz_.find(key)) (stored->*index).clear();
}
