/*
 * Checks in which order the manager destroys the objects it owns and what happens when a name is
 * used twice. Test objects append their letter to a string on destruction, so that string records
 * the order. The manager is one shared instance, so the fixture empties it after each test.
 */
#include <gtest/gtest.h>

#include "tamoutil/ObjectLifetimeManager.h"

namespace {

// Gives the tests a way to add objects to the shared manager and to watch them being destroyed.
class Lifetime : public testing::Test {
 protected:
  // Holds a reference to the fixture's string, so it must be destroyed before the fixture is.
  struct Tracked {
    ~Tracked() { released += letter; }
    std::string& released;
    char letter;
  };

  void add(const std::string& name, char letter) {
    manager.addObject(name, new Tracked{released, letter});
  }

  // The empty prefix matches all names. This must happen here, while the string that the
  // destructors write to still exists.
  void TearDown() override { manager.releaseObjects(""); }

  ObjectLifetimeManager& manager = ObjectLifetimeManager::instance();
  std::string released;
};

// The names are added as b, c, a, so the result 431 can only be the reverse order of adding;
// sorting by name would give another sequence.
TEST_F(Lifetime, ReleasesOneUsersObjectsNewestFirst) {
  add("mine.b", '1');
  add("other", '2');
  add("mine.c", '3');
  add("mine.a", '4');

  manager.releaseObjects("mine.");

  EXPECT_EQ(released, "431");
  EXPECT_EQ(manager.findObject<Tracked>("mine.a"), nullptr);
  EXPECT_EQ(manager.findObject<Tracked>("other")->letter, '2');
}

TEST_F(Lifetime, ANewObjectReplacesAReleasedOne) {
  add("name", '1');
  // Destroys the object but leaves its entry in place, so the name is known while findObject()
  // returns null.
  manager.managedObjectMap_.at("name")->cleanup();
  EXPECT_EQ(released, "1");
  EXPECT_EQ(manager.findObject<Tracked>("name"), nullptr);

  add("name", '2');

  EXPECT_EQ(manager.findObject<Tracked>("name")->letter, '2');
  // The new object takes over the old entry; a leftover one would make the count 2.
  EXPECT_EQ(manager.managedObjectList_.size(), 1u);
}

// The second object is not reachable by name, yet the manager owns it and destroys it with the
// first, newest first.
TEST_F(Lifetime, ASecondObjectUnderALiveNameLeavesTheFirstInPlace) {
  add("mine.name", '1');
  add("mine.name", '2');

  EXPECT_EQ(released, "");
  EXPECT_EQ(manager.findObject<Tracked>("mine.name")->letter, '1');
  EXPECT_EQ(manager.managedObjectList_.size(), 2u);

  manager.releaseObjects("mine.");
  EXPECT_EQ(released, "21");
  EXPECT_TRUE(manager.managedObjectList_.empty());
}

}  // namespace
