/*
 * Implements the version and password service without fields of its own; constructor and
 * destructor are declared because they write to the log.
 */
#pragma once

#include <string>

#include "tamo/admin/AdminDataService.h"

class TAMODATA_API AdminDataServiceImpl : public AdminDataService {
 public:
  AdminDataServiceImpl();
  ~AdminDataServiceImpl() override;

  std::string getFileVersion() override;
  std::string getProductVersion() override;
  std::string cryptPassword(const std::string& text, const std::string& key, bool encrypt) override;
  void cryptPassword(char* out, const char* text, const char* key, bool encrypt) override;
};
