// The discussion link against the composition it had of the pictures, a text label of the count,
// the unread-comments badge and an arrow icon in a row: the same pixels, sizes and places in the
// looks a history gives it, the same texts for a screen reader, and a badge that appears when a
// comment becomes unread as in a link made then.
#include <QBoxLayout>
#include <QHoverEvent>
#include <QPainter>
#include <QScopeGuard>

#include "MessageWidgetTestSupport.h"
#include "core/internationalization/Tr.h"
#include "engine/TextMessageEngine.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "support/ScreenReaderTexts.h"
#include "view_util/ClickableWidgetBase.h"
#include "views/message_widget/MessageWidgetParts.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "views/text_message_widget/impl/QuoteAndDiscussionLink.h"
#include "views/user_picture_kit/OverlappingUserPicturesWidget.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/svg_icon_widget/SvgIconWidget.h"

namespace message_widget_test {

using text_message_widget_impl::OpenDiscussionWidget;
using text_message_widget_impl::Util;

namespace {

// The link as a row of child widgets, the badge made whether or not anything is unread: what
// the painted link must look like.
class ComposedDiscussionLink : public ClickableWidgetBase {
 public:
  // The badge is made by the slot, so the parts must be registered before this constructor runs.
  ComposedDiscussionLink(TextMessageWidgetNeeds* needs, QWidget* parent)
      : ClickableWidgetBase(parent),
        m_badge(TextMessageWidgetSlots::instance().unreadCommentsIndicator(needs, this)),
        m_arrow(new SvgIconWidget(Glyphs::arrowRight(), this)),
        m_label(new MLabel(OpenDiscussionWidget::commentsText(Util::commentsCount(needs)), this)),
        m_pictures(new OverlappingUserPicturesWidget(needs->viewContext(), this)),
        m_palette(new MPalette(this)) {
    // The link carries a palette of its own, so it can be dark while its surroundings are light.
    m_palette->setInstanceOn(this);
    // The link is dark when its parent is dark, and for a Meeting message in a light parent too.
    const auto adjustPalette = [this, needs, parent] {
      const bool meeting = Util::textMessage(needs).textMessageType() == TextMessageType::Meeting;
      if (MPalette::instance(parent)->isDark() || meeting)
        m_palette->setDarkColors(QColor(0x808080));
      else
        m_palette->setLightColors(QColor(0x808080));
    };
    // Changes travel in two steps: the parent's palette changes, adjustPalette sets the link's own
    // palette, and the change of that one recolours the children. The direct call below sets the
    // starting state, for which no signal has come.
    connect(m_palette, &MPalette::changed, this, [this] { adjustColors(); });
    connect(MPalette::instance(parent), &MPalette::changed, this, adjustPalette);
    adjustPalette();
    // The pictures are set once, here; this class does not follow later commenters.
    m_pictures->setUserIds(Util::engine(needs)->textMessageEngine()->discussionUserIdsByTopLevelTextMessageId(
        needs->textMessageId()));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &ClickableWidgetBase::underMouseChanged, this, [this] { adjustColors(); });
    layoutControls();
    adjustColors();
  }

  QSize minimumSizeHint() const override { return sizeHint(); }
  MLabel* label() const { return m_label; }
  SvgIconWidget* arrow() const { return m_arrow; }

 protected:
  // The separator lies on the topmost row of pixels across the whole width, and the top margin of
  // the layout keeps the children below it. Its contrast level stays 1 under the mouse as well.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_palette->text(1));
    painter.drawLine(0, 0, width(), 0);
  }
  void changeEvent(QEvent* event) override {
    // Sizes in dips are converted when the row is built, so a new font builds it again. The zoomed
    // cases below come through here.
    if (event->type() == QEvent::FontChange) layoutControls();
    ClickableWidgetBase::changeEvent(event);
  }

