#include "logger/widgets/impl/Msg.h"

#include <QString>

#include "core/internationalization/Tr.h"
#include "logger/LogSeverity.h"

namespace logger_widgets_impl {
namespace Msg {

const QString& application_logger() {
  static const Tr tr({{Tr::German, "Anwendungsprotokoll "},
                      {Tr::English, "Application Logger "},
                      {Tr::French, "Journal de l'application "},
                      {Tr::Russian, "Журнал приложения "},
                      {Tr::Chinese, "应用程序日志 "}});
  return tr.text();
}

const QString& log_severity() {
  static const Tr tr({{Tr::German, "Protokollstufe:"},
                      {Tr::English, "Log severity:"},
                      {Tr::French, "Niveau de journalisation :"},
                      {Tr::Russian, "Уровень журнала:"},
                      {Tr::Chinese, "日志级别："}});
  return tr.text();
}

const QString& write_logs_to_system_console() {
  static const Tr tr({{Tr::German, "Protokollereignisse in die Systemkonsole schreiben"},
                      {Tr::English, "Write log events to system console"},
                      {Tr::French, "Écrire les événements dans la console système"},
                      {Tr::Russian, "Выводить события журнала в системную консоль"},
                      {Tr::Chinese, "将日志事件写入系统控制台"}});
  return tr.text();
}

const QString& write_logs_to_log_file() {
  static const Tr tr({{Tr::German, "Protokollereignisse in die Protokolldatei schreiben"},
                      {Tr::English, "Write log events to log file"},
                      {Tr::French, "Écrire les événements dans le fichier journal"},
                      {Tr::Russian, "Записывать события журнала в файл"},
                      {Tr::Chinese, "将日志事件写入日志文件"}});
  return tr.text();
}

const QString& max_size_of_log_file() {
  static const Tr tr({{Tr::German, "Maximale Größe der Protokolldatei in MB:"},
                      {Tr::English, "Max size of log file in MB:"},
                      {Tr::French, "Taille maximale du fichier journal en Mo :"},
                      {Tr::Russian, "Максимальный размер файла журнала в МБ:"},
                      {Tr::Chinese, "日志文件最大大小（MB）："}});
  return tr.text();
}

const QString& max_number_of_log_files() {
  static const Tr tr({{Tr::German, "Maximale Anzahl der Protokolldateien"},
                      {Tr::English, "Max number of log files"},
                      {Tr::French, "Nombre maximal de fichiers journaux"},
                      {Tr::Russian, "Максимальное число файлов журнала"},
                      {Tr::Chinese, "日志文件最大数量"}});
  return tr.text();
}

const QString& open_log_folder() {
  static const Tr tr({{Tr::German, "Protokollordner öffnen"},
                      {Tr::English, "Open log folder"},
                      {Tr::French, "Ouvrir le dossier des journaux"},
                      {Tr::Russian, "Открыть папку журналов"},
                      {Tr::Chinese, "打开日志文件夹"}});
  return tr.text();
}

const QString& enable_log_event_filter() {
  static const Tr tr({{Tr::German, "Filter für Protokollereignisse (mit Platzhaltern) aktivieren:"},
                      {Tr::English, "Enable (wildcard-based) log event filter:"},
                      {Tr::French, "Activer le filtre d'événements (avec jokers) :"},
                      {Tr::Russian, "Включить фильтр событий журнала (с шаблонами):"},
                      {Tr::Chinese, "启用（基于通配符的）日志事件过滤器："}});
  return tr.text();
}

const QString& log_viewer() {
  static const Tr tr({{Tr::German, "Protokollanzeige"},
                      {Tr::English, "Log Viewer"},
                      {Tr::French, "Visionneuse de journal"},
                      {Tr::Russian, "Просмотр журнала"},
                      {Tr::Chinese, "日志查看器"}});
  return tr.text();
}

const QString& start() {
  static const Tr tr({{Tr::German, "Start"},
                      {Tr::English, "Start"},
                      {Tr::French, "Démarrer"},
                      {Tr::Russian, "Старт"},
                      {Tr::Chinese, "开始"}});
  return tr.text();
}

const QString& stop() {
  static const Tr tr({{Tr::German, "Stopp"},
                      {Tr::English, "Stop"},
                      {Tr::French, "Arrêter"},
                      {Tr::Russian, "Стоп"},
                      {Tr::Chinese, "停止"}});
  return tr.text();
}

const QString& clear() {
  static const Tr tr({{Tr::German, "Leeren"},
                      {Tr::English, "Clear"},
                      {Tr::French, "Effacer"},
                      {Tr::Russian, "Очистить"},
                      {Tr::Chinese, "清除"}});
  return tr.text();
}

const QString& fatal() {
  static const Tr tr({{Tr::German, "Fatal"},
                      {Tr::English, "Fatal"},
                      {Tr::French, "Fatal"},
                      {Tr::Russian, "Фатальная ошибка"},
                      {Tr::Chinese, "致命"}});
  return tr.text();
}

const QString& critical() {
  static const Tr tr({{Tr::German, "Kritisch"},
                      {Tr::English, "Critical"},
                      {Tr::French, "Critique"},
                      {Tr::Russian, "Критическая ошибка"},
                      {Tr::Chinese, "严重"}});
  return tr.text();
}

const QString& warning() {
  static const Tr tr({{Tr::German, "Warnung"},
                      {Tr::English, "Warning"},
                      {Tr::French, "Avertissement"},
                      {Tr::Russian, "Предупреждение"},
                      {Tr::Chinese, "警告"}});
  return tr.text();
}

const QString& info() {
  static const Tr tr({{Tr::German, "Info"},
                      {Tr::English, "Info"},
                      {Tr::French, "Info"},
                      {Tr::Russian, "Информация"},
                      {Tr::Chinese, "信息"}});
  return tr.text();
}

const QString& debug() {
  static const Tr tr({{Tr::German, "Debug"},
                      {Tr::English, "Debug"},
                      {Tr::French, "Débogage"},
                      {Tr::Russian, "Отладка"},
                      {Tr::Chinese, "调试"}});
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
