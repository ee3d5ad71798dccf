#pragma once

#include <filesystem>
#include <string>

namespace tamoutil {

/// The path that an environment variable names; empty when it is not set.
std::filesystem::path pathFromEnvironment(const char* variable);

/// The path in UTF-8, for messages and for the interfaces that take paths as narrow texts.
std::string utf8(const std::filesystem::path& path);

/// The absolute path of the folder that this library was loaded from; empty when it is unknown.
const std::filesystem::path& libraryFolder();

}  // namespace tamoutil
