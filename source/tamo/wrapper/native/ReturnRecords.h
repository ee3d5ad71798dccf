#pragma once

#include <cstdint>
#include <string>

#include "tamo/wrapper/native/CHeap.h"
#include "tamo/wrapper/native/RecordSlots.h"

// A return as C records: what `EstNdsConverter` and `EstNdsInfoConverter` have in common.
namespace tamo {

/// Writes a header into a `DB_EndsV`, or a data part into a `DB_EndsD`.
template <class Record, class Source>
void writeRecord(Record& record, const Source& source) {
  writeTexts(record, source);
  writeBlankFilledKey(record, source.SteuerSchluessel);
}

template <class Vorsatz>
Vorsatz readVorsatz(const DB_EndsV& record) {
  Vorsatz vorsatz(readWholeKey<decltype(Vorsatz::SteuerSchluessel)>(record), "");
  readTexts(record, vorsatz);
  vorsatz.Jahr = readWholeSlot(record.Jahr);
  vorsatz.setAdrRueck(vorsatz.AdrRueck);
  return vorsatz;
}

/// The data part of a record, under the given tax case, year and field code.
template <class Datenteil, class Key>
Datenteil readDatenteil(const DB_EndsD& record, const Key& key, std::string_view jahr,
                        std::string_view feldkennung) {
  Datenteil datenteil(key, std::string(jahr), std::string(feldkennung),
                      std::string(readWholeSlot(record.ZeilenIndex)),
                      std::string(readWholeSlot(record.LfdNrVordruck)));
  readContent(record, datenteil);
  return datenteil;
}

/// The data part of a record, under the record's own tax case, year and field code.
template <class Datenteil>
Datenteil readDatenteil(const DB_EndsD& record) {
  using Key = decltype(Datenteil::SteuerSchluessel);
  return readDatenteil<Datenteil>(record, readWholeKey<Key>(record), readWholeSlot(record.Jahr),
                                  readWholeSlot(record.Feldkennung));
}

/// Fills the two blocks and joins them. The caller owns the result.
template <class Return>
NutzdatenStruct* writeNutzdaten(const Return& nds, CPtr<NutzdatenStruct> nutzdaten,
                                CPtr<DB_EndsD> records) {
  writeRecord(nutzdaten->endsV, nds.Vorsatz);
  DB_EndsD* record = records.get();
  for (const auto& datenteil : nds.Datenteile) writeRecord(*record++, datenteil);
  nutzdaten->anzahl = static_cast<std::int32_t>(nds.Datenteile.size());
  nutzdaten->endsD = records.release();
  return nutzdaten.release();
}

/// Each data part is `read(record, header)`.
template <class Return, class Read>
Return readNutzdaten(const NutzdatenStruct* nutzdaten, Read read) {
  if (!nutzdaten || nutzdaten->anzahl < 0) return {};
  Return nds(readVorsatz<decltype(Return::Vorsatz)>(nutzdaten->endsV));
  const std::span records(nutzdaten->endsD, nutzdaten->endsD ? nutzdaten->anzahl : 0);
  nds.Datenteile.reserve(records.size());
  for (const DB_EndsD& record : records) nds.Datenteile.push_back(read(record, nds.Vorsatz));
  return nds;
}

}  // namespace tamo
