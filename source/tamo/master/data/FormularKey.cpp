#include "tamo/master/data/FormularKey.h"

#include <ostream>
#include <string>

FormularKey::FormularKey(int jahr, unsigned short sortId) : jahr_(jahr), sortId_(sortId) {}

std::size_t FormularKey::operator()(const FormularKey& key) const {
  return key.sortId_ * std::uint32_t{10000} + static_cast<std::uint32_t>(key.jahr_);
}

bool FormularKey::operator==(const FormularKey& other) const {
  return sortId_ == other.sortId_ && jahr_ == other.jahr_;
}

std::ostream& operator<<(std::ostream& out, const FormularKey& key) {
  return out << "FormularKey:={Jahr=" << std::to_string(key.jahr_)
             << ", sortId=" << std::to_string(key.sortId_) << "}" << std::endl;
}
