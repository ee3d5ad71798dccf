#pragma once

#include "tamo/frame/RecordLayout.h"

/// A tax office. Every text ends with a NUL.
typedef struct Finanzamtsdaten {
  char BufaNr[5];
  char Name[31];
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
  char BLZ2[9];
  char Konto2[16];
  char Bank2[31];
  char Oeffnungszeiten[101];
  char EMail[51];
  char Internet[61];
} Finanzamtsdaten;

TAMODATA_OFFSET(Finanzamtsdaten, Name, 5);
TAMODATA_OFFSET(Finanzamtsdaten, NamensErgaenzung, 36);
TAMODATA_OFFSET(Finanzamtsdaten, Strasse, 67);
TAMODATA_OFFSET(Finanzamtsdaten, PLZ, 98);
TAMODATA_OFFSET(Finanzamtsdaten, Ort, 104);
TAMODATA_OFFSET(Finanzamtsdaten, Telefon, 129);
TAMODATA_OFFSET(Finanzamtsdaten, Telefax, 150);
TAMODATA_OFFSET(Finanzamtsdaten, PLZGrosskunde, 171);
TAMODATA_OFFSET(Finanzamtsdaten, PLZPostfach, 177);
TAMODATA_OFFSET(Finanzamtsdaten, Postfach, 183);
TAMODATA_OFFSET(Finanzamtsdaten, BLZ1, 194);
TAMODATA_OFFSET(Finanzamtsdaten, Konto1, 203);
TAMODATA_OFFSET(Finanzamtsdaten, Bank1, 219);
TAMODATA_OFFSET(Finanzamtsdaten, BLZ2, 250);
TAMODATA_OFFSET(Finanzamtsdaten, Konto2, 259);
TAMODATA_OFFSET(Finanzamtsdaten, Bank2, 275);
TAMODATA_OFFSET(Finanzamtsdaten, Oeffnungszeiten, 306);
TAMODATA_OFFSET(Finanzamtsdaten, EMail, 407);
TAMODATA_OFFSET(Finanzamtsdaten, Internet, 458);
static_assert(sizeof(Finanzamtsdaten) == 519, "layout");

/// The same with international bank details, notes and the main office.
typedef struct FinanzamtsdatenV2 {
  char BufaNr[5];
  char Name[31];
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
  char KontoBufaNr1[5];
  char BLZ2[9];
  char Konto2[16];
  char Bank2[31];
  char IBAN2[23];
  char BIC2[12];
  char KontoBufaNr2[5];
  char Oeffnungszeiten[101];
  char EMail[71];
  char Internet[71];
  char Hinweis[181];
  char HauptBufaNr[5];
  char AussenstelleHinweis[61];
} FinanzamtsdatenV2;

TAMODATA_OFFSET(FinanzamtsdatenV2, Name, 5);
TAMODATA_OFFSET(FinanzamtsdatenV2, NamensErgaenzung, 36);
TAMODATA_OFFSET(FinanzamtsdatenV2, Strasse, 67);
TAMODATA_OFFSET(FinanzamtsdatenV2, PLZ, 98);
TAMODATA_OFFSET(FinanzamtsdatenV2, Ort, 104);
TAMODATA_OFFSET(FinanzamtsdatenV2, Telefon, 129);
TAMODATA_OFFSET(FinanzamtsdatenV2, Telefax, 150);
TAMODATA_OFFSET(FinanzamtsdatenV2, PLZGrosskunde, 171);
TAMODATA_OFFSET(FinanzamtsdatenV2, PLZPostfach, 177);
TAMODATA_OFFSET(FinanzamtsdatenV2, Postfach, 183);
TAMODATA_OFFSET(FinanzamtsdatenV2, BLZ1, 194);
TAMODATA_OFFSET(FinanzamtsdatenV2, Konto1, 203);
TAMODATA_OFFSET(FinanzamtsdatenV2, Bank1, 219);
TAMODATA_OFFSET(FinanzamtsdatenV2, IBAN1, 250);
TAMODATA_OFFSET(FinanzamtsdatenV2, BIC1, 273);
TAMODATA_OFFSET(FinanzamtsdatenV2, KontoBufaNr1, 285);
TAMODATA_OFFSET(FinanzamtsdatenV2, BLZ2, 290);
TAMODATA_OFFSET(FinanzamtsdatenV2, Konto2, 299);
TAMODATA_OFFSET(FinanzamtsdatenV2, Bank2, 315);
TAMODATA_OFFSET(FinanzamtsdatenV2, IBAN2, 346);
TAMODATA_OFFSET(FinanzamtsdatenV2, BIC2, 369);
TAMODATA_OFFSET(FinanzamtsdatenV2, KontoBufaNr2, 381);
TAMODATA_OFFSET(FinanzamtsdatenV2, Oeffnungszeiten, 386);
TAMODATA_OFFSET(FinanzamtsdatenV2, EMail, 487);
TAMODATA_OFFSET(FinanzamtsdatenV2, Internet, 558);
TAMODATA_OFFSET(FinanzamtsdatenV2, Hinweis, 629);
TAMODATA_OFFSET(FinanzamtsdatenV2, HauptBufaNr, 810);
TAMODATA_OFFSET(FinanzamtsdatenV2, AussenstelleHinweis, 815);
static_assert(sizeof(FinanzamtsdatenV2) == 876, "layout");
