#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "tamo/Export.h"
#include "tamo/frame/DataTabelle.h"
#include "tamo/frame/StringKey.h"
#include "tamo/master/data/Formular.h"

/// The forms of all years. A year or case kind that is not a number finds nothing.
class TAMODATA_API FormularTabelle : public DataTabelle {
 public:
  FormularTabelle();
  ~FormularTabelle() override;

  /// A null form if there is none.
  Formular findByJahrAndSortId(const std::string& jahr, short sortId);

  /// Empty if there is no such form.
  std::string findVordruckNameByJahrAndSortId(const std::string& jahr, short sortId);

  /// 0 if there is no such form. Here the year too is compared as a text.
  short findSortIdByJahrAndVordruckName(const std::string& jahr, const std::string& vordruckName);

  bool checkByJahrAndUnterfallArt(const std::string& jahr, const std::string& unterfallArt);
  bool checkByUnterfallArt(const std::string& unterfallArt);

  /// The years that have a form of the case kind.
  std::set<int> getSupportedVeranlagungszeitraeume(const std::string& unterfallArt);

  /// Ascending by lower-cased name.
  std::vector<Formular> findByJahrAndUnterfallArt(const std::string& jahr,
                                                  const std::string& unterfallArt);

 private:
  std::vector<Formular> formsOf(const std::string& jahr, const std::string& unterfallArt) const;
  std::set<int> yearsOf(int unterfallArt) const;

  std::unordered_map<FormularKey, Formular, FormularKey> jahrSortIdMap_;
  std::unordered_map<int, std::vector<Formular>> jahrMap_;
  std::unordered_map<std::string, Formular, StringKey> jahrVordruckNameMap_;
};
