#include "tamo/master/data/Blocktext.h"

#include <algorithm>
#include <tuple>

namespace {

bool comesBefore(const Blocktext& a, const Blocktext& b) {
  return std::tie(a.BlockNr, a.Sort) < std::tie(b.BlockNr, b.Sort);
}

}  // namespace

Blocktext::Blocktext(const std::string& jahr, const std::string& vordruckName,
                     const std::string& blockNr)
    : Jahr(jahr), VordruckName(vordruckName), BlockNr(blockNr) {}

bool orderByBlockNummerSortId::operator()(Blocktext a, Blocktext b) const {
  return comesBefore(a, b);
}

void tamo::sortByBlockNummerSortId(std::vector<Blocktext>& texts) {
  std::ranges::stable_sort(texts, comesBefore);
}
