#include "support/LogCapture.h"

LogCapture::LogCapture(log4cxx::Level level) {
  Logger::setLevel(level);
  Logger::setSink([this](const log4cxx::Entry& entry) {
    lines_.push_back(
        {std::string(entry.logger), std::string(entry.kind).append(": ").append(entry.text)});
  });
}

LogCapture::~LogCapture() { Logger::configure(); }

std::vector<std::string> LogCapture::lines(std::string_view logger) const {
  std::vector<std::string> texts;
  for (const Line& line : lines_) {
    if (line.logger.ends_with(logger)) texts.push_back(line.text);
  }
  return texts;
}
