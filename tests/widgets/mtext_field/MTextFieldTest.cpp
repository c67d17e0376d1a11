/*
 * Checks a text field widget that wraps either a single-line or a multi-line Qt editor: its
 * layout, validation messages, context menu, clipboard, focus and overlay. The tests share a
 * fixture that gives each a new palette and an unshown host widget to hold the fields. Menu tests
 * go through three fixture helpers in a fixed order: openMenu() clicks through the real window,
 * actionNamed() or actionTexts() inspects the result, and closeMenu() destroys the menu before the
 * next one opens. Where the two editor kinds should behave alike, a test loops over both; where
 * they differ, it checks them side by side.
 */
#include <gtest/gtest.h>

#include "support/DisplayLanguage.h"
#include "support/QtGuiPrinters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "core/internationalization/TrCommon.h"
#include "helpers/WidgetsTestSupport.h"
#include "look/Typography.h"
#include "mtext_field/TextFieldTestSupport.h"
#include "widgets/common/MScrollBar.h"
#include "widgets/info_button/InfoButton.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mtext_field/MLineEdit.h"
#include "widgets/mtext_field/MTextField.h"
#include "widgets/mtext_field/MTextFieldOverlay.h"
#include "widgets/mtext_field/MTextFieldSupportBar.h"

namespace mtext_field_test {

using namespace widgets_test;

// Fixture that owns the palette and the host. Most tests put their fields on the stack with the
// host as parent, so a field dies at the end of the test body, before the host does.
class MTextFieldTest : public ::testing::Test {
 protected:
  // The host is left hidden here. Tests that need a visible widget or a native window show it
  // themselves or through openMenu().
  void SetUp() override {
    m_palette = makePalette(false);
    m_host = makeHost(m_palette.get(), QSize(400, 300));
  }

  // The menu the field pops up for a right click on its editor, as the window delivers the click
  // (the press, then the context menu request the window makes of it), with its actions by text;
  // closed and deleted by the caller's closeMenu(). The menu opens where the click was.
  QMenu* openMenu(MTextField* field) {
    // The host gets its native window by being shown; before that windowHandle() below can be
    // null.
    m_host->show();
    // A field made after the host was shown stays hidden until it is shown itself.
    field->show();
    // The click is delivered by position, so a sibling lying over the field could take it. Fields
    // in the menu tests have no layout to keep them apart, and overlays of fields already
    // destroyed still lie in the host.
    field->raise();
    auto* textEdit = qobject_cast<QTextEdit*>(field->editor());
    // In a QTextEdit the viewport covers the text area and receives the mouse, so the click point
    // is measured there.
    QWidget* clicked = textEdit ? textEdit->viewport() : field->editor();
    const QPoint point(5, 5);
    QWindow* window = m_host->windowHandle();
    if (!window) return nullptr;
    // Clicking the QWindow rather than the widget matters: QTest sends a widget click straight to
    // the widget, and no context menu request would follow from it.
    QTest::mouseClick(window, Qt::RightButton, {}, window->mapFromGlobal(clicked->mapToGlobal(point)));
    // Takes the first QMenu found below the field, so a menu left over from an earlier call would
    // be returned in place of the new one. This is why each menu has to pass through closeMenu()
    // first.
    auto* menu = field->findChild<QMenu*>();
    if (!menu) {
      ADD_FAILURE() << "a right click on the editor opened no menu";
      // An empty menu in its place, so that the caller's checks fail instead of crashing.
      menu = new QMenu(field);
      // closeMenu() expects the menu to delete itself on closing, so the substitute needs the same
      // attribute.
      menu->setAttribute(Qt::WA_DeleteOnClose);
      return menu;
    }
    // The request carries the point where the click was (in the multi-line editor's viewport).
    EXPECT_EQ(menu->pos(), field->editor()->mapToGlobal(point));
    return menu;
  }
  // Finds an action by its exact text. A miss records a failure but still returns a usable action,
  // so the caller can chain isEnabled() or trigger() without a null check.
  static QAction* actionNamed(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
      if (action->text() == text) return action;
    }
    ADD_FAILURE() << "no action " << text.toStdString();
    // One shared object for all misses, created on the first one. Nothing is connected to it, so
    // triggering it has no effect.
    static QAction missing;
    return &missing;
  }
  // Flattens the menu into one list so that order, wording and grouping are compared together.
  // Copy, a separator and Select All become "Copy", "|", "Select All".
  static QStringList actionTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions()) texts.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
  }
  // Closes the menu and proves that it deleted itself. The menu must not be null, and the caller's
  // pointer dangles afterwards.
  static void closeMenu(QMenu* menu) {
    QPointer<QMenu> guard = menu;
    menu->close();
    // Deletion on close is only posted as an event, and no event loop runs here to carry it out.
    // Sending the deferred deletes now clears the guard before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
  }
  // These two casts give null when the field holds the other kind of editor, so a test can use
  // them to tell which kind it got.
  static QLineEdit* lineEditOf(MTextField& field) { return qobject_cast<QLineEdit*>(field.editor()); }
  static QTextEdit* textEditOf(MTextField& field) { return qobject_cast<QTextEdit*>(field.editor()); }

  // Declared before the host because members are destroyed in reverse order: the host, which was
  // built with a raw pointer to the palette, goes first.
  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<QWidget> m_host;
};

