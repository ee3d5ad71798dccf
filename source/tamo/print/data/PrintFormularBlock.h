#pragma once

#include "tamo/Export.h"
#include "tamo/master/data/Block.h"
#include "tamo/master/data/Blocktext.h"
#include "tamo/master/data/Formular.h"
#include "tamo/print/data/BlockVerwendung.h"
#include "tamoutil/TamoObject.h"

/// A used block line with one of its texts.
class TAMODATA_API PrintFormularBlock : public TamoObject {
 public:
  PrintFormularBlock(const ::Block& block, const ::BlockVerwendung& verwendung,
                     const ::Blocktext& blocktext, const ::Formular& formular);

  ::Block Block;
  ::BlockVerwendung BlockVerwendung;
  ::Blocktext Blocktext;  ///< Empty, but not null, for a line without text.
  ::Formular Formular;
};
