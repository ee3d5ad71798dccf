#pragma once

#include "tamoutil/Export.h"

/// Base of the utility library's services.
class TAMOUTIL_API UtilService {
 public:
  virtual ~UtilService();
};

/// A handle only: the data layer passes it on and has no user interface of its own.
class TAMOUTIL_API GuiService : public UtilService {};

class TAMOUTIL_API UtilServiceFactory {
 public:
  static constexpr int kPropertiesService = 1;
  static constexpr int kGuiService = 3;

  UtilServiceFactory() = delete;

  /// The service of that number, which lives as long as this library; null for another number.
  static UtilService* getService(int number);
};