TEST_F(MTextFieldTest, LineEditorWithKitFontHintsAndOverlayInTheParent) {
  MTextField field(m_host.get());
  QLineEdit* line = lineEditOf(field);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(field.editorType(), MTextField::LineEditor);
  EXPECT_EQ(field.focusProxy(), line);
  EXPECT_EQ(line->contextMenuPolicy(), Qt::CustomContextMenu);
  EXPECT_TRUE(line->inputMethodHints().testFlags(Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText));
  EXPECT_TRUE(line->font().families().contains(Typography::global()->emojiFont().family()));
  // The overlay is a sibling of the field, not its child, so the field's rectangle does not clip
  // it. It also means that hiding or destroying the field does not reach the overlay by Qt's
  // parent rules.
  EXPECT_EQ(field.overlay()->parentWidget(), m_host.get());
  EXPECT_EQ(line->palette().color(QPalette::Base), m_palette->bg(0));
  EXPECT_TRUE(line->hasFrame());

  MTextField multi(MTextField::TextEditor, m_host.get());
  QTextEdit* edit = textEditOf(multi);
  ASSERT_NE(edit, nullptr);
  // The multi-line editor shares the sensitive data hint but, as the next check shows, leaves
  // automatic capitals allowed.
  EXPECT_EQ(edit->inputMethodHints() & Qt::ImhSensitiveData, Qt::ImhSensitiveData);
  EXPECT_FALSE(edit->inputMethodHints().testFlag(Qt::ImhNoAutoUppercase));
  EXPECT_NE(dynamic_cast<MScrollBar*>(edit->verticalScrollBar()), nullptr);
  EXPECT_NE(dynamic_cast<MScrollBar*>(edit->horizontalScrollBar()), nullptr);
  // A scroll area's background is painted by its viewport, so the colour is checked there and not
  // on the editor.
  EXPECT_EQ(edit->viewport()->palette().color(QPalette::Base), m_palette->bg(0));
  EXPECT_TRUE(edit->viewport()->autoFillBackground());

  // A line edit outside any field has the same hints and font. Full equality is used here, so an
  // extra hint would fail too, which testFlags() above would let through.
  MLineEdit bare;
  EXPECT_EQ(bare.inputMethodHints(), Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
  EXPECT_EQ(bare.font(), line->font());
}

TEST_F(MTextFieldTest, TextComesBackAsItWasSetInBothEditors) {
  // The first two strings look like markup, which QTextEdit::setText() would take for rich text.
  // They must come back letter for letter; the last entry covers the empty text.
  const QStringList texts = {QStringLiteral("a <b>b</b>"), QStringLiteral("<html><body>x</body></html>"),
                             QStringLiteral("plain & simple"), QString()};
  for (auto type : {MTextField::LineEditor, MTextField::TextEditor}) {
    MTextField field(type, m_host.get());
    QSignalSpy changes(&field, &MTextField::textChanged);
    for (const QString& text : texts) {
      // Makes the next call a real change whatever text came before it, so a change signal is due
      // for each entry, the empty one included. The last signal recorded must then carry that
      // entry.
      field.setText(QStringLiteral("something else"));
      field.setText(text);
      EXPECT_EQ(field.text(), text) << int(type);
      ASSERT_FALSE(changes.isEmpty());
      EXPECT_EQ(changes.last().at(0).toString(), text) << int(type);
    }
  }
}

TEST_F(MTextFieldTest, ReturnPressedComesOnlyFromTheLineEditor) {
  MTextField line(m_host.get());
  MTextField multi(MTextField::TextEditor, m_host.get());
  QSignalSpy lineReturns(&line, &MTextField::returnPressed);
  QSignalSpy multiReturns(&multi, &MTextField::returnPressed);
  QTest::keyClick(line.editor(), Qt::Key_Return);
  // Return goes to the viewport and Enter to the editor itself, so both ways for a key to arrive
  // are covered; neither may count as returnPressed.
  QTest::keyClick(textEditOf(multi)->viewport(), Qt::Key_Return);
  QTest::keyClick(multi.editor(), Qt::Key_Enter);
  EXPECT_EQ(lineReturns.count(), 1);
  EXPECT_EQ(multiReturns.count(), 0);
}

TEST_F(MTextFieldTest, LineEditorOnlyOperationsDoNothingOnTheMultiLineEditor) {
  MTextField multi(MTextField::TextEditor, m_host.get());
  multi.setText(QStringLiteral("abcdef"));
  // Had the limit of 2 applied, the text would be "ab"; the check below still expects all six
  // letters.
  multi.setMaxLength(2);
  multi.setSelection(1, 2);
  multi.setEchoMode(QLineEdit::Password);
  EXPECT_EQ(multi.echoMode(), QLineEdit::Normal);
  EXPECT_EQ(multi.text(), QStringLiteral("abcdef"));
  EXPECT_FALSE(textEditOf(multi)->textCursor().hasSelection());

  MTextField line(m_host.get());
  line.setText(QStringLiteral("abcdef"));
  // The limit also cuts text that is already there: "abcdef" becomes "abcd". The selection from 1
  // with length 2 then covers "bc".
  line.setMaxLength(4);
  EXPECT_EQ(line.text(), QStringLiteral("abcd"));
  line.setSelection(1, 2);
  EXPECT_EQ(lineEditOf(line)->selectedText(), QStringLiteral("bc"));
  line.setEchoMode(QLineEdit::Password);
  EXPECT_EQ(line.echoMode(), QLineEdit::Password);
}

TEST_F(MTextFieldTest, LayoutPutsLabelAndInfoAboveTheEditorRow) {
  MTextField field(m_host.get());
  auto* grid = qobject_cast<QGridLayout*>(field.layout());
  ASSERT_NE(grid, nullptr);
  // Finds the editor row as the first grid item that is itself a layout and returns its row and
  // column span, or -1 for both if there is none. The grid is fetched anew on each call, so the
  // result does not depend on the field keeping one layout object.
  auto editorRow = [&field]() -> std::pair<int, int> {
    auto* grid = qobject_cast<QGridLayout*>(field.layout());
    for (int i = 0; i < grid->count(); ++i) {
      if (grid->itemAt(i)->layout()) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        return {row, columnSpan};
      }
    }
    return {-1, -1};
  };
  // With no label the editor row is row 0 and spans both columns. Once a label is set it moves to
  // row 1, with the label at column 0 and the info widget at column 1 above it.
  EXPECT_EQ(editorRow(), std::make_pair(0, 2));

  field.setLabelText(QStringLiteral("Server"));
  MLabel* label = field.label();
  ASSERT_NE(label, nullptr);
  // A second text must reuse the label: same pointer, and still one MLabel below the field.
  field.setLabelText(QStringLiteral("Host"));
  EXPECT_EQ(field.label(), label);
  EXPECT_EQ(field.findChildren<MLabel*>().size(), 1);
  EXPECT_EQ(label->text(), QStringLiteral("Host"));
  EXPECT_EQ(label->textContrastLevel(), 1);
  EXPECT_TRUE(label->isTextElidingEnabled());
  EXPECT_EQ(editorRow(), std::make_pair(1, 2));
  grid = qobject_cast<QGridLayout*>(field.layout());
  EXPECT_EQ(grid->itemAtPosition(0, 0)->widget(), label);
  EXPECT_EQ(grid->itemAtPosition(0, 0)->alignment(), Qt::AlignBottom);
  EXPECT_EQ(grid->contentsMargins(), QMargins());

  auto* leading = new QWidget;
  auto* trailing = new QWidget;
  field.setLeadingWidget(leading);
  field.setTrailingWidget(trailing);
  field.setInfoText(QStringLiteral("Help"));
  // Setting the widget hands it to the field, which is why the test never deletes it.
  EXPECT_EQ(leading->parentWidget(), &field);
  grid = qobject_cast<QGridLayout*>(field.layout());
  EXPECT_EQ(grid->itemAtPosition(0, 1)->widget(), field.infoWidget());
  QLayout* row = grid->itemAtPosition(1, 0)->layout();
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->count(), 3);
  EXPECT_EQ(row->itemAt(0)->widget(), leading);
  EXPECT_EQ(row->itemAt(1)->widget(), field.editor());
  EXPECT_EQ(row->itemAt(2)->widget(), trailing);

  // Replacing deletes the one before; setting the same widget again keeps it.
  QPointer<QWidget> oldLeading = leading;
  field.setLeadingWidget(leading);
  EXPECT_FALSE(oldLeading.isNull());
  field.setLeadingWidget(nullptr);
  // No events are processed between the call and this check, so the old widget has to be gone by
  // the time the setter returns.
  EXPECT_TRUE(oldLeading.isNull());
  EXPECT_EQ(field.leadingWidget(), nullptr);
}

