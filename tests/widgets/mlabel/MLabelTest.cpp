/*
 * Checks a text label from three sides: the sizes it reports, the pixels it paints and the number
 * of layout passes it spends. Elided text is compared with a picture drawn here by QPainter from
 * font metrics alone, so the label is not measured against itself. Later tests compare a label
 * that has been changed, or that takes shared lines, with a freshly made one. The store of shared
 * lines and the pass counter are global, so tests empty the store first and compare differences of
 * the counter, not its absolute value.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>

#include "helpers/WidgetsTestSupport.h"
#include "look/HslFilter.h"
#include "support/Screenshot.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mlabel/impl/LayoutPassCounter.h"
#include "widgets/mlabel/impl/SharedTextLayouts.h"

namespace {

using namespace widgets_test;

const QString kLongText = QStringLiteral("The quick brown fox jumps over the lazy dog and keeps on running far away");
// A full block fills its character cell, so the pixel in the middle of the label has the plain
// text colour, without antialiased edges.
const QString kFullBlock = QString(QChar(0x2588));

// Text widths are fractional and sizes are whole pixels: 41.2 has to become 42, or the end of the
// text would not fit.
int ceiled(double value) { return int(std::ceil(value)); }

// A line as the label should draw it: a prefix of the text and, when cut, "..." right after it.
struct DrawnLine {
  QString text;
  bool elided;
};

// Each line cut where its width would pass the label's width less the width of "...".
DrawnLine elidedLine(const QString& line, const QFont& font, int width) {
  const QFontMetricsF metrics(font);
  // A line that fits exactly stays whole; room for the dots is set aside only once the line is too
  // wide.
  if (metrics.horizontalAdvance(line) <= width) return {line, false};
  // With a width of 100 and dots 9.4 wide, 10 is set aside and the text may take 90. When the
  // label is narrower than the dots, the limit stops at 0 instead of going negative.
  const double cut = std::max(0.0, width - std::ceil(metrics.horizontalAdvance(QStringLiteral("..."))));
  // The prefix grows by one character as long as the longer prefix still fits. A limit of 0 leaves
  // it empty, and the line is then the dots alone.
  int length = 0;
  while (length < line.size() && metrics.horizontalAdvance(line.left(length + 1)) <= cut) ++length;
  return {line.left(length), true};
}

QImage expectedPicture(const QList<DrawnLine>& lines, const QFont& font, const QSize& size, double ratio) {
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  // Set before the painter is opened, so that all drawing below is in logical coordinates,
  // whatever the ratio.
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(font);
  // Lines are spaced by the whole-number font height, while the ascent keeps its fraction: a
  // height of 16 and an ascent of 12.5 give baselines at 12.5 and 28.5.
  const int step = QFontMetrics(font).height();
  for (int i = 0; i < lines.size(); ++i) {
    const double baseline = i * step + metrics.ascent();
    painter.drawText(QPointF(0, baseline), lines[i].text);
    if (lines[i].elided) {
      // The dots are a separate piece of text, placed at the advance of the kept prefix.
      painter.drawText(QPointF(metrics.horizontalAdvance(lines[i].text), baseline), QStringLiteral("..."));
    }
  }
  return image;
}

// Share of pixels whose channels differ by more than 16.
double differingShare(const QImage& a, const QImage& b) {
  EXPECT_EQ(a.size(), b.size());
  // Reading on with unequal sizes would ask for pixels outside the smaller image. Returning 1.0
  // also fails the caller's limit.
  if (a.size() != b.size()) return 1.0;
  qsizetype differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (!isNear(a.pixelColor(x, y), b.pixelColor(x, y), 16)) ++differing;
    }
  }
  // A limit of 0.01 on a picture of 100 by 16 pixels allows fewer than 16 differing ones, enough
  // for small differences in antialiasing but not for a wrong letter.
  return double(differing) / (a.width() * a.height());
}

bool hasInk(const QImage& image, const QRect& logicalRect) {
  const double ratio = image.devicePixelRatio();
  // QRect's right and bottom are inclusive, so 1 is added before scaling and taken off after. A
  // rectangle 4 wide from 0 has right 3; at ratio 1.5 it covers the pixels 0 to 5.
  const QRect pixels(QPoint(int(logicalRect.left() * ratio), int(logicalRect.top() * ratio)),
                     QPoint(int((logicalRect.right() + 1) * ratio) - 1, int((logicalRect.bottom() + 1) * ratio) - 1));
  // The rectangle is clipped to the image, so the parts outside count as having no ink.
  for (int y = std::max(0, pixels.top()); y <= std::min(image.height() - 1, pixels.bottom()); ++y) {
    for (int x = std::max(0, pixels.left()); x <= std::min(image.width() - 1, pixels.right()); ++x) {
      if (qAlpha(image.pixel(x, y)) > 0) return true;
    }
  }
  return false;
}

class MLabelTest : public testing::Test {
 protected:
  // Labels of the same text share their lines: the counts of layout passes start from none kept.
  void SetUp() override { mlabel_impl::SharedTextLayouts::clear(); }

  // The explicit black matches the pen of expectedPicture and makes the colour independent of a
  // palette. The host owns the label, so tests do not delete it.
  MLabel* makeLabel(const QString& text) {
    auto* label = new MLabel(text, &m_host);
    label->setTextColor(Qt::black);
    return label;
  }

  QWidget m_host;
};

TEST_F(MLabelTest, TextChangesAreAnnouncedOnce) {
  MLabel* label = makeLabel(QString());
  QSignalSpy changed(label, &MLabel::textChanged);
  label->clear();
  // Clearing a label that is already empty is no change and must send no signal.
  EXPECT_EQ(changed.count(), 0);
  label->setText(QStringLiteral("one"));
  label->setText(QStringLiteral("one"));
  // The second call with the same text is silent, so the count is 1; the clear further down brings
  // it to 2.
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(label->text(), QStringLiteral("one"));
  EXPECT_EQ(label->property("text").toString(), QStringLiteral("one"));
  label->clear();
  EXPECT_EQ(changed.count(), 2);
  EXPECT_TRUE(label->text().isEmpty());

  // newInstance works only if the class has an invokable constructor without arguments, and
  // returns null otherwise. The object has no parent, so the unique_ptr owns it.
  std::unique_ptr<QObject> made(MLabel::staticMetaObject.newInstance());
  EXPECT_NE(qobject_cast<MLabel*>(made.get()), nullptr);
}

TEST_F(MLabelTest, ElidesAtTheLastCharacterBeforeTheEllipsis) {
  MLabel* label = makeLabel(kLongText);
  label->setTextElidingEnabled(true);
  const int lineHeight = QFontMetrics(label->font()).height();
  // Width 10 comes last on purpose: the ink check after the loop paints the label at the size the
  // loop left it with.
  for (int width : {100, 160, 10}) {
    label->resize(width, lineHeight);
    const QImage painted = paintedImage(label);
    const QImage expected = expectedPicture({elidedLine(kLongText, label->font(), width)}, label->font(),
                                            label->size(), painted.devicePixelRatio());
    EXPECT_LT(differingShare(painted, expected), 0.01) << "width " << width;
    writeScreenshot(painted, QStringLiteral("elided-%1").arg(width));
  }
  // Narrower than "...": the cut is at 0 and "..." starts at the left edge.
  EXPECT_TRUE(elidedLine(kLongText, label->font(), 10).text.isEmpty());
  EXPECT_TRUE(hasInk(paintedImage(label), QRect(0, 0, 4, lineHeight)));
}

TEST_F(MLabelTest, EachLineOfAMultilineLabelIsElidedOnItsOwn) {
  const QString text = QStringLiteral("short\n") + kLongText + QStringLiteral("\nok");
  MLabel* label = makeLabel(text);
  label->setMultilineTextEnabled(true);
  label->setTextElidingEnabled(true);
  const int lineHeight = QFontMetrics(label->font()).height();
  label->resize(150, 3 * lineHeight);
  const QImage painted = paintedImage(label);
  // The outer lines fit into 150 and come back whole from elidedLine; only the middle one gets
  // dots. Cutting the text as a whole instead of line by line would change the picture.
  const QImage expected = expectedPicture({elidedLine(QStringLiteral("short"), label->font(), 150),
                                           elidedLine(kLongText, label->font(), 150),
                                           elidedLine(QStringLiteral("ok"), label->font(), 150)},
                                          label->font(), label->size(), painted.devicePixelRatio());
  EXPECT_LT(differingShare(painted, expected), 0.01);
}

TEST_F(MLabelTest, TheLineLimitCutsPaintingAndSizeHint) {
  MLabel* label = makeLabel(QStringLiteral("one\ntwo\nthree\nfour\nfive"));
  label->setMultilineTextEnabled(true);
  const int step = QFontMetrics(label->font()).height();
  const int fiveLines = label->sizeHint().height();
  label->setMaxTextLinesCount(2);
  const int twoLines = label->sizeHint().height();
  EXPECT_GT(twoLines, step);
  // The extra 1 allows for rounding a fractional height up to a whole pixel.
  EXPECT_LE(twoLines, 2 * step + 1);
  EXPECT_GE(fiveLines, 4 * step);
  label->resize(100, 5 * step);
  const QImage painted = paintedImage(label);
  EXPECT_TRUE(hasInk(painted, QRect(0, step, 100, step)));
  // Starts 2 pixels below the second line, so that a descender or a soft edge is not taken for a
  // third line, and reaches down to the label's bottom at 5 * step.
  EXPECT_FALSE(hasInk(painted, QRect(0, 2 * step + 2, 100, 3 * step - 2)));
}

TEST_F(MLabelTest, SizeHintsOfAnEmptyLabel) {
  MLabel* label = makeLabel(QString());
  label->setContentsMargins(3, 4, 5, 6);
  const int fontHeight = ceiled(QFontMetricsF(label->font()).height());
  // The margins give 3 + 5 = 8 across and 4 + 6 = 10 down. An empty text adds no width but still
  // the height of one line, so a label does not collapse while it has no text.
  EXPECT_EQ(label->sizeHint(), QSize(8, fontHeight + 10));
  EXPECT_EQ(label->minimumSizeHint(), QSize(8, fontHeight + 10));
  label->setWordWrapEnabled(true);
  EXPECT_EQ(label->heightForWidth(50), fontHeight + 10);
}

TEST_F(MLabelTest, SizeHintsFollowTheModes) {
  MLabel* label = makeLabel(QStringLiteral("a few words, wonderful"));
  const QFontMetricsF metrics(label->font());
  const QSize natural = label->sizeHint();
  EXPECT_EQ(natural.width(), ceiled(metrics.horizontalAdvance(label->text())));
  EXPECT_EQ(label->minimumSizeHint(), natural);
  // Word wrap and eliding leave the size hint, not the minimum.
  label->setWordWrapEnabled(true);
  EXPECT_EQ(label->sizeHint(), natural);
  EXPECT_TRUE(label->hasHeightForWidth());
  // With wrapping, the widest single word sets the minimum, since a line cannot be broken inside
  // it.
  EXPECT_EQ(label->minimumSizeHint().width(), ceiled(metrics.horizontalAdvance(QStringLiteral("wonderful"))));
  label->setTextElidingEnabled(true);
  // Word wrap is still on here: eliding takes precedence, because a line can then shrink to the
  // dots.
  EXPECT_EQ(label->minimumSizeHint().width(), ceiled(metrics.horizontalAdvance(QStringLiteral("..."))));

  // Letters of every script make words.
  MLabel* cyrillic = makeLabel(QStringLiteral("привет мир"));
  cyrillic->setWordWrapEnabled(true);
  EXPECT_EQ(cyrillic->minimumSizeHint().width(), ceiled(metrics.horizontalAdvance(QStringLiteral("привет"))));
}

TEST_F(MLabelTest, HeightForWidthWrapsAndIsCachedForThreeWidths) {
  MLabel* label = makeLabel(kLongText);
  label->setWordWrapEnabled(true);
  const int step = QFontMetrics(label->font()).height();
  const auto passes = [] { return mlabel_impl::LayoutPassCounter::passes(); };

  const long long start = passes();
  const int narrow = label->heightForWidth(100);
  // Passes are counted from the start value: width 100 costs the first, asking for it again costs
  // none, and 2000 costs the second.
  EXPECT_EQ(passes(), start + 1);
  EXPECT_EQ(label->heightForWidth(100), narrow);
  EXPECT_EQ(passes(), start + 1);
  EXPECT_GT(narrow, 3 * step);
  // The whole text fits into 2000, so the height is that of a single line.
  EXPECT_EQ(label->heightForWidth(2000), ceiled(QFontMetricsF(label->font()).height()));

  // Four different widths, then the first again: computed again.
  label->heightForWidth(200);
  EXPECT_EQ(passes(), start + 3);
  label->heightForWidth(100);  // still among the last three
  EXPECT_EQ(passes(), start + 3);
  label->heightForWidth(300);
  label->heightForWidth(100);  // fell out
  // Widths 300 and 100 cost one pass each, 3 + 2 = 5. The hit on 100 just before did not renew its
  // place: the oldest computed width is dropped, not the one unused for longest.
  EXPECT_EQ(passes(), start + 5);

  // Painting lays the label out for its width, once.
  label->resize(120, narrow);
  paintedImage(label);
  // How many passes the first painting takes is left open; what counts is that painting again at
  // the same size adds none, and that a new width adds exactly one.
  const long long afterPaint = passes();
  paintedImage(label);
  EXPECT_EQ(passes(), afterPaint);
  label->resize(140, narrow);
  paintedImage(label);
  EXPECT_EQ(passes(), afterPaint + 1);
}

TEST_F(MLabelTest, TheUnwrappedMeasurementIsMadeOnceAndRemadeAfterEveryChangeThatMovesIt) {
  const auto passes = [] { return mlabel_impl::LayoutPassCounter::passes(); };
  MLabel* measured = makeLabel(QStringLiteral("one\ntwo three"));
  const long long start = passes();
  const QSize hint = measured->sizeHint();
  EXPECT_EQ(measured->minimumSizeHint(), hint);
  // Without word wrap the width asked for has no effect, so even 10 gives the height of the size
  // hint.
  EXPECT_EQ(measured->heightForWidth(10), hint.height());
  // All three questions above are answered from one measurement.
  EXPECT_EQ(passes(), start + 1);
  // Without word wrap the lines measured are the lines painted, at any width.
  measured->resize(hint.width() / 2, hint.height());
  const QImage painted = paintedImage(measured);
  EXPECT_EQ(passes(), start + 1);
  // This label is painted without being asked for a size first. The picture must not depend on
  // whether a measurement came before.
  MLabel* unmeasured = makeLabel(QStringLiteral("one\ntwo three"));
  unmeasured->resize(measured->size());
  EXPECT_EQ(paintedImage(unmeasured), painted);

  // The same change is applied to a label that has already measured itself and to a new one, so a
  // measurement kept by mistake shows up as a difference.
  struct Case {
    const char* name;
    std::function<void(MLabel*)> change;
  };
  const Case cases[] = {
      {"text", [](MLabel* label) { label->setText(QStringLiteral("a longer line of text")); }},
      {"font",
       [](MLabel* label) {
         QFont font = label->font();
         font.setPixelSize(30);
         label->setFont(font);
       }},
      {"multi-line", [](MLabel* label) { label->setMultilineTextEnabled(true); }},
      {"line limit",
       [](MLabel* label) {
         label->setMultilineTextEnabled(true);
         // Measures between the two changes, so that the line limit alone has to discard a kept
         // measurement. Otherwise the switch to several lines would already have done so.
         label->sizeHint();
         label->setMaxTextLinesCount(1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MLabel* changed = makeLabel(QStringLiteral("one\ntwo three"));
    const QSize before = changed->sizeHint();
    // Both hints are asked for before the change, so that there are old values that could wrongly
    // survive it.
    changed->minimumSizeHint();
    c.change(changed);
    MLabel* fresh = makeLabel(QStringLiteral("one\ntwo three"));
    c.change(fresh);
    // Guards the case itself: a change that left the hint as it was would prove nothing about
    // remaking it.
    EXPECT_NE(changed->sizeHint(), before);
    EXPECT_EQ(changed->sizeHint(), fresh->sizeHint());
    EXPECT_EQ(changed->minimumSizeHint(), fresh->minimumSizeHint());
    EXPECT_EQ(changed->heightForWidth(10), fresh->heightForWidth(10));
  }
}

TEST_F(MLabelTest, HighlightsOfATextAndOfRanges) {
  auto palette = makePalette(false);
  palette->setInstanceOn(&m_host);
  MLabel* label = makeLabel(QStringLiteral("xAbyab"));
  label->setTextHighlight(QStringLiteral("ab"), Qt::CaseInsensitive);
  // "xAbyab" has hits at 1 and 4. Ignoring case, only the first is marked; the case-sensitive
  // search below skips "Ab" and finds 4.
  EXPECT_EQ(label->textHighlights(), QList<TextHighlight>{TextHighlight(1, 2, palette->highlightSearch(true))});
  label->setTextHighlight(QStringLiteral("ab"), Qt::CaseSensitive);
  EXPECT_EQ(label->textHighlights().at(0).textStart(), 4);
  label->setTextHighlight(QStringLiteral("zz"), Qt::CaseInsensitive);
  // A search without a hit still leaves one entry, an empty range at 0, rather than an empty list.
  // Code that reads the list has to expect zero lengths.
  EXPECT_EQ(label->textHighlights(), QList<TextHighlight>{TextHighlight(0, 0, palette->highlightSearch(true))});

  const QList<TextHighlight> two{TextHighlight(0, 1, Qt::red), TextHighlight(3, 2, Qt::green)};
  label->setTextHighlights(two);
  EXPECT_EQ(label->textHighlights(), two);
  label->setText(QStringLiteral("another text"));
  // Ranges are kept as given when the text changes; they are neither dropped nor moved.
  EXPECT_EQ(label->textHighlights(), two);
}

TEST_F(MLabelTest, AHighlightUnderlaysItsRange) {
  MLabel* label = makeLabel(QStringLiteral("xxxWWWxxx"));
  const QFontMetricsF metrics(label->font());
  label->resize(label->sizeHint());
  label->setTextHighlights({TextHighlight(3, 3, Qt::yellow)});
  const QImage painted = paintedImage(label);
  // The middle of the second W, index 4 of the text, and so well inside the range 3 to 5. The
  // pixel is read at y = 1, above the letters, where only the highlight can have painted.
  const int middle = int(metrics.horizontalAdvance(QStringLiteral("xxxW")) + metrics.horizontalAdvance(QStringLiteral("W")) / 2);
  EXPECT_EQ(pixelAt(painted, QPoint(middle, 1)).rgb(), QColor(Qt::yellow).rgb());
  EXPECT_EQ(pixelAt(painted, QPoint(1, 1)).alpha(), 0);
}

TEST_F(MLabelTest, ColoursOfPaletteContrastAndDisabledState) {
  auto palette = makePalette(false);
  auto host = makeHost(palette.get());
  auto* label = new MLabel(kFullBlock, host.get());
  QFont large = label->font();
  large.setPixelSize(40);
  label->setFont(large);
  label->resize(label->sizeHint());
  const QPoint inside(label->width() / 2, label->height() / 2);
  EXPECT_EQ(pixelAt(paintedImage(label), inside).rgba(), palette->text(0).rgba());
  label->setTextContrastLevel(3);
  EXPECT_TRUE(isNear(pixelAt(paintedImage(label), inside), palette->text(3)));
  // The expected colour is read from the palette again after this call, so a label that kept its
  // old text colour would fail.
  palette->setDarkColors(QColor(0x808080));
  EXPECT_TRUE(isNear(pixelAt(paintedImage(label), inside), palette->text(3)));
  label->setTextColor(QColor(200, 30, 30));
  EXPECT_EQ(pixelAt(paintedImage(label), inside).rgba(), QColor(200, 30, 30).rgba());

  host->setEnabled(false);  // disabled through its parent
  QColor grey(200, 30, 30);
  // The expected colour is built from the enabled one in two steps, the filter and then the alpha.
  // It is compared with isNear because a translucent colour stored premultiplied loses precision:
  // 200 at alpha 96 is kept as 75 and reads back as 199.
  HslFilter(0, -100, 0).apply(&grey);
  grey.setAlpha(96);
  EXPECT_TRUE(isNear(pixelAt(paintedImage(label), inside), grey));

  // A disabled clickable label greys the link colour.
  label->setTextColor(QColor());
  label->setClickable(true);
  QColor link = palette->highlightClickable(palette->link(), false, false, false);
  HslFilter(0, -100, 0).apply(&link);
  link.setAlpha(96);
  EXPECT_TRUE(isNear(pixelAt(paintedImage(label), inside), link));
}

TEST_F(MLabelTest, ClickableLabels) {
  auto palette = makePalette(false);
  auto host = makeHost(palette.get());
  auto* label = new MLabel(kFullBlock, host.get());
  QFont large = label->font();
  large.setPixelSize(40);
  label->setFont(large);
  label->resize(label->sizeHint());
  const QPoint inside(label->width() / 2, label->height() / 2);
  label->setClickable(true);
  // Called twice on purpose: the repeated call must not add a second watcher.
  label->setClickable(true);
  EXPECT_TRUE(label->isClickable());
  EXPECT_EQ(label->findChildren<MouseClickWatcher*>().size(), 1);
  EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(label->testAttribute(Qt::WA_MouseTracking));
  EXPECT_EQ(pixelAt(paintedImage(label), inside).rgba(), palette->link().rgba());

  QSignalSpy clicked(label, &MLabel::clicked);
  QTest::mouseClick(label, Qt::LeftButton, {}, inside);
  EXPECT_EQ(clicked.count(), 1);
  QTest::mousePress(label, Qt::LeftButton, {}, inside);
  // Checked between press and release, since the pressed colour shows only while the button is
  // held. This press comes after the click count was checked, so its release does not disturb
  // that.
  EXPECT_EQ(pixelAt(paintedImage(label), inside).rgba(), palette->highlightClickable(palette->link(), true, false, true).rgba());
  QTest::mouseRelease(label, Qt::LeftButton, {}, inside);

  label->setClickable(false);
  EXPECT_FALSE(label->isClickable());
  // No event loop runs in between, so a watcher that was merely waiting for deferred deletion as a
  // child of the label would still be found.
  EXPECT_TRUE(label->findChildren<MouseClickWatcher*>().isEmpty());
  EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
  EXPECT_FALSE(label->testAttribute(Qt::WA_MouseTracking));
}

TEST_F(MLabelTest, AFontChangeRelaysTheLabelOut) {
  MLabel* label = makeLabel(QStringLiteral("Text"));
  const QSize before = label->sizeHint();
  QFont large = label->font();
  // Relies on a font sized in points: pointSize() is -1 for a font sized in pixels.
  large.setPointSize(large.pointSize() * 2);
  label->setFont(large);
  EXPECT_GT(label->sizeHint().height(), before.height());
  // The minimum height is set on the widget itself and has to follow the font, not just the hints.
  EXPECT_EQ(label->minimumHeight(), ceiled(QFontMetricsF(large).height()));
}

// Labels at several widths, with two kinds of hits, wrapped to at most two lines and elided.
QImage highlightsPicture(MPalette* palette) {
  auto host = makeHost(palette, QSize(10, 10));
  const QString text = QStringLiteral("Alice met alice and ALICE near the old station of Alicante");
  QList<QImage> pictures;
  for (int width : {70, 140, 280}) {
    auto* label = new MLabel(text, host.get());
    label->setWordWrapEnabled(true);
    label->setTextElidingEnabled(true);
    label->setMaxTextLinesCount(2);
    // The ranges cover "Alice" at 0, "alice" at 10 and "ALICE" at 20. The first has one highlight
    // colour, the other two the other.
    label->setTextHighlights({TextHighlight(0, 5, palette->highlightSearch(true)),
                              TextHighlight(10, 5, palette->highlightSearch(false)),
                              TextHighlight(20, 5, palette->highlightSearch(false))});
    // Comes after the modes and the limit, since the height for this width depends on all of them.
    label->resize(width, label->heightForWidth(width));
    pictures.append(paintedImage(label));
  }
  auto* oneLine = new MLabel(text, host.get());
  oneLine->setTextElidingEnabled(true);
  // Matching case skips "Alice" at 0 and marks the "alice" at 10.
  oneLine->setTextHighlight(QStringLiteral("alice"), Qt::CaseSensitive);
  oneLine->resize(150, oneLine->sizeHint().height());
  pictures.append(paintedImage(oneLine));
  // The canvas takes the ratio of the labels' pictures, so that they are copied pixel for pixel
  // and not rescaled.
  const double ratio = pictures[0].devicePixelRatio();
  QImage picture(QSize(int(300 * ratio), int(130 * ratio)), QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  picture.fill(palette->bg(0));
  QPainter painter(&picture);
  int y = 4;
  for (const QImage& image : pictures) {
    painter.drawImage(QPoint(4, y), image);
    // Advances in logical pixels, as the painter does: a picture 30 high at y = 4 puts the next
    // one at 40.
    y += int(image.deviceIndependentSize().height()) + 6;
  }
  return picture;
}

TEST(MLabelLooksTest, HighlightedLabelsAtSeveralWidths) {
  for (bool dark : {false, true}) {
    auto palette = makePalette(dark);
    const QImage picture = highlightsPicture(palette.get());
    const QString name = dark ? QStringLiteral("mlabel-highlights-dark") : QStringLiteral("mlabel-highlights-light");
    // Written before the comparison, so that the picture is there to look at when the comparison
    // fails.
    writeScreenshot(picture, name);
    expectLooksLike(picture, name);
  }
}

// --- Lines shared between labels ---

const double kRatios[] = {1.0, 1.5, 2.0};

// What the label paints, at a device pixel ratio of the test's choosing.
QImage paintedAt(QWidget* widget, double ratio) {
  // Scaled sizes are rounded to whole pixels: 21 at ratio 1.5 is 31.5 and becomes 32.
  QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  // DrawChildren alone leaves out the window background, so whatever is not text or highlight
  // stays transparent and the ink checks work.
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// The pictures are in the order of kRatios, so two such lists can be compared entry by entry.
QList<QImage> paintedAtEveryRatio(QWidget* widget) {
  QList<QImage> pictures;
  for (const double ratio : kRatios) pictures.append(paintedAt(widget, ratio));
  return pictures;
}

bool hasAnyInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 0) return true;
    }
  }
  return false;
}

struct LabelKind {
  const char* name;
  QString text;
  // May be empty, for a label that needs nothing beyond its text; makeLabelOfKind checks this
  // before calling.
  std::function<void(MLabel*)> setUp;
  QSize size;  // empty: the size hint
};

const LabelKind kLabelKinds[] = {
    {"plain", QStringLiteral("Margaret Hamilton"), nullptr, QSize()},
    {"elided", QStringLiteral("A name far too long for the narrow column it is shown in"),
     [](MLabel* label) { label->setTextElidingEnabled(true); }, QSize(120, 20)},
    {"multi-line, wrapped, limited and elided",
     QStringLiteral("First line of several words that wrap\nsecond line\nthird line never shown"),
     [](MLabel* label) {
       label->setMultilineTextEnabled(true);
       label->setWordWrapEnabled(true);
       label->setTextElidingEnabled(true);
       // The first line wraps into two at this width, so "second line" is the third and last one
       // allowed, and the rest of the text falls to the limit.
       label->setMaxTextLinesCount(3);
     },
     QSize(130, 60)},
    {"right to left", QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD (v2.0) ok!"), nullptr,
     QSize()},
    {"emoji and highlights", QStringLiteral("Lunch \U0001F355 at noon \U0001F44D with Ada"),
     [](MLabel* label) {
       // Ranges count UTF-16 units, and each emoji takes two. That puts "with" at 20; counting
       // whole characters would give 18.
       label->setTextHighlights({TextHighlight(0, 5, QColor(0xFFE08A)), TextHighlight(20, 4, QColor(0x9AD0FF))});
     },
     QSize()},
    {"disabled", QStringLiteral("Grace Hopper"), [](MLabel* label) { label->setEnabled(false); }, QSize()},
    {"clickable", QStringLiteral("Open the thread"), [](MLabel* label) { label->setClickable(true); }, QSize()},
};

MLabel* makeLabelOfKind(const LabelKind& kind, QWidget* host) {
  auto* label = new MLabel(kind.text, host);
  if (kind.setUp) kind.setUp(label);
  // The size hint is read only after setUp, because the modes and the text decide it.
  label->resize(kind.size.isEmpty() ? label->sizeHint() : kind.size);
  return label;
}

// A label that takes the lines another label laid out paints every pixel as the one that laid
// them out itself: each kind of label, light and dark, at ratios 1, 1.5 and 2.
TEST_F(MLabelTest, ALabelOfLinesLaidOutBeforePaintsAsTheLabelThatLaidThemOut) {
  const auto passes = [] { return mlabel_impl::LayoutPassCounter::passes(); };
  for (const bool dark : {false, true}) {
    auto palette = makePalette(dark);
    auto host = makeHost(palette.get());
    for (const LabelKind& kind : kLabelKinds) {
      SCOPED_TRACE(testing::Message() << kind.name << (dark ? ", dark" : ", light"));
      // Emptied for each kind, so that the first label has to lay out its own lines and the second
      // has only those to take.
      mlabel_impl::SharedTextLayouts::clear();
      MLabel* first = makeLabelOfKind(kind, host.get());
      const QList<QImage> alone = paintedAtEveryRatio(first);
      // Two blank pictures would also be equal, so the first must show something.
      EXPECT_TRUE(hasAnyInk(alone.first()));
      const long long laidOut = passes();
      MLabel* second = makeLabelOfKind(kind, host.get());
      EXPECT_EQ(second->sizeHint(), first->sizeHint());
      // Unwrapped, the lines painted are the lines measured: measuring takes them too.
      if (!second->isWordWrapEnabled()) {
        EXPECT_EQ(passes(), laidOut);
      }
      const long long measured = passes();
      EXPECT_EQ(paintedAtEveryRatio(second), alone);
      EXPECT_EQ(passes(), measured);  // the second label painted the first one's lines
    }
  }
}

// After a change a label measures and paints as a label made in the new state alone, and a label
// that shared its old lines keeps painting them.
TEST_F(MLabelTest, AChangeReachesTheSizeHintAndThePictureOfALabelWhoseLinesAreShared) {
  auto palette = makePalette(false);
  auto host = makeHost(palette.get());
  // Polishing can change a widget's font and palette, so it is done before anything is measured.
  host->ensurePolished();
  const QString text = QStringLiteral("\u05E9\u05DC\u05D5\u05DD Ada (v2) and the team!");
  const auto setUp = [](MLabel* label) {
    label->setWordWrapEnabled(true);
    label->resize(110, 60);
  };
  struct Case {
    const char* name;
    std::function<void(MLabel*)> change;
    // Set only for changes that reach beyond one label, the theme and the application's direction.
    // These must be taken back, both for the bystander and for the cases that follow.
    std::function<void()> undo;
  };
  const Case cases[] = {
      {"text", [](MLabel* label) { label->setText(QStringLiteral("Another text, wrapped as well")); }, nullptr},
      {"font",
       [](MLabel* label) {
         QFont font = label->font();
         font.setPixelSize(17);
         label->setFont(font);
       },
       nullptr},
      {"width", [](MLabel* label) { label->resize(70, 60); }, nullptr},
      {"line limit", [](MLabel* label) { label->setMaxTextLinesCount(1); }, nullptr},
      {"highlights", [](MLabel* label) { label->setTextHighlight(QStringLiteral("team"), Qt::CaseSensitive); },
       nullptr},
      {"theme", [&](MLabel*) { palette->setDarkColors(QColor(0x808080)); },
       [&] { palette->setLightColors(QColor(0x808080)); }},
      {"direction", [](MLabel*) { QGuiApplication::setLayoutDirection(Qt::RightToLeft); },
       [] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mlabel_impl::SharedTextLayouts::clear();
    auto* changed = new MLabel(text, host.get());
    setUp(changed);
    // Same text, same settings and same width as the changed label, so both can use the same
    // lines.
    auto* bystander = new MLabel(text, host.get());
    setUp(bystander);
    const QSize hintBefore = changed->sizeHint();
    const int heightBefore = changed->heightForWidth(changed->width());
    const QList<QImage> before = paintedAtEveryRatio(changed);
    EXPECT_EQ(paintedAtEveryRatio(bystander), before);

    c.change(changed);
    // Emptied again, so that the store cannot serve either label lines laid out before the change.
    mlabel_impl::SharedTextLayouts::clear();
    // Takes the text as the change left it, so applying the text change once more does nothing to
    // this label.
    auto* fresh = new MLabel(changed->text(), host.get());
    setUp(fresh);
    c.change(fresh);
    const QList<QImage> after = paintedAtEveryRatio(changed);
    // Guards the case: a change that cannot be seen would make the comparisons below pass for
    // nothing.
    EXPECT_NE(after, before);
    EXPECT_EQ(after, paintedAtEveryRatio(fresh));
    EXPECT_EQ(changed->sizeHint(), fresh->sizeHint());
    EXPECT_EQ(changed->heightForWidth(changed->width()), fresh->heightForWidth(fresh->width()));
    if (c.undo) {
      c.undo();
      EXPECT_EQ(changed->sizeHint(), hintBefore);
      EXPECT_EQ(changed->heightForWidth(changed->width()), heightBefore);
      // A global change altered the bystander too, so it is compared only after the undo. For a
      // change to one label it is compared at once, in the other branch.
      EXPECT_EQ(paintedAtEveryRatio(bystander), before);
    } else {
      EXPECT_EQ(paintedAtEveryRatio(bystander), before);
    }
    // The host outlives the loop, so the labels are deleted per case. Deleting a child also
    // removes it from its parent, so the host does not delete it again.
    delete changed;
    delete bystander;
    delete fresh;
  }
}

// Lines are shared only for the same text, font, formats and flags: a key that differs in any
// one gets lines of its own, the same as a store that never saw the first would give.
TEST(SharedTextLayoutsTest, EveryPartOfTheKeyTellsLinesApart) {
  using mlabel_impl::SharedTextLayouts;
  using mlabel_impl::TextLayoutKey;
  QImage normal(1, 1, QImage::Format_ARGB32_Premultiplied);
  // The copy shares its data until it is modified; the two calls below detach it, so the
  // resolution of the first image stays as it was. Neither image is painted on: they only give
  // fonts a resolution.
  QImage doubled = normal;
  doubled.setDotsPerMeterX(normal.dotsPerMeterX() * 2);
  doubled.setDotsPerMeterY(normal.dotsPerMeterY() * 2);
  TextLayoutKey base;
  base.text = QStringLiteral("Ada Lovelace (1815) wrote the first program, \u05E9\u05DC\u05D5\u05DD!\nsecond line");
  base.font = QFont(QApplication::font(), &normal);
  // The resolution is a field of its own and has to be set along with the font, here and in the
  // case that changes it.
  base.fontDpi = QFontMetricsF(base.font).fontDpi();
  base.multilineTextEnabled = true;
  base.wordWrapEnabled = true;
  base.width = 400;
  QTextLayout::FormatRange highlight;
  highlight.start = 0;
  highlight.length = 3;
  highlight.format.setBackground(QColor(0xFFE08A));
  struct Case {
    const char* name;
    std::function<void(TextLayoutKey*)> change;
  };
  const Case cases[] = {
      {"text", [](TextLayoutKey* key) { key->text += QStringLiteral(" more"); }},
      {"font", [](TextLayoutKey* key) { key->font.setPointSize(key->font.pointSize() + 3); }},
      {"font DPI",
       [&](TextLayoutKey* key) {
         // The same font made for a device of twice the resolution: its size in points stays, its
         // size in pixels does not.
         key->font = QFont(key->font, &doubled);
         key->fontDpi = QFontMetricsF(key->font).fontDpi();
       }},
      {"formats", [&](TextLayoutKey* key) { key->formats = {highlight}; }},
      {"single line", [](TextLayoutKey* key) { key->multilineTextEnabled = false; }},
      {"no word wrap",
       [](TextLayoutKey* key) {
         key->wordWrapEnabled = false;
         // Without word wrap the width has no influence on the lines, so the key carries -1
         // instead.
         key->width = -1;
       }},
      {"line limit", [](TextLayoutKey* key) { key->maxLinesCount = 1; }},
      {"width", [](TextLayoutKey* key) { key->width = 200; }},
      {"direction", [](TextLayoutKey* key) { key->direction = Qt::RightToLeft; }},
  };
  // Where each line is and where each of its characters goes, which shows the order they read in.
  const auto linesOf = [](const QTextLayout& layout) {
    QList<QRectF> lines;
    QList<qreal> positions;
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      lines.append(line.naturalTextRect());
      // Line rectangles alone could agree while the reading order differs. The x position of each
      // character tells a right-to-left layout of the mixed text from a left-to-right one.
      for (int at = line.textStart(); at < line.textStart() + line.textLength(); ++at)
        positions.append(line.cursorToX(at));
    }
    return std::make_pair(lines, positions);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLayoutKey changed = base;
    c.change(&changed);
    // The application's direction is set to match the key while its lines are laid out and put
    // back right after, so that the base key is laid out left to right.
    if (changed.direction == Qt::RightToLeft) QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    SharedTextLayouts::clear();
    // Laid out from an empty store, this is the reference for the changed key. The shared pointer
    // keeps the layout alive when the store is emptied below.
    const std::shared_ptr<const QTextLayout> alone = SharedTextLayouts::laidOut(changed);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    SharedTextLayouts::clear();
    const std::shared_ptr<const QTextLayout> first = SharedTextLayouts::laidOut(base);
    // Compares pointers: asking again with an equal key must return the same layout object, not an
    // equal copy.
    EXPECT_EQ(SharedTextLayouts::laidOut(base), first);
    if (changed.direction == Qt::RightToLeft) QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const std::shared_ptr<const QTextLayout> second = SharedTextLayouts::laidOut(changed);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_NE(second, first);
    // A store that already holds the base lines must give the changed key the same result as an
    // empty one.
    EXPECT_EQ(linesOf(*second), linesOf(*alone));
    EXPECT_EQ(second->formats(), changed.formats);
    // Guards the case: the change has to show somewhere. A highlight moves no character, so for
    // that one the difference lies in the formats.
    EXPECT_TRUE(linesOf(*second) != linesOf(*first) || second->formats() != first->formats());
  }
}

TEST_F(MLabelTest, AnEmptyLabelPaintsNothing) {
  MLabel* label = makeLabel(QStringLiteral("Something"));
  label->resize(80, 20);
  // Shows that the label does paint at this size, so the blank picture after clear() is due to the
  // missing text.
  EXPECT_TRUE(hasAnyInk(paintedImage(label)));
  label->clear();
  EXPECT_FALSE(hasAnyInk(paintedImage(label)));
}

}  // namespace
