#include "tamo/frame/Registry.h"

namespace tamo {
namespace {

/// The utility library may stay loaded after this one, and must not keep objects whose code is
/// gone.
const struct ReleaseAtUnload {
  ~ReleaseAtUnload() { ObjectLifetimeManager::instance().releaseObjects(kRegistrationPrefix); }
} kReleaseAtUnload;

}  // namespace
}  // namespace tamo
