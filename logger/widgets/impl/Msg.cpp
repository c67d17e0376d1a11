#include "logger/widgets/impl/Msg.h"

#include <QString>

#include "core/internationalization/Tr.h"
#include "logger/LogSeverity.h"

namespace logger_widgets_impl {
namespace Msg {

const QString& application_logger() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Anwendungsprotokoll ",
                                            .en = "Application Logger ",
                                            .fr = "Journal de l'application ",
                                            .ru = "Журнал приложения ",
                                            .zh = "应用程序日志 "});
  return tr.text();
}

const QString& log_severity() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Protokollstufe:",
                                            .en = "Log severity:",
                                            .fr = "Niveau de journalisation :",
                                            .ru = "Уровень журнала:",
                                            .zh = "日志级别："});
  return tr.text();
}

const QString& write_logs_to_system_console() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Protokollereignisse in die Systemkonsole schreiben",
                                            .en = "Write log events to system console",
                                            .fr = "Écrire les événements dans la console système",
                                            .ru = "Выводить события журнала в системную консоль",
                                            .zh = "将日志事件写入系统控制台"});
  return tr.text();
}

const QString& write_logs_to_log_file() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Protokollereignisse in die Protokolldatei schreiben",
                                            .en = "Write log events to log file",
                                            .fr = "Écrire les événements dans le fichier journal",
                                            .ru = "Записывать события журнала в файл",
                                            .zh = "将日志事件写入日志文件"});
  return tr.text();
}

const QString& max_size_of_log_file() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Maximale Größe der Protokolldatei in MB:",
                                            .en = "Max size of log file in MB:",
                                            .fr = "Taille maximale du fichier journal en Mo :",
                                            .ru = "Максимальный размер файла журнала в МБ:",
                                            .zh = "日志文件最大大小（MB）："});
  return tr.text();
}

const QString& max_number_of_log_files() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Maximale Anzahl der Protokolldateien",
                                            .en = "Max number of log files",
                                            .fr = "Nombre maximal de fichiers journaux",
                                            .ru = "Максимальное число файлов журнала",
                                            .zh = "日志文件最大数量"});
  return tr.text();
}

const QString& open_log_folder() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Protokollordner öffnen",
                                            .en = "Open log folder",
                                            .fr = "Ouvrir le dossier des journaux",
                                            .ru = "Открыть папку журналов",
                                            .zh = "打开日志文件夹"});
  return tr.text();
}

const QString& enable_log_event_filter() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Filter für Protokollereignisse (mit Platzhaltern) aktivieren:",
                                            .en = "Enable (wildcard-based) log event filter:",
                                            .fr = "Activer le filtre d'événements (avec jokers) :",
                                            .ru = "Включить фильтр событий журнала (с шаблонами):",
                                            .zh = "启用（基于通配符的）日志事件过滤器："});
  return tr.text();
}

const QString& log_viewer() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Protokollanzeige",
                                            .en = "Log Viewer",
                                            .fr = "Visionneuse de journal",
                                            .ru = "Просмотр журнала",
                                            .zh = "日志查看器"});
  return tr.text();
}

const QString& start() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Start",
                                            .en = "Start",
                                            .fr = "Démarrer",
                                            .ru = "Старт",
                                            .zh = "开始"});
  return tr.text();
}

const QString& stop() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Stopp",
                                            .en = "Stop",
                                            .fr = "Arrêter",
                                            .ru = "Стоп",
                                            .zh = "停止"});
  return tr.text();
}

const QString& clear() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Leeren",
                                            .en = "Clear",
                                            .fr = "Effacer",
                                            .ru = "Очистить",
                                            .zh = "清除"});
  return tr.text();
}

const QString& fatal() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Fatal",
                                            .en = "Fatal",
                                            .fr = "Fatal",
                                            .ru = "Фатальная ошибка",
                                            .zh = "致命"});
  return tr.text();
}

const QString& critical() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Kritisch",
                                            .en = "Critical",
                                            .fr = "Critique",
                                            .ru = "Критическая ошибка",
                                            .zh = "严重"});
  return tr.text();
}

const QString& warning() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Warnung",
                                            .en = "Warning",
                                            .fr = "Avertissement",
                                            .ru = "Предупреждение",
                                            .zh = "警告"});
  return tr.text();
}

const QString& info() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Info",
                                            .en = "Info",
                                            .fr = "Info",
                                            .ru = "Информация",
                                            .zh = "信息"});
  return tr.text();
}

const QString& debug() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Debug",
                                            .en = "Debug",
                                            .fr = "Débogage",
                                            .ru = "Отладка",
                                            .zh = "调试"});
  return tr.text();
}

const QString& log_severity_helper(const LogSeverity& severity) {
  switch (severity.toInt()) {
    case LogSeverity::Fatal:
      return fatal();
    case LogSeverity::Critical:
      return critical();
    case LogSeverity::Warning:
      return warning();
    case LogSeverity::Info:
      return info();
    case LogSeverity::Debug:
      return debug();
    default: {
      static const QString none;
      return none;
    }
  }
}

}  // namespace Msg
}  // namespace logger_widgets_impl
