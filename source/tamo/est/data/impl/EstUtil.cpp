/*
 * Builds the lookup keys of a data part, joins an order number from two texts and tests a set of
 * numbers for gaps, all in static functions that keep no state.
 */
#include "tamo/est/data/impl/EstUtil.h"

#include <utility>

#include "tamo/frame/Log.h"

namespace {

constexpr tamo::Log kLog("tamodata.tamo.est.data.impl.EstUtil");

}  // namespace

EstUtil::EstUtil() { kLog.construction("EstUtil()"); }

EstUtil::~EstUtil() { kLog.destruction("EstUtil()"); }

EstNdsVordruckKey EstUtil::getVordruckKeyFromDatenteil(const EstNdsDatenteil& datenteil) {
  return {datenteil.SteuerSchluessel, datenteil.Jahr, datenteil.VordruckName,
          datenteil.LfdNrVordruck};
}

EstNdsVorsatzFeldKey EstUtil::getVorsatzFeldKeyFromDatenteil(const EstNdsDatenteil& datenteil) {
  return {datenteil.SteuerSchluessel, datenteil.Jahr, datenteil.Feldkennung};
}

EstNdsResetKennzahlKey EstUtil::getResetKennzahlKeyFromDatenteil(const EstNdsDatenteil& datenteil) {
  return {datenteil.SteuerSchluessel, datenteil.Jahr, datenteil.SachBereich,
          datenteil.UnterSachBereich, datenteil.KennZahl};
}

EstNdsFeldKey EstUtil::getFeldKeyFromDatenteil(const EstNdsDatenteil& datenteil) {
  return {datenteil.SteuerSchluessel, datenteil.Jahr, datenteil.Feldkennung,
          datenteil.LfdNrVordruck};
}

std::string EstUtil::createOrdnungsnummer(const std::string& stNr, const std::string& telenummer) {
  const auto scope = kLog.method("createOrdnungsnummer");
  // `substr` takes what is there and nothing is padded, so "123" and "4567" give "123456".
  return stNr.substr(0, 10) + telenummer.substr(0, 3);
}

bool EstUtil::checkSequenceSet(std::set<long> numbers) {
  // The set is sorted and free of duplicates, so n numbers from 1 to n leave no gap: {1, 2, 4}
  // ends in 4 but has 3 members and fails. Emptiness is tested first because `begin` may not be
  // read then.
  return numbers.empty() ||
         (*numbers.begin() == 1 && std::cmp_equal(*numbers.rbegin(), numbers.size()));
}
