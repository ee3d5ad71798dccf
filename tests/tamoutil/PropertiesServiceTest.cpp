/*
 * Checks where property files are looked for and how their lines are read. Each lookup asks the
 * service for the path again, so a changed TAMO_CONFIG_DIR or a newly written file takes effect at
 * the next call. The fallback value "default" stands for a missing folder, file or key alike, so
 * the tests tell these apart by the log or the path.
 */
#include <gmock/gmock.h>

#include "support/EnvironmentVariable.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "tamoutil/PropertiesService.h"

namespace fs = std::filesystem;

namespace {

const PropertiesService& properties() {
  // The cast to a reference throws if the factory returns another kind of service, so a wrong
  // number fails at once.
  return dynamic_cast<PropertiesService&>(*UtilServiceFactory::getService(1));
}

std::string property(const std::string& key) {
  return properties().getProperty(properties().getPropertiesFile("test.dii"), key, "default");
}

TEST(Properties, AreReadFromTheConfiguredFolder) {
  const TemporaryFolder folder;
  const EnvironmentVariable configured("TAMO_CONFIG_DIR", folder.path().string());
  // The file does not exist yet; this first miss must not be remembered, as the same lookup
  // succeeds below.
  EXPECT_EQ(property("A"), "default");

  // The second A replaces the first. Its line is split at the first equals sign and trimmed, which
  // leaves "x=y z". An empty value and a line without an equals sign count as not set.
  folder.write("test.dii", "A=old\r\n A = x=y z \r\n#B=1\nC=\nD\nE=last");

  EXPECT_EQ(property("A"), "x=y z");
  EXPECT_EQ(property("E"), "last");
  for (const char* key : {"#B", "B", "C", "D"}) EXPECT_EQ(property(key), "default") << key;
}

// The two lookups per folder give one warning. The third case names the first folder again and
// warns again, because another folder was set in between.
TEST(Properties, WarnOnceForEachConfiguredFolderThatIsNone) {
  const TemporaryFolder folder;
  folder.write("file", "A=1\n");
  const struct {
    fs::path folder;
    const char* reason;
  } cases[] = {{folder.path() / "missing", "No such file or directory"},
               {folder.path() / "file", "not a folder"},
               {folder.path() / "missing", "No such file or directory"}};
  const LogCapture log(log4cxx::Level::kWarn);
  for (const auto& c : cases) {
    const EnvironmentVariable configured("TAMO_CONFIG_DIR", c.folder.string());
    EXPECT_EQ(property("A"), "default");
    EXPECT_EQ(property("A"), "default");
  }
  const auto warning = [](const auto& c) {
    return "warn: TAMO_CONFIG_DIR names no folder: " + c.folder.string() + " (" + c.reason +
           "); no properties are read";
  };
  EXPECT_THAT(log.lines(),
              testing::ElementsAre(warning(cases[0]), warning(cases[1]), warning(cases[2])));

  const EnvironmentVariable configured("TAMO_CONFIG_DIR", folder.path().string());
  EXPECT_EQ(property("A"), "default");
  // An existing folder without the file gives the fallback silently, so the count stays at 3.
  EXPECT_EQ(log.lines().size(), 3);
}

TEST(Properties, LieBesideTheLibraryAndNeverInTheWorkingDirectory) {
  const TemporaryFolder folder;
  // A file of the right name in the working directory must be ignored.
  folder.write("test.dii", "A=planted\n");
  const fs::path previous = fs::current_path();
  fs::current_path(folder.path());

  EXPECT_EQ(property("A"), "default");
  const fs::path beside = fs::path(properties().getPropertiesFile("test.dii")).parent_path();
  // One name is for Windows, the other for Linux; finding either shows that the path lies in the
  // library's own folder.
  EXPECT_TRUE(fs::exists(beside / "tamoutil.dll") || fs::exists(beside / "libtamoutil.so"));

  // The expectations above do not end the test on failure, so the working directory is restored
  // even then.
  fs::current_path(previous);
}

}  // namespace
