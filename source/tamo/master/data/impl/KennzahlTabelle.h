#pragma once

#include <set>
#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/frame/DataTabelle.h"
#include "tamo/frame/JahrEnum.h"
#include "tamo/master/data/FeldJahrKey.h"
#include "tamo/master/data/Kennzahl.h"

/// The key figures by year, form copy and field; a field's rows come in ascending line index.
/// A copy never falls back on the first one, and a text that is not a number finds nothing. The
/// overloads with a year text throw what `jahrStringToJahrEnum` throws.
class TAMODATA_API KennzahlTabelle : public DataTabelle {
 public:
  KennzahlTabelle();
  ~KennzahlTabelle() override;

  /// The rows of the field without those marked "J".
  std::vector<Kennzahl> findByJahrFeldLfdNrVordruckWithoutEingefuegtKZ(
      JahrEnum jahr, const std::string& lfdNrVordruck, const std::string& feldkennung);

  std::vector<Kennzahl> findAllByJahrFeldLfdNrVordruck(JahrEnum jahr,
                                                       const std::string& lfdNrVordruck,
                                                       const std::string& feldkennung);
  std::vector<Kennzahl> findAllByJahrFeldLfdNrVordruck(const std::string& jahr,
                                                       const std::string& lfdNrVordruck,
                                                       const std::string& feldkennung);

  /// At most one row.
  std::vector<Kennzahl> findByJahrFeldLfdNrVordruck(JahrEnum jahr, const std::string& lfdNrVordruck,
                                                    const std::string& feldkennung,
                                                    unsigned long zeilenindex);
  std::vector<Kennzahl> findByJahrFeldLfdNrVordruck(const std::string& jahr,
                                                    const std::string& lfdNrVordruck,
                                                    const std::string& feldkennung,
                                                    unsigned long zeilenindex);

  /// The rows with one of the (upper-case) insertion marks, or all rows if none is given. A field
  /// without such a row has no entry. The arguments are only read.
  tamo::FeldJahrMap<std::vector<Kennzahl>> findByJahrLfdNrVordruckFelderAndEingefuegtKZList(
      JahrEnum jahr, const std::string& lfdNrVordruck, std::set<long>& felder,
      std::vector<char>& eingefuegtKZList);

  /// `record` points at a `t_kennzahl`, which is only read.
  Kennzahl mapKennzahlStruct2Object(void* record, JahrEnum jahr, const std::string& lfdNrVordruck);
};
