#pragma once

#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/frame/DataTabelle.h"
#include "tamo/frame/JahrEnum.h"
#include "tamo/master/data/Block.h"

/// The print blocks of each form and year.
class TAMODATA_API BlockTabelle : public DataTabelle {
 public:
  BlockTabelle();
  ~BlockTabelle() override;

  /// Ascending by `BlockNr` as a text.
  std::vector<Block> findByJahrAndVordruckName(JahrEnum jahr, const std::string& vordruckName);
};
