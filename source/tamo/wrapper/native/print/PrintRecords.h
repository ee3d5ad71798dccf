#pragma once

// The records that the print exports hand out. Every byte that holds no value is zero, so a text
// ends with a NUL unless its member says otherwise.

#include <stdint.h>

#include "tamo/frame/RecordLayout.h"
#include "tamo/wrapper/native/Records.h"

/// One line of a print block.
typedef struct DB_Block {
  char Jahr[5];
  char BlockNr[29];
  char VordruckName[10];  ///< No NUL when full.
  char BlockOberNr[29];   ///< The enclosing block.
  int32_t Verwendung;     ///< The exports write 1.
  char ZeilenIndex[3];
} DB_Block;

TAMODATA_OFFSET(DB_Block, BlockNr, 5);
TAMODATA_OFFSET(DB_Block, VordruckName, 34);
TAMODATA_OFFSET(DB_Block, BlockOberNr, 44);
TAMODATA_OFFSET(DB_Block, Verwendung, 76);
TAMODATA_OFFSET(DB_Block, ZeilenIndex, 80);
static_assert(sizeof(DB_Block) == 84, "layout");

/// One fixed text on a line of a print block.
typedef struct DB_Blocktexte {
  char Jahr[5];
  char BlockNr[29];
  char VordruckName[10];  ///< No NUL when full.
  int32_t Sort;
  int32_t VpeDfID;  ///< The id of its character format.
  char Text[1024];
  char ZeilenIndex[3];
  int32_t Verwendung;  ///< The exports write 0.
} DB_Blocktexte;

TAMODATA_OFFSET(DB_Blocktexte, BlockNr, 5);
TAMODATA_OFFSET(DB_Blocktexte, VordruckName, 34);
TAMODATA_OFFSET(DB_Blocktexte, Sort, 44);
TAMODATA_OFFSET(DB_Blocktexte, VpeDfID, 48);
TAMODATA_OFFSET(DB_Blocktexte, Text, 52);
TAMODATA_OFFSET(DB_Blocktexte, ZeilenIndex, 1076);
TAMODATA_OFFSET(DB_Blocktexte, Verwendung, 1080);
static_assert(sizeof(DB_Blocktexte) == 1084, "layout");

/// One character format. Its id is its position in the list of all formats, counted from 1.
typedef struct DB_VpeDf {
  char Schriftart[21];
  char Textausrichtung[3];
  char Fettdruck[3];
  char Unterstrichen[3];
  char Schriftgroesse[11];
  char Farbe[11];
} DB_VpeDf;

TAMODATA_OFFSET(DB_VpeDf, Textausrichtung, 21);
TAMODATA_OFFSET(DB_VpeDf, Fettdruck, 24);
TAMODATA_OFFSET(DB_VpeDf, Unterstrichen, 27);
TAMODATA_OFFSET(DB_VpeDf, Schriftgroesse, 30);
TAMODATA_OFFSET(DB_VpeDf, Farbe, 41);
static_assert(sizeof(DB_VpeDf) == 52, "layout");

/// Where a field is printed.
typedef struct DB_Feld {
  char Jahr[5];
  char Feldkennung[8];
  char BlockNr[29];
  char VordruckName[10];  ///< No NUL when full.
  int32_t Zeile;
  char Sonderzeile[4];
  int32_t Feld;  ///< The position within the line.
  int32_t VpeDfId;
  int32_t Sort;
} DB_Feld;

TAMODATA_OFFSET(DB_Feld, Feldkennung, 5);
TAMODATA_OFFSET(DB_Feld, BlockNr, 13);
TAMODATA_OFFSET(DB_Feld, VordruckName, 42);
TAMODATA_OFFSET(DB_Feld, Zeile, 52);
TAMODATA_OFFSET(DB_Feld, Sonderzeile, 56);
TAMODATA_OFFSET(DB_Feld, Feld, 60);
TAMODATA_OFFSET(DB_Feld, VpeDfId, 64);
TAMODATA_OFFSET(DB_Feld, Sort, 68);
static_assert(sizeof(DB_Feld) == 72, "layout");

