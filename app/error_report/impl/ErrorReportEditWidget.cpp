/*
 * Shows a report in a text editor and lets the user save it to a file or copy it. Both buttons
 * read the text back from the editor, so what leaves the widget includes the user's edits and
 * deletions. The file dialog is reached through a function pointer that all instances share.
 */
#include "app/error_report/impl/ErrorReportEditWidget.h"

#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardPaths>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/error_report/impl/Msg.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "logger/ApplicationLogger.h"
#include "widgets/mbutton/MButton.h"

namespace error_report_impl {
namespace {

// The function-local static is created on first use and then shared by the whole process. The
// lambda captures nothing, which is what lets it convert to a plain function pointer.
ErrorReportEditWidget::SaveFileNameAsker& errorReportSaveFileNameAsker() {
  static ErrorReportEditWidget::SaveFileNameAsker asker = [](QWidget* parent, const QString& caption,
                                                             const QString& path, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, path, filter);
  };
  return asker;
}

}  // namespace

// Applies to existing widgets too, since the pointer is looked up at each save. It is called
// without a check, so it must not be null.
void ErrorReportEditWidget::setSaveFileNameAsker(SaveFileNameAsker asker) { errorReportSaveFileNameAsker() = asker; }

ErrorReportEditWidget::ErrorReportEditWidget(const QString& text, QWidget* parent)
    : QWidget(parent),
      m_headerLabel(new QLabel(this)),
      m_textEdit(new QTextEdit(this)),
      m_saveAsButton(new MButton(Glyphs::saveFile(), Msg::saveAs(), this)),
      m_copyButton(new MButton(Glyphs::paperClip(), Msg::copyToClipboard(), this)) {
  // All four values go into one arg() call, so a percent sign inside a translated text is not
  // taken for a placeholder. %1 becomes 3 in both tags, giving <h3> and </h3>, and %4 becomes the
  // colour of the note.
  m_headerLabel->setText(QStringLiteral("<div style='text-align:center;'><h%1 style='margin: 0;'>%2</h%1><p "
                                        "style='margin: 0; color: %4;'>%3</p></div>")
                             .arg(QStringLiteral("3"), Msg::headerHeading(), Msg::headerNote(),
                                  MPalette::instance(this)->red().name()));
  m_textEdit->setLineWrapMode(QTextEdit::WidgetWidth);
  // Four spaces of the editor's font: with a space 5 wide, a tab stop comes every 20.
  m_textEdit->setTabStopDistance(4 * m_textEdit->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
  // Plain text on purpose: the report contains XML, which must show its tags and not be read as
  // markup.
  m_textEdit->setPlainText(text);
  m_saveAsButton->setToolTip(Msg::saveAs());
  m_copyButton->setToolTip(Msg::copyToClipboard());
  connect(m_saveAsButton, &MButton::clicked, this, &ErrorReportEditWidget::onSaveAsButtonClicked);
  connect(m_copyButton, &MButton::clicked, this, &ErrorReportEditWidget::onCopyToClipboardButtonClicked);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(DpiInfo(this).dipToLogicalY(12));
  layout->addWidget(m_headerLabel);
  layout->addWidget(m_textEdit);
  // Made without a parent; addLayout below takes ownership of it.
  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->setAlignment(Qt::AlignRight);
  row->addWidget(m_saveAsButton);
  row->addWidget(m_copyButton);
  layout->addLayout(row);
}

void ErrorReportEditWidget::setHeaderVisible(bool visible) { m_headerLabel->setVisible(visible); }

QString ErrorReportEditWidget::errorReportText() const { return m_textEdit->toPlainText(); }

void ErrorReportEditWidget::onSaveAsButtonClicked() {
  // Qt builds paths with forward slashes; the conversion makes the proposal look native to the
  // platform, with backslashes on Windows.
  const QString proposed = QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::HomeLocation) +
                                                    QStringLiteral("/") +
                                                    ApplicationLogger::global()->createCrashReportFileName());
  const QString path = errorReportSaveFileNameAsker()(this, Msg::saveErrorReport(), proposed,
                                                      Msg::textFiles() + QStringLiteral(" (*.log *.txt)"));
  if (path.isEmpty()) return;
  QFile file(path);
  // Truncate clears a chosen file that already exists, so no tail of a longer old report stays
  // behind the new one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    qDebug() << "Can't open file for write: " << path;
    return;
  }
  // UTF-8 keeps every character of the report whatever the system's locale. The file is opened
  // without the Text flag, so line ends are written as "\n" on each platform.
  file.write(errorReportText().toUtf8());
  file.close();
}

void ErrorReportEditWidget::onCopyToClipboardButtonClicked() {
  QGuiApplication::clipboard()->setText(errorReportText(), QClipboard::Clipboard);
}

}  // namespace error_report_impl
