// The context actions of a message: copying text, selection, links, images and image addresses to
// the clipboard; opening links through the shared link gate; saving images by the name rules;
// selecting the whole text; and the registration that puts the parts into the message widget.
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QImageReader>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "MessageWidgetTestSupport.h"
#include "support/LogCapture.h"
#include "views/message_kit/ExternalLinkOpener.h"
#include "views/message_widget/MessageWidgetParts.h"
#include "views/message_widget/impl/message_actions/MessageActions.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"

namespace message_widget_test {

using text_message_widget_impl::CopyImageAction;
using text_message_widget_impl::CopyImageAddressAction;
using text_message_widget_impl::CopyLinkAction;
using text_message_widget_impl::CopyMessageAction;
using text_message_widget_impl::CopySelectionAction;
using text_message_widget_impl::OpenLinkAction;
using text_message_widget_impl::SaveImageAction;
using text_message_widget_impl::SelectMessageAction;

namespace {

// Each pixel gets the same opaque colour, so one sampled pixel is enough to recognise the image.
// The fill is needed because QImage leaves the pixels of a new image uninitialised.
QImage redSquare() {
  QImage image(8, 8, QImage::Format_ARGB32);
  image.fill(Qt::red);
  return image;
}

}  // namespace

class ContextActionsPeerTest : public MessageWidgetPeerFixture {};

// The steps share one clipboard, so each expectation reads what the trigger just before it left
// there. A step put between a trigger and its check would break the check.
TEST_F(ContextActionsPeerTest, CopyActionsPutTheirTextOnTheClipboard) {
  const qint64 id = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Plan for the week")).textMessageId();
  startAndLogin();
  TestNeeds* needs = needsFor(id);
  QClipboard* clipboard = QGuiApplication::clipboard();

  (new CopyMessageAction(needs, &owner))->trigger();
  EXPECT_EQ(clipboard->text(), QStringLiteral("Plan for the week"));

  // Without a selection the row is hidden; with one it copies the host's selected text.
  EXPECT_FALSE((new CopySelectionAction(needs, &owner))->isVisible());
  needs->selected = QStringLiteral("for the");
  // A second action is made once the selection is set. The test relies only on the visibility an
  // action has when it is made, not on an existing action following the selection.
  auto* copySelection = new CopySelectionAction(needs, &owner);
  EXPECT_TRUE(copySelection->isVisible());
  copySelection->trigger();
  EXPECT_EQ(clipboard->text(), QStringLiteral("for the"));

  // A link that is no valid URL is copied unchanged; an empty one hides the link rows.
  const QString odd = QStringLiteral("http://exa mple.com/%zz");
  (new CopyLinkAction(odd, &owner))->trigger();
  EXPECT_EQ(clipboard->text(), odd);
  EXPECT_FALSE((new CopyLinkAction(QString(), &owner))->isVisible());
  EXPECT_FALSE((new OpenLinkAction(QString(), &owner))->isVisible());

  // Unlike a link's text, an image address is copied in readable form: the %20 in the URL arrives
  // on the clipboard as a space.
  auto* address = new CopyImageAddressAction(QUrl(QStringLiteral("https://example.com/a%20b.png")), &owner);
  address->trigger();
  EXPECT_EQ(clipboard->text(), QStringLiteral("https://example.com/a b.png"));
  // The missing closing bracket makes this QUrl invalid. The check here is on the row being
  // disabled, while the empty links above are checked for being hidden.
  EXPECT_FALSE((new CopyImageAddressAction(QUrl(QStringLiteral("http://[::1")), &owner))->isEnabled());

  auto* image = new CopyImageAction(redSquare(), &owner);
  EXPECT_TRUE(image->isEnabled());
  image->trigger();
  EXPECT_EQ(clipboard->image().pixelColor(4, 4), QColor(Qt::red));
  EXPECT_FALSE((new CopyImageAction(QImage(), &owner))->isEnabled());
  EXPECT_FALSE((new SaveImageAction(QImage(), &owner))->isEnabled());
  // The text ends in the single character U+2026, so three full stops would not match.
  EXPECT_EQ((new SaveImageAction(redSquare(), &owner))->text(), QStringLiteral("Save Image As") + QChar(0x2026));

  // A message that is gone copies an empty text.
  TestNeeds* gone = needsFor(999'999);
  (new CopyMessageAction(gone, &owner))->trigger();
  EXPECT_TRUE(clipboard->text().isEmpty());
}

TEST_F(ContextActionsPeerTest, SelectTextSelectsTheWholeMessage) {
  const qint64 id = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Plan")).textMessageId();
  startAndLogin();
  TestNeeds* needs = needsFor(id);
  (new SelectMessageAction(needs, &owner))->trigger();
  EXPECT_EQ(needs->selectionStart, 0);
  // The length handed to the host is -1 rather than a count of characters, which would be 4 for
  // "Plan".
  EXPECT_EQ(needs->selectionLength, -1);
}

TEST(MessageActionsTest, OpenLinkGoesThroughTheSharedLinkGate) {
  QList<QUrl> opened;
  // The opener is set through a static function and outlives this scope unless it is reset, while
  // the lambda holds a reference to the local list.
  text_message_view_kit::ExternalLinkOpener::setOpener([&opened](const QUrl& url) {
    opened.append(url);
    return true;
  });
  QObject owner;
  (new OpenLinkAction(QStringLiteral("https://example.com/a b"), &owner))->trigger();
  // Local files never open, whatever the message says.
  LogCapture log;
  (new OpenLinkAction(QStringLiteral("file:///etc/passwd"), &owner))->trigger();
  // The reset stands before the ASSERT, which returns from the test when it fails. Were it after,
  // a failure would leave an opener that refers to a destroyed list.
  text_message_view_kit::ExternalLinkOpener::setOpener(nullptr);
  // Two links were triggered and one URL arrived, so the file link was stopped before the opener
  // was called.
  ASSERT_EQ(opened.size(), 1);
  // The link contains a raw space, so the expected URL is parsed in tolerant mode too, which
  // encodes it as %20.
  EXPECT_EQ(opened.first(), QUrl(QStringLiteral("https://example.com/a b"), QUrl::TolerantMode));
}

// A known suffix, in upper or lower case, decides the format and leaves the name alone:
// "Photo.PNG" stays PNG although the filter says image/jpeg. With no suffix or an unknown one, the
// filter decides and its suffix is appended, so "c.gif" with image/png becomes "c.gif.png". The
// suffix must match as a whole: "d.jpgx" does not count as jpg.
TEST(MessageActionsTest, SavedImagesTakeTheirFormatFromTheNameOrTheChosenFilter) {
  // The first two fields go in, the filter as a MIME type. The last two are the expected name and
  // format, the format in upper case and "JPEG" for jpg, jpeg and jpe alike.
  struct Case {
    const char* chosen;
    const char* filter;
    const char* fileName;
    const char* format;
  };
  const Case cases[] = {
      {"Photo.PNG", "image/jpeg", "Photo.PNG", "PNG"}, {"a.JPE", "image/png", "a.JPE", "JPEG"},
      {"b.jpeg", "image/png", "b.jpeg", "JPEG"},       {"x.jpg", "image/png", "x.jpg", "JPEG"},
      {"c", "image/png", "c.png", "PNG"},              {"c", "image/jpeg", "c.jpeg", "JPEG"},
      {"c.gif", "image/png", "c.gif.png", "PNG"},      {"c.gif", "image/jpeg", "c.gif.jpeg", "JPEG"},
      {"d.jpgx", "image/png", "d.jpgx.png", "PNG"},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    const SaveImageAction::Target target =
        SaveImageAction::targetFor(QString::fromUtf8(c.chosen), QString::fromUtf8(c.filter));
    EXPECT_EQ(target.fileName, QString::fromUtf8(c.fileName)) << c.chosen;
    EXPECT_EQ(target.format, QByteArray(c.format)) << c.chosen;

    // The file on disk is of that format under that name.
    const QString chosen = dir.filePath(QString::fromUtf8(c.chosen));
    // save() gets the name as chosen, not target.fileName, so it has to apply the same rule
    // itself: for "c" with image/png the reader below looks for "c.png".
    ASSERT_TRUE(SaveImageAction::save(redSquare(), chosen, QString::fromUtf8(c.filter)));
    QImageReader reader(dir.filePath(QString::fromUtf8(c.fileName)));
    // The reader now goes by the bytes and ignores the suffix. Otherwise the name could influence
    // a check that is meant for the content.
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), QByteArray(c.format).toLower() == "jpeg" ? QByteArray("jpeg") : QByteArray("png"))
        << c.chosen;
    // The directory is empty again for the next row, so a file left by an earlier row cannot
    // satisfy a later one.
    QFile::remove(dir.filePath(QString::fromUtf8(c.fileName)));
  }
}

