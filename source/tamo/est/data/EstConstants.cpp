/*
 * Defines the shared texts; both test markers have nine characters, zeros or blanks.
 */
#include "tamo/est/data/EstConstants.h"

const std::string DEFAULT_TEST_MERKER = "000000000";
const std::string EMPTY_TEST_MERKER = "         ";
const std::string HERSTELLER_ID_RUZOD = "00200";
const std::string EST_NDS_VORSATZ_STEUERNUMMER = "S";
const std::string EST_NDS_VORSATZ_ORDNUNGSNUMMER = "O";
