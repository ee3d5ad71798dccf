/*
 * Turns the two record tables into CSV text, one appendCsvLine call per record. The Vorsatz dump
 * and the Datenteil dump are independent and leave the tables unchanged. Neither writes a heading
 * line, so a reader knows a column only by its place, and an empty table gives an empty string.
 */
#include "tamo/est/data/impl/EstNdsDataServiceImpl.h"
#include "tamo/est/data/impl/EstNdsDatenteilTabelle.h"
#include "tamo/est/data/impl/EstNdsVorsatzTabelle.h"
#include "tamo/est/data/impl/RecordStoreLogs.h"
#include "tamo/frame/Csv.h"
#include "tamo/frame/DatabaseCore.h"

using tamo::kEstNdsLog;

std::string EstNdsDataServiceImpl::dumpAllVorsaetzeAsCSV() {
  const auto scope = kEstNdsLog.method("dumpAllVorsaetzeAsCSV");
  std::string csv;
  for (const EstNdsVorsatz& v : getEstNdsVorsatzTabelle()->findAll()) {
    // The order of this list is the column order, 24 values per record. SteuerSchluessel and Jahr
    // stand fourth and fifth here but first and second in the Datenteil dump, which matters when
    // the two are joined.
    tamo::appendCsvLine(csv, {v.VersionsNr,
                              v.FaNr,
                              v.OrdNrArt,
                              v.SteuerSchluessel.toString(),
                              v.Jahr,
                              v.UnterfallArt,
                              v.Vorgang,
                              v.UebermittlungsDatum,
                              v.UebermittlungsZeit,
                              v.ErstellDatum,
                              v.ErstellZeit,
                              v.IdNr,
                              v.AbsName,
                              v.AbsStr,
                              v.AbsPlz,
                              v.AbsOrt,
                              v.Copyright,
                              v.Testmerker,
                              v.Telenummer,
                              v.ProgrammVersionKX,
                              v.ProgrammVersionEX,
                              v.ArtAdrRueck,
                              v.AdrRueck,
                              v.OeffSchl});
  }
  return csv;
}

std::string EstNdsDataServiceImpl::dumpAllDatenteileAsCSV() {
  const auto scope = kEstNdsLog.method("dumpAllDatenteileAsCSV");
  std::string csv;
  // The loop runs over pointers from viewAll, so the parts are read where they stand and must not
  // be changed until it ends.
  for (const EstNdsDatenteil* d : getEstNdsDatenteilTabelle()->viewAll()) {
    tamo::appendCsvLine(
        csv,
        {d->SteuerSchluessel.toString(), d->Jahr, d->Feldkennung, d->ZeilenIndex, d->LfdNrVordruck,
         d->VordruckName, d->PrivateKennNummer, d->Format, d->Laenge, d->getWert(), d->SachBereich,
         d->UnterSachBereich, d->KennZahl, d->LaengeKz, d->WertKz});
  }
  return csv;
}
