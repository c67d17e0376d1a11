// One picture of the small inputs together: a combo box, the existing-file field with the message
// for a missing file, three colour swatches and an error banner.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>

#include "helpers/WidgetsTestSupport.h"
#include "support/Screenshot.h"
#include "widgets/color_picker_button/ColorPickerButton.h"
#include "widgets/error_banner/ErrorBanner.h"
#include "widgets/mcombo_box/MComboBox.h"
#include "widgets/select_existing_file_field/SelectExistingFileField.h"

namespace small_inputs_picture_test {

using namespace widgets_test;

TEST(SmallInputsPictureTest, SmallInputsTogether) {
  // The focused field's cursor stays on instead of blinking with the clock.
  const int flashTime = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);
  for (bool dark : {false, true}) {
    auto palette = makePalette(dark);
    auto host = makeHost(palette.get(), QSize(360, 260));
    host->setPalette(palette->qpalette());
    host->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(host.get());
    auto* comboBox = new MComboBox;
    comboBox->addItems({"Front camera", "Back camera"});
    column->addWidget(comboBox);
    auto* field = new SelectExistingFileField(host.get());
    column->addWidget(field);
    // The field's message lies over what follows it, as in a form with room below the field.
    column->addSpacing(24);
    auto* swatches = new QHBoxLayout;
    for (QColor color : {QColor(0x419fd9), QColor(0x4caf50), QColor(0xe53935)}) {
      auto* swatch = new ColorPickerButton(color);
      swatches->addWidget(swatch);
      swatch->setChecked(color == QColor(0x4caf50));
    }
    swatches->addStretch();
    column->addLayout(swatches);
    auto* banner = new ErrorBanner;
    column->addWidget(banner);
    column->addStretch();
    banner->setText(QStringLiteral("Camera access denied: <check the system settings>"));
    host->show();
    QApplication::setActiveWindow(host.get());
    field->setText(QStringLiteral("/no/such/file.csv"));
    field->editor()->setFocus();
    QCoreApplication::processEvents();
    const QImage picture = host->grab().toImage();
    const QString name = dark ? QStringLiteral("small-inputs-dark") : QStringLiteral("small-inputs-light");
    writeScreenshot(picture, name);
    expectLooksLike(picture, name);
  }
  QApplication::setCursorFlashTime(flashTime);
}

}  // namespace small_inputs_picture_test
