#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "tamo/Export.h"
#include "tamo/frame/DataTabelle.h"
#include "tamo/frame/JahrEnum.h"
#include "tamo/master/data/Feld.h"

/// The fields of each year and the descriptions of the field codes.
class TAMODATA_API FeldTabelle : public DataTabelle {
 public:
  FeldTabelle();
  ~FeldTabelle() override;

  /// The codes of the field list with exactly that name, in the list's order.
  std::vector<long> findFelderByJahrAndVordruckIndex(JahrEnum jahr,
                                                     const std::string& vordruckIndex);

  /// The form of each of the fields that the year has.
  std::unordered_map<long, short> findVordruckSortIdByFeldkennung(JahrEnum jahr,
                                                                  std::set<long> feldkennungSet);

  /// The fields that stand on the form given for them. `feldSortIds` is only read.
  tamo::FeldJahrMap<Feld> findByJahrFeldAndVordruckSortIdList(
      JahrEnum jahr, std::unordered_map<long, short>& feldSortIds);

  /// The description as it is stored; empty if the text is not a known code.
  std::string findFeldTextByFeldkennung(const std::string& feldkennung);
};
