#include "tamo/master/data/catalogue/FeldData.h"

#include "tamo/master/data/catalogue/Tables.h"

CatalogueContainer<t_feld_jahr_index> FeldData::indexContainer{};
CatalogueContainer<t_feldkennung> FeldData::feldkennungContainer{};
FeldtextContainer FeldData::feldtextIndicesContainer{};

void FeldData::initialize() {
  indexContainer = tamo::catalogue::kFelder;
  feldkennungContainer = tamo::catalogue::kFeldkennungen;
  feldtextIndicesContainer = tamo::catalogue::kFeldtexte;
}

CatalogueContainer<t_feld_jahr_index>* FeldData::getIndexContainer() {
  if (indexContainer.count == 0) initialize();
  return &indexContainer;
}

CatalogueContainer<t_feldkennung>* FeldData::getFeldkennungContainer() {
  if (feldkennungContainer.count == 0) initialize();
  return &feldkennungContainer;
}

FeldtextContainer* FeldData::getFeldtextContainer() {
  if (feldtextIndicesContainer.count == 0) initialize();
  return &feldtextIndicesContainer;
}
