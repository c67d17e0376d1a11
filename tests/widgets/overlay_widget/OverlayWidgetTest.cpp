#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "overlay_widget/InWindowTestSupport.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "widgets/overlay_widget/OverlayWidget.h"
#include "widgets/overlay_widget/OverlayWidgetCloseButton.h"
#include "widgets/overlay_widget/OverlayWidgetFloatingButtonStyle.h"
#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/mtext_field/MLineEdit.h"
#include "widgets/mtext_field/MTextField.h"

namespace overlay_widget_test {

using in_window_test::flushDeletes;
using in_window_test::makeActiveWindow;

// Content with fixed size wishes; optionally as high as twice its width.
class SizedContent : public QWidget {
 public:
  SizedContent(const QSize& hint, int minimumWidth, bool heightForWidth = false)
      : m_hint(hint), m_minimumWidth(minimumWidth), m_heightForWidth(heightForWidth) {}

  QSize sizeHint() const override { return m_hint; }
  QSize minimumSizeHint() const override { return QSize(m_minimumWidth, 10); }
  bool hasHeightForWidth() const override { return m_heightForWidth; }
  int heightForWidth(int width) const override { return 2 * width; }

 private:
  QSize m_hint;
  int m_minimumWidth;
  bool m_heightForWidth;
};

// Takes focus and ignores every key, as most content does with Escape.
QWidget* makeFocusableContent() {
  auto* content = new SizedContent(QSize(100, 60), 50);
  content->setFocusPolicy(Qt::StrongFocus);
  return content;
}

// An overlay with a margin of 20 logical pixels over a window of the given size.
struct Fixture {
  explicit Fixture(const QSize& windowSize = QSize(1000, 700)) : window(makeActiveWindow(nullptr, windowSize)) {
    overlay = new OverlayWidget(window.get());
    overlay->setHostedWidgetMargin(20);
  }
  std::unique_ptr<in_window_test::RecordingWindow> window;
  QPointer<OverlayWidget> overlay;
};

TEST(OverlayWidgetTest, CoversTheHostAndFollowsItsSize) {
  Fixture fixture(QSize(400, 300));
  OverlayWidget* overlay = fixture.overlay;
  EXPECT_EQ(overlay->objectName(), QStringLiteral("OverlayWidget"));
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_EQ(overlay->geometry(), QRect(0, 0, 400, 300));
  EXPECT_TRUE(overlay->isCloseOnKeyInput());
  EXPECT_FALSE(overlay->isCloseOnClickOnDimmedArea());
  EXPECT_FALSE(overlay->isHostedWidgetAlwaysMaximized());
  EXPECT_EQ(overlay->hostedWidgetGeometry(), QRect());

  fixture.window->resize(500, 320);
  EXPECT_EQ(overlay->geometry(), QRect(0, 0, 500, 320));
  // Placed again once pending layout work has settled.
  ASSERT_TRUE(overlay->geometryTimer());
  EXPECT_TRUE(overlay->geometryTimer()->isActive());
  EXPECT_EQ(overlay->geometryTimer()->interval(), 10);

  OverlayWidget fresh(fixture.window.get());
  EXPECT_EQ(fresh.hostedWidgetMargin(), DpiInfo(&fresh).dipToLogicalX(20));
}

TEST(OverlayWidgetTest, PlacesTheHostedWidgetCentredOrAtAPointInsideTheMargin) {
  struct Case {
    QPoint position;
    QRect expected;
  };
  const Case cases[] = {
      {QPoint(0, 0), QRect(350, 250, 300, 200)},
      {QPoint(900, 600), QRect(680, 480, 300, 200)},
      {QPoint(5, 5), QRect(20, 20, 300, 200)},
      {QPoint(100, 30), QRect(100, 30, 300, 200)},
  };
  for (const Case& c : cases) {
    Fixture fixture;
    auto* content = new SizedContent(QSize(300, 200), 960);
    fixture.overlay->setHostedWidget(content, c.position);
    EXPECT_EQ(content->geometry(), c.expected) << c.position.x() << "," << c.position.y();
    EXPECT_TRUE(content->isVisible());
    EXPECT_EQ(content->parentWidget(), fixture.overlay.data());
    EXPECT_TRUE(content->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(fixture.overlay->focusProxy(), content);
  }
}

TEST(OverlayWidgetTest, TooWideContentIsMaximisedUntilTheHostFits) {
  Fixture fixture;
  QSignalSpy spy(fixture.overlay.data(), &OverlayWidget::hostedWidgetCurrentlyMaximizedChanged);
  auto* content = new SizedContent(QSize(300, 200), 961);  // 961 + 2 x 20 > 1000
  fixture.overlay->setHostedWidget(content);
  EXPECT_TRUE(fixture.overlay->isHostedWidgetCurrentlyMaximized());
  EXPECT_EQ(content->geometry(), QRect(0, 0, 1000, 700));
  ASSERT_EQ(spy.count(), 1);
  EXPECT_TRUE(spy.at(0).at(0).toBool());

  fixture.window->resize(1001, 700);
  EXPECT_FALSE(fixture.overlay->isHostedWidgetCurrentlyMaximized());
  EXPECT_EQ(content->geometry(), QRect(350, 250, 300, 200));
  ASSERT_EQ(spy.count(), 2);
  EXPECT_FALSE(spy.at(1).at(0).toBool());

  // Always maximised wins over any size; the margin does not apply.
  fixture.overlay->setHostedWidgetAlwaysMaximized(true);
  EXPECT_EQ(content->geometry(), QRect(0, 0, 1001, 700));
  fixture.overlay->setHostedWidgetAlwaysMaximized(true);
  EXPECT_EQ(spy.count(), 3);
  fixture.overlay->setHostedWidgetAlwaysMaximized(false);
  fixture.overlay->setHostedWidgetMargin(100);  // 961 + 200 > 1001
  EXPECT_EQ(content->geometry(), QRect(0, 0, 1001, 700));
  EXPECT_EQ(spy.count(), 5);
}

TEST(OverlayWidgetTest, HeightForWidthIsTakenForTheClampedWidthAndLimited) {
  Fixture fixture(QSize(1000, 700));
  auto* content = new SizedContent(QSize(300, 50), 100, true);
  fixture.overlay->setHostedWidget(content, QPoint(30, 30));
  EXPECT_EQ(content->geometry(), QRect(30, 30, 300, 600));
  // Wider content: width limited to 960, its height (1920) to 700 - 40.
  fixture.overlay->setHostedWidget(new SizedContent(QSize(2000, 50), 100, true), QPoint(30, 30));
  EXPECT_EQ(fixture.overlay->hostedWidget()->geometry(), QRect(20, 20, 960, 660));
}

TEST(OverlayWidgetTest, ReplacingTheHostedWidgetKeepsTheOverlay) {
  Fixture fixture;
  QPointer<QWidget> first = new SizedContent(QSize(100, 100), 50);
  fixture.overlay->setHostedWidget(first);
  auto* second = new SizedContent(QSize(200, 100), 50);
  fixture.overlay->setHostedWidget(second);
  EXPECT_TRUE(first.isNull());
  flushDeletes();
  ASSERT_FALSE(fixture.overlay.isNull());
  EXPECT_EQ(fixture.overlay->hostedWidget(), second);
  // The same widget again is only placed again, not destroyed.
  fixture.overlay->setHostedWidget(second, QPoint(40, 40));
  flushDeletes();
  ASSERT_FALSE(fixture.overlay.isNull());
  EXPECT_EQ(second->geometry(), QRect(40, 40, 200, 100));

  // Closing the hosted widget ends the overlay.
  second->close();
  flushDeletes();
  EXPECT_TRUE(fixture.overlay.isNull());
}

TEST(OverlayWidgetTest, EscapeReleasedAfterItsPressCloses) {
  Fixture fixture;
  QWidget* edit = makeFocusableContent();
  fixture.overlay->setHostedWidget(edit);
  ASSERT_EQ(QApplication::focusWidget(), edit);

  // A release whose press went elsewhere (only the release reaches the overlay) does nothing.
  QTest::keyRelease(edit, Qt::Key_Escape);
  flushDeletes();
  ASSERT_FALSE(fixture.overlay.isNull());

  // Holding the key: auto-repeated releases do not close.
  QTest::keyPress(edit, Qt::Key_Escape);
  QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(edit, &repeatedRelease);
  QKeyEvent repeatedPress(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(edit, &repeatedPress);
  flushDeletes();
  ASSERT_FALSE(fixture.overlay.isNull());

  QTest::keyRelease(edit, Qt::Key_Escape);
  flushDeletes();
  EXPECT_TRUE(fixture.overlay.isNull());
  EXPECT_TRUE(fixture.window->pressedKeys.isEmpty());
}

// Keys as the window system hands them to a window: Qt gives them to the focus widget, or to an
// open pop-up (a completer's list), and on to its parents while no one accepts them.
void sendKey(QWidget* window, QEvent::Type type, Qt::Key key, bool autoRepeat = false) {
  qt_handleKeyEvent(window->windowHandle(), type, key, Qt::NoModifier, QString(), autoRepeat);
}

void clickKey(QWidget* window, Qt::Key key) {
  sendKey(window, QEvent::KeyPress, key);
  sendKey(window, QEvent::KeyRelease, key);
}

// Content as a tool window shows it: a text field of the given kind over a button.
struct Form {
  QWidget* widget;
  QWidget* field;
  // What takes the field's keys.
  QWidget* editor;
  std::function<QString()> text;
};

Form makeForm(const char* kind) {
  const QString name = QString::fromLatin1(kind);
  auto* form = new SizedContent(QSize(300, 200), 100);
  auto* box = new QVBoxLayout(form);
  Form result{form, nullptr, nullptr, {}};
  if (name == "QLineEdit" || name == "MLineEdit") {
    QLineEdit* edit = name == "QLineEdit" ? new QLineEdit(form) : new MLineEdit(form);
    result = {form, edit, edit, [edit] { return edit->text(); }};
  } else if (name == "QTextEdit") {
    auto* edit = new QTextEdit(form);
    result = {form, edit, edit, [edit] { return edit->toPlainText(); }};
  } else {
    auto* field = new MTextField(name == "MTextField line" ? MTextField::LineEditor : MTextField::TextEditor, form);
    result = {form, field, field->editor(), [field] { return field->text(); }};
  }
  box->addWidget(result.field);
  box->addWidget(new QPushButton(QStringLiteral("OK"), form));
  return result;
}

// A text field lets Escape's press through and may keep its release to itself (a line edit keeps
// every release): the release still closes the overlay, while the release of a key whose press
// went elsewhere and the releases of a held key close nothing.
TEST(OverlayWidgetTest, EscapeInATextFieldOfTheContentClosesOnItsRelease) {
  for (const char* kind : {"QLineEdit", "MLineEdit", "QTextEdit", "MTextField line", "MTextField text"}) {
    Fixture fixture;
    const Form form = makeForm(kind);
    fixture.overlay->setHostedWidget(form.widget);
    form.field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form.editor) << kind;
    QTest::keyClicks(form.editor, QStringLiteral("abc"));
    EXPECT_EQ(form.text(), QStringLiteral("abc")) << kind;

    // The release of the key that opened the overlay: its press went to the host.
    sendKey(fixture.window.get(), QEvent::KeyRelease, Qt::Key_Escape);
    flushDeletes();
    ASSERT_FALSE(fixture.overlay.isNull()) << kind;

    // A held key: the releases the keyboard repeats close nothing.
    sendKey(fixture.window.get(), QEvent::KeyPress, Qt::Key_Escape);
    for (int repeat = 0; repeat < 2; ++repeat) {
      sendKey(fixture.window.get(), QEvent::KeyRelease, Qt::Key_Escape, true);
      flushDeletes();
      ASSERT_FALSE(fixture.overlay.isNull()) << kind;
      sendKey(fixture.window.get(), QEvent::KeyPress, Qt::Key_Escape, true);
    }
    EXPECT_EQ(form.text(), QStringLiteral("abc")) << kind;

    sendKey(fixture.window.get(), QEvent::KeyRelease, Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(fixture.overlay.isNull()) << kind;
    EXPECT_TRUE(fixture.window->pressedKeys.isEmpty()) << kind;
  }
}

// Escape that a text field uses itself, to close its completer's list, closes only the list; the
// next one closes the overlay.
TEST(OverlayWidgetTest, EscapeClosingACompletersListLeavesTheOverlay) {
  for (const char* kind : {"QLineEdit", "MTextField line"}) {
    Fixture fixture;
    const Form form = makeForm(kind);
    auto* completer = new QCompleter(QStringList{QStringLiteral("alpha"), QStringLiteral("alpine")}, form.field);
    qobject_cast<QLineEdit*>(form.editor)->setCompleter(completer);
    fixture.overlay->setHostedWidget(form.widget);
    form.field->setFocus();
    QTest::keyClicks(form.editor, QStringLiteral("al"));
    ASSERT_TRUE(completer->popup()->isVisible()) << kind;

    clickKey(fixture.window.get(), Qt::Key_Escape);
    flushDeletes();
    EXPECT_FALSE(completer->popup()->isVisible()) << kind;
    ASSERT_FALSE(fixture.overlay.isNull()) << kind;
    EXPECT_EQ(QApplication::focusWidget(), form.editor) << kind;
    EXPECT_EQ(form.text(), QStringLiteral("al")) << kind;

    clickKey(fixture.window.get(), Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(fixture.overlay.isNull()) << kind;
    EXPECT_TRUE(fixture.window->pressedKeys.isEmpty()) << kind;
  }
}

// A release that a widget around the focus uses (a carousel of pages goes back by Back) is its
// own: the overlay stays; on the first page nothing uses it and the overlay closes.
TEST(OverlayWidgetTest, AReleaseUsedInsideTheContentClosesNothing) {
  Fixture fixture;
  auto* carousel = new CarouselWidget(nullptr);
  auto* first = new QPushButton(QStringLiteral("First"));
  auto* second = new QPushButton(QStringLiteral("Second"));
  carousel->addWidget(first);
  carousel->addWidget(second);
  fixture.overlay->setHostedWidget(carousel);
  carousel->setCurrentWidget(second);
  second->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), second);

  clickKey(fixture.window.get(), Qt::Key_Back);
  flushDeletes();
  ASSERT_FALSE(fixture.overlay.isNull());
  EXPECT_EQ(carousel->currentWidget(), first);

  first->setFocus();
  clickKey(fixture.window.get(), Qt::Key_Back);
  flushDeletes();
  EXPECT_TRUE(fixture.overlay.isNull());
}

TEST(OverlayWidgetTest, BackClosesAndOtherKeysAreSwallowed) {
  Fixture fixture;
  QWidget* edit = makeFocusableContent();
  fixture.overlay->setHostedWidget(edit);
  QTest::keyClick(edit, Qt::Key_F5);
  QTest::keyClick(edit, Qt::Key_Back);
  flushDeletes();
  EXPECT_TRUE(fixture.overlay.isNull());
  EXPECT_TRUE(fixture.window->pressedKeys.isEmpty());
}

TEST(OverlayWidgetTest, WithoutCloseOnKeyInputEscapeIsStillSwallowed) {
  Fixture fixture;
  QWidget* edit = makeFocusableContent();
  fixture.overlay->setHostedWidget(edit);
  fixture.overlay->setCloseOnKeyInput(false);
  QTest::keyClick(edit, Qt::Key_Escape);
  flushDeletes();
  EXPECT_FALSE(fixture.overlay.isNull());
  EXPECT_TRUE(fixture.window->pressedKeys.isEmpty());
}

TEST(OverlayWidgetTest, OnlyAClickBesideTheContentClosesAndOnlyWhenEnabled) {
  Fixture fixture;
  auto* content = new SizedContent(QSize(300, 200), 100);
  fixture.overlay->setHostedWidget(content);
  QTest::mouseClick(fixture.overlay, Qt::LeftButton, {}, QPoint(10, 10));
  flushDeletes();
  ASSERT_FALSE(fixture.overlay.isNull());

  fixture.overlay->setCloseOnClickOnDimmedArea(true);
  QTest::mouseClick(content, Qt::LeftButton, {}, QPoint(150, 100));
  flushDeletes();
  ASSERT_FALSE(fixture.overlay.isNull());

  QTest::mouseClick(fixture.overlay, Qt::LeftButton, {}, QPoint(10, 10));
  flushDeletes();
  EXPECT_TRUE(fixture.overlay.isNull());
}

// The dimmed area belongs to what the overlay shows: a click there hands the keyboard to the
// content, wherever it was, so that Escape then closes the overlay; within the content it stays.
TEST(OverlayWidgetTest, AClickOnTheDimmedAreaGivesTheContentTheKeyboardAndEscapeThenCloses) {
  enum Focus { UnderTheDimmedLayer, InAHiddenPage, Nowhere, InTheContentsSecondField };
  struct Case {
    const char* what;
    Focus before;
  };
  for (const Case& c : {Case{"under the dimmed layer", UnderTheDimmedLayer}, Case{"in a hidden page", InAHiddenPage},
                        Case{"nowhere", Nowhere}, Case{"in the content's second field", InTheContentsSecondField}}) {
    Fixture fixture;
    QWidget* beneath = makeFocusableContent();
    beneath->setParent(fixture.window.get());
    beneath->show();
    auto* hiddenPage = new QWidget(fixture.window.get());
    makeFocusableContent()->setParent(hiddenPage);
    QWidget* inHiddenPage = hiddenPage->findChild<QWidget*>();
    hiddenPage->hide();
    auto* content = new SizedContent(QSize(300, 200), 100);
    auto* box = new QVBoxLayout(content);
    QWidget* first = makeFocusableContent();
    QWidget* second = makeFocusableContent();
    box->addWidget(first);
    box->addWidget(second);
    content->setFocusProxy(first);
    fixture.overlay->setHostedWidget(content);
    fixture.overlay->raise();
    QWidget* before = nullptr;
    switch (c.before) {
      case UnderTheDimmedLayer:
        before = beneath;
        break;
      case InAHiddenPage:
        before = inHiddenPage;
        break;
      case Nowhere:
        break;
      case InTheContentsSecondField:
        before = second;
        break;
    }
    if (before) {
      before->setFocus();
    } else {
      QApplication::focusWidget()->clearFocus();
    }
    ASSERT_EQ(QApplication::focusWidget(), before) << c.what;

    QTest::mouseClick(fixture.overlay, Qt::LeftButton, {}, QPoint(10, 10));
    flushDeletes();
    ASSERT_FALSE(fixture.overlay.isNull()) << c.what;
    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(focus, c.before == InTheContentsSecondField ? second : first) << c.what;

    ASSERT_NE(focus, nullptr) << c.what;
    QTest::keyClick(focus, Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(fixture.overlay.isNull()) << c.what;
    EXPECT_TRUE(fixture.window->pressedKeys.isEmpty()) << c.what;
  }
}

TEST(OverlayWidgetTest, ShowGivesFocusToTheContentAndTabWrapsInsideIt) {
  auto window = makeActiveWindow(nullptr, QSize(400, 300));
  auto* outside = new QPushButton(QStringLiteral("Outside"), window.get());
  outside->show();
  outside->setFocus();
  auto* content = new QWidget;
  auto* box = new QVBoxLayout(content);
  QLineEdit* edits[3];
  for (QLineEdit*& edit : edits) box->addWidget(edit = new QLineEdit);
  OverlayWidget::showNeatly(content, window.get());
  EXPECT_TRUE(content->isAncestorOf(QApplication::focusWidget()));

  edits[2]->setFocus();
  QTest::keyClick(edits[2], Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), edits[0]);
  QTest::keyClick(edits[0], Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), edits[2]);
  QTest::keyClick(edits[2], Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), edits[1]);
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), outside);
  }
}

