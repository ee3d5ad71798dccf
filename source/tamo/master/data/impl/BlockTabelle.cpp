#include "tamo/master/data/impl/BlockTabelle.h"

#include "tamo/frame/Log.h"
#include "tamo/master/data/catalogue/BlockData.h"
#include "tamo/master/data/impl/Lookup.h"

namespace {

constexpr tamo::Log kLog("tamodata.tamo.master.data.impl.BlockTabelle");

}  // namespace

BlockTabelle::BlockTabelle() { kLog.construction("BlockTabelle()"); }

BlockTabelle::~BlockTabelle() { kLog.destruction("BlockTabelle()"); }

std::vector<Block> BlockTabelle::findByJahrAndVordruckName(JahrEnum jahr,
                                                           const std::string& vordruckName) {
  const auto records =
      tamo::entriesOfList(BlockData::getBlockContainer()->list[jahr].lists(),
                          &t_block_vordruck_index<t_block>::vordruckName, vordruckName);
  const std::string jahrText = jahrNames[jahr];
  std::vector<Block> blocks;
  blocks.reserve(records.size());
  for (const t_block* record : records) {
    Block& block = blocks.emplace_back(jahrText, vordruckName, record->blockNr);
    block.ZeilenIndex = record->zeilenindex;
    block.BlockOberNr = record->oberBlockNr;
  }
  return blocks;
}
