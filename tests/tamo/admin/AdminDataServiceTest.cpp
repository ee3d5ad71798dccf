#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "tamo/admin/AdminDataService.h"
#include "tamo/frame/DataServiceFactory.h"

using namespace std::string_literals;

namespace {

TEST(AdminDataService, KnowsTheVersions) {
  EXPECT_EQ(getAdminDataService()->getProductVersion(), "2008, 4, 8, 19604");
  EXPECT_EQ(getAdminDataService()->getFileVersion(), "2008, 12, 18, 0");
}

TEST(AdminDataService, ScramblesAlikeIntoATextAndABuffer) {
  const struct {
    const char* what;
    std::string text;
    const char* key;
    bool encrypt;
    std::string result;
  } cases[] = {
      {"the key repeats from its second byte", "aaaaaaaa", "\1\2\3", true, "bcdacdac"},
      {"an empty key", "ab\xE4", "", true, "ab\x04"},
      {"a negative sum", "\xE4", "\x10", true, "\x14"},
      {"a NUL in the result", "\xF0z", "\x10", true, "\0z"s},
      {"differences of 31 and 32", "\x2F\x30", "\x10\x10", false, "\x37\x20"},
      {"a negative difference", "\xC3", "b", false, "a"},
      {"no text", "", "key", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(getAdminDataService()->cryptPassword(c.text, c.key, c.encrypt), c.result);

    std::string buffer(c.text.size() + 1, '.');
    getAdminDataService()->cryptPassword(buffer.data(), c.text.c_str(), c.key, c.encrypt);
    EXPECT_EQ(buffer, c.result + ".");
  }
}

TEST(AdminDataService, GivesAPasswordBackAndNeverLogsIt) {
  AdminDataService& service = *getAdminDataService();
  const LogCapture log;
  const std::string scrambled = service.cryptPassword("Geheim ~123", "z Key", true);

  EXPECT_THAT(log.lines(), testing::ElementsAre("beginMethod: cryptPassword(string, string, bool)",
                                                "endMethod: cryptPassword(string, string, bool)"));
  EXPECT_EQ(service.cryptPassword(scrambled, "z Key", false), "Geheim ~123");
}

}  // namespace
