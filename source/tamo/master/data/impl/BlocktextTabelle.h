#pragma once

#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/frame/DataTabelle.h"
#include "tamo/frame/JahrEnum.h"
#include "tamo/master/data/Blocktext.h"

/// The fixed texts of the print blocks of each form and year.
class TAMODATA_API BlocktextTabelle : public DataTabelle {
 public:
  BlocktextTabelle();
  ~BlocktextTabelle() override;

  /// Ascending by `BlockNr` as a text, line and `Sort`.
  std::vector<Blocktext> findByJahrAndVordruckName(JahrEnum jahr, const std::string& vordruckName);
};
