/*
 * Checks the exact texts of the shared constants and that they can be used as std::string: copied,
 * joined with + and bound to a reference.
 */
#include <gtest/gtest.h>

#include <string>

#include "tamo/error/data/ErrorMessage.h"
#include "tamo/est/data/EstConstants.h"
#include "tamo/frame/Csv.h"
#include "tamo/master/data/ErrorText.h"
#include "tamo/wrapper/foreign/KennzahlInfo.h"
#include "tamoutil/Logger.h"

namespace {

TEST(HeaderConstants, AreStandardStringsForCallersOfTheClassInterface) {
  const std::string copy = DEFAULT_TEST_MERKER;
  EXPECT_EQ(copy, "000000000");
  // c_str() compiles only if the constant is a string object, not a character array.
  EXPECT_STREQ(EMPTY_TEST_MERKER.c_str(), "         ");
  EXPECT_EQ(HERSTELLER_ID_RUZOD + std::string("x"), "00200x");

  const struct {
    const std::string& constant;
    const char* text;
  } cases[] = {
      {EST_NDS_VORSATZ_STEUERNUMMER, "S"},
      {EST_NDS_VORSATZ_ORDNUNGSNUMMER, "O"},
      {UNDEFINED_ERROR_CODE, "NO ERROR TEXT FOUND FOR ERROR CODE!"},
      {PRIVATE_KENNNUMMER_NOT_EXISTING, "??????????"},
      {PRIVATE_KENNNUMMER_NOT_SET, "          "},
      {CSV_SEPARATOR, ";"},
      {JA_KZ, "J"},
      {NEIN_KZ, "N"},
      {log4cxx::CONST_RETURN_CODE, "\tReturncode = "},
  };
  // A string is compared with a char pointer by content, so each blank and the leading tab count.
  for (const auto& c : cases) EXPECT_EQ(c.constant, c.text);
}

}  // namespace
