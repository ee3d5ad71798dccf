#include "tamoutil/PropertiesService.h"

#include <filesystem>
#include <fstream>

#include "tamoutil/Environment.h"
#include "tamoutil/Text.h"

namespace fs = std::filesystem;

std::string PropertiesService::getPropertiesFile(const std::string& name) const {
  fs::path folder = tamoutil::pathFromEnvironment("TAMO_CONFIG_DIR");
  if (folder.empty()) folder = tamoutil::libraryFolder();
  if (folder.empty()) return {};
  const std::u8string path = (folder / name).u8string();
  return {path.begin(), path.end()};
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
