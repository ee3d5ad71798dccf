#include "tamo/master/data/Block.h"

Block::Block(const std::string& jahr, const std::string& vordruckName, const std::string& blockNr)
    : Jahr(jahr), VordruckName(vordruckName), BlockNr(blockNr) {}

BlockKey Block::getKey() const { return {Jahr, VordruckName, BlockNr}; }
