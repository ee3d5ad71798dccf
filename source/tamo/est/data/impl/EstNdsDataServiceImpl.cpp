/*
 * Stores, changes and removes tax returns, each made of one Vorsatz and its Datenteile, which live
 * in two tables under the same key of SteuerSchluessel and Jahr. The methods keep the tables in
 * step: a single part is accepted only if its Vorsatz exists, and moving or trimming a return
 * means reading it, removing it and storing it again. All of them end in calls to the tables or to
 * the error and master data services, since the object has no state of its own. Errors found for a
 * part go to the error service, and removeEstNds takes them away along with the return.
 */
#include "tamo/est/data/impl/EstNdsDataServiceImpl.h"

#include <string_view>
#include <utility>

#include "tamo/error/data/ErrorDataService.h"
#include "tamo/est/data/EstConstants.h"
#include "tamo/est/data/impl/EstNdsDatenteilTabelle.h"
#include "tamo/est/data/impl/EstNdsVorsatzTabelle.h"
#include "tamo/est/data/impl/EstUtil.h"
#include "tamo/est/data/impl/RecordStoreLogs.h"
#include "tamo/frame/Concat.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/frame/DatabaseCore.h"
#include "tamo/master/data/MasterDataService.h"
#include "tamoutil/Numbers.h"

using tamo::kEstNdsLog;

namespace {

/// "Feld mehrfach vorhanden."
constexpr long kDoubletError = 9980;

// Looks up the Vorsatz by the key that the part itself carries, so a part with a wrong Jahr counts
// as having none.
bool hasVorsatz(const EstNdsDatenteil& datenteil) {
  return getEstNdsVorsatzTabelle()->contains(datenteil.getVorsatzKey());
}

// Builds the text that is both logged and thrown. The label only tells the callers apart:
// createEstNdsDatenteil passes "SteuerSchluessel" and storeEstNdsDatenteil passes "Stnr".
std::string missingVorsatz(std::string_view label, const EstNdsDatenteil& datenteil) {
  return tamo::concat({"Vorsatz - ", label, ": ", datenteil.SteuerSchluessel.toString(),
                       ", Jahr: ", datenteil.Jahr, " does not exist!"});
}

}  // namespace

EstNdsDataServiceImpl::EstNdsDataServiceImpl() {
  kEstNdsLog.construction("EstNdsDataServiceImpl()");
}

EstNdsDataServiceImpl::~EstNdsDataServiceImpl() {
  kEstNdsLog.destruction("EstNdsDataServiceImpl()");
}

// The temporary copy selects the rvalue overload below, so this does not call itself, and the
// caller's object stays as it was.
void EstNdsDataServiceImpl::storeEstNds(const EstNds& estNds) { storeEstNds(EstNds(estNds)); }

void EstNdsDataServiceImpl::storeEstNds(EstNds&& estNds) {
  const auto scope = kEstNdsLog.method("storeEstNds");
  EstNdsVorsatzTabelle* vorsaetze = getEstNdsVorsatzTabelle();
  // The Vorsatz has to be in the table first, because the loop below sets flags on it through its
  // key.
  vorsaetze->store(estNds.Vorsatz);
  const EstNdsVorsatzKey key = estNds.Vorsatz.getKey();
  // Reads Feldkennung of each part, so it must run before the list is moved away below.
  for (const EstNdsDatenteil& datenteil : estNds.Datenteile) {
    vorsaetze->storeVorsatzFlags(key, datenteil.Feldkennung, datenteil.FeldkennungAsLong);
  }
  // createList adds to whatever parts the key already has. To replace a return, remove the old one
  // first, as changeSteuerSchluessel and removeFeldBiggerThan do; otherwise its parts are there
  // twice.
  getEstNdsDatenteilTabelle()->createList(std::move(estNds.Datenteile));
}

void EstNdsDataServiceImpl::storeEstNdsVorsatz(const EstNdsVorsatz& vorsatz) {
  const auto scope = kEstNdsLog.method("storeEstNdsVorsatz");
  getEstNdsVorsatzTabelle()->store(vorsatz);
}

