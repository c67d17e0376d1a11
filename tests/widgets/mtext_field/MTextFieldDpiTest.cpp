// Runs twice: at device pixel ratio 1 and, as the CTest test widgets_tests_ratio2, at ratio 2.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QFontMetricsF>

#include <cmath>

#include "helpers/WidgetsTestSupport.h"
#include "mtext_field/TextFieldTestSupport.h"
#include "support/Screenshot.h"
#include "widgets/mtext_field/MTextField.h"
#include "widgets/mtext_field/MTextFieldOverlay.h"

namespace mtext_field_dpi_test {

using namespace widgets_test;

// Checks that the asterisk image is as wide as the capital height of the editor's font, counted in
// device pixels.
TEST(MTextFieldDpiTest, AsteriskIsRenderedInDevicePixels) {
  auto palette = makePalette(false);
  auto host = makeHost(palette.get(), QSize(300, 80));
  MTextField field(host.get());
  field.setGeometry(20, 20, 200, 30);
  field.setInputValidator(new mtext_field_test::ShortTextValidator(1));
  MTextFieldOverlay* overlay = field.overlay();
  const double ratio = overlay->devicePixelRatioF();
  const QImage asterisk = overlay->createAsteriskImage();
  // The image has to carry the ratio as well, or it would be drawn too large on a dense screen.
  EXPECT_EQ(asterisk.devicePixelRatio(), ratio);
  // Scaled first and rounded once: a capital height of 7.4 gives 7 pixels at ratio 1 but 15 at
  // ratio 2, where rounding first would give 14.
  EXPECT_EQ(asterisk.width(), int(std::lround(QFontMetricsF(field.editor()->font()).capHeight() * ratio)));
  // Needed only for the picture; the sizes above were measured on a hidden host.
  host->show();
  writeScreenshot(host.get(), QStringLiteral("required-field"));
}

}  // namespace mtext_field_dpi_test
