#include "tamo/master/data/Blocktext.h"

#include <tuple>

Blocktext::Blocktext(const std::string& jahr, const std::string& vordruckName,
                     const std::string& blockNr)
    : Jahr(jahr), VordruckName(vordruckName), BlockNr(blockNr) {}

bool orderByBlockNummerSortId::operator()(const Blocktext& a, const Blocktext& b) const {
  return std::tie(a.BlockNr, a.Sort) < std::tie(b.BlockNr, b.Sort);
}
