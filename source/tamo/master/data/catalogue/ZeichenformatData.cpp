#include "tamo/master/data/catalogue/ZeichenformatData.h"

#include "tamo/master/data/catalogue/Tables.h"

CatalogueContainer<t_zeichenformat> ZeichenformatData::zeichenformatContainer{};

void ZeichenformatData::initialize() { zeichenformatContainer = tamo::catalogue::kZeichenformate; }

CatalogueContainer<t_zeichenformat>* ZeichenformatData::getZeichenformatContainer() {
  if (zeichenformatContainer.count == 0) initialize();
  return &zeichenformatContainer;
}
