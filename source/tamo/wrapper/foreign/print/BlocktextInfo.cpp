#include "tamo/wrapper/foreign/print/BlocktextInfo.h"

#include <ostream>

std::string BlocktextInfo::getBlocktextJahr() const { return Jahr; }
std::string BlocktextInfo::getBlocktextBlockNr() const { return BlockNr; }
std::string BlocktextInfo::getBlocktextVordruckName() const { return VordruckName; }
unsigned long BlocktextInfo::getBlocktextSort() const { return Sort; }
unsigned long BlocktextInfo::getBlocktextVpeDfID() const { return VpeDfID; }
std::string BlocktextInfo::getBlocktextText() const { return Text; }
std::string BlocktextInfo::getBlocktextZeilenindex() const { return Zeilenindex; }
bool BlocktextInfo::isBlocktextVerwendung() const { return Verwendung; }

void BlocktextInfo::setBlocktextJahr(const std::string& jahr) { Jahr = jahr; }
void BlocktextInfo::setBlocktextBlockNr(const std::string& blockNr) { BlockNr = blockNr; }
void BlocktextInfo::setBlocktextVordruckName(const std::string& vordruckName) {
  VordruckName = vordruckName;
}
void BlocktextInfo::setBlocktextSort(unsigned long sort) {
  Sort = static_cast<std::uint32_t>(sort);
}
void BlocktextInfo::setBlocktextVpeDfID(unsigned long id) {
  VpeDfID = static_cast<std::uint32_t>(id);
}
void BlocktextInfo::setBlocktextText(const std::string& text) { Text = text; }
void BlocktextInfo::setBlocktextZeilenindex(const std::string& zeilenindex) {
  Zeilenindex = zeilenindex;
}
void BlocktextInfo::setBlocktextVerwendung(bool verwendung) { Verwendung = verwendung; }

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
