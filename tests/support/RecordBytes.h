#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

// C records as plain bytes, so that a test states a layout without the struct's help.

struct BytesAt {
  BytesAt(std::size_t offset, std::string bytes) : offset(offset), bytes(std::move(bytes)) {}
  BytesAt(std::size_t offset, std::int32_t number)
      : offset(offset), bytes(reinterpret_cast<const char*>(&number), sizeof number) {}

  std::size_t offset;
  std::string bytes;
};

/// `size` zero bytes with the pieces written over them.
inline std::string layOut(std::size_t size, std::initializer_list<BytesAt> pieces) {
  std::string bytes(size, '\0');
  for (const BytesAt& piece : pieces) bytes.replace(piece.offset, piece.bytes.size(), piece.bytes);
  return bytes;
}

template <class Record>
std::string bytesOf(const Record& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

template <class Record>
Record recordOf(std::initializer_list<BytesAt> pieces) {
  Record record;
  std::memcpy(&record, layOut(sizeof record, pieces).data(), sizeof record);
  return record;
}

template <class Record>
Record filledWith(char byte) {
  Record record;
  std::memset(&record, byte, sizeof record);
  return record;
}

/// The text, filled to `size` with NUL bytes.
inline std::string padded(const std::string& text, std::size_t size) {
  return layOut(size, {{0, text}});
}
