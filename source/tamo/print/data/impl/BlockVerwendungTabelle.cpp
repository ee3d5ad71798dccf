/*
 * Keeps the block usages in memory, in one ordered set per return and year. `create` files a usage
 * under the key that the usage derives from itself, and the finders and removers take the same
 * key. Both finders go through `findReturn` and hand out copies, so a result is not touched by
 * later changes to the table.
 */
#include "tamo/print/data/impl/BlockVerwendungTabelle.h"

#include "tamo/frame/Log.h"

namespace {

// The print data logs in the package of the error store; log settings rely on the names.
constexpr tamo::Log kLog("tamodata.tamo.error.data.impl.BlockVerwendungTabelle");

}  // namespace

BlockVerwendungTabelle::BlockVerwendungTabelle() { kLog.construction("BlockVerwendungTabelle()"); }

BlockVerwendungTabelle::~BlockVerwendungTabelle() { kLog.destruction("BlockVerwendungTabelle()"); }

void BlockVerwendungTabelle::create(const BlockVerwendung& verwendung) {
  kLog.beginMethod("create");
  // The first usage of a return creates its set; an equal usage leaves the set as it is.
  returns_[verwendung.getVorsatzKey()].insert(verwendung);
}

std::set<BlockVerwendung> BlockVerwendungTabelle::findByVorsatzKey(const EstNdsVorsatzKey& key) {
  const std::set<BlockVerwendung>* usages = findReturn(key);
  // A return without an entry gives an empty set, not an error.
  return usages ? *usages : std::set<BlockVerwendung>();
}

std::set<BlockVerwendung> BlockVerwendungTabelle::findByVorsatzKeyAndVordruckName(
    const EstNdsVorsatzKey& key, const std::string& vordruckName) {
  const auto scope = kLog.method("findByVorsatzKeyAndVordruckName");
  std::set<BlockVerwendung> found;
  if (const std::set<BlockVerwendung>* usages = findReturn(key)) {
    for (const BlockVerwendung& usage : *usages) {
      // The source is walked in the order of the result, so each hit belongs at the end and the
      // hint spares the search.
      if (usage.VordruckName == vordruckName) found.insert(found.end(), usage);
    }
  }
  return found;
}

void BlockVerwendungTabelle::removeByVorsatzKey(const EstNdsVorsatzKey& key) {
  const auto scope = kLog.method("removeByVorsatzKey");
  returns_.erase(key);
}

void BlockVerwendungTabelle::removeByVorsatzKeyAndVordruckName(const EstNdsVorsatzKey& key,
                                                               const std::string& vordruckName) {
  const auto scope = kLog.method("removeByVorsatzKeyAndVordruckName");
  const auto found = returns_.find(key);
  if (found == returns_.end()) return;
  // The return's entry stays even if its set becomes empty; the finders answer the same as for a
  // return without one.
  std::erase_if(found->second,
                [&](const BlockVerwendung& usage) { return usage.VordruckName == vordruckName; });
}

void BlockVerwendungTabelle::removeAll() {
  const auto scope = kLog.method("removeAll");
  returns_.clear();
}

// The pointer leads into the table and holds until the entry is erased or the table is cleared;
// adding other returns does not move the set.
const std::set<BlockVerwendung>* BlockVerwendungTabelle::findReturn(
    const EstNdsVorsatzKey& key) const {
  // Logs under the name of the public finder, which for that reason opens no scope of its own.
  const auto scope = kLog.method("findByVorsatzKey");
  const auto found = returns_.find(key);
  return found == returns_.end() ? nullptr : &found->second;
}