TEST_F(MTextFieldTest, WithoutValidatorErrorTextStaysUntilClearedByAnEmptyOne) {
  MTextField field(m_host.get());
  MTextFieldSupportBar* bar = field.overlay()->supportBar();
  // Without a validator the text counts as valid throughout, even while an error text is showing,
  // as the later check confirms.
  EXPECT_TRUE(field.isTextValid());
  field.setErrorText(QStringLiteral("Server not reachable"));
  EXPECT_EQ(bar->supportingText(), QStringLiteral("Server not reachable"));
  EXPECT_EQ(bar->supportingTextColor(), QColor(0xFF0000));
  EXPECT_TRUE(field.overlay()->frameColor().isValid());
  // Neither typing nor clearing the text removes the message, since no validation runs that could
  // replace it.
  QTest::keyClicks(field.editor(), QStringLiteral("abc"));
  field.setText(QString());
  EXPECT_EQ(bar->supportingText(), QStringLiteral("Server not reachable"));
  EXPECT_FALSE(field.overlay()->isAsteriskDrawn());
  EXPECT_TRUE(field.isTextValid());
  field.setErrorText(QString());
  EXPECT_TRUE(bar->supportingText().isEmpty());
  EXPECT_FALSE(field.overlay()->frameColor().isValid());
}

