// The body of a LaTeX message: the typeset formula sized by its render, or the source text in the
// monospaced font (and a warning) when the text is no formula that can be typeset.
#include "MessageWidgetTestSupport.h"
#include "model_types/TextMarkupType.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "look/DpiInfo.h"
#include "views/formulas/LatexRenderer.h"
#include "views/text_message_widget/impl/TextDocumentWidgets.h"

namespace message_widget_test {

using text_message_widget_impl::TextMessageContentBodyLatexWidget;

// Drives one widget class to both of its outcomes against a live peer. The messages are seeded in
// the peer's store before startAndLogin(), so that the login sync brings them to the client, and a
// body is then built on a needs object for its message id. After updateText() it holds a formula
// or, when the text can't be typeset, a null formula and the source text.
class FormulaBodyPeerTest : public MessageWidgetPeerFixture {
 protected:
  qint64 seedLatex(const QString& text) {
    const TextMessage m = peer->postTextMessage(kBob, kTeamRoom, text);
    // The message is posted first to get its id, then put again under that id with TextLatex as
    // its markup type and its other values carried over.
    peer->store().putTextMessage(TextMessage(m.textMessageId(), m.userId(), m.roomId(), m.parentTextMessageId(),
                                             m.textMessageType(), TextMarkupType::TextLatex, m.text(), m.properties(),
                                             m.createdUtcMillis(), m.lastModifiedUtcMillis()));
    return m.textMessageId();
  }
};

TEST_F(FormulaBodyPeerTest, ALatexMessageShowsItsFormulaOrElseItsSource) {
  const qint64 good = seedLatex(QStringLiteral("\\frac{a^2}{\\sqrt{b}} = \\sum_{i=1}^{n} x_i"));
  // \frac takes two arguments, so this text breaks off before its second.
  const qint64 bad = seedLatex(QStringLiteral("\\frac{a}"));
  startAndLogin();

  auto* body = new TextMessageContentBodyLatexWidget(needsFor(good), host());
  body->updateText();
  ASSERT_NE(body->formula(), nullptr);
  const DpiInfo dpi(body);
  EXPECT_EQ(body->sizeHint(), QSize(body->formula()->getWidth() + dpi.dipToLogicalX(6),
                                    body->formula()->getHeight() + dpi.dipToLogicalY(10)));
  body->resize(body->sizeHint());
  body->show();
  writeScreenshot(body, QStringLiteral("latex_body_formula"));

  // A larger font typesets it again, larger.
  const int width = body->formula()->getWidth();
  QFont font = body->font();
  // QFontInfo gives the pixel size in use; QFont::pixelSize() is -1 for a font set in points.
  font.setPixelSize(QFontInfo(font).pixelSize() * 2);
  body->setFont(font);
  ASSERT_NE(body->formula(), nullptr);
  EXPECT_GT(body->formula()->getWidth(), width * 3 / 2);

  // The capture must exist before updateText(), which logs the warning.
  LogCapture log;
  auto* source = new TextMessageContentBodyLatexWidget(needsFor(bad), host());
  source->updateText();
  EXPECT_EQ(source->formula(), nullptr);
  EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Can't parse formula: \\frac{a}")));
  EXPECT_EQ(source->document()->toPlainText(), QStringLiteral("\\frac{a}"));
}

}  // namespace message_widget_test
