/*
 * Wraps a Qt line or text editor and keeps the grid around it, its palette and the validation
 * overlay in step with the field's state. Every change the editor reports runs through
 * onEditorTextChanged(), which refreshes the overlay by adjust() before textChanged goes out.
 * Setters that add or swap a surrounding widget store it and rebuild the grid in relayout().
 * Methods that differ by editor branch on lineEdit(), which is null for the multi-line one. The
 * overlay belongs to the field's parent and can vanish first, so its QPointer is checked before
 * use.
 */
#include "widgets/mtext_field/MTextField.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>

#include "core/input_validators/AbstractInputValidator.h"
#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "look/Typography.h"
#include "widgets/common/MScrollBar.h"
#include "widgets/event_watchers/MPaletteWatcher.h"
#include "widgets/info_button/InfoButton.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mtext_field/MTextFieldOverlay.h"

namespace {

// The supporting text of setErrorText().
const QColor kTextFieldErrorColor(0xFF, 0x00, 0x00);

QTextEdit* asTextEdit(QWidget* editor) { return qobject_cast<QTextEdit*>(editor); }

}  // namespace

MTextField::MTextField(QWidget* parent) : MTextField(LineEditor, parent) {}

// The editor has to exist before anything else here, since adjustStyle(), lineEdit() and
// relayout() use it. The overlay comes last because its constructor installs an event filter on
// the finished editor.
MTextField::MTextField(EditorType type, QWidget* parent) : QWidget(parent), m_editorType(type) {
  if (type == TextEditor) {
    m_editor = new QTextEdit(this);
  } else {
    m_editor = new QLineEdit(this);
  }
  // Turns off Qt's built-in menu; the request arrives as a signal instead and leads to
  // createContextMenu().
  m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
  const Typography* typography = Typography::global();
  m_editor->setFont(FontUtil::combineFontFamilies(typography->textEditFont(), typography->emojiFont()));
  // Long texts keep automatic capitals and word prediction, which only the single-line editor
  // switches off. The flags are added to the editor's own hints, not put in their place.
  if (type == TextEditor) {
    m_editor->setInputMethodHints(m_editor->inputMethodHints() | Qt::ImhSensitiveData);
  } else {
    m_editor->setInputMethodHints(m_editor->inputMethodHints() | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase |
                                  Qt::ImhNoPredictiveText);
  }
  adjustStyle();
  setFocusProxy(m_editor);

  if (QLineEdit* line = lineEdit()) {
    connect(line, &QLineEdit::textChanged, this, &MTextField::onEditorTextChanged);
    connect(line, &QLineEdit::returnPressed, this, &MTextField::returnPressed);
  } else {
    auto* textEdit = asTextEdit(m_editor);
    connect(textEdit, &QTextEdit::textChanged, this, &MTextField::onEditorTextChanged);
    textEdit->setVerticalScrollBar(new MScrollBar(Qt::Vertical, textEdit));
    textEdit->setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, textEdit));
  }
  connect(m_editor, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { createContextMenu(m_editor->mapToGlobal(pos)); });
  connect(MPalette::instance(this), &MPalette::changed, this, &MTextField::adjustStyle);

  relayout();
  // A sibling of the field and not a child, because a child would be clipped to the field's
  // rectangle while the ring and the support bar reach beyond the editor.
  m_overlay = new MTextFieldOverlay(this, parentWidget());
}

// The overlay may be gone already when the common parent is destroying its children. One that has
// a parent is only released here and left for that parent to delete.
MTextField::~MTextField() {
  if (!m_overlay) return;
  m_overlay->releaseField();
  // Made without a parent, the overlay belongs to no one else.
  if (!m_overlay->parentWidget()) delete m_overlay;
}

MTextFieldOverlay* MTextField::overlay() const { return m_overlay; }

MLabel* MTextField::label() const { return m_label; }

AbstractInputValidator* MTextField::inputValidator() const { return m_inputValidator; }

QLineEdit* MTextField::lineEdit() const { return qobject_cast<QLineEdit*>(m_editor); }

QString MTextField::text() const {
  if (QLineEdit* line = lineEdit()) return line->text();
  return asTextEdit(m_editor)->toPlainText();
}

// Needs no call to adjust(): the editor's own textChanged signal brings the validation about.
void MTextField::setText(const QString& text) {
  if (QLineEdit* line = lineEdit()) {
    line->setText(text);
  } else {
    // Plain: text() gives plain text back, and a stored text that looks like markup must come
    // back as it was.
    asTextEdit(m_editor)->setPlainText(text);
  }
}