TEST_F(MTextFieldTest, RequiredEmptyFieldShowsTheAsteriskThenTheMessage) {
  MTextField field(m_host.get());
  // The field takes ownership of the validator, so it is created with a bare new.
  field.setInputValidator(new ShortTextValidator(1));
  MTextFieldOverlay* overlay = field.overlay();
  EXPECT_TRUE(overlay->isAsteriskDrawn());
  EXPECT_TRUE(overlay->supportBar()->supportingText().isEmpty());
  EXPECT_FALSE(overlay->frameColor().isValid());
  // Validity and display are separate: the untouched empty field is already invalid, though it
  // shows the asterisk and no message yet.
  EXPECT_FALSE(field.isTextValid());

  QTest::keyClick(field.editor(), Qt::Key_X);
  EXPECT_FALSE(overlay->isAsteriskDrawn());
  EXPECT_EQ(overlay->supportBar()->supportingText(), QStringLiteral("Too short"));
  EXPECT_EQ(overlay->supportBar()->supportingTextColor(), QColor(0xFF0000));
  EXPECT_TRUE(overlay->frameColor().isValid());

  // The text grows from "x", which was too short, to "xyz", which passes and takes both message
  // and frame colour away.
  QTest::keyClicks(field.editor(), QStringLiteral("yz"));
  EXPECT_TRUE(field.isTextValid());
  EXPECT_TRUE(overlay->supportBar()->supportingText().isEmpty());
  EXPECT_FALSE(overlay->frameColor().isValid());

  // An optional field never gets the asterisk, but the message shows at once.
  MTextField optional(m_host.get());
  optional.setInputValidator(new ShortTextValidator(0));
  EXPECT_FALSE(optional.overlay()->isAsteriskDrawn());
  EXPECT_EQ(optional.overlay()->supportBar()->supportingText(), QStringLiteral("Too short"));

  // A later validation replaces an error text.
  field.setErrorText(QStringLiteral("Taken"));
  QTest::keyClick(field.editor(), Qt::Key_A);
  EXPECT_TRUE(overlay->supportBar()->supportingText().isEmpty());
}

