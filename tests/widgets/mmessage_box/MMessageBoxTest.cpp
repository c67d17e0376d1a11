/*
 * Exercises MMessageBox: its default Ok button, the room its HTML message takes, its links, and
 * the replacement of its widgets and buttons. The fixture makes a fresh box for each test, as a
 * window of its own below a host that carries the palette. Tests reach the inner parts through
 * browser() and buttons(), which search the box anew on every call and so stay right after a
 * replacement. Where wrapped text matters, the box is shown and events are processed before
 * anything is measured or clicked.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDesktopServices>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include "helpers/WidgetsTestSupport.h"
#include "support/DisplayLanguage.h"
#include "look/DpiInfo.h"
#include "support/Screenshot.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleBase.h"
#include "widgets/mmessage_box/MMessageBox.h"

namespace mmessage_box_test {

using namespace widgets_test;

// Takes the URLs that would open in the system's browser.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  // The handler applies to the whole process and to https only. Qt calls the slot by its name, so
  // "open" must stay a slot with this spelling.
  UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
  // Without this, QDesktopServices would go on sending https URLs to a destroyed object.
  ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

  QList<QUrl> urls;

 public slots:
  void open(const QUrl& url) { urls << url; }
};

class MMessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_palette = makePalette(false);
    m_host = makeHost(m_palette.get(), QSize(400, 300));
    // A window of its own, as callers show it, inside the palette's tree.
    m_box = new MMessageBox(m_host.get());
    // The host stays the parent, so the box finds the palette there although it is a separate
    // window.
    m_box->setWindowFlag(Qt::Window);
  }

  // Runs before the host is destroyed. The pointer is null if the box has already deleted itself,
  // and deleting null does nothing.
  void TearDown() override { delete m_box.data(); }

  QTextBrowser* browser() const { return m_box->findChild<QTextBrowser*>(); }
  // Direct children only, so a push button nested inside another child widget is not counted.
  QList<QPushButton*> buttons() const { return m_box->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly); }

  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<QWidget> m_host;
  QPointer<MMessageBox> m_box;
};

TEST_F(MMessageBoxTest, OkClosesAndDeletesTheBox) {
  ASSERT_EQ(buttons().size(), 1);
  auto* ok = qobject_cast<MButton*>(buttons().at(0));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), "Ok");
  EXPECT_EQ(ok->style(), MButtonStyleBase::global());
  m_box->show();
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(m_box->isVisible());
  // Clicking Ok only schedules the deletion; this runs the pending deletes without a full event
  // loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(m_box.isNull());
}

// "Ok" is the same word in every display language.
TEST_F(MMessageBoxTest, OkReadsTheSameInEveryLanguage) {
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    // A new box is needed, as m_box was built in SetUp(), before the language was switched.
    const MMessageBox box(m_host.get());
    const auto shown = box.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->text(), "Ok") << int(language);
  }
}

TEST_F(MMessageBoxTest, AnEmptyMessageTakesNoRoom) {
  m_box->setHtml(QString());
  EXPECT_EQ(browser()->sizeHint(), QSize(0, 0));
  EXPECT_EQ(browser()->minimumSizeHint(), QSize(0, 0));
  m_box->setButtons({});
  EXPECT_TRUE(buttons().isEmpty());
  m_box->adjustSize();
  const int margins = 2 * DpiInfo(m_box).dipToLogicalY(10);
  // With neither message nor buttons, at most the top and bottom margins and two spacings remain:
  // 20 plus two spacings at a scale of 1.
  EXPECT_LE(m_box->sizeHint().height(), margins + 2 * m_box->layout()->spacing());
}

TEST_F(MMessageBoxTest, ALongMessageWrapsAndTheBoxFollowsItsHeight) {
  m_box->setHtml(QString("A message long enough to need several lines in a narrow box. ").repeated(6));
  m_box->resize(600, 300);
  m_box->show();
  QCoreApplication::processEvents();
  const int wideHeight = browser()->sizeHint().height();
  m_box->resize(250, 300);
  QCoreApplication::processEvents();
  const int narrowHeight = browser()->sizeHint().height();
  // The width shrinks by a factor of 2.4, from 600 to 250, so growth by more than half is a
  // cautious bound that leaves room for uneven line ends.
  EXPECT_GT(narrowHeight, wideHeight * 3 / 2);
  EXPECT_EQ(browser()->height(), narrowHeight);
  EXPECT_GE(m_box->minimumSizeHint().height(), narrowHeight);
  // The text must be wrapped at the width the browser really has, otherwise its height hint would
  // belong to a different set of lines.
  EXPECT_EQ(browser()->document()->textWidth(), browser()->width());
}

TEST_F(MMessageBoxTest, LinksAreInTheLinkColourAndOpenInTheBrowser) {
  UrlCatcher catcher;
  m_box->setHtml(QStringLiteral("Read <a href=\"https://example.org/help\">the help pages</a> first."));
  m_box->resize(400, 150);
  m_box->show();
  QCoreApplication::processEvents();

  QTextCursor link = browser()->document()->find(QStringLiteral("help pages"));
  ASSERT_FALSE(link.isNull());
  EXPECT_EQ(link.charFormat().foreground().color(), m_palette->link());
  EXPECT_TRUE(link.charFormat().isAnchor());

  QTextCursor inside(browser()->document());
  // Two characters into the match, so that the click lands within the link and not on its edge.
  inside.setPosition(link.selectionStart() + 2);
  const QPoint point = browser()->cursorRect(inside).center();
  // cursorRect() is in viewport coordinates, and the viewport is also the widget that receives the
  // mouse events.
  QTest::mouseClick(browser()->viewport(), Qt::LeftButton, {}, point);
  EXPECT_EQ(catcher.urls, QList<QUrl>({QUrl(QStringLiteral("https://example.org/help"))}));
}

TEST_F(MMessageBoxTest, EscapedOutsideTextStaysText) {
  const QString outside = QStringLiteral("<a href=\"https://evil.example\">click</a> & <b>bold</b>");
  // setHtml() reads tags, so text from outside has to be escaped by the caller. "<b>" becomes
  // "&lt;b&gt;" and is shown as typed, while the tags around it still work.
  m_box->setHtml(QStringLiteral("File <b>") + outside.toHtmlEscaped() + QStringLiteral("</b> was not found."));
  EXPECT_EQ(browser()->toPlainText(), QStringLiteral("File ") + outside + QStringLiteral(" was not found."));
  EXPECT_TRUE(browser()->document()->find(QStringLiteral("click")).charFormat().anchorHref().isEmpty());
}

TEST_F(MMessageBoxTest, WidgetsAndButtonsAreReplaced) {
  auto* widgetsLayout = qobject_cast<QVBoxLayout*>(m_box->layout()->itemAt(2)->layout());
  ASSERT_NE(widgetsLayout, nullptr);
  EXPECT_EQ(widgetsLayout->contentsMargins(), QMargins(0, 0, 0, 0));

  QPointer<QCheckBox> first = new QCheckBox(QStringLiteral("First"));
  QPointer<QCheckBox> second = new QCheckBox(QStringLiteral("Second"));
  m_box->setWidgets({first, second});
  EXPECT_EQ(first->parent(), m_box);
  // Both check boxes now have the box as parent, so it owns them from here on.
  EXPECT_EQ(widgetsLayout->count(), 2);
  const DpiInfo dpiInfo(m_box);
  EXPECT_EQ(widgetsLayout->contentsMargins(),
            QMargins(dpiInfo.dipToLogicalX(10), 0, dpiInfo.dipToLogicalX(10), dpiInfo.dipToLogicalY(10)));

  // A caller may delete one itself.
  delete second.data();
  // One of the two widgets is already gone, so the box must not touch it again; the other is
  // deleted within this call.
  m_box->setWidgets({});
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(widgetsLayout->count(), 0);
  EXPECT_EQ(widgetsLayout->contentsMargins(), QMargins(0, 0, 0, 0));

  QPointer<QPushButton> ok = buttons().at(0);
  auto* yes = new MButton(QStringLiteral("Yes"));
  auto* no = new MButton(QStringLiteral("No"));
  m_box->setButtons({yes, no});
  EXPECT_TRUE(ok.isNull());
  EXPECT_EQ(buttons(), QList<QPushButton*>({yes, no}));
  // Centred: stretch, the buttons, stretch, the last item of the box's layout.
  auto* row = qobject_cast<QHBoxLayout*>(m_box->layout()->itemAt(m_box->layout()->count() - 1)->layout());
  ASSERT_NE(row, nullptr);
  // Two stretches and two buttons.
  EXPECT_EQ(row->count(), 4);
  EXPECT_EQ(row->itemAt(1)->widget(), yes);
  EXPECT_EQ(row->spacing(), dpiInfo.dipToLogicalY(12));
  // Still five items: replacing the widgets and buttons adds no further row to the box.
  EXPECT_EQ(m_box->layout()->count(), 5);
}

TEST_F(MMessageBoxTest, PictureOfABox) {
  m_box->setWindowTitle(QStringLiteral("Screen snipping"));
  m_box->setHtml(QStringLiteral("<b>Capturing the screen is not available.</b><br>Allow screen recording in the "
                                "<a href=\"https://example.org/settings\">system settings</a> and try again."));
  m_box->setWidgets({new QCheckBox(QStringLiteral("Do not show again"))});
  m_box->setButtons({new MButton(QStringLiteral("Open settings")), new MButton(QStringLiteral("Cancel"))});
  m_box->resize(360, 200);
  m_box->show();
  QCoreApplication::processEvents();
  const QImage picture = m_box->grab().toImage();
  // Saved before the comparison, so a failing run leaves its picture behind.
  writeScreenshot(picture, "mmessage-box");
  expectLooksLike(picture, "mmessage-box");
}

}  // namespace mmessage_box_test

#include "MMessageBoxTest.moc"
