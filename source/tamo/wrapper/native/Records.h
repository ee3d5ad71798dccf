#pragma once

#include <stdint.h>

#include "tamo/Export.h"
#include "tamo/frame/RecordLayout.h"

// The records in which a return crosses the C boundary. A character array holds a text of at most
// its size less one, filled with NUL bytes. The library never writes an array's last byte, except
// in `ProgrammVersionKX`, which holds up to five characters and no terminator byte; so zero a
// record before having it filled.
//
// The key texts `StNr`, `SteuerId1` and `SteuerId2` are blank-filled to their width instead, by the
// library and by the caller alike. `_WriteAllFields` reads those of its header record whole, NUL
// bytes included: in a zeroed record a tax ID left empty is eleven NUL characters of the key. No
// `SteuerFallSchluessel` then finds the return (`_ReadAllFields` gives null, `_checkFieldExists`
// 0), and `_FillDB_EndsD`, which ends the key texts at their NUL, throws for parts made the same
// way.

#ifdef __cplusplus
extern "C" {
#endif

/// The header of a return.
typedef struct DB_EndsV {
  char VersionsNr[5];
  char FaNr[5];
  char OrdNrArt[2];
  char StNr[14];
  char SteuerId1[12];
  char SteuerId2[12];
  char Jahr[5];
  char UnterfallArt[3];
  char Vorgang[3];
  char UebermittlungsDatum[9];
  char UebermittlungsZeit[7];
  char ErstellDatum[9];
  char ErstellZeit[7];
  char IdNr[6];
  char AbsName[46];
  char AbsStr[31];
  char AbsPlz[6];
  char AbsOrt[30];
  char Copyright[51];
  char Testmerker[10];
  char Telenummer[9];
  char ProgrammVersionKX[5];  ///< Up to five characters: it has no terminator byte.
  char ProgrammVersionEX[11];
  char ArtAdrRueck[11];
  char AdrRueck[291];
  char OeffSchl[3001];
} DB_EndsV;

/// One data part.
typedef struct DB_EndsD {
  char StNr[14];
  char SteuerId1[12];
  char SteuerId2[12];
  char Jahr[5];
  char Feldkennung[8];
  char ZeilenIndex[3];
  char LfdNrVordruck[6];
  char VordruckName[11];
  char PrivateKennNummer[11];
  char Format[2];
  char Laenge[4];
  char Wert[1001];  ///< Written as `Laenge` bytes 0x01 if the value has another length.
  char SachBereich[4];
  char UnterSachBereich[7];
  char KennZahl[4];
  char LaengeKz[4];
  char WertKz[1001];
} DB_EndsD;

/// A return as records. One from the library goes back through `_releaseNutzdatenStruct`.
typedef struct NutzdatenStruct {
  DB_EndsV endsV;
  int32_t anzahl;  ///< The number of records at `endsD`.
  DB_EndsD* endsD;
} NutzdatenStruct;

/// A return as its two fixed-width texts. The library fills short fields with NUL bytes, so the
/// first NUL need not end a text. One from the library goes back through
/// `_releaseEingangsdatenStruct`.
typedef struct EingangsdatenStruct {
  char* edsV;  ///< The header.
  char* edsD;  ///< The data parts.
} EingangsdatenStruct;

/// CR LF, the end of both texts.
extern TAMODATA_API const char* const END_OF_EINGANGSDATENSATZ;

/// A list of records, whose type the export that hands it out names. It goes back through
/// `_releaseTamoWrapperArray`, also when it is empty.
typedef struct TamoWrapperArray {
  int32_t count;
  void* items;  ///< Null when `count` is 0.
} TamoWrapperArray;

/// One key figure of a field.
typedef struct KennzahlStruct {
  char Jahr[5];
  char LfdNrVordruck[6];
  char Feldkennung[8];
  char Sachbereich[4];
  char UnterSachbereich[7];
  char Kennzahl[4];
  char Format;
  int32_t fuehrende0;  ///< 1 or 0.
  char sonderDruck[11];
  char maxLaenge[5];
  char eingefKZ;
  char MZI[5];
  char zeilenindex;   ///< A number, not a digit.
  char vordruckEnum;  ///< Likewise.
} KennzahlStruct;

#ifdef __cplusplus
}
#endif

