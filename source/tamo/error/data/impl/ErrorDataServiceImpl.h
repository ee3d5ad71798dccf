/*
 * Declares the concrete error store behind the `ErrorDataService` interface. Codes go in under a
 * tax case, year, field, line and form copy, and come back for a whole return or for a single
 * part. `enrichErrorCode` is not marked as an override; it changes the code passed to it in place.
 */
#pragma once

#include <string>
#include <vector>

#include "tamo/error/data/ErrorDataService.h"

// Declares no data members of its own, so the stored codes are held outside this class.
class TAMODATA_API ErrorDataServiceImpl : public ErrorDataService {
 public:
  ErrorDataServiceImpl();
  ~ErrorDataServiceImpl() override;

  void storeErrorCode(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                      const std::string& feldkennung, const std::string& zeilenIndex,
                      const std::string& lfdNrVordruck, long code) override;
  // Unlike `storeErrorCode`, this reports back to the caller.
  bool storeDistinctErrorCode(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                              const std::string& feldkennung, const std::string& zeilenIndex,
                              const std::string& lfdNrVordruck, long code) override;
  std::vector<ErrorCode> getErrorCodesByVorsatz(const SteuerSchluessel& steuerSchluessel,
                                                const std::string& jahr) override;
  ErrorCode getErrorCodeByDatenteil(const EstNdsDatenteilKey& key) override;
  ErrorMessage getErrorMessageByVorsatz(const SteuerSchluessel& steuerSchluessel,
                                        const std::string& jahr) override;
  void removeEstNds(const EstNdsVorsatzKey& key) override;
  void removeAll() override;
  std::string dumpAllErrorsAsCSV() override;

  /// Fills in `Text` and `FormalerFehler` from the catalogue.
  void enrichErrorCode(ErrorCode& code);
};
