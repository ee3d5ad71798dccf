#include "tamo/wrapper/foreign/print/FormularInfo.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const FormularInfo& formular) {
  return out << "FormularInfo:={Jahr=" << formular.Jahr << ", Sort=" << formular.Sort
             << ", VordruckName=" << formular.VordruckName << "}" << std::endl;
}
