#include "tamo/master/data/catalogue/KennzahlData.h"

#include "tamo/master/data/catalogue/Tables.h"

CatalogueContainer<t_kennzahl_jahr_index> KennzahlData::indexContainer{};

void KennzahlData::initialize() { indexContainer = tamo::catalogue::kKennzahlen; }

CatalogueContainer<t_kennzahl_jahr_index>* KennzahlData::getIndexContainer() {
  if (indexContainer.count == 0) initialize();
  return &indexContainer;
}
