#include "tamo/est/data/impl/IndexedDatenteile.h"

namespace tamo {

void IndexedDatenteile::file(Position position) {
  const EstNdsDatenteil& d = datenteile[position];
  keyIndex.file(subKeyOf(d), position);
  vorsatzDatenteilSubKeyIndex.file(subKeyOf(d), position);
  fileByKennzahl(position);
  feldKeyIndex.file({d.Feldkennung, d.LfdNrVordruck}, position);
  fileByVordruck(position);
  vorsatzFeldKeyIndex.file({d.Feldkennung}, position);
}

void IndexedDatenteile::fileByKennzahl(Position position) {
  const EstNdsDatenteil& d = datenteile[position];
  resetKennzahlKeyIndex.file({d.SachBereich, d.UnterSachBereich, d.KennZahl}, position);
}

void IndexedDatenteile::fileByVordruck(Position position) {
  const EstNdsDatenteil& d = datenteile[position];
  vordruckKeyIndex.file({d.VordruckName, d.LfdNrVordruck}, position);
}

DatenteilSelection IndexedDatenteile::select(const PositionIndex& index,
                                             const PositionIndex::Key& key) const {
  DatenteilSelection selection;
  index.forEach(key, [&](Position position) { selection.push_back(&datenteile[position]); });
  return selection;
}

}  // namespace tamo
