#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "tamo/Export.h"
#include "tamo/est/data/EstNdsKeys.h"
#include "tamo/frame/DataTabelle.h"
#include "tamo/print/data/BlockVerwendung.h"

/// The block usages, by return. It keeps whatever it is given, each usage once.
class TAMODATA_API BlockVerwendungTabelle : public DataTabelle {
 public:
  BlockVerwendungTabelle();
  ~BlockVerwendungTabelle() override;

  void create(const BlockVerwendung& verwendung);

  std::set<BlockVerwendung> findByVorsatzKey(const EstNdsVorsatzKey& key);
  std::set<BlockVerwendung> findByVorsatzKeyAndVordruckName(const EstNdsVorsatzKey& key,
                                                            const std::string& vordruckName);

  void removeByVorsatzKey(const EstNdsVorsatzKey& key);
  void removeByVorsatzKeyAndVordruckName(const EstNdsVorsatzKey& key,
                                         const std::string& vordruckName);
  void removeAll();

 private:
  /// A null pointer if the return has no entry.
  const std::set<BlockVerwendung>* findReturn(const EstNdsVorsatzKey& key) const;

  std::unordered_map<EstNdsVorsatzKey, std::set<BlockVerwendung>, EstNdsVorsatzKey> returns_;
};
