#include "tamo/wrapper/native/Conversions.h"

#include "tamoutil/Numbers.h"

template <>
bool isValid<int>(const std::string& text) {
  return tamoutil::parseWhole(text).has_value();
}

template <>
std::string toString<long>(const long& value) {
  return tamoutil::long2String(value);
}
