#pragma once

#include <cstddef>
#include <cstdint>

#include "tamo/Export.h"
#include "tamo/master/data/catalogue/Container.h"

/// One tax form of one year.
struct t_formular {
  std::int32_t jahr;
  char vordruckName[12];
  std::int32_t unterfallArt;
  std::int32_t sortId;  ///< Positive, and fits a short.
};
static_assert(sizeof(t_formular) == 24 && offsetof(t_formular, vordruckName) == 4 &&
              offsetof(t_formular, unterfallArt) == 16 && offsetof(t_formular, sortId) == 20);

/// The forms, ascending by year and then by lower-cased name. Within a year both the name and the
/// sort number are unique.
class TAMODATA_API FormularData {
 public:
  FormularData() = delete;

  static void initialize();
  static CatalogueContainer<t_formular>* getFormularContainer();

  static CatalogueContainer<t_formular> formularContainer;
};
