#include "logger/widgets/impl/Msg.h"

#include <QString>

#include "core/internationalization/Tr.h"
#include "logger/LogSeverity.h"

namespace logger_widgets_impl {
namespace Msg {

const QString& application_logger() {
  static const Tr tr({.de = "Anwendungsprotokoll ",
                      .en = "Application Logger ",
                      .es = "Registro de la aplicación ",
                      .fr = "Journal de l'application ",
                      .hu = "Alkalmazásnapló ",
                      .ro = "Jurnalul aplicației ",
                      .ru = "Журнал приложения ",
                      .tr = "Uygulama Günlüğü ",
                      .uk = "Журнал застосунку ",
                      .zh = "应用程序日志 "});
  return tr.text();
}

const QString& log_severity() {
  static const Tr tr({.de = "Protokollstufe:",
                      .en = "Log severity:",
                      .es = "Nivel del registro:",
                      .fr = "Niveau de journalisation :",
                      .hu = "Naplózási szint:",
                      .ro = "Nivel de jurnalizare:",
                      .ru = "Уровень журнала:",
                      .tr = "Günlük düzeyi:",
                      .uk = "Рівень журналу:",
                      .zh = "日志级别："});
  return tr.text();
}

const QString& write_logs_to_system_console() {
  static const Tr tr({.de = "Protokollereignisse in die Systemkonsole schreiben",
                      .en = "Write log events to system console",
                      .es = "Escribir los eventos en la consola del sistema",
                      .fr = "Écrire les événements dans la console système",
                      .hu = "Naplóesemények kiírása a rendszerkonzolra",
                      .ro = "Scrie evenimentele jurnalului în consola sistemului",
                      .ru = "Выводить события журнала в системную консоль",
                      .tr = "Günlük olaylarını sistem konsoluna yaz",
                      .uk = "Виводити події журналу в системну консоль",
                      .zh = "将日志事件写入系统控制台"});
  return tr.text();
}

const QString& write_logs_to_log_file() {
  static const Tr tr({.de = "Protokollereignisse in die Protokolldatei schreiben",
                      .en = "Write log events to log file",
                      .es = "Escribir los eventos en el archivo de registro",
                      .fr = "Écrire les événements dans le fichier journal",
                      .hu = "Naplóesemények írása a naplófájlba",
                      .ro = "Scrie evenimentele jurnalului în fișierul jurnal",
                      .ru = "Записывать события журнала в файл",
                      .tr = "Günlük olaylarını günlük dosyasına yaz",
                      .uk = "Записувати події журналу у файл",
                      .zh = "将日志事件写入日志文件"});
  return tr.text();
}

const QString& max_size_of_log_file() {
  static const Tr tr({.de = "Maximale Größe der Protokolldatei in MB:",
                      .en = "Max size of log file in MB:",
                      .es = "Tamaño máximo del archivo de registro en MB:",
                      .fr = "Taille maximale du fichier journal en Mo :",
                      .hu = "A naplófájl legnagyobb mérete MB-ban:",
                      .ro = "Dimensiunea maximă a fișierului jurnal în MB:",
                      .ru = "Максимальный размер файла журнала в МБ:",
                      .tr = "Günlük dosyasının en büyük boyutu (MB):",
                      .uk = "Максимальний розмір файлу журналу в МБ:",
                      .zh = "日志文件最大大小（MB）："});
  return tr.text();
}

const QString& max_number_of_log_files() {
  static const Tr tr({.de = "Maximale Anzahl der Protokolldateien",
                      .en = "Max number of log files",
                      .es = "Número máximo de archivos de registro",
                      .fr = "Nombre maximal de fichiers journaux",
                      .hu = "Naplófájlok legnagyobb száma",
                      .ro = "Numărul maxim de fișiere jurnal",
                      .ru = "Максимальное число файлов журнала",
                      .tr = "En çok günlük dosyası sayısı",
                      .uk = "Максимальна кількість файлів журналу",
                      .zh = "日志文件最大数量"});
  return tr.text();
}

const QString& open_log_folder() {
  static const Tr tr({.de = "Protokollordner öffnen",
                      .en = "Open log folder",
                      .es = "Abrir la carpeta de registros",
                      .fr = "Ouvrir le dossier des journaux",
                      .hu = "Naplómappa megnyitása",
                      .ro = "Deschide dosarul jurnalelor",
                      .ru = "Открыть папку журналов",
                      .tr = "Günlük klasörünü aç",
                      .uk = "Відкрити теку журналів",
                      .zh = "打开日志文件夹"});
  return tr.text();
}

const QString& enable_log_event_filter() {
  static const Tr tr({.de = "Filter für Protokollereignisse (mit Platzhaltern) aktivieren:",
                      .en = "Enable (wildcard-based) log event filter:",
                      .es = "Activar el filtro de eventos (con comodines):",
                      .fr = "Activer le filtre d'événements (avec jokers) :",
                      .hu = "Naplóesemény-szűrő bekapcsolása (helyettesítő karakterekkel):",
                      .ro = "Activează filtrul de evenimente (cu metacaractere):",
                      .ru = "Включить фильтр событий журнала (с шаблонами):",
                      .tr = "Günlük olayı filtresini etkinleştir (joker karakterli):",
                      .uk = "Увімкнути фільтр подій журналу (із шаблонами):",
                      .zh = "启用（基于通配符的）日志事件过滤器："});
  return tr.text();
}

const QString& log_viewer() {
  static const Tr tr({.de = "Protokollanzeige",
                      .en = "Log Viewer",
                      .es = "Visor del registro",
                      .fr = "Visionneuse de journal",
                      .hu = "Naplónézegető",
                      .ro = "Vizualizator de jurnal",
                      .ru = "Просмотр журнала",
                      .tr = "Günlük Görüntüleyici",
                      .uk = "Перегляд журналу",
                      .zh = "日志查看器"});
  return tr.text();
}

const QString& start() {
  static const Tr tr({.de = "Start",
                      .en = "Start",
                      .es = "Iniciar",
                      .fr = "Démarrer",
                      .hu = "Indítás",
                      .ro = "Pornește",
                      .ru = "Старт",
                      .tr = "Başlat",
                      .uk = "Старт",
                      .zh = "开始"});
  return tr.text();
}

const QString& stop() {
  static const Tr tr({.de = "Stopp",
                      .en = "Stop",
                      .es = "Detener",
                      .fr = "Arrêter",
                      .hu = "Leállítás",
                      .ro = "Oprește",
                      .ru = "Стоп",
                      .tr = "Durdur",
                      .uk = "Стоп",
                      .zh = "停止"});
  return tr.text();
}

const QString& clear() {
  static const Tr tr({.de = "Leeren",
                      .en = "Clear",
                      .es = "Vaciar",
                      .fr = "Effacer",
                      .hu = "Törlés",
                      .ro = "Golește",
                      .ru = "Очистить",
                      .tr = "Temizle",
                      .uk = "Очистити",
                      .zh = "清除"});
  return tr.text();
}

const QString& fatal() {
  static const Tr tr({.de = "Fatal",
                      .en = "Fatal",
                      .es = "Fatal",
                      .fr = "Fatal",
                      .hu = "Végzetes",
                      .ro = "Fatal",
                      .ru = "Фатальная ошибка",
                      .tr = "Ölümcül",
                      .uk = "Фатальна помилка",
                      .zh = "致命"});
  return tr.text();
}

const QString& critical() {
  static const Tr tr({.de = "Kritisch",
                      .en = "Critical",
                      .es = "Crítico",
                      .fr = "Critique",
                      .hu = "Kritikus",
                      .ro = "Critic",
                      .ru = "Критическая ошибка",
                      .tr = "Kritik",
                      .uk = "Критична помилка",
                      .zh = "严重"});
  return tr.text();
}

const QString& warning() {
  static const Tr tr({.de = "Warnung",
                      .en = "Warning",
                      .es = "Advertencia",
                      .fr = "Avertissement",
                      .hu = "Figyelmeztetés",
                      .ro = "Avertisment",
                      .ru = "Предупреждение",
                      .tr = "Uyarı",
                      .uk = "Попередження",
                      .zh = "警告"});
  return tr.text();
}

const QString& info() {
  static const Tr tr({.de = "Info",
                      .en = "Info",
                      .es = "Información",
                      .fr = "Info",
                      .hu = "Információ",
                      .ro = "Informație",
                      .ru = "Информация",
                      .tr = "Bilgi",
                      .uk = "Інформація",
                      .zh = "信息"});
  return tr.text();
}

const QString& debug() {
  static const Tr tr({.de = "Debug",
                      .en = "Debug",
                      .es = "Depuración",
                      .fr = "Débogage",
                      .hu = "Hibakeresés",
                      .ro = "Depanare",
                      .ru = "Отладка",
                      .tr = "Hata ayıklama",
                      .uk = "Налагодження",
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
