#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "tamo/Export.h"

/// One text row of a print block. It neither checks, trims nor cuts its texts.
class TAMODATA_API BlocktextInfo {
 public:
  virtual ~BlocktextInfo() = default;

  std::string getBlocktextJahr() const;
  std::string getBlocktextBlockNr() const;
  std::string getBlocktextVordruckName() const;
  unsigned long getBlocktextSort() const;
  unsigned long getBlocktextVpeDfID() const;
  std::string getBlocktextText() const;
  std::string getBlocktextZeilenindex() const;
  bool isBlocktextVerwendung() const;

  void setBlocktextJahr(const std::string& jahr);
  void setBlocktextBlockNr(const std::string& blockNr);
  void setBlocktextVordruckName(const std::string& vordruckName);
  void setBlocktextSort(unsigned long sort);
  void setBlocktextVpeDfID(unsigned long id);
  void setBlocktextText(const std::string& text);
  void setBlocktextZeilenindex(const std::string& zeilenindex);
  void setBlocktextVerwendung(bool verwendung);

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