TEST_F(MTextFieldTest, RequirementsBecomeAnInfoButtonThatGoesWithItsValidator) {
  MTextField field(m_host.get());
  // Weak pointers show when the validator and its button are destroyed; both must be gone as soon
  // as the next validator is set.
  QPointer<ShortTextValidator> first = new ShortTextValidator(1, QStringLiteral("At least three letters."));
  field.setInputValidator(first);
  EXPECT_EQ(first->parent(), &field);
  QPointer<InfoButton> firstButton = qobject_cast<InfoButton*>(field.infoWidget());
  ASSERT_FALSE(firstButton.isNull());
  EXPECT_EQ(firstButton->text(), QStringLiteral("At least three letters."));

  field.setInputValidator(new ShortTextValidator(1, QStringLiteral("Letters only.")));
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(firstButton.isNull());
  auto* secondButton = qobject_cast<InfoButton*>(field.infoWidget());
  ASSERT_NE(secondButton, nullptr);
  EXPECT_EQ(secondButton->text(), QStringLiteral("Letters only."));
  // Searching the children, not just asking for infoWidget(), also catches an old button left
  // behind in the field.
  EXPECT_EQ(field.findChildren<InfoButton*>().size(), 1);

  // No requirements: no button.
  field.setInputValidator(new ShortTextValidator(1));
  EXPECT_EQ(field.infoWidget(), nullptr);

  // A caller's own widget stays, and no requirements button joins it.
  MTextField own(m_host.get());
  auto* mine = new QWidget;
  own.setInfoWidget(mine);
  own.setInputValidator(new ShortTextValidator(1, QStringLiteral("Anything.")));
  EXPECT_EQ(own.infoWidget(), mine);
  EXPECT_TRUE(own.findChildren<InfoButton*>().isEmpty());
}

// Undo, Redo, Cut and Select All are English in every display language; copy and paste follow it.
TEST_F(MTextFieldTest, MenuKeepsItsEnglishWordsInEveryLanguage) {
  QApplication::clipboard()->setText(QStringLiteral("clipboard text"));
  MTextField field(m_host.get());
  field.setText(QStringLiteral("words"));
  // One field serves all the languages, so the menu's words have to be chosen when it opens, not
  // when the field is made.
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    QMenu* menu = openMenu(&field);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(actionTexts(menu), QStringList({QStringLiteral("Undo"), QStringLiteral("Redo"), QStringLiteral("|"),
                                              QStringLiteral("Cut"), TrCommon::copy(), TrCommon::paste(),
                                              QStringLiteral("|"), QStringLiteral("Select All")}))
        << int(language);
    closeMenu(menu);
  }
}

