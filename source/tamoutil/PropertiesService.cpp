#include "tamoutil/PropertiesService.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "tamoutil/Environment.h"
#include "tamoutil/Logger.h"
#include "tamoutil/Text.h"

namespace fs = std::filesystem;

namespace {

/// Warns once of a configured folder that is none, whose files are then missing: again only when
/// the setting has changed or the folder has been there in between.
void checkConfiguredFolder(const fs::path& folder) {
  static fs::path warnedOf;
  std::error_code error;
  const bool isFolder = fs::is_directory(folder, error);
  if (isFolder || folder == warnedOf) {
    if (isFolder) warnedOf.clear();
    return;
  }
  warnedOf = folder;
  const std::string reason = error ? error.message() : "not a folder";
  if (auto* logger = Logger::getInstance("tamoutil.PropertiesService")) {
    logger->warn("TAMO_CONFIG_DIR names no folder: " + tamoutil::utf8(folder) + " (" + reason +
                 "); no properties are read");
  }
}

}  // namespace

std::string PropertiesService::getPropertiesFile(const std::string& name) const {
  fs::path folder = tamoutil::pathFromEnvironment("TAMO_CONFIG_DIR");
  if (folder.empty()) {
    folder = tamoutil::libraryFolder();
  } else {
    checkConfiguredFolder(folder);
  }
  if (folder.empty()) return {};
  return tamoutil::utf8(folder / name);
}

std::map<std::string, std::string> PropertiesService::getProperties(const std::string& file) const {
  std::map<std::string, std::string> properties;
  std::ifstream in(fs::path(std::u8string(file.begin(), file.end())), std::ios::binary);
  in.exceptions(std::ios::badbit);  // A failed read must not pass for a file without values.
  for (std::string line; std::getline(in, line);) {
    const std::size_t separator = line.find('=');
    const std::string key = tamoutil::trim(line.substr(0, separator));
    if (separator == std::string::npos || key.starts_with('#')) continue;
    properties[key] = tamoutil::trim(line.substr(separator + 1));
  }
  return properties;
}

std::string PropertiesService::getProperty(const std::string& file, const std::string& key,
                                           const std::string& defaultValue) const {
  const std::string value = getProperties(file)[key];
  return value.empty() ? defaultValue : value;
}
