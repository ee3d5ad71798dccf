/*
 * Gives the tests of the record store a clean start and short ways to build, store and print
 * parts. The services are shared objects that outlive a single test, so the constructor, which
 * runs before each test, empties them. store turns the brief Part entries into a return under
 * taxCase and jahr.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tamo/error/data/ErrorDataService.h"
#include "tamo/est/data/EstNdsDataService.h"
#include "tamo/frame/DataServiceFactory.h"

/// Empty stores, and one return to fill them with.
class RecordStoreFixture : public testing::Test {
 protected:
  struct Part {
    std::string feld;
    std::string zeile = "1";
    std::string lfdNr = "1";
    std::string wert = "";
    std::string vordruck = "";
    std::string sachBereich = "";
    std::string kennzahl = "";
  };

  RecordStoreFixture() {
    service.removeAll();
    errors.removeAll();
  }

  EstNdsDatenteil datenteil(const Part& part) const {
    EstNdsDatenteil d(taxCase, jahr, part.feld, part.zeile, part.lfdNr);
    d.Wert = part.wert;
    d.VordruckName = part.vordruck;
    d.SachBereich = part.sachBereich;
    d.KennZahl = part.kennzahl;
    return d;
  }

  EstNds estNds(const std::vector<Part>& parts) const {
    EstNds result(EstNdsVorsatz(taxCase, jahr));
    for (const Part& part : parts) result.Datenteile.push_back(datenteil(part));
    return result;
  }

  void store(const std::vector<Part>& parts) { service.storeEstNds(estNds(parts)); }

  /// One field of each part, with blanks between them.
  static std::string texts(const std::vector<EstNdsDatenteil>& datenteile,
                           std::string EstNdsDatenteil::*field = &EstNdsDatenteil::Wert) {
    std::string text;
    for (const EstNdsDatenteil& d : datenteile) text += " " + d.*field;
    // Drops the blank before the first text. An empty field still leaves its blank, so "" and "b"
    // give " b".
    return text.erase(0, 1);
  }

  EstNdsDataService& service = *getEstNdsDataService();
  ErrorDataService& errors = *getErrorDataService();
  const SteuerSchluessel taxCase{"9198011310010"};
  const std::string jahr = "2008";
  // Must stay below taxCase and jahr: members are initialised in the order of their declaration.
  const EstNdsVorsatzKey key{taxCase, jahr};
};
