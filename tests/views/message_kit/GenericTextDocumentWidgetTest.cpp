/*
 * Exercises the widget that shows one text document: measuring, selecting, hit testing, painting,
 * and following its document, layout, font and palette. Most tests drive a lone widget and compare
 * its answers with positions or sizes worked out by hand. The painting tests render into images or
 * record the repainted regions, and the last fixture builds a whole message through the document
 * builder. Measured sizes are remembered between calls, so several tests change the document and
 * ask again to see that no old answer survives.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWidget>

#include "MessageKitTestSupport.h"
#include "look/MPalette.h"
#include "support/QtGuiPrinters.h"
#include "support/Screenshot.h"
#include "views/emoticons/EmoticonUtils.h"
#include "views/message_kit/GenericTextDocumentWidget.h"
#include "views/message_kit/TextDocument.h"
#include "views/message_kit/TextDocumentBuilder.h"
#include "look/EmojiPictures.h"
#include "core/html_util/impl/DocumentImageHandler.h"

#include <climits>
#include <functional>

using text_message_view_kit::GenericTextDocumentWidget;
using text_message_view_kit::TextDocumentBuilder;

namespace generic_text_document_widget_test {

// Long enough to wrap at the widths of 160 and 320 used below, yet without a line break of its
// own, so that height falls as width grows and the unwrapped text is one line.
const QString LongText =
    "The quick brown fox jumps over the lazy dog, and then it keeps running across the "
    "whole meadow until the evening comes and the stars appear one by one.";

TEST(GenericTextDocumentWidgetTest, HeightForWidthIsStableAndLeavesTheWidthAlone) {
  GenericTextDocumentWidget widget;
  // These margins take 20 from the width and 12 from the height. A widget 320 wide therefore lays
  // its text out in 300, and a width of 20 or less leaves no room for text, giving a height of 12.
  widget.setContentsMargins(10, 5, 10, 7);
  widget.setText(LongText);
  // Not yet created: measuring may leave the measured width behind; the answer stays the same.
  const int narrowBefore = widget.heightForWidth(160);
  EXPECT_EQ(widget.heightForWidth(160), narrowBefore);

  widget.resize(320, 100);
  widget.show();
  QCoreApplication::sendPostedEvents();
  const qreal shownWidth = widget.document()->textWidth();
  EXPECT_EQ(shownWidth, 300);
  const int narrow = widget.heightForWidth(160);
  EXPECT_EQ(narrow, narrowBefore);
  // Measuring at 160 must not leave the shown document wrapped at 140, or the next paint would
  // show the text in the wrong width.
  EXPECT_EQ(widget.document()->textWidth(), shownWidth);
  const int wide = widget.heightForWidth(320);
  EXPECT_LT(wide, narrow);
  // Asking for the two widths in turn shows that the answer for one doesn't replace or disturb the
  // answer for the other.
  EXPECT_EQ(widget.heightForWidth(160), narrow);
  EXPECT_EQ(widget.heightForWidth(320), wide);
  EXPECT_EQ(widget.document()->textWidth(), shownWidth);
  // Nothing to lay out in: the margins alone.
  EXPECT_EQ(widget.heightForWidth(20), 12);
  EXPECT_EQ(widget.heightForWidth(0), 12);
  EXPECT_TRUE(widget.hasHeightForWidth());
  // The unwrapped text is one line, wider than any of these.
  const QSize hint = widget.sizeHint();
  EXPECT_GT(hint.width(), 320);
  EXPECT_LT(hint.height(), wide);
  EXPECT_EQ(widget.document()->textWidth(), shownWidth);
}

// Sizes measured at other widths than the shown one are kept for the next ask, and follow every
// change of what is laid out: the text, the font, a picture whose data comes later (as the
// history's web images do), an option of the document.
TEST(GenericTextDocumentWidgetTest, MeasuredSizesFollowTheDocument) {
  GenericTextDocumentWidget widget;
  widget.setHtml("<img src='https://x.example/a.png'> " + LongText);
  widget.resize(320, 100);
  widget.show();
  QCoreApplication::sendPostedEvents();
  const int narrow = widget.heightForWidth(160);
  const QSize hint = widget.sizeHint();
  // The second ask may be answered from the kept size. It has to equal the first, since nothing
  // has changed in between.
  EXPECT_EQ(widget.heightForWidth(160), narrow);
  EXPECT_EQ(widget.sizeHint(), hint);

  // A new cursor stands at position 0, so the text goes in front of the picture, in the same
  // paragraph. The unwrapped line grows as well, which is why the size hint must widen along with
  // the height.
  QTextCursor(widget.document()).insertText(LongText);
  const int longer = widget.heightForWidth(160);
  EXPECT_GT(longer, narrow);
  EXPECT_GT(widget.sizeHint().width(), hint.width());

  QFont big = widget.font();
  big.setPointSizeF(big.pointSizeF() * 2);
  widget.setFont(big);
  const int bigger = widget.heightForWidth(160);
  EXPECT_GT(bigger, longer);

  QImage picture(100, 300, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  widget.document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("https://x.example/a.png")), picture);
  // Adding a resource doesn't lay the text out again by itself; marking a range dirty does. One
  // character at the start is enough although the picture now stands further back, because a
  // paragraph is laid out as a whole.
  widget.document()->markContentsDirty(0, 1);
  const int withPicture = widget.heightForWidth(160);
  // The picture is 300 high. The bound is 200 because the picture's line already had some height
  // before the data came, and only the difference is added.
  EXPECT_GE(withPicture, bigger + 200);

  QTextOption unwrapped = widget.document()->defaultTextOption();
  unwrapped.setWrapMode(QTextOption::NoWrap);
  // Without wrapping, the text beside the picture needs a single line, so the height drops even
  // though neither text nor width changed.
  widget.document()->setDefaultTextOption(unwrapped);
  EXPECT_LT(widget.heightForWidth(160), withPicture);
}

TEST(GenericTextDocumentWidgetTest, SelectionsByRangeAndContent) {
  GenericTextDocumentWidget widget;
  EXPECT_EQ(widget.characterCount(), 0);
  EXPECT_TRUE(widget.isEmpty());
  EXPECT_TRUE(widget.selection().isNull());
  widget.setText("0123456789");
  EXPECT_EQ(widget.characterCount(), 10);
  struct Case {
    int start;
    int length;
    QString selected;  // null: nothing
  };
  // A length of -1 runs to the end, and 0 selects nothing. A start beyond the text selects
  // nothing, while a length that is too long is cut: 8 and 50 give "89". A negative start moves to
  // 0 and keeps its length, so -4 and 2 give "01".
  for (const Case& c : {Case{3, -1, "3456789"}, Case{5, 0, QString()}, Case{1000, 5, QString()}, Case{2, 3, "234"},
                        Case{8, 50, "89"}, Case{-4, 2, "01"}}) {
    widget.select(c.start, c.length);
    EXPECT_EQ(widget.selection(), c.selected) << c.start << "," << c.length;
    // Qt compares a null string equal to an empty one, so this line, not the one above, tells
    // whether a selection exists.
    EXPECT_EQ(widget.hasSelection(), !c.selected.isNull());
  }
  widget.selectAll();
  EXPECT_EQ(widget.selection(), "0123456789");
  widget.setText("other");
  EXPECT_FALSE(widget.hasSelection());
  // A cursor of another document has positions that mean nothing in the shown one. The widget must
  // ignore it rather than take over its range.
  QTextDocument foreign;
  foreign.setPlainText("foreign");
  QTextCursor cursor(&foreign);
  cursor.select(QTextCursor::Document);
  widget.setTextCursor(cursor);
  EXPECT_FALSE(widget.hasSelection());
}

TEST(GenericTextDocumentWidgetTest, HitTestsFindPositionsWordsAndImages) {
  GenericTextDocumentWidget widget;
  widget.resize(400, 200);
  widget.show();
  widget.setHtml(
      "<p>alpha beta <a href='https://x.example'>gamma</a></p>"
      "<ul><li>listed item</li></ul>"
      "<p><img src='" +
      message_kit_test::pngDataUrl(QSize(30, 20), Qt::red) + "'></p>");
  const QString text = widget.plainText();
  for (const int position : {0, 3, int(text.indexOf("beta")), int(text.indexOf("item"))}) {
    // The coordinate is the top left corner of a character. One pixel right and three down lands
    // inside it, so that the hit test can't fall to the neighbour before it or the line above.
    const QPoint point = widget.coordForPos(position) + QPoint(1, 3);
    EXPECT_EQ(widget.posForCoord(point, Qt::FuzzyHit), position) << position;
  }
  widget.selectWordAt(widget.coordForPos(int(text.indexOf("beta")) + 1) + QPoint(0, 3));
  EXPECT_EQ(widget.selection(), "beta");
  // A point outside the text finds no word, and this also drops "beta", which was selected just
  // before.
  widget.selectWordAt(QPoint(-5, -5));
  EXPECT_FALSE(widget.hasSelection());
  EXPECT_EQ(widget.anchorAtCoord(widget.coordForPos(int(text.indexOf("gamma")) + 2) + QPoint(0, 3)),
            "https://x.example");
  EXPECT_TRUE(widget.anchorAtCoord(widget.coordForPos(1) + QPoint(0, 3)).isEmpty());
  // The picture takes one object character in the text, so its place is found by that character
  // and not by searching for a string.
  const int image = message_kit_test::positionOfObject(widget.document());
  EXPECT_EQ(widget.imageUrlAtCoord(widget.coordForPos(image) + QPoint(5, 5)).scheme(), "data");
  EXPECT_TRUE(widget.imageUrlAtCoord(widget.coordForPos(1) + QPoint(0, 3)).isEmpty());
  // The points lie at positions 2 and 8 of "alpha beta", so the six characters from the first "p"
  // up to the "t" are selected.
  widget.select(widget.coordForPos(2) + QPoint(0, 3), widget.coordForPos(8) + QPoint(0, 3));
  EXPECT_EQ(widget.selection(), "pha be");
  // With a point and a number, the number gives the direction: -1 selects from the point back to
  // the start, here the six characters before "beta". A later test uses 1 for the way to the end.
  widget.select(widget.coordForPos(6) + QPoint(0, 3), -1);
  EXPECT_EQ(widget.selection(), "alpha ");
}

TEST(GenericTextDocumentWidgetTest, TheUserSelectionIsPaintedAboveExtraSelections) {
  GenericTextDocumentWidget widget;
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
  palette.setColor(QPalette::Base, Qt::white);
  widget.setPalette(palette);
  widget.resize(300, 40);
  // The space between the two letters is blank, so a pixel sampled there shows the background of a
  // selection and not part of a glyph.
  widget.setText("x                    x");
  widget.show();
  QTextCursor hit(widget.document());
  hit.setPosition(1);
  // The extra selection covers 1 to 12 and the user's selection below covers 8 to 16. They overlap
  // from 8 to 12, which leaves red alone before, blue alone after, and plain text from 16 on.
  hit.setPosition(12, QTextCursor::KeepAnchor);
  QTextCharFormat hitFormat;
  hitFormat.setBackground(QColor(255, 0, 0));
  widget.setExtraSelections({{hit, hitFormat}});
  widget.select(8, 8);
  const QImage picture = widget.grab().toImage();
  writeScreenshot(picture, "selections");
  const int y = widget.coordForPos(0).y() + 3;
  const auto colorBetween = [&](int from, int to) {
    // Samples halfway between two positions, away from the borders where one background meets the
    // next.
    return picture.pixelColor((widget.coordForPos(from).x() + widget.coordForPos(to).x()) / 2, y);
  };
  EXPECT_EQ(colorBetween(3, 4), QColor(255, 0, 0));   // search hit alone
  EXPECT_EQ(colorBetween(9, 10), QColor(0, 0, 255));  // both: the user's selection on top
  EXPECT_EQ(colorBetween(14, 15), QColor(0, 0, 255));
  EXPECT_NE(colorBetween(18, 19), QColor(0, 0, 255));
  EXPECT_NE(colorBetween(18, 19), QColor(255, 0, 0));
}

TEST(GenericTextDocumentWidgetTest, EmoticonObjectsAreNoImagesAndColoursAndFontsApply) {
  GenericTextDocumentWidget widget;
  widget.resize(300, 60);
  widget.show();
  widget.setText(QString::fromUtf8("look \xF0\x9F\x98\x80 here"));
  EmoticonUtils::prepareDocument(widget.document(), &widget);
  // The emoji is two UTF-16 units in the string and becomes one object character. It follows "look
  // ", so it stands at position 5.
  EmoticonUtils::substituteAll(widget.document());
  const int object = message_kit_test::positionOfObject(widget.document());
  ASSERT_EQ(object, 5);
  // The picture of an emoticon is an object of its own kind. It must not answer as an image, or it
  // would be treated like a picture sent in the message.
  EXPECT_TRUE(widget.imageUrlAtCoord(widget.coordForPos(object) + QPoint(3, 3)).isEmpty());
  writeScreenshot(&widget, "emoticon-object");

  widget.setTextColor(QColor(0, 160, 0));
  const QImage green = widget.grab().toImage();
  bool sawGreen = false;
  for (int x = 0; x < widget.coordForPos(4).x() && !sawGreen; ++x) {
    // Searches only the part left of position 4, which holds "look". One pixel of the pure colour
    // is enough, as smoothed glyph edges are mixed with the background.
    for (int y = 0; y < green.height() && !sawGreen; ++y) sawGreen = green.pixelColor(x, y) == QColor(0, 160, 0);
  }
  EXPECT_TRUE(sawGreen);
  QFont bigger = widget.font();
  bigger.setPointSize(bigger.pointSize() * 2);
  widget.setFont(bigger);
  EXPECT_EQ(widget.document()->defaultFont(), bigger);
  widget.setGlyphsCacheEnabled(true);
  EXPECT_TRUE(widget.document()->begin().layout()->cacheEnabled());
  widget.setText("a new block\nand another");
  // The setting has to reach blocks made after it was given, not just those present at the time;
  // the last block of a new two-line text shows that.
  EXPECT_TRUE(widget.document()->lastBlock().layout()->cacheEnabled());
}

// What a document widget painted before it shared palettes and left the clip of a one-rectangle
// region to the painter: its palette copied and given the text colour, and the clip of the paint's
// bounds. Painted in a paint event of its own, under the same clip of the painter's.
class FormerlyPaintedDocument : public QWidget {
 public:
  FormerlyPaintedDocument(GenericTextDocumentWidget* shown, const QTextCursor& selection)
      : m_shown(shown), m_selection(selection) {
    // Both widgets need the same size, since the images rendered from them are compared pixel by
    // pixel.
    resize(shown->size());
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setFont(m_shown->document()->defaultFont());
    painter.setClipRect(event->rect());
    QAbstractTextDocumentLayout::PaintContext context;
    // A position of -1 draws no text cursor.
    context.cursorPosition = -1;
    context.palette = m_shown->palette();
    // An invalid colour means none was given, and then the palette's own text colour stays.
    if (m_shown->textColor().isValid())
      context.palette.setBrush(QPalette::All, QPalette::Text, QBrush(m_shown->textColor()));
    const QPoint origin = m_shown->contentsRect().topLeft();
    // The layout draws in document coordinates, but the painter isn't moved yet, so the clip is
    // shifted by hand. With margins of 4 and 3, a clip starting at (0, 0) becomes one starting at
    // (-4, -3). Doing this after the translate below would shift it twice.
    context.clip = painter.clipBoundingRect().translated(-origin);
    if (m_selection.hasSelection()) {
      QTextCharFormat own;
      // Takes the active colours whatever the state of the widget, so a selection in a window
      // without focus or in a disabled widget looks the same.
      own.setBackground(m_shown->palette().brush(QPalette::Active, QPalette::Highlight));
      own.setForeground(m_shown->palette().brush(QPalette::Active, QPalette::HighlightedText));
      context.selections.append({m_selection, own});
    }
    painter.translate(origin);
    m_shown->document()->documentLayout()->draw(&painter, context);
  }

 private:
  GenericTextDocumentWidget* m_shown;
  QTextCursor m_selection;
};

// Renders part of a widget into an image of its size times the ratio: 260 by 90 at 1.5 gives 390
// by 135 pixels. The image is filled with one fixed colour first, so that pixels left unpainted
// compare equal. The empty flags leave out the window background and the children, which keeps the
// comparison to what the widget itself draws.
QImage renderedAt(QWidget* widget, double ratio, const QRect& rect) {
  QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(0xd0, 0x70, 0x40));
  widget->render(&image, QPoint(), QRegion(rect), QWidget::RenderFlags());
  return image;
}

// Documents of equal palettes and text colours share what they are drawn in; each paints as it
// painted with a palette of its own: in light and dark, in every colour given and none, disabled,
// selected, right to left, at ratios 1, 1.5 and 2, whole and in part.
TEST(GenericTextDocumentWidgetTest, EachDocumentPaintsInItsPaletteAndTextColourAsWithAPaletteOfItsOwn) {
  // The cases fill these fields by position, so a new field belongs at the end with a default, or
  // the existing rows would change their meaning.
  struct Case {
    const char* name;
    bool dark;
    QColor textColor;
    bool disabled = false;
    bool selected = false;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    double ratio = 1.0;
    bool part = false;
  };
  const Case cases[] = {
      {"light, own colour", false, QColor()},
      {"light, green", false, QColor(0, 160, 0)},
      {"light, red", false, QColor(200, 0, 0)},
      {"dark, green", true, QColor(0, 160, 0)},
      {"light, green, disabled", false, QColor(0, 160, 0), true},
      {"light, green, selected", false, QColor(0, 160, 0), false, true},
      {"dark, red, selected, right to left", true, QColor(200, 0, 0), false, true, Qt::RightToLeft},
      {"light, green, ratio 1.5", false, QColor(0, 160, 0), false, false, Qt::LeftToRight, 1.5},
      {"dark, red, selected, ratio 2", true, QColor(200, 0, 0), false, true, Qt::LeftToRight, 2.0},
      {"light, green, in part, ratio 1.5", false, QColor(0, 160, 0), false, true, Qt::LeftToRight, 1.5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MPalette palette;
    if (c.dark) palette.setDarkColors(QColor(0x808080));
    QWidget host;
    palette.setInstanceOn(&host);
    host.setPalette(palette.qpalette());
    host.setLayoutDirection(c.direction);
    // Two documents in one palette, painted in turn, share what they are drawn in.
    for (int copy = 0; copy < 2; ++copy) {
      GenericTextDocumentWidget widget(&host);
      widget.setContentsMargins(4, 3, 5, 2);
      // Disabled widgets draw from another colour group of the palette, so the shared drawing
      // state must tell them apart from enabled ones.
      widget.setEnabled(!c.disabled);
      widget.resize(260, 90);
      widget.setText(LongText + " https://example.com/page");
      widget.setTextColor(c.textColor);
      QTextCursor selection(widget.document());
      if (c.selected) {
        widget.select(10, 30);
        // Mirrors select(10, 30) as a cursor from 10 to 40, because the comparison widget draws
        // its selection from a cursor of its own.
        selection.setPosition(10);
        selection.setPosition(40, QTextCursor::KeepAnchor);
      }
      // The partial rectangle starts and ends inside the text, so glyphs are cut at its edges, and
      // at ratio 1.5 those edges don't all fall on whole pixels.
      const QRect rect = c.part ? QRect(17, 9, 150, 41) : widget.rect();
      const QImage painted = renderedAt(&widget, c.ratio, rect);
      FormerlyPaintedDocument former(&widget, selection);
      // Both images must match for each of the two copies: the second may use what the first left
      // behind, and a wrong reuse would show there.
      EXPECT_TRUE(painted == renderedAt(&former, c.ratio, rect)) << copy;
    }
  }
}

// Remembers what each paint event was asked to repaint.
class PaintRecordingWidget : public GenericTextDocumentWidget {
 public:
  QList<QRegion> painted;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // Noted before the base class paints, so the list holds what was asked for and the widget
    // still draws as usual.
    painted.append(event->region());
    GenericTextDocumentWidget::paintEvent(event);
  }
};

TEST(GenericTextDocumentWidgetTest, LayoutUpdatesRepaintTheirPlaceBesideTheMargins) {
  PaintRecordingWidget widget;
  widget.setContentsMargins(10, 5, 10, 7);
  widget.setText(LongText);
  widget.resize(320, 100);
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  struct Case {
    // In document coordinates, whose origin is the corner inside the margins; the expected
    // rectangle is in widget coordinates, moved by 10 and 5. For example, (2.5, 1.5, 10, 4)
    // becomes 12.5 to 22.5 across and 6.5 to 10.5 down, which rounds outwards to (12, 6, 11, 5). A
    // right edge of INT_MAX moved by 10 no longer fits an int, so it has to be cut to the widget
    // before it is rounded.
    QRectF inDocument;
    QRect repainted;
  };
  // The layout asks for the whole document with sides of INT_MAX: all of the widget from the
  // document's corner on.
  for (const Case& c : {Case{QRectF(0, 0, INT_MAX, INT_MAX), QRect(10, 5, 310, 95)},
                        Case{QRectF(0, 0, 50, 10), QRect(10, 5, 50, 10)},
                        Case{QRectF(2.5, 1.5, 10, 4), QRect(12, 6, 11, 5)},
                        Case{QRectF(-100, -100, 20000, 20000), QRect(0, 0, 320, 100)}}) {
    SCOPED_TRACE(testing::PrintToString(c.repainted));
    // Paints at once what is still pending, and the record is then cleared, so that the next entry
    // comes from the signal alone.
    widget.repaint();
    widget.painted.clear();
    emit widget.document()->documentLayout()->update(c.inDocument);
    // An update is only scheduled by the signal and painted later from the event loop, so the test
    // has to wait for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !widget.painted.isEmpty(); }, 5000));
    EXPECT_EQ(widget.painted.first().boundingRect(), c.repainted);
    // A bounding rectangle alone would also fit a region of several pieces; one rectangle shows
    // that exactly the asked place was repainted.
    EXPECT_EQ(widget.painted.first().rectCount(), 1);
  }
}

// The widget follows whichever layout its document has: the one it came with, and one given to
// it later (the widget reconnects, and the document registers its object handlers with it).
TEST(GenericTextDocumentWidgetTest, TheShownDocumentsLayoutIsFollowedAlsoWhenReplaced) {
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "a replacement layout" : "the first layout");
    PaintRecordingWidget widget;
    widget.setContentsMargins(10, 5, 10, 7);
    widget.setText(LongText);
    widget.resize(320, 100);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QTextDocument* document = widget.document();
    if (replaced) {
      QAbstractTextDocumentLayout* first = document->documentLayout();
      // Laid out as the first one was: only the handlers and connections are new.
      document->setDocumentLayout(new QPlainTextDocumentLayout(document));
      // The new layout was created before the old one was deleted, so their addresses differ. The
      // old pointer is only compared here and must not be used any more.
      ASSERT_NE(document->documentLayout(), first);
    }
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    // Handlers are registered with a layout and not with the document, so a replacement starts
    // without them. Emoji and images would be left blank if they weren't registered again.
    EXPECT_EQ(layout->handlerForObject(text_message_view_kit::EmojiPictureObject),
              EmojiPictures::instance());
    EXPECT_NE(dynamic_cast<safe_text_document_impl::DocumentImageHandler*>(
                  layout->handlerForObject(QTextFormat::ImageObject)),
              nullptr);

    struct Case {
      const char* signal;
      std::function<void()> emitIt;
      QRect repainted;
    };
    // The place of a block is known only to the layout, so the expected rectangle is derived from
    // it: moved by the margins, cut to the widget's 320 by 100, and rounded outwards.
    const QRectF firstBlock = layout->blockBoundingRect(document->begin());
    for (const Case& c :
         {Case{"update", [&] { emit layout->update(QRectF(0, 0, 50, 10)); }, QRect(10, 5, 50, 10)},
          Case{"updateBlock", [&] { emit layout->updateBlock(document->begin()); },
               (firstBlock.translated(10, 5) & QRectF(0, 0, 320, 100)).toAlignedRect()}}) {
      SCOPED_TRACE(c.signal);
      widget.repaint();
      widget.painted.clear();
      c.emitIt();
      ASSERT_TRUE(QTest::qWaitFor([&] { return !widget.painted.isEmpty(); }, 5000));
      EXPECT_EQ(widget.painted.first().boundingRect(), c.repainted);
    }

    // A paragraph added behind the widget's back (the document's and the layout's signals
    // blocked) changes its height once the layout says the size changed.
    const int before = widget.heightForWidth(160);
    {
      // The blockers end with this scope. They must be gone before the signal below is emitted,
      // since a blocked layout would swallow it.
      const QSignalBlocker blocked(document);
      const QSignalBlocker layoutBlocked(layout);
      QTextCursor cursor(document);
      cursor.insertText(LongText);
      cursor.insertBlock();
    }
    // The only notice the widget gets of the new paragraph. The height for 160 was measured just
    // before, so a larger answer shows that the signal made the widget drop the kept size.
    emit layout->documentSizeChanged(layout->documentSize());
    EXPECT_GT(widget.heightForWidth(160), before);
  }
}

// The cursor of the user's selection is made on whichever document is shown when something is
// first selected; before that the widget's cursor stands at the start of its document.
TEST(GenericTextDocumentWidgetTest, EachWayOfSelectingSelectsInTheShownDocument) {
  GenericTextDocumentWidget widget;
  widget.resize(400, 200);
  widget.show();
  struct Case {
    const char* name;
    std::function<void(GenericTextDocumentWidget&)> select;
    QString selected;
  };
  // Lands one pixel right of and three below the corner of a character, so that the point belongs
  // to that character.
  const auto at = [](GenericTextDocumentWidget& w, int position) { return w.coordForPos(position) + QPoint(1, 3); };
  for (const Case& c : {
           Case{"a range", [](GenericTextDocumentWidget& w) { w.select(6, 4); }, "beta"},
           Case{"all", [](GenericTextDocumentWidget& w) { w.selectAll(); }, "alpha beta gamma"},
           Case{"a word", [&](GenericTextDocumentWidget& w) { w.selectWordAt(at(w, 12)); }, "gamma"},
           Case{"between points", [&](GenericTextDocumentWidget& w) { w.select(at(w, 2), at(w, 8)); }, "pha be"},
           Case{"to the end", [&](GenericTextDocumentWidget& w) { w.select(at(w, 11), 1); }, "gamma"},
       }) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh document, so the cursor left by the case before can't be reused: it
    // belonged to the document just replaced.
    auto* document = new text_message_view_kit::TextDocument(&widget);
    document->setPlainText("alpha beta gamma");
    widget.setDocument(document);
    EXPECT_FALSE(widget.hasSelection());
    EXPECT_EQ(widget.textCursor().document(), document);
    // Asked before anything is selected, the cursor must already belong to the new document and
    // not to the one shown earlier.
    EXPECT_EQ(widget.textCursor().position(), 0);
    c.select(widget);
    EXPECT_EQ(widget.selection(), c.selected);
    EXPECT_EQ(widget.textCursor().document(), document);
    EXPECT_EQ(widget.textCursor().selectedText(), c.selected);
    widget.clearSelection();
    EXPECT_FALSE(widget.hasSelection());
  }
}

TEST(GenericTextDocumentWidgetTest, ADeletedForeignDocumentFallsBackToAnEmptyOne) {
  GenericTextDocumentWidget widget;
  // Counts the changes over the whole test: one for showing the foreign document, one for its
  // deletion, one for the null document, two for the next foreign document and its replacement.
  // That makes five, and the last deletion must add none.
  QSignalSpy changed(&widget, &GenericTextDocumentWidget::documentChanged);
  auto* foreign = new QTextDocument();
  foreign->setPlainText("foreign");
  widget.setDocument(foreign);
  EXPECT_EQ(widget.plainText(), "foreign");
  // The widget doesn't own this document and has to notice its end by itself. It then makes an
  // empty one as its own child, so document() doesn't return null.
  delete foreign;
  EXPECT_NE(widget.document(), nullptr);
  EXPECT_EQ(widget.document()->parent(), &widget);
  EXPECT_TRUE(widget.isEmpty());
  EXPECT_EQ(changed.count(), 2);
  // Its own documents are deleted when replaced, and their end makes no other one.
  QPointer<QTextDocument> own = widget.document();
  widget.setDocument(nullptr);
  // Checked without running the event loop, so the replaced document has to be deleted at once and
  // not later.
  EXPECT_TRUE(own.isNull());
  EXPECT_EQ(changed.count(), 3);
  EXPECT_EQ(widget.findChildren<QTextDocument*>(Qt::FindDirectChildrenOnly).size(), 1);
  // A foreign document replaced stays, and its later end leaves the widget's document alone.
  auto* replaced = new QTextDocument();
  widget.setDocument(replaced);
  widget.setDocument(nullptr);
  QTextDocument* shown = widget.document();
  EXPECT_EQ(changed.count(), 5);
  delete replaced;
  // The widget must have stopped listening to the foreign document when it was replaced. Otherwise
  // its end would swap out the document shown now.
  EXPECT_EQ(widget.document(), shown);
  EXPECT_EQ(changed.count(), 5);
  EXPECT_EQ(widget.findChildren<QTextDocument*>(Qt::FindDirectChildrenOnly).size(), 1);
}

TEST(GenericTextDocumentWidgetTest, AShownDocumentIsLaidOutInTheWidgetsFont) {
  QFont large = QApplication::font();
  large.setPointSize(large.pointSize() * 3);
  QFont small = QApplication::font();
  // Halved but kept at 4 points or more, so that a small application font still gives a usable
  // size.
  small.setPointSize(qMax(4, small.pointSize() / 2));
  struct Case {
    const char* name;
    // The document's font before it is shown, from the widget's font before it is changed.
    std::function<QFont(const QFont& widgetFont)> documentFont;
    bool widgetFontChangedAfterwards;
  };
  // The second font equals the widget's but is built separately, and the last one was right when
  // the document got it and is outdated when the document is shown. A shortcut for equal fonts
  // must still end in the right layout for each.
  const QList<Case> cases = {
      {"the widget's own font", [](const QFont& widgetFont) { return widgetFont; }, false},
      {"an equal font of its own", [](const QFont& widgetFont) { return QFont(widgetFont.family(), widgetFont.pointSize()); }, false},
      {"another font", [&](const QFont&) { return small; }, false},
      {"the widget's font, which changed since", [](const QFont& widgetFont) { return widgetFont; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GenericTextDocumentWidget widget;
    widget.setFont(large);
    widget.resize(400, 100);
    auto* document = new text_message_view_kit::TextDocument(&widget);
    document->setDefaultFont(c.documentFont(widget.font()));
    document->setPlainText("Sized text");
    // Has to come after the document got its font and before it is shown, which makes the
    // document's font the outdated one.
    if (c.widgetFontChangedAfterwards) widget.setFont(small);
    widget.setDocument(document);
    EXPECT_EQ(document->defaultFont(), widget.font());
    // Measuring makes sure that the text is laid out; before that the first block may have no line
    // to read.
    ASSERT_GT(widget.heightForWidth(400), 0);
    const QTextLine line = document->begin().layout()->lineAt(0);
    ASSERT_TRUE(line.isValid());
    // An equal default font doesn't prove that the lines were laid out with it. The ascent of the
    // first line does, measured for the same widget so that both use its resolution.
    EXPECT_DOUBLE_EQ(line.ascent(), QFontMetricsF(widget.font(), &widget).ascent());
  }
}

class GenericTextDocumentWidgetMessageTest : public message_kit_test::MessageKitEngineTest {
 protected:
  // A message with a link, a mention, an emoji run and an image, in a host of the given palette.
  QImage renderMessage(bool dark, QWidget* host, GenericTextDocumentWidget** shown) {
    // Changes the fixture's palette for good, so a test that renders both must do the light one
    // first.
    if (dark) m_palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    m_palette.setInstanceOn(host);
    host->setPalette(m_palette.qpalette());
    // Lets the host paint the palette's background, which the grabbed picture would otherwise
    // lack.
    host->setAutoFillBackground(true);
    auto* widget = new GenericTextDocumentWidget(host);
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(widget);
    TextDocumentBuilder builder(engine(), &m_handler, widget);
    const QString html =
        "<p>Hi @user#6, the plan is on <a href='https://wiki.example/plan'>https://wiki.example/plan</a> " +
        QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x8E\xAF\xF0\x9F\x91\x8D") +
        " and here is the chart: <img src='chart.png'> done.</p>";
    widget->setDocument(
        builder.createMessageBodyTextDocument(message_kit_test::message(html, TextMarkupType::TextHtml)));
    host->resize(360, 10);
    // The height depends on the width, so the width of 360 is fixed first and the layout is then
    // asked what height it needs. Of the 360, the layout's margins leave 344 for the text.
    host->resize(360, layout->totalHeightForWidth(360));
    host->show();
    *shown = widget;
    return host->grab().toImage();
  }

  // The palette and the image handler are handed out by pointer or set on the host. As members of
  // the fixture they outlive the widgets that a test creates in its own body.
  MPalette m_palette;
  message_kit_test::PlaceholderImageHandler m_handler;
};

TEST_F(GenericTextDocumentWidgetMessageTest, AMessageInLightAndDark) {
  for (const bool dark : {false, true}) {
    QWidget host;
    GenericTextDocumentWidget* widget = nullptr;
    const QImage picture = renderMessage(dark, &host, &widget);
    writeScreenshot(picture, dark ? "message-dark" : "message-light");
    const QString text = widget->plainText();
    const QColor link = dark ? QColor(0x54A9F3) : QColor(0x168ACD);
    // The source says "@user#6" and the shown text "@bob": the mention is replaced by a name and
    // carries a link to the user. The offset of 1 points past the "@" into the name.
    EXPECT_EQ(widget->anchorAtCoord(widget->coordForPos(int(text.indexOf("@bob")) + 1) + QPoint(0, 4)),
              "quelda:///user/6");
    EXPECT_EQ(message_kit_test::formatAt(widget->document(), int(text.indexOf("wiki"))).foreground().color(), link);
    // The image stands on its own line, drawn by the host's handler.
    const int image = message_kit_test::positionOfObject(widget->document());
    // Positions are given in the widget's coordinates, but the picture was grabbed from the host,
    // so the point is mapped first.
    const QPoint imageTopLeft = widget->mapTo(&host, widget->coordForPos(image));
    EXPECT_EQ(picture.pixelColor(imageTopLeft + QPoint(40, 20)), QColor(0x9e, 0x9e, 0x9e));
    // The image takes a line to itself, so text stands above and below it; the bound asks for
    // three lines of text besides the image and the margins of 8 at the top and bottom.
    EXPECT_GE(host.height(), 48 + 16 + 3 * widget->fontMetrics().height());
  }
}

TEST_F(GenericTextDocumentWidgetMessageTest, LinksFollowThePaletteUnlessColouredOtherwise) {
  QWidget host;
  GenericTextDocumentWidget* widget = nullptr;
  renderMessage(false, &host, &widget);
  QTextCursor cursor(widget->document());
  cursor.movePosition(QTextCursor::End);
  QTextCharFormat own;
  own.setAnchor(true);
  own.setAnchorHref("https://own.example");
  // This link has a colour unlike the palette's link colour, which marks it as one that a change
  // of palette must leave alone.
  own.setForeground(QColor(0xaa, 0x00, 0xaa));
  cursor.insertText(" own", own);
  // The widget starts from the application palette's link colour; the builder's colour is the
  // one the widget palette carries.
  widget->setLinksColor(QColor(0x168ACD));
  // Changing the palette object alone doesn't reach the widget; the setPalette call below hands
  // over the new colours and makes the links change.
  m_palette.setDarkColors(QColor(0x80, 0x80, 0x80));
  widget->setPalette(m_palette.qpalette());
  const QString text = widget->plainText();
  EXPECT_EQ(message_kit_test::formatAt(widget->document(), int(text.indexOf("wiki"))).foreground().color(),
            QColor(0x54A9F3));
  // The mention is a link as well, so it has to change together with the web address.
  EXPECT_EQ(message_kit_test::formatAt(widget->document(), int(text.indexOf("@bob"))).foreground().color(),
            QColor(0x54A9F3));
  // The search text begins with a space to match the inserted word only, and the offset of 1 moves
  // from that space to the first letter.
  EXPECT_EQ(message_kit_test::formatAt(widget->document(), int(text.indexOf(" own")) + 1).foreground().color(),
            QColor(0xaa, 0x00, 0xaa));
}

}  // namespace generic_text_document_widget_test

#include "tests/views/message_kit/moc_MessageKitTestSupport.cpp"
