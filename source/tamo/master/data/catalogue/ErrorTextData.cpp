#include "tamo/master/data/catalogue/ErrorTextData.h"

#include "tamo/master/data/catalogue/Tables.h"

CatalogueContainer<t_error_text> ErrorTextData::container{};

void ErrorTextData::initialize() { container = tamo::catalogue::kFehlertexte; }

CatalogueContainer<t_error_text>* ErrorTextData::getContainer() {
  if (container.count == 0) initialize();
  return &container;
}