void EstNdsDataServiceImpl::createEstNdsDatenteil(const EstNdsDatenteil& datenteil) {
  const auto scope = kEstNdsLog.method("createEstNdsDatenteil");
  kEstNdsLog.debug([&] { return datenteil.toString(); });
  if (!hasVorsatz(datenteil)) {
    const std::string message = missingVorsatz("SteuerSchluessel", datenteil);
    kEstNdsLog.warn("Vorsatz ist leer");
    kEstNdsLog.warn(message);
    // What is thrown is a std::string, not a std::exception, so only a handler for std::string or
    // a catch-all gets it.
    throw message;
  }
  getEstNdsDatenteilTabelle()->create(datenteil);
}

// Updates an existing part and never adds one. A missing Vorsatz throws a std::string, while a
// missing part is passed over silently.
void EstNdsDataServiceImpl::storeEstNdsDatenteil(const EstNdsDatenteil& datenteil) {
  const auto scope = kEstNdsLog.method("storeEstNdsDatenteil");
  if (!hasVorsatz(datenteil)) throw missingVorsatz("Stnr", datenteil);
  EstNdsDatenteilTabelle* datenteile = getEstNdsDatenteilTabelle();
  if (datenteile->contains(datenteil.getKey())) datenteile->store(datenteil);
}

void EstNdsDataServiceImpl::addVordruckName(const SteuerSchluessel& steuerSchluessel,
                                            const std::string& jahr) {
  const auto scope = kEstNdsLog.method("addVordruckName");
  const EstNdsVorsatzKey key(steuerSchluessel, jahr);
  EstNdsDatenteilTabelle* datenteile = getEstNdsDatenteilTabelle();
  // Collects the distinct field numbers of the return, so the catalogue for this year is asked
  // once for all of them and not once per part.
  std::set<long> felder = datenteile->findFeldkennungenByVorsatzKey(key);
  datenteile->setVordruckNameByVorsatzKey(
      key, getMasterDataService()->getVordruckNamenOfFelder(jahr, std::move(felder)));
}

bool EstNdsDataServiceImpl::checkDatenteileForDoublets(const SteuerSchluessel& steuerSchluessel,
                                                       const std::string& jahr) {
  const auto scope = kEstNdsLog.method("checkDoubleEstNdsDatenteile");
  const auto doubles =
      getEstNdsDatenteilTabelle()->findDoublesByVorsatzKey({steuerSchluessel, jahr});
  // The result tells whether doubles were found, not whether an error was newly recorded. A second
  // run over the same parts therefore returns true again, though storeDistinctErrorCode adds
  // nothing for parts that already have an error.
  for (const EstNdsDatenteilKey& key : doubles) storeDistinctErrorCode(key, kDoubletError);
  return !doubles.empty();
}

void EstNdsDataServiceImpl::storeDistinctErrorCode(const EstNdsDatenteilKey& key, long code) {
  const auto scope = kEstNdsLog.method("storeDistinctErrorCode");
  ErrorDataService* errors = getErrorDataService();
  if (!errors->getErrorCodeByDatenteil(key).isNull) return;
  errors->storeErrorCode(key.getSteuerSchluessel(), key.getJahr(), key.getFeldkennung(),
                         key.getZeilenIndex(), key.getLfdNrVordruck(), code);
}

void EstNdsDataServiceImpl::changeSteuerSchluessel(const EstNdsVorsatzKey& key,
                                                   const SteuerSchluessel& steuerSchluessel) {
  const auto scope = kEstNdsLog.method("changeSteuerSchluessel");
  // This is a full copy under the new SteuerSchluessel, taken before anything is removed. If the
  // key is unknown the copy is null and the tables stay untouched.
  EstNds moved(getEstNdsByKey(key), steuerSchluessel);
  if (moved.isNull) return;
  // Removal comes before storing so that the call also works when the new SteuerSchluessel equals
  // the old one. In the other order the removal would delete what had just been stored.
  getEstNdsDatenteilTabelle()->removeByVorsatzKey(key);
  getEstNdsVorsatzTabelle()->removeByKey(key);
  storeEstNds(std::move(moved));
}

void EstNdsDataServiceImpl::changeVorgang(const SteuerSchluessel& steuerSchluessel,
                                          BufaLandEnum land, const std::string& neuerVorgang) {
  const auto scope = kEstNdsLog.method("changeVorgang");
  getEstNdsVorsatzTabelle()->changeVorgangBySteuerSchluesselBufaLand(steuerSchluessel, land,
                                                                     neuerVorgang);
}

