#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tamo/frame/SteuerFallSchluessel.h"

/// A made-up return, written as the two texts that `_WriteFields` takes:
///
///     const TaxReturn tax{.parts = {{"0100201", "Muster"}, {"0200204", "31000", "01", "00002"}}};
///     _WriteFields(tax.edsV().c_str(), tax.edsD().c_str(), "", "", "");
///
/// It shares no code with the library, whose columns it thereby checks, and needs no GoogleTest.
struct TaxReturn {
  struct Part {
    std::string feldkennung;
    std::string wert = "1";
    std::string zeilenIndex = "01";
    std::string lfdNrVordruck = "00001";
    std::string privateKennNummer = "";
  };

  std::string stNr = "9198011310010";
  std::string steuerId1 = "";
  std::string steuerId2 = "";
  std::string jahr = "2008";
  std::string faNr = "9198";
  std::string ordNrArt = "S";
  std::string unterfallArt = "10";
  std::string vorgang = "01";
  std::string testmerker = "700000004";
  std::string adrRueck = "";
  std::string oeffSchl = "";
  std::vector<Part> parts = {};

  SteuerFallSchluessel key() const {
    SteuerFallSchluessel key{};
    stNr.copy(key.StNr, 13);
    steuerId1.copy(key.SteuerId1, 11);
    steuerId2.copy(key.SteuerId2, 11);
    return key;
  }

  std::string edsV() const {
    return "V" + keyColumns() + column("", 37) + "20090315" + "101500" + "74931" +
           column("Erika Muster", 45) + column("Lindenweg 7", 30) + "80331" +
           column("M\xFCnchen", 29) + column("(c) Muster", 50) + column("1.0", 10) +
           column(testmerker, 9) + column(adrRueck.empty() ? "" : "INTERNET", 10) +
           column(adrRueck, 290) + idColumns() + column("", 28) + column(oeffSchl, 2100) + "\r\n";
  }

  std::string edsD() const {
    std::string text = "D" + keyColumns() + column("", 24) + idColumns() + column("", 11);
    for (const Part& part : parts) {
      text += column(part.feldkennung, 7) + column(part.zeilenIndex, 2) +
              column(part.lfdNrVordruck, 5) + column(part.privateKennNummer, 10) +
              std::to_string(1000 + part.wert.size()).substr(1) + part.wert;
    }
    return text + "\r\n";
  }

 private:
  static std::string column(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
  }

  std::string keyColumns() const {
    return "0001" + column(faNr, 4) + column(ordNrArt, 1) + column(stNr, 13) +
           column(unterfallArt, 2) + column(jahr, 4) + column(vorgang, 2);
  }

  std::string idColumns() const { return column(steuerId1, 11) + column(steuerId2, 11); }
};