TEST(OverlayWidgetTest, ShowNeatlyAddsACloseButtonInTheTopRightCorner) {
  auto window = makeActiveWindow(nullptr, QSize(500, 400));
  auto* content = new SizedContent(QSize(200, 100), 50);
  OverlayWidget::showNeatly(content, window.get());
  QPointer<OverlayWidget> overlay = qobject_cast<OverlayWidget*>(content->parentWidget());
  ASSERT_TRUE(overlay);
  EXPECT_EQ(content->geometry(), QRect(150, 150, 200, 100));
  auto* button = overlay->findChild<OverlayWidgetCloseButton*>();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->style(), OverlayWidgetFloatingButtonStyle::global());
  const QSize size = button->minimumSizeHint();
  const int offset = (size.width() + size.height()) / 4;
  // In place from the start, not only after the first resize.
  EXPECT_EQ(button->geometry(), QRect(500 - size.width() - offset, offset, size.width(), size.height()));
  window->resize(600, 400);
  EXPECT_EQ(button->geometry(), QRect(600 - size.width() - offset, offset, size.width(), size.height()));
  writeScreenshot(window.get(), QStringLiteral("neatly"));

  overlay->setCloseButtonVisible(false);
  EXPECT_FALSE(button->isVisible());
  overlay->setCloseButtonVisible(true);
  EXPECT_TRUE(button->isVisible());
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  flushDeletes();
  EXPECT_TRUE(overlay.isNull());
}