TEST_F(MTextFieldTest, PasswordFieldMenuDisablesCutAndCopy) {
  QApplication::clipboard()->setText(QStringLiteral("clipboard text"));
  MTextField field(m_host.get());
  field.setEchoMode(QLineEdit::Password);
  // Typed rather than set, because QLineEdit::setText() clears the undo history and Undo is
  // expected to be enabled below.
  QTest::keyClicks(field.editor(), QStringLiteral("secret"));
  // Three of the six characters are selected, so Cut and Copy have something to work on and can
  // only be disabled because of the echo mode. Select All stays enabled because the selection is
  // partial.
  field.setSelection(0, 3);
  QMenu* menu = openMenu(&field);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_EQ(actionTexts(menu), QStringList({QStringLiteral("Undo"), QStringLiteral("Redo"), QStringLiteral("|"),
                                            QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste"),
                                            QStringLiteral("|"), QStringLiteral("Select All")}));
  EXPECT_FALSE(actionNamed(menu, QStringLiteral("Cut"))->isEnabled());
  EXPECT_FALSE(actionNamed(menu, QStringLiteral("Copy"))->isEnabled());
  EXPECT_TRUE(actionNamed(menu, QStringLiteral("Paste"))->isEnabled());
  EXPECT_TRUE(actionNamed(menu, QStringLiteral("Select All"))->isEnabled());
  EXPECT_TRUE(actionNamed(menu, QStringLiteral("Undo"))->isEnabled());
  EXPECT_FALSE(actionNamed(menu, QStringLiteral("Redo"))->isEnabled());
  EXPECT_EQ(actionNamed(menu, QStringLiteral("Cut"))->shortcut(), QKeySequence(QKeySequence::Cut));
  closeMenu(menu);

  // The same state in a normal field enables both.
  field.setEchoMode(QLineEdit::Normal);
  field.setSelection(0, 3);
  menu = openMenu(&field);
  EXPECT_TRUE(actionNamed(menu, QStringLiteral("Cut"))->isEnabled());
  EXPECT_TRUE(actionNamed(menu, QStringLiteral("Copy"))->isEnabled());
  closeMenu(menu);

  // An empty clipboard disables Paste. The menu is opened again after the clearing so that it
  // reflects the new state.
  QApplication::clipboard()->clear();
  menu = openMenu(&field);
  EXPECT_FALSE(actionNamed(menu, QStringLiteral("Paste"))->isEnabled());
  closeMenu(menu);
}

TEST_F(MTextFieldTest, ReadOnlyFieldHasOnlyCopyAndSelectAllAndNoFrame) {
  MTextField field(m_host.get());
  field.setText(QStringLiteral("read me"));
  field.setReadOnly(true);
  EXPECT_TRUE(field.isReadOnly());
  QLineEdit* line = lineEditOf(field);
  EXPECT_FALSE(line->hasFrame());
  // Alpha 0 makes the base fully transparent, so a read-only field shows what lies behind it.
  EXPECT_EQ(line->palette().color(QPalette::Base), QColor(0, 0, 0, 0));
  EXPECT_EQ(line->palette().color(QPalette::Text), m_palette->text(0));
  QMenu* menu = openMenu(&field);
  EXPECT_EQ(actionTexts(menu), QStringList({QStringLiteral("Copy"), QStringLiteral("|"), QStringLiteral("Select All")}));
  closeMenu(menu);

  field.setReadOnly(false);
  EXPECT_TRUE(line->hasFrame());
  EXPECT_EQ(line->palette().color(QPalette::Base), m_palette->bg(0));
}

