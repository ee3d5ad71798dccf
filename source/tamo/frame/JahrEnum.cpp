#include "tamo/frame/JahrEnum.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

JahrEnum jahrStringToJahrEnum(std::string jahr) {
  const auto* found = std::find(std::begin(jahrNames), std::end(jahrNames), jahr);
  if (found == std::end(jahrNames)) {
    throw std::logic_error("Jahr: " + jahr + " wird nicht unterst\xFCtzt!");
  }
  return static_cast<JahrEnum>(found - std::begin(jahrNames));
}
