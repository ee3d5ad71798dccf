#include "tamoutil/ObjectLifetimeManager.h"

#include <algorithm>

#include "tamoutil/Logger.h"

CleanupAdapter::~CleanupAdapter() = default;

void CleanupAdapter::cleanup() {}

// Built at load and in this order, so the manager outlives the libraries that use it and the
// containers outlive the manager.
std::map<std::string, CleanupAdapter*, std::less<>> ObjectLifetimeManager::managedObjectMap_;
std::list<CleanupAdapter*> ObjectLifetimeManager::managedObjectList_;
std::multimap<std::string, CleanupAdapter*> ObjectLifetimeManager::shadowedObjects_;
ObjectLifetimeManager ObjectLifetimeManager::instance_;

// Released objects log their destruction; asking for a logger first makes the loggers go last.
ObjectLifetimeManager::ObjectLifetimeManager() {
  Logger::getInstance("tamoutil.ObjectLifetimeManager");
}

ObjectLifetimeManager::~ObjectLifetimeManager() { releaseObjects(""); }

ObjectLifetimeManager& ObjectLifetimeManager::instance() { return instance_; }

void ObjectLifetimeManager::add(const std::string& name, std::unique_ptr<CleanupAdapter> adapter,
                                bool isTaken) {
  // Every allocation comes first, so that a failure leaves the containers in step.
  std::list<CleanupAdapter*> node{adapter.get()};
  CleanupAdapter*& entry =
      isTaken ? shadowedObjects_.emplace(name, nullptr)->second : managedObjectMap_[name];

  // An adapter whose object is released goes; a live one is never replaced.
  const std::unique_ptr<CleanupAdapter> replaced(std::exchange(entry, adapter.release()));
  managedObjectList_.remove(replaced.get());
  managedObjectList_.splice(managedObjectList_.end(), node);
}

const std::string* ObjectLifetimeManager::nameOf(const CleanupAdapter* adapter) {
  const auto isThat = [&](const auto& named) { return named.second == adapter; };
  if (const auto entry = std::ranges::find_if(managedObjectMap_, isThat);
      entry != managedObjectMap_.end()) {
    return &entry->first;
  }
  const auto entry = std::ranges::find_if(shadowedObjects_, isThat);
  return entry == shadowedObjects_.end() ? nullptr : &entry->first;
}

void ObjectLifetimeManager::releaseObjects(std::string_view prefix) noexcept {
  auto adapter = managedObjectList_.rbegin();
  while (adapter != managedObjectList_.rend()) {
    const std::string* name = nameOf(*adapter);
    if (name ? !name->starts_with(prefix) : !prefix.empty()) {
      ++adapter;
      continue;
    }
    CleanupAdapter* released = *adapter;
    std::erase_if(managedObjectMap_, [&](const auto& named) { return named.second == released; });
    std::erase_if(shadowedObjects_, [&](const auto& named) { return named.second == released; });
    managedObjectList_.remove(released);
    delete released;
    // The object's destructor may have used the manager.
    adapter = managedObjectList_.rbegin();
  }
}