void EstNdsDataServiceImpl::changeVorgang(const SteuerSchluessel& steuerSchluessel,
                                          BufaLandEnum land, const std::string& alterVorgang,
                                          const std::string& neuerVorgang) {
  const auto scope = kEstNdsLog.method("changeVorgang - alter vorgang");
  getEstNdsVorsatzTabelle()->changeVorgangBySteuerSchluesselBufaLandAlterVorgang(
      steuerSchluessel, land, alterVorgang, neuerVorgang);
}

void EstNdsDataServiceImpl::setTelenummer(const EstNdsVorsatzKey& key,
                                          const std::string& telenummer) {
  const auto scope = kEstNdsLog.method("setTelenummer");
  EstNdsVorsatz vorsatz = getEstNdsByKey(key).Vorsatz;
  if (vorsatz.isNull) return;
  // For this kind of Vorsatz the SteuerSchluessel is itself built from the tax number and the
  // Telenummer. A new Telenummer therefore gives a new key, and the whole return has to move to
  // it.
  if (vorsatz.OrdNrArt == EST_NDS_VORSATZ_ORDNUNGSNUMMER) {
    const SteuerSchluessel ordnungsnummer(
        EstUtil::createOrdnungsnummer(vorsatz.SteuerSchluessel.getSteuerNr(), telenummer));
    changeSteuerSchluessel(key, ordnungsnummer);
    // Read again under the new key, because the copy at hand still carries the old
    // SteuerSchluessel and storing it would bring the old key back.
    vorsatz = getEstNdsVorsatzByKey({ordnungsnummer, key.getJahr()});
  }
  vorsatz.Telenummer = telenummer;
  storeEstNdsVorsatz(vorsatz);
}

void EstNdsDataServiceImpl::setUebermittlungsZeitpunkt(const EstNdsVorsatzKey& key,
                                                       const std::string& datum,
                                                       const std::string& zeit) {
  const auto scope = kEstNdsLog.method("setUebermittlungsZeitpunkt");
  getEstNdsVorsatzTabelle()->changeUebermittlungsZeitpunktByKey(key, datum, zeit);
}

void EstNdsDataServiceImpl::resetKennzahl(const SteuerSchluessel& steuerSchluessel,
                                          const std::string& jahr, const std::string& sachBereich,
                                          const std::string& unterSachBereich,
                                          const std::string& kennzahl) {
  const auto scope = kEstNdsLog.method("resetKennzahl");
  getEstNdsDatenteilTabelle()->resetKennzahl(
      {steuerSchluessel, jahr, sachBereich, unterSachBereich, kennzahl});
}

void EstNdsDataServiceImpl::removeEstNds(const EstNdsVorsatzKey& key) {
  const auto scope = kEstNdsLog.method("removeEstNds");
  getEstNdsVorsatzTabelle()->removeByKey(key);
  getEstNdsDatenteilTabelle()->removeByVorsatzKey(key);
  // Errors go too. If they stayed, a later return under the same key would inherit them, and
  // storeDistinctErrorCode would skip its new ones.
  getErrorDataService()->removeEstNds(key);
}

void EstNdsDataServiceImpl::removeFeldBiggerThan(const EstNdsVorsatzKey& key,
                                                 const std::string& limit) {
  const auto scope = kEstNdsLog.method("removeFeldBiggerThan");
  const auto biggest = tamoutil::parseWhole(limit);
  // A limit that does not parse as a whole number leaves the return as it is.
  if (!biggest) return;
  EstNds estNds = getEstNdsByKey(key);
  if (estNds.isNull) return;
  // The whole return is taken out and filed anew, because the part table finds its parts by
  // position and dropping single ones would shift the rest. The recorded errors of the return go
  // as well, even if no field exceeds the limit.
  removeEstNds(key);
  // The limit itself stays: with "100", field 100 is kept and field 101 is dropped.
  std::erase_if(estNds.Datenteile,
                [&](const EstNdsDatenteil& d) { return d.FeldkennungAsLong > *biggest; });
  storeEstNds(std::move(estNds));
}

void EstNdsDataServiceImpl::removeAll() {
  const auto scope = kEstNdsLog.method("removeAll");
  getEstNdsVorsatzTabelle()->removeAll();
  getEstNdsDatenteilTabelle()->removeAll();
}
