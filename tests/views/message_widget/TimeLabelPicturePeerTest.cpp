// The collapsed time label against the composition it had of a text label and the pencil in a
// row: the same pixels, sizes and places in every look a history gives it, and the same texts
// for a screen reader.
#include <QBoxLayout>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QPainter>

#include "MessageWidgetTestSupport.h"
#include "core/internationalization/Tr.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "support/ScreenReaderTexts.h"
#include "view_util/ClickableWidgetBase.h"
#include "views/message_widget/impl/TextMessageTimeLabel.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/svg_icon_widget/SvgIconWidget.h"

namespace message_widget_test {

using text_message_widget_impl::TextMessageTimeLabel;

namespace {

// The collapsed label as a row of a text label and, for an edited message, the pencil at the
// font's ascent: what the painted time must look like.
class ComposedTimeLabel : public ClickableWidgetBase {
 public:
  // Lays the parts out with real child widgets, so that Qt's own layout supplies the sizes and
  // places the painted label is measured against. Without an edit no pencil is made and the row
  // holds the text alone.
  ComposedTimeLabel(const QString& time, bool edited, QWidget* parent)
      : ClickableWidgetBase(parent), m_text(new MLabel(this)) {
    // Only the text and the pencil are to be compared, so the background shading of the base class
    // is turned off.
    setBackgroundShadowingEnabled(false);
    m_text->setTextContrastLevel(2);
    m_text->setText(time);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(DpiInfo(this).dipToLogicalX(6));
    row->addWidget(m_text, 0, Qt::AlignVCenter);
    if (edited) {
      // Sized before it joins the row, so the layout works with the ascent as its fixed size from
      // the start.
      m_pencil = new SvgIconWidget(Glyphs::edit(), this);
      adjustPencil();
      row->addWidget(m_pencil, 0, Qt::AlignVCenter);
    }
    // The text follows the hover alone, while adjustPencil() also looks at the press. A press
    // without hover therefore raises only the pencil, as the time label does it.
    connect(this, &ClickableWidgetBase::underMouseChanged, this, [this](bool under) {
      m_text->setTextContrastLevel(under ? 1 : 2);
      adjustPencil();
    });
  }

  MLabel* text() const { return m_text; }
  SvgIconWidget* pencil() const { return m_pencil; }

 protected:
  // The text child inherits the new font through Qt, but the pencil has a fixed size derived from
  // the font and must be measured again.
  void changeEvent(QEvent* event) override {
    ClickableWidgetBase::changeEvent(event);
    if (event->type() == QEvent::FontChange) adjustPencil();
  }

 private:
  // Safe to call for a message without an edit, where the pencil is null. Size and contrast are
  // both derived from the current state, so each caller can use it whatever has changed.
  void adjustPencil() {
    if (!m_pencil) return;
    const int ascent = QFontMetrics(font()).ascent();
    m_pencil->setFixedSize(ascent, ascent);
    m_pencil->setContrastLevel(isUnderMouse() || isPressed() ? 1 : 2);
  }

  MLabel* m_text;
  SvgIconWidget* m_pencil = nullptr;
};

// The footer font of a bubble in a history zoomed by the factor.
QFont footerFont(const QFont& messageFont, double zoom) {
  // The zoom is applied first and the footer's 0.8 on top of it: at zoom 2.0 a 10 point font
  // becomes 20 points before the footer scaling. Zooming needs a font set in points, as
  // pointSizeF() is -1 for one set in pixels.
  QFont font = messageFont;
  if (zoom != 1.0) font.setPointSizeF(font.pointSizeF() * zoom);
  FontUtil::scaleFontSize(0.8, &font);
  return font;
}

}  // namespace

class TimeLabelPicturePeerTest : public MessageWidgetPeerFixture {
 protected:
  // Must run before startAndLogin(), since the labels are made right after it. The second message
  // is stored again under its own id with an edit time one minute after its creation, so no edit
  // has to be waited for.
  void seed() {
    plain = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Plan"));
    edited = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Plan B"));
    edited.mutableProperties().setLastEditedUtcMillis(edited.createdUtcMillis() + 60'000);
    peer->store().putTextMessage(edited);
  }

  // Formats only the time of day, in the system locale's short form, which is the text the
  // collapsed label shows.
  static QString timeOf(const TextMessage& message) {
    return QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(message.createdUtcMillis()).time(),
                                      QLocale::ShortFormat);
  }

