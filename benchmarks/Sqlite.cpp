/*
 * Wraps an SQLite connection and its prepared statements, and turns failures to open, prepare,
 * bind or step into exceptions.
 */
#include "Sqlite.h"

#include <stdexcept>

namespace bench {
namespace {

int checked(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  throw std::runtime_error(std::string("SQLite: ") + sqlite3_errstr(result));
}

}  // namespace

Database::Database(const char* schema) {
  // Counting its memory would take a lock for each allocation. Only the first call has an effect.
  sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  sqlite3* opened = nullptr;
  const int result =
      sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  // SQLite can hand out a connection even when opening fails, so the handle takes it before the
  // check can throw, and closes it.
  handle_.reset(opened);
  checked(result);
  checked(sqlite3_exec(handle(), schema, nullptr, nullptr, nullptr));
}

Statement::Statement(const Database& database, const char* sql) {
  sqlite3_stmt* prepared = nullptr;
  checked(sqlite3_prepare_v3(database.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared,
                             nullptr));
  handle_.reset(prepared);
}

void Statement::bind(int position, int number) {
  checked(sqlite3_bind_int(handle_.get(), position, number));
}

void Statement::bind(int position, std::string_view text) {
  // With SQLITE_STATIC the text must stay alive until the step is done; the callers' arguments do,
  // as they outlive the call.
  checked(sqlite3_bind_text(handle_.get(), position, text.data(), static_cast<int>(text.size()),
                            SQLITE_STATIC));
}

bool Statement::stepBound() { return checked(sqlite3_step(handle_.get())) == SQLITE_ROW; }

}  // namespace bench
