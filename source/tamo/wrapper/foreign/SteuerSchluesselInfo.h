#pragma once

#include <string>

#include "tamo/Export.h"
#include "tamo/frame/SteuerFallSchluessel.h"

/// The key of a tax case. Every constructor trims the texts, the copy constructor too; the setters
/// and assignment take them as they are.
class TAMODATA_API SteuerSchluesselInfo {
 public:
  SteuerSchluesselInfo() = default;
  /// A null record gives the empty key.
  explicit SteuerSchluesselInfo(const SteuerFallSchluessel* key);
  explicit SteuerSchluesselInfo(const std::string& stNr);
  SteuerSchluesselInfo(const std::string& steuerId1, const std::string& steuerId2);
  SteuerSchluesselInfo(const std::string& stNr, const std::string& steuerId1,
                       const std::string& steuerId2);

  SteuerSchluesselInfo(const SteuerSchluesselInfo& other);
  SteuerSchluesselInfo& operator=(const SteuerSchluesselInfo&) = default;
  virtual ~SteuerSchluesselInfo() = default;

  /// Stores the texts trimmed.
  void initial(const std::string& stNr, const std::string& steuerId1, const std::string& steuerId2);
  void setSteuerNr(const std::string& stNr);
  void setSteuerId1(const std::string& steuerId1);
  void setSteuerId2(const std::string& steuerId2);

  const std::string& getSteuerNr() const { return StNr; }
  const std::string& getSteuerId1() const { return SteuerId1; }
  const std::string& getSteuerId2() const { return SteuerId2; }

  std::string toString() const;

  std::string StNr;
  std::string SteuerId1;
  std::string SteuerId2;
};
