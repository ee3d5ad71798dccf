#pragma once

#include <map>
#include <vector>

#include "tamo/print/data/PrintFeld.h"

namespace tamo {

/// A list of `PrintFeld` without its copies: the header and each catalogue entry are held once, and
/// the data parts are read in place. It is valid until the record store next changes.
struct PrintFeldJoin {
  struct Row {
    const EstNdsDatenteil& part;
    const Feld& feld;
    const Feldtext& text;
    const Formular& formular;
  };

  PrintFeldJoin() = default;
  /// The rows refer into the maps, which a move survives and a copy would not.
  PrintFeldJoin(PrintFeldJoin&&) = default;

  EstNdsVorsatz vorsatz;
  FeldJahrMap<Feld> felder;
  FeldJahrMap<Feldtext> texts;
  std::map<short, Formular> forms;  ///< By sort id.
  std::vector<Row> rows;            ///< In print order.
};

}  // namespace tamo
