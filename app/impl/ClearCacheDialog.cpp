/*
 * Offers a dialog that empties the cache folder on request and writes an HTML log of what happened
 * to each entry. The Start button runs clearCacheFolder(), which hands the cache path to
 * recursiveDelete(); every entry tried there passes through logRemoval() and addLineToLog() into
 * the text browser. An entry that could not be removed is logged as a link to its folder, and a
 * click on that link comes back through onAnchorClicked() to the desktop's file manager.
 */
#include "app/ClearCacheDialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/main_widget/MainWidget.h"
#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"

namespace {

const QString& startingDeleteLine() {
  // Must stay static: the text is handed out by reference, so the table has to outlive the call.
  static const Tr tr({.de = "<b>Cache-Dateien in den Profilordnern werden gelöscht:</b></br>",
                      .en = "<b>Starting delete cache files from profile's folders:</b></br>",
                      .es = "<b>Eliminando los archivos de caché de las carpetas de los perfiles:</b></br>",
                      .fr = "<b>Suppression des fichiers du cache dans les dossiers des profils :</b></br>",
                      .hu = "<b>A profilmappák gyorsítótár-fájljainak törlése:</b></br>",
                      .ro = "<b>Se șterg fișierele cache din dosarele profilurilor:</b></br>",
                      .ru = "<b>Удаление файлов кэша из папок профилей:</b></br>",
                      .tr = "<b>Profil klasörlerindeki önbellek dosyaları siliniyor:</b></br>",
                      .uk = "<b>Видалення файлів кешу з тек профілів:</b></br>",
                      .zh = "<b>正在删除配置文件文件夹中的缓存文件：</b></br>"});
  return tr.text();
}

// The window title, the two buttons and the word "failed" are English in every display language,
// so every language's explanation names the button "Start".
const QString& clearCacheExplanation() {
  static const Tr tr(
      {.de = "Um mit dem Leeren der Cache-Ordner zu beginnen, klicken Sie auf <b>Start</b>.<br>Alle Cache-Dateien "
             "und -Ordner werden gelöscht.",
       .en = "For starting to clear cache folders click on <b>Start</b> button.<br>All cache files and folders will "
             "be deleted.",
       .es = "Para empezar a vaciar las carpetas de caché, pulse el botón <b>Start</b>.<br>Se eliminarán todos "
             "los archivos y carpetas de caché.",
       .fr = "Pour commencer à vider les dossiers du cache, cliquez sur le bouton <b>Start</b>.<br>Tous les "
             "fichiers et dossiers du cache seront supprimés.",
       .hu = "A gyorsítótár mappáinak törléséhez kattintson a <b>Start</b> gombra.<br>Minden gyorsítótár-fájl és "
             "-mappa törlődik.",
       .ro = "Pentru a începe golirea dosarelor cache, apăsați butonul <b>Start</b>.<br>Toate fișierele și "
             "dosarele cache vor fi șterse.",
       .ru = "Чтобы начать очистку папок кэша, нажмите кнопку <b>Start</b>.<br>Все файлы и папки кэша будут "
             "удалены.",
       .tr = "Önbellek klasörlerini temizlemeye başlamak için <b>Start</b> düğmesine tıklayın.<br>Tüm önbellek "
             "dosyaları ve klasörleri silinecek.",
       .uk = "Щоб почати очищення тек кешу, натисніть кнопку <b>Start</b>.<br>Усі файли та теки кешу буде видалено.",
       .zh = "点击 <b>Start</b> 按钮开始清除缓存文件夹。<br>所有缓存文件和文件夹都将被删除。"});
  return tr.text();
}

}  // namespace

