/*
 * Copies a block, its usage, one text and the form into one printable row.
 */
#include "tamo/print/data/PrintFormularBlock.h"

PrintFormularBlock::PrintFormularBlock(const ::Block& block, const ::BlockVerwendung& verwendung,
                                       const ::Blocktext& blocktext, const ::Formular& formular)
    : Block(block), BlockVerwendung(verwendung), Blocktext(blocktext), Formular(formular) {}
