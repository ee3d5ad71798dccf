#pragma once

#include <unordered_map>

#include "tamo/Export.h"
#include "tamo/frame/DataTabelle.h"
#include "tamo/frame/JahrEnum.h"
#include "tamo/master/data/Feldtext.h"

/// The print texts of the fields of each year.
class TAMODATA_API FeldtextTabelle : public DataTabelle {
 public:
  FeldtextTabelle();
  ~FeldtextTabelle() override;

  /// The texts of the fields that stand on the form given for them. `feldSortIds` is only read.
  tamo::FeldJahrMap<Feldtext> findByJahrFeldAndVordruckSortIdList(
      JahrEnum jahr, std::unordered_map<long, short>& feldSortIds);
};
