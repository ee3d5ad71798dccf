#pragma once

#include "tamo/Export.h"

/// Which kinds of data a return holds. The record store derives them from the field codes.
class TAMODATA_API EstNdsVorsatzFlags {
 public:
  virtual ~EstNdsVorsatzFlags() = default;

  virtual bool isVerfahren() { return verfahren; }
  virtual bool hasBelege() { return belege; }
  virtual bool isBescheidempfaenger() { return bescheidempfaenger; }
  virtual bool containsEst() { return est; }
  virtual bool containsUst() { return ust; }
  virtual bool containsGewSt() { return gewSt; }
  virtual bool containsGewStZerl() { return gewStZerl; }
  virtual bool containsFein() { return fein; }
  virtual bool contains34a() { return paragraph34a; }
  virtual bool containsKst() { return kst; }
  virtual bool containsEuer() { return euer; }

  bool verfahren = false;           ///< A procedure field.
  bool belege = false;              ///< Receipts.
  bool bescheidempfaenger = false;  ///< A recipient of the assessment notice.
  bool est = false;                 ///< Income tax.
  bool ust = false;                 ///< VAT.
  bool gewSt = false;               ///< Trade tax.
  bool gewStZerl = false;           ///< Trade-tax apportionment.
  bool fein = false;
  bool paragraph34a = false;
  bool kst = false;   ///< Corporation tax.
  bool euer = false;  ///< Income-surplus statement.
};

class TAMODATA_API EstNdsVorsatzFlagsImpl : public EstNdsVorsatzFlags {};
