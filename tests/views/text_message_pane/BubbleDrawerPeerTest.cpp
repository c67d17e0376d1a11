// What a bubble paints against the plain computation: the drawer's border picture against
// qDrawBorderPixmap over the same template, for pictures and targets of every shape and ratio and
// for one picture painted at edges of every length in turn, and
// the bubbles of a history (own and others', with and without tail, issue, meeting, unread, edited,
// accented, light and dark, narrow and wide) against their template drawn anew without the shared
// pictures; a palette change reaches bubbles shown and bubbles made after it.
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <qdrawutil.h>

#include "HistoryPaneTestSupport.h"
#include "look/MPalette.h"
#include "view_util/EntityAccents.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"
#include "views/text_message_widget/impl/TextMessageBubbleDrawer.h"

namespace bubble_drawer_peer_test {

using history_pane_test::HistoryPaneFixture;
using history_pane_test::localMorning;
using text_message_widget_impl::BubbleBorderPicture;
using text_message_widget_impl::TextMessageBubble;

// A background of every colour, so that a translucent pixel painted twice or not at all shows.
QImage noisyImage(const QSize& logicalSize, double ratio, QImage::Format format) {
  // The size is in device pixels, rounded: a logical 15 x 11 at ratio 1.5 is 22.5 x 16.5 and
  // becomes 23 x 17.
  QImage image((QSizeF(logicalSize) * ratio).toSize(), format);
  // The fixed seed makes two calls of one size, ratio and format return the same noise. Comparing
  // images painted in separate calls depends on it: with a fresh seed they would differ wherever
  // the background shows through.
  QRandomGenerator random(7);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Full alpha keeps the value valid in both formats used here: a premultiplied colour may not
    // exceed its alpha, and 255 allows any random colour.
    for (int x = 0; x < image.width(); ++x) line[x] = random.generate() | 0xFF000000;
  }
  image.setDevicePixelRatio(ratio);
  return image;
}

// The first differing pixel, for the failure message; empty when the images are equal.
QString firstDifference(const QImage& actual, const QImage& expected) {
  if (actual == expected) return QString();
  // This has to come before the loops, which take their bounds from the actual image and would
  // read outside a smaller expected one.
  if (actual.size() != expected.size()) return QStringLiteral("sizes differ");
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      if (actual.pixel(x, y) != expected.pixel(x, y))
        return QStringLiteral("(%1, %2): %3 instead of %4")
            .arg(x)
            .arg(y)
            .arg(actual.pixel(x, y), 8, 16)
            .arg(expected.pixel(x, y), 8, 16);
    }
  }
  return QString();
}

// --- The border picture ---

enum class Picture { Bubble, Opaque, SpeckledCenter, TranslucentCenter, Clear };

// A template of 40 x 30 logical pixels with margins of 12, 10, 14 and 11.
QPixmap templatePicture(Picture kind, double ratio) {
  // At ratio 1.5 this is 60 x 45 device pixels. With the ratio set on the pixmap, the painter
  // takes logical coordinates, so the shapes below are written once, in 40 x 30, for all ratios.
  QPixmap picture((QSizeF(40, 30) * ratio).toSize());
  picture.setDevicePixelRatio(ratio);
  // A new pixmap has undefined contents, so it must be filled before anything translucent goes
  // over it. Picture::Clear adds nothing and stays as this leaves it.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  switch (kind) {
    case Picture::Bubble: {
      // A tailed, rounded shape over a soft shadow, with a band on top, as a bubble has.
      QPainterPath path;
      // The tail runs from its tip at (2, 1) to (8, 9), inside the 12 x 10 top left corner, which
      // is not stretched as long as the target has room for its margins.
      path.moveTo(2, 1);
      path.lineTo(8, 9);
      path.arcTo(QRectF(8, 20, 12, 8), 180, 90);
      path.arcTo(QRectF(26, 20, 12, 8), 270, 90);
      path.arcTo(QRectF(26, 3, 12, 8), 0, 90);
      path.closeSubpath();
      // Wider strokes get more alpha, 2.5, 3.125 and 4 pixels for 4, 9 and 16, and they overlap,
      // so the shadow has many faint levels at which a rounding difference in blending shows.
      for (const int alpha : {4, 9, 16}) {
        painter.setPen(QPen(QColor(0, 0, 0, alpha), 2.0 + alpha / 8.0));
        painter.drawPath(path);
      }
      painter.fillPath(path, QColor(0xEFFDDE));
      // The band is the same path filled again under a clip, so it follows the outline. Its 5
      // pixels lie within the top margin of 10.
      painter.setClipRect(QRectF(0, 0, 40, 5));
      painter.fillPath(path, QColor(0x2F4460));
      break;
    }
    case Picture::Opaque:
      painter.fillRect(QRectF(0, 0, 40, 30), QColor(0x202F40));
      // The top and right edges get colours of their own, so that an edge taken from the wrong
      // side or stretched along the wrong axis gives other pixels.
      painter.fillRect(QRectF(0, 0, 40, 3), QColor(0xFFC090));
      painter.fillRect(QRectF(36, 0, 4, 30), QColor(0xD8F0B1));
      break;
    case Picture::SpeckledCenter:
      painter.fillRect(QRectF(0, 0, 40, 30), QColor(0xFFFFFF));
      // The pixel at (20, 15) lies in the centre part, which spans 12 to 26 across and 10 to 19
      // down. The centre is thus almost, but not quite, of one colour, and painting it as a plain
      // fill would lose the speck.
      painter.fillRect(QRectF(20, 15, 1, 1), QColor(0x000001));
      break;
    case Picture::TranslucentCenter:
      painter.fillRect(QRectF(0, 0, 40, 30), QColor(0x20, 0x40, 0x60, 0x80));
      // This blends over the first fill instead of replacing it. It covers the whole centre part,
      // which is therefore of one colour but still lets the background through.
      painter.fillRect(QRectF(4, 4, 32, 22), QColor(0x94, 0x60, 0x2C, 0x40));
      break;
    case Picture::Clear:
      break;
  }
  return picture;
}