TAMODATA_OFFSET(DB_EndsV, FaNr, 5);
TAMODATA_OFFSET(DB_EndsV, OrdNrArt, 10);
TAMODATA_OFFSET(DB_EndsV, StNr, 12);
TAMODATA_OFFSET(DB_EndsV, SteuerId1, 26);
TAMODATA_OFFSET(DB_EndsV, SteuerId2, 38);
TAMODATA_OFFSET(DB_EndsV, Jahr, 50);
TAMODATA_OFFSET(DB_EndsV, UnterfallArt, 55);
TAMODATA_OFFSET(DB_EndsV, Vorgang, 58);
TAMODATA_OFFSET(DB_EndsV, UebermittlungsDatum, 61);
TAMODATA_OFFSET(DB_EndsV, UebermittlungsZeit, 70);
TAMODATA_OFFSET(DB_EndsV, ErstellDatum, 77);
TAMODATA_OFFSET(DB_EndsV, ErstellZeit, 86);
TAMODATA_OFFSET(DB_EndsV, IdNr, 93);
TAMODATA_OFFSET(DB_EndsV, AbsName, 99);
TAMODATA_OFFSET(DB_EndsV, AbsStr, 145);
TAMODATA_OFFSET(DB_EndsV, AbsPlz, 176);
TAMODATA_OFFSET(DB_EndsV, AbsOrt, 182);
TAMODATA_OFFSET(DB_EndsV, Copyright, 212);
TAMODATA_OFFSET(DB_EndsV, Testmerker, 263);
TAMODATA_OFFSET(DB_EndsV, Telenummer, 273);
TAMODATA_OFFSET(DB_EndsV, ProgrammVersionKX, 282);
TAMODATA_OFFSET(DB_EndsV, ProgrammVersionEX, 287);
TAMODATA_OFFSET(DB_EndsV, ArtAdrRueck, 298);
TAMODATA_OFFSET(DB_EndsV, AdrRueck, 309);
TAMODATA_OFFSET(DB_EndsV, OeffSchl, 600);
static_assert(sizeof(DB_EndsV) == 3601, "layout");

TAMODATA_OFFSET(DB_EndsD, SteuerId1, 14);
TAMODATA_OFFSET(DB_EndsD, SteuerId2, 26);
TAMODATA_OFFSET(DB_EndsD, Jahr, 38);
TAMODATA_OFFSET(DB_EndsD, Feldkennung, 43);
TAMODATA_OFFSET(DB_EndsD, ZeilenIndex, 51);
TAMODATA_OFFSET(DB_EndsD, LfdNrVordruck, 54);
TAMODATA_OFFSET(DB_EndsD, VordruckName, 60);
TAMODATA_OFFSET(DB_EndsD, PrivateKennNummer, 71);
TAMODATA_OFFSET(DB_EndsD, Format, 82);
TAMODATA_OFFSET(DB_EndsD, Laenge, 84);
TAMODATA_OFFSET(DB_EndsD, Wert, 88);
TAMODATA_OFFSET(DB_EndsD, SachBereich, 1089);
TAMODATA_OFFSET(DB_EndsD, UnterSachBereich, 1093);
TAMODATA_OFFSET(DB_EndsD, KennZahl, 1100);
TAMODATA_OFFSET(DB_EndsD, LaengeKz, 1104);
TAMODATA_OFFSET(DB_EndsD, WertKz, 1108);
static_assert(sizeof(DB_EndsD) == 2109, "layout");

TAMODATA_OFFSET(KennzahlStruct, LfdNrVordruck, 5);
TAMODATA_OFFSET(KennzahlStruct, Feldkennung, 11);
TAMODATA_OFFSET(KennzahlStruct, Sachbereich, 19);
TAMODATA_OFFSET(KennzahlStruct, UnterSachbereich, 23);
TAMODATA_OFFSET(KennzahlStruct, Kennzahl, 30);
TAMODATA_OFFSET(KennzahlStruct, Format, 34);
TAMODATA_OFFSET(KennzahlStruct, fuehrende0, 36);
TAMODATA_OFFSET(KennzahlStruct, sonderDruck, 40);
TAMODATA_OFFSET(KennzahlStruct, maxLaenge, 51);
TAMODATA_OFFSET(KennzahlStruct, eingefKZ, 56);
TAMODATA_OFFSET(KennzahlStruct, MZI, 57);
TAMODATA_OFFSET(KennzahlStruct, zeilenindex, 62);
TAMODATA_OFFSET(KennzahlStruct, vordruckEnum, 63);
static_assert(sizeof(KennzahlStruct) == 64, "layout");

// Only the records that hold pointers differ between 32-bit and 64-bit builds.
TAMODATA_OFFSET(NutzdatenStruct, anzahl, 3604);
TAMODATA_OFFSET(NutzdatenStruct, endsD, 3608);
static_assert(sizeof(NutzdatenStruct) == 3608 + sizeof(void*), "layout");

TAMODATA_OFFSET(EingangsdatenStruct, edsD, sizeof(void*));
static_assert(sizeof(EingangsdatenStruct) == 2 * sizeof(void*), "layout");

TAMODATA_OFFSET(TamoWrapperArray, items, sizeof(void*));
static_assert(sizeof(TamoWrapperArray) == 2 * sizeof(void*), "layout");
