#pragma once

#include "tamo/Export.h"
#include "tamo/est/data/EstNdsDatenteil.h"
#include "tamo/est/data/EstNdsVorsatz.h"
#include "tamo/master/data/Feld.h"
#include "tamo/master/data/Feldtext.h"
#include "tamo/master/data/Formular.h"
#include "tamoutil/TamoObject.h"

/// A data part with all that is needed to place and label it.
class TAMODATA_API PrintFeld : public TamoObject {
 public:
  PrintFeld(const EstNdsVorsatz& vorsatz, const EstNdsDatenteil& datenteil, const ::Feld& feld,
            const ::Feldtext& feldtext, const ::Formular& formular);

  EstNdsVorsatz Vorsatz;
  EstNdsDatenteil Datenteil;
  ::Feld Feld;
  ::Feldtext Feldtext;  ///< Null for a field without print text.
  ::Formular Formular;
};
