#pragma once
// The labelled input field of the client's forms. It wraps one editor (single-line, or multi-line
// for long texts) with an optional caption above, an optional information widget beside the
// caption, optional widgets before and after the editor, and an optional input validator whose
// verdict an overlay in the field's parent shows: an asterisk while a required field is empty, a
// tinted frame and a message under the editor while the text is not acceptable. Rejected text is
// never refused; forms ask isTextValid().
//
// Create a field with its final parent: the overlay lives in that parent.
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

class AbstractInputValidator;
class MLabel;
class MTextFieldOverlay;

class MTextField : public QWidget {
  Q_OBJECT

 public:
  enum EditorType { LineEditor = 0, TextEditor = 1 };
  Q_ENUM(EditorType)

  Q_INVOKABLE explicit MTextField(QWidget* parent = nullptr);
  explicit MTextField(EditorType type, QWidget* parent = nullptr);
  ~MTextField() override;

  EditorType editorType() const { return m_editorType; }
  // The QLineEdit or QTextEdit; the field's focus proxy.
  QWidget* editor() const { return m_editor; }
  MTextFieldOverlay* overlay() const;
  MLabel* label() const;
  QWidget* infoWidget() const { return m_infoWidget; }
  QWidget* leadingWidget() const { return m_leadingWidget; }
  QWidget* trailingWidget() const { return m_trailingWidget; }
  AbstractInputValidator* inputValidator() const;

  // The multi-line editor's plain text.
  QString text() const;
  // Taken as plain text by either editor.
  void setText(const QString& text);
  void selectAll();
  // Line editor only, like the echo mode and the selection below.
  void setMaxLength(int maxLength);
  void setSelection(int start, int length);
  void setEchoMode(QLineEdit::EchoMode mode);
  // Normal for the multi-line editor.
  QLineEdit::EchoMode echoMode() const;
  bool isReadOnly() const;
  void setReadOnly(bool readOnly);

  // Creates the caption on first use, then only changes its text.
  void setLabelText(const QString& text);
  // An InfoButton with the text, replacing any information widget.
  void setInfoText(const QString& text);
  // Replaces (and deletes) the previous one; null removes it. The field takes the widget over.
  void setInfoWidget(QWidget* widget);
  void setLeadingWidget(QWidget* widget);
  void setTrailingWidget(QWidget* widget);
  // The field takes the validator over and deletes the one before. Its requirements, if any,
  // become the information text unless the field already has an information widget.
  void setInputValidator(AbstractInputValidator* validator);
  bool isTextValid() const;
  // In red under the editor until the next validation or error text; empty removes it.
  void setErrorText(const QString& text);
  void setFocusLater();
  void setVisible(bool visible) override;

  // Builds and pops up the editor's context menu; subclasses may offer their own.
  virtual void createContextMenu(const QPoint& globalPos);
  // The selection, or the whole text when nothing is selected, as plain text.
  void copyFullTextOrSelectionToClipboard();

  // Refreshes the overlay from the validator.
  void adjust();
  // Applies the palette to the editor.
  void adjustStyle();
  void relayout();

 signals:
  // After every change of the text, also programmatic ones.
  void textChanged(const QString& text);
  // Return or Enter in the line editor; never from the multi-line editor.
  void returnPressed();

 private:
  void onEditorTextChanged();
  QLineEdit* lineEdit() const;
  void replaceWidget(QPointer<QWidget>* slot, QWidget* widget);

  EditorType m_editorType;
  QPointer<MLabel> m_label;
  QPointer<QWidget> m_infoWidget;
  QWidget* m_editor = nullptr;
  QPointer<QWidget> m_leadingWidget;
  QPointer<QWidget> m_trailingWidget;
  QPointer<AbstractInputValidator> m_inputValidator;
  QPointer<MTextFieldOverlay> m_overlay;
};