/// The print text of a field.
typedef struct DB_Feldtexte {
  char Jahr[5];
  char Feldkennung[8];
  char VordruckName[11];
  int32_t Sort;
  int32_t VpeDfId;
  char Text[2049];
  char Druckwert;  ///< 'J' or 'N'.
} DB_Feldtexte;

TAMODATA_OFFSET(DB_Feldtexte, Feldkennung, 5);
TAMODATA_OFFSET(DB_Feldtexte, VordruckName, 13);
TAMODATA_OFFSET(DB_Feldtexte, Sort, 24);
TAMODATA_OFFSET(DB_Feldtexte, VpeDfId, 28);
TAMODATA_OFFSET(DB_Feldtexte, Text, 32);
TAMODATA_OFFSET(DB_Feldtexte, Druckwert, 2081);
static_assert(sizeof(DB_Feldtexte) == 2084, "layout");

/// One form of one year.
typedef struct DB_Formular {
  char Jahr[5];
  char VordruckName[11];
  int32_t Sort;  ///< The form's place in the print order.
} DB_Formular;

TAMODATA_OFFSET(DB_Formular, VordruckName, 5);
TAMODATA_OFFSET(DB_Formular, Sort, 16);
static_assert(sizeof(DB_Formular) == 20, "layout");

/// A data part with all that is needed to place and label it.
typedef struct PrintFeldStruct {
  DB_EndsV endsV;
  DB_EndsD endsD;
  DB_Feld feld;
  DB_Feldtexte feldtext;  ///< All zero for a field without print text.
  DB_Formular formular;
} PrintFeldStruct;

TAMODATA_OFFSET(PrintFeldStruct, endsD, 3601);
TAMODATA_OFFSET(PrintFeldStruct, feld, 5712);
TAMODATA_OFFSET(PrintFeldStruct, feldtext, 5784);
TAMODATA_OFFSET(PrintFeldStruct, formular, 7868);
static_assert(sizeof(PrintFeldStruct) == 7888, "layout");

/// A used block line with one of its texts.
typedef struct DB_FormularBlock {
  DB_Block block;
  DB_Blocktexte blocktext;  ///< All zero for a line without text.
  DB_Formular formular;
} DB_FormularBlock;

TAMODATA_OFFSET(DB_FormularBlock, blocktext, 84);
TAMODATA_OFFSET(DB_FormularBlock, formular, 1168);
static_assert(sizeof(DB_FormularBlock) == 1188, "layout");

/// A block line in which a form copy has something to print.
typedef struct DB_BlockZeile {
  char SteuerNr[14];
  char Jahr[5];
  char VordruckName[10];  ///< No NUL when full.
  char BlockNr[29];
  char ZeilenIndex[3];
  int32_t Sort;  ///< That of the form.
} DB_BlockZeile;

TAMODATA_OFFSET(DB_BlockZeile, Jahr, 14);
TAMODATA_OFFSET(DB_BlockZeile, VordruckName, 19);
TAMODATA_OFFSET(DB_BlockZeile, BlockNr, 29);
TAMODATA_OFFSET(DB_BlockZeile, ZeilenIndex, 58);
TAMODATA_OFFSET(DB_BlockZeile, Sort, 64);
static_assert(sizeof(DB_BlockZeile) == 68, "layout");

/// One copy of a form that the return uses.
typedef struct DB_Vordruck {
  char SteuerNr[14];
  char Jahr[5];
  char VordruckName[10];  ///< No NUL when full.
  char LfdNrVordruck[6];
  int32_t Sort;  ///< That of the form.
} DB_Vordruck;

TAMODATA_OFFSET(DB_Vordruck, Jahr, 14);
TAMODATA_OFFSET(DB_Vordruck, VordruckName, 19);
TAMODATA_OFFSET(DB_Vordruck, LfdNrVordruck, 29);
TAMODATA_OFFSET(DB_Vordruck, Sort, 36);
static_assert(sizeof(DB_Vordruck) == 40, "layout");
