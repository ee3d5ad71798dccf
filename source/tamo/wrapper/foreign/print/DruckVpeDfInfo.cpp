#include "tamo/wrapper/foreign/print/DruckVpeDfInfo.h"

#include <ostream>

#include "tamo/frame/Concat.h"
#include "tamo/frame/Slots.h"

DruckVpeDfInfo::DruckVpeDfInfo(const DB_VpeDf* record) {
  if (record) vpeDf_ = *record;
}

DB_VpeDf* DruckVpeDfInfo::getVpeDf() { return &vpeDf_; }

std::ostream& operator<<(std::ostream& out, DruckVpeDfInfo& druck) {
  using tamo::readSlot;
  const DB_VpeDf& format = *druck.getVpeDf();
  const std::string fields = tamo::describe({{"Schriftart", readSlot(format.Schriftart)},
                                             {"Textausrichtung", readSlot(format.Textausrichtung)},
                                             {"Fettdruck", readSlot(format.Fettdruck)},
                                             {"Unterstrichen", readSlot(format.Unterstrichen)},
                                             {"Schriftgroesse", readSlot(format.Schriftgroesse)},
                                             {"Farbe", readSlot(format.Farbe)}});
  return out << "DruckVpeDfInfo:={" << fields << "}" << std::endl;
}
