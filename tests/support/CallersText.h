#pragma once

#include <cstring>
#include <memory>
#include <string_view>

/// A caller's C text in a block of exactly its size, so that the sanitizers see a read past its
/// end. The text may hold NUL bytes; the block ends with one more.
class CallersText {
 public:
  explicit CallersText(std::string_view text) : text_(new char[text.size() + 1]) {
    std::memcpy(text_.get(), text.data(), text.size());
    text_[text.size()] = '\0';
  }

  char* get() const { return text_.get(); }

 private:
  std::unique_ptr<char[]> text_;
};
