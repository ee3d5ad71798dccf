/*
 * Loads and unloads the data library within one process and checks what it answers, what it leaves
 * behind and which version it carries. The scope of a `SharedLibrary` marks each load, and a
 * second round shows that a reload behaves like the first load. The object manager is used
 * directly by the test, so it can be inspected after the library is gone.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "loading/SharedLibrary.h"
#include "support/LogCapture.h"
#include "tamoutil/ObjectLifetimeManager.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

std::string version(const SharedLibrary& library, const std::string& name) {
  auto* function = library.find<void(char*)>(name);
  if (!function) return "not exported";
  // The dots show how far the function writes: whatever it leaves alone stays a dot.
  std::string buffer(20, '.');
  function(buffer.data());
  return buffer;
}

TEST(Loading, VersionExportsAnswerByNameAfterEachLoad) {
  using namespace std::string_literals;
  for (int round = 0; round < 2; ++round) {
    ASSERT_FALSE(SharedLibrary::isLoaded());
    const SharedLibrary library;
    ASSERT_TRUE(SharedLibrary::isLoaded());
    // 17 characters, the terminating null and two untouched dots make up the 20 of the buffer.
    EXPECT_EQ(version(library, "getTamoSharedLibProductversion"), "2008, 4, 8, 19604\0.."s);
    EXPECT_EQ(version(library, "getTamoSharedLibFileversion"), "2008, 12, 18, 0\0...."s);
  }
}

TEST(Loading, UnloadingTakesBackTheLibrarysOwnObjectsOnly) {
  auto& manager = ObjectLifetimeManager::instance();
  manager.addObject("caller.number", new int(7));

  for (int round = 0; round < 2; ++round) {
    // Declared outside the inner block, so that it also catches what the library logs while it
    // unloads.
    const LogCapture log;
    {
      const SharedLibrary library;
      EXPECT_THAT(log.lines(), IsEmpty());
      ASSERT_NE(library.find<void*()>("_Z19getAdminDataServicev")(), nullptr);
      // The caller's number and the service that the call above has just made.
      EXPECT_THAT(manager.managedObjectList_, SizeIs(2));
    }
    EXPECT_THAT(
        log.lines("AdminDataServiceImpl"),
        ElementsAre("beginConstruct: AdminDataServiceImpl()",
                    "endConstruct: AdminDataServiceImpl()", "beginDestruct: AdminDataServiceImpl()",
                    "endDestruct: AdminDataServiceImpl()"));
    EXPECT_THAT(manager.managedObjectList_, SizeIs(1));
    EXPECT_THAT(manager.managedObjectMap_, ElementsAre(testing::Key("caller.number")));
  }
}

#ifdef _WIN32
TEST(Loading, TheDllCarriesItsVersionResource) {
  std::vector<char> resource(GetFileVersionInfoSizeA("tamodata.dll", nullptr));
  ASSERT_TRUE(GetFileVersionInfoA("tamodata.dll", 0, resource.size(), resource.data()));
  // The pointer it returns leads into `resource`, which must therefore outlive its use.
  const auto query = [&](const char* path) {
    void* value = nullptr;
    UINT size = 0;
    VerQueryValueA(resource.data(), path, &value, &size);
    return value;
  };

  EXPECT_STREQ(static_cast<char*>(query(R"(\StringFileInfo\040704B0\ProductVersion)")),
               "2008, 4, 8, 19604");
  EXPECT_STREQ(static_cast<char*>(query(R"(\StringFileInfo\040704B0\FileVersion)")),
               "2008, 12, 18, 0");
  const auto* numbers = static_cast<VS_FIXEDFILEINFO*>(query("\\"));
  // Each 32-bit field packs two numbers, the earlier one in the upper half: here the 8 and 19604
  // of "2008, 4, 8, 19604".
  EXPECT_EQ(numbers->dwProductVersionLS, 8u << 16 | 19604u);
  EXPECT_EQ(numbers->dwFileVersionMS, 2008u << 16 | 12u);
}
#endif

}  // namespace
