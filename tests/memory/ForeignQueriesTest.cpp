#include <list>
#include <new>
#include <string>

#include "memory/FailingHeap.h"
#include "tamo/wrapper/foreign/ForeignCaller.h"

namespace {

/// Runs the call with its first allocation failing, then its second, and so on until none fails.
void failEachAllocation(const char* name, const auto& call) {
  call();  // Makes the services that it needs.
  int thrown = 0;
  bool failed = true;
  for (int successes = 0; failed; ++successes) {
    const FailingHeap heap(successes, FailingHeap::Duration::kOnce);
    try {
      call();
    } catch (const std::bad_alloc&) {
      ++thrown;
    }
    failed = heap.hasFailed();
  }
  EXPECT_GT(thrown, 0) << name;
}

/// The same for a query, whose list must be fit to release whenever it stops.
template <class List, class Query, class... Arguments>
void failEachAllocation(const char* name, void(TAMODATA_CALL* release)(List*), Query* query,
                        const Arguments&... arguments) {
  List list;
  failEachAllocation(name, [&] {
    release(&list);
    query(arguments..., &list);
  });
  EXPECT_FALSE(list.empty()) << name;
  release(&list);
}

using ForeignOutOfMemory = ForeignCaller;

// What a twin has handed out and an export fails to release shows in the sanitizer build.
TEST_F(ForeignOutOfMemory, AConversionThatThrowsLeavesNothingBehind) {
  store({{"0100001", "X"}, {"0100004", "Finanzamt am Stadtgraben"}});
  const std::string jahr = "2008";

  failEachAllocation("header text", releaseRecordsFromTableEndsV, getRecordsFromTableEndsV);
  failEachAllocation("header text by key", releaseRecordsFromTableEndsV,
                     getEndsVBySteuerSchluesselAndJahr, &key, jahr);
  failEachAllocation("header record", releaseRecordsFromTableEndsV,
                     getRecordsFromTableEndsVForDB2NDS);
  failEachAllocation("data parts", releaseRecordsFromTableEndsD, getRecordsFromTableEndsD, &key,
                     jahr);
  failEachAllocation("key figures", releaseRecordsFromTableKennzahl, getRecordsFromTableKennzahl,
                     jahr, "0100001", "00001");
  failEachAllocation("form copies", releaseRecordsLfdNrVordruckFromEndsD,
                     getRecordsLfdNrVordruckFromEndsD, &key, jahr, "ESt1A");
  failEachAllocation("print fields", releaseDruckRecordsFromTableEndsVEndsDFeldFormularFeldtext,
                     getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext);
  failEachAllocation("value", [&] { wert("0100004"); });
  failEachAllocation("report", [] {
    std::string report;
    getErrorsAsXML(report);
  });
}

}  // namespace