void MTextField::selectAll() {
  if (QLineEdit* line = lineEdit()) {
    line->selectAll();
  } else {
    asTextEdit(m_editor)->selectAll();
  }
}

void MTextField::setMaxLength(int maxLength) {
  if (QLineEdit* line = lineEdit()) line->setMaxLength(maxLength);
}

void MTextField::setSelection(int start, int length) {
  if (QLineEdit* line = lineEdit()) line->setSelection(start, length);
}

void MTextField::setEchoMode(QLineEdit::EchoMode mode) {
  if (QLineEdit* line = lineEdit()) line->setEchoMode(mode);
}

QLineEdit::EchoMode MTextField::echoMode() const {
  if (QLineEdit* line = lineEdit()) return line->echoMode();
  return QLineEdit::Normal;
}

bool MTextField::isReadOnly() const {
  if (QLineEdit* line = lineEdit()) return line->isReadOnly();
  return asTextEdit(m_editor)->isReadOnly();
}

// The style is applied again because frame, background and text colour depend on the read-only
// state.
void MTextField::setReadOnly(bool readOnly) {
  if (QLineEdit* line = lineEdit()) {
    line->setReadOnly(readOnly);
  } else {
    asTextEdit(m_editor)->setReadOnly(readOnly);
  }
  adjustStyle();
}

// Only the first call changes the grid. Should the label be deleted elsewhere, the QPointer is
// null again and the next call makes a new one.
void MTextField::setLabelText(const QString& text) {
  if (m_label) {
    m_label->setText(text);
    return;
  }
  m_label = new MLabel(this);
  m_label->setTextContrastLevel(1);
  m_label->setTextElidingEnabled(true);
  m_label->setText(text);
  relayout();
}

void MTextField::setInfoText(const QString& text) {
  auto* button = new InfoButton(text, this);
  delete m_infoWidget.data();
  m_infoWidget = button;
  relayout();
}

// Serves the three optional widget slots. Setting the widget a slot already holds must not delete
// it, hence the comparison; null empties the slot, and relayout() then leaves it out.
void MTextField::replaceWidget(QPointer<QWidget>* slot, QWidget* widget) {
  if (*slot && slot->data() != widget) delete slot->data();
  *slot = widget;
  if (widget) widget->setParent(this);
  relayout();
}

void MTextField::setInfoWidget(QWidget* widget) { replaceWidget(&m_infoWidget, widget); }

void MTextField::setLeadingWidget(QWidget* widget) { replaceWidget(&m_leadingWidget, widget); }

void MTextField::setTrailingWidget(QWidget* widget) { replaceWidget(&m_trailingWidget, widget); }

void MTextField::setInputValidator(AbstractInputValidator* validator) {
  // The old validator must go before m_infoWidget is tested below. Its destroyed signal removes
  // the button made from its requirements, which clears the QPointer and lets the new validator
  // bring its own.
  if (m_inputValidator && m_inputValidator.data() != validator) delete m_inputValidator.data();
  m_inputValidator = validator;
  if (validator) {
    validator->setParent(this);
    if (!m_infoWidget) {
      const QString requirements = validator->requirements();
      if (!requirements.isEmpty()) {
        setInfoText(requirements);
        // Synchronously: replacing the validator must leave room for the next one's button.
        QWidget* button = m_infoWidget;
        // The button is also the connection's context, so if it is replaced earlier the connection
        // ends with it and the lambda cannot delete it twice.
        connect(validator, &QObject::destroyed, button, [button] { delete button; });
      }
    }
  }
  adjust();
}

// Validates the current text afresh and does not look at the overlay, so a message from
// setErrorText() does not make the field invalid. Without a validator any text is valid.
bool MTextField::isTextValid() const {
  if (!m_inputValidator) return true;
  return m_inputValidator->validate(text()).isValid();
}

void MTextField::setErrorText(const QString& text) {
  if (!m_overlay) return;
  // An empty text takes the frame away with it.
  m_overlay->setSupportingText(text, text.isEmpty() ? QColor() : kTextFieldErrorColor);
}

// Waits for the next turn of the event loop. With the field as the timer's context, nothing runs
// if it is destroyed before then. The focus ends up in the editor, the field's focus proxy.
void MTextField::setFocusLater() {
  QTimer::singleShot(0, this, [this] { setFocus(); });
}

