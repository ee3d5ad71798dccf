#pragma once

#include <cstddef>
#include <cstdint>

#include "tamo/Export.h"
#include "tamo/master/data/catalogue/Container.h"

/// The message of one error number.
struct t_error_text {
  std::int32_t code;
  const char* text;  ///< Never empty; "&quote;" stands for a double quote, "<br>" for a line feed.
  std::int32_t isFormalerFehler;  ///< 1 or 0.
};
static_assert(tamo::kWidePointers ||
              (sizeof(t_error_text) == 12 && offsetof(t_error_text, text) == 4 &&
               offsetof(t_error_text, isFormalerFehler) == 8));

/// The error texts, strictly ascending by code.
class TAMODATA_API ErrorTextData {
 public:
  ErrorTextData() = delete;

  static void initialize();
  static CatalogueContainer<t_error_text>* getContainer();

  static CatalogueContainer<t_error_text> container;
};
