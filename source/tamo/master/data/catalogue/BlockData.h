#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "tamo/Export.h"
#include "tamo/master/data/catalogue/Container.h"

/// One print block, shared by all years and forms in which it is the same. A form's blocks ascend
/// strictly by blockNr in text order and make a tree under the block "1", which encloses itself.
struct t_block {
  const char* blockNr;
  const char* oberBlockNr;
  std::int32_t zeilenindex;  ///< The number of lines.
};
static_assert(tamo::kWidePointers ||
              (sizeof(t_block) == 12 && offsetof(t_block, oberBlockNr) == 4 &&
               offsetof(t_block, zeilenindex) == 8));

/// One fixed text on a line of a block. A form's texts ascend strictly by blockNr in text order,
/// line and sort.
struct t_blocktext {
  const char* blockNr;
  char zeilenindex[4];  ///< The line, in two digits.
  std::int32_t sort;
  std::int32_t vpeDfId;
  const char* text;
};
static_assert(tamo::kWidePointers ||
              (sizeof(t_blocktext) == 20 && offsetof(t_blocktext, zeilenindex) == 4 &&
               offsetof(t_blocktext, sort) == 8 && offsetof(t_blocktext, vpeDfId) == 12 &&
               offsetof(t_blocktext, text) == 16));

/// The blocks (t_block) or block texts (t_blocktext) of one form in one year.
template <class Record>
struct t_block_vordruck_index {
  char vordruckName[12];
  std::int32_t sortId;  ///< 0 where the year does not have the form.
  std::int32_t count;
  const Record* const* list;
};
static_assert(tamo::kWidePointers || (sizeof(t_block_vordruck_index<t_block>) == 24 &&
                                      offsetof(t_block_vordruck_index<t_block>, sortId) == 12 &&
                                      offsetof(t_block_vordruck_index<t_block>, count) == 16 &&
                                      offsetof(t_block_vordruck_index<t_block>, list) == 20));

/// The blocks or block texts of one year.
template <class Record>
struct t_block_jahr_index {
  char jahrText[8];
  std::int32_t jahr;
  std::int32_t count;
  /// One entry per VordruckEnum value, at that value's position.
  t_block_vordruck_index<Record> vordrucke[45];

  std::span<const t_block_vordruck_index<Record>> lists() const {
    return {vordrucke, static_cast<std::size_t>(count)};
  }
};
static_assert(tamo::kWidePointers || (sizeof(t_block_jahr_index<t_block>) == 1096 &&
                                      offsetof(t_block_jahr_index<t_block>, jahr) == 8 &&
                                      offsetof(t_block_jahr_index<t_block>, count) == 12 &&
                                      offsetof(t_block_jahr_index<t_block>, vordrucke) == 16));

/// The print blocks and block texts by year and form.
class TAMODATA_API BlockData {
 public:
  BlockData() = delete;

  static void initialize();
  static CatalogueContainer<t_block_jahr_index<t_block>>* getBlockContainer();
  static CatalogueContainer<t_block_jahr_index<t_blocktext>>* getBlocktextContainer();

  static CatalogueContainer<t_block_jahr_index<t_block>> blockContainer;
  static CatalogueContainer<t_block_jahr_index<t_blocktext>> blocktextContainer;
};
