/*
 * Turns the catalogue's character format records into `Zeichenformat` objects on the first
 * `findAll()` and answers later calls from the cache.
 */
#include "tamo/master/data/impl/ZeichenformatTabelle.h"

#include "tamo/frame/Log.h"
#include "tamo/frame/Slots.h"
#include "tamo/master/data/catalogue/ZeichenformatData.h"

using tamo::readSlot;

namespace {

constexpr tamo::Log kLog("tamodata.tamo.master.data.impl.ZeichenformatTabelle");

std::vector<Zeichenformat> readFormats() {
  std::vector<Zeichenformat> formats;
  // Nothing sorts here, so the ascending order promised by `findAll()` rests on the order of the
  // records.
  for (const t_zeichenformat& record :
       tamo::entries(*ZeichenformatData::getZeichenformatContainer())) {
    // The reference stays good because the vector does not grow again until the next round.
    Zeichenformat& format = formats.emplace_back(record.id);
    format.Schriftart = readSlot(record.schriftart);
    format.Textausrichtung = readSlot(record.textausrichtung);
    format.Fettdruck = readSlot(record.fettdruck);
    format.Unterstrichen = readSlot(record.unterstrichen);
    format.Schriftgroesse = readSlot(record.schriftgroesse);
    format.Farbe = readSlot(record.farbe);
  }
  return formats;
}

}  // namespace

ZeichenformatTabelle::ZeichenformatTabelle() { kLog.construction("ZeichenformatTabelle()"); }

ZeichenformatTabelle::~ZeichenformatTabelle() { kLog.destruction("ZeichenformatTabelle()"); }

std::vector<Zeichenformat> ZeichenformatTabelle::findAll() {
  const auto scope = kLog.method("findAll");
  // An empty cache means "not read yet"; an empty catalogue would therefore be read on each call.
  if (zeichenformatCache_.empty()) zeichenformatCache_ = readFormats();
  return zeichenformatCache_;
}