TEST(BubbleBorderPictureTest, PaintsThePixelsOfQDrawBorderPixmap) {
  const QMargins margins(12, 10, 14, 11);
  const QList<Picture> pictures = {Picture::Bubble, Picture::Opaque, Picture::SpeckledCenter,
                                   Picture::TranslucentCenter, Picture::Clear};
  const struct {
    const char* name;
    QSize size;
  } targets[] = {{"tiny", QSize(9, 7)},
                 {"margins only", QSize(26, 21)},
                 {"one pixel of centre", QSize(27, 22)},
                 {"message", QSize(310, 87)},
                 {"huge", QSize(1200, 700)}};
  for (const double ratio : {1.0, 2.0, 1.5}) {
    for (const auto& target : targets) {
      for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        // The background is 6 x 4 larger than the target, which sits at (3, 2). That leaves a rim
        // of 3 columns and 2 rows on either side, where paint that strays outside the target is
        // caught.
        const QRect targetRect(QPoint(3, 2), target.size);
        const QImage background = noisyImage(target.size + QSize(6, 4), ratio, format);
        for (const Picture kind : pictures) {
          // An empty rectangle stands for no clip. The other cuts off the target's first two
          // columns and first row, and the right and bottom of the larger targets too.
          for (const QRect& clip : {QRect(), QRect(5, 3, 200, 40)}) {
            SCOPED_TRACE(testing::Message() << target.name << ", picture " << int(kind) << ", ratio " << ratio
                                            << ", clip " << !clip.isEmpty() << ", format " << int(format));
            const QPixmap picture = templatePicture(kind, ratio);
            // Source margins count the picture's device pixels, while the target's are logical. At
            // ratio 1.5 they are 18, 15, 21 and 17, the last rounded up from 16.5.
            const QMargins source(qRound(margins.left() * ratio), qRound(margins.top() * ratio),
                                  qRound(margins.right() * ratio), qRound(margins.bottom() * ratio));
            // A new object for each combination starts without anything from an earlier paint.
            // Reuse across sizes is left to the next test.
            const BubbleBorderPicture border(picture, source);
            QImage painted = background.copy();
            QImage expected = background.copy();
            {
              // Each painter has a block to itself, so that it has finished with its image before
              // the two are compared.
              QPainter painter(&painted);
              if (!clip.isEmpty()) painter.setClipRect(clip);
              border.paint(&painter, targetRect, margins);
            }
            {
              QPainter painter(&expected);
              if (!clip.isEmpty()) painter.setClipRect(clip);
              qDrawBorderPixmap(&painter, targetRect, margins, picture, picture.rect(), source,
                                QTileRules(Qt::StretchTile));
            }
            EXPECT_EQ(firstDifference(painted, expected), QString());
          }
        }
      }
    }
  }
}