// Qt does not hide the overlay along with the field, as it is not the field's child, so the change
// is passed on by hand.
void MTextField::setVisible(bool visible) {
  QWidget::setVisible(visible);
  // Without a parent the overlay would be a window of its own, with nothing to lie over.
  if (m_overlay && (m_overlay->parentWidget() || !visible)) m_overlay->setVisible(visible);
}

// popup() returns at once, so the menu lives on the heap and deletes itself when it closes. The
// enabled states are worked out once, when it opens. A read-only field offers just copy and select
// all.
void MTextField::createContextMenu(const QPoint& globalPos) {
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  MPalette* palette = MPalette::instance(this);
  new MPaletteWatcher(palette, menu);

  // Exactly one of these two is non-null, which is why a null line is enough to choose textEdit
  // below.
  QLineEdit* line = lineEdit();
  QTextEdit* textEdit = asTextEdit(m_editor);
  const bool readOnly = isReadOnly();
  const auto addAction = [&](const QString& text, const SvgIcon& icon, QKeySequence::StandardKey key, bool enabled) {
    QAction* action = menu->addAction(icon.toIcon(palette), text);
    action->setShortcut(key);
    action->setEnabled(enabled);
    return action;
  };

  if (!readOnly) {
    const bool canUndo = line ? line->isUndoAvailable() : textEdit->document()->isUndoAvailable();
    const bool canRedo = line ? line->isRedoAvailable() : textEdit->document()->isRedoAvailable();
    // Undo, Redo, Cut and Select All are the same English words in every language; copy and paste
    // are translated.
    QAction* undo = addAction(QStringLiteral("Undo"), Glyphs::undo(), QKeySequence::Undo, canUndo);
    QAction* redo = addAction(QStringLiteral("Redo"), Glyphs::redo(), QKeySequence::Redo, canRedo);
    if (line) {
      connect(undo, &QAction::triggered, line, &QLineEdit::undo);
      connect(redo, &QAction::triggered, line, &QLineEdit::redo);
    } else {
      connect(undo, &QAction::triggered, textEdit, &QTextEdit::undo);
      connect(redo, &QAction::triggered, textEdit, &QTextEdit::redo);
    }
    menu->addSeparator();
  }

  const QString fullText = text();
  const bool hasSelection = line ? line->hasSelectedText() : textEdit->textCursor().hasSelection();
  // The selection goes through toPlainText() because QTextCursor::selectedText() separates
  // paragraphs with U+2029 instead of newlines. A fully selected text of several paragraphs would
  // then never equal text().
  const QString selected = line ? line->selectedText() : textEdit->textCursor().selection().toPlainText();
  // With the text "abc", selecting "ab" leaves Select All enabled, while selecting "abc" disables
  // it.
  const bool wholeTextSelected = hasSelection && selected == fullText;
  // Any echo mode but Normal disables cut and copy in the menu, so a masked text is not put on the
  // clipboard from here.
  const bool textHidden = line && line->echoMode() != QLineEdit::Normal;

  if (!readOnly) {
    QAction* cut = addAction(QStringLiteral("Cut"), Glyphs::cut(), QKeySequence::Cut, hasSelection && !textHidden);
    if (line) {
      connect(cut, &QAction::triggered, line, &QLineEdit::cut);
    } else {
      connect(cut, &QAction::triggered, textEdit, &QTextEdit::cut);
    }
  }
  // Works without a selection too and then copies the whole text; the icon tells which of the two
  // will happen.
  QAction* copy = addAction(TrCommon::copy(), hasSelection ? Glyphs::copySelection() : Glyphs::copyText(),
                            QKeySequence::Copy, !fullText.isEmpty() && !textHidden);
  connect(copy, &QAction::triggered, this, &MTextField::copyFullTextOrSelectionToClipboard);
  if (!readOnly) {
    // A clipboard that holds something other than text, such as an image, yields an empty string
    // and disables paste.
    const bool clipboardHasText = !QApplication::clipboard()->text(QClipboard::Clipboard).isEmpty();
    QAction* paste = addAction(TrCommon::paste(), Glyphs::paste(), QKeySequence::Paste, clipboardHasText);
    if (line) {
      connect(paste, &QAction::triggered, line, &QLineEdit::paste);
    } else {
      connect(paste, &QAction::triggered, textEdit, &QTextEdit::paste);
    }
  }
  if (!menu->isEmpty()) menu->addSeparator();
  QAction* all = addAction(QStringLiteral("Select All"), Glyphs::selectAll(), QKeySequence::SelectAll,
                           !fullText.isEmpty() && !wholeTextSelected);
  if (line) {
    connect(all, &QAction::triggered, line, &QLineEdit::selectAll);
  } else {
    connect(all, &QAction::triggered, textEdit, &QTextEdit::selectAll);
  }
  menu->popup(globalPos);
}

