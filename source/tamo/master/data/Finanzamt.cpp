#include "tamo/master/data/Finanzamt.h"

#include <ostream>

#include "tamoutil/Numbers.h"

Finanzamt::Finanzamt(const std::string& bufaNr)
    : bufaNr(tamoutil::parseLeading(bufaNr)), BufaNr(bufaNr) {}

std::ostream& operator<<(std::ostream& out, const Finanzamt& finanzamt) {
  return out << "Finanzamt:={BufaNr=" << finanzamt.BufaNr << ", Name=" << finanzamt.Name
             << ", NamensErgaenzung=" << finanzamt.NamensErgaenzung
             << ", Strasse=" << finanzamt.Strasse << ", PLZ=" << finanzamt.PLZ
             << ", Ort=" << finanzamt.Ort << ", Telefon=" << finanzamt.Telefon << ", ...}"
             << std::endl;
}