  TextMessage plain;
  TextMessage edited;
};

TEST_F(TimeLabelPicturePeerTest, TheCollapsedLabelLooksAndMeasuresAsItsRowOfATextLabelAndThePencil) {
  // The table below fills these by position, so their order matters. In "plain, narrower than its
  // time" the 12 is the tenth value and lands in narrowerBy; a member put in between would shift
  // the later values.
  struct Case {
    const char* name;
    bool edited = false;
    bool footerFont = true;  // false: the font it is made with, never set
    double zoom = 1.0;
    // The device pixel ratio of the rendered picture. Unlike the zoom it leaves the font and the
    // logical sizes alone.
    qreal ratio = 1.0;
    bool rightToLeft = false;
    bool dark = false;
    bool hovered = false;
    bool disabled = false;
    // Logical pixels taken off the width of the size hint, so that the time no longer fits; 0
    // leaves the adjusted size.
    int narrowerBy = 0;
    bool expandedOnce = false;
  };
  const Case cases[] = {
      {"plain"},
      {"plain, own font", false, false},
      {"edited", true},
      {"edited, own font", true, false},
      {"edited, right to left", true, true, 1.0, 1.0, true},
      {"plain, right to left", false, true, 1.0, 1.0, true},
      {"edited, dark", true, true, 1.0, 1.0, false, true},
      {"plain, dark, hovered", false, true, 1.0, 1.0, false, true, true},
      {"edited, hovered", true, true, 1.0, 1.0, false, false, true},
      {"edited, disabled", true, true, 1.0, 1.0, false, false, false, true},
      {"plain, ratio 1.5", false, true, 1.0, 1.5},
      {"edited, ratio 2", true, true, 1.0, 2.0},
      {"edited, ratio 1.5, right to left", true, true, 1.0, 1.5, true},
      {"plain, zoomed 150 %", false, true, 1.5},
      {"edited, zoomed 200 %, ratio 2", true, true, 2.0, 2.0},
      {"plain, narrower than its time", false, true, 1.0, 1.0, false, false, false, false, 12},
      {"edited, narrower than its time", true, true, 1.0, 1.0, false, false, false, false, 12},
      {"edited, narrower, right to left, ratio 1.5", true, true, 1.0, 1.5, true, false, false, false, 20},
      {"plain, collapsed again", false, true, 1.0, 1.0, false, false, false, false, 0, true},
      {"edited, collapsed again, right to left", true, true, 1.0, 1.0, true, false, false, false, 0, true},
  };
  seed();
  startAndLogin();
  QHoverEvent enter(QEvent::HoverEnter, QPointF(2, 2), QPointF(2, 2), QPointF(-1, -1));
  QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(2, 2));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextMessage& message = c.edited ? edited : plain;
    // The palette belongs to the stack and outlives a case, so each case sets its own colours and
    // none inherits dark ones from the case before.
    if (c.dark)
      stack->palette()->setDarkColors(QColor(0x808080));
    else
      stack->palette()->setLightColors(QColor(0x808080));
    auto* label = new TextMessageTimeLabel(needsFor(message.textMessageId()), host());
    auto* reference = new ComposedTimeLabel(timeOf(message), c.edited, host());
    for (QWidget* widget : std::initializer_list<QWidget*>{label, reference}) {
      if (c.rightToLeft) widget->setLayoutDirection(Qt::RightToLeft);
      // Without this call the widgets keep the font inherited from the host and get no font change
      // from the test, so the sizes set during construction have to be right already.
      if (c.footerFont) widget->setFont(footerFont(host()->font(), c.zoom));
      widget->setEnabled(!c.disabled);
      widget->move(40, 40);
      widget->show();
      // The cases without hover get an explicit leave event, so that the position of the real
      // pointer does not matter.
      QApplication::sendEvent(widget, c.hovered ? static_cast<QEvent*>(&enter) : static_cast<QEvent*>(&leave));
      widget->adjustSize();
    }
    // The first click expands and the second collapses. Only the label goes through this, and it
    // must come back to exactly the look of a reference that never changed.
    if (c.expandedOnce) {
      for (int i = 0; i < 2; ++i) {
        label->onClicked();
        view_util_test::nextTurns();
      }
      ASSERT_FALSE(label->isExpanded());
      label->adjustSize();
    }
    // Fatal on a difference, because the sizes given to both widgets below derive from their
    // hints.
    ASSERT_EQ(label->sizeHint(), reference->sizeHint());
    EXPECT_EQ(label->minimumSizeHint(), reference->minimumSizeHint());
    EXPECT_EQ(label->minimumSize(), reference->minimumSize());
    // Done after the hints were compared at full size. With a hint 40 wide and 12 taken off, both
    // are drawn 28 wide and must cut the time in the same way.
    if (c.narrowerBy > 0) {
      for (QWidget* widget : std::initializer_list<QWidget*>{label, reference})
        widget->resize(widget->sizeHint().width() - c.narrowerBy, widget->sizeHint().height());
    }
    view_util_test::nextTurns();
    ASSERT_EQ(label->size(), reference->size());
    if (c.edited) {
      ASSERT_TRUE(label->editedIcon() && reference->pencil());
      // The label paints its pencil and reports a place for it, while the reference has a child
      // widget with a geometry. Both are relative to their parent, so they compare directly.
      EXPECT_EQ(label->editedIcon()->place(), reference->pencil()->geometry());
    }
    expectPaintedAsReference(renderedOnBackground(label, c.ratio), renderedOnBackground(reference, c.ratio));
    // Deleted in each round, so that the widgets of earlier cases do not pile up in the host. If
    // an assert leaves the loop early, they stay with the host as its children.
    delete label;
    delete reference;
  }
  stack->palette()->setLightColors(QColor(0x808080));
}

