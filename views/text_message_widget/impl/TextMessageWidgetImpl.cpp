/*
 * Builds the row of one message, with the author's name, picture and bubble, and lays the three
 * out. The facts about the author are read into CreatorDetails, then missing parts are made, then
 * parts are shown or hidden and the layout is replaced; construction and updateContent() both keep
 * this order. Clicks and text queries go to the bubble, with points and rectangles shifted by its
 * position. The layout derives its margins for a width in one place, so that the height it reports
 * and the geometry it sets agree. The table of widget slots and the list of its entries are
 * defined here as well.
 */
#include "views/text_message_widget/impl/TextMessageWidgetImpl.h"

#include "core/prime/EmptySlots.h"

#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QList>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

#include "core/prime/StringUtil.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "engine/RoomEngine.h"
#include "engine/UserEngine.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "look/MPalette.h"
#include "model_types/RoomType.h"
#include "model_types/User.h"
#include "view_util/EntityAccents.h"
#include "view_util/ViewContext.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "views/text_message_widget/impl/CreatorLabelAndPicture.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"
#include "views/text_message_widget/impl/TextMessageBubbleLayout.h"
#include "widgets/widget_util/WidgetUtil.h"

TextMessageWidget* TextMessageWidget::createImpl(TextMessageWidgetNeeds* needs, QWidget* parent) {
  return new text_message_widget_impl::TextMessageWidgetImpl(needs, parent);
}

TextMessageWidgetSlots& TextMessageWidgetSlots::instance() {
  // Made at the first call and shared from then on; callers get a reference, so an entry set by
  // one is seen by the others.
  static TextMessageWidgetSlots table;
  return table;
}

namespace text_message_widget_impl {

namespace {

// The creator's name one visible step smaller than the message's font. Stepping measures the font
// at each size it tries, loading a font engine for each: a history steps each font once. Fonts
// compare by their request, which costs less than building their keys.
QFont creatorLabelFont(const QFont& messageFont) {
  struct Stepped {
    QFont messageFont;
    int dpi;
    QFont stepped;
  };
  // Shared by the rows and not locked, so it relies on being used from the GUI thread, as widgets
  // are.
  static QList<Stepped> stepped;
  const int dpi = DpiInfo::estimatedDpi(nullptr);
  for (const Stepped& entry : std::as_const(stepped)) {
    // The DPI is part of the key: the same message font at another DPI is stepped anew.
    if (entry.dpi == dpi && entry.messageFont == messageFont) return entry.stepped;
  }
  QFont font = messageFont;
  FontUtil::stepFontSize(-1, &font, nullptr);
  // Emptied before the seventeenth entry, which keeps the linear search short; fonts still in use
  // are stepped once more.
  if (stepped.size() >= 16) stepped.clear();
  stepped.append(Stepped{messageFont, dpi, font});
  return font;
}

}  // namespace

TextMessageWidgetImpl::TextMessageWidgetImpl(TextMessageWidgetNeeds* needs, QWidget* parent)
    : TextMessageWidget(parent), m_needs(needs) {
  static const QString objectName = StringUtil::fullClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO));
  setObjectName(objectName);
  // An explicitly hidden child is not shown along with its parent, so the row appears when it is
  // shown itself.
  hide();
  // Gives the row a realistic width before its parts are made.
  if (parent) resize(parent->width(), height());
  const CreatorDetails details = creatorDetails();
  // Made before the bubble, so that the picture lies beneath it in the stacking order. The layout
  // needs the bubble, which is why the details are applied after it.
  makeCreatorParts(details);
  m_bubble = new TextMessageBubble(needs, this);
  applyCreatorDetails(details);
  connect(EntityAccents::instance(needs->viewContext()), &EntityAccents::textMessageEditingChanged, this,
          [this](long long id) {
            // The signal comes for whichever message is edited, and each row repaints for its own.
            if (id == m_needs->textMessageId()) update();
          });
}

// The layout's item of the name points into the name, which goes before the widget's children.
TextMessageWidgetImpl::~TextMessageWidgetImpl() { delete layout(); }

QList<const PaintedLabelText*> TextMessageWidgetImpl::paintedTexts() const {
  if (!m_creatorName) return {};
  return {m_creatorName.get()};
}

qint64 TextMessageWidgetImpl::textMessageId() const { return m_needs->textMessageId(); }

