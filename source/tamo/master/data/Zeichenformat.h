#pragma once

#include <iosfwd>
#include <string>

#include "tamo/Export.h"
#include "tamoutil/TamoObject.h"

/// One character format of the printed texts. The library carries its codes and interprets none.
class TAMODATA_API Zeichenformat : public TamoObject {
 public:
  Zeichenformat() : TamoObject(Null{}) {}
  explicit Zeichenformat(long id);

  long Id = 0;
  std::string Schriftart;
  std::string Textausrichtung;
  std::string Fettdruck;
  std::string Unterstrichen;
  std::string Schriftgroesse;
  std::string Farbe;
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const Zeichenformat& format);
