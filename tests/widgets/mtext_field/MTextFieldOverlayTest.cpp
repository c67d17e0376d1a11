/*
 * Tests the overlay that draws a text field's validation state: a tinted ring around the editor, a
 * message bar beneath it while the field has the focus, and an asterisk in a required empty field.
 * The overlay is a child of the host and not of the field, so it can reach beyond the field's
 * edges, must follow its moves and outlives it. Expected rectangles are therefore computed in host
 * coordinates from the editor's place. Every test runs once in the light and once in the dark
 * scheme, and its parameter is true for dark.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <memory>

#include "helpers/WidgetsTestSupport.h"
#include "look/ColorUtil.h"
#include "look/DpiInfo.h"
#include "mtext_field/TextFieldTestSupport.h"
#include "support/Screenshot.h"
#include "widgets/mtext_field/MTextField.h"
#include "widgets/mtext_field/MTextFieldOverlay.h"
#include "widgets/mtext_field/MTextFieldSupportBar.h"

namespace mtext_field_overlay_test {

using namespace widgets_test;
using mtext_field_test::ShortTextValidator;

// A shown, active host with a field (and a second editor to take the focus away) in a known place.
class MTextFieldOverlayTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    m_palette = makePalette(GetParam());
    m_host = makeHost(m_palette.get(), QSize(400, 300));
    m_host->setAutoFillBackground(true);
    m_host->setPalette(m_palette->qpalette());
    m_field = new MTextField(m_host.get());
    m_field->setGeometry(40, 40, 200, 30);
    m_other = new QLineEdit(m_host.get());
    m_other->setGeometry(40, 200, 200, 30);
    m_host->show();
    QApplication::setActiveWindow(m_host.get());
    // Each test starts with the focus elsewhere, so focusing the field is a real change that the
    // overlay has to notice.
    m_other->setFocus();
    QCoreApplication::processEvents();
  }

  MTextFieldOverlay* overlay() const { return m_field->overlay(); }
  // Maps the editor's corner into the host, the coordinates in which the overlay's own geometry is
  // given.
  QRect editorRect() const { return QRect(m_field->editor()->mapTo(m_host.get(), QPoint()), m_field->editor()->size()); }
  // The ring is 2 device-independent units wide, converted to logical pixels for the screen the
  // overlay is on.
  int ring() const { return DpiInfo(overlay()).dipToLogicalX(2); }
  QRect ringedEditor() const { return editorRect().adjusted(-ring(), -ring(), ring(), ring()); }

  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<QWidget> m_host;
  MTextField* m_field = nullptr;
  QLineEdit* m_other = nullptr;
};

TEST_P(MTextFieldOverlayTest, CoversTheEditorWithARingAndLetsClicksThrough) {
  EXPECT_EQ(overlay()->geometry(), ringedEditor());
  EXPECT_EQ(overlay()->editorGeometryInParent(), editorRect());
  EXPECT_EQ(overlay()->editorGeometryInThisOverlay(), QRect(QPoint(ring(), ring()), editorRect().size()));
  EXPECT_EQ(overlay()->supportBar()->height(), 0);
  EXPECT_TRUE(overlay()->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_EQ(overlay()->focusPolicy(), Qt::NoFocus);
  // The ring and the editor beneath belong to the field for the mouse.
  EXPECT_EQ(m_host->childAt(editorRect().center()), m_field->editor());
  // childAt() skips widgets that are transparent for the mouse, so the overlay is not found even
  // where it alone covers the place.
  EXPECT_NE(m_host->childAt(ringedEditor().topLeft()), overlay());

  m_field->move(60, 80);
  // The overlay follows moves and resizes at once; no events are processed in between.
  EXPECT_EQ(overlay()->geometry(), ringedEditor());
  m_field->resize(260, 40);
  EXPECT_EQ(overlay()->geometry(), ringedEditor());
}

TEST_P(MTextFieldOverlayTest, MessageShowsUnderTheFocusedEditorOneTurnLater) {
  // With this validator the empty field already counts as too short, so there is a message before
  // anything is typed.
  m_field->setInputValidator(new ShortTextValidator(0));
  const QColor red(0xFF0000);
  QColor quarter = red;
  // 64 of 255 is about a quarter. The expected frame is the red laid over the page colour at that
  // strength, which gives an opaque colour.
  quarter.setAlpha(64);
  const QColor page = GetParam() ? m_palette->bg(1) : m_palette->bg(0);
  EXPECT_EQ(overlay()->frameColor(), ColorUtil::combineColors({page, quarter}));
  MTextFieldSupportBar* bar = overlay()->supportBar();
  EXPECT_TRUE(bar->isCollapsed());
  EXPECT_EQ(bar->heightForWidth(200), 0);

  m_field->setFocus();
  EXPECT_FALSE(bar->isCollapsed());
  EXPECT_EQ(m_host->children().last(), overlay());  // raised above its siblings
  // On focus the bar only opens. The overlay grows for it in the next turn of the event loop, so
  // its size is still the old one here.
  EXPECT_EQ(overlay()->geometry(), ringedEditor());
  QCoreApplication::processEvents();
  const int barHeight = bar->heightForWidth(editorRect().width());
  EXPECT_GT(barHeight, 0);
  // Only the bottom edge moves; the ring around the editor stays where it was.
  EXPECT_EQ(overlay()->geometry(), ringedEditor().adjusted(0, 0, 0, barHeight));
  EXPECT_EQ(bar->geometry(), QRect(0, overlay()->height() - barHeight, overlay()->width(), barHeight));

  const QLabel* label = bar->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  // Text needs more contrast than the frame, so the red is made lighter on dark and darker on
  // light.
  const QColor shown = GetParam() ? red.lighter(120) : red.darker(120);
  EXPECT_EQ(bar->colorToUse(), shown);
  EXPECT_EQ(label->text(), QStringLiteral("<span style=\"color: %1\">Too short</span>").arg(shown.name()));
  writeScreenshot(m_host.get(), GetParam() ? QStringLiteral("message-dark") : QStringLiteral("message-light"));

  // The ring is tinted; beneath the bar the frame colour shows too.
  const QImage image = paintedImage(overlay());
  // The samples are the ring's corner, its right edge beside the editor, the strip beneath the bar
  // and a point within the editor. The last must be transparent, or the overlay would cover the
  // text.
  EXPECT_EQ(pixelAt(image, QPoint(0, 0)).rgba(), overlay()->frameColor().rgba());
  EXPECT_EQ(pixelAt(image, QPoint(overlay()->width() - 1, ring() + 3)).rgba(), overlay()->frameColor().rgba());
  EXPECT_EQ(pixelAt(image, QPoint(3, overlay()->height() - 2)).rgba(), overlay()->frameColor().rgba());
  EXPECT_EQ(pixelAt(image, QPoint(ring() + 3, ring() + 3)).alpha(), 0);

  m_other->setFocus();
  EXPECT_TRUE(bar->isCollapsed());
  QCoreApplication::processEvents();
  EXPECT_EQ(overlay()->geometry(), ringedEditor());
  // Losing the focus hides the message but not the tint, so the field is still marked.
  EXPECT_TRUE(overlay()->frameColor().isValid());
}

TEST_P(MTextFieldOverlayTest, RequiredEmptyFieldShowsARedAsteriskAtTheRightEnd) {
  m_field->setInputValidator(new ShortTextValidator(1));
  const QImage asterisk = overlay()->createAsteriskImage();
  const double capHeight = QFontMetricsF(m_field->editor()->font()).capHeight();
  EXPECT_EQ(asterisk.width(), int(std::lround(capHeight * overlay()->devicePixelRatioF())));
  EXPECT_EQ(asterisk.height(), asterisk.width());

  const QImage image = paintedImage(overlay());
  writeScreenshot(image, GetParam() ? QStringLiteral("asterisk-dark") : QStringLiteral("asterisk-light"));
  const QColor expected = GetParam() ? QColor(0xFF0000) : QColor(0xA00000);
  const QRect inner = overlay()->editorGeometryInThisOverlay();
  // The image is measured in device pixels, while the positions below are logical, so its width is
  // divided by the ratio.
  const double side = asterisk.width() / asterisk.devicePixelRatio();
  const int y = int(inner.top() + (inner.height() - side) * 0.5);
  // The gap to the right edge equals the gap above, so the square sits evenly in the end of the
  // field.
  const int x = int(overlay()->width() - side - y);
  // Ink of the asterisk's colour lies inside its square, and nothing is painted elsewhere.
  int ink = 0;
  for (int py = 0; py < image.height(); ++py) {
    for (int px = 0; px < image.width(); ++px) {
      QColor color = image.pixelColor(px, py);
      if (color.alpha() == 0) continue;
      // The loop runs over device pixels, and at ratio 2 four of them share one logical position.
      const QPoint logical(int(px / image.devicePixelRatio()), int(py / image.devicePixelRatio()));
      EXPECT_TRUE(QRect(x, y, int(std::ceil(side)), int(std::ceil(side))).contains(logical)) << px << "," << py;
      // Faint edge pixels keep too little colour precision to compare. The others are made opaque
      // first, so that only the colour counts.
      if (color.alpha() > 100) {
        color.setAlpha(255);
        EXPECT_TRUE(isNear(color, expected, 6)) << px << "," << py;
        ++ink;
      }
    }
  }
  // Without this count, a picture with nothing painted would pass the loop.
  EXPECT_GT(ink, 0);

  QTest::keyClick(m_field->editor(), Qt::Key_A);
  EXPECT_FALSE(overlay()->isAsteriskDrawn());
  // One letter ends the empty state, so the asterisk gives way to the ordinary message and its
  // frame.
  EXPECT_TRUE(overlay()->frameColor().isValid());  // "Too short" now
}

TEST_P(MTextFieldOverlayTest, TextWithoutColourHasNoFrameAndThePaletteText) {
  // An invalid colour stands for a neutral text: no frame is drawn, and the bar falls back to the
  // palette's text colour.
  overlay()->setSupportingText(QStringLiteral("Just so you know"), QColor());
  EXPECT_FALSE(overlay()->frameColor().isValid());
  EXPECT_EQ(overlay()->supportBar()->colorToUse(), m_palette->text(0));
  const QImage image = paintedImage(overlay());
  EXPECT_EQ(pixelAt(image, QPoint(0, 0)).alpha(), 0);

  overlay()->setSupportingText(QString(), QColor(0xFF0000));
  m_field->setFocus();
  QCoreApplication::processEvents();
  // A colour without a text has nothing to show, so the bar takes no height even while the field
  // has the focus.
  EXPECT_EQ(overlay()->supportBar()->heightForWidth(200), 0);
  EXPECT_EQ(overlay()->geometry(), ringedEditor());
}

TEST_P(MTextFieldOverlayTest, StaysInertOnceTheFieldIsGone) {
  // A QPointer turns null when its object is destroyed, which lets the test prove that the overlay
  // outlived the field.
  QPointer<MTextFieldOverlay> kept = overlay();
  const QRect geometry = kept->geometry();
  delete m_field;
  m_field = nullptr;
  ASSERT_FALSE(kept.isNull());
  // Both a direct call and a resize of the host must leave the overlay alone, since there is no
  // editor left to measure.
  kept->adjustGeometry();
  m_host->resize(500, 400);
  EXPECT_EQ(kept->geometry(), geometry);
  EXPECT_EQ(paintedImage(kept).pixelColor(0, 0).alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Schemes, MTextFieldOverlayTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Dark" : "Light"; });

}  // namespace mtext_field_overlay_test