void TextMessageWidgetImpl::onSingleClick(const QPoint& pos) {
  // Points arrive in the row's coordinates: with the bubble at (40, 20), a click at (55, 28)
  // reaches it as (15, 8).
  if (m_bubble->geometry().contains(pos)) m_bubble->onSingleClick(pos - m_bubble->pos());
  // Sent for a click beside the bubble too, and after the bubble has handled its own.
  emit m_needs->viewContext()->textMessageClicked(textMessageId());
}

void TextMessageWidgetImpl::onDoubleClick(const QPoint& pos) {
  if (m_bubble->geometry().contains(pos)) m_bubble->onDoubleClick(pos - m_bubble->pos());
}

void TextMessageWidgetImpl::onTripleClick(const QPoint& pos) {
  if (m_bubble->geometry().contains(pos)) m_bubble->onTripleClick(pos - m_bubble->pos());
}

int TextMessageWidgetImpl::textPositionAt(const QPoint& pos, Qt::HitTestAccuracy accuracy) const {
  // No test for being inside the bubble here: a point beyond it is passed on with coordinates
  // outside its rectangle, and the accuracy goes along with it.
  return m_bubble->textPositionAt(pos - m_bubble->pos(), accuracy);
}

QPoint TextMessageWidgetImpl::coordForTextPos(int textPosition) const {
  return m_bubble->coordForTextPos(textPosition) + m_bubble->pos();
}

QRect TextMessageWidgetImpl::textRect(int position, int length) const {
  return m_bubble->textRect(position, length).translated(m_bubble->pos());
}

QRect TextMessageWidgetImpl::attachmentRect(qint64 attachmentId) const {
  const QRect rect = m_bubble->attachmentRect(attachmentId);
  // A null rectangle is returned as it came; shifted, it would no longer equal QRect().
  return rect.isNull() ? rect : rect.translated(m_bubble->pos());
}

QWidget* TextMessageWidgetImpl::attachmentWidget(qint64 attachmentId) const {
  return m_bubble->attachmentWidget(attachmentId);
}

bool TextMessageWidgetImpl::hasText() const { return m_bubble->hasText(); }
int TextMessageWidgetImpl::textLength() const { return m_bubble->textLength(); }
QString TextMessageWidgetImpl::text() const { return m_bubble->text(); }
bool TextMessageWidgetImpl::isTextSelectable() const { return m_bubble->isTextSelectable(); }
void TextMessageWidgetImpl::select(int position, int length) { m_bubble->select(position, length); }
void TextMessageWidgetImpl::getSelection(int* position, int* length, bool* whole) const {
  m_bubble->getSelection(position, length, whole);
}

// Compares this message with the one before it and leaves the room out; that private rooms show no
// name or picture is decided in creatorDetails().
bool TextMessageWidgetImpl::isCreatorDetailsToBeShown() const {
  return !Util::isSameAuthorAndDay(Util::textMessage(m_needs), Util::previousTextMessage(m_needs));
}

// Brings the row up to date when its message or the one before it has changed. Parts made earlier
// are kept and reused.
void TextMessageWidgetImpl::updateContent() {
  const CreatorDetails details = creatorDetails();
  makeCreatorParts(details);
  applyCreatorDetails(details);
}

TextMessageWidgetImpl::CreatorDetails TextMessageWidgetImpl::creatorDetails() const {
  // The message is fetched once for all the details.
  const TextMessage message = Util::textMessage(m_needs);
  const Room room = Util::engine(m_needs)->roomEngine()->findRoomByRoomId(message.roomId());
  // A room that is not found is treated like a private one, so its messages show neither name nor
  // picture.
  const bool isPrivate = room.isNull() || room.roomType() == RoomType::Private;
  CreatorDetails details;
  details.isMine = Util::isMyMessage(m_needs);
  details.isStored = !message.isNull();
  details.creatorUserId = message.userId();
  if (isPrivate) return details;
  const bool showDetails = !Util::isSameAuthorAndDay(message, Util::previousTextMessage(m_needs, message));
  details.labelShown = showDetails;
  // Of three messages in a row by another author on one day, the first shows name and picture, and
  // the other two keep the empty column so that their bubbles line up with the first. The user's
  // own messages have no column, just the name on the first.
  details.pictureColumnKept = !details.isMine;
  details.pictureShown = details.pictureColumnKept && showDetails;
  return details;
}

