#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "support/Screenshot.h"
#include "widgets/adaptive_layout_widget_list/AdaptiveLayoutWidgetList.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/overlay_widget/OverlayWidget.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/zoom_and_font_widget/DrawFontFamilyPreviewImageTask.h"
#include "widgets/zoom_and_font_widget/FontFamilyPreviewWidget.h"
#include "widgets/zoom_and_font_widget/FontPickerWidget.h"
#include "support/DisplayLanguage.h"
#include "widgets/zoom_and_font_widget/SelectFontFamilyWidget.h"
#include "widgets/zoom_and_font_widget/ZoomAndFontWidget.h"

namespace zoom_and_font_widget_test {

using namespace widgets_test;

constexpr int kPoolBoundMs = 10000;

// Lets the pool's preview tasks finish and hands their queued pictures to the widgets.
void deliverPreviews() {
  ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(kPoolBoundMs));
  QCoreApplication::sendPostedEvents();
}

QString applicationFamily() { return QFontInfo(QApplication::font()).family(); }

class ZoomAndFontWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_palette = makePalette(false);
    m_host = makeHost(m_palette.get(), QSize(400, 300));
    m_widget = new ZoomAndFontWidget(m_host.get());
  }

  MButton* button(const QString& text) const {
    for (MButton* b : m_widget->findChildren<MButton*>(Qt::FindDirectChildrenOnly)) {
      if (b->text() == text) return b;
    }
    return nullptr;
  }
  MButton* defaultFontButton() const { return button(QStringLiteral("Default font")); }
  void click(const char* text) {
    m_host->show();
    QTest::mouseClick(button(QString::fromLatin1(text)), Qt::LeftButton);
  }

  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<QWidget> m_host;
  ZoomAndFontWidget* m_widget = nullptr;
};

TEST_F(ZoomAndFontWidgetTest, SetZoomPercentClampsAndAnnouncesOnlyChanges) {
  QSignalSpy changed(m_widget, &ZoomAndFontWidget::changed);
  EXPECT_EQ(m_widget->zoomPercent(), 100);
  m_widget->setZoomPercent(50);
  EXPECT_EQ(m_widget->zoomPercent(), 75);
  EXPECT_EQ(changed.count(), 1);
  m_widget->setZoomPercent(75);
  m_widget->setZoomPercent(10);
  EXPECT_EQ(changed.count(), 1);
  m_widget->setZoomPercent(400);
  EXPECT_EQ(m_widget->zoomPercent(), 300);
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(m_widget->fontPicker()->fontZoomPercent(), 300);
}

struct ZoomStep {
  int from;
  const char* button;
  int to;
};

TEST_F(ZoomAndFontWidgetTest, ZoomButtonsStepThroughTheTypicalValues) {
  const ZoomStep steps[] = {
      {100, " - ", 90},  {100, " + ", 110}, {105, " - ", 100}, {105, " + ", 110}, {75, " - ", 75},
      {300, " + ", 300}, {80, " - ", 75},   {250, " + ", 300}, {150, "100%", 100}, {100, "100%", 100},
  };
  for (const ZoomStep& s : steps) {
    SCOPED_TRACE(qPrintable(QStringLiteral("%1 '%2'").arg(s.from).arg(QString::fromLatin1(s.button))));
    m_widget->setZoomPercent(s.from);
    QSignalSpy changed(m_widget, &ZoomAndFontWidget::changed);
    click(s.button);
    EXPECT_EQ(m_widget->zoomPercent(), s.to);
    EXPECT_EQ(changed.count(), s.to == s.from ? 0 : 1);
  }
}

