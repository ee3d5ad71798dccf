#pragma once

#include <vector>

#include "tamo/Export.h"
#include "tamo/est/data/EstNdsDatenteil.h"
#include "tamo/est/data/impl/DatenteilSelection.h"

// The orders of data parts, each named after the fields that it compares.

/// As numbers; a text that is not a number counts as 0.
struct TAMODATA_API orderBySachbereichKennzahlFeldkennung {
  bool operator()(EstNdsDatenteil a, EstNdsDatenteil b);
};

/// As texts, so 10 comes before 2.
struct TAMODATA_API orderBySteuerSchluesselJahrVordrucknameLfdNrVordruckFeldkennungZeilenindex {
  bool operator()(EstNdsDatenteil a, EstNdsDatenteil b);
};

/// As signed numbers; a text that is not a number counts as 0.
struct TAMODATA_API orderByVordruckSortNrLfdNrVordruckSachbereichKennzahlFeldkennungZeilenindex {
  bool operator()(EstNdsDatenteil a, EstNdsDatenteil b);
};

namespace tamo {

// Stable sorts in these three orders, which convert the texts of each part only once.
void sortByKennzahl(DatenteilSelection& selection);
void sortByKeyTexts(DatenteilSelection& selection);
void sortByVordruckSortNr(std::vector<EstNdsDatenteil>& datenteile);

}  // namespace tamo