 private:
  void layoutControls() {
    const DpiInfo dpi(this);
    m_arrow->setSizeHintInDip(QSize(20, 20));
    m_badge->setFixedHeight(dpi.dipToLogicalY(16));
    // A widget holds one layout at a time, and a new one is not installed while the old one is
    // there. Deleting a layout leaves the child widgets alive, and on the first call there is
    // none, so null is deleted, which does nothing.
    delete layout();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(dpi.dipToLogical(QMargins(3, 6, 0, 4)));
    row->setSpacing(dpi.dipToLogicalX(4));
    row->addWidget(m_pictures, 0, Qt::AlignVCenter);
    // This comes on top of the row's spacing: pictures and label are 4 + 5 = 9 dips apart, label
    // and badge only 4.
    row->addSpacing(dpi.dipToLogicalX(5));
    row->addWidget(m_label, 0, Qt::AlignVCenter);
    row->addWidget(m_badge, 0, Qt::AlignVCenter);
    // The stretch takes all spare width, so the arrow sits at the far end of a wider link. In a
    // right-to-left layout the row is mirrored and the arrow is at the left.
    row->addStretch();
    row->addWidget(m_arrow, 0, Qt::AlignVCenter);
  }
  void adjustColors() {
    // Level 0 applies under the mouse or while pressed, level 1 otherwise; label and arrow change
    // together.
    const int level = isUnderMouse() || isPressed() ? 0 : 1;
    m_arrow->setContrastLevel(level);
    m_label->setTextContrastLevel(level);
    update();
  }

  QWidget* m_badge;
  SvgIconWidget* m_arrow;
  MLabel* m_label;
  OverlappingUserPicturesWidget* m_pictures;
  MPalette* m_palette;
};

}  // namespace

class DiscussionLinkPicturePeerTest : public MessageWidgetPeerFixture {
 protected:
  void SetUp() override {
    MessageWidgetPeerFixture::SetUp();
    // Bob's comments are unread for alice until she reads them.
    unread = peer->postTextMessage(kAlice, kTeamRoom, QStringLiteral("Plan")).textMessageId();
    for (int i = 0; i < 3; ++i) peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Point %1").arg(i), unread);
    read = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Other plan")).textMessageId();
    const TextMessage comment = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Noted"), read);
    // The read time lies a second after the comment was created, so the comment falls within what
    // alice has read.
    markRead(comment.textMessageId(), {{kAlice, comment.createdUtcMillis() + 1000}});
  }

  // The badge comes through the slots, which are the process's: tests of other views in this
  // program expect them as they were.
  void registerParts() { MessageWidgetParts::registerInTextMessageWidget(); }
  void TearDown() override {
    // The slots are put back here rather than at the end of each test, because a failed ASSERT
    // leaves a test early but TearDown still runs.
    TextMessageWidgetSlots::instance() = before;
    MessageWidgetPeerFixture::TearDown();
  }

  qint64 unread = 0;
  qint64 read = 0;
  // The copy is made while the fixture is constructed, before SetUp and before a test can call
  // registerParts().
  TextMessageWidgetSlots before = TextMessageWidgetSlots::instance();
};