TEST_F(ZoomAndFontWidgetTest, DefaultFontButtonRestoresTheDefaultFamily) {
  EXPECT_EQ(m_widget->defaultFontFamily(), applicationFamily());
  EXPECT_EQ(m_widget->fontFamily(), applicationFamily());
  EXPECT_FALSE(defaultFontButton()->isEnabled());

  QSignalSpy changed(m_widget, &ZoomAndFontWidget::changed);
  m_widget->setFontFamily(QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(defaultFontButton()->isEnabled());
  m_widget->setFontFamily(QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(changed.count(), 1);

  click("Default font");
  EXPECT_EQ(m_widget->fontFamily(), applicationFamily());
  EXPECT_EQ(changed.count(), 2);
  EXPECT_FALSE(defaultFontButton()->isEnabled());

  // A new default is taken without a signal.
  m_widget->setDefaultFontFamily(QStringLiteral("DejaVu Sans Mono"));
  EXPECT_TRUE(defaultFontButton()->isEnabled());
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(ZoomAndFontWidgetTest, PickerShowsZoomAndFamilyInThatFont) {
  m_widget->setZoomPercent(150);
  QLabel* label = m_widget->fontPicker()->label();
  EXPECT_EQ(label->text(), QStringLiteral("150% ") + applicationFamily());
  EXPECT_DOUBLE_EQ(label->font().pointSizeF(), QApplication::font().pointSizeF() * 1.5);
  EXPECT_EQ(QFontInfo(label->font()).family(), applicationFamily());

  m_widget->setFontFamily(QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(label->text(), QStringLiteral("150% DejaVu Sans Mono"));
  EXPECT_EQ(QFontInfo(label->font()).family(), "DejaVu Sans Mono");

  MButton* browse = m_widget->fontPicker()->browseButton();
  EXPECT_EQ(browse->fetchSvgIcon(), Glyphs::browseFiles());
  EXPECT_EQ(browse->style(), MButtonStyleLight::global());
}

TEST_F(ZoomAndFontWidgetTest, PickerIsFramedInTheFrameColour) {
  m_host->show();
  FontPickerWidget* picker = m_widget->fontPicker();
  const QImage image = paintedImage(picker);
  EXPECT_TRUE(isNear(pixelAt(image, QPoint(picker->width() / 2, 0)), m_palette->frame()));
  EXPECT_TRUE(isNear(pixelAt(image, QPoint(0, picker->height() / 2)), m_palette->frame()));
}

TEST_F(ZoomAndFontWidgetTest, AClickOnThePickerOpensTheChooserAndAChosenFamilyComesBack) {
  m_host->show();
  QApplication::setActiveWindow(m_host.get());
  FontPickerWidget* picker = m_widget->fontPicker();
  QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(4, 4));
  auto* chooser = m_host->findChild<SelectFontFamilyWidget*>();
  ASSERT_NE(chooser, nullptr);
  QPointer<SelectFontFamilyWidget> guard(chooser);
  EXPECT_TRUE(chooser->isVisible());
  EXPECT_EQ(chooser->windowTitle(),
            QStringLiteral("Select Font Family - ") + QGuiApplication::applicationDisplayName());
  // Docked in a tool widget with a null key over the picker's window.
  auto* toolWidget = qobject_cast<ToolWidget*>(chooser->parentWidget());
  ASSERT_NE(toolWidget, nullptr);
  EXPECT_TRUE(toolWidget->toolWidgetKey().isNull());
  EXPECT_EQ(toolWidget->host(), m_host.get());
  EXPECT_EQ(toolWidget->windowTitle(), chooser->windowTitle());
  QPointer<OverlayWidget> overlay = m_host->findChild<OverlayWidget*>();
  ASSERT_FALSE(overlay.isNull());
  EXPECT_TRUE(overlay->isAncestorOf(chooser));

  QSignalSpy changed(m_widget, &ZoomAndFontWidget::changed);
  FontFamilyPreviewWidget* serif = nullptr;
  for (auto* preview : chooser->findChildren<FontFamilyPreviewWidget*>()) {
    if (preview->fontFamily() == "DejaVu Serif") serif = preview;
  }
  ASSERT_NE(serif, nullptr);
  QTest::mouseClick(serif, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(m_widget->fontFamily(), "DejaVu Serif");
  EXPECT_EQ(changed.count(), 1);
  // The chooser goes, and the tool widget and its overlay with it.
  for (int round = 0; round < 4; ++round) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
  EXPECT_TRUE(overlay.isNull());
  deliverPreviews();

  // The browse button opens one too.
  QTest::mouseClick(picker->browseButton(), Qt::LeftButton);
  auto* another = m_host->findChild<SelectFontFamilyWidget*>();
  ASSERT_NE(another, nullptr);
  delete another;
  deliverPreviews();
}

QStringList familiesOf(const SelectFontFamilyWidget& chooser) {
  QStringList families;
  for (auto* preview : chooser.findChildren<FontFamilyPreviewWidget*>()) families << preview->fontFamily();
  return families;
}

// "Default font" is German, English, French, Russian or Chinese, English in the other languages;
// the chooser's title stays English in all of them.
TEST_F(ZoomAndFontWidgetTest, DefaultFontInFiveLanguagesAndTheChoosersTitleInEnglish) {
  const QMap<Tr::LanguageId, QString> own{{Tr::German, QString::fromUtf8("Standardschriftart")},
                                          {Tr::French, QString::fromUtf8("Police par défaut")},
                                          {Tr::Russian, QString::fromUtf8("Шрифт по умолчанию")},
                                          {Tr::Chinese, QString::fromUtf8("默认字体")}};
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    const ZoomAndFontWidget widget;
    QStringList texts;
    for (MButton* b : widget.findChildren<MButton*>(Qt::FindDirectChildrenOnly)) texts.append(b->text());
    EXPECT_TRUE(texts.contains(own.value(language, QStringLiteral("Default font")))) << int(language);
    const SelectFontFamilyWidget chooser(true);
    EXPECT_EQ(chooser.windowTitle(), "Select Font Family - " + QGuiApplication::applicationDisplayName())
        << int(language);
  }
}

TEST(SelectFontFamilyWidgetTest, MonospacedFlagLeavesOnlyFixedPitchFamilies) {
  SelectFontFamilyWidget all(false);
  EXPECT_EQ(familiesOf(all), QFontDatabase::families());
  EXPECT_TRUE(familiesOf(all).contains("DejaVu Serif"));

  SelectFontFamilyWidget monospaced(true);
  const QStringList fixed = familiesOf(monospaced);
  EXPECT_TRUE(fixed.contains("DejaVu Sans Mono"));
  EXPECT_FALSE(fixed.contains("DejaVu Sans"));
  EXPECT_FALSE(fixed.contains("DejaVu Serif"));
  for (const QString& family : fixed) EXPECT_TRUE(QFontDatabase::isFixedPitch(family, QString())) << qPrintable(family);
}

TEST(SelectFontFamilyWidgetTest, AClickReportsTheFamilyAndEndsTheChooser) {
  auto* chooser = new SelectFontFamilyWidget(false);
  QPointer<SelectFontFamilyWidget> guard(chooser);
  QSignalSpy done(chooser, &SelectFontFamilyWidget::done);
  FontFamilyPreviewWidget* first = chooser->findChildren<FontFamilyPreviewWidget*>().value(0);
  ASSERT_NE(first, nullptr);
  emit first->clicked();
  ASSERT_EQ(done.count(), 1);
  EXPECT_EQ(done.at(0).at(0).toString(), first->fontFamily());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
}

TEST(DrawFontFamilyPreviewImageTaskTest, NameAtHalfTheHeightOnABaselineAt028) {
  // 160 x 32 dip at 72 dpi and ratio 2.
  DrawFontFamilyPreviewImageTask task(QStringLiteral("DejaVu Sans"), QSize(320, 64), Qt::black);
  QSignalSpy done(&task, &DrawFontFamilyPreviewImageTask::done);
  task.runMonitored();
  ASSERT_EQ(done.count(), 1);
  const QImage image = done.at(0).at(0).value<QImage>();
  EXPECT_EQ(image.size(), QSize(320, 64));
  EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);

  // The "D" at the start: its stem begins just after x = 18 and its foot sits on y = 46; at
  // 32 pixels its capitals are about 23 pixels high.
  auto inked = [&image](int x, int y) { return qAlpha(image.pixel(x, y)) > 128; };
  int left = -1;
  for (int x = 0; x < 40 && left < 0; ++x) {
    for (int y = 0; y < 64; ++y) {
      if (inked(x, y)) {
        left = x;
        break;
      }
    }
  }
  EXPECT_GE(left, 18);
  EXPECT_LE(left, 22);
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < 64; ++y) {
    if (inked(left + 1, y)) {
      if (top < 0) top = y;
      bottom = y;
    }
  }
  EXPECT_EQ(bottom, 45);
  EXPECT_NEAR(bottom - top + 1, 23, 2);
}

TEST(DrawFontFamilyPreviewImageTaskTest, OnThePoolThePictureArrivesQueuedOnTheGuiThread) {
  auto* task = new DrawFontFamilyPreviewImageTask(QStringLiteral("DejaVu Serif"), QSize(100, 20), Qt::red);
  EXPECT_TRUE(task->autoDelete());
  QObject receiver;
  QImage delivered;
  QThread* deliveredOn = nullptr;
  QObject::connect(task, &DrawFontFamilyPreviewImageTask::done, &receiver, [&](const QImage& image) {
    delivered = image;
    deliveredOn = QThread::currentThread();
  });
  QThreadPool::globalInstance()->start(task);
  deliverPreviews();
  EXPECT_EQ(deliveredOn, QThread::currentThread());
  EXPECT_EQ(delivered.size(), QSize(100, 20));
}

class FontFamilyPreviewDpiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_palette = makePalette(false);
    m_host = makeHost(m_palette.get(), QSize(300, 100));
  }

  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<QWidget> m_host;
};