TEST(OverlayWidgetTest, DimsTheHostWithHalfTransparentBlack) {
  auto palette = widgets_test::makePalette(false);
  auto window = makeActiveWindow(palette.get(), QSize(200, 100));
  new OverlayWidget(window.get());
  const QImage picture = in_window_test::windowPicture(window.get(), Qt::white);
  EXPECT_TRUE(widgets_test::isNear(widgets_test::pixelAt(picture, QPoint(5, 5)), QColor(127, 127, 127), 1));
}

TEST(OverlayWidgetTest, FloatingButtonColoursFollowHoverAndPress) {
  QWidget parent;
  MButton button(&parent);
  const auto* style = OverlayWidgetFloatingButtonStyle::global();
  struct Case {
    bool hovered;
    bool pressed;
    int backgroundAlpha;
    int textAlpha;
  };
  const Case cases[] = {{false, false, 96, 191}, {true, false, 128, 223}, {true, true, 160, 255}, {false, true, 128, 223}};
  for (const Case& c : cases) {
    button.setAttribute(Qt::WA_UnderMouse, c.hovered);
    button.setDown(c.pressed);
    EXPECT_EQ(style->bgColor(&button), QColor(0x80, 0x80, 0x80, c.backgroundAlpha)) << c.hovered << c.pressed;
    EXPECT_EQ(style->textColor(&button), QColor(255, 255, 255, c.textAlpha)) << c.hovered << c.pressed;
  }
  EXPECT_EQ(style->iconSizeInDip(), QSize(32, 32));
  EXPECT_EQ(style->borderRadiusInDip(), 100.0);
}

TEST(OverlayWidgetTest, WithoutParentNothingIsPlaced) {
  LogCapture log;
  OverlayWidget overlay(nullptr);
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("parentWidget == nullptr")));
  overlay.hide();
  log.clear();
  OverlayWidgetCloseButton button(nullptr);
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("parentWidget == nullptr")));
}

}  // namespace overlay_widget_test