// Decides by the selection at the moment of the call, not by the one the menu was built with.
void MTextField::copyFullTextOrSelectionToClipboard() {
  QString copied;
  if (QLineEdit* line = lineEdit()) {
    copied = line->hasSelectedText() ? line->selectedText() : line->text();
  } else {
    const QTextCursor cursor = asTextEdit(m_editor)->textCursor();
    copied = cursor.hasSelection() ? cursor.selection().toPlainText() : text();
  }
  QApplication::clipboard()->setText(copied, QClipboard::Clipboard);
}

// The overlay is refreshed first, so that slots of textChanged find it matching the new text.
void MTextField::onEditorTextChanged() {
  adjust();
  emit textChanged(text());
}

// A required field, one whose validator has a minLength() other than 0, shows the asterisk while
// it is empty and no message. With minimum length 1, "" gives the asterisk alone; typing "a"
// removes it, and if the validator answers with a message, that and its colour appear. An empty
// message clears both text and frame.
void MTextField::adjust() {
  if (!m_overlay) return;
  const bool asterisk = m_inputValidator && m_inputValidator->minLength() != 0 && text().isEmpty();
  // Setting the flag does not repaint; the setSupportingText() call that follows does.
  m_overlay->setAsteriskDrawn(asterisk);
  // Without a validator the supporting text is left alone, so one from setErrorText() survives
  // typing.
  if (!m_inputValidator) return;
  const InputValidationResult result = m_inputValidator->validate(text());
  if (asterisk || result.message().isEmpty()) {
    m_overlay->setSupportingText(QString(), QColor());
  } else {
    m_overlay->setSupportingText(result.message(), QColor::fromString(result.color()));
  }
}

// Runs at construction, on each palette change and when the read-only state changes. It edits a
// copy of the shared palette, so other widgets are not affected.
void MTextField::adjustStyle() {
  const MPalette* mpalette = MPalette::instance(this);
  QPalette palette = mpalette->qpalette();
  const bool readOnly = isReadOnly();
  if (readOnly) {
    // A fully transparent base lets the page show through; together with the missing frame a
    // read-only line looks like plain text.
    palette.setBrush(QPalette::All, QPalette::Base, QColor(0, 0, 0, 0));
    palette.setBrush(QPalette::All, QPalette::Text, mpalette->text(0));
  } else {
    palette.setBrush(QPalette::All, QPalette::Window, mpalette->bg(0));
    palette.setBrush(QPalette::All, QPalette::Base, mpalette->bg(0));
  }
  if (QLineEdit* line = lineEdit()) {
    line->setBackgroundRole(QPalette::Base);
    line->setPalette(palette);
    line->setFrame(!readOnly);
    line->update();
  } else {
    auto* textEdit = asTextEdit(m_editor);
    textEdit->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // A QTextEdit paints its text on the viewport, so the palette has to go there and not to the
    // editor itself.
    QWidget* viewport = textEdit->viewport();
    viewport->setAutoFillBackground(true);
    viewport->setBackgroundRole(QPalette::Base);
    viewport->setPalette(palette);
    viewport->update();
  }
  m_editor->ensurePolished();
}

// Builds the grid anew from whichever widgets are present. The old layout must be deleted first,
// since a QWidget refuses a second one; deleting it leaves the widgets alive.
void MTextField::relayout() {
  delete layout();
  auto* grid = new QGridLayout(this);
  grid->setAlignment(Qt::AlignVCenter);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(DpiInfo(this).dipToLogicalX(3));
  if (m_label) grid->addWidget(m_label, 0, 0, Qt::AlignBottom);
  if (m_infoWidget) grid->addWidget(m_infoWidget, 0, 1);
  auto* editorRow = new QHBoxLayout();
  if (m_leadingWidget) editorRow->addWidget(m_leadingWidget);
  editorRow->addWidget(m_editor);
  if (m_trailingWidget) editorRow->addWidget(m_trailingWidget);
  // The editor row moves down to row 1 only if a caption or information widget takes row 0, and
  // spans both columns so that it runs beneath the two of them.
  grid->addLayout(editorRow, (m_label || m_infoWidget) ? 1 : 0, 0, 1, 2);
}

#include "widgets/mtext_field/moc_MTextField.cpp"
