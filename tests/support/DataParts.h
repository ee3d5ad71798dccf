#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/LogCapture.h"

// Data parts of a caller's data text, for the tests of both text readers.

/// The columns of a data part before its `Laenge`.
inline const std::string kPartColumns =
    "010020101"
    "00001"
    "          ";

/// Checks how a reader takes a `Laenge` that is from two below to three above the true length of
/// its value "ab", on the last data part and on the part before it, in a text that ends with
/// `lineEnd`. `werteOf(edsD)` reads a data text and gives the values of its parts; `reader` is the
/// name that begins its warnings. A part that takes in the CR that ends the parts is dropped, as
/// one that runs past it is.
inline void expectLaengeSlips(std::string_view reader,
                              const std::function<std::vector<std::string>(std::string)>& werteOf,
                              const std::string& lineEnd) {
  const auto part = [](const char* laenge, const char* wert) {
    return kPartColumns + laenge + wert;
  };
  const std::string sound = part("001", "9");
  const auto last = [&](const char* laenge) { return sound + part(laenge, "ab") + lineEnd; };
  const auto before = [&](const char* laenge) { return part(laenge, "ab") + sound + lineEnd; };
  const std::string noCr = "has no CR at position ", runsPast = "has a part at position ";
  const std::string crAt145 = " that runs past the CR at position 145";

  const struct {
    std::string parts;
    std::vector<std::string> werte;
    std::string warning;
  } cases[] = {
      {last("000"), {"9", ""}, noCr + "143, where a part would begin"},
      {last("001"), {"9", "a"}, noCr + "144, where a part would begin"},
      {last("002"), {"9", "ab"}, ""},
      {last("003"), {"9"}, runsPast + "116" + crAt145},
      {last("004"), {"9"}, runsPast + "116" + crAt145},
      {last("005"), {"9"}, runsPast + "116" + crAt145},
      // Out of step, the reader takes the next part's columns for a part of their own.
      {before("000"), {"", ""}, noCr + "142, where a part would begin"},
      {before("001"), {"a", ""}, noCr + "143, where a part would begin"},
      {before("002"), {"ab", "9"}, ""},
      {before("003"), {"ab0"}, runsPast + "118" + crAt145},
      {before("004"), {"ab01"}, noCr + "119, where a part would begin"},
      {before("005"), {"ab010"}, noCr + "120, where a part would begin"},
      // Only the CR that ends the text ends the parts: a value may hold one.
      {sound + part("003", "a\rb") + lineEnd, {"9", "a\rb"}, ""},
      {part("003", "a\rb") + sound + lineEnd, {"a\rb", "9"}, ""},
  };
  const std::string head(88, ' ');
  for (const auto& c : cases) {
    const LogCapture log(log4cxx::Level::kWarn);
    EXPECT_EQ(werteOf(head + c.parts), c.werte) << testing::PrintToString(c.parts);
    std::vector<std::string> warnings;
    if (!c.warning.empty())
      warnings.push_back("warn: " + std::string(reader) + ": the data text " + c.warning);
    EXPECT_EQ(log.lines(), warnings) << testing::PrintToString(c.parts);
  }
}

/// The same for both ends of a data text: CR LF, and a lone CR.
inline void expectLaengeSlips(std::string_view reader,
                              const std::function<std::vector<std::string>(std::string)>& werteOf) {
  for (const char* lineEnd : {"\r\n", "\r"}) expectLaengeSlips(reader, werteOf, lineEnd);
}
