#pragma once

#include "tamo/Export.h"

/// Which kinds of data a return holds. The record store derives them from the field codes.
class TAMODATA_API EstNdsVorsatzFlags {
 public:
  virtual ~EstNdsVorsatzFlags() = default;

  virtual bool isVerfahren();
  virtual bool hasBelege();
  virtual bool isBescheidempfaenger();
  virtual bool containsEst();
  virtual bool containsUst();
  virtual bool containsGewSt();
  virtual bool containsGewStZerl();
  virtual bool containsFein();
  virtual bool contains34a();
  virtual bool containsKst();
  virtual bool containsEuer();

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
