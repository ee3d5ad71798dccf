#pragma once

#include <string>

#include "tamo/Export.h"

// Texts made when the library is loaded, one object each for the library and its callers.

/// The `Testmerker` of a real filing, and that of a header that leaves it open.
extern TAMODATA_API const std::string DEFAULT_TEST_MERKER;
extern TAMODATA_API const std::string EMPTY_TEST_MERKER;

/// The manufacturer number of an outside vendor.
extern TAMODATA_API const std::string HERSTELLER_ID_RUZOD;

/// The values of `OrdNrArt`: the key holds a tax number, or an order number.
extern TAMODATA_API const std::string EST_NDS_VORSATZ_STEUERNUMMER;
extern TAMODATA_API const std::string EST_NDS_VORSATZ_ORDNUNGSNUMMER;
