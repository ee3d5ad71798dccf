/*
 * Selects the print texts of the requested fields through the shared search in
 * `selectByFeldAndForm` and supplies the function that copies the text members.
 */
#include "tamo/master/data/impl/FeldtextTabelle.h"

#include "tamo/frame/Log.h"
#include "tamo/master/data/catalogue/FeldData.h"
#include "tamo/master/data/impl/Lookup.h"

namespace {

constexpr tamo::Log kLog("tamodata.tamo.master.data.impl.FeldtextTabelle");

void fillFeldtext(Feldtext& feldtext, const t_feldtext& record) {
  feldtext.Druckwert = record.druckwert;
  feldtext.Sort = record.sort;
  feldtext.VpeDfId = record.vpeDfId;
  feldtext.Text = record.text;
}

}  // namespace

FeldtextTabelle::FeldtextTabelle() { kLog.construction("FeldtextTabelle()"); }

FeldtextTabelle::~FeldtextTabelle() { kLog.destruction("FeldtextTabelle()"); }

tamo::FeldJahrMap<Feldtext> FeldtextTabelle::findByJahrFeldAndVordruckSortIdList(
    JahrEnum jahr, std::unordered_map<long, short>& feldSortIds) {
  // With the entry 100001 and form 5, the record of code 100001 is taken only if its own form is
  // 5, and is then keyed by the year and `0100001`.
  return tamo::selectByFeldAndForm(FeldData::getFeldtextContainer()->ofYear(jahr), jahr,
                                   feldSortIds, fillFeldtext);
}
