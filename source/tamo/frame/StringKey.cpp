#include "tamo/frame/StringKey.h"

#include "tamo/frame/KeyText.h"

std::size_t StringKey::operator()(const std::string& text) const {
  return tamo::KeyText(text).hash();
}
