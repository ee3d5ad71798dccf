/*
 * Answers the reading calls by querying the Vorsatz table, the Datenteil table or both. Where a
 * whole return is wanted, the Vorsatz is looked up first and decides the outcome: without it the
 * result is null or empty and the parts are not fetched. The views skip the copying but log under
 * the names of their get counterparts.
 */
#include "tamo/est/data/impl/EstNdsDataServiceImpl.h"
#include "tamo/est/data/impl/EstNdsDatenteilTabelle.h"
#include "tamo/est/data/impl/EstNdsVorsatzTabelle.h"
#include "tamo/est/data/impl/RecordStoreLogs.h"
#include "tamo/frame/DatabaseCore.h"

using tamo::kEstNdsLog;

EstNdsVorsatz EstNdsDataServiceImpl::getOneEstNdsVorsatz() {
  const auto scope = kEstNdsLog.method("getOneEstNdsVorsatz");
  return getEstNdsVorsatzTabelle()->findOne();
}

// Same lookup as getOneEstNdsVorsatz; the two differ only in the name they log.
EstNdsVorsatz EstNdsDataServiceImpl::getFirstEstNdsVorsatz() {
  const auto scope = kEstNdsLog.method("getFirstEstNdsVorsatz");
  return getEstNdsVorsatzTabelle()->findOne();
}

EstNdsVorsatz EstNdsDataServiceImpl::getEstNdsVorsatzByKey(const EstNdsVorsatzKey& key) {
  const auto scope = kEstNdsLog.method("getEstNdsVorsatzByKey");
  return getEstNdsVorsatzTabelle()->findByKey(key);
}

EstNds EstNdsDataServiceImpl::getEstNdsByKey(const EstNdsVorsatzKey& key) {
  const auto scope = kEstNdsLog.method("getEstNdsByKey");
  EstNds estNds(getEstNdsVorsatzTabelle()->findByKey(key));
  // Parts are fetched only for a Vorsatz that was found, so a null result has an empty list.
  if (!estNds.isNull) estNds.Datenteile = getEstNdsDatenteilTabelle()->findByVorsatzKey(key);
  return estNds;
}

std::span<const EstNdsDatenteil> EstNdsDataServiceImpl::viewEstNdsDatenteile(
    const EstNdsVorsatzKey& key) {
  const auto scope = kEstNdsLog.method("getEstNdsByKey");
  // Keeps the view in line with getEstNdsByKey: parts whose Vorsatz is missing are not shown.
  if (!getEstNdsVorsatzTabelle()->contains(key)) return {};
  return getEstNdsDatenteilTabelle()->viewByVorsatzKey(key);
}

EstNds EstNdsDataServiceImpl::getEstNdsByKeyOrderByVordruckSortNr(const EstNdsVorsatzKey& key) {
  const auto scope = kEstNdsLog.method("getEstNdsByKeyOrderByVordruckSortNr");
  EstNds estNds(getEstNdsVorsatzTabelle()->findByKey(key));
  if (!estNds.isNull) {
    // Differs from getEstNdsByKey only in the order of the parts. It depends on the VordruckSortNr
    // that addVordruckName fills in.
    estNds.Datenteile = getEstNdsDatenteilTabelle()->findByVorsatzKeyOrderByVordruckSortNr(key);
  }
  return estNds;
}

EstNds EstNdsDataServiceImpl::getFirstEstNdsFilterVordruck(const std::string& vordruckName) {
  const auto scope = kEstNdsLog.method("getFirstFilterVordruck");
  EstNds estNds(getEstNdsVorsatzTabelle()->findOne());
  if (!estNds.isNull) {
    // Uses the key of the Vorsatz just found, since the caller names only a Vordruck and no
    // return.
    estNds.Datenteile = getEstNdsDatenteilTabelle()->findByVorsatzKeyAndVordruck(
        estNds.Vorsatz.getKey(), vordruckName);
  }
  return estNds;
}

EstNdsDatenteil EstNdsDataServiceImpl::getEstNdsDatenteilByKey(const EstNdsDatenteilKey& key) {
  const auto scope = kEstNdsLog.method("getEstNdsDatenteilByKey");
  return getEstNdsDatenteilTabelle()->findFirstByKey(key);
}

const EstNdsDatenteil* EstNdsDataServiceImpl::viewEstNdsDatenteilByKey(
    const EstNdsDatenteilKey& key) {
  const auto scope = kEstNdsLog.method("getEstNdsDatenteilByKey");
  const EstNdsDatenteil* datenteil = getEstNdsDatenteilTabelle()->viewFirstByKey(key);
  // Maps a part marked isNull to nullptr, so callers have one test for "not there" instead of two.
  return datenteil && !datenteil->isNull ? datenteil : nullptr;
}

std::vector<EstNdsDatenteil> EstNdsDataServiceImpl::getEstNdsDatenteileOfVordruck(
    const EstNdsVorsatzKey& key, const std::string& vordruckName,
    const std::string& lfdNrVordruck) {
  // Opens no log scope here, because the view it calls already logs under this method's name.
  return tamo::copiesOf(viewEstNdsDatenteileOfVordruck(key, vordruckName, lfdNrVordruck));
}

std::vector<const EstNdsDatenteil*> EstNdsDataServiceImpl::viewEstNdsDatenteileOfVordruck(
    const EstNdsVorsatzKey& key, const std::string& vordruckName,
    const std::string& lfdNrVordruck) {
  const auto scope = kEstNdsLog.method("getEstNdsDatenteileOfVordruck");
  return getEstNdsDatenteilTabelle()->viewByVordruckKey(
      {key.getSteuerSchluessel(), key.getJahr(), vordruckName, lfdNrVordruck});
}

std::set<std::string> EstNdsDataServiceImpl::getLfdNrsVordruckByKeyAndVordruckName(
    const EstNdsVorsatzKey& key, const std::string& vordruckName) {
  const auto scope = kEstNdsLog.method("getLfdNrsVordruckByKeyAndVordruckName");
  std::set<std::string> lfdNrs;
  for (const auto* d :
       getEstNdsDatenteilTabelle()->viewByVorsatzKeyAndVordruck(key, vordruckName)) {
    // Parts without a number are left out, and repeats fall together in the set: "1", "", "2", "1"
    // gives {"1", "2"}.
    if (!d->LfdNrVordruck.empty()) lfdNrs.insert(d->LfdNrVordruck);
  }
  return lfdNrs;
}