void TextMessageWidgetImpl::makeCreatorParts(const CreatorDetails& details) {
  // Most messages of a history show no name, and a private room shows no picture either: a part
  // is made where it shows, beneath the bubble as the first ones are.
  if (details.labelShown && !m_creatorName) {
    m_creatorName = std::make_unique<PaintedLabelText>(this);
    m_creatorName->setFont(creatorLabelFont(font()));
    // Spares updateCreatorName() fetching the message again. An id of -1 means not known yet, and
    // a message that was not found leaves it so.
    if (m_creatorUserId == -1 && details.isStored) m_creatorUserId = details.creatorUserId;
    updateCreatorName();
    // Renames of the author reach the name, and a theme switch its colour.
    connect(Util::engine(m_needs), &Engine::engineEvent, this, &TextMessageWidgetImpl::onEngineEvent);
    connect(MPalette::instance(this), &MPalette::changed, this, [this] { update(m_creatorName->place()); });
  }
  // One picture widget serves the row from then on; applyCreatorDetails() decides whether it
  // shows.
  if (details.pictureColumnKept && !m_userPicture) {
    m_userPicture = new TextMessageUserPictureWidget(m_needs, details.creatorUserId, this);
    // A picture made after the bubble would otherwise be stacked above it. During construction
    // there is no bubble yet and the order of creation does this.
    if (m_bubble) m_userPicture->stackUnder(m_bubble);
  }
}

void TextMessageWidgetImpl::applyCreatorDetails(const CreatorDetails& details) {
  if (m_creatorName) m_creatorName->setHidden(!details.labelShown);
  if (m_userPicture) {
    QSizePolicy policy = m_userPicture->sizePolicy();
    // A widget that retains its size keeps its layout item from counting as empty while hidden,
    // and this is what holds the column open.
    policy.setRetainSizeWhenHidden(details.pictureColumnKept);
    m_userPicture->setSizePolicy(policy);
    WidgetUtil::setShown(m_userPicture, details.pictureShown);
  }
  // The old layout has to go first, as a widget that has one does not accept another. A new one is
  // needed because the parts and the side are fixed when a layout is made.
  delete layout();
  new TextMessageWidgetImplLayout(this, m_userPicture, m_creatorName.get(), m_bubble, details.isMine);
  // Tells the layout around the row that its size may have changed.
  updateGeometry();
}

void TextMessageWidgetImpl::changeEvent(QEvent* event) {
  // A row without a name needs nothing here: a name made later takes the font current at that
  // time.
  if (event->type() == QEvent::FontChange && m_creatorName) {
    QFont labelFont = font();
    FontUtil::scaleFontSize(0.9, &labelFont);
    m_creatorName->setFont(labelFont);
    // There is no layout yet while the row is being constructed.
    if (layout()) layout()->invalidate();
  }
  TextMessageWidget::changeEvent(event);
}

void TextMessageWidgetImpl::paintEvent(QPaintEvent* event) {
  // The name is painted by the row itself; picture and bubble are child widgets that paint on
  // their own.
  if (!m_creatorName || m_creatorName->isHidden()) return;
  QPainter painter(this);
  m_creatorName->paint(&painter, event->region(), 2);
}

void TextMessageWidgetImpl::updateCreatorName() {
  // The author is looked up once and kept, so later renames need no message.
  if (m_creatorUserId == -1) {
    const TextMessage message = Util::textMessage(m_needs);
    if (message.isNull()) {
      qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(m_needs->textMessageId());
      // On either failure the name keeps the text it had.
      return;
    }
    m_creatorUserId = message.userId();
  }
  const User user = Util::engine(m_needs)->userEngine()->findUserByUserId(m_creatorUserId);
  if (user.isNull()) {
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(m_creatorUserId);
    return;
  }
  // Measuring again is needed when setText() reports true. At the first call, from the
  // constructor, no layout exists yet.
  if (m_creatorName->setText(user.displayName()) && layout()) layout()->invalidate();
}

void TextMessageWidgetImpl::onEngineEvent(const EngineEvent& event) {
  // The cast below is valid for this type of event, so the type is tested first.
  if (event.type() != EngineEventType::UserUpdated) return;
  if (static_cast<const UserUpdatedEngineEvent&>(event).user().userId() == m_creatorUserId) updateCreatorName();
}

// --- Layout ---

