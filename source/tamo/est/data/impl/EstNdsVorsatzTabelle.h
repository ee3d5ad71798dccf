#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/est/data/BufaLandEnum.h"
#include "tamo/est/data/EstNdsVorsatz.h"
#include "tamo/est/data/impl/ReturnMap.h"
#include "tamo/frame/DataTabelle.h"

/// The headers of the stored returns, one for each key. For an absent key a lookup gives the null
/// header and a change does nothing.
class TAMODATA_API EstNdsVorsatzTabelle : public DataTabelle {
 public:
  EstNdsVorsatzTabelle();
  ~EstNdsVorsatzTabelle() override;

  /// Inserts or replaces. A replaced header keeps its content flags and its place for `findOne`.
  void store(const EstNdsVorsatz& vorsatz);

  /// Raises the content flags that a data part with this field code calls for.
  void storeVorsatzFlags(const EstNdsVorsatzKey& key, const std::string& feldkennung,
                         long feldkennungAsLong);

  EstNdsVorsatz findByKey(const EstNdsVorsatzKey& key);
  /// Whether `findByKey` gives a header that is not null, without the copy.
  bool contains(const EstNdsVorsatzKey& key);
  /// The earliest stored of the headers present.
  EstNdsVorsatz findOne();
  /// In the order `orderBySteuerSchluesselJahr`.
  std::vector<EstNdsVorsatz> findAll();

  void removeByKey(const EstNdsVorsatzKey& key);
  void removeAll();

  void changeUebermittlungsZeitpunktByKey(const EstNdsVorsatzKey& key, const std::string& datum,
                                          const std::string& zeit);

  /// Sets `Vorgang` in the tax case's headers of all years whose tax office lies in `land`.
  void changeVorgangBySteuerSchluesselBufaLand(const SteuerSchluessel& steuerSchluessel,
                                               BufaLandEnum land, const std::string& neuerVorgang);
  /// The same, only where it is `alterVorgang`.
  void changeVorgangBySteuerSchluesselBufaLandAlterVorgang(const SteuerSchluessel& steuerSchluessel,
                                                           BufaLandEnum land,
                                                           const std::string& alterVorgang,
                                                           const std::string& neuerVorgang);

 private:
  friend TAMODATA_API void setFlags(EstNdsVorsatzTabelle& tabelle, EstNdsVorsatz& vorsatz);

  struct Row {
    EstNdsVorsatz vorsatz;
    std::uint64_t arrival = 0;  ///< Counted from 1.
  };

  tamo::ReturnMap<Row> rows_;
  std::uint64_t arrivals_ = 0;
};

/// Gives `vorsatz` the content flags of the stored header with its key, if there is one.
TAMODATA_API void setFlags(EstNdsVorsatzTabelle& tabelle, EstNdsVorsatz& vorsatz);

/// By the text of the tax case, then by year.
struct TAMODATA_API orderBySteuerSchluesselJahr {
  bool operator()(EstNdsVorsatz a, EstNdsVorsatz b);
};