// Each row makes both widgets for the same message under the same host, treats them alike and
// compares them. The painted link has no child widgets for label and arrow, so it reports their
// places itself.
TEST_F(DiscussionLinkPicturePeerTest, TheLinkLooksMeasuresAndReadsAsItsRowOfLabelBadgeAndArrow) {
  // The rows fill these fields by position, so a new field belongs at the end. The zoom scales the
  // font, the ratio is used only when rendering, and widerBy is added to the width of the size
  // hint.
  struct Case {
    const char* name;
    bool unread = false;
    double zoom = 1.0;
    qreal ratio = 1.0;
    bool rightToLeft = false;
    bool dark = false;
    bool hovered = false;
    bool disabled = false;
    int widerBy = 0;
  };
  const Case cases[] = {
      {"read"},
      {"unread", true},
      {"unread, right to left", true, 1.0, 1.0, true},
      {"read, right to left, wider", false, 1.0, 1.0, true, false, false, false, 90},
      {"unread, dark", true, 1.0, 1.0, false, true},
      {"read, dark, hovered", false, 1.0, 1.0, false, true, true},
      {"unread, hovered, wider", true, 1.0, 1.0, false, false, true, false, 60},
      {"unread, disabled", true, 1.0, 1.0, false, false, false, true},
      {"read, ratio 1.5", false, 1.0, 1.5},
      {"unread, ratio 2", true, 1.0, 2.0},
      {"unread, ratio 1.5, right to left", true, 1.0, 1.5, true},
      {"read, zoomed 150 %", false, 1.5},
      {"unread, zoomed 200 %, ratio 2, wider", true, 2.0, 2.0, false, false, false, false, 40},
  };
  startAndLogin();
  registerParts();
  // The events are sent straight to the widgets. Rows without hover get a leave event, so both
  // widgets start from the same state.
  QHoverEvent enter(QEvent::HoverEnter, QPointF(2, 2), QPointF(2, 2), QPointF(-1, -1));
  QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(2, 2));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The palette belongs to the fixture's stack and keeps its colours from row to row, so a light
    // row has to set them as well.
    if (c.dark)
      stack->palette()->setDarkColors(QColor(0x808080));
    else
      stack->palette()->setLightColors(QColor(0x808080));
    const qint64 id = c.unread ? unread : read;
    auto* link = new OpenDiscussionWidget(needsFor(id), host());
    auto* reference = new ComposedDiscussionLink(needsFor(id), host());
    // The painted link makes its badge only when something is unread, while the reference always
    // has one. The comparisons below must hold despite this difference.
    EXPECT_EQ(link->unreadCommentsButton() != nullptr, c.unread);
    // The element type is spelled out because the two pointers have different types, from which
    // none could be deduced.
    for (QWidget* widget : std::initializer_list<QWidget*>{link, reference}) {
      if (c.rightToLeft) widget->setLayoutDirection(Qt::RightToLeft);
      if (c.zoom != 1.0) {
        QFont font = host()->font();
        font.setPointSizeF(font.pointSizeF() * c.zoom);
        widget->setFont(font);
      }
      widget->setEnabled(!c.disabled);
      widget->move(40, 40);
      widget->show();
      QApplication::sendEvent(widget, c.hovered ? static_cast<QEvent*>(&enter) : static_cast<QEvent*>(&leave));
      // Resizing comes last because the size hint depends on the font set above.
      widget->resize(widget->sizeHint() + QSize(c.widerBy, 0));
    }
    view_util_test::nextTurns();
    // A different size ends the test here, since comparing places and pixels would then say
    // little.
    ASSERT_EQ(link->sizeHint(), reference->sizeHint());
    EXPECT_EQ(link->minimumSizeHint(), reference->minimumSizeHint());
    ASSERT_EQ(link->size(), reference->size());
    EXPECT_EQ(link->labelText(), reference->label()->text());
    EXPECT_EQ(link->labelGeometry(), reference->label()->geometry());
    EXPECT_EQ(link->labelContrastLevel(), reference->label()->textContrastLevel());
    EXPECT_EQ(link->arrow().place(), reference->arrow()->geometry());
    EXPECT_EQ(link->arrow().contrastLevel(), reference->arrow()->contrastLevel());
    EXPECT_EQ(screenReaderTexts(link), screenReaderTexts(reference));
    expectPaintedAsReference(renderedOnBackground(link, c.ratio), renderedOnBackground(reference, c.ratio));
    // Both widgets lie at the same place in the host, so they are removed before the next row adds
    // its own.
    delete link;
    delete reference;
  }
  stack->palette()->setLightColors(QColor(0x808080));
}

