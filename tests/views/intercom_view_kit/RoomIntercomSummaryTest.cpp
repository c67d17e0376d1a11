// The intercom summary strip of a room entry: sizes, invalidation, and the strip following what
// the other clients switch through the server.
#include <QSignalSpy>

#include "look/DpiInfo.h"
#include "model/RoomIntercomSummaryWatcher.h"
#include "model_types/UserIntercomSummary.h"
#include "protocol/UserIntercomSummaryUpdatedEvent.h"
#include "support/Screenshot.h"
#include "tests/views/intercom_view_kit/IntercomTestFixture.h"
#include "views/intercom_view_kit/RoomIntercomSummaryWidget.h"
#include "views/intercom_view_kit/impl/IntercomActions.h"
#include "views/intercom_view_kit/impl/RoomIntercomSummaryIndicator.h"

namespace intercom_test {

using intercom_view_kit_impl::IntercomActions;
using intercom_view_kit_impl::RoomIntercomSummaryIndicator;

namespace {

// What one icon slot of the strip shows.
struct SummarySlot {
  // The strongest alpha in the slot, from 0 to 255; it tells a faint glyph from one in use.
  int maxAlpha = 0;
  bool hasTag = false;    // the count tag's blue
  bool isTinted = false;  // a green or red tint of my own use
};

// Slots count from 0 at the left: listen, talk, watch, stream. A strip 108 pixels wide has slots
// of 27, so slot 2 covers columns 54 to 80. Columns left over by the division are not read.
SummarySlot summarySlot(const QImage& strip, int slot) {
  SummarySlot result;
  const int slotWidth = strip.width() / 4;
  for (int y = 0; y < strip.height(); ++y) {
    for (int x = slot * slotWidth; x < (slot + 1) * slotWidth; ++x) {
      // fromRgba() keeps the alpha, while the QColor constructor taking a QRgb would make each
      // pixel opaque.
      const QColor c = QColor::fromRgba(strip.pixel(x, y));
      result.maxAlpha = qMax(result.maxAlpha, c.alpha());
      // Only nearly opaque pixels within 30 of (0, 114, 184) in each channel count, so smoothed
      // edges are passed over.
      if (c.alpha() > 200 && std::abs(c.red() - 0) < 30 && std::abs(c.green() - 114) < 30 && std::abs(c.blue() - 184) < 30)
        result.hasTag = true;
      // Green has to lead both other channels by more than 40, or red by more than 80. The tag's
      // blue meets neither, so a tag alone never counts as a tint.
      if (c.alpha() > 200 && ((c.green() > c.red() + 40 && c.green() > c.blue() + 40) ||
                              (c.red() > c.green() + 80 && c.red() > c.blue() + 80)))
        result.isTinted = true;
    }
  }
  return result;
}

}  // namespace

TEST_F(IntercomTest, SummarySizesFollowTheDipSizeAndCentring) {
  RoomIntercomSummaryIndicator indicator(kRoom, alice->model(), nullptr);
  struct {
    int size;
    bool centred;
    QSize expected;
  } const cases[] = {{16, false, {108, 27}}, {14, true, {96, 34}}, {16, true, {108, 38}}, {1, false, {18, 4}}};
  // A fixed resolution keeps the expected pixel sizes independent of the screen the test runs on.
  const DpiInfo at72(72, 72, 1.0);
  for (const auto& c : cases) {
    indicator.setIndicatorSizeInDip(c.size);
    indicator.setVerticalCentringEnabled(c.centred);
    EXPECT_EQ(indicator.minimumSize(at72), c.expected) << c.size << " " << c.centred;
  }
  // The last case left size 1 and centring off. Of the three calls below only the first changes
  // anything, so one signal is expected.
  QSignalSpy changes(&indicator, &RoomIntercomSummaryIndicator::changed);
  indicator.setIndicatorSizeInDip(20);
  indicator.setIndicatorSizeInDip(20);
  indicator.setVerticalCentringEnabled(false);
  EXPECT_EQ(changes.size(), 1);

  RoomIntercomSummaryWidget widget(kRoom, alice->model(), nullptr);
  widget.setIndicatorSizeInDip(14);
  widget.setVerticalCentringEnabled(true);
  // The widget uses the resolution of its real screen, so its size is compared with the
  // indicator's answer and not with fixed numbers.
  EXPECT_EQ(widget.sizeHint(), widget.indicator()->minimumSize(DpiInfo(&widget)));
  EXPECT_EQ(widget.minimumSizeHint(), widget.sizeHint());
  EXPECT_EQ(widget.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

TEST_F(IntercomTest, SummaryStripFollowsWhoUsesTheRoomsIntercom) {
  startBob();
  RoomIntercomSummaryWidget widget(kRoom, alice->model(), alice->mainWidget());
  widget.resize(widget.sizeHint());
  widget.show();
  auto strip = [&] {
    // Grabbing makes the widget paint, which brings the cached image up to date. The conversion
    // gives plain ARGB pixels, as the colour tests in summarySlot() need.
    widget.grab();
    return widget.indicator()->cachedImage().convertToFormat(QImage::Format_ARGB32);
  };

  // Nobody: four faint glyphs without tags.
  QImage image = strip();
  for (int slot = 0; slot < 4; ++slot) {
    const SummarySlot s = summarySlot(image, slot);
    // An unused glyph is still drawn: its alpha is above 0 but at most 30.
    EXPECT_GT(s.maxAlpha, 0) << slot;
    EXPECT_LE(s.maxAlpha, 30) << slot;
    EXPECT_FALSE(s.hasTag) << slot;
  }

  // Bob talks and watches through his own tool bar's actions; Carol's client talks too.
  IntercomActions* bobActions = IntercomActions::instance(kRoom, bob->viewContext);
  view_util_test::nextTurns();
  // Each trigger flips the switch, so the same two calls further down turn talk and watch off
  // again.
  bobActions->talkAction->trigger();
  bobActions->watchVideoAction->trigger();
  // The room stands in the second list, which is the talk route; in the message to Alice below it
  // stands in the first, which is listen.
  peer->setUserIntercomSummary(UserIntercomSummary(kCarol, {}, {kRoom}, {}, {}));
  // I listen: my own routes as the server announces them to me (the peer tells only room mates).
  peer->sendToUser(kAlice, UserIntercomSummaryUpdatedEvent(UserIntercomSummary(kAlice, {kRoom}, {}, {}, {})));
  QSignalSpy changes(widget.indicator(), &RoomIntercomSummaryIndicator::changed);
  // All three counts are awaited together, because the updates come separately and a strip taken
  // too early would show only some of them.
  ASSERT_TRUE(waitUntil([&] {
    const RoomIntercomSummary& summary =
        RoomIntercomSummaryWatcher::instance(kRoom, alice->model())->roomIntercomSummary();
    return summary.talkToRoomUserIds().size() == 2 && summary.watchVideoInRoomUserIds().size() == 1 &&
           summary.listenInRoomUserIds().size() == 1;
  }));
  EXPECT_GE(changes.size(), 1);
  image = strip();
  writeScreenshot(image, QStringLiteral("intercom_summary_strip"));
  struct {
    const char* name;
    bool tag;
    bool tinted;
    bool faint;
  } const expected[] = {
      {"listen (me)", true, true, false},
      {"talk (Bob, Carol)", true, false, false},
      {"watch (Bob)", true, false, false},
      {"stream (nobody)", false, false, true},
  };
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(expected[slot].name);
    const SummarySlot s = summarySlot(image, slot);
    EXPECT_EQ(s.hasTag, expected[slot].tag);
    EXPECT_EQ(s.isTinted, expected[slot].tinted);
    EXPECT_EQ(s.maxAlpha <= 30, expected[slot].faint);
  }

  // Bob stops: the strip follows the server.
  bobActions->talkAction->trigger();
  bobActions->watchVideoAction->trigger();
  // Only the watch list is awaited, so only slot 2 is checked afterwards. Carol still talks, and
  // the talk slot therefore stays in use.
  ASSERT_TRUE(waitUntil([&] {
    return RoomIntercomSummaryWatcher::instance(kRoom, alice->model())->roomIntercomSummary()
               .watchVideoInRoomUserIds()
               .isEmpty();
  }));
  EXPECT_TRUE(summarySlot(strip(), 2).maxAlpha <= 30);
}

}  // namespace intercom_test
