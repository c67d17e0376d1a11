/*
 * Checks how links clicked in a message are sorted: web and mail links open at once, other schemes
 * wait for a confirmation box, local files are refused. The fixture swaps the real opener for one
 * that records URLs, so a test compares that record with the boxes found under its window.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QUrl>
#include <QWidget>

#include "support/LogCapture.h"
#include "views/message_kit/ExternalLinkOpener.h"
#include "widgets/mconfirmation_box/MConfirmationBox.h"
#include "widgets/mconfirmation_box/MConfirmationBoxBodyWidget.h"

using text_message_view_kit::ExternalLinkOpener;

namespace external_link_opener_test {

class ExternalLinkOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The opener is set through a static call and the lambda holds this, so TearDown has to unset
    // it before the fixture of this test is gone.
    ExternalLinkOpener::setOpener([this](const QUrl& url) {
      m_opened.append(url);
      return true;
    });
    m_window.resize(400, 300);
    m_window.show();
  }
  void TearDown() override {
    ExternalLinkOpener::setOpener(nullptr);
    for (MConfirmationBox* box : m_window.findChildren<MConfirmationBox*>()) delete box;
  }

  QList<QUrl> m_opened;
  QWidget m_window;
};

TEST_F(ExternalLinkOpenerTest, WebAndMailOpenOtherSchemesAskLocalFilesNever) {
  using Verdict = ExternalLinkOpener::Verdict;
  // QUrl lowercases the scheme, so HTTPS and FILE sort like their small forms. "http:/etc/passwd"
  // has a web scheme but no host and still asks; text without a scheme counts as a local path.
  const QList<std::pair<QString, Verdict>> cases = {
      {"http://example.com/a", Verdict::OpenAtOnce},
      {"HTTPS://Example.com/a?b#c", Verdict::OpenAtOnce},
      {"mailto:ann@example.com", Verdict::OpenAtOnce},
      {"ftp://example.com/file", Verdict::ConfirmFirst},
      {"quelda://settings/reset", Verdict::ConfirmFirst},
      {"javascript:alert(1)", Verdict::ConfirmFirst},
      {"smb://server/share", Verdict::ConfirmFirst},
      {"http:/etc/passwd", Verdict::ConfirmFirst},
      {"file:///etc/passwd", Verdict::Never},
      {"FILE:///home/alice/.ssh/id_rsa", Verdict::Never},
      {"file://server/share/x", Verdict::Never},
      {"/etc/passwd", Verdict::Never},
      {"../secret.txt", Verdict::Never},
      {"secret.txt", Verdict::Never},
      {"", Verdict::Never},
  };
  for (const auto& [text, verdict] : cases) {
    EXPECT_EQ(ExternalLinkOpener::verdictFor(QUrl(text)), verdict) << text.toStdString();
  }
}

TEST_F(ExternalLinkOpenerTest, AWebLinkOpensAtOnce) {
  EXPECT_TRUE(ExternalLinkOpener::open(QUrl("https://example.com/x"), &m_window));
  EXPECT_EQ(m_opened, QList<QUrl>{QUrl("https://example.com/x")});
  EXPECT_TRUE(m_window.findChildren<MConfirmationBox*>().isEmpty());
}

TEST_F(ExternalLinkOpenerTest, AnotherSchemeOpensOnlyAfterTheWholeUrlWasConfirmed) {
  const QUrl url("quelda://command/<b>run</b>?x=1");
  EXPECT_TRUE(ExternalLinkOpener::open(url, &m_window));
  EXPECT_TRUE(m_opened.isEmpty());
  const QList<MConfirmationBox*> boxes = m_window.findChildren<MConfirmationBox*>();
  ASSERT_EQ(boxes.size(), 1);
  const QList<QLabel*> labels = boxes.first()->body()->findChildren<QLabel*>();
  ASSERT_FALSE(labels.isEmpty());
  // The label holds the encoded URL as plain text: "<b>" appears as "%3Cb%3E" and can't turn into
  // bold markup that hides part of the link.
  EXPECT_EQ(labels.first()->text(), url.toString(QUrl::FullyEncoded));
  EXPECT_EQ(labels.first()->textFormat(), Qt::PlainText);
  // Stands for the user's click. The next line reads the record without running an event loop, so
  // the opener has to be called directly from the signal.
  emit boxes.first()->confirmed();
  EXPECT_EQ(m_opened, QList<QUrl>{url});
}

TEST_F(ExternalLinkOpenerTest, ALoginLinksBoxMasksItsPasswordsAndTheConfirmedLinkKeepsThem) {
  const QUrl url(QStringLiteral("quelda://command?action=login&host=chat.example&port=47000&un=ann&pw=S3cret%26x"
                                "&xhost=proxy&xport=3128&xun=p&xpw=Pr0xy"));
  EXPECT_TRUE(ExternalLinkOpener::open(url, &m_window));
  const QList<MConfirmationBox*> boxes = m_window.findChildren<MConfirmationBox*>();
  ASSERT_EQ(boxes.size(), 1);
  const QString shown = boxes.first()->body()->label()->text();
  EXPECT_FALSE(shown.contains(QStringLiteral("S3cret"))) << shown.toStdString();
  EXPECT_FALSE(shown.contains(QStringLiteral("Pr0xy"))) << shown.toStdString();
  // Both values become eight asterisks, whatever their length. "%26" is an encoded ampersand
  // inside the first password, so the mask must reach past it to the real separator before xhost.
  EXPECT_EQ(shown, QStringLiteral("quelda://command?action=login&host=chat.example&port=47000&un=ann&pw=********"
                                  "&xhost=proxy&xport=3128&xun=p&xpw=********"));
  emit boxes.first()->confirmed();
  EXPECT_EQ(m_opened, QList<QUrl>{url});
}

TEST_F(ExternalLinkOpenerTest, LocalFilesAreNeverOpenedNorAskedFor) {
  // Has to exist before the first open() call, as the refusals are logged during those calls.
  LogCapture log;
  for (const char* text : {"file:///etc/passwd", "/etc/passwd", "notes.txt"}) {
    EXPECT_FALSE(ExternalLinkOpener::open(QUrl(text), &m_window));
  }
  EXPECT_TRUE(m_opened.isEmpty());
  EXPECT_TRUE(m_window.findChildren<MConfirmationBox*>().isEmpty());
  EXPECT_TRUE(log.contains(QtWarningMsg, "Refused to open"));
}

}  // namespace external_link_opener_test
