#include "tamo/wrapper/foreign/print/DruckCombinations.h"

#include "tamo/wrapper/foreign/print/DruckRecord.h"

DruckBlocktextFormularInfo::DruckBlocktextFormularInfo(const DB_Blocktexte* blocktext,
                                                       const DB_Formular* formular)
    : DruckBlocktextInfo(blocktext), DruckFormularInfo(formular) {}

std::ostream& operator<<(std::ostream& out, const DruckBlocktextFormularInfo& druck) {
  return tamo::printBases<BlocktextInfo, FormularInfo>(out, "DruckBlocktextFormularInfo", druck);
}

DruckBlockBlocktextFormularInfo::DruckBlockBlocktextFormularInfo(const DB_Block* block,
                                                                 const DB_Blocktexte* blocktext,
                                                                 const DB_Formular* formular)
    : DruckBlocktextFormularInfo(blocktext, formular), DruckBlockInfo(block) {}

std::ostream& operator<<(std::ostream& out, const DruckBlockBlocktextFormularInfo& druck) {
  return tamo::printBases<BlockInfo, BlocktextInfo, FormularInfo>(
      out, "DruckBlockBlocktextFormularInfo", druck);
}

DruckEndsVEndsDFeldFormularFeldtextInfo::DruckEndsVEndsDFeldFormularFeldtextInfo(
    const DB_EndsV* endsV, const DB_EndsD* endsD, const DB_Feld* feld, const DB_Formular* formular,
    const DB_Feldtexte* feldtext)
    : DruckEndsVInfo(endsV),
      DruckEndsDInfo(endsD),
      DruckFeldInfo(feld),
      DruckFormularInfo(formular),
      DruckFeldtextInfo(feldtext) {}

std::ostream& operator<<(std::ostream& out, const DruckEndsVEndsDFeldFormularFeldtextInfo& druck) {
  return tamo::printBases<EstNdsVorsatzInfo, EstNdsDatenteilInfo, FeldInfo, FormularInfo,
                          FeldtextInfo>(out, "DruckEndsVEndsDFeldFormularFeldtextInfo", druck);
}

DruckEndsVEndsDFeldFormularKennzahlInfo::DruckEndsVEndsDFeldFormularKennzahlInfo(
    const DB_EndsV* endsV, const DB_EndsD* endsD, const DB_Feld* feld, const DB_Formular* formular,
    const DB_Kennzahl* kennzahl)
    : DruckEndsVInfo(endsV),
      DruckEndsDInfo(endsD),
      DruckFeldInfo(feld),
      DruckFormularInfo(formular),
      DruckKennzahlInfo(kennzahl) {}

std::ostream& operator<<(std::ostream& out, const DruckEndsVEndsDFeldFormularKennzahlInfo& druck) {
  return tamo::printBases<EstNdsVorsatzInfo, EstNdsDatenteilInfo, FeldInfo, FormularInfo,
                          KennzahlInfo>(out, "DruckEndsVEndsDFeldFormularKennzahlInfo", druck);
}
