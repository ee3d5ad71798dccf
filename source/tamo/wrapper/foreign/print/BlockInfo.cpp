#include "tamo/wrapper/foreign/print/BlockInfo.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const BlockInfo& block) {
  return out << "BlockInfo:={Jahr=" << block.getBlockJahr() << ", BlockNr=" << block.getBlockNr()
             << ", VordruckName=" << block.getBlockVordruckName()
             << ", ZeilenIndex=" << block.getBlockZeilenindex()
             << ", Verwendung=" << block.isBlockVerwendung()
             << ", BlockOberNr=" << block.getBlockOberNr() << "}" << std::endl;
}
