#pragma once

#include <filesystem>

namespace tamoutil {

/// The path that an environment variable names; empty when it is not set.
std::filesystem::path pathFromEnvironment(const char* variable);

/// The absolute path of the folder that this library was loaded from; empty when it is unknown.
const std::filesystem::path& libraryFolder();

}  // namespace tamoutil
