#pragma once

#include "tamo/Export.h"
#include "tamo/print/data/PrintBlockZeile.h"
#include "tamo/print/data/PrintFeld.h"
#include "tamo/print/data/PrintFormularBlock.h"
#include "tamo/print/data/PrintVordruck.h"

// The print orders, each defined beside its query. Form copies and lines compare as numbers, 0 for
// a text that is none; block numbers compare as texts, so "10" comes before "9".

/// By the form's year and sort id, form copy, block, line, the field's `Sort`, `Zeile` and `Feld`,
/// and the print text's `Sort`.
struct TAMODATA_API orderPrintFeldForPrint {
  bool operator()(PrintFeld a, PrintFeld b);
};

/// By the usage's block and line, then the text's `Sort`.
struct TAMODATA_API orderPrintFormularBlockForPrint {
  bool operator()(PrintFormularBlock a, PrintFormularBlock b);
};

/// By block and line.
struct TAMODATA_API orderPrintBlockZeileForPrint {
  bool operator()(PrintBlockZeile a, PrintBlockZeile b);
};

/// By `Sort` and form copy.
struct TAMODATA_API orderPrintVordruckForPrint {
  bool operator()(PrintVordruck a, PrintVordruck b);
};
