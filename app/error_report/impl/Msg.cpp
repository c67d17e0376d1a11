/*
 * Supplies the translated texts of the error report window, its save dialog and one line of the
 * report itself. Each call builds its translation anew and returns the text by value, so a widget
 * keeps the wording it got when it was constructed. The initializers name their languages, and C++
 * requires them in the order of the declared members, so a new language has to be inserted at its
 * place and not just appended.
 */
#include "app/error_report/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace error_report_impl {

// First part of the window title, followed by " - " and the application name.
QString Msg::fatalError() {
  return Tr::inSomeLanguages({.de = "Schwerwiegender Fehler",
                              .en = "Fatal Error",
                              .fr = "Erreur fatale",
                              .ru = "Критическая ошибка",
                              .zh = "严重错误"})
      .text();
}

// Serves as both the label and the tooltip of the save button, so one wording has to suit both.
QString Msg::saveAs() {
  return Tr::inSomeLanguages({.de = "Speichern unter...",
                              .en = "Save as...",
                              .fr = "Enregistrer sous...",
                              .ru = "Сохранить как...",
                              .zh = "另存为..."})
      .text();
}

QString Msg::copyToClipboard() {
  return Tr::inSomeLanguages({.de = "In die Zwischenablage kopieren",
                              .en = "Copy to Clipboard",
                              .fr = "Copier dans le presse-papiers",
                              .ru = "Копировать в буфер обмена",
                              .zh = "复制到剪贴板"})
      .text();
}

// Caption of the file dialog, not of the button that opens it.
QString Msg::saveErrorReport() {
  return Tr::inSomeLanguages({.de = "Fehlerbericht speichern",
                              .en = "Save Error Report",
                              .fr = "Enregistrer le rapport d'erreur",
                              .ru = "Сохранить отчёт об ошибке",
                              .zh = "保存错误报告"})
      .text();
}

// The caller appends " (*.log *.txt)" to build the filter. Qt reads the patterns from the
// parentheses, so a translation should contain none of its own.
QString Msg::textFiles() {
  return Tr::inSomeLanguages({.de = "Textdateien",
                              .en = "Text Files",
                              .fr = "Fichiers texte",
                              .ru = "Текстовые файлы",
                              .zh = "文本文件"})
      .text();
}

// Inserted unescaped into the HTML of the header label, so a translation with "<" or "&" would
// have to be written as HTML entities.
QString Msg::headerHeading() {
  return Tr::inSomeLanguages({.de = "Technische Informationen, die an uns gesendet werden:",
                              .en = "Technical information that will be sent to us:",
                              .fr = "Informations techniques qui nous seront envoyées :",
                              .ru = "Техническая информация, которая будет отправлена нам:",
                              .zh = "将发送给我们的技术信息："})
      .text();
}

// Goes into the same HTML as the heading, as a coloured paragraph below it, and follows the same
// rule for special characters.
QString Msg::headerNote() {
  return Tr::inSomeLanguages(
      {.de = "Lassen Sie dieses Feld leer, wenn Sie uns diese Informationen nicht senden möchten",
       .en = "Leave this field blank if you don't want to send this information to us",
       .fr = "Laissez ce champ vide si vous ne souhaitez pas nous envoyer ces informations",
       .ru = "Оставьте это поле пустым, если не хотите отправлять нам эту информацию",
       .zh = "如果您不想向我们发送这些信息，请将此字段留空"})
      .text();
}

// Becomes part of the report text and so is saved and copied with it. The section titles around it
// are fixed English, while this sentence follows the translation.
QString Msg::logTailNotAvailable() {
  return Tr::inSomeLanguages({.de = "Die letzte Protokollausgabe ist nicht verfügbar: Der Logger ist belegt.",
                              .en = "The latest log output is not available: the logger is busy.",
                              .fr = "La dernière sortie du journal n'est pas disponible : le journal est occupé.",
                              .ru = "Последний вывод журнала недоступен: журнал занят.",
                              .zh = "最近的日志输出不可用：日志记录器正忙。"})
      .text();
}

}  // namespace error_report_impl
