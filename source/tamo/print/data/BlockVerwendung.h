#pragma once

#include <iosfwd>
#include <string>

#include "tamo/Export.h"
#include "tamo/est/data/EstNdsKeys.h"
#include "tamo/frame/SteuerSchluessel.h"

class BlockKey;

/// A block usage: the caller's note that it prints one line of one block of a form.
class TAMODATA_API BlockVerwendung {
 public:
  BlockVerwendung() = default;
  BlockVerwendung(const ::SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                  const std::string& vordruckName, const std::string& blockNummer,
                  const std::string& zeilenIndex);
  virtual ~BlockVerwendung() = default;

  EstNdsVorsatzKey getVorsatzKey() const;
  BlockKey getBlockKey() const;

  ::SteuerSchluessel SteuerSchluessel;
  std::string Jahr;
  std::string VordruckName;
  std::string BlockNummer;
  std::string ZeilenIndex;
};

/// By the members in their order, all as texts.
TAMODATA_API bool operator<(const BlockVerwendung& a, const BlockVerwendung& b);
TAMODATA_API std::ostream& operator<<(std::ostream& out, const BlockVerwendung& verwendung);
