#include "app/error_report/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace error_report_impl {

QString Msg::fatalError() {
  return Tr({.de = "Schwerwiegender Fehler",
             .en = "Fatal Error",
             .es = "Error grave",
             .fr = "Erreur fatale",
             .hu = "Végzetes hiba",
             .ro = "Eroare fatală",
             .ru = "Критическая ошибка",
             .tr = "Ölümcül Hata",
             .uk = "Критична помилка",
             .zh = "严重错误"})
      .text();
}

QString Msg::saveAs() {
  return Tr({.de = "Speichern unter...",
             .en = "Save as...",
             .es = "Guardar como...",
             .fr = "Enregistrer sous...",
             .hu = "Mentés másként...",
             .ro = "Salvează ca...",
             .ru = "Сохранить как...",
             .tr = "Farklı kaydet...",
             .uk = "Зберегти як...",
             .zh = "另存为..."})
      .text();
}

QString Msg::copyToClipboard() {
  return Tr({.de = "In die Zwischenablage kopieren",
             .en = "Copy to Clipboard",
             .es = "Copiar al portapapeles",
             .fr = "Copier dans le presse-papiers",
             .hu = "Másolás a vágólapra",
             .ro = "Copiază în clipboard",
             .ru = "Копировать в буфер обмена",
             .tr = "Panoya kopyala",
             .uk = "Копіювати в буфер обміну",
             .zh = "复制到剪贴板"})
      .text();
}

QString Msg::saveErrorReport() {
  return Tr({.de = "Fehlerbericht speichern",
             .en = "Save Error Report",
             .es = "Guardar el informe de error",
             .fr = "Enregistrer le rapport d'erreur",
             .hu = "Hibajelentés mentése",
             .ro = "Salvează raportul de eroare",
             .ru = "Сохранить отчёт об ошибке",
             .tr = "Hata Raporunu Kaydet",
             .uk = "Зберегти звіт про помилку",
             .zh = "保存错误报告"})
      .text();
}

QString Msg::textFiles() {
  return Tr({.de = "Textdateien",
             .en = "Text Files",
             .es = "Archivos de texto",
             .fr = "Fichiers texte",
             .hu = "Szövegfájlok",
             .ro = "Fișiere text",
             .ru = "Текстовые файлы",
             .tr = "Metin Dosyaları",
             .uk = "Текстові файли",
             .zh = "文本文件"})
      .text();
}

QString Msg::headerHeading() {
  return Tr({.de = "Technische Informationen, die an uns gesendet werden:",
             .en = "Technical information that will be sent to us:",
             .es = "Información técnica que se nos enviará:",
             .fr = "Informations techniques qui nous seront envoyées :",
             .hu = "A nekünk elküldendő műszaki adatok:",
             .ro = "Informații tehnice care ne vor fi trimise:",
             .ru = "Техническая информация, которая будет отправлена нам:",
             .tr = "Bize gönderilecek teknik bilgiler:",
             .uk = "Технічна інформація, яку буде надіслано нам:",
             .zh = "将发送给我们的技术信息："})
      .text();
}

QString Msg::headerNote() {
  return Tr({.de = "Lassen Sie dieses Feld leer, wenn Sie uns diese Informationen nicht senden möchten",
             .en = "Leave this field blank if you don't want to send this information to us",
             .es = "Deje este campo en blanco si no quiere enviarnos esta información",
             .fr = "Laissez ce champ vide si vous ne souhaitez pas nous envoyer ces informations",
             .hu = "Hagyja üresen ezt a mezőt, ha nem kívánja elküldeni nekünk ezeket az adatokat",
             .ro = "Lăsați acest câmp gol dacă nu doriți să ne trimiteți aceste informații",
             .ru = "Оставьте это поле пустым, если не хотите отправлять нам эту информацию",
             .tr = "Bu bilgileri bize göndermek istemiyorsanız bu alanı boş bırakın",
             .uk = "Залиште це поле порожнім, якщо не хочете надсилати нам цю інформацію",
             .zh = "如果您不想向我们发送这些信息，请将此字段留空"})
      .text();
}

QString Msg::logTailNotAvailable() {
  return Tr({.de = "Die letzte Protokollausgabe ist nicht verfügbar: Der Logger ist belegt.",
             .en = "The latest log output is not available: the logger is busy.",
             .es = "La última salida del registro no está disponible: el registro está ocupado.",
             .fr = "La dernière sortie du journal n'est pas disponible : le journal est occupé.",
             .hu = "A legutóbbi naplókimenet nem érhető el: a naplózó foglalt.",
             .ro = "Cea mai recentă ieșire a jurnalului nu este disponibilă: jurnalul este ocupat.",
             .ru = "Последний вывод журнала недоступен: журнал занят.",
             .tr = "Son günlük çıktısı kullanılamıyor: günlükçü meşgul.",
             .uk = "Останній вивід журналу недоступний: журнал зайнятий.",
             .zh = "最近的日志输出不可用：日志记录器正忙。"})
      .text();
}

}  // namespace error_report_impl
