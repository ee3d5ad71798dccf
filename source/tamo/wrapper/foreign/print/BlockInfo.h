#pragma once

#include <iosfwd>
#include <string>

#include "tamo/Export.h"

/// One line of a print block of a form. It neither checks, trims nor cuts its texts.
class TAMODATA_API BlockInfo {
 public:
  virtual ~BlockInfo() = default;

  std::string getBlockJahr() const;
  std::string getBlockNr() const;
  std::string getBlockVordruckName() const;
  std::string getBlockOberNr() const;
  bool isBlockVerwendung() const;
  std::string getBlockZeilenindex() const;

  void setBlockJahr(const std::string& jahr);
  void setBlockNr(const std::string& blockNr);
  void setBlockVordruckName(const std::string& vordruckName);
  void setBlockOberNr(const std::string& blockOberNr);
  void setBlockVerwendung(bool verwendung);
  void setBlockZeilenindex(const std::string& zeilenindex);

 private:
  std::string Jahr;
  std::string BlockNr;
  std::string VordruckName;
  std::string BlockOberNr;  ///< The parent block.
  bool Verwendung = false;  ///< Whether the line is in use.
  std::string Zeilenindex;
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const BlockInfo& block);
