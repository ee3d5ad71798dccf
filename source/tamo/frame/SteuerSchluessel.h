#pragma once

#include <string>

#include "tamo/Export.h"
#include "tamo/frame/SteuerFallSchluessel.h"

/// Identifies a tax case by its tax number and two identification numbers, each held trimmed and
/// each possibly empty. Two keys name the same case exactly when their `toString()` is equal.
class TAMODATA_API SteuerSchluessel {
 public:
  SteuerSchluessel() = default;
  explicit SteuerSchluessel(const std::string& stNr);
  SteuerSchluessel(const std::string& steuerId1, const std::string& steuerId2);
  SteuerSchluessel(const std::string& stNr, const std::string& steuerId1,
                   const std::string& steuerId2);
  /// `key` must not be null.
  explicit SteuerSchluessel(const SteuerFallSchluessel* key);

  SteuerSchluessel(const SteuerSchluessel&) = default;
  SteuerSchluessel(SteuerSchluessel&&) = default;
  SteuerSchluessel& operator=(const SteuerSchluessel&) = default;
  SteuerSchluessel& operator=(SteuerSchluessel&&) = default;
  virtual ~SteuerSchluessel() = default;

  void initial(const std::string& stNr, const std::string& steuerId1, const std::string& steuerId2);
  void setSteuerNr(const std::string& stNr);
  void setSteuerId1(const std::string& steuerId1);
  void setSteuerId2(const std::string& steuerId2);

  const std::string& getSteuerNr() const;
  const std::string& getSteuerId1() const;
  const std::string& getSteuerId2() const;

  std::string toString() const;

 private:
  std::string StNr;
  std::string SteuerId1;
  std::string SteuerId2;
};
