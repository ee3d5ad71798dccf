#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

// As much of SQLite as the baseline needs. A failure throws `std::runtime_error`.
namespace bench {

class Database {
 public:
  /// Opens an empty database in memory, without locking, and runs `schema`.
  explicit Database(const char* schema);

  sqlite3* handle() const { return handle_.get(); }

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_{nullptr, sqlite3_close};
};

/// A prepared statement. Its arguments are bound in their order, and texts are not copied.
class Statement {
 public:
  Statement(const Database& database, const char* sql);

  /// Runs it, and gives the first cell of the result, or 0.
  template <class... Arguments>
  int number(const Arguments&... arguments) {
    const int result = step(arguments...) ? sqlite3_column_int(handle_.get(), 0) : 0;
    sqlite3_reset(handle_.get());
    return result;
  }

  /// Runs it, and gives the first cell of the result, or the empty text.
  template <class... Arguments>
  std::string text(const Arguments&... arguments) {
    const unsigned char* cell =
        step(arguments...) ? sqlite3_column_text(handle_.get(), 0) : nullptr;
    std::string result = cell ? reinterpret_cast<const char*>(cell) : "";
    sqlite3_reset(handle_.get());
    return result;
  }

  template <class... Arguments>
  void run(const Arguments&... arguments) {
    number(arguments...);
  }

 private:
  /// Whether there is a row.
  template <class... Arguments>
  bool step(const Arguments&... arguments) {
    [[maybe_unused]] int position = 0;
    (bind(++position, arguments), ...);
    return stepBound();
  }

  void bind(int position, int number);
  void bind(int position, std::string_view text);
  bool stepBound();

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_{nullptr, sqlite3_finalize};
};

}  // namespace bench
