/*
 * Checks which messages the logger writes, where they go and how it reports bad settings.
 * Logger::configure() reads level and file from the environment, so the tests set the variables in
 * an inner scope, configure, log, and configure again once the variables are gone. Without that
 * last step the settings of one test would carry over into the next.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "support/EnvironmentVariable.h"
#include "support/TemporaryFolder.h"
#include "tamoutil/Logger.h"

using testing::EndsWith;
using testing::HasSubstr;

namespace {

/// The lines of `text` that hold `part`.
int countLines(const std::string& text, const std::string& part) {
  // A line that holds the part twice counts once, and a last line without a newline counts too.
  std::istringstream lines(text);
  int count = 0;
  for (std::string line; std::getline(lines, line);) count += line.find(part) != std::string::npos;
  return count;
}

// Sends five messages: three that appear only at debug level, one warning and one error. The
// expected counts of 5, 2, 1 and 0 lines rest on this mix.
void writeOneOfEach() {
  const auto* logger = Logger::getInstance("test.Logger");
  logger->beginMethod("run");
  // The null text must not stop the message: the count of 5 at debug level includes it.
  logger->tamoLog("step", 99, nullptr, 99);
  logger->debug("secret");
  logger->warn("odd");
  // The line break is written as visible escapes, so one message stays one line and lines can be
  // counted as messages.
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
    // Upper case is accepted, and an unknown level falls back to warn, hence 2 lines for nonsense.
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
    // The search text includes the logger's name, so the logger's own warning about an unknown
    // level is not counted.
    EXPECT_EQ(countLines(folder.read("log"), " test.Logger "), c.lines) << c.level;
    // The eight characters written beforehand must still lead the file: the logger appends and
    // does not truncate.
    EXPECT_EQ(folder.read("log").substr(0, 8), "earlier\n") << c.level;
  }
}

// The warning belongs to the configuring, not to the messages that follow, so logging five
// messages does not repeat it.
TEST(Logger, WarnsOnceOfALevelThatItDoesNotKnow) {
  const TemporaryFolder folder;
  {
    const EnvironmentVariable level("TAMO_LOG_LEVEL", "verbose");
    const EnvironmentVariable file("TAMO_LOG_FILE", (folder.path() / "log").string());
    Logger::configure();
    writeOneOfEach();
  }
  Logger::configure();
  const std::string log = folder.read("log");
  EXPECT_EQ(countLines(log,
                       " tamoutil.Logger warn: TAMO_LOG_LEVEL is unknown: verbose (not debug, "
                       "warn, error or off); logging at warn level"),
            1)
      << log;
  // Also catches a second warning with different wording, which the count of the full text would
  // miss.
  EXPECT_EQ(countLines(log, "TAMO_LOG_LEVEL"), 1) << log;
}

TEST(Logger, NamesAFileThatItCannotOpenAndWhy) {
  const TemporaryFolder folder;
  // The parent folder does not exist, so opening the file must fail.
  const std::string path = (folder.path() / "missing" / "log").string();
  // Capturing has to begin before configure(), because the warning is written during that call.
  testing::internal::CaptureStderr();
  {
    const EnvironmentVariable file("TAMO_LOG_FILE", path);
    Logger::configure();
  }
  const std::string output = testing::internal::GetCapturedStderr();
  Logger::configure();

  EXPECT_THAT(output, HasSubstr(" tamoutil.Logger warn: TAMO_LOG_FILE cannot be opened: " + path +
                                " (No such file or directory); logging to standard error\n"));
  EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
}

}  // namespace
