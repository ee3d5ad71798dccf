/*
 * Finds a tax office by its number and copies the stored record into a `Finanzamt`. The search and
 * the public conversion share one copying function, so both give the same entity for the same
 * record.
 */
#include "tamo/master/data/impl/FinanzamtTabelle.h"

#include "tamo/frame/Log.h"
#include "tamo/frame/Slots.h"
#include "tamo/master/data/catalogue/FinanzamtData.h"
#include "tamo/master/data/impl/Lookup.h"
#include "tamoutil/Numbers.h"

using tamo::readSlot;

namespace {

constexpr tamo::Log kLog("tamodata.tamo.master.data.impl.FinanzamtTabelle");

// Logs under the name of the public method `convertTypeToClass`, so that name also appears in the
// log for each successful `findByBufaNr`.
Finanzamt toFinanzamt(const t_finanzamt& record) {
  const auto scope = kLog.method("convertTypeToClass");
  // The record holds the number twice: `BufaNr` is the text copied here, while `bufaNr` is the
  // integer that the search compares. The two names differ only in the case of the first letter.
  Finanzamt finanzamt(std::string(readSlot(record.BufaNr)));
  finanzamt.Name = readSlot(record.Name);
  finanzamt.NamensErgaenzung = readSlot(record.NamensErgaenzung);
  finanzamt.Strasse = readSlot(record.Strasse);
  finanzamt.PLZ = readSlot(record.PLZ);
  finanzamt.Ort = readSlot(record.Ort);
  finanzamt.Telefon = readSlot(record.Telefon);
  finanzamt.Telefax = readSlot(record.Telefax);
  finanzamt.PLZGrosskunde = readSlot(record.PLZGrosskunde);
  finanzamt.PLZPostfach = readSlot(record.PLZPostfach);
  finanzamt.Postfach = readSlot(record.Postfach);
  // Two sets of bank details follow with the same six members each, told apart only by the suffix
  // 1 or 2.
  finanzamt.BLZ1 = readSlot(record.BLZ1);
  finanzamt.Konto1 = readSlot(record.Konto1);
  finanzamt.Bank1 = readSlot(record.Bank1);
  finanzamt.IBAN1 = readSlot(record.IBAN1);
  finanzamt.BIC1 = readSlot(record.BIC1);
  finanzamt.KontoBufaNr1 = readSlot(record.KontoBufaNr1);
  finanzamt.BLZ2 = readSlot(record.BLZ2);
  finanzamt.Konto2 = readSlot(record.Konto2);
  finanzamt.Bank2 = readSlot(record.Bank2);
  finanzamt.IBAN2 = readSlot(record.IBAN2);
  finanzamt.BIC2 = readSlot(record.BIC2);
  finanzamt.KontoBufaNr2 = readSlot(record.KontoBufaNr2);
  finanzamt.Oeffnungszeiten = readSlot(record.Oeffnungszeiten);
  finanzamt.EMail = readSlot(record.EMail);
  finanzamt.EMail2 = readSlot(record.EMail2);
  finanzamt.Internet = readSlot(record.Internet);
  finanzamt.Internet2 = readSlot(record.Internet2);
  finanzamt.Hinweis = readSlot(record.Hinweis);
  finanzamt.HauptBufaNr = readSlot(record.HauptBufaNr);
  finanzamt.AussenstelleHinweis = readSlot(record.AussenstelleHinweis);
  return finanzamt;
}

}  // namespace

FinanzamtTabelle::FinanzamtTabelle() { kLog.construction("FinanzamtTabelle()"); }

FinanzamtTabelle::~FinanzamtTabelle() { kLog.destruction("FinanzamtTabelle()"); }

Finanzamt FinanzamtTabelle::findByBufaNr(const std::string& bufaNr) {
  const auto scope = kLog.method("findByBufaNr");
  // The text is reduced to a plain number first, so there is no separate branch for a text that
  // holds none; whatever number results must match a record exactly.
  const t_finanzamt* record =
      tamo::findSorted(tamo::entries(*FinanzamtData::getFinanzamtContainer()), &t_finanzamt::bufaNr,
                       tamoutil::parseLeading(bufaNr));
  // The null check has to come first because the conversion dereferences the record.
  return record ? toFinanzamt(*record) : Finanzamt();
}

Finanzamt FinanzamtTabelle::convertTypeToClass(t_finanzamt* record) { return toFinanzamt(*record); }
