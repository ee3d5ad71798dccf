#include "tamo/master/data/Zeichenformat.h"

#include <ostream>

Zeichenformat::Zeichenformat(long id) : Id(id) {}

std::ostream& operator<<(std::ostream& out, const Zeichenformat& format) {
  return out << "Zeichenformat:={Id=" << std::to_string(format.Id)
             << ", Schriftart=" << format.Schriftart
             << ", Textausrichtung=" << format.Textausrichtung << ", Fettdruck=" << format.Fettdruck
             << ", Unterstrichen=" << format.Unterstrichen
             << ", Schriftgroesse=" << format.Schriftgroesse << ", Farbe=" << format.Farbe << " }"
             << std::endl;
}
