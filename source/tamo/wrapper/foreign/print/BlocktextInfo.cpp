#include "tamo/wrapper/foreign/print/BlocktextInfo.h"

#include <ostream>

// The comma before the first label belongs to the text form.
std::ostream& operator<<(std::ostream& out, const BlocktextInfo& text) {
  return out << "BlocktextInfo:={, Jahr=" << text.getBlocktextJahr()
             << ", BlockNr=" << text.getBlocktextBlockNr()
             << ", VordruckName=" << text.getBlocktextVordruckName()
             << ", Sort=" << text.getBlocktextSort() << ", VpeDfID=" << text.getBlocktextVpeDfID()
             << ", Text=" << text.getBlocktextText()
             << ", Zeilenindex=" << text.getBlocktextZeilenindex()
             << ", Verwendung=" << text.isBlocktextVerwendung() << "}" << std::endl;
}
