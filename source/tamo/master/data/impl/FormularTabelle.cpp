/*
 * Copies the stored forms into three maps in the constructor and answers all queries from them.
 * One map is keyed by year and sort number, one by year and name as a joined text, and one groups
 * the forms by year for the filters on the case kind. The maps do not change after construction,
 * and the public methods return copies.
 */
#include "tamo/master/data/impl/FormularTabelle.h"

#include <algorithm>
#include <iterator>

#include "tamo/frame/KeyText.h"
#include "tamo/frame/Log.h"
#include "tamo/frame/Slots.h"
#include "tamo/master/data/catalogue/FormularData.h"
#include "tamoutil/Numbers.h"

namespace {

constexpr tamo::Log kLog("tamodata.tamo.master.data.impl.FormularTabelle");

}  // namespace

FormularTabelle::FormularTabelle() {
  const auto scope = kLog.construction("FormularTabelle()");
  // `emplace` keeps the first of several records with an equal key, whereas the list of the year
  // takes in each record.
  for (const t_formular& record : tamo::entries(*FormularData::getFormularContainer())) {
    Formular formular(record.jahr, static_cast<short>(record.sortId));
    formular.VordruckName = tamo::readSlot(record.vordruckName);
    formular.unterfallArt = record.unterfallArt;
    jahrSortIdMap_.emplace(formular.getKey(), formular);
    // The forms stay in stored order within their year. The promised order by name rests on this,
    // as nothing sorts them later.
    jahrMap_[formular.Jahr].push_back(formular);
    jahrVordruckNameMap_.emplace(formular.getStringKey(), formular);
  }
}

FormularTabelle::~FormularTabelle() { kLog.destruction("FormularTabelle()"); }

Formular FormularTabelle::findByJahrAndSortId(const std::string& jahr, short sortId) {
  const auto scope = kLog.method("findByJahrAndSortId");
  // The key holds the sort number unsigned, so the argument is cast to match; -1 would be looked
  // up as 65535.
  const auto found =
      jahrSortIdMap_.find({tamoutil::string2Long(jahr), static_cast<unsigned short>(sortId)});
  return found == jahrSortIdMap_.end() ? Formular() : found->second;
}

std::string FormularTabelle::findVordruckNameByJahrAndSortId(const std::string& jahr,
                                                             short sortId) {
  const auto scope = kLog.method("findVordruckNameByJahrAndSortId");
  return findByJahrAndSortId(jahr, sortId).VordruckName;
}

short FormularTabelle::findSortIdByJahrAndVordruckName(const std::string& jahr,
                                                       const std::string& vordruckName) {
  const auto scope = kLog.method("findSortIdByJahrAndVordruckName");
  // Finds a form only if this joined text equals what `getStringKey` gave in the constructor, so
  // the two ways of building the key must stay alike.
  const auto found = jahrVordruckNameMap_.find(tamo::KeyText(jahr, vordruckName).toString());
  // 0 stands for "not found", and `getFormularByJahrAndVordruckName` relies on that by accepting
  // only numbers above 0.
  return found == jahrVordruckNameMap_.end() ? short{0} : static_cast<short>(found->second.SortId);
}

bool FormularTabelle::checkByJahrAndUnterfallArt(const std::string& jahr,
                                                 const std::string& unterfallArt) {
  const auto scope = kLog.method("checkByJahrAndUnterfallArt");
  return !formsOf(jahr, unterfallArt).empty();
}

bool FormularTabelle::checkByUnterfallArt(const std::string& unterfallArt) {
  const auto scope = kLog.method("checkByUnterfallArt");
  const auto art = tamoutil::parseWhole(unterfallArt);
  return art && !yearsOf(*art).empty();
}

std::set<int> FormularTabelle::getSupportedVeranlagungszeitraeume(const std::string& unterfallArt) {
  const auto scope = kLog.method("getSupportedVeranlagungszeitraeume");
  const auto art = tamoutil::parseWhole(unterfallArt);
  if (!art) {
    // The other queries by case kind treat a text that is no number as a plain miss; only this one
    // logs it.
    kLog.error("Konnte unterfallArt nicht in int wert umwandeln");
    return {};
  }
  return yearsOf(*art);
}

std::vector<Formular> FormularTabelle::findByJahrAndUnterfallArt(const std::string& jahr,
                                                                 const std::string& unterfallArt) {
  const auto scope = kLog.method("findByJahrAndUnterfallArt");
  return formsOf(jahr, unterfallArt);
}

std::vector<Formular> FormularTabelle::formsOf(const std::string& jahr,
                                               const std::string& unterfallArt) const {
  const auto year = jahrMap_.find(tamoutil::string2Long(jahr));
  const auto art = tamoutil::parseWhole(unterfallArt);
  // Both checks must precede the filter, which dereferences the year's entry and the parsed kind.
  if (year == jahrMap_.end() || !art) return {};
  std::vector<Formular> forms;
  std::ranges::copy_if(year->second, std::back_inserter(forms),
                       [&](const Formular& formular) { return formular.unterfallArt == *art; });
  return forms;
}

// One matching form is enough for a year to count. The hash map has no useful order; the set
// returns the years ascending.
std::set<int> FormularTabelle::yearsOf(int unterfallArt) const {
  std::set<int> years;
  for (const auto& [jahr, forms] : jahrMap_) {
    if (std::ranges::find(forms, unterfallArt, &Formular::unterfallArt) != forms.end()) {
      years.insert(jahr);
    }
  }
  return years;
}
