#pragma once
// The user-visible texts of the logger's widgets, in the current display language.
class QString;
class LogSeverity;

namespace logger_widgets_impl {
namespace Msg {

const QString& application_logger();
const QString& log_severity();
const QString& write_logs_to_system_console();
const QString& write_logs_to_log_file();
const QString& max_size_of_log_file();
const QString& max_number_of_log_files();
const QString& open_log_folder();
const QString& enable_log_event_filter();
const QString& log_viewer();
const QString& start();
const QString& stop();
const QString& clear();
const QString& fatal();
const QString& critical();
const QString& warning();
const QString& info();
const QString& debug();
// The text of a severity; a shared null string for a number outside the scale.
const QString& log_severity_helper(const LogSeverity& severity);

}  // namespace Msg
}  // namespace logger_widgets_impl
