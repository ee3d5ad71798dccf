#pragma once

#include <map>
#include <string>

#include "tamoutil/Export.h"
#include "tamoutil/UtilServiceFactory.h"

/// Reads files of `key=value` lines, anew for every question. White space around keys and values
/// is dropped, a line that begins with `#` is a comment, and of two values for a key the last
/// holds.
class TAMOUTIL_API PropertiesService : public UtilService {
 public:
  /// The path, in UTF-8, of the file `name`: in the folder that `TAMO_CONFIG_DIR` names, else
  /// beside the library. Properties can change a return, so the working directory is never
  /// searched. A `TAMO_CONFIG_DIR` that names no folder gives a path in it all the same, with one
  /// warning rather than one a call.
  virtual std::string getPropertiesFile(const std::string& name) const;

  /// Every property of the file; none if it is missing.
  virtual std::map<std::string, std::string> getProperties(const std::string& file) const;

  /// The value of `key`, or `defaultValue` if the file gives it none.
  virtual std::string getProperty(const std::string& file, const std::string& key,
                                  const std::string& defaultValue) const;
};
