#pragma once

#include <set>
#include <string>

#include "tamo/Export.h"
#include "tamo/est/data/EstNdsDatenteil.h"
#include "tamo/est/data/EstNdsKeys.h"

/// Small helpers of the record store.
class TAMODATA_API EstUtil {
 public:
  EstUtil();
  virtual ~EstUtil();

  static EstNdsVordruckKey getVordruckKeyFromDatenteil(const EstNdsDatenteil& datenteil);
  static EstNdsVorsatzFeldKey getVorsatzFeldKeyFromDatenteil(const EstNdsDatenteil& datenteil);
  static EstNdsResetKennzahlKey getResetKennzahlKeyFromDatenteil(const EstNdsDatenteil& datenteil);
  static EstNdsFeldKey getFeldKeyFromDatenteil(const EstNdsDatenteil& datenteil);

  /// Up to ten characters of the tax number, then up to three of the `Telenummer`.
  static std::string createOrdnungsnummer(const std::string& stNr, const std::string& telenummer);

  /// Whether the set is exactly 1 to n; the empty set is.
  static bool checkSequenceSet(std::set<long> numbers);
};
