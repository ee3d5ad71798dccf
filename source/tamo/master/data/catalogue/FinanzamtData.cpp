#include "tamo/master/data/catalogue/FinanzamtData.h"

#include "tamo/master/data/catalogue/Tables.h"

CatalogueContainer<t_finanzamt> FinanzamtData::finanzamtContainer{};

void FinanzamtData::initialize() { finanzamtContainer = tamo::catalogue::kFinanzaemter; }

CatalogueContainer<t_finanzamt>* FinanzamtData::getFinanzamtContainer() {
  if (finanzamtContainer.count == 0) initialize();
  return &finanzamtContainer;
}