// A theme or language switch while the label is shown repaints its time in the new look, and a
// screen reader hears what it heard from the composed label: the tool tip as the description.
TEST_F(TimeLabelPicturePeerTest, AShownLabelFollowsThemeAndLanguageAndReadsAsBefore) {
  seed();
  startAndLogin();
  for (const bool isEdited : {false, true}) {
    SCOPED_TRACE(isEdited ? "edited" : "plain");
    const TextMessage& message = isEdited ? edited : plain;
    auto* label = new TextMessageTimeLabel(needsFor(message.textMessageId()), host());
    auto* reference = new ComposedTimeLabel(timeOf(message), isEdited, host());
    // The reference sets no tool tip of its own. With the same one on both, the comparison below
    // is about how a screen reader gets it and not about its wording.
    reference->setToolTip(label->toolTip());
    for (QWidget* widget : std::initializer_list<QWidget*>{label, reference}) {
      widget->setFont(footerFont(host()->font(), 1.0));
      widget->move(40, 40);
      widget->show();
      widget->adjustSize();
    }
    view_util_test::nextTurns();
    EXPECT_EQ(screenReaderTexts(label), screenReaderTexts(reference));
    // Guards against both lists being equal merely because both lack the description.
    EXPECT_TRUE(screenReaderTexts(label).join(QLatin1Char('|')).contains(label->toolTip()));

    // What each repaints once the palette turns dark, as a region of the label.
    QRegion repainted;
    // Installed on the whole application, because the label may paint itself or through children.
    // It adds up the painted regions, moved into the root's coordinates, and returns false so that
    // the events still reach their widgets.
    struct PaintWatch : QObject {
      QWidget* root;
      QRegion* region;
      PaintWatch(QWidget* r, QRegion* g) : root(r), region(g) {}
      bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        // isAncestorOf() is false for the widget itself, so the root needs its own test.
        if (event->type() == QEvent::Paint && widget && (widget == root || root->isAncestorOf(widget)))
          *region += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(root, QPoint(0, 0)));
        return false;
      }
    } watch(label, &repainted);
    // Installed only around the palette switch, so that paints from showing the label do not
    // count. The turns in between are needed because Qt delivers widget updates later, through the
    // event loop.
    qApp->installEventFilter(&watch);
    stack->palette()->setDarkColors(QColor(0x808080));
    view_util_test::nextTurns();
    qApp->removeEventFilter(&watch);
    // The label paints the time itself, so the place to look for is taken from the reference's
    // text child. QRegion::contains() is already true when the rectangle overlaps the region; the
    // full look is compared next.
    EXPECT_TRUE(repainted.contains(reference->text()->geometry())) << "time not repainted";
    EXPECT_TRUE(renderedOnBackground(label, 1.0) == renderedOnBackground(reference, 1.0));

    const Tr::LanguageId language = Tr::displayLanguage();
    Tr::setDisplayLanguage(Tr::Chinese);
    for (QWidget* widget : std::initializer_list<QWidget*>{label, reference}) {
      // The language change is sent by hand to each widget, so both are told of it in the same
      // way.
      QEvent change(QEvent::LanguageChange);
      QApplication::sendEvent(widget, &change);
    }
    view_util_test::nextTurns();
    // The display language is shared by the whole process, so it is put back for whatever runs
    // next.
    Tr::setDisplayLanguage(language);
    EXPECT_EQ(label->size(), reference->size());
    EXPECT_TRUE(renderedOnBackground(label, 1.0) == renderedOnBackground(reference, 1.0));
    // Back to light, so that the switch to dark in the next round is a real change again and leads
    // to a repaint.
    stack->palette()->setLightColors(QColor(0x808080));
    delete label;
    delete reference;
  }
}

}  // namespace message_widget_test