TEST_F(FontFamilyPreviewDpiTest, APaintedPreviewGetsItsPictureAtTheDevicesRatio) {
  auto* preview = new FontFamilyPreviewWidget(QStringLiteral("DejaVu Sans"), m_host.get());
  EXPECT_EQ(preview->sizeHint(), DpiInfo(preview).dipToLogical(QSize(160, 32)));
  EXPECT_EQ(preview->cursor().shape(), Qt::PointingHandCursor);
  preview->resize(preview->sizeHint());
  // Never painted: nothing is drawn.
  deliverPreviews();
  EXPECT_TRUE(preview->previewImage().isNull());

  m_host->show();
  paintedImage(preview);
  // The placeholder while the task runs.
  EXPECT_EQ(preview->previewImage().size(), QSize(1, 1));
  deliverPreviews();
  const double ratio = preview->devicePixelRatioF();
  const QImage& picture = preview->previewImage();
  EXPECT_EQ(picture.size(), QSize(qRound(preview->sizeHint().width() * ratio), qRound(preview->sizeHint().height() * ratio)));
  EXPECT_EQ(picture.devicePixelRatio(), ratio);
  // Drawn in the palette's strongest text colour, then shown.
  bool inked = false;
  for (int x = 0; x < picture.width() && !inked; ++x) {
    for (int y = 0; y < picture.height() && !inked; ++y) inked = picture.pixelColor(x, y) == m_palette->text(0);
  }
  EXPECT_TRUE(inked);
  EXPECT_EQ(paintedImage(preview).size(), preview->size() * ratio);
}

