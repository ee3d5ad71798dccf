#include "tamo/frame/Log.h"

#include <exception>
#include <locale>

namespace tamo {

using log4cxx::Log4cxx;

Log::Scope::Scope(const Log4cxx* logger, Write end, std::string_view name)
    : logger_(logger), end_(end), name_(name), exceptions_(std::uncaught_exceptions()) {}

void Log::Scope::close() const {
  if (std::uncaught_exceptions() == exceptions_) (logger_->*end_)(name_);
}

Log::Message::Message() { text_.imbue(std::locale::classic()); }

Log::Message::~Message() = default;

void Log::Message::add(const char* text) {
  if (text) text_ << text;
}

void Log::Message::send(const Log4cxx* logger, Write operation) const {
  // A stream that ran out of memory holds only the beginning of the entry, which is then lost.
  if (logger && text_) (logger->*operation)(text_.view());
}

Log::Scope Log::construction(std::string_view name) const {
  return frame(&Log4cxx::beginConstruct, &Log4cxx::endConstruct, name);
}

Log::Scope Log::destruction(std::string_view name) const {
  return frame(&Log4cxx::beginDestruct, &Log4cxx::endDestruct, name);
}

void Log::step(const char* action, const char* subject) const {
  constexpr short kNoCode = 99;
  if (!isDebugEnabled()) return;
  if (const Log4cxx* target = logger()) target->tamoLog(action, kNoCode, subject, kNoCode);
}

Log::Scope Log::frame(Write begin, Write end, std::string_view name) const {
  const Log4cxx* target = isDebugEnabled() ? logger() : nullptr;
  if (!target) return {};
  (target->*begin)(name);
  return {target, end, name};
}

}  // namespace tamo
