#include "tamo/frame/SteuerSchluessel.h"

#include "tamo/frame/KeyText.h"
#include "tamo/frame/Slots.h"
#include "tamoutil/Text.h"

using tamo::readSlot;
using tamoutil::trim;

SteuerSchluessel::SteuerSchluessel(const std::string& stNr) : StNr(trim(stNr)) {}

SteuerSchluessel::SteuerSchluessel(const std::string& steuerId1, const std::string& steuerId2)
    : SteuerSchluessel("", steuerId1, steuerId2) {}

SteuerSchluessel::SteuerSchluessel(const std::string& stNr, const std::string& steuerId1,
                                   const std::string& steuerId2)
    : StNr(trim(stNr)), SteuerId1(trim(steuerId1)), SteuerId2(trim(steuerId2)) {}

SteuerSchluessel::SteuerSchluessel(const SteuerFallSchluessel* key)
    : StNr(trim(readSlot(key->StNr))),
      SteuerId1(trim(readSlot(key->SteuerId1))),
      SteuerId2(trim(readSlot(key->SteuerId2))) {}

void SteuerSchluessel::initial(const std::string& stNr, const std::string& steuerId1,
                               const std::string& steuerId2) {
  *this = SteuerSchluessel(stNr, steuerId1, steuerId2);
}

void SteuerSchluessel::setSteuerNr(const std::string& stNr) { StNr = trim(stNr); }
void SteuerSchluessel::setSteuerId1(const std::string& steuerId1) { SteuerId1 = trim(steuerId1); }
void SteuerSchluessel::setSteuerId2(const std::string& steuerId2) { SteuerId2 = trim(steuerId2); }

const std::string& SteuerSchluessel::getSteuerNr() const { return StNr; }
const std::string& SteuerSchluessel::getSteuerId1() const { return SteuerId1; }
const std::string& SteuerSchluessel::getSteuerId2() const { return SteuerId2; }

std::string SteuerSchluessel::toString() const { return tamo::KeyText::of(*this).toString(); }