// The dialog has no parent widget, so whoever creates it also has to see to its deletion. The
// label, browser and buttons are its children and go with it.
ClearCacheDialog::ClearCacheDialog() : QDialog(nullptr) {
  setWindowTitle(QStringLiteral("Clearing cache"));
  setMinimumSize(640, 480);

  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(clearCacheExplanation(), this);
  layout->addWidget(label);

  m_textBrowser = new QTextBrowser(this);
  m_textBrowser->setReadOnly(true);
  // With links opened by the browser itself, a click would load the folder into the browser in
  // place of the log. anchorClicked is still emitted.
  m_textBrowser->setOpenLinks(false);
  connect(m_textBrowser, &QTextBrowser::anchorClicked, this, &ClearCacheDialog::onAnchorClicked);
  layout->addWidget(m_textBrowser);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  m_startButton = new QPushButton(QStringLiteral("Start"), this);
  m_closeButton = new QPushButton(QStringLiteral("Close"), this);
  buttons->addWidget(m_startButton);
  buttons->addWidget(m_closeButton);
  layout->addLayout(buttons);
  connect(m_startButton, &QPushButton::clicked, this, &ClearCacheDialog::clearCacheFolder);
  connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs to the end in the calling thread: Close is enabled again only after every entry has been
// tried. Start stays disabled, so one dialog clears the cache once.
void ClearCacheDialog::clearCacheFolder() {
  m_startButton->setEnabled(false);
  m_closeButton->setEnabled(false);
  addLineToLog(startingDeleteLine());
  // Only the content goes; the cache folder itself is kept.
  recursiveDelete(MainWidget::cacheFolderPath());
  m_closeButton->setEnabled(true);
}

void ClearCacheDialog::onAnchorClicked(const QUrl& url) { QDesktopServices::openUrl(url); }

// Deletes depth first, since rmdir() takes only an empty folder. A failure does not stop the walk,
// but it shows again for each folder above: if a/b/x cannot be removed, x, then b, then a are
// logged as failed, while their siblings are still deleted.
void ClearCacheDialog::recursiveDelete(const QString& path) {
  // The iterator lists direct children only; the recursion goes deeper. Without Hidden, a hidden
  // file would stay behind and keep its folder from being removed. Without NoDotAndDotDot, the
  // walk would climb into the parent folder.
  QDirIterator entries(path, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  while (entries.hasNext()) {
    const QString entryPath = entries.next();
    const QFileInfo entry(entryPath);
    bool isRemoved = false;
    // A link to a folder is a folder to QFileInfo; walking it would delete what lies outside.
    if (entry.isSymLink()) {
      isRemoved = QFile::remove(entryPath);
    } else if (entry.isDir()) {
      recursiveDelete(entryPath);
      isRemoved = QDir().rmdir(entryPath);
    } else {
      isRemoved = QFile::remove(entryPath);
    }
    // Logged after the attempt, so a folder's line follows those of its content.
    logRemoval(entryPath, isRemoved);
  }
}

void ClearCacheDialog::logRemoval(const QString& entryPath, bool isRemoved) {
  QString what;
  if (isRemoved) {
    what = entryPath.toHtmlEscaped();
  } else {
    // A failed entry is shown by its folder, not its own name: for /c/a/x.bin the log reads /c/a,
    // the place to open and look.
    const QString folder = QFileInfo(entryPath).absolutePath();
    // The URL and the visible path are both escaped, because a folder name may hold an ampersand
    // or an angle bracket that would be read as markup.
    what = QStringLiteral("<a href=\"%1\">%2</a>")
               .arg(QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded).toHtmlEscaped(), folder.toHtmlEscaped());
  }
  const QString result = QStringLiteral("<b><font color=%1>%2</font>")
                             .arg(isRemoved ? QStringLiteral("#77dd77") : QStringLiteral("#ff6961"),
                                  isRemoved ? TrCommon::ok().toHtmlEscaped() : QStringLiteral("failed"));
  // One arg() call fills both places in a single pass, so a percent sign within a path is not
  // mistaken for a placeholder.
  addLineToLog(QStringLiteral("%1...%2").arg(what, result));
}

// insertHtml() does not end the line by itself, hence the break after each entry.
void ClearCacheDialog::addLineToLog(const QString& html) { m_textBrowser->insertHtml(html + QStringLiteral("<br>")); }

#include "app/moc_ClearCacheDialog.cpp"
