#pragma once

#include "tamo/Export.h"
#include "tamo/frame/DataTabelle.h"

class BlockTabelle;
class BlocktextTabelle;
class BlockVerwendungTabelle;
class ErrorCodeTabelle;
class ErrorTextTabelle;
class EstNdsDatenteilTabelle;
class EstNdsVorsatzTabelle;
class FeldTabelle;
class FeldtextTabelle;
class FinanzamtTabelle;
class FormularTabelle;
class KennzahlTabelle;
class ZeichenformatTabelle;

/// The registry of the tables. A table is created on first use and lives until the lifetime manager
/// releases it, so nobody keeps the pointer beyond the call at hand.
class TAMODATA_API DatabaseCore {
 public:
  DatabaseCore() = delete;

  /// The table of that number; null, with an error line, for an unknown number.
  static DataTabelle* getTabelle(int number);
};

TAMODATA_API EstNdsVorsatzTabelle* getEstNdsVorsatzTabelle();
TAMODATA_API EstNdsDatenteilTabelle* getEstNdsDatenteilTabelle();
TAMODATA_API ErrorCodeTabelle* getErrorCodeTabelle();
TAMODATA_API ErrorTextTabelle* getErrorTextTabelle();
TAMODATA_API FeldTabelle* getFeldTabelle();
TAMODATA_API FinanzamtTabelle* getFinanzamtTabelle();
TAMODATA_API FormularTabelle* getFormularTabelle();
TAMODATA_API ZeichenformatTabelle* getZeichenformatTabelle();
TAMODATA_API FeldtextTabelle* getFeldtextTabelle();
TAMODATA_API KennzahlTabelle* getKennzahlTabelle();
TAMODATA_API BlockTabelle* getBlockTabelle();
TAMODATA_API BlocktextTabelle* getBlocktextTabelle();
TAMODATA_API BlockVerwendungTabelle* getBlockVerwendungTabelle();
