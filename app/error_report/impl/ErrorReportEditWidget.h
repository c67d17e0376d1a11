#pragma once
#include <QWidget>

class MButton;
class QLabel;
class QTextEdit;

namespace error_report_impl {

// The report as editable text with saving and copying of what the user made of it.
class ErrorReportEditWidget : public QWidget {
 public:
  ErrorReportEditWidget(const QString& text, QWidget* parent);

  void setHeaderVisible(bool visible);
  QString errorReportText() const;

  QTextEdit* textEdit() const { return m_textEdit; }
  MButton* saveAsButton() const { return m_saveAsButton; }
  MButton* copyToClipboardButton() const { return m_copyButton; }

  // The file dialog, replaceable so that tests can answer it: (parent, caption, proposed path,
  // filter) -> the chosen path, empty when cancelled.
  using SaveFileNameAsker = QString (*)(QWidget*, const QString&, const QString&, const QString&);
  static void setSaveFileNameAsker(SaveFileNameAsker asker);

  void onSaveAsButtonClicked();
  void onCopyToClipboardButtonClicked();

 private:
  QLabel* m_headerLabel;
  QTextEdit* m_textEdit;
  MButton* m_saveAsButton;
  MButton* m_copyButton;
};

}  // namespace error_report_impl
