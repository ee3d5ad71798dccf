#pragma once

#include <set>
#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/frame/Service.h"
#include "tamo/frame/SteuerSchluessel.h"
#include "tamo/print/data/PrintBlockZeile.h"
#include "tamo/print/data/PrintFeld.h"
#include "tamo/print/data/PrintFeldJoin.h"
#include "tamo/print/data/PrintFormularBlock.h"
#include "tamo/print/data/PrintVordruck.h"

/// Joins a stored return with the catalogue for printing, and keeps the block usages. Every list
/// comes in print order (`PrintOrders.h`); an unknown return or year gives an empty one.
class TAMODATA_API PrintDataService : public Service {
 public:
  /// The data parts whose field has a key figure marked blank or "P". One field code in the return
  /// that is not a number empties the list, with an error line.
  virtual std::vector<PrintFeld> getAllPrintableFelder(const SteuerSchluessel& steuerSchluessel,
                                                       const std::string& jahr) = 0;

  /// The same for the marks "E" and "S": the fields that the caller prints in a way of its own.
  virtual std::vector<PrintFeld> getAllSonderbehandlungsFelder(
      const SteuerSchluessel& steuerSchluessel, const std::string& jahr) = 0;

  /// The form's recorded usages of blocks that it has, each once for every text of its line and at
  /// least once. The return need not be stored.
  virtual std::vector<PrintFormularBlock> getVerwendeteBloeckeOfFormular(
      const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
      const std::string& vordruckName) = 0;

  /// The distinct block lines in which the form copy has printable data parts.
  virtual std::vector<PrintBlockZeile> getBlockZeilenOfFormular(
      const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
      const std::string& vordruckName, const std::string& lfdNrVordruck) = 0;

  /// The form copies that hold more than technical fields. `vordruckNamen` is only read; empty, it
  /// stands for every form.
  virtual std::vector<PrintVordruck> getVordruckeByVordruckNamen(
      const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
      std::set<std::string>& vordruckNamen) = 0;

  /// Records a usage, unchecked; an equal one is kept once.
  virtual void addBlockVerwendung(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                                  const std::string& vordruckName, const std::string& blockNummer,
                                  const std::string& zeilenIndex) = 0;
  virtual void removeBlockVerwendungenBySteuerSchluesselAndJahr(
      const SteuerSchluessel& steuerSchluessel, const std::string& jahr) = 0;
  virtual void removeBlockVerwendungenBySteuerSchluesselJahrAndVordruckName(
      const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
      const std::string& vordruckName) = 0;

  /// Drops every block usage.
  virtual void removeAll() = 0;

  // What the `get` of the same name copies.
  virtual tamo::PrintFeldJoin viewAllPrintableFelder(const SteuerSchluessel& steuerSchluessel,
                                                     const std::string& jahr) = 0;
  virtual tamo::PrintFeldJoin viewAllSonderbehandlungsFelder(
      const SteuerSchluessel& steuerSchluessel, const std::string& jahr) = 0;
};