TextMessageWidgetImplLayout::TextMessageWidgetImplLayout(QWidget* widget, QWidget* picture, PaintedLabelText* name,
                                                         QWidget* bubble, bool isMine)
    : QLayout(widget),
      m_picture(picture ? new QWidgetItemV2(picture) : nullptr),
      m_label(name ? new PaintedLabelTextItem(name, {}) : nullptr),
      m_bubble(new GrowingWidgetItem(bubble)),
      m_isMine(isMine) {
  // Margins depend on the width and on what is shown, so getLayoutParamsForWidth() supplies them
  // and the layout's own stay at zero.
  setContentsMargins(0, 0, 0, 0);
}

TextMessageWidgetImplLayout::~TextMessageWidgetImplLayout() {
  // The items belong to the layout, while the picture, the name and the bubble they refer to live
  // on. Picture and name items may be null.
  delete m_picture;
  delete m_label;
  delete m_bubble;
}

void TextMessageWidgetImplLayout::addItem(QLayoutItem* item) {
  qCritical() << "Cannot add items to TextMessageWidgetImplLayout";
  delete item;
}

QLayoutItem* TextMessageWidgetImplLayout::takeAt(int) {
  qCritical() << "Cannot take items from TextMessageWidgetImplLayout";
  // The three items stay until the layout is destroyed; null also ends a caller's loop that takes
  // items until there are none.
  return nullptr;
}

// Has to agree with itemAt(), as both indexOf() methods walk up to it. The bubble is the one item
// that is always there.
int TextMessageWidgetImplLayout::count() const { return (m_picture ? 1 : 0) + (m_label ? 1 : 0) + 1; }

QLayoutItem* TextMessageWidgetImplLayout::itemAt(int index) const {
  // Missing items are skipped without using up an index: with no picture the name is 0 and the
  // bubble 1.
  for (QLayoutItem* item : std::initializer_list<QLayoutItem*>{m_picture, m_label, m_bubble}) {
    if (item && index-- == 0) return item;
  }
  return nullptr;
}

int TextMessageWidgetImplLayout::indexOf(const QWidget* widget) const {
  for (int i = 0; i < count(); ++i) {
    if (itemAt(i)->widget() == widget) return i;
  }
  return -1;
}

int TextMessageWidgetImplLayout::indexOf(const QLayoutItem* item) const {
  for (int i = 0; i < count(); ++i) {
    if (itemAt(i) == item) return i;
  }
  return -1;
}

// The same limit as in getLayoutParamsForWidth(); a row of exactly this width is already laid out
// wide.
int TextMessageWidgetImplLayout::compactMaxWidth() const { return DpiInfo(parentWidget()).dipToLogicalX(300); }

// Decides for a width what shows and with which margins. heightForWidth(), setGeometry() and
// sizeHint() all start from it, so a margin changed here reaches all three.
TextMessageWidgetImplLayout::LayoutParams TextMessageWidgetImplLayout::getLayoutParamsForWidth(int width) const {
  const DpiInfo dpi(parentWidget());
  LayoutParams params;
  params.compact = width < dpi.dipToLogicalX(300);
  params.labelShown = isShown(m_label);
  // In a narrow row the picture sits beside the name. Without a name it is dropped, even where its
  // column is kept in a wide row, and the bubble gets that width.
  params.pictureShown = (params.compact && !params.labelShown) ? false : isShown(m_picture);
  params.pictureSize = Util::userPictureSize(dpi, params.compact);
  QWidget* bubble = m_bubble->widget();
  // A widget's margins take in the window's safe area, which reading them looks up each time.
  const QMargins bubbleMargins = bubble->contentsMargins();
  // The widget's margins and its layout's add up to where the bubble's content begins, and the
  // name is indented to match.
  int insetLeft = bubbleMargins.left();
  int insetRight = bubbleMargins.right();
  if (QLayout* bubbleLayout = bubble->layout()) {
    const QMargins layoutMargins = bubbleLayout->contentsMargins();
    insetLeft += layoutMargins.left();
    insetRight += layoutMargins.right();
  }
  // A row with a name starts a new author or day and gets more room above it, 4 units instead of
  // 1.
  params.widget = dpi.dipToLogicalMargins(params.compact ? 8 : 10, params.labelShown ? 4 : 1, 10, 1);
  const auto labelMarginsAsWide = [&] {
    return QMargins(m_isMine ? 0 : insetLeft, 0, m_isMine ? insetRight : 0, 0);
  };
  if (!params.compact) {
    if (params.labelShown) params.label = labelMarginsAsWide();
    // The gap lies between picture and bubble: left of the picture for the user's own message,
    // right of it for others.
    if (params.pictureShown)
      params.picture = QMargins(dpi.dipToLogicalX(m_isMine ? 2 : 0), 0, dpi.dipToLogicalX(m_isMine ? 0 : 2), 0);
  } else if (params.labelShown) {
    // On a shared row the name of another author follows the picture directly, so it is not
    // indented to the bubble's content.
    if (params.pictureShown) {
      params.picture = QMargins(dpi.dipToLogicalX(m_isMine ? 0 : 5), 0, dpi.dipToLogicalX(2), 0);
      params.label = QMargins(0, 0, m_isMine ? insetRight : 0, 0);
    } else {
      params.label = labelMarginsAsWide();
    }
  }
  // Blank room on the side away from the author. It grows with the width and so does not jump at
  // the limit: at one pixel per unit, a row of 300 gets 0, one of 315 gets 15, and from 330 on it
  // stays at 30.
  int side = std::min(dpi.dipToLogicalX(30), width - dpi.dipToLogicalX(300));
  if (side < 1) side = 0;
  // Separates the bubble from the shared row of picture and name above it.
  const int top = params.compact && params.labelShown && params.pictureShown ? dpi.dipToLogicalY(2) : 0;
  params.bubble = QMargins(m_isMine ? side : 0, top, m_isMine ? 0 : side, 0);
  return params;
}

