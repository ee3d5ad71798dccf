/*
 * Turns the stored text records of one form in one year into `Blocktext` entities, keeping the
 * order of the stored list; a form name without a list gives an empty vector.
 */
#include "tamo/master/data/impl/BlocktextTabelle.h"

#include <cstdint>

#include "tamo/frame/Log.h"
#include "tamo/frame/Slots.h"
#include "tamo/master/data/catalogue/BlockData.h"
#include "tamo/master/data/impl/Lookup.h"

namespace {

constexpr tamo::Log kLog("tamodata.tamo.master.data.impl.BlocktextTabelle");

}  // namespace

BlocktextTabelle::BlocktextTabelle() { kLog.construction("BlocktextTabelle()"); }

BlocktextTabelle::~BlocktextTabelle() { kLog.destruction("BlocktextTabelle()"); }

std::vector<Blocktext> BlocktextTabelle::findByJahrAndVordruckName(
    JahrEnum jahr, const std::string& vordruckName) {
  // The year selects the index and the name selects the list in it, so the same name in another
  // year is a different list.
  const auto records =
      tamo::entriesOfList(BlockData::getBlocktextContainer()->list[jahr].lists(),
                          &t_block_vordruck_index<t_blocktext>::vordruckName, vordruckName);
  const std::string jahrText = jahrNames[jahr];
  std::vector<Blocktext> texts;
  texts.reserve(records.size());
  for (const t_blocktext* record : records) {
    // Year, form and block number are fixed by the constructor; the remaining members are assigned
    // afterwards.
    Blocktext& text = texts.emplace_back(jahrText, vordruckName, record->blockNr);
    text.Sort = static_cast<std::uint32_t>(record->sort);
    text.VpeDfId = static_cast<std::uint32_t>(record->vpeDfId);
    text.Text = record->text;
    text.ZeilenIndex = tamo::readSlot(record->zeilenindex);
  }
  return texts;
}
