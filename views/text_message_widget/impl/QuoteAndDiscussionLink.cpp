/*
 * Builds the clickable quote and the discussion link of a message bubble. The quote only wraps a
 * quote widget and forwards a click to the view context. The link combines real child widgets, the
 * user pictures and an optional unread badge, with a count and an arrow that it paints itself, all
 * placed by one row layout. Engine events about its message's comments refresh the count and
 * pictures, and a model event can bring the badge. Colors flow from the parent's palette into the
 * link's own palette, and from there, with the hover and press state, into the contrast levels
 * used when painting.
 */
#include "views/text_message_widget/impl/QuoteAndDiscussionLink.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdlib>

#include "core/internationalization/Tr.h"
#include "core/prime/StringUtil.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model_types/TextMessage.h"
#include "view_util/OpenDiscussionPosition.h"
#include "view_util/ViewContext.h"
#include "views/message_kit/TextMessageQuoteWidget.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "views/text_message_widget/impl/Texts.h"
#include "views/user_picture_kit/OverlappingUserPicturesWidget.h"

namespace text_message_widget_impl {

// --- Quote ---

ClickableTextMessageQuoteWidget::ClickableTextMessageQuoteWidget(ViewContext* viewContext, qint64 textMessageId,
                                                                 QWidget* parent)
    : ClickableWidgetBase(parent), m_viewContext(viewContext), m_textMessageId(textMessageId) {
  setObjectName(StringUtil::fullClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO)));
  setBackgroundShadowingEnabled(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(new TextMessageQuoteWidget(textMessageId, viewContext, this), 1);
  connect(this, &ClickableWidgetBase::clicked, this, &ClickableTextMessageQuoteWidget::onClicked);
}

void ClickableTextMessageQuoteWidget::onClicked() { m_viewContext->showTextMessageInRoom(m_textMessageId); }

// --- Discussion link ---

OpenDiscussionWidget::OpenDiscussionWidget(TextMessageWidgetNeeds* needs, QWidget* parent)
    : ClickableWidgetBase(parent), m_needs(needs), m_arrow(Glyphs::arrowRight(), this), m_label(this) {
  setObjectName(StringUtil::fullClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO)));
  // Tried before the connections and the layout below, as both depend on whether the badge exists
  // already.
  makeUnreadCommentsButton();
  m_pictures = new OverlappingUserPicturesWidget(needs->viewContext(), this);
  m_palette = new MPalette(this);
  m_palette->setInstanceOn(this);

  connect(m_palette, &MPalette::changed, this, &OpenDiscussionWidget::adjustColors);
  // The parent's palette is followed by adjustPalette(), which writes to the link's own palette;
  // the changed signal of that one leads on to adjustColors().
  connect(MPalette::instance(parent), &MPalette::changed, this, &OpenDiscussionWidget::adjustPalette);
  connect(Util::engine(needs), &Engine::engineEvent, this, &OpenDiscussionWidget::onEngineEvent);
  // Until a comment is unread there is no badge; once made, it follows the count itself.
  if (!m_unreadCommentsButton)
    connect(Util::model(needs), &Model::modelEvent, this, &OpenDiscussionWidget::onModelEvent);
  connect(this, &ClickableWidgetBase::clicked, this, &OpenDiscussionWidget::onClicked);
  connect(this, &ClickableWidgetBase::underMouseChanged, this, &OpenDiscussionWidget::adjustColors);
  connect(this, &ClickableWidgetBase::pressedChanged, this, &OpenDiscussionWidget::adjustColors);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  // The row is built before refresh() fills it, so refresh() finds a layout to invalidate when the
  // text changes.
  layoutControls();
  adjustPalette();
  adjustColors();
  refresh();
}

// The layout's items point into the count and the arrow, which go before the widget's children.
OpenDiscussionWidget::~OpenDiscussionWidget() { delete layout(); }

// Returns true only when this very call made the badge, so the caller knows that the row has to be
// laid out again. With a badge already there, no factory set, or no unread comment, it returns
// false.
bool OpenDiscussionWidget::makeUnreadCommentsButton() {
  // The badge comes from another component; without it its place stays empty.
  const auto& create = TextMessageWidgetSlots::instance().unreadCommentsIndicator;
  if (m_unreadCommentsButton || !create || Util::unreadCommentsCount(m_needs) < 1) return false;
  m_unreadCommentsButton = create(m_needs, this);
  return m_unreadCommentsButton != nullptr;
}

void OpenDiscussionWidget::onModelEvent(const ModelEvent& event) {
  // The type is tested first, so other model events do not reach the attempt to make a badge. If
  // the attempt fails, the connection stays and the next summary change tries again.
  if (event.type() != ModelEventType::UnreadTextMessagesSummaryChanged || !makeUnreadCommentsButton()) return;
  // One badge is enough for the link's lifetime, so the model is no longer listened to.
  disconnect(Util::model(m_needs), &Model::modelEvent, this, &OpenDiscussionWidget::onModelEvent);
  layoutControls();
}

QString OpenDiscussionWidget::commentsText(int count) {
  const QString number = QString::number(count);
  const Tr::LanguageId language = Tr::displayLanguage();
  if (language == Tr::Russian || language == Tr::Ukrainian) {
    // One, few and many forms by the last two digits.
    const int lastTwo = std::abs(count) % 100;
    const int last = lastTwo % 10;
    // 1, 21 and 101 take the singular, but 11 and 111 do not.
    if (last == 1 && lastTwo != 11) return number + texts::commentSingular();
    // 3 and 22 take the few form. 12 to 14 are shut out although they end in 2 to 4, so 12 and 112
    // fall through to the plural, as do 0, 5 and 11.
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return number + texts::commentsFew();
    return number + texts::commentsPlural();
  }
  return number + (count == 1 ? texts::commentSingular() : texts::commentsPlural());
}