TEST_F(MTextFieldTest, SelectAllNeedsTextThatIsNotWhollySelected) {
  // One row per selection state. With "abc", 2 selected letters leave Select All enabled and 3
  // disable it. Copy is enabled even with nothing selected, because it then takes the whole text;
  // only the empty field disables it.
  struct Case {
    const char* text;
    int selectionStart;
    int selectionLength;
    bool selectAllEnabled;
    bool copyEnabled;
  };
  const Case cases[] = {
      {"", 0, 0, false, false},
      {"abc", 0, 0, true, true},
      {"abc", 0, 2, true, true},
      {"abc", 0, 3, false, true},
  };
  for (auto type : {MTextField::LineEditor, MTextField::TextEditor}) {
    for (const Case& c : cases) {
      MTextField field(type, m_host.get());
      field.setText(QString::fromLatin1(c.text));
      if (type == MTextField::LineEditor) {
        field.setSelection(c.selectionStart, c.selectionLength);
      } else if (c.selectionLength > 0) {
        // setSelection() does nothing on the multi-line editor, so the selection is made with a
        // cursor. KeepAnchor leaves the anchor at the start while the position moves on; without
        // it both would move and nothing would be selected.
        QTextCursor cursor = textEditOf(field)->textCursor();
        cursor.setPosition(c.selectionStart);
        cursor.setPosition(c.selectionStart + c.selectionLength, QTextCursor::KeepAnchor);
        textEditOf(field)->setTextCursor(cursor);
      }
      QMenu* menu = openMenu(&field);
      EXPECT_EQ(actionNamed(menu, QStringLiteral("Select All"))->isEnabled(), c.selectAllEnabled)
          << int(type) << " " << c.text << " " << c.selectionLength;
      EXPECT_EQ(actionNamed(menu, QStringLiteral("Copy"))->isEnabled(), c.copyEnabled) << int(type) << " " << c.text;
      closeMenu(menu);
    }
  }
}

TEST_F(MTextFieldTest, MenuActionsWorkOnTheEditor) {
  for (auto type : {MTextField::LineEditor, MTextField::TextEditor}) {
    MTextField field(type, m_host.get());
    field.setText(QStringLiteral("one two"));
    QMenu* menu = openMenu(&field);
    actionNamed(menu, QStringLiteral("Select All"))->trigger();
    closeMenu(menu);
    // The effect of Select All is read through a second right click, so the selection has to
    // survive that click for the action to be disabled and for Cut to take the whole text.
    menu = openMenu(&field);
    EXPECT_FALSE(actionNamed(menu, QStringLiteral("Select All"))->isEnabled()) << int(type);
    actionNamed(menu, QStringLiteral("Cut"))->trigger();
    closeMenu(menu);
    EXPECT_EQ(field.text(), QString()) << int(type);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("one two"));
    menu = openMenu(&field);
    actionNamed(menu, QStringLiteral("Undo"))->trigger();
    closeMenu(menu);
    EXPECT_EQ(field.text(), QStringLiteral("one two")) << int(type);
    menu = openMenu(&field);
    EXPECT_TRUE(actionNamed(menu, QStringLiteral("Redo"))->isEnabled()) << int(type);
    closeMenu(menu);
  }
}

TEST_F(MTextFieldTest, CopyTakesTheSelectionOrTheWholeTextAsPlainText) {
  MTextField line(m_host.get());
  line.setText(QStringLiteral("alpha beta"));
  line.copyFullTextOrSelectionToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("alpha beta"));
  // "alpha " is six characters long, so start 6 and length 4 select "beta".
  line.setSelection(6, 4);
  line.copyFullTextOrSelectionToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("beta"));

  MTextField multi(MTextField::TextEditor, m_host.get());
  multi.setText(QStringLiteral("first <i>line</i>\nsecond"));
  multi.copyFullTextOrSelectionToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("first <i>line</i>\nsecond"));
  multi.selectAll();
  QTextCursor cursor = textEditOf(multi)->textCursor();
  cursor.setPosition(6);
  // Position 6 is just after "first ". The tagged word takes 11 characters, the line break one and
  // "second" six, so 24 is the end of the text. The copied text must hold a plain newline, not the
  // paragraph separator that QTextCursor::selectedText() gives.
  cursor.setPosition(24, QTextCursor::KeepAnchor);
  textEditOf(multi)->setTextCursor(cursor);
  multi.copyFullTextOrSelectionToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("<i>line</i>\nsecond"));
}

