/*
 * Files the parts of one return under several keys and turns the hits of an index back into
 * pointers to the parts. The indexes hold positions in `datenteile`, so a part must keep its place
 * while it is filed.
 */
#include "tamo/est/data/impl/IndexedDatenteile.h"

namespace tamo {

void IndexedDatenteile::file(Position position) {
  // The part must already stand in `datenteile` at this position, since its keys are read from
  // there.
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

DatenteilSelection IndexedDatenteile::selectByFeldAndLfdNr(std::string_view feldkennung,
                                                           std::string_view lfdNrVordruck) const {
  const PositionIndex::Key feld{feldkennung};
  DatenteilSelection selection;
  const auto take = [&](Position position) { selection.push_back(&datenteile[position]); };
  // While the index of field and copy holds every part, it names the same parts in the same order
  // without a walk through all copies of the field.
  if (feldKeyIndex.size() == datenteile.size()) {
    feldKeyIndex.forEach({feldkennung, lfdNrVordruck}, [&](Position position) {
      // The field index still has a say: a part that is no longer filed there is left out, just as
      // in the other branch.
      if (vorsatzFeldKeyIndex.files(feld, position)) take(position);
    });
  } else {
    vorsatzFeldKeyIndex.forEach(feld, [&](Position position) {
      // The field index knows no copy numbers, so the part itself is asked.
      if (datenteile[position].LfdNrVordruck == lfdNrVordruck) take(position);
    });
  }
  return selection;
}

}  // namespace tamo
