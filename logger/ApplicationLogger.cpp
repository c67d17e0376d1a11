#include "logger/ApplicationLogger.h"

#include "logger/impl/ApplicationLoggerImpl.h"

ApplicationLogger::ApplicationLogger() : QObject(nullptr) {}

ApplicationLogger::~ApplicationLogger() = default;

ApplicationLogger* ApplicationLogger::global() {
  return application_logger_impl::ApplicationLoggerImpl::instance();
}

#include "logger/moc_ApplicationLogger.cpp"
