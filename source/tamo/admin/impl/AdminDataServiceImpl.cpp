/*
 * Answers with the version literals and scrambles passwords byte by byte. Both overloads of
 * cryptPassword feed the same loop, which combines each character with a key byte; they differ
 * only in who provides the memory for the result.
 */
#include "tamo/admin/impl/AdminDataServiceImpl.h"

#include <cstdint>
#include <string_view>

#include "tamo/admin/Version.h"
#include "tamo/frame/Log.h"

namespace {

constexpr tamo::Log kLog("tamodata.tamo.admin.impl.AdminDataServiceImpl");

// The two corrections do not undo each other; stored passwords rely on them as they are.
int encryptByte(std::int8_t text, std::int8_t key) {
  // The sum is an int and is narrowed only when stored: 'A' (65) with key byte 'b' (98) gives 163,
  // stored as -93. Decrypting takes -93 - 98 = -191, which narrows back to 65.
  const int sum = text + key;
  return sum < 0 ? sum - 224 : sum;
}

int decryptByte(std::int8_t text, std::int8_t key) {
  const int difference = text - key;
  return difference >= 0 && difference < 32 ? difference + 24 : difference;
}

/// The key is used with its NUL, and repeats from its second byte.
void scramble(char* out, std::string_view text, std::string_view key, bool encrypt) {
  const auto convert = encrypt ? encryptByte : decryptByte;
  std::size_t position = 0;
  for (const char c : text) {
    // With the key "abc" the bytes used are a, b, c, NUL, b, c, NUL and so on; an empty key gives
    // NUL throughout.
    if (position > key.size()) position = 1;
    *out++ = static_cast<char>(convert(c, position < key.size() ? key[position] : '\0'));
    ++position;
  }
}

}  // namespace

AdminDataServiceImpl::AdminDataServiceImpl() { kLog.construction("AdminDataServiceImpl()"); }

AdminDataServiceImpl::~AdminDataServiceImpl() { kLog.destruction("AdminDataServiceImpl()"); }

std::string AdminDataServiceImpl::getFileVersion() { return TAMODATA_FILE_VERSION_TEXT; }

std::string AdminDataServiceImpl::getProductVersion() { return TAMODATA_PRODUCT_VERSION_TEXT; }

std::string AdminDataServiceImpl::cryptPassword(const std::string& text, const std::string& key,
                                                bool encrypt) {
  const auto scope = kLog.method("cryptPassword(string, string, bool)");
  std::string result(text.size(), '\0');
  scramble(result.data(), text, key, encrypt);
  return result;
}

void AdminDataServiceImpl::cryptPassword(char* out, const char* text, const char* key,
                                         bool encrypt) {
  const auto scope = kLog.method("cryptPassword(char*,char*,char*,bool)");
  // Text and key are read up to their first NUL and must not be null pointers.
  scramble(out, text, key, encrypt);
}
