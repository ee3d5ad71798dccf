/*
 * Declares the table that reads the character formats on demand and hands out copies of them.
 */
#pragma once

#include <vector>

#include "tamo/Export.h"
#include "tamo/frame/DataTabelle.h"
#include "tamo/master/data/Zeichenformat.h"

/// The character formats.
class TAMODATA_API ZeichenformatTabelle : public DataTabelle {
 public:
  ZeichenformatTabelle();
  ~ZeichenformatTabelle() override;

  /// Ascending by `Id`.
  std::vector<Zeichenformat> findAll();

 private:
  // Empty until the first `findAll()`.
  std::vector<Zeichenformat> zeichenformatCache_;
};
