/*
 * Builds a block usage, derives its two lookup keys and gives usages the order by which a
 * `std::set` keeps equal ones once.
 */
#include "tamo/print/data/BlockVerwendung.h"

#include <ostream>
#include <tuple>

#include "tamo/frame/Concat.h"
#include "tamo/frame/KeyText.h"
#include "tamo/master/data/BlockKey.h"

// The leading `::` names the type, because inside the class the member of the same name hides it.
BlockVerwendung::BlockVerwendung(const ::SteuerSchluessel& steuerSchluessel,
                                 const std::string& jahr, const std::string& vordruckName,
                                 const std::string& blockNummer, const std::string& zeilenIndex)
    : SteuerSchluessel(steuerSchluessel),
      Jahr(jahr),
      VordruckName(vordruckName),
      BlockNummer(blockNummer),
      ZeilenIndex(zeilenIndex) {}

EstNdsVorsatzKey BlockVerwendung::getVorsatzKey() const { return {SteuerSchluessel, Jahr}; }

// Leaves out `ZeilenIndex`, so the usages of all lines of a block share one key.
BlockKey BlockVerwendung::getBlockKey() const { return {Jahr, VordruckName, BlockNummer}; }

// The lines compare as texts here, so "10" comes before "9"; print order is defined apart from
// this. `std::tie` only refers to the members, which is enough as both usages outlive the
// comparison.
bool operator<(const BlockVerwendung& a, const BlockVerwendung& b) {
  const auto key = [](const BlockVerwendung& usage) {
    return std::pair(
        tamo::KeyText::of(usage.SteuerSchluessel),
        std::tie(usage.Jahr, usage.VordruckName, usage.BlockNummer, usage.ZeilenIndex));
  };
  return key(a) < key(b);
}

// Ends the line and flushes the stream itself.
std::ostream& operator<<(std::ostream& out, const BlockVerwendung& verwendung) {
  const std::string fields =
      tamo::describe({{"SteuerSchluessel", verwendung.SteuerSchluessel.toString()},
                      {"Jahr", verwendung.Jahr},
                      {"VordruckName", verwendung.VordruckName},
                      {"BlockNummer", verwendung.BlockNummer},
                      {"ZeilenIndex", verwendung.ZeilenIndex}});
  return out << "BlockVerwendung:={" << fields << "}" << std::endl;
}