QSize OpenDiscussionWidget::minimumSizeHint() const { return sizeHint(); }

// Builds the row from scratch, for the first layout, for a new badge and for a changed font. The
// child widgets survive this, because deleting a layout deletes its items but not the widgets they
// manage.
void OpenDiscussionWidget::layoutControls() {
  const DpiInfo dpi(this);
  m_arrow.setPreferredSize(dpi.dipToLogical(QSize(20, 20)));
  if (m_unreadCommentsButton) m_unreadCommentsButton->setFixedHeight(dpi.dipToLogicalY(16));
  // A widget holds one layout at a time, and a second one would not be installed while the old one
  // is still there.
  delete layout();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(dpi.dipToLogical(QMargins(3, 6, 0, 4)));
  row->setSpacing(dpi.dipToLogicalX(4));
  row->addWidget(m_pictures, 0, Qt::AlignVCenter);
  row->addSpacing(dpi.dipToLogicalX(5));
  // The item holds a pointer to the label member, and the arrow's item below does the same for the
  // arrow; neither is a child widget.
  row->addItem(new PaintedLabelTextItem(&m_label, Qt::AlignVCenter));
  if (m_unreadCommentsButton) row->addWidget(m_unreadCommentsButton, 0, Qt::AlignVCenter);
  row->addStretch();
  row->addItem(new PaintedSvgIconItem(&m_arrow, Qt::AlignVCenter));
}

// The link's own palette is dark when the surroundings are dark or the message is a meeting,
// whatever the theme. A null message counts as no meeting, so the parent's palette decides alone.
void OpenDiscussionWidget::adjustPalette() {
  const TextMessage message = Util::textMessage(m_needs);
  const bool meeting = !message.isNull() && message.textMessageType() == TextMessageType::Meeting;
  if (MPalette::instance(parentWidget())->isDark() || meeting)
    m_palette->setDarkColors(QColor(0x808080));
  else
    m_palette->setLightColors(QColor(0x808080));
}

// Level 0 is used while the link is hovered or pressed, level 1 otherwise. The arrow asks for its
// own repaint, but the label gets its level only in paintEvent(), hence the update() of the whole
// link.
void OpenDiscussionWidget::adjustColors() {
  const int level = isUnderMouse() || isPressed() ? 0 : 1;
  m_arrow.setContrastLevel(level);
  m_labelContrastLevel = level;
  update();
}

void OpenDiscussionWidget::refresh() {
  // The width of the count feeds the row, so the layout is invalidated when setText() returns
  // true, and left alone otherwise.
  if (m_label.setText(commentsText(Util::commentsCount(m_needs))) && layout()) layout()->invalidate();
  m_pictures->setUserIds(
      Util::engine(m_needs)->textMessageEngine()->discussionUserIdsByTopLevelTextMessageId(m_needs->textMessageId()));
}

// Each cast relies on the event type tested by its case. Comments are recognized by their parent
// id being this message's id, while an update matters when it concerns the message itself, whose
// type decides the palette.
void OpenDiscussionWidget::onEngineEvent(const EngineEvent& event) {
  const qint64 id = m_needs->textMessageId();
  switch (event.type().value()) {
    case EngineEventType::TextMessagesCreated:
      for (const TextMessage& message : static_cast<const TextMessagesCreatedEngineEvent&>(event).textMessages()) {
        if (message.parentTextMessageId() == id) {
          refresh();
          // One refresh reads the whole count again, so further comments in the same batch need no
          // second one.
          return;
        }
      }
      break;
    case EngineEventType::TextMessagesUpdated:
      if (!static_cast<const TextMessagesUpdatedEngineEvent&>(event).textMessages().findByTextMessageId(id).isNull())
        adjustPalette();
      break;
    case EngineEventType::TextMessageDeleted:
      if (static_cast<const TextMessageDeletedEngineEvent&>(event).textMessage().parentTextMessageId() == id) refresh();
      break;
    default:
      break;
  }
}

void OpenDiscussionWidget::onClicked() {
  m_needs->viewContext()->openDiscussion(m_needs->textMessageId(), OpenDiscussionPosition::Bottom);
}

// The separator is drawn along the top edge between save() and restore(), so its antialiasing and
// pen do not reach the label and the arrow.
void OpenDiscussionWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(m_palette->text(1));
  painter.drawLine(0, 0, width(), 0);
  // The count and the arrow in the painter's first state, as their own widgets painted them.
  painter.restore();
  m_label.paint(&painter, event->region(), m_labelContrastLevel);
  m_arrow.paint(&painter, event->region());
}

void OpenDiscussionWidget::changeEvent(QEvent* event) {
  // The label is no widget and does not inherit the font, so it is handed over here. The row is
  // then rebuilt, since the size of the text may have changed.
  if (event->type() == QEvent::FontChange) {
    m_label.setFont(font());
    layoutControls();
  }
  ClickableWidgetBase::changeEvent(event);
}

}  // namespace text_message_widget_impl

#include "views/text_message_widget/impl/moc_QuoteAndDiscussionLink.cpp"
