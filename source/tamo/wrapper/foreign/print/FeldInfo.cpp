#include "tamo/wrapper/foreign/print/FeldInfo.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const FeldInfo& feld) {
  return out << "FeldInfo:={Jahr=" << feld.Jahr << ", Feldkennung=" << feld.Feldkennung
             << ", VordruckName=" << feld.VordruckName << ", BlockNr=" << feld.BlockNr
             << ", Feld=" << feld.Feld << ", Sonderzeile=" << feld.Sonderzeile
             << ", VpeDfId=" << feld.VpeDfId << ", Zeile=" << feld.Zeile << ", Sort=" << feld.Sort
             << "}" << std::endl;
}
