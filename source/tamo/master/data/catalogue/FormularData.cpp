#include "tamo/master/data/catalogue/FormularData.h"

#include "tamo/master/data/catalogue/Tables.h"

CatalogueContainer<t_formular> FormularData::formularContainer{};

void FormularData::initialize() { formularContainer = tamo::catalogue::kFormulare; }

CatalogueContainer<t_formular>* FormularData::getFormularContainer() {
  if (formularContainer.count == 0) initialize();
  return &formularContainer;
}