QSize TextMessageWidgetImplLayout::pictureCell(const LayoutParams& params) const {
  // A picture that is not shown takes no room, so callers can add its width and height without
  // asking.
  if (!params.pictureShown) return QSize(0, 0);
  const QSize& size = params.pictureSize;
  const QMargins& m = params.picture;
  return QSize(size.width() + m.left() + m.right(), size.height() + m.top() + m.bottom());
}

QSize TextMessageWidgetImplLayout::labelCell(const LayoutParams& params) const {
  if (!params.labelShown) return QSize(0, 0);
  // The maximum is applied last and wins if it lies below the minimum.
  const QSize hint = m_label->sizeHint().expandedTo(m_label->minimumSize()).boundedTo(m_label->maximumSize());
  const QMargins& m = params.label;
  return QSize(hint.width() + m.left() + m.right(), hint.height() + m.top() + m.bottom());
}

void TextMessageWidgetImplLayout::setGeometry(const QRect& rect) {
  // A message is placed when it shows and again by the resize it has pending from being placed
  // while hidden. Any change of the parts invalidates the layout, which forgets its geometry.
  if (rect == geometry()) return;
  QLayout::setGeometry(rect);
  const LayoutParams params = getLayoutParamsForWidth(rect.width());
  // Parts without a cell are moved out of sight. The same rectangle marks them at the end, where
  // their margins must not be taken off.
  const QRect offScreen(-9999, -9999, 0, 0);
  const int innerLeft = rect.left() + params.widget.left();
  const int innerRight = rect.right() - params.widget.right();
  // Both edges are inclusive: for a rectangle 400 wide at 0 with margins of 10, the inside runs
  // from 10 to 389 and is 380 wide.
  const int innerWidth = innerRight - innerLeft + 1;
  const int innerTop = rect.top() + params.widget.top();
  const int innerBottom = rect.bottom() - params.widget.bottom();
  const QSize picture = pictureCell(params);
  const QSize label = labelCell(params);
  QRect pictureRect = offScreen;
  QRect labelRect = offScreen;
  QRect bubbleCell;

  if (params.compact && params.labelShown) {
    const int rowHeight = std::max(picture.height(), label.height());
    const int labelWidth = std::min(label.width(), innerWidth - picture.width());
    // Picture and name are centred on the taller of the two: with a picture 20 high and a name 14
    // high, the name starts 3 lower.
    const int pictureY = innerTop + (rowHeight - picture.height()) / 2;
    const int labelY = innerTop + (rowHeight - label.height()) / 2;
    if (!m_isMine) {
      pictureRect = QRect(innerLeft, pictureY, picture.width(), picture.height());
      labelRect = QRect(innerLeft + picture.width(), labelY, labelWidth, label.height());
    } else {
      // The user's own row is built from the right edge: the name is placed first and the picture
      // ends where it begins.
      labelRect = QRect(innerRight - labelWidth + 1, labelY, labelWidth, label.height());
      pictureRect = QRect(labelRect.left() - picture.width(), pictureY, picture.width(), picture.height());
    }
    // This cell and the two below have height 0 for now; the height follows once the top and width
    // are settled.
    bubbleCell = QRect(innerLeft, innerTop + rowHeight, innerWidth, 0);
  } else if (params.compact) {
    bubbleCell = QRect(innerLeft, innerTop, innerWidth, 0);
  } else {
    // In a wide row the picture has a column of its own, and both the name and the bubble start
    // beside it.
    const int indent = params.pictureShown ? picture.width() : 0;
    int rowTop = innerTop;
    if (params.labelShown) {
      const int labelWidth = std::min(label.width(), innerWidth - indent);
      labelRect = m_isMine ? QRect(innerRight - indent - labelWidth + 1, innerTop, labelWidth, label.height())
                           : QRect(innerLeft + indent, innerTop, labelWidth, label.height());
      rowTop += label.height();
    }
    if (params.pictureShown) {
      // The picture starts level with the bubble, below the name.
      pictureRect = m_isMine ? QRect(innerRight - picture.width() + 1, rowTop, picture.width(), picture.height())
                             : QRect(innerLeft, rowTop, picture.width(), picture.height());
    }
    const int bubbleLeft = m_isMine ? innerLeft : innerLeft + indent;
    // A row narrower than its picture and margins gives the bubble width 0 rather than a negative
    // one.
    bubbleCell = QRect(bubbleLeft, rowTop, std::max(0, innerWidth - indent), 0);
  }
  const int available = bubbleCell.width() - params.bubble.left() - params.bubble.right();
  // A bubble that needs less than the room it has shrinks to its hint; otherwise it fills the cell
  // and its text wraps.
  if (isBubbleNarrowerThan(available)) {
    const int preferred = m_bubble->sizeHint().width() + params.bubble.left() + params.bubble.right();
    // setLeft() keeps the right edge, which holds the user's own bubble to the right. In a cell
    // from 10 to 389 with 150 wanted, the left edge moves to 240. Setting the width first would
    // move the right edge instead.
    if (m_isMine) bubbleCell.setLeft(bubbleCell.right() - preferred + 1);
    bubbleCell.setWidth(preferred);
  }
  // The bubble gets all the height left, which matches its own need when the row has the height
  // from heightForWidth().
  bubbleCell.setHeight(std::max(0, innerBottom - bubbleCell.top() + 1));

  if (m_picture)
    m_picture->setGeometry(pictureRect == offScreen ? offScreen : pictureRect.marginsRemoved(params.picture));
  if (m_label) m_label->setGeometry(labelRect == offScreen ? offScreen : labelRect.marginsRemoved(params.label));
  m_bubble->setGeometry(bubbleCell.marginsRemoved(params.bubble));
}

