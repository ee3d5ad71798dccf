#include "tamo/wrapper/foreign/print/BlockInfo.h"

#include <ostream>

std::string BlockInfo::getBlockJahr() const { return Jahr; }
std::string BlockInfo::getBlockNr() const { return BlockNr; }
std::string BlockInfo::getBlockVordruckName() const { return VordruckName; }
std::string BlockInfo::getBlockOberNr() const { return BlockOberNr; }
bool BlockInfo::isBlockVerwendung() const { return Verwendung; }
std::string BlockInfo::getBlockZeilenindex() const { return Zeilenindex; }

void BlockInfo::setBlockJahr(const std::string& jahr) { Jahr = jahr; }
void BlockInfo::setBlockNr(const std::string& blockNr) { BlockNr = blockNr; }
void BlockInfo::setBlockVordruckName(const std::string& vordruckName) {
  VordruckName = vordruckName;
}
void BlockInfo::setBlockOberNr(const std::string& blockOberNr) { BlockOberNr = blockOberNr; }
void BlockInfo::setBlockVerwendung(bool verwendung) { Verwendung = verwendung; }
void BlockInfo::setBlockZeilenindex(const std::string& zeilenindex) { Zeilenindex = zeilenindex; }

std::ostream& operator<<(std::ostream& out, const BlockInfo& block) {
  return out << "BlockInfo:={Jahr=" << block.getBlockJahr() << ", BlockNr=" << block.getBlockNr()
             << ", VordruckName=" << block.getBlockVordruckName()
             << ", ZeilenIndex=" << block.getBlockZeilenindex()
             << ", Verwendung=" << block.isBlockVerwendung()
             << ", BlockOberNr=" << block.getBlockOberNr() << "}" << std::endl;
}