TEST_F(FontFamilyPreviewDpiTest, APreviewGoneBeforeItsPictureIsLeftAlone) {
  // The gone preview's storage stays the test's, filled with a pattern after its end: a picture
  // handed to it anyway would write there (or crash on the pattern).
  alignas(FontFamilyPreviewWidget) unsigned char storage[sizeof(FontFamilyPreviewWidget)];
  auto* gone = new (storage) FontFamilyPreviewWidget(QStringLiteral("DejaVu Serif"), m_host.get());
  auto* kept = new FontFamilyPreviewWidget(QStringLiteral("DejaVu Sans"), m_host.get());
  for (FontFamilyPreviewWidget* preview : {gone, kept}) preview->resize(preview->sizeHint());
  m_host->show();
  paintedImage(gone);
  paintedImage(kept);
  ASSERT_EQ(gone->previewImage().size(), QSize(1, 1));
  gone->~FontFamilyPreviewWidget();
  constexpr unsigned char kPattern = 0x5a;
  std::memset(storage, kPattern, sizeof(storage));
  deliverPreviews();
  // The survivor's picture came through the same queue, so the gone one's had its turn.
  EXPECT_EQ(kept->previewImage().size(), kept->sizeHint() * kept->devicePixelRatioF());
  EXPECT_TRUE(std::all_of(std::begin(storage), std::end(storage), [](unsigned char byte) { return byte == kPattern; }));
}

