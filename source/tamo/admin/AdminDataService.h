#pragma once

#include <string>

#include "tamo/Export.h"
#include "tamo/frame/Service.h"

/// Version texts and password scrambling.
class TAMODATA_API AdminDataService : public Service {
 public:
  virtual std::string getFileVersion() = 0;
  virtual std::string getProductVersion() = 0;

  /// Scrambles or unscrambles `text` with `key`. This hides a password from a glance; it is not
  /// encryption, and only printable ASCII comes back unchanged. The result is as long as the text
  /// and may hold NUL bytes.
  virtual std::string cryptPassword(const std::string& text, const std::string& key,
                                    bool encrypt) = 0;

  /// The same into `out`: as many bytes as `text` has characters, and no NUL after them.
  virtual void cryptPassword(char* out, const char* text, const char* key, bool encrypt) = 0;
};
