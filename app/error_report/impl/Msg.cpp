#include "app/error_report/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace error_report_impl {

QString Msg::fatalError() {
  return Tr({{Tr::English, "Fatal Error"}, {Tr::German, "Schwerwiegender Fehler"}, {Tr::French, "Erreur fatale"},
             {Tr::Russian, "Критическая ошибка"}, {Tr::Chinese, "严重错误"}})
      .text();
}

QString Msg::saveAs() {
  return Tr({{Tr::English, "Save as..."}, {Tr::German, "Speichern unter..."}, {Tr::French, "Enregistrer sous..."},
             {Tr::Russian, "Сохранить как..."}, {Tr::Chinese, "另存为..."}})
      .text();
}

QString Msg::copyToClipboard() {
  return Tr({{Tr::English, "Copy to Clipboard"}, {Tr::German, "In die Zwischenablage kopieren"},
             {Tr::French, "Copier dans le presse-papiers"}, {Tr::Russian, "Копировать в буфер обмена"},
             {Tr::Chinese, "复制到剪贴板"}})
      .text();
}

QString Msg::saveErrorReport() {
  return Tr({{Tr::English, "Save Error Report"}, {Tr::German, "Fehlerbericht speichern"},
             {Tr::French, "Enregistrer le rapport d'erreur"}, {Tr::Russian, "Сохранить отчёт об ошибке"},
             {Tr::Chinese, "保存错误报告"}})
      .text();
}

QString Msg::textFiles() {
  return Tr({{Tr::English, "Text Files"}, {Tr::German, "Textdateien"}, {Tr::French, "Fichiers texte"},
             {Tr::Russian, "Текстовые файлы"}, {Tr::Chinese, "文本文件"}})
      .text();
}

QString Msg::headerHeading() {
  return Tr({{Tr::English, "Technical information that will be sent to us:"},
             {Tr::German, "Technische Informationen, die an uns gesendet werden:"},
             {Tr::French, "Informations techniques qui nous seront envoyées :"},
             {Tr::Russian, "Техническая информация, которая будет отправлена нам:"},
             {Tr::Chinese, "将发送给我们的技术信息："}})
      .text();
}

QString Msg::headerNote() {
  return Tr({{Tr::English, "Leave this field blank if you don't want to send this information to us"},
             {Tr::German, "Lassen Sie dieses Feld leer, wenn Sie uns diese Informationen nicht senden möchten"},
             {Tr::French, "Laissez ce champ vide si vous ne souhaitez pas nous envoyer ces informations"},
             {Tr::Russian, "Оставьте это поле пустым, если не хотите отправлять нам эту информацию"},
             {Tr::Chinese, "如果您不想向我们发送这些信息，请将此字段留空"}})
      .text();
}

QString Msg::logTailNotAvailable() {
  return Tr({{Tr::English, "The latest log output is not available: the logger is busy."},
             {Tr::German, "Die letzte Protokollausgabe ist nicht verfügbar: Der Logger ist belegt."},
             {Tr::French, "La dernière sortie du journal n'est pas disponible : le journal est occupé."},
             {Tr::Russian, "Последний вывод журнала недоступен: журнал занят."},
             {Tr::Chinese, "最近的日志输出不可用：日志记录器正忙。"}})
      .text();
}

}  // namespace error_report_impl