bool TextMessageWidgetImplLayout::isBubbleNarrowerThan(int width) const {
  const QWidget* bubble = m_bubble->widget();
  // The bubble's layout can rule out a text that is too wide without laying it out unwrapped,
  // which the size hint below would do. A bubble with another layout goes straight to the hint.
  if (const auto* bubbleLayout = dynamic_cast<const TextMessageBubbleLayout*>(bubble->layout())) {
    const QMargins margins = bubble->contentsMargins();
    const int inner = width - margins.left() - margins.right();
    if (bubbleLayout->preferredWidthWithin(inner) > inner) return false;
  }
  // At equal widths the cell already fits, so there is nothing to shrink.
  return m_bubble->sizeHint().width() < width;
}

int TextMessageWidgetImplLayout::heightForWidth(int width) const {
  const LayoutParams params = getLayoutParamsForWidth(width);
  const int hp = params.pictureShown ? pictureCell(params).height() : 0;
  int hl = 0;
  if (params.labelShown) {
    // std::clamp requires the minimum to be no larger than the maximum.
    hl = std::clamp(m_label->sizeHint().height(), m_label->minimumSize().height(), m_label->maximumSize().height()) +
         params.label.top() + params.label.bottom();
  }
  // Takes off the same margins as setGeometry(). The picture costs width in a wide row but not in
  // a narrow one, where it lies above the bubble.
  const int bubbleWidth = width - params.widget.left() - params.widget.right() - params.bubble.left() -
                          params.bubble.right() - (params.compact ? 0 : pictureCell(params).width());
  const int hb = m_bubble->heightForWidth(bubbleWidth) + params.bubble.top() + params.bubble.bottom();
  // With a name 15 high, a picture of 32, a bubble of 50 and margins of 5 in all, a wide row is 5
  // + 50 + 15 = 70 high, as picture and bubble stand side by side. A narrow one is 5 + 50 + 32 =
  // 87, as picture and name share the row above.
  return params.widget.top() + params.widget.bottom() +
         (params.compact ? hb + std::max(hl, hp) : std::max(hb, hp) + hl);
}