TEST(SelectFontFamilyWidgetTest, PreviewsFillAsManyColumnsAsFitUpToFive) {
  SelectFontFamilyWidget chooser(false);
  auto* scrollArea = chooser.findChild<MScrollArea*>();
  ASSERT_NE(scrollArea, nullptr);
  // The list has no meta-object of its own to find it by.
  auto* list = dynamic_cast<AdaptiveLayoutWidgetList*>(scrollArea->widget());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->maxColumns(), 5);
  QStringList listed;
  for (QWidget* widget : list->widgets()) listed << static_cast<FontFamilyPreviewWidget*>(widget)->fontFamily();
  EXPECT_EQ(listed, QFontDatabase::families());

  const int width = list->widgets().value(0)->sizeHint().width();
  const int spacing = DpiInfo(list).dipToLogicalX(8);
  EXPECT_EQ(list->sizeHint().width(), 5 * width + 4 * spacing);
  // Enough families for five columns: the test fonts alone give more than five.
  ASSERT_GT(list->widgets().size(), 5);
  const std::pair<int, int> columnsAtListWidth[] = {
      {width - 1, 1}, {2 * width + spacing, 2}, {5 * width + 4 * spacing, 5}, {8 * width, 5}};
  // The scroll area gives the list its viewport's width.
  chooser.show();
  const int besideList = chooser.width() - scrollArea->viewport()->width();
  for (const auto& [listWidth, columns] : columnsAtListWidth) {
    SCOPED_TRACE(listWidth);
    chooser.resize(listWidth + besideList, 300);
    chooser.layout()->activate();
    ASSERT_EQ(list->width(), listWidth);
    EXPECT_EQ(list->columnCount(), columns);
  }
  deliverPreviews();
}

TEST(SelectFontFamilyWidgetPictureTest, PictureOfTheChooser) {
  auto palette = makePalette(false);
  auto host = makeHost(palette.get(), QSize(600, 300));
  host->setPalette(palette->qpalette());
  host->setAutoFillBackground(true);
  auto* chooser = new SelectFontFamilyWidget(false, host.get());
  chooser->setGeometry(QRect(QPoint(0, 0), host->size()));
  host->show();
  paintedImage(host.get());
  deliverPreviews();
  const QImage picture = host->grab().toImage();
  writeScreenshot(picture, "font-chooser");

  // The families are those of the machine, so the picture is checked by what it must show rather
  // than against a reference: every preview in view shows its family's picture in its own place,
  // on the window's colour, in as many columns as the list has.
  auto* scrollArea = chooser->findChild<MScrollArea*>();
  ASSERT_NE(scrollArea, nullptr);
  auto* list = dynamic_cast<AdaptiveLayoutWidgetList*>(scrollArea->widget());
  ASSERT_NE(list, nullptr);
  const QRect viewport(scrollArea->viewport()->mapTo(host.get(), QPoint(0, 0)), scrollArea->viewport()->size());
  const QColor background = palette->qpalette().color(QPalette::Window);
  const double ratio = picture.devicePixelRatio();
  QList<QRect> shown;
  QSet<int> columns;
  for (QWidget* widget : list->widgets()) {
    auto* preview = static_cast<FontFamilyPreviewWidget*>(widget);
    const QRect place(preview->mapTo(host.get(), QPoint(0, 0)), preview->size());
    if (!viewport.contains(place)) continue;
    SCOPED_TRACE(preview->fontFamily().toStdString());
    ASSERT_GT(preview->previewImage().width(), 1) << "the preview's picture arrived";
    QImage expected(place.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    expected.setDevicePixelRatio(ratio);
    expected.fill(background);
    QPainter(&expected).drawImage(QPoint(0, 0), preview->previewImage());
    const QImage actual = picture.copy(QRect(place.topLeft() * ratio, place.size() * ratio))
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int inked = 0;
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
      for (int x = 0; x < actual.width(); ++x) {
        if (actual.pixel(x, y) != background.rgba()) ++inked;
        if (!isNear(QColor::fromRgba(actual.pixel(x, y)), QColor::fromRgba(expected.pixel(x, y)), 2)) ++differing;
      }
    }
    EXPECT_GT(inked, 20) << "the family's name is drawn";
    EXPECT_EQ(differing, 0);
    for (const QRect& other : shown) EXPECT_FALSE(other.intersects(place));
    shown.append(place);
    columns.insert(place.x());
  }
  EXPECT_GT(shown.size(), 1);
  EXPECT_EQ(columns.size(), qMin(list->columnCount(), int(shown.size())));
}

}  // namespace zoom_and_font_widget_test
