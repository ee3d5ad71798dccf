/*
 * Lists the blocks of one form that a return uses, each with its text, block data and form. Stored
 * usages are matched with the block texts of the master data, sorted, and then completed with the
 * block itself. The intermediate lines hold only pointers, so the usages and texts must stay in
 * place until the result is built.
 */
#include <string_view>
#include <tuple>
#include <unordered_set>

#include "tamo/frame/DataServiceFactory.h"
#include "tamo/frame/DatabaseCore.h"
#include "tamo/frame/SortByKey.h"
#include "tamo/print/data/PrintOrders.h"
#include "tamo/print/data/impl/BlockVerwendungTabelle.h"
#include "tamo/print/data/impl/PrintDataServiceImpl.h"
#include "tamo/print/data/impl/PrintLog.h"
#include "tamoutil/Numbers.h"

namespace {

/// A usage with one text of its line.
struct UsedLine {
  // Both pointers are borrowed: this one points into the set of usages, the other into the list of
  // texts or to the shared empty text.
  const BlockVerwendung* usage;
  const Blocktext* text;
};

// The line index is compared as a number; the text's own sort only orders several texts of the
// same line.
auto sortKey(const UsedLine& line) {
  return std::tuple(std::string_view(line.usage->BlockNummer),
                    tamoutil::string2Long(line.usage->ZeilenIndex), line.text->Sort);
}

/// Each usage with every text of its line, then those that have none with `noText`.
std::vector<UsedLine> joinTexts(const SteuerSchluessel& steuerSchluessel,
                                const std::set<BlockVerwendung>& usages,
                                const std::vector<Blocktext>& texts, const Blocktext& noText) {
  std::vector<UsedLine> lines;
  std::unordered_set<const BlockVerwendung*> withText;
  for (const Blocktext& text : texts) {
    // Builds the usage that would belong to this text and looks it up; a text whose line the
    // return does not use is skipped.
    const auto usage = usages.find(
        {steuerSchluessel, text.Jahr, text.VordruckName, text.BlockNr, text.ZeilenIndex});
    if (usage == usages.end()) continue;
    lines.push_back({&*usage, &text});
    withText.insert(&*usage);
  }
  for (const BlockVerwendung& usage : usages) {
    // The test compares addresses, which works because both loops point at elements of the same
    // set. With two texts for usage A and none for B, the result has three lines: A twice and B
    // once.
    if (!withText.contains(&usage)) lines.push_back({&usage, &noText});
  }
  return lines;
}

}  // namespace

bool orderPrintFormularBlockForPrint::operator()(PrintFormularBlock a, PrintFormularBlock b) {
  return sortKey({&a.BlockVerwendung, &a.Blocktext}) < sortKey({&b.BlockVerwendung, &b.Blocktext});
}

std::vector<PrintFormularBlock> PrintDataServiceImpl::getVerwendeteBloeckeOfFormular(
    const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
    const std::string& vordruckName) {
  const auto scope = tamo::kPrintServiceLog.method("getVerwendeteBloeckeOfFormular");
  const auto usages = getBlockVerwendungTabelle()->findByVorsatzKeyAndVordruckName(
      {steuerSchluessel, jahr}, vordruckName);
  MasterDataService* master = getMasterDataService();
  const Formular formular = master->getFormularByJahrAndVordruckName(jahr, vordruckName);
  // An unknown form ends the query with an empty list, before texts and blocks are fetched.
  if (formular.isNull) return {};
  const auto texts = master->getBlocktexteByJahrAndVordruckName(jahr, vordruckName);
  const auto blocks = master->getBlockMapByJahrAndVordruckName(jahr, vordruckName);

  // Lines without a text point at this object, so it must live as long as they do.
  const Blocktext noText("", "", "");
  std::vector<UsedLine> lines = joinTexts(steuerSchluessel, usages, texts, noText);
  tamo::sortByKey(lines, sortKey);

  std::vector<PrintFormularBlock> result;
  result.reserve(lines.size());
  for (const auto& [usage, text] : lines) {
    const auto block = blocks.find(usage->getBlockKey());
    // A usage whose block is not in the master data is left out, with all its lines.
    if (block != blocks.end()) result.emplace_back(block->second, *usage, *text, formular);
  }
  return result;
}
