// A history painted in one go against the same history painted through a region full of small
// holes. A widget given a region of one rectangle leaves the clipping to the painter's own, where
// a region of several rectangles sets the clip of their bounds as every paint did before: the
// pixels outside the holes are the same, for own and others' messages, issues, edited, unread,
// long, linked and right-to-left texts, in light and dark, at ratios 1, 1.5 and 2, laid out right
// to left, with a selection, a hovered time and creator's picture and a message being edited.
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <functional>

#include "HistoryPaneTestSupport.h"
#include "look/MPalette.h"
#include "view_util/EntityAccents.h"
#include "views/text_message_widget/impl/CreatorLabelAndPicture.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"

namespace history_painting_peer_test {

using history_pane_test::HistoryPaneFixture;
using history_pane_test::localMorning;
using text_message_widget_impl::TextMessageBubble;

constexpr int kHoleSpacing = 7;

// Holes of two by two pixels on a grid, so that every widget that paints anything gets a region of
// many rectangles.
QRegion holes(const QSize& size) {
  QRegion region;
  for (int y = 3; y < size.height(); y += kHoleSpacing) {
    for (int x = 3; x < size.width(); x += kHoleSpacing) region += QRect(x, y, 2, 2);
  }
  return region;
}

// A background of every colour, so that a translucent pixel painted twice or not at all shows.
QImage noisyImage(const QSize& logicalSize, double ratio) {
  QImage image((QSizeF(logicalSize) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  QRandomGenerator random(11);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = random.generate() | 0xFF000000;
  }
  image.setDevicePixelRatio(ratio);
  return image;
}

QImage rendered(QWidget* widget, double ratio, const QRegion& region) {
  QImage image = noisyImage(widget->size(), ratio);
  widget->render(&image, QPoint(), region, QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return image;
}

class HistoryPaintingPeerTest : public HistoryPaneFixture {
 protected:
  void seedHistory() {
    seed(7000, kBob, localMorning(0), QStringLiteral("Good morning! Is the build green again?"));
    seed(7001, kBob, localMorning(0, 1), QStringLiteral("The log is at https://ci.example.com/builds/42 if you look"));
    seed(7002, kAlice, localMorning(0, 2), QStringLiteral("It is. Selected words here"));
    TextMessage edited(7003, kAlice, kTeamRoom, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                       QStringLiteral("Edited after the fact"), TextMessageProperties(), localMorning(0, 3),
                       localMorning(0, 3));
    edited.mutableProperties().mutableTextMessageReadTimestamps().insert(kAlice, localMorning(0, 3));
    edited.mutableProperties().setLastEditedUtcMillis(localMorning(0, 4));
    peer->store().putTextMessage(edited);
    seed(7004, kBob, localMorning(0, 5), QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD, mixed 42"));
    TextMessageProperties issue;
    issue.setIssueStatus(IssueStatus::InProgress);
    issue.setPriority(TextMessagePriority::High);
    issue.mutableTextMessageReadTimestamps().insert(kAlice, localMorning(1));
    peer->store().putTextMessage(TextMessage(7005, kBob, kTeamRoom, 0, TextMessageType::Issue,
                                             TextMarkupType::TextPlain, QStringLiteral("Crash when the list is empty"),
                                             issue, localMorning(1), localMorning(1)));
    QString longText;
    for (int i = 0; i < 12; ++i) longText += QStringLiteral("A long message that wraps over the lines. ");
    seed(7006, kBob, localMorning(1, 2), longText);
    seed(7007, kBob, localMorning(1, 3), QStringLiteral("Unread words \U0001F600"), true);
  }

  TextMessageBubble* bubble(qint64 id) const {
    auto* widget = messageWidget(id);
    return widget ? widget->bubble() : nullptr;
  }

  void selectInBody(qint64 id) {
    QWidget* body = bubble(id)->body();
    QWidget* viewport = stackView()->viewport();
    const QRect area = body->geometry();
    const QPoint from = bubble(id)->mapTo(viewport, QPoint(area.left() + area.width() / 4, area.center().y()));
    const QPoint to = bubble(id)->mapTo(viewport, QPoint(area.left() + area.width() * 3 / 4, area.center().y()));
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(viewport->mapToGlobal(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
  }

  static void hover(QWidget* widget) {
    QHoverEvent enter(QEvent::HoverEnter, QPointF(2, 2), QPointF(widget->mapToGlobal(QPoint(2, 2))),
                      QPointF(-1, -1));
    QApplication::sendEvent(widget, &enter);
  }

  // The pixels of the pane painted whole that differ from those painted through the holes, away
  // from the holes (widened by a device pixel for the rounding at ratio 1.5); the first for the
  // failure message.
  static QString firstDifferenceOutsideHoles(const QImage& whole, const QImage& holed, double ratio) {
    if (whole.size() != holed.size()) return QStringLiteral("sizes differ");
    const auto inHole = [ratio](int x, int y) {
      const double lx = x / ratio;
      const double ly = y / ratio;
      const double margin = 1.0 / ratio;
      const double cx = std::fmod(lx - 3 + margin, kHoleSpacing);
      const double cy = std::fmod(ly - 3 + margin, kHoleSpacing);
      return lx >= 3 - margin && ly >= 3 - margin && cx < 2 + 2 * margin && cy < 2 + 2 * margin;
    };
    int compared = 0;
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) {
        if (inHole(x, y)) continue;
        ++compared;
        if (whole.pixel(x, y) != holed.pixel(x, y))
          return QStringLiteral("(%1, %2): %3 instead of %4")
              .arg(x)
              .arg(y)
              .arg(whole.pixel(x, y), 8, 16)
              .arg(holed.pixel(x, y), 8, 16);
      }
    }
    return compared > whole.width() * whole.height() / 2 ? QString() : QStringLiteral("too few pixels compared");
  }
};

TEST_F(HistoryPaintingPeerTest, AHistoryPaintedWholePaintsThePixelsOfItsPaintThroughManyRectangles) {
  seedHistory();
  startAndLogin();
  EntityAccents* accents = EntityAccents::instance(stack->viewContext);
  const struct {
    const char* name;
    bool dark;
    double ratio;
    bool rightToLeft;
    bool selected;
    bool hovered;
    bool editing;
  } cases[] = {
      {"light", false, 1.0, false, false, false, false},
      {"dark", true, 1.0, false, false, false, false},
      {"light, ratio 1.5", false, 1.5, false, false, false, false},
      {"dark, ratio 2", true, 2.0, false, false, false, false},
      {"right to left", false, 1.0, true, false, false, false},
      {"right to left, dark, ratio 1.5", true, 1.5, true, false, false, false},
      {"selected", false, 1.0, false, true, false, false},
      {"selected, dark, ratio 1.5", true, 1.5, false, true, false, false},
      {"hovered", false, 1.0, false, false, true, false},
      {"hovered, dark, ratio 2", true, 2.0, false, false, true, false},
      {"edited", false, 1.0, false, false, false, true},
      {"all at once, right to left, ratio 2", true, 2.0, true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.dark)
      stack->palette()->setDarkColors(QColor(0x808080));
    else
      stack->palette()->setLightColors(QColor(0x808080));
    stack->mainWidget()->setLayoutDirection(c.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    openPane(kTeamRoom, -1, QSize(460, 1500));
    ASSERT_TRUE(waitFor([&] { return bubble(7000) != nullptr && bubble(7007) != nullptr; }));
    if (c.selected) selectInBody(7002);
    if (c.hovered) {
      int hovered = 0;
      for (auto* widget : messageWidgets()) {
        for (QWidget* part : {widget->bubble()->timeLabel(), static_cast<QWidget*>(widget->userPicture())}) {
          if (!part) continue;
          hover(part);
          ++hovered;
        }
      }
      ASSERT_GT(hovered, 2);
    }
    if (c.editing) accents->setTextMessageEditing(7003, true);
    view_util_test::nextTurns();
    rendered(pane, c.ratio, QRegion());
    const QImage whole = rendered(pane, c.ratio, QRegion(pane->rect()));
    const QImage holed = rendered(pane, c.ratio, QRegion(pane->rect()) - holes(pane->size()));
    EXPECT_EQ(firstDifferenceOutsideHoles(whole, holed, c.ratio), QString());
    if (c.editing) accents->setTextMessageEditing(7003, false);
    delete pane.data();
    view_util_test::nextTurns();
  }
}

}  // namespace history_painting_peer_test