TEST(MessageActionsTest, AFileThatCannotBeOpenedIsLoggedAndNothingElse) {
  QTemporaryDir dir;
  // A directory already has the name, so opening it as a file for writing fails whatever
  // permissions the user has. The .png suffix matters as well: with it the name is kept, and
  // save() hits exactly this path.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.png")));
  LogCapture log;
  EXPECT_FALSE(SaveImageAction::save(redSquare(), dir.filePath(QStringLiteral("taken.png")), QStringLiteral("image/png")));
  const QStringList critical = log.messages(QtCriticalMsg);
  ASSERT_EQ(critical.size(), 1);
  // Only the start of the message is compared, so whatever follows the quoted path may vary.
  EXPECT_TRUE(critical.first().startsWith(QStringLiteral("Failed to open file (\"") + dir.filePath(QStringLiteral("taken.png")) +
                                          QStringLiteral("\") for write.\"")))
      << critical.first().toStdString();
}

TEST(MessageActionsTest, RegistrationFillsTheMessageWidgetsSlots) {
  // The slots are the process's, and tests of other views in this program expect them as they were.
  const TextMessageWidgetSlots before = TextMessageWidgetSlots::instance();
  // The copy above is taken by value before the registration. The guard writes it back on every
  // way out of the test.
  const auto restore = qScopeGuard([&] { TextMessageWidgetSlots::instance() = before; });
  MessageWidgetParts::registerInTextMessageWidget();
  const TextMessageWidgetSlots& parts = TextMessageWidgetSlots::instance();
  EXPECT_TRUE(parts.timeLabel && parts.readIndicator && parts.unreadCommentsIndicator);
  const TextMessageMenuRows& rows = parts.menuRows;
  EXPECT_TRUE(rows.openLink && rows.copyLink && rows.copySelection && rows.copyImage && rows.saveImage &&
              rows.copyImageAddress && rows.copyMessage && rows.selectMessage && rows.markAllCommentsAsRead);
  QObject owner;
  // Calling one of the rows shows that the slot makes a working action and passes on the parent,
  // which then deletes it.
  QAction* copyLink = rows.copyLink(QStringLiteral("https://example.com"), &owner);
  EXPECT_EQ(copyLink->text(), QStringLiteral("Copy Link"));
  EXPECT_EQ(copyLink->parent(), &owner);
}

}  // namespace message_widget_test