// A theme or language switch while the link is shown repaints it in the new look, as the row of
// widgets repainted itself.
TEST_F(DiscussionLinkPicturePeerTest, AShownLinkFollowsThemeAndLanguage) {
  startAndLogin();
  registerParts();
  auto* link = new OpenDiscussionWidget(needsFor(unread), host());
  auto* reference = new ComposedDiscussionLink(needsFor(unread), host());
  for (QWidget* widget : std::initializer_list<QWidget*>{link, reference}) {
    widget->move(40, 40);
    widget->show();
    widget->resize(widget->sizeHint());
  }
  view_util_test::nextTurns();
  // The switch comes after both widgets are shown, so it must reach them through their palettes
  // and not through their constructors.
  stack->palette()->setDarkColors(QColor(0x808080));
  view_util_test::nextTurns();
  EXPECT_TRUE(renderedOnBackground(link, 1.0) == renderedOnBackground(reference, 1.0)) << "dark";

  const Tr::LanguageId language = Tr::displayLanguage();
  // The language is set through Tr and not through the fixture, so it would stay Chinese for later
  // tests.
  const auto restore = qScopeGuard([&] {
    Tr::setDisplayLanguage(language);
    stack->palette()->setLightColors(QColor(0x808080));
  });
  Tr::setDisplayLanguage(Tr::Chinese);
  for (QWidget* widget : std::initializer_list<QWidget*>{link, reference}) {
    // Each widget gets the event directly, so the test does not depend on how setDisplayLanguage()
    // announces the change. The reference handles only font changes itself and passes this one to
    // its base class.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(widget, &change);
  }
  view_util_test::nextTurns();
  // The test resizes neither widget after the switch, so a difference means that one of them
  // changed its own size.
  EXPECT_EQ(link->size(), reference->size());
  EXPECT_TRUE(renderedOnBackground(link, 1.0) == renderedOnBackground(reference, 1.0)) << "Chinese";
}

// A link shown while nothing is unread has no badge; the first comment another member writes
// brings one, in the look and place of a link made with it.
TEST_F(DiscussionLinkPicturePeerTest, TheBadgeIsMadeWhenACommentBecomesUnread) {
  startAndLogin();
  registerParts();
  auto* link = new OpenDiscussionWidget(needsFor(read), host());
  link->move(40, 40);
  link->show();
  view_util_test::nextTurns();
  ASSERT_EQ(link->unreadCommentsButton(), nullptr);

  // The comment is posted while the client is running and arrives some time later, hence the
  // waiting below.
  peer->postTextMessage(kCarol, kTeamRoom, QStringLiteral("Objection"), read);
  ASSERT_TRUE(waitUntil([&] { return link->unreadCommentsButton() != nullptr; }));
  // Badge and count are awaited separately, since one may be updated before the other. The 2 is
  // Bob's "Noted" plus Carol's "Objection".
  ASSERT_TRUE(waitUntil([&] { return link->labelText() == OpenDiscussionWidget::commentsText(2); }));
  view_util_test::nextTurns();
  EXPECT_TRUE(link->unreadCommentsButton()->isVisible());
  auto* fresh = new OpenDiscussionWidget(needsFor(read), host());
  fresh->move(40, 40);
  fresh->show();
  // No event loop turn lies between making this link and the check: with a comment already unread,
  // the badge must be there at once.
  ASSERT_NE(fresh->unreadCommentsButton(), nullptr);
  // The older link is resized too, because the badge and the new count have changed its size hint
  // since it was shown.
  for (QWidget* widget : std::initializer_list<QWidget*>{link, fresh}) widget->resize(widget->sizeHint());
  view_util_test::nextTurns();
  EXPECT_EQ(link->sizeHint(), fresh->sizeHint());
  EXPECT_EQ(link->unreadCommentsButton()->geometry(), fresh->unreadCommentsButton()->geometry());
  EXPECT_TRUE(renderedOnBackground(link, 1.0) == renderedOnBackground(fresh, 1.0));
}

}  // namespace message_widget_test