// One picture shared by bubbles of every length paints each as qDrawBorderPixmap would, whichever
// lengths it painted before: longer and shorter edges, and edges too long to draw ahead.
TEST(BubbleBorderPictureTest, OnePicturePaintsEdgesOfEveryLengthInTurn) {
  const QMargins margins(12, 10, 14, 11);
  const QPixmap picture = templatePicture(Picture::Bubble, 1);
  // Made once outside both loops, so that whatever it keeps from one paint is there for the next,
  // across sizes and across the two formats. At ratio 1 the same margins serve as source and
  // target.
  const BubbleBorderPicture border(picture, margins);
  // The order matters: long and short edges alternate on both axes, so a length that follows a
  // longer one, such as 300 x 80 after 50 x 2300, is painted too.
  const QSize sizes[] = {QSize(60, 40), QSize(700, 300), QSize(90, 1900), QSize(2200, 50),
                         QSize(50, 2300), QSize(300, 80)};
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    for (const QSize& size : sizes) {
      SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height() << ", format " << int(format));
      const QImage background = noisyImage(size + QSize(4, 4), 1, format);
      QImage painted = background.copy();
      QImage expected = background.copy();
      {
        QPainter painter(&painted);
        border.paint(&painter, QRect(QPoint(2, 2), size), margins);
      }
      {
        QPainter painter(&expected);
        qDrawBorderPixmap(&painter, QRect(QPoint(2, 2), size), margins, picture, picture.rect(), margins,
                          QTileRules(Qt::StretchTile));
      }
      EXPECT_EQ(firstDifference(painted, expected), QString());
    }
  }
}

// --- The bubbles of a history ---

class BubbleDrawerPeerTest : public HistoryPaneFixture {
 protected:
  // Null as long as the pane has no widget for the message, which lets waitFor poll it. Other
  // callers have to be sure that the bubble exists.
  TextMessageBubble* bubble(qint64 id) const {
    auto* widget = messageWidget(id);
    return widget ? widget->bubble() : nullptr;
  }

  // The bubble's own painting (not its children) over a background of noise.
  static QImage painted(TextMessageBubble* bubble) {
    QImage image = noisyImage(bubble->size(), 1, QImage::Format_ARGB32_Premultiplied);
    // Empty flags leave out DrawChildren and DrawWindowBackground, both on by default. Body text
    // and time therefore do not cover the bubble's own pixels.
    bubble->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
  }

