#include "tamo/wrapper/foreign/print/FeldtextInfo.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const FeldtextInfo& text) {
  return out << "FeldtextInfo:={Jahr=" << text.Jahr << ", Feldkennung=" << text.Feldkennung
             << ", Vordruckname=" << text.Vordruckname << ", Druckwert=" << text.Druckwert
             << ", VpeDfId=" << text.VpeDfId << ", Text=" << text.Text << ", Sort=" << text.Sort
             << "}" << std::endl;
}
