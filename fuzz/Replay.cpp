// Takes the place of libFuzzer: runs a fuzz target once on each file of a folder.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " FOLDER\n";
    return EXIT_FAILURE;
  }
  // The set sorts the paths, as a directory iterator promises no order, so repeated runs take the
  // inputs in the same order.
  const std::set<fs::path> files(fs::directory_iterator(argv[1]), fs::directory_iterator{});
  for (const fs::path& file : files) {
    // std::endl flushes the path before the target runs, so after a crash the last line names the
    // input.
    std::cout << file.string() << std::endl;
    std::ifstream in(file, std::ios::binary);
    if (!in) return EXIT_FAILURE;
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
  // A run that found no input must not pass.
  return files.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}
