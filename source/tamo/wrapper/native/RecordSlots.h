#pragma once

#include <string>

#include "tamo/est/data/RecordTexts.h"
#include "tamo/frame/Slots.h"
#include "tamo/wrapper/native/Records.h"

// Which member goes into which slot of `DB_EndsV` and `DB_EndsD`, for the record model and its
// `Info` twins alike. Their converters differ in how they treat the key, so it has its own
// functions. Both key classes trim what they are built from.
namespace tamo {

template <class Key, class Record>
Key readKey(const Record& record) {
  return Key(std::string(readSlot(record.StNr)), std::string(readSlot(record.SteuerId1)),
             std::string(readSlot(record.SteuerId2)));
}

/// Keeps the NUL bytes of short texts.
template <class Key, class Record>
Key readWholeKey(const Record& record) {
  return Key(std::string(readWholeSlot(record.StNr)), std::string(readWholeSlot(record.SteuerId1)),
             std::string(readWholeSlot(record.SteuerId2)));
}

template <class Record, class Key>
void writeKey(Record& record, const Key& key) {
  writeSlot(record.StNr, key.getSteuerNr());
  writeSlot(record.SteuerId1, key.getSteuerId1());
  writeSlot(record.SteuerId2, key.getSteuerId2());
}

template <class Record, class Key>
void writeBlankFilledKey(Record& record, const Key& key) {
  writeBlankFilledSlot(record.StNr, key.getSteuerNr());
  writeBlankFilledSlot(record.SteuerId1, key.getSteuerId1());
  writeBlankFilledSlot(record.SteuerId2, key.getSteuerId2());
}

/// Calls `visit(slot, member)` for all but the key and the open slot `ProgrammVersionKX`.
template <class EndsV, class Vorsatz, class Visit>
void forEachVorsatzSlot(EndsV& record, Vorsatz& vorsatz, Visit visit) {
  visit(record.VersionsNr, vorsatz.VersionsNr);
  visit(record.FaNr, vorsatz.FaNr);
  visit(record.OrdNrArt, vorsatz.OrdNrArt);
  visit(record.Jahr, vorsatz.Jahr);
  visit(record.UnterfallArt, vorsatz.UnterfallArt);
  visit(record.Vorgang, vorsatz.Vorgang);
  visit(record.UebermittlungsDatum, vorsatz.UebermittlungsDatum);
  visit(record.UebermittlungsZeit, vorsatz.UebermittlungsZeit);
  visit(record.ErstellDatum, vorsatz.ErstellDatum);
  visit(record.ErstellZeit, vorsatz.ErstellZeit);
  visit(record.IdNr, vorsatz.IdNr);
  visit(record.AbsName, vorsatz.AbsName);
  visit(record.AbsStr, vorsatz.AbsStr);
  visit(record.AbsPlz, vorsatz.AbsPlz);
  visit(record.AbsOrt, vorsatz.AbsOrt);
  visit(record.Copyright, vorsatz.Copyright);
  visit(record.Testmerker, vorsatz.Testmerker);
  visit(record.Telenummer, vorsatz.Telenummer);
  visit(record.ProgrammVersionEX, vorsatz.ProgrammVersionEX);
  visit(record.ArtAdrRueck, vorsatz.ArtAdrRueck);
  visit(record.AdrRueck, vorsatz.AdrRueck);
  visit(record.OeffSchl, vorsatz.OeffSchl);
}

/// Calls `visit(slot, member)` for all but `Wert` and the slots that say which data part it is.
template <class EndsD, class Datenteil, class Visit>
void forEachContentSlot(EndsD& record, Datenteil& datenteil, Visit visit) {
  visit(record.VordruckName, datenteil.VordruckName);
  visit(record.PrivateKennNummer, datenteil.PrivateKennNummer);
  visit(record.Format, datenteil.Format);
  visit(record.Laenge, datenteil.Laenge);
  visit(record.SachBereich, datenteil.SachBereich);
  visit(record.UnterSachBereich, datenteil.UnterSachBereich);
  visit(record.KennZahl, datenteil.KennZahl);
  visit(record.LaengeKz, datenteil.LaengeKz);
  visit(record.WertKz, datenteil.WertKz);
}

/// Every text but the key, each up to its NUL.
template <class Vorsatz>
void readTexts(const DB_EndsV& record, Vorsatz& vorsatz) {
  forEachVorsatzSlot(record, vorsatz, [](auto& slot, auto& member) { member = readSlot(slot); });
  vorsatz.ProgrammVersionKX = readOpenSlot(record.ProgrammVersionKX);
}

/// Every text but the key.
template <class Vorsatz>
void writeTexts(DB_EndsV& record, const Vorsatz& vorsatz) {
  forEachVorsatzSlot(record, vorsatz, [](auto& slot, auto& member) { writeSlot(slot, member); });
  writeOpenSlot(record.ProgrammVersionKX, vorsatz.ProgrammVersionKX);
}

/// The texts from `VordruckName` on, each up to its NUL.
template <class Datenteil>
void readContent(const DB_EndsD& record, Datenteil& datenteil) {
  forEachContentSlot(record, datenteil, [](auto& slot, auto& member) { member = readSlot(slot); });
  datenteil.Wert = readSlot(record.Wert);
}

/// Every text but the key. The value comes first: if `getWert` throws, nothing is written.
template <class Datenteil>
void writeTexts(DB_EndsD& record, const Datenteil& datenteil) {
  writeSlot(record.Wert, datenteil.getWert());
  writeSlot(record.Jahr, datenteil.Jahr);
  writeSlot(record.Feldkennung, feldkennungOf(datenteil));
  writeSlot(record.ZeilenIndex, datenteil.ZeilenIndex);
  writeSlot(record.LfdNrVordruck, datenteil.LfdNrVordruck);
  forEachContentSlot(record, datenteil, [](auto& slot, auto& member) { writeSlot(slot, member); });
}

}  // namespace tamo