QSize TextMessageWidgetImplLayout::sizeHint() const {
  // A width far beyond the narrow limit, so the hint describes the wide arrangement with the full
  // blank side.
  const LayoutParams params = getLayoutParamsForWidth(524287);
  const QSize picture = pictureCell(params);
  const QSize label = labelCell(params);
  const QSize bubbleHint = m_bubble->sizeHint().expandedTo(m_bubble->minimumSize()).boundedTo(m_bubble->maximumSize());
  const QSize bubble(bubbleHint.width() + params.bubble.left() + params.bubble.right(),
                     bubbleHint.height() + params.bubble.top() + params.bubble.bottom());
  // Name and bubble lie one above the other beside the picture, so the wider of the two counts.
  return QSize(picture.width() + params.widget.left() + params.widget.right() + std::max(label.width(), bubble.width()),
               label.height() + params.widget.top() + params.widget.bottom() +
                   std::max(bubble.height(), picture.height()));
}

QSize TextMessageWidgetImplLayout::minimumSize() const {
  QSize size = m_bubble->minimumSize();
  // One text line is reserved for the name, whether or not this row shows one.
  size.rheight() += QFontMetrics(parentWidget()->font()).height();
  return size;
}

}  // namespace text_message_widget_impl

// These counts are tied to the chain below: a new entry needs its name added there and the number
// here raised. The 20 entries of the table itself and the 11 menu rows it contains are counted
// together in the second check.
static_assert(EmptySlots::holdsOnlyFactories<TextMessageMenuRows>(11), "emptySlots() names every menu row");
static_assert(EmptySlots::holdsOnlyFactories<TextMessageWidgetSlots>(20 + 11), "emptySlots() names every entry");

// Each entry is passed with its name, and the menu rows carry a prefix that tells them from the
// table's own entries.
QStringList TextMessageWidgetSlots::emptySlots() const {
  const TextMessageMenuRows& rows = menuRows;
  return EmptySlots(QStringLiteral("TextMessageWidgetSlots"))("timeLabel", timeLabel)("readIndicator", readIndicator)(
             "unreadCommentsIndicator", unreadCommentsIndicator)("discussionLink", discussionLink)("quote", quote)(
             "attachments", attachments)("attachmentWidgetById", attachmentWidgetById)(
             "attachmentWidgetAt", attachmentWidgetAt)("attachmentIdOf", attachmentIdOf)(
             "createAttachmentWidget", createAttachmentWidget)("reactions", reactions)(
             "refreshReactions", refreshReactions)("issueToolBar", issueToolBar)("meetingToolBar", meetingToolBar)(
             "textSearchHandler", textSearchHandler)("popupTextMessageContextMenu", popupTextMessageContextMenu)(
             "popupAttachmentContextMenu", popupAttachmentContextMenu)("handleUrlClick", handleUrlClick)(
             "openUserProfile", openUserProfile)("createImageViewer", createImageViewer)(
             "menuRows.messageActions", rows.messageActions)("menuRows.openLink", rows.openLink)(
             "menuRows.copyLink", rows.copyLink)("menuRows.copySelection", rows.copySelection)(
             "menuRows.copyImage", rows.copyImage)("menuRows.saveImage", rows.saveImage)(
             "menuRows.copyImageAddress", rows.copyImageAddress)("menuRows.copyMessage", rows.copyMessage)(
             "menuRows.selectMessage", rows.selectMessage)("menuRows.markAllCommentsAsRead",
                                                         rows.markAllCommentsAsRead)(
             "menuRows.attachmentActions", rows.attachmentActions)
      .names();
}
