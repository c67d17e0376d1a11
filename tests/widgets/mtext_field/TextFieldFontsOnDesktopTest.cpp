// Text fields as a plain X11 desktop draws them: on the xcb platform inside an X server of the
// test's own, with the system's fontconfig instead of the pinned one, and the platform's default
// font "Sans Serif", a family that fontconfig knows only as an alias. The emoji font behind the
// text font in the fields' family list has glyphs for the digits, '*' and '#' (keycap bases), so
// it must never stand in for the text font.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>
#include <QVBoxLayout>

#include <cmath>

#include "helpers/WidgetsTestSupport.h"
#include "look/Typography.h"
#include "mtext_field/TextFieldTestSupport.h"
#include "support/ChildOnlyCases.h"
#include "support/DesktopRun.h"
#include "support/Screenshot.h"
#include "widgets/mtext_field/MLineEdit.h"
#include "widgets/mtext_field/MTextField.h"
#include "widgets/mtext_field/MTextFieldOverlay.h"

namespace text_field_fonts_on_desktop_test {

using namespace widgets_test;

// Run by the parent's case below, in a desktop child.
const ChildOnlyCases kDesktopCases("TextFieldFontsOnDesktop.*", desktop_test::kDesktopChildVariable);

// The families that draw the text in this font, in the order of its glyph runs.
QStringList drawingFamilies(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) families.append(run.rawFont().familyName());
  families.removeDuplicates();
  return families;
}

TEST(TextFieldFontsOnDesktop, DigitsAndSignsComeFromTheTextFont) {
  ASSERT_TRUE(desktop_test::isDesktopChild()) << "runs as a desktop child of TextFieldFontsOnDesktopRun";
  // The application's font as a plain X11 session gives it: the generic theme's default.
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  ASSERT_EQ(QApplication::font().family(), QStringLiteral("Sans Serif"));
  const QString textFamily = QFontInfo(QApplication::font()).family();
  ASSERT_NE(textFamily, Typography::emojiFontFamily());

  auto palette = makePalette(false);
  auto host = makeHost(palette.get(), QSize(260, 150));
  host->setAutoFillBackground(true);
  host->setPalette(palette->qpalette());
  auto* layout = new QVBoxLayout(host.get());
  auto* hostField = new MTextField(host.get());
  auto* portField = new MTextField(host.get());
  auto* required = new MTextField(host.get());
  auto* line = new MLineEdit(host.get());
  for (QWidget* field : {static_cast<QWidget*>(hostField), static_cast<QWidget*>(portField),
                         static_cast<QWidget*>(required), static_cast<QWidget*>(line)})
    layout->addWidget(field);
  hostField->setText(QStringLiteral("127.0.0.1"));
  portField->setText(QStringLiteral("47000"));
  required->setInputValidator(new mtext_field_test::ShortTextValidator(1));
  line->setText(QStringLiteral("alice #7 *"));

  for (QWidget* editor : {hostField->editor(), static_cast<QWidget*>(line)}) {
    for (const QString& text : {QStringLiteral("47000"), QStringLiteral("127.0.0.1"), QStringLiteral("*"),
                                QStringLiteral("#"), QStringLiteral("alice")}) {
      EXPECT_EQ(drawingFamilies(editor->font(), text), QStringList{textFamily}) << text.toStdString();
    }
  }
  // The mark of a required field is as tall as the text's capitals, not the emoji font's.
  ASSERT_TRUE(required->overlay()->isAsteriskDrawn());
  EXPECT_EQ(required->overlay()->createAsteriskImage().height(),
            int(std::lround(QFontMetricsF(QApplication::font()).capHeight() * required->devicePixelRatioF())));

  host->show();
  QCoreApplication::processEvents();
  writeScreenshot(host.get(), QStringLiteral("fields-on-desktop-fonts"));
}

TEST(TextFieldFontsOnDesktopRun, DigitsAndSignsComeFromTheTextFont) {
  XvfbServer server;
  START_DESKTOP_XVFB_OR_SKIP(server);
  desktop_test::expectCasesPassOnDesktop(QStringLiteral("TextFieldFontsOnDesktop.*"), server.display());
}

}  // namespace text_field_fonts_on_desktop_test
