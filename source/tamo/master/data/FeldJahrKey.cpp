#include "tamo/master/data/FeldJahrKey.h"

#include <ostream>

#include "tamo/frame/KeyText.h"

FeldJahrKey::FeldJahrKey(const std::string& jahr, const std::string& feldkennung)
    : jahr_(jahr), feldkennung_(feldkennung) {}

std::size_t FeldJahrKey::operator()(const FeldJahrKey& key) const {
  return tamo::KeyText(key.jahr_, key.feldkennung_).hash();
}

bool FeldJahrKey::operator==(const FeldJahrKey& other) const {
  return feldkennung_ == other.feldkennung_ && jahr_ == other.jahr_;
}

std::ostream& operator<<(std::ostream& out, const FeldJahrKey& key) {
  return out << "FeldJahrKey:={Jahr=" << key.jahr_ << ", Feldkennung=" << key.feldkennung_ << "}"
             << std::endl;
}
