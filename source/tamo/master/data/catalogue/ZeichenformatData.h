#pragma once

#include <cstddef>
#include <cstdint>

#include "tamo/Export.h"
#include "tamo/master/data/catalogue/Container.h"

/// One character format of the printed texts; a vpeDfId of another record is its id.
struct t_zeichenformat {
  std::int32_t id;
  char schriftart[21];
  char textausrichtung[3];
  char fettdruck[3];
  char unterstrichen[3];
  char schriftgroesse[11];
  char farbe[11];
};
static_assert(sizeof(t_zeichenformat) == 56 && offsetof(t_zeichenformat, schriftart) == 4 &&
              offsetof(t_zeichenformat, textausrichtung) == 25 &&
              offsetof(t_zeichenformat, fettdruck) == 28 &&
              offsetof(t_zeichenformat, unterstrichen) == 31 &&
              offsetof(t_zeichenformat, schriftgroesse) == 34 &&
              offsetof(t_zeichenformat, farbe) == 45);

/// The character formats, strictly ascending by id.
class TAMODATA_API ZeichenformatData {
 public:
  ZeichenformatData() = delete;

  static void initialize();
  static CatalogueContainer<t_zeichenformat>* getZeichenformatContainer();

  static CatalogueContainer<t_zeichenformat> zeichenformatContainer;
};
