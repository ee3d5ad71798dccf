#include "tamo/master/data/BlockKey.h"

#include <ostream>

#include "tamo/frame/KeyText.h"

BlockKey::BlockKey(const std::string& jahr, const std::string& vordruckName,
                   const std::string& blockNummer)
    : jahr_(jahr), vordruckName_(vordruckName), blockNummer_(blockNummer) {}

std::string BlockKey::getJahr() const { return jahr_; }
std::string BlockKey::getVordruckName() const { return vordruckName_; }
std::string BlockKey::getBlockNummer() const { return blockNummer_; }

std::size_t BlockKey::operator()(const BlockKey& key) const {
  return tamo::KeyText(key.jahr_, key.vordruckName_, key.blockNummer_).hash();
}

bool BlockKey::operator==(const BlockKey& other) const {
  return blockNummer_ == other.blockNummer_ && vordruckName_ == other.vordruckName_ &&
         jahr_ == other.jahr_;
}

std::ostream& operator<<(std::ostream& out, const BlockKey& key) {
  return out << "BlockKey:={Jahr=" << key.getJahr() << ", VordruckName=" << key.getVordruckName()
             << ", BlockNummer=" << key.getBlockNummer() << "}" << std::endl;
}
