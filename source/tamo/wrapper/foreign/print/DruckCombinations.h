#pragma once

#include <iosfwd>

#include "tamo/Export.h"
#include "tamo/wrapper/foreign/print/DruckBlockInfo.h"
#include "tamo/wrapper/foreign/print/DruckBlocktextInfo.h"
#include "tamo/wrapper/foreign/print/DruckEndsDInfo.h"
#include "tamo/wrapper/foreign/print/DruckEndsVInfo.h"
#include "tamo/wrapper/foreign/print/DruckFeldInfo.h"
#include "tamo/wrapper/foreign/print/DruckFeldtextInfo.h"
#include "tamo/wrapper/foreign/print/DruckFormularInfo.h"
#include "tamo/wrapper/foreign/print/DruckKennzahlInfo.h"

// The print records made of several C records. Each part is a base, and since the parts share
// member names, it is reached through that base: `druck.FormularInfo::Sort`. A null record leaves
// its part at the defaults.

/// A block text with its form.
class TAMODATA_API DruckBlocktextFormularInfo : public DruckBlocktextInfo,
                                                public DruckFormularInfo {
 public:
  DruckBlocktextFormularInfo() = default;
  DruckBlocktextFormularInfo(const DB_Blocktexte* blocktext, const DB_Formular* formular);
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const DruckBlocktextFormularInfo& druck);

/// A used block line with one of its texts.
class TAMODATA_API DruckBlockBlocktextFormularInfo : public DruckBlocktextFormularInfo,
                                                     public DruckBlockInfo {
 public:
  DruckBlockBlocktextFormularInfo() = default;
  DruckBlockBlocktextFormularInfo(const DB_Block* block, const DB_Blocktexte* blocktext,
                                  const DB_Formular* formular);
};

TAMODATA_API std::ostream& operator<<(std::ostream& out,
                                      const DruckBlockBlocktextFormularInfo& druck);

/// A data part with all that is needed to place and label it.
class TAMODATA_API DruckEndsVEndsDFeldFormularFeldtextInfo : public DruckEndsVInfo,
                                                             public DruckEndsDInfo,
                                                             public DruckFeldInfo,
                                                             public DruckFormularInfo,
                                                             public DruckFeldtextInfo {
 public:
  DruckEndsVEndsDFeldFormularFeldtextInfo() = default;
  DruckEndsVEndsDFeldFormularFeldtextInfo(const DB_EndsV* endsV, const DB_EndsD* endsD,
                                          const DB_Feld* feld, const DB_Formular* formular,
                                          const DB_Feldtexte* feldtext);
};

TAMODATA_API std::ostream& operator<<(std::ostream& out,
                                      const DruckEndsVEndsDFeldFormularFeldtextInfo& druck);

/// A block line in which a form copy has something to print. The library fills only year, form and
/// block of the field, `ZeilenIndex` of the data part and `Sort` of the form.
class TAMODATA_API DruckEndsVEndsDFeldFormularKennzahlInfo : public DruckEndsVInfo,
                                                             public DruckEndsDInfo,
                                                             public DruckFeldInfo,
                                                             public DruckFormularInfo,
                                                             public DruckKennzahlInfo {
 public:
  DruckEndsVEndsDFeldFormularKennzahlInfo() = default;
  DruckEndsVEndsDFeldFormularKennzahlInfo(const DB_EndsV* endsV, const DB_EndsD* endsD,
                                          const DB_Feld* feld, const DB_Formular* formular,
                                          const DB_Kennzahl* kennzahl);
};

TAMODATA_API std::ostream& operator<<(std::ostream& out,
                                      const DruckEndsVEndsDFeldFormularKennzahlInfo& druck);
