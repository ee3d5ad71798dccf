#include "tamo/master/data/catalogue/BlockData.h"

#include "tamo/master/data/catalogue/Tables.h"

CatalogueContainer<t_block_jahr_index<t_block>> BlockData::blockContainer{};
CatalogueContainer<t_block_jahr_index<t_blocktext>> BlockData::blocktextContainer{};

void BlockData::initialize() {
  blockContainer = tamo::catalogue::kBloecke;
  blocktextContainer = tamo::catalogue::kBlocktexte;
}

CatalogueContainer<t_block_jahr_index<t_block>>* BlockData::getBlockContainer() {
  if (blockContainer.count == 0) initialize();
  return &blockContainer;
}

CatalogueContainer<t_block_jahr_index<t_blocktext>>* BlockData::getBlocktextContainer() {
  if (blocktextContainer.count == 0) initialize();
  return &blocktextContainer;
}
