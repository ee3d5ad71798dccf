#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "tamo/Export.h"
#include "tamo/master/data/catalogue/Container.h"

/// One field of one form with its print position, shared by all years in which it is the same.
struct t_feld {
  std::int32_t vordruckSortId;  ///< The form's sortId; fits a short.
  std::int32_t feldkennung;
  char blockNr[32];  ///< A block of the same form and year.
  std::int32_t zeile;
  std::int32_t feld;
  char sonderzeile[4];
  std::int32_t vpeDfId;
  std::int32_t sort;
};
static_assert(sizeof(t_feld) == 60 && offsetof(t_feld, feldkennung) == 4 &&
              offsetof(t_feld, blockNr) == 8 && offsetof(t_feld, zeile) == 40 &&
              offsetof(t_feld, feld) == 44 && offsetof(t_feld, sonderzeile) == 48 &&
              offsetof(t_feld, vpeDfId) == 52 && offsetof(t_feld, sort) == 56);

/// One named field list of a year, ascending by vordruckSortId and then by feldkennung. It is
/// empty in the years that do not have it.
struct t_feld_vordruck_index {
  char vordruckIndexName[16];
  std::int32_t count;
  const t_feld* const* list;
};
static_assert(tamo::kWidePointers || (sizeof(t_feld_vordruck_index) == 24 &&
                                      offsetof(t_feld_vordruck_index, count) == 16 &&
                                      offsetof(t_feld_vordruck_index, list) == 20));

/// The fields of one year.
struct t_feld_jahr_index {
  char jahrText[8];
  std::int32_t jahr;
  std::int32_t count;  ///< Of the vordruckIndices in use.
  std::int32_t start;  ///< The sum of nFelder over the earlier years.
  std::int32_t nFelder;
  /// The union of the lists, strictly ascending by feldkennung and followed by a null pointer.
  const t_feld* const* allFelder;
  /// The same names in every year, ascending in lower case.
  t_feld_vordruck_index vordruckIndices[51];

  std::span<const t_feld* const> felder() const {
    return {allFelder, static_cast<std::size_t>(nFelder)};
  }
  std::span<const t_feld_vordruck_index> lists() const {
    return {vordruckIndices, static_cast<std::size_t>(count)};
  }
};
static_assert(tamo::kWidePointers ||
              (sizeof(t_feld_jahr_index) == 1252 && offsetof(t_feld_jahr_index, jahr) == 8 &&
               offsetof(t_feld_jahr_index, count) == 12 &&
               offsetof(t_feld_jahr_index, start) == 16 &&
               offsetof(t_feld_jahr_index, nFelder) == 20 &&
               offsetof(t_feld_jahr_index, allFelder) == 24 &&
               offsetof(t_feld_jahr_index, vordruckIndices) == 28));

/// The description of a field code, the same in all years. Every field has one.
struct t_feldkennung {
  std::int32_t feldkennung;
  const char* beschreibung;  ///< Never empty.
};
static_assert(tamo::kWidePointers ||
              (sizeof(t_feldkennung) == 8 && offsetof(t_feldkennung, beschreibung) == 4));

/// The print text of one field in one year. Not every field has one.
struct t_feldtext {
  std::int32_t feldkennung;
  std::int16_t vordruckSortId;
  char druckwert;  ///< 'J' or 'N'.
  std::int32_t sort;
  std::int32_t vpeDfId;
  const char* text;
};
static_assert(tamo::kWidePointers ||
              (sizeof(t_feldtext) == 20 && offsetof(t_feldtext, vordruckSortId) == 4 &&
               offsetof(t_feldtext, druckwert) == 6 && offsetof(t_feldtext, sort) == 8 &&
               offsetof(t_feldtext, vpeDfId) == 12 && offsetof(t_feldtext, text) == 16));

/// The range of one year among the field texts.
struct t_feldtext_jahr_index {
  char jahrText[8];
  std::int32_t jahr;
  std::int32_t first;
  std::int32_t last;  ///< Inclusive.
  std::int32_t count;
};
static_assert(sizeof(t_feldtext_jahr_index) == 24 && offsetof(t_feldtext_jahr_index, jahr) == 8 &&
              offsetof(t_feldtext_jahr_index, first) == 12 &&
              offsetof(t_feldtext_jahr_index, last) == 16 &&
              offsetof(t_feldtext_jahr_index, count) == 20);

/// The field texts of all years, and the year index into them.
struct FeldtextContainer {
  std::int32_t count;  ///< Of the indices.
  const t_feldtext_jahr_index* indices;
  const t_feldtext* list;

  /// The texts of the year with that JahrEnum value, strictly ascending by feldkennung.
  std::span<const t_feldtext> ofYear(std::size_t jahr) const {
    return {list + indices[jahr].first, static_cast<std::size_t>(indices[jahr].count)};
  }
};

/// The fields by year, their descriptions and their print texts.
class TAMODATA_API FeldData {
 public:
  FeldData() = delete;

  static void initialize();
  static CatalogueContainer<t_feld_jahr_index>* getIndexContainer();
  /// Strictly ascending by feldkennung.
  static CatalogueContainer<t_feldkennung>* getFeldkennungContainer();
  static FeldtextContainer* getFeldtextContainer();

  static CatalogueContainer<t_feld_jahr_index> indexContainer;
  static CatalogueContainer<t_feldkennung> feldkennungContainer;
  static FeldtextContainer feldtextIndicesContainer;
};
