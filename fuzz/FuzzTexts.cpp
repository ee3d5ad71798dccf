// Arbitrary texts into `_WriteFields`. An input is its five arguments, with a NUL between them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "Checks.h"
#include "tamo/wrapper/native/tamodata.h"

namespace fuzz {
namespace {

CText takeArgument(std::string_view& input) {
  CText text(input);
  input.remove_prefix(std::min(input.size(), std::strlen(text.get()) + 1));
  return text;
}

/// Gives each part an error, which takes the part's texts into the report.
void checkReportOfEveryPart(const NutzdatenStruct& stored) {
  const SteuerFallSchluessel key = storedKey();
  require(checkReport() == 0, "a new return has no errors");
  for (int i = 0; i < stored.anzahl; ++i) {
    const DB_EndsD& part = stored.endsD[i];
    _FillDB_Errorcode(&key, part.Jahr, part.Feldkennung, part.ZeilenIndex, part.LfdNrVordruck,
                      9980);
  }
  require(checkReport() == static_cast<std::size_t>(stored.anzahl), "each error is reported");
}

void checkWritingBack(const NutzdatenStruct& before) {
  // The texts can hold what the input must not, such as a control character of an override.
  if (!writeBackChecked()) return;
  const Owned<NutzdatenStruct> after = storedRecords();
  require(after->anzahl == before.anzahl &&
              std::memcmp(after->endsD, before.endsD, before.anzahl * sizeof(DB_EndsD)) == 0,
          "the texts that are handed out store the same parts again");
}

void run(std::string_view input) {
  const CText edsV = takeArgument(input);
  const CText edsD = takeArgument(input);
  const CText faNr = takeArgument(input);
  const CText testmerker = takeArgument(input);
  const CText wert0100004 = takeArgument(input);

  startAfresh(/*debug=*/false);
  storeSample();
  if (!writeChecked(edsV.get(), edsD.get(), faNr.get(), testmerker.get(), wert0100004.get())) {
    return;
  }
  const Owned<NutzdatenStruct> stored = storedRecords();
  checkReportOfEveryPart(*stored);
  printFields();
  checkWritingBack(*stored);
}

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::run({reinterpret_cast<const char*>(data), size});
  return 0;
}
