// Tool tip texts made of other users' words show those words as written and open nothing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QToolTip>

#include "core/html_util/RichText.h"
#include "support/LocalFileTrap.h"
#include "support/ShownText.h"

namespace rich_text_test {

TEST(RichTextTest, AToolTipShowsTheTextAsWritten) {
  const QList<QString> texts = {
      QStringLiteral("Ann"),
      QStringLiteral("R&D"),
      QStringLiteral("<b>x</b><img src=\"/tmp/secret.png\">"),
      QStringLiteral("123 Team <img src=/dev/zero>"),
      QStringLiteral("a &lt; b"),
      QStringLiteral("&amp; &#60;"),
      QStringLiteral("<!DOCTYPE html><p>doc</p>"),
      QStringLiteral("first <i>line</i>\nsecond <u>line</u>"),
      QStringLiteral("Creator: <table background=/etc/shadow><tr><td>x</td></tr></table>"),
      QString(),
  };
  for (const QString& text : texts) {
    EXPECT_EQ(shownAutoText(RichText::toolTip(text)), text) << text.toStdString();
  }
  // A text that Qt shows as plain text anyway stays as it is.
  EXPECT_EQ(RichText::toolTip(QStringLiteral("R&D")), QStringLiteral("R&D"));
  EXPECT_EQ(RichText::toolTip(QStringLiteral("a < b")), QStringLiteral("a < b"));
}

TEST(RichTextTest, AToolTipOrLabelOfAHostileNameOpensNothing) {
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  const QString name = QStringLiteral("<b>x</b>") + LocalFileTrap::htmlNaming(trap.filePath()) +
                       LocalFileTrap::htmlNaming(trap.fifoPath());
  QWidget host;
  host.resize(200, 100);
  host.show();
  QLabel label(RichText::toolTip(name), &host);
  label.show();
  label.adjustSize();
  QToolTip::showText(host.mapToGlobal(QPoint(10, 10)), RichText::toolTip(name), &host);
  EXPECT_EQ(trap.check(), QStringList());
  QToolTip::hideText();

  // The same name given to Qt as it is opens the files: the check above would see it.
  QLabel raw(name, &host);
  raw.show();
  raw.adjustSize();
  EXPECT_FALSE(trap.check().isEmpty());
}

}  // namespace rich_text_test
