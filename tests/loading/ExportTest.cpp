/*
 * Looks up the data library's exports by the names in the export tables and checks where they
 * lead. Each test loads the library through its own `SharedLibrary`, so the pointers it finds hold
 * only within that test. The first two tests compare addresses without calling anything; the last
 * calls foreign exports and reads from the log which functions ran.
 */
#include <gmock/gmock.h>

#include <iterator>
#include <map>
#include <span>
#include <string>

#include "loading/ExportTable.h"
#include "loading/SharedLibrary.h"
#include "support/LogCapture.h"
#include "tamo/Export.h"
#include "tamo/frame/SteuerFallSchluessel.h"

using testing::ElementsAre;

namespace {

static_assert(std::size(kNativeExports) == 114);
static_assert(std::size(kForeignExports) == 109);

using Function = void();

TEST(Exports, EachIsAFunctionOfItsOwnUnderAllItsNames) {
  const SharedLibrary library;
  // Keeps the first name that led to each address, so that a failure can report both names.
  std::map<Function*, std::string> names;

  for (const auto set :
       {std::span<const Export>(kNativeExports), std::span<const Export>(kForeignExports),
        std::span<const Export>(kDecoratedExports)}) {
    for (const auto& [name, argumentBytes] : set) {
      Function* function = library.find<Function>(name);
      EXPECT_NE(function, nullptr) << name;
#ifdef _WIN32
      const std::string suffixed = name + ("@" + std::to_string(argumentBytes));
      EXPECT_EQ(library.find<Function>(suffixed), function) << suffixed;
#endif
      // Windows puts an underscore before every C symbol, which invites taking `ResetDB` for
      // `_ResetDB`.
      const auto [known, isNew] = names.emplace(function, name);
      // A missing export has already failed above; without `!function`, a second missing one would
      // also count as a duplicate of the first.
      EXPECT_TRUE(isNew || !function) << name << " leads to " << known->second;
    }
  }
}

TEST(Exports, ThoseOfTheDefaultConventionAreFoundByTheirDecoratedNames) {
  const SharedLibrary library;
  for (const char* name : kDefaultConventionExports) {
    EXPECT_NE(library.find<Function>(name), nullptr) << name;
  }
}

TEST(Exports, EachForeignPresenceCheckAndCountAsksItsOwnTwin) {
  using Question = int TAMODATA_CALL(const SteuerFallSchluessel*, const char*);
  const SharedLibrary library;
  const SteuerFallSchluessel key{"9198011310010", "", ""};

  for (const Export& row : kForeignExports) {
    const std::string name = row.name;
    if (!name.starts_with("CheckDB_EndsD_")) continue;
    const LogCapture log;
    EXPECT_EQ(library.find<Question>(name)(&key, "2008"), 0) << name;
    EXPECT_THAT(log.lines("tamodatadll_foreign"),
                ElementsAre("beginMethod: " + name, "endMethod: " + name));
    // A wrong twin could return 0 as well, so the log decides: its second line over all loggers
    // must name the native function.
    EXPECT_EQ(log.lines().at(1), "beginMethod: _" + name);
  }
}

}  // namespace
