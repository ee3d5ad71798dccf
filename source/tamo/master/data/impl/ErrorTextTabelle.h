#pragma once

#include "tamo/Export.h"
#include "tamo/frame/DataTabelle.h"
#include "tamo/master/data/ErrorText.h"

/// The messages of the error numbers.
class TAMODATA_API ErrorTextTabelle : public DataTabelle {
 public:
  ErrorTextTabelle();
  ~ErrorTextTabelle() override;

  /// The message with its quotes and line breaks in place; `UNDEFINED_ERROR_CODE` for an unknown
  /// number. The result always carries the number that was asked for.
  ErrorText findByErrorCode(long errorCode);
};
