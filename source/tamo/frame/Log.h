#pragma once

#include <sstream>
#include <string_view>
#include <type_traits>

#include "tamoutil/Logger.h"

namespace tamo {

/// How a source file logs:
///
///     constexpr tamo::Log kLog("tamodata.tamo.est.data.impl.EstNdsVorsatzTabelle");
///     const auto scope = kLog.method("store");
///     kLog.debug("key: ", key, ", header: ", [&] { return vorsatz.toString(); });
///
/// A message is its parts streamed one after the other; a callable stands for its result and a
/// null C text for nothing. A level that is off costs one test and builds nothing. An entry is
/// written whole or not at all: one that memory runs out for is lost.
class Log {
  using Write = void (log4cxx::Log4cxx::*)(std::string_view) const noexcept;

 public:
  /// Writes an end mark when it goes, unless an exception is passing.
  class Scope {
   public:
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() {
      if (logger_) close();
    }

    /// For a way out that writes no end mark, or one of its own.
    void dismiss() { logger_ = nullptr; }

   private:
    friend class Log;

    Scope() = default;
    Scope(const log4cxx::Log4cxx* logger, Write end, std::string_view name);
    void close() const;

    const log4cxx::Log4cxx* logger_ = nullptr;
    Write end_ = nullptr;
    std::string_view name_;
    int exceptions_ = 0;
  };

  explicit constexpr Log(std::string_view name) : name_(name) {}

  /// May be null.
  log4cxx::Log4cxx* logger() const { return Logger::getInstance(name_); }

  bool isDebugEnabled() const { return Logger::isEnabled(log4cxx::Level::kDebug); }

  /// Marks begin and end of an operation; `details` follow the name in the begin mark only.
  /// `name` must outlive the scope.
  template <class... Parts>
  [[nodiscard]] Scope method(std::string_view name, const Parts&... details) const {
    if (!isDebugEnabled()) return {};
    beginMethod(name, details...);
    return {logger(), &log4cxx::Log4cxx::endMethod, name};
  }

  /// Mark begin and end of a constructor or destructor. One without a body drops the scope.
  Scope construction(std::string_view name) const;
  Scope destruction(std::string_view name) const;

  template <class... Parts>
  void beginMethod(const Parts&... parts) const {
    if (isDebugEnabled()) write(&log4cxx::Log4cxx::beginMethod, parts...);
  }

  template <class... Parts>
  void endMethod(const Parts&... parts) const {
    if (isDebugEnabled()) write(&log4cxx::Log4cxx::endMethod, parts...);
  }

  template <class... Parts>
  void debug(const Parts&... parts) const {
    if (isDebugEnabled()) write(&log4cxx::Log4cxx::debug, parts...);
  }

  template <class... Parts>
  void warn(const Parts&... parts) const {
    if (Logger::isEnabled(log4cxx::Level::kWarn)) write(&log4cxx::Log4cxx::warn, parts...);
  }

  template <class... Parts>
  void error(const Parts&... parts) const {
    if (Logger::isEnabled(log4cxx::Level::kError)) write(&log4cxx::Log4cxx::error, parts...);
  }

  /// A step line (`tamoLog`), at debug level.
  void step(const char* action, const char* subject) const;

 private:
  /// One message on its way to a logger. Not a template, which keeps the many callers small.
  class Message {
   public:
    Message();
    ~Message();

    void add(const char* text);

    template <class Part>
    void add(const Part& part) {
      if constexpr (std::is_invocable_v<const Part&>) {
        add(part());
      } else if constexpr (std::is_convertible_v<const Part&, const char*>) {
        add(static_cast<const char*>(part));
      } else {
        text_ << part;
      }
    }

    void send(const log4cxx::Log4cxx* logger, Write operation) const;

   private:
    std::ostringstream text_;
  };

  template <class... Parts>
  [[gnu::cold]] void write(Write operation, const Parts&... parts) const {
    Message message;
    (message.add(parts), ...);
    message.send(logger(), operation);
  }

  Scope frame(Write begin, Write end, std::string_view name) const;

  std::string_view name_;
};

}  // namespace tamo
