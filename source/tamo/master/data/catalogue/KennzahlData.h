#pragma once

#include <cstddef>
#include <cstdint>

#include "tamo/Export.h"
#include "tamo/master/data/catalogue/Container.h"
#include "tamo/master/data/catalogue/VordruckEnum.h"

/// The key figure of one row of a field, shared by all years and form copies in which it is the
/// same.
struct t_kennzahl {
  std::int32_t feldkennung;
  std::uint32_t zeilenindex;
  char sachbereich[4];
  char untersachbereich[7];
  char kennzahl[4];
  char format;
  std::int32_t fuehrende0;  ///< 1 to print leading zeros.
  char sonderDruck[11];
  char maxLaenge[5];
  char eingefKZ;  ///< The insertion mark: ' ', 'P', 'S', 'J' or 'E'.
  char MZI[7];    ///< How many rows the field may have.
  VordruckEnum vordruckEnum;
};
static_assert(sizeof(t_kennzahl) == 56 && offsetof(t_kennzahl, zeilenindex) == 4 &&
              offsetof(t_kennzahl, sachbereich) == 8 &&
              offsetof(t_kennzahl, untersachbereich) == 12 &&
              offsetof(t_kennzahl, kennzahl) == 19 && offsetof(t_kennzahl, format) == 23 &&
              offsetof(t_kennzahl, fuehrende0) == 24 && offsetof(t_kennzahl, sonderDruck) == 28 &&
              offsetof(t_kennzahl, maxLaenge) == 39 && offsetof(t_kennzahl, eingefKZ) == 44 &&
              offsetof(t_kennzahl, MZI) == 45 && offsetof(t_kennzahl, vordruckEnum) == 52);

/// The key figures of one form copy number in one year, strictly ascending by feldkennung and
/// zeilenindex. Every field code of a later copy's list also stands in the first list.
struct t_kennzahl_index {
  char name[12];  ///< Year and copy number, as in "2008_00001".
  std::int32_t lfdNrVordruck;
  std::int32_t count;
  const t_kennzahl* const* list;
};
static_assert(tamo::kWidePointers ||
              (sizeof(t_kennzahl_index) == 24 && offsetof(t_kennzahl_index, lfdNrVordruck) == 12 &&
               offsetof(t_kennzahl_index, count) == 16 && offsetof(t_kennzahl_index, list) == 20));

/// The lists of one year; position i holds the list of copy number i + 1.
struct t_lfd_nr_vordruck_index {
  char jahr[8];
  std::int32_t count;
  const t_kennzahl_index* const* list;
};
static_assert(tamo::kWidePointers || (sizeof(t_lfd_nr_vordruck_index) == 16 &&
                                      offsetof(t_lfd_nr_vordruck_index, count) == 8 &&
                                      offsetof(t_lfd_nr_vordruck_index, list) == 12));

/// The key figures of one year.
struct t_kennzahl_jahr_index {
  char jahr[8];
  std::int32_t jahrNummer;
  const t_lfd_nr_vordruck_index* lfdNrVordruckIndex;
};
static_assert(tamo::kWidePointers || (sizeof(t_kennzahl_jahr_index) == 16 &&
                                      offsetof(t_kennzahl_jahr_index, jahrNummer) == 8 &&
                                      offsetof(t_kennzahl_jahr_index, lfdNrVordruckIndex) == 12));

/// The key figures by year and form copy number.
class TAMODATA_API KennzahlData {
 public:
  KennzahlData() = delete;

  static void initialize();
  static CatalogueContainer<t_kennzahl_jahr_index>* getIndexContainer();

  static CatalogueContainer<t_kennzahl_jahr_index> indexContainer;
};
