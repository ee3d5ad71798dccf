#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "tamo/Export.h"

/// One text row of a print block. It neither checks, trims nor cuts its texts.
class TAMODATA_API BlocktextInfo {
 public:
  virtual ~BlocktextInfo() = default;

  std::string getBlocktextJahr() const { return Jahr; }
  std::string getBlocktextBlockNr() const { return BlockNr; }
  std::string getBlocktextVordruckName() const { return VordruckName; }
  unsigned long getBlocktextSort() const { return Sort; }
  unsigned long getBlocktextVpeDfID() const { return VpeDfID; }
  std::string getBlocktextText() const { return Text; }
  std::string getBlocktextZeilenindex() const { return Zeilenindex; }
  bool isBlocktextVerwendung() const { return Verwendung; }

  void setBlocktextJahr(const std::string& jahr) { Jahr = jahr; }
  void setBlocktextBlockNr(const std::string& blockNr) { BlockNr = blockNr; }
  void setBlocktextVordruckName(const std::string& vordruckName) { VordruckName = vordruckName; }
  void setBlocktextSort(unsigned long sort) { Sort = static_cast<std::uint32_t>(sort); }
  void setBlocktextVpeDfID(unsigned long id) { VpeDfID = static_cast<std::uint32_t>(id); }
  void setBlocktextText(const std::string& text) { Text = text; }
  void setBlocktextZeilenindex(const std::string& zeilenindex) { Zeilenindex = zeilenindex; }
  void setBlocktextVerwendung(bool verwendung) { Verwendung = verwendung; }

 private:
  std::string Jahr;
  std::string BlockNr;
  std::string VordruckName;
  std::uint32_t Sort = 0;
  std::uint32_t VpeDfID = 0;  ///< The character format.
  std::string Text;
  std::string Zeilenindex;
  bool Verwendung = false;  ///< Whether the row is in use.
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const BlocktextInfo& text);
