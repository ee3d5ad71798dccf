#include <gtest/gtest.h>

#include "support/EnvironmentVariable.h"
#include "support/TemporaryFolder.h"
#include "tamoutil/PropertiesService.h"

namespace fs = std::filesystem;

namespace {

const PropertiesService& properties() {
  return dynamic_cast<PropertiesService&>(*UtilServiceFactory::getService(1));
}

std::string property(const std::string& key) {
  return properties().getProperty(properties().getPropertiesFile("test.dii"), key, "default");
}

TEST(Properties, AreReadFromTheConfiguredFolder) {
  const TemporaryFolder folder;
  const EnvironmentVariable configured("TAMO_CONFIG_DIR", folder.path().string());
  EXPECT_EQ(property("A"), "default");

  folder.write("test.dii", "A=old\r\n A = x=y z \r\n#B=1\nC=\nD\nE=last");

  EXPECT_EQ(property("A"), "x=y z");
  EXPECT_EQ(property("E"), "last");
  for (const char* key : {"#B", "B", "C", "D"}) EXPECT_EQ(property(key), "default") << key;
}

TEST(Properties, LieBesideTheLibraryAndNeverInTheWorkingDirectory) {
  const TemporaryFolder folder;
  folder.write("test.dii", "A=planted\n");
  const fs::path previous = fs::current_path();
  fs::current_path(folder.path());

  EXPECT_EQ(property("A"), "default");
  const fs::path beside = fs::path(properties().getPropertiesFile("test.dii")).parent_path();
  EXPECT_TRUE(fs::exists(beside / "tamoutil.dll") || fs::exists(beside / "libtamoutil.so"));

  fs::current_path(previous);
}

}  // namespace