  // The same bubble with its template drawn anew for it alone, stretched by qDrawBorderPixmap.
  static QImage paintedWithoutSharedPictures(TextMessageBubble* bubble) {
    // The order counts: the shared pictures go first, then the drawer's own cache, and then a
    // painting whose image is thrown away makes the drawer fetch its picture again.
    // borderPicture() is read after that, so it is the new one.
    text_message_widget_impl::TextMessageBubbleDrawer::dropTemplatePictures();
    bubble->drawer()->resetPainterCache();
    painted(bubble);
    const BubbleBorderPicture& border = bubble->drawer()->borderPicture();
    QImage image = noisyImage(bubble->size(), 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    qDrawBorderPixmap(&painter, bubble->rect(), bubble->drawer()->targetMargins(), border.picture(),
                      border.picture().rect(), border.sourceMargins(), QTileRules(Qt::StretchTile));
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The frames are laid over the stretched border by the drawer's own method, so the part
    // computed independently here is the stretching of the border picture.
    bubble->drawer()->paintFrames(&painter);
    return image;
  }

  void expectEveryBubblePaintedAsAlone(const QList<qint64>& ids) {
    // All first, so that bubbles of one shape share their pictures as in a history.
    std::map<qint64, QImage> shared;
    for (const qint64 id : ids) {
      // A failed ASSERT leaves this helper but not the test that called it, which goes on with its
      // next step.
      ASSERT_NE(bubble(id), nullptr) << id;
      shared[id] = painted(bubble(id));
    }
    // This loop must not be merged with the first: paintedWithoutSharedPictures() drops the shared
    // pictures, so a bubble painted after it would no longer be painted from pictures shared with
    // the earlier ones.
    for (const qint64 id : ids) {
      SCOPED_TRACE(testing::Message() << "message " << id << ", " << bubble(id)->width() << " x "
                                      << bubble(id)->height());
      EXPECT_EQ(firstDifference(shared[id], paintedWithoutSharedPictures(bubble(id))), QString());
    }
  }

  void seedMessageKinds() {
    // 9000 and 9001 have the same author and text, and so do 9002 and 9003. Within a pair it is
    // the place in the author's run that differs, not the words.
    seed(9000, kBob, localMorning(0), QStringLiteral("Good morning! Is the build green again?"));
    seed(9001, kBob, localMorning(0, 1), QStringLiteral("Good morning! Is the build green again?"));
    seed(9002, kAlice, localMorning(0, 2), QStringLiteral("It is."));
    seed(9003, kAlice, localMorning(0, 3), QStringLiteral("It is."));
    seed(9004, kBob, localMorning(0, 4), QStringLiteral("A"));
    seed(9005, kBob, localMorning(0, 5), QStringLiteral("Unread words"), true);
    TextMessageProperties issue;
    issue.setIssueStatus(IssueStatus::InProgress);
    issue.setPriority(TextMessagePriority::High);
    // This message goes straight into the store, so its read mark for Alice, who logs in, is set
    // by hand. Without it the issue would count as unread. The meeting below gets one as well.
    issue.mutableTextMessageReadTimestamps().insert(kAlice, localMorning(1));
    peer->store().putTextMessage(TextMessage(9006, kBob, kTeamRoom, 0, TextMessageType::Issue,
                                             TextMarkupType::TextPlain, QStringLiteral("Crash when the list is empty"),
                                             issue, localMorning(1), localMorning(1)));
    TextMessageProperties meeting;
    meeting.mutableTextMessageReadTimestamps().insert(kAlice, localMorning(1));
    peer->store().putTextMessage(TextMessage(9007, kAlice, kTeamRoom, 0, TextMessageType::Meeting,
                                             TextMarkupType::TextPlain, QStringLiteral("Planning\nEvery Monday"),
                                             meeting, localMorning(1, 1), localMorning(1, 1)));
    QString longText;
    // Sixty times 36 characters make 2160, enough for a bubble of many lines even in the wide
    // pane.
    for (int i = 0; i < 60; ++i) longText += QStringLiteral("A long message that fills the pane. ");
    seed(9008, kBob, localMorning(1, 2), longText);
  }

  // These ids must match those seeded above: expectEveryBubblePaintedAsAlone() fails on an id
  // without a bubble.
  const QList<qint64> kinds = {9000, 9001, 9002, 9003, 9004, 9005, 9006, 9007, 9008};
};

TEST_F(BubbleDrawerPeerTest, EveryBubblePaintsAsItsOwnTemplateWouldInEachStateAndPalette) {
  seedMessageKinds();
  startAndLogin();
  EntityAccents* accents = EntityAccents::instance(stack->viewContext);
  // Declared outside the loop, so the accenter outlives the case that registers it and is still
  // there for the case after it.
  QObject accenter;
  const struct {
    const char* name;
    // The narrow pane is the tallest, 180 x 4800 against 1400 x 1600, because the long text wraps
    // into many more lines there.
    QSize pane;
    bool dark;
    // Runs once the bubbles exist, so it changes bubbles already shown. Null where palette and
    // pane size make up the whole case.
    std::function<void()> before;
  } cases[] = {
      {"light", QSize(520, 2400), false, nullptr},
      {"dark", QSize(520, 2400), true, nullptr},
      {"narrow", QSize(180, 4800), false, nullptr},
      {"wide", QSize(1400, 1600), true, nullptr},
      {"edited", QSize(520, 2400), false, [&] { accents->setTextMessageEditing(9002, true); }},
      {"accented", QSize(520, 2400), true,
       [&] { accents->registerEntityAccenter(EntityType::TextMessage, 9000, &accenter); }},
      {"fading", QSize(520, 2400), false, [&] { animationDriver->advanceBy(600); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The palette is set before the pane opens, so these bubbles are made in it. The next test
    // covers a change under bubbles already shown.
    if (c.dark)
      stack->palette()->setDarkColors(QColor(0x808080));
    else
      stack->palette()->setLightColors(QColor(0x808080));
    openPane(kTeamRoom, -1, c.pane);
    // The first and the last seeded message stand for all; the helper asserts the ones between.
    ASSERT_TRUE(waitFor([&] { return bubble(9000) != nullptr && bubble(9008) != nullptr; }));
    if (c.before) c.before();
    view_util_test::nextTurns();
    pane->grab();
    expectEveryBubblePaintedAsAlone(kinds);
    // Without this the next case would find bubbles laid out for the previous pane size and state.
    delete pane.data();
    view_util_test::nextTurns();
  }
}

TEST_F(BubbleDrawerPeerTest, APaletteChangeReachesBubblesShownAndBubblesMadeAfterIt) {
  seed(9100, kBob, localMorning(0), QStringLiteral("Before the change"));
  seed(9101, kAlice, localMorning(0, 1), QStringLiteral("Mine before the change"));
  startAndLogin();
  openPane();
  pane->grab();
  const QImage light = painted(bubble(9100));
  // The centre is a fair sample of the bubble's colour, since painted() leaves out the body text
  // that would otherwise lie there.
  const QPoint center = bubble(9100)->rect().center();
  EXPECT_EQ(light.pixel(center), QColor(0xFFFFFF).rgb());

  stack->palette()->setDarkColors(QColor(0x808080));
  view_util_test::nextTurns();
  pane->grab();
  EXPECT_EQ(painted(bubble(9100)).pixel(center), QColor(0x202F40).rgb());
  EXPECT_EQ(painted(bubble(9101)).pixel(bubble(9101)->rect().center()), QColor(0x2B5278).rgb());
  // Posted while the pane is open in the dark palette, so its bubble is made after the change and
  // not recoloured by it.
  const TextMessage fresh = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("After the change"));
  ASSERT_TRUE(waitFor([&] { return bubble(fresh.textMessageId()) != nullptr; }));
  view_util_test::nextTurns();
  pane->grab();
  // Bob's new message is unread: it starts in the dark palette's unread colour.
  TextMessageBubble* made = bubble(fresh.textMessageId());
  EXPECT_EQ(painted(made).pixel(made->rect().center()),
            text_message_widget_impl::TextMessageBubbleDrawer::unreadColor(true).rgb());
  expectEveryBubblePaintedAsAlone({9100, 9101, fresh.textMessageId()});

  // Back to light: the same pixels as before the change.
  stack->palette()->setLightColors(QColor(0x808080));
  view_util_test::nextTurns();
  pane->grab();
  // The whole image is compared, not one pixel. It can match because the noise repeats for an
  // equal size; a bubble of another size would be reported as "sizes differ".
  EXPECT_EQ(firstDifference(painted(bubble(9100)), light), QString());
}

// A bubble's palette is its theme's with the bubble's colour as its base, through every change of
// theme, a change of tint that keeps every bubble's colour among them; bubbles made afterwards too.
TEST_F(BubbleDrawerPeerTest, ABubblesPaletteIsItsThemesWithItsOwnColourAsBaseAfterEveryThemeChange) {
  seed(9200, kBob, localMorning(0), QStringLiteral("Read, from Bob"));
  seed(9201, kAlice, localMorning(0, 1), QStringLiteral("Mine"));
  startAndLogin();
  openPane();
  pane->grab();
  const auto expectThemePalette = [&](TextMessageBubble* bubble, const QColor& base) {
    const QPalette& theme = stack->palette()->qpalette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      for (int role = 0; role < QPalette::NColorRoles; ++role) {
        SCOPED_TRACE(testing::Message() << "group " << int(group) << ", role " << role);
        // Base is the one role in which a bubble departs from its theme. Every other role is
        // compared in all three groups, so a role left over from the previous theme is found by
        // its number.
        const QColor expected = role == QPalette::Base ? base : theme.color(group, QPalette::ColorRole(role));
        EXPECT_EQ(bubble->palette().color(group, QPalette::ColorRole(role)), expected);
      }
    }
  };
  const struct {
    const char* name;
    bool dark;
    QColor tint;
  } themes[] = {{"light, other tint", false, QColor(0x3060C0)},
                {"dark", true, QColor(0x808080)},
                {"dark, other tint", true, QColor(0x3060C0)},
                {"light again", false, QColor(0x808080)}};
  // The order is part of the test: from the second entry to the third the tint alone changes, and
  // the last goes back from dark to light.
  for (const auto& theme : themes) {
    SCOPED_TRACE(theme.name);
    if (theme.dark)
      stack->palette()->setDarkColors(theme.tint);
    else
      stack->palette()->setLightColors(theme.tint);
    view_util_test::nextTurns();
    pane->grab();
    for (const qint64 id : {9200, 9201}) {
      SCOPED_TRACE(id);
      ASSERT_NE(bubble(id), nullptr);
      // The expected base is the drawer's own background, so this checks that palette and painted
      // colour agree after the change, for Bob's bubble and for Alice's.
      expectThemePalette(bubble(id), bubble(id)->drawer()->style().background);
    }
    const TextMessage fresh = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("After the change"));
    ASSERT_TRUE(waitFor([&] { return bubble(fresh.textMessageId()) != nullptr; }));
    // Checked without waiting for further turns: a new bubble must have the right palette as soon
    // as it can be found. Bob's message is unread, hence the unread colour as its base.
    expectThemePalette(bubble(fresh.textMessageId()),
                       text_message_widget_impl::TextMessageBubbleDrawer::unreadColor(theme.dark));
  }
}

}  // namespace bubble_drawer_peer_test
