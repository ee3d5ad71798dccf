#pragma once

#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/error/data/ErrorCode.h"
#include "tamo/error/data/ErrorMessage.h"
#include "tamo/est/data/EstNdsKeys.h"
#include "tamo/frame/Service.h"
#include "tamo/frame/SteuerSchluessel.h"

/// The error store: the errors that the caller's checks report. It checks nothing on the way in,
/// and looks the texts up on every way out.
class TAMODATA_API ErrorDataService : public Service {
 public:
  virtual void storeErrorCode(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                              const std::string& feldkennung, const std::string& zeilenIndex,
                              const std::string& lfdNrVordruck, long code) = 0;

  /// Stores nothing and answers false if the data part already has that error number.
  virtual bool storeDistinctErrorCode(const SteuerSchluessel& steuerSchluessel,
                                      const std::string& jahr, const std::string& feldkennung,
                                      const std::string& zeilenIndex,
                                      const std::string& lfdNrVordruck, long code) = 0;

  /// By field, line and form copy as numbers; the codes of one data part stay together, in the
  /// order in which they were stored.
  virtual std::vector<ErrorCode> getErrorCodesByVorsatz(const SteuerSchluessel& steuerSchluessel,
                                                        const std::string& jahr) = 0;

  /// The first code stored for the data part; null if it has none.
  virtual ErrorCode getErrorCodeByDatenteil(const EstNdsDatenteilKey& key) = 0;

  /// `getErrorCodesByVorsatz`, grouped by data part.
  virtual ErrorMessage getErrorMessageByVorsatz(const SteuerSchluessel& steuerSchluessel,
                                                const std::string& jahr) = 0;

  /// Drops the codes of one return.
  virtual void removeEstNds(const EstNdsVorsatzKey& key) = 0;
  virtual void removeAll() = 0;

  /// One line for each code: tax case, year, field, line, form copy and error number.
  virtual std::string dumpAllErrorsAsCSV() = 0;
};
