#pragma once

#include <string_view>

/// The `Testmerker` of a real filing, and that of a header that leaves it open.
inline constexpr std::string_view DEFAULT_TEST_MERKER = "000000000";
inline constexpr std::string_view EMPTY_TEST_MERKER = "         ";

/// The manufacturer number of an outside vendor.
inline constexpr std::string_view HERSTELLER_ID_RUZOD = "00200";

/// The values of `OrdNrArt`: the key holds a tax number, or an order number.
inline constexpr std::string_view EST_NDS_VORSATZ_STEUERNUMMER = "S";
inline constexpr std::string_view EST_NDS_VORSATZ_ORDNUNGSNUMMER = "O";
