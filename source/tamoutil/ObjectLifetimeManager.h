#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "tamoutil/Export.h"

/// What the lifetime manager holds, whatever the type of the object behind it.
class TAMOUTIL_API CleanupAdapter {
 public:
  CleanupAdapter() = default;
  CleanupAdapter(const CleanupAdapter&) = delete;
  CleanupAdapter& operator=(const CleanupAdapter&) = delete;
  virtual ~CleanupAdapter();

  /// Releases the object; the adapter stays registered, empty.
  virtual void cleanup();
};

/// Owns one registered object.
template <class T>
class ManagedObject final : public CleanupAdapter {
 public:
  explicit ManagedObject(std::unique_ptr<T> object) : object_(std::move(object)) {}

  void cleanup() override { object_.reset(); }

  /// Null once the object is released.
  T* get() const { return object_.get(); }

 private:
  std::unique_ptr<T> object_;
};

/// Owns the process-wide objects of its users, by name, and releases them newest first.
class TAMOUTIL_API ObjectLifetimeManager {
 public:
  ObjectLifetimeManager(const ObjectLifetimeManager&) = delete;
  ObjectLifetimeManager& operator=(const ObjectLifetimeManager&) = delete;

  static ObjectLifetimeManager& instance();

  /// Takes ownership of `object`, also when it throws. It is found under `name` unless a live
  /// object stands there already: others may hold that one, so it stays, and the new one is only
  /// released with the rest.
  template <class T>
  void addObject(const std::string& name, T* object) {
    std::unique_ptr<T> owned(object);
    const bool isTaken = findObject<T>(name) != nullptr;
    add(name, std::make_unique<ManagedObject<T>>(std::move(owned)), isTaken);
  }

  /// The object that `addObject<T>` registered under `name`; null if absent or released.
  template <class T>
  T* findObject(std::string_view name) const {
    const auto found = managedObjectMap_.find(name);
    if (found == managedObjectMap_.end()) return nullptr;
    return static_cast<const ManagedObject<T>*>(found->second)->get();
  }

  /// Releases and forgets every object whose name begins with `prefix`. A library calls this as
  /// it is unloaded, while the code of its objects is still there.
  void releaseObjects(std::string_view prefix) noexcept;

  /// The list holds every adapter in the order of registration; the map the one that each name
  /// finds.
  static std::map<std::string, CleanupAdapter*, std::less<>> managedObjectMap_;
  static std::list<CleanupAdapter*> managedObjectList_;

 private:
  ObjectLifetimeManager();
  ~ObjectLifetimeManager();

  void add(const std::string& name, std::unique_ptr<CleanupAdapter> adapter, bool isTaken);
  /// The name under which the adapter was registered; null for one that was not.
  static const std::string* nameOf(const CleanupAdapter* adapter);

  /// The adapters registered under a name that a live object held already.
  static std::multimap<std::string, CleanupAdapter*> shadowedObjects_;

  static ObjectLifetimeManager instance_;
};
