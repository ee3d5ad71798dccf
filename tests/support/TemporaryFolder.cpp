#include "support/TemporaryFolder.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
  for (int number = 0;; ++number) {
    path_ = fs::temp_directory_path() / ("tamodata-test-" + std::to_string(number));
    if (fs::create_directory(path_)) return;
  }
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TemporaryFolder::write(const std::string& name, std::string_view content) const {
  std::ofstream(path_ / name, std::ios::binary) << content;
}

std::string TemporaryFolder::read(const std::string& name) const {
  std::ifstream in(path_ / name);
  return {std::istreambuf_iterator<char>(in), {}};
}
