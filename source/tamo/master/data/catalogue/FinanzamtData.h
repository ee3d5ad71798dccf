#pragma once

#include <cstddef>
#include <cstdint>

#include "tamo/Export.h"
#include "tamo/master/data/catalogue/Container.h"

/// One tax office.
struct t_finanzamt {
  std::int32_t bufaNr;
  char BufaNr[5];  ///< bufaNr in four digits.
  char Name[101];
  char NamensErgaenzung[31];
  char Strasse[31];
  char PLZ[6];
  char Ort[25];
  char Telefon[21];
  char Telefax[21];
  char PLZGrosskunde[6];
  char PLZPostfach[6];
  char Postfach[11];
  char BLZ1[9];
  char Konto1[16];
  char Bank1[31];
  char IBAN1[23];
  char BIC1[12];
  char KontoBufaNr1[5];  ///< The office that holds the first account, or empty.
  char BLZ2[9];
  char Konto2[16];
  char Bank2[31];
  char IBAN2[23];
  char BIC2[12];
  char KontoBufaNr2[5];  ///< The office that holds the second account, or empty.
  char Oeffnungszeiten[101];
  char EMail[51];
  char EMail2[71];
  char Internet[61];
  char Internet2[71];
  char Hinweis[181];
  char HauptBufaNr[5];  ///< The main office of a branch, or empty.
  char AussenstelleHinweis[61];
};
static_assert(sizeof(t_finanzamt) == 1064 && offsetof(t_finanzamt, BufaNr) == 4 &&
              offsetof(t_finanzamt, Name) == 9 && offsetof(t_finanzamt, NamensErgaenzung) == 110 &&
              offsetof(t_finanzamt, Strasse) == 141 && offsetof(t_finanzamt, PLZ) == 172 &&
              offsetof(t_finanzamt, Ort) == 178 && offsetof(t_finanzamt, Telefon) == 203 &&
              offsetof(t_finanzamt, Telefax) == 224 &&
              offsetof(t_finanzamt, PLZGrosskunde) == 245 &&
              offsetof(t_finanzamt, PLZPostfach) == 251 && offsetof(t_finanzamt, Postfach) == 257 &&
              offsetof(t_finanzamt, BLZ1) == 268 && offsetof(t_finanzamt, Konto1) == 277 &&
              offsetof(t_finanzamt, Bank1) == 293 && offsetof(t_finanzamt, IBAN1) == 324 &&
              offsetof(t_finanzamt, BIC1) == 347 && offsetof(t_finanzamt, KontoBufaNr1) == 359 &&
              offsetof(t_finanzamt, BLZ2) == 364 && offsetof(t_finanzamt, Konto2) == 373 &&
              offsetof(t_finanzamt, Bank2) == 389 && offsetof(t_finanzamt, IBAN2) == 420 &&
              offsetof(t_finanzamt, BIC2) == 443 && offsetof(t_finanzamt, KontoBufaNr2) == 455 &&
              offsetof(t_finanzamt, Oeffnungszeiten) == 460 &&
              offsetof(t_finanzamt, EMail) == 561 && offsetof(t_finanzamt, EMail2) == 612 &&
              offsetof(t_finanzamt, Internet) == 683 && offsetof(t_finanzamt, Internet2) == 744 &&
              offsetof(t_finanzamt, Hinweis) == 815 && offsetof(t_finanzamt, HauptBufaNr) == 996 &&
              offsetof(t_finanzamt, AussenstelleHinweis) == 1001);

/// The tax offices, strictly ascending by bufaNr.
class TAMODATA_API FinanzamtData {
 public:
  FinanzamtData() = delete;

  static void initialize();
  static CatalogueContainer<t_finanzamt>* getFinanzamtContainer();

  static CatalogueContainer<t_finanzamt> finanzamtContainer;
};
