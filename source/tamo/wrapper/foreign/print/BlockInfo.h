#pragma once

#include <iosfwd>
#include <string>

#include "tamo/Export.h"

/// One line of a print block of a form. It neither checks, trims nor cuts its texts.
class TAMODATA_API BlockInfo {
 public:
  virtual ~BlockInfo() = default;

  std::string getBlockJahr() const { return Jahr; }
  std::string getBlockNr() const { return BlockNr; }
  std::string getBlockVordruckName() const { return VordruckName; }
  std::string getBlockOberNr() const { return BlockOberNr; }
  bool isBlockVerwendung() const { return Verwendung; }
  std::string getBlockZeilenindex() const { return Zeilenindex; }

  void setBlockJahr(const std::string& jahr) { Jahr = jahr; }
  void setBlockNr(const std::string& blockNr) { BlockNr = blockNr; }
  void setBlockVordruckName(const std::string& vordruckName) { VordruckName = vordruckName; }
  void setBlockOberNr(const std::string& blockOberNr) { BlockOberNr = blockOberNr; }
  void setBlockVerwendung(bool verwendung) { Verwendung = verwendung; }
  void setBlockZeilenindex(const std::string& zeilenindex) { Zeilenindex = zeilenindex; }

 private:
  std::string Jahr;
  std::string BlockNr;
  std::string VordruckName;
  std::string BlockOberNr;  ///< The parent block.
  bool Verwendung = false;  ///< Whether the line is in use.
  std::string Zeilenindex;
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const BlockInfo& block);
