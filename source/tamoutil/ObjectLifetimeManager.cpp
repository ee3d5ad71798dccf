#include "tamoutil/ObjectLifetimeManager.h"

#include <algorithm>

#include "tamoutil/Logger.h"

CleanupAdapter::~CleanupAdapter() = default;

void CleanupAdapter::cleanup() {}

// Built at load and in this order, so the manager outlives the libraries that use it and the
// containers outlive the manager.
std::map<std::string, CleanupAdapter*, std::less<>> ObjectLifetimeManager::managedObjectMap_;
std::list<CleanupAdapter*> ObjectLifetimeManager::managedObjectList_;
ObjectLifetimeManager ObjectLifetimeManager::instance_;

// Released objects log their destruction; asking for a logger first makes the loggers go last.
ObjectLifetimeManager::ObjectLifetimeManager() {
  Logger::getInstance("tamoutil.ObjectLifetimeManager");
}

ObjectLifetimeManager::~ObjectLifetimeManager() { releaseObjects(""); }

ObjectLifetimeManager& ObjectLifetimeManager::instance() { return instance_; }

void ObjectLifetimeManager::add(const std::string& name, std::unique_ptr<CleanupAdapter> adapter) {
  // Both allocations come first, so that a failure leaves the two containers in step.
  std::list<CleanupAdapter*> node{adapter.get()};
  CleanupAdapter*& entry = managedObjectMap_[name];

  const std::unique_ptr<CleanupAdapter> replaced(std::exchange(entry, adapter.release()));
  managedObjectList_.remove(replaced.get());
  managedObjectList_.splice(managedObjectList_.end(), node);
}

void ObjectLifetimeManager::releaseObjects(std::string_view prefix) noexcept {
  auto adapter = managedObjectList_.rbegin();
  while (adapter != managedObjectList_.rend()) {
    const auto entry = std::ranges::find_if(
        managedObjectMap_, [&](const auto& named) { return named.second == *adapter; });
    if (!entry->first.starts_with(prefix)) {
      ++adapter;
      continue;
    }
    CleanupAdapter* released = entry->second;
    managedObjectMap_.erase(entry);
    managedObjectList_.remove(released);
    delete released;
    // The object's destructor may have used the manager.
    adapter = managedObjectList_.rbegin();
  }
}
