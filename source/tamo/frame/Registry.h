#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "tamoutil/ObjectLifetimeManager.h"

namespace tamo {

/// Every name that this library registers begins so; unloading releases them all.
inline constexpr std::string_view kRegistrationPrefix = "tamodata.";

/// One numbered object of a registry.
template <class Base>
struct RegistryEntry {
  int number;
  std::string_view registrationName;
  Base* (*create)();

  std::string_view className() const {
    return registrationName.substr(registrationName.rfind('.') + 1);
  }

  /// The registered object, created if it is absent or was released.
  Base* obtain(ObjectLifetimeManager& manager) const {
    if (Base* found = manager.findObject<Base>(registrationName)) return found;
    const std::string name(registrationName);
    Base* created = create();
    manager.addObject<Base>(name, created);
    return created;
  }
};

/// Null if no entry has that number.
template <class Base>
const RegistryEntry<Base>* findEntry(std::span<const RegistryEntry<Base>> entries, int number) {
  const auto found = std::ranges::find(entries, number, &RegistryEntry<Base>::number);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace tamo
