#include "tamo/wrapper/foreign/SteuerSchluesselInfo.h"

#include "tamo/frame/KeyText.h"
#include "tamo/wrapper/native/RecordSlots.h"
#include "tamoutil/Text.h"

using tamoutil::trim;

SteuerSchluesselInfo::SteuerSchluesselInfo(const SteuerFallSchluessel* key) {
  if (key) *this = tamo::readKey<SteuerSchluesselInfo>(*key);
}

SteuerSchluesselInfo::SteuerSchluesselInfo(const std::string& stNr) : StNr(trim(stNr)) {}

SteuerSchluesselInfo::SteuerSchluesselInfo(const std::string& steuerId1,
                                           const std::string& steuerId2)
    : SteuerSchluesselInfo("", steuerId1, steuerId2) {}

SteuerSchluesselInfo::SteuerSchluesselInfo(const std::string& stNr, const std::string& steuerId1,
                                           const std::string& steuerId2)
    : StNr(trim(stNr)), SteuerId1(trim(steuerId1)), SteuerId2(trim(steuerId2)) {}

SteuerSchluesselInfo::SteuerSchluesselInfo(const SteuerSchluesselInfo& other)
    : SteuerSchluesselInfo(other.StNr, other.SteuerId1, other.SteuerId2) {}

void SteuerSchluesselInfo::initial(const std::string& stNr, const std::string& steuerId1,
                                   const std::string& steuerId2) {
  *this = SteuerSchluesselInfo(stNr, steuerId1, steuerId2);
}

void SteuerSchluesselInfo::setSteuerNr(const std::string& stNr) { StNr = stNr; }
void SteuerSchluesselInfo::setSteuerId1(const std::string& steuerId1) { SteuerId1 = steuerId1; }
void SteuerSchluesselInfo::setSteuerId2(const std::string& steuerId2) { SteuerId2 = steuerId2; }

std::string SteuerSchluesselInfo::toString() const { return tamo::KeyText::of(*this).toString(); }
