#pragma once

#include <string>

#include "tamo/Export.h"
#include "tamo/frame/DataTabelle.h"
#include "tamo/master/data/Finanzamt.h"

struct t_finanzamt;

/// The tax offices.
class TAMODATA_API FinanzamtTabelle : public DataTabelle {
 public:
  FinanzamtTabelle();
  ~FinanzamtTabelle() override;

  /// The office with the leading number of the text, or a null one.
  Finanzamt findByBufaNr(const std::string& bufaNr);

  /// `record` is only read, and must not be null.
  Finanzamt convertTypeToClass(t_finanzamt* record);
};
