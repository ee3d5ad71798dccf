/*
 * Lists the form copies that occur in a stored return, once each, by walking its data parts and
 * looking up the form for the sort id. The result is ordered by form and then by copy number.
 */
#include <string_view>
#include <utility>

#include "tamo/est/data/EstNdsDataService.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/frame/SortByKey.h"
#include "tamo/print/data/PrintOrders.h"
#include "tamo/print/data/impl/PrintDataServiceImpl.h"
#include "tamo/print/data/impl/PrintLog.h"
#include "tamoutil/Numbers.h"

namespace {

auto sortKey(const PrintVordruck& copy) {
  return std::pair(copy.Sort, tamoutil::string2Long(copy.LfdNrVordruck));
}

}  // namespace

bool orderPrintVordruckForPrint::operator()(PrintVordruck a, PrintVordruck b) {
  return sortKey(a) < sortKey(b);
}

std::vector<PrintVordruck> PrintDataServiceImpl::getVordruckeByVordruckNamen(
    const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
    std::set<std::string>& vordruckNamen) {
  const auto scope = tamo::kPrintServiceLog.method("getVordruckeByVordruckNamen");
  std::vector<PrintVordruck> copies;
  // Holds views into the data parts, so it is only good while the loop keeps them alive.
  std::set<std::pair<std::string_view, std::string_view>> seen;
  for (const EstNdsDatenteil& part :
       getEstNdsDataService()->viewEstNdsDatenteile({steuerSchluessel, jahr})) {
    if (part.isTechnical()) continue;
    // An empty set of names means no filter: all forms are taken.
    if (!vordruckNamen.empty() && !vordruckNamen.contains(part.VordruckName)) continue;
    // Stands before the form lookup, so a copy with 50 parts costs one lookup, also when its form
    // turns out to be unknown.
    if (!seen.insert({part.VordruckName, part.LfdNrVordruck}).second) continue;

    const Formular formular =
        getMasterDataService()->getFormularByJahrAndVordruckName(jahr, part.VordruckName);
    if (formular.isNull) continue;
    copies.emplace_back(steuerSchluessel, jahr, part.VordruckName, part.LfdNrVordruck,
                        formular.SortId);
  }
  tamo::sortByKey(copies, sortKey);
  return copies;
}