TEST_F(MTextFieldTest, CopyIconFollowsTheSelection) {
  MTextField field(m_host.get());
  field.setText(QStringLiteral("abc"));
  QMenu* menu = openMenu(&field);
  // The icon is turned into an image for comparing pixels, and the image is kept by value because
  // closeMenu() destroys the action.
  const QImage whole = actionNamed(menu, QStringLiteral("Copy"))->icon().pixmap(16, 16).toImage();
  closeMenu(menu);
  field.setSelection(0, 1);
  menu = openMenu(&field);
  const QImage part = actionNamed(menu, QStringLiteral("Copy"))->icon().pixmap(16, 16).toImage();
  closeMenu(menu);
  // Without this check a missing icon in the first menu would differ from the second one and pass
  // the comparison.
  EXPECT_FALSE(whole.isNull());
  EXPECT_NE(whole, part);
}

TEST_F(MTextFieldTest, HidingTheFieldHidesTheOverlay) {
  MTextField field(m_host.get());
  m_host->show();
  EXPECT_TRUE(field.overlay()->isVisible());
  // As a sibling the overlay would stay visible by itself, so the field has to pass on both hiding
  // and showing.
  field.setVisible(false);
  EXPECT_FALSE(field.overlay()->isVisible());
  field.show();
  EXPECT_TRUE(field.overlay()->isVisible());

  // A field without a parent has nothing to lay the overlay over: it is never shown as a window.
  MTextField alone;
  alone.show();
  EXPECT_FALSE(alone.overlay()->isVisible());
  alone.hide();
}

// The overlay of a field made without a parent has no parent either: the field takes it along,
// and an overlay that lies in the field's parent goes with that parent.
TEST_F(MTextFieldTest, AFieldTakesAnOverlayWithoutParentAlong) {
  QPointer<MTextFieldOverlay> orphan;
  {
    MTextField alone;
    orphan = alone.overlay();
    ASSERT_FALSE(orphan.isNull());
  }
  EXPECT_TRUE(orphan.isNull());

  QPointer<MTextFieldOverlay> inParent;
  {
    MTextField field(m_host.get());
    inParent = field.overlay();
  }
  EXPECT_FALSE(inParent.isNull()) << "the parent's overlay stays until the parent goes";
  // Destroys the host early to watch the overlay go with it; the fixture's pointer is then null
  // and has nothing left to delete.
  m_host.reset();
  EXPECT_TRUE(inParent.isNull());
}

TEST_F(MTextFieldTest, FocusLaterArrivesOnTheNextTurn) {
  auto* layout = new QHBoxLayout(m_host.get());
  auto* first = new QLineEdit;
  layout->addWidget(first);
  auto* field = new MTextField(m_host.get());
  layout->addWidget(field);
  m_host->show();
  // A widget has the focus only in the active window, so without this the final check could not
  // succeed.
  QApplication::setActiveWindow(m_host.get());
  // Another editor holds the focus first, so the later check proves that the focus moved rather
  // than landing on the field by default.
  first->setFocus();
  field->setFocusLater();
  EXPECT_FALSE(field->editor()->hasFocus());
  // Runs the pending events, in which the postponed focus request is carried out.
  QCoreApplication::processEvents();
  EXPECT_TRUE(field->editor()->hasFocus());
}

TEST_F(MTextFieldTest, PaletteChangesRestyleTheEditor) {
  MTextField field(m_host.get());
  MTextField multi(MTextField::TextEditor, m_host.get());
  m_palette->setDarkColors(QColor(0x808080));
  emit m_palette->changed();
  // The expected colour is read after the change, so an editor still holding the colour from its
  // construction would fail. Both editor kinds are checked, the multi-line one again on its
  // viewport.
  EXPECT_EQ(lineEditOf(field)->palette().color(QPalette::Base), m_palette->bg(0));
  EXPECT_EQ(textEditOf(multi)->viewport()->palette().color(QPalette::Base), m_palette->bg(0));
}

}  // namespace mtext_field_test
