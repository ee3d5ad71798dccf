#include <gmock/gmock.h>

#include <algorithm>

#include "support/EnvironmentVariable.h"
#include "support/TemporaryFolder.h"
#include "tamoutil/Logger.h"

using testing::EndsWith;
using testing::HasSubstr;

namespace {

void writeOneOfEach() {
  const auto* logger = Logger::getInstance("test.Logger");
  logger->beginMethod("run");
  logger->tamoLog("step", 99, nullptr, 99);
  logger->debug("secret");
  logger->warn("odd");
  logger->error("two\r\nlines");
}

TEST(Logger, WritesOnlyWarningsAndErrorsToStandardErrorByDefault) {
  testing::internal::CaptureStderr();
  writeOneOfEach();
  const std::string output = testing::internal::GetCapturedStderr();

  EXPECT_THAT(output, HasSubstr(" test.Logger warn: odd\n"));
  EXPECT_THAT(output, EndsWith(" test.Logger error: two\\r\\nlines\n"));
  EXPECT_EQ(std::ranges::count(output, '\n'), 2);
}

TEST(Logger, TakesLevelAndFileFromTheEnvironment) {
  const struct {
    const char* level;
    int lines;
  } cases[] = {{"debug", 5}, {"WARN", 2}, {"error", 1}, {"off", 0}, {"nonsense", 2}};
  for (const auto& c : cases) {
    const TemporaryFolder folder;
    folder.write("log", "earlier\n");
    {
      const EnvironmentVariable level("TAMO_LOG_LEVEL", c.level);
      const EnvironmentVariable file("TAMO_LOG_FILE", (folder.path() / "log").string());
      Logger::configure();
      writeOneOfEach();
    }
    Logger::configure();
    EXPECT_EQ(std::ranges::count(folder.read("log"), '\n'), 1 + c.lines) << c.level;
  }
}

}  // namespace
