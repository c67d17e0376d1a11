/*
 * Implements the reaction picker, the widget that draws a single emoticon, and the list of users
 * who reacted. The picker has no widget per emoticon: its layouts hold plain items, and painting,
 * hovering and clicking all look up those items by their geometry. It starts as one row of recent
 * emoticons and can grow once into the full set by category. The list of users likewise has a
 * light layout item for each reaction and makes real row widgets just for the part that shows,
 * dropping and making them as the list is scrolled, moved or resized.
 */
#include "views/text_message_widget/impl/ReactionPicker.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "engine/permission_watchers/Permission.h"
#include "engine/permission_watchers/SetTextMessageUserReactionPermissionWatcher.h"
#include "look/ColorUtil.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model_types/EntityType.h"
#include "model_types/TextMessageUserReactionList.h"
#include "model_types/User.h"
#include "view_util/ColumnFlowLayout.h"
#include "view_util/EntityAccents.h"
#include "view_util/ViewContext.h"
#include "views/emoticons/Emoticon.h"
#include "views/emoticons/EmoticonCategory.h"
#include "views/emoticons/EmoticonList.h"
#include "views/emoticons/EmoticonRenderer.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "views/text_message_widget/impl/Texts.h"
#include "views/user_picture_kit/StaticUserPictureWidget.h"
#include "views/user_view_kit/UserLabels.h"
#include "widgets/horizontal_flow_layout/HorizontalFlowLayout.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mlabel/MLabel.h"

namespace text_message_widget_impl {

namespace reaction_picker {

// Rounds to the nearest pixel, so that press and release positions can be compared for equality:
// 9.6 and 10.4 both give 10.
QPoint wholePixel(const QPointF& point) {
  return QPoint(int(std::lround(point.x())), int(std::lround(point.y())));
}

}  // namespace reaction_picker

// --- Layout pieces ---

EmoticonLayoutItem::EmoticonLayoutItem(ReactToTextMessageActionWidget* picker, const Emoticon* emoticon)
    : QLayoutItem(Qt::AlignLeft | Qt::AlignVCenter), m_picker(picker), m_emoticon(emoticon) {}

// Hint, minimum and maximum are the same, so a layout can neither stretch nor squeeze an
// emoticon's cell. The picker supplies the scale for the 32 units.
QSize EmoticonLayoutItem::sizeHint() const { return DpiInfo(m_picker).dipToLogical(QSize(32, 32)); }
QSize EmoticonLayoutItem::minimumSize() const { return sizeHint(); }
QSize EmoticonLayoutItem::maximumSize() const { return sizeHint(); }

// The offered rectangle is ignored. The content is laid out at once at the width set by
// setWidth(), so emoticons do not wrap anew at each step while the picker grows around them.
void ExpandedLayout::setGeometry(const QRect&) {
  QVBoxLayout::setGeometry(QRect(0, 0, m_width, totalHeightForWidth(m_width)));
}

// --- Picker ---

QList<const Emoticon*>& ReactToTextMessageActionWidget::recentReactions() {
  // One list is shared by all pickers in the process, most recently used first. The constructor
  // fills it and onClickOrTap() reorders it.
  static QList<const Emoticon*> recent;
  return recent;
}

ReactToTextMessageActionWidget::ReactToTextMessageActionWidget(TextMessageWidgetNeeds* needs, QWidget* parent)
    : QWidget(parent), m_needs(needs), m_expandButton(new MButton(Glyphs::doubleArrowDown(), this)) {
  m_expandButton->setStyle(MButtonStyleLight::global());
  connect(m_expandButton, &QAbstractButton::clicked, this, &ReactToTextMessageActionWidget::onExpandBtnClicked);
  // With static contents Qt repaints just the newly exposed part when the picker grows. That fits
  // the expanded layout, which keeps its items in place meanwhile.
  setAttribute(Qt::WA_StaticContents);
  setAttribute(Qt::WA_MouseTracking);

  QList<const Emoticon*>& recent = recentReactions();
  // The defaults are taken only while the shared list is empty, so later pickers keep the order
  // left by earlier choices.
  if (recent.isEmpty()) {
    const QString defaults = QStringLiteral("👍;👎;😆;😢;❤;🔥;🤦;🤬;😱;😈;🤢;🤑;💩;👌;✌;🤟;⚡;💥");
    for (const QString& part : defaults.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      if (recent.size() >= MaxRecentReactions) break;
      // A character the emoticon list does not know is skipped and does not use up one of the
      // places.
      if (const Emoticon* emoticon = EmoticonList::instance()->emoticonByUnicodeCharacter(part))
        recent.append(emoticon);
    }
  }
  setMinimumWidth(sizeHint().width());
  layoutCollapsed();

  auto* watcher = new SetTextMessageUserReactionPermissionWatcher(needs->textMessageId(), Util::model(needs)->myUserId(),
                                                                   Util::engine(needs), this);
  // The picker is visible only while the user may set a reaction. The watcher's signal reports
  // later changes, so the present state is applied once by hand.
  const auto apply = [this, watcher] { setVisible(watcher->permission().isGranted()); };
  connect(watcher, &PermissionWatcher::changed, this, apply);
  apply();
}

QMargins ReactToTextMessageActionWidget::margins() const { return DpiInfo(this).dipToLogical(QMargins(6, 6, 10, 6)); }

QSize ReactToTextMessageActionWidget::sizeHint() const {
  const QMargins m = margins();
  // At one pixel per unit the collapsed picker is 192 + 6 + 10 = 208 wide and 32 + 6 + 6 = 44
  // high. Expanded it is 304 wide, which leaves 288 inside the margins, or nine cells of 32 in a
  // row.
  QSize size = DpiInfo(this).dipToLogical(QSize(m_expanded ? 288 : 192, 32)) + QSize(m.left() + m.right(), m.top() + m.bottom());
  // The expanded height depends on how the emoticons wrap, so it is asked of the layout for the
  // width just computed. The layout must be filled by then.
  if (m_expanded && layout()) size.setHeight(layout()->totalHeightForWidth(size.width()));
  return size;
}

void ReactToTextMessageActionWidget::layoutCollapsed() {
  delete layout();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(margins());
  row->setSpacing(0);
  const QList<const Emoticon*>& recent = recentReactions();
  // At most five emoticons are shown, however many the shared list holds: five cells take 160 of
  // the 192 units and leave 32 for the expand button.
  for (int i = 0; i < std::min<qsizetype>(5, recent.size()); ++i) row->addItem(new EmoticonLayoutItem(this, recent.at(i)));
  row->addStretch(1);
  row->addWidget(m_expandButton, 0, Qt::AlignRight | Qt::AlignVCenter);
}

// Replaces the single row with the recent emoticons followed by a heading and a flow for each
// category. Adding a flow to the column makes the column its owner.
void ReactToTextMessageActionWidget::layoutExpanded() {
  delete layout();
  auto* column = new ExpandedLayout(this);
  column->setContentsMargins(margins());
  column->setSpacing(0);
  column->setWidth(width());
  const auto addFlow = [this, column](const QList<const Emoticon*>& emoticons) {
    auto* flow = new HorizontalFlowLayout();
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setHorizontalSpacingInDip(0);
    flow->setVerticalSpacingInDip(0);
    for (const Emoticon* emoticon : emoticons) flow->addItem(new EmoticonLayoutItem(this, emoticon));
    column->addLayout(flow);
  };
  addFlow(recentReactions());
  const EmoticonList* list = EmoticonList::instance();
  for (const QString& name : list->categoryNames()) {
    const EmoticonCategory* category = list->findCategoryByName(name);
    // Without this check a category with no emoticons would leave a heading with nothing under it.
    if (!category || category->emoticons().isEmpty()) continue;
    auto* label = new MLabel(category->displayName(), this);
    // A child made after its parent has been shown stays hidden until it is shown itself.
    label->show();
    label->setTextContrastLevel(1);
    FontUtil::stepFontSize(3, label);
    auto* labelBox = new QVBoxLayout();
    labelBox->setContentsMargins(DpiInfo(this).dipToLogical(QMargins(4, 4, 0, 0)));
    labelBox->addWidget(label);
    column->addLayout(labelBox);
    addFlow(category->emoticons());
  }
  // The final width is set last, because sizeHint() asks the finished column for its height. From
  // here on the column is laid out for the full width, even though the picker is still narrow.
  column->setWidth(sizeHint().width());
}

// Order matters here. The expanded flag comes first, as sizeHint() depends on it; the current size
// is then pinned, so that the new layout cannot resize the picker at once; and the target is read
// only after the layout is filled.
void ReactToTextMessageActionWidget::onExpandBtnClicked() {
  m_expanded = true;
  setFixedSize(size());
  layoutExpanded();
  m_expandButton->hide();
  const QSize target = sizeHint();
  auto* widthAnimation = new QVariantAnimation(this);
  widthAnimation->setStartValue(width());
  widthAnimation->setEndValue(target.width());
  // The width arrives in 300 ms and the height in 600 ms, so the picker is at full width while it
  // still grows downwards.
  widthAnimation->setDuration(300);
  widthAnimation->setEasingCurve(QEasingCurve::InCubic);
  connect(widthAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { setFixedWidth(value.toInt()); });
  auto* heightAnimation = new QVariantAnimation(this);
  heightAnimation->setStartValue(height());
  heightAnimation->setEndValue(target.height());
  heightAnimation->setDuration(600);
  heightAnimation->setEasingCurve(QEasingCurve::InCubic);
  connect(heightAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { setFixedHeight(value.toInt()); });
  update();
  widthAnimation->start(QAbstractAnimation::DeleteWhenStopped);
  heightAnimation->start(QAbstractAnimation::DeleteWhenStopped);
  // Sent as the growth starts, not when it ends, so the size at this moment is still the collapsed
  // one.
  emit expanded();
}

namespace reaction_picker {

// Descends into the first item whose geometry contains the point. Once inside a nested layout its
// answer is final, so a gap there gives null, and so does a hit on a button or a heading, which
// the cast turns away.
const EmoticonLayoutItem* findItem(QLayout* layout, const QPoint& point) {
  if (!layout) return nullptr;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (!item || item->isEmpty() || !item->geometry().contains(point)) continue;
    if (QLayout* nested = item->layout()) return findItem(nested, point);
    return dynamic_cast<const EmoticonLayoutItem*>(item);
  }
  return nullptr;
}

// Walks the layouts depth first, so the result follows layout order: recent emoticons first, then
// category by category. An emoticon that is both recent and in a category appears twice, as two
// items.
void collectItems(QLayout* layout, QList<const EmoticonLayoutItem*>* out) {
  if (!layout) return;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (QLayout* nested = item->layout())
      collectItems(nested, out);
    else if (auto* emoticon = dynamic_cast<const EmoticonLayoutItem*>(item))
      out->append(emoticon);
  }
}

}  // namespace reaction_picker

const EmoticonLayoutItem* ReactToTextMessageActionWidget::emoticonItemAt(const QPoint& point) const {
  return reaction_picker::findItem(layout(), point);
}

QList<const EmoticonLayoutItem*> ReactToTextMessageActionWidget::emoticonItems() const {
  QList<const EmoticonLayoutItem*> result;
  reaction_picker::collectItems(layout(), &result);
  return result;
}

// Repaints one rectangle around the cells under the given points. Points over no cell, such as
// InvalidMousePos, add nothing, and if none hits a cell no update is asked for.
void ReactToTextMessageActionWidget::updateItemsUnderPoints(const QList<QPoint>& points) {
  QRect region;
  for (const QPoint& point : points) {
    if (const EmoticonLayoutItem* item = emoticonItemAt(point)) region = region.united(item->geometry());
  }
  if (!region.isEmpty()) update(region);
}

void ReactToTextMessageActionWidget::mouseMoveEvent(QMouseEvent* event) {
  // Mouse events that Qt makes up from touches are ignored, here and in the press and release
  // handlers.
  if (event->source() == Qt::MouseEventSynthesizedByQt) return;
  const QPoint point = reaction_picker::wholePixel(event->position());
  const QPoint old = m_hoverPos;
  m_hoverPos = rect().contains(point) ? point : InvalidMousePos;
  // While the left button is held the position is still recorded, but no repaint is asked for; the
  // release does that.
  if (event->buttons().testFlag(Qt::LeftButton)) return;
  // Moving within one cell changes nothing visible, so a repaint is needed only when the item
  // under the mouse differs.
  if (emoticonItemAt(old) != emoticonItemAt(m_hoverPos)) updateItemsUnderPoints({old, m_hoverPos});
}

void ReactToTextMessageActionWidget::mousePressEvent(QMouseEvent* event) {
  if (event->source() == Qt::MouseEventSynthesizedByQt || event->button() != Qt::LeftButton) return;
  m_pressPos = reaction_picker::wholePixel(event->position());
  updateItemsUnderPoints({m_pressPos, m_hoverPos});
}

void ReactToTextMessageActionWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->source() == Qt::MouseEventSynthesizedByQt || event->button() != Qt::LeftButton) return;
  const QPoint pressed = m_pressPos;
  // A click counts only if the button is released on the very pixel where it was pressed. Anything
  // else is taken as a drag and selects nothing.
  if (reaction_picker::wholePixel(event->position()) == pressed) onClickOrTap(pressed);
  updateItemsUnderPoints({m_hoverPos, pressed});
  // update() only queues the painting, so the paint that follows already sees the press position
  // cleared and draws no pressed highlight.
  m_pressPos = InvalidMousePos;
}

void ReactToTextMessageActionWidget::enterEvent(QEnterEvent*) {}

void ReactToTextMessageActionWidget::leaveEvent(QEvent*) {
  // Leaving is played as a move to the invalid position with no button held, so the ordinary move
  // code repaints the cell that was hovered. With the button reported as held, it would return
  // before doing so.
  QMouseEvent move(QEvent::MouseMove, QPointF(InvalidMousePos), QPointF(mapToGlobal(InvalidMousePos)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  mouseMoveEvent(&move);
  m_hoverPos = InvalidMousePos;
}

void ReactToTextMessageActionWidget::onClickOrTap(const QPoint& point) {
  const EmoticonLayoutItem* item = emoticonItemAt(point);
  if (!item) return;
  const Emoticon* emoticon = item->emoticon();
  QList<const Emoticon*>& recent = recentReactions();
  // Removing before prepending keeps the list free of duplicates: choosing C from A, B, C gives C,
  // A, B. The items on show keep their order, since the layout is not rebuilt here; the next
  // layout built from the list uses the new one.
  recent.removeAll(emoticon);
  recent.prepend(emoticon);
  while (recent.size() > MaxRecentReactions) recent.removeLast();
  emit reactionSelected(emoticon);
}

void ReactToTextMessageActionWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRegion region = event->region().isEmpty() ? QRegion(rect()) : event->region();
  // The drawing methods below read the clip back from the painter to skip what lies outside it, so
  // it has to be set before they are called. An event with an empty region paints the whole
  // picker.
  painter.setClipRegion(region);
  drawEmoticonItemsRecurse(&painter, layout());
  drawEmoticonHighlight(&painter);
}

// Skips whole layouts that lie outside the clip, so that repainting one hovered cell does not
// render the full set of emoticons.
void ReactToTextMessageActionWidget::drawEmoticonItemsRecurse(QPainter* painter, QLayout* layout) const {
  if (!layout) return;
  const QRegion clip = painter->clipRegion();
  if (!clip.intersects(layout->geometry())) return;
  painter->save();
  // The clip is narrowed for this layout and its nested ones, and restore() widens it again for
  // the siblings.
  painter->setClipRect(layout->geometry(), Qt::IntersectClip);
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (!painter->clipRegion().intersects(item->geometry())) continue;
    if (QLayout* nested = item->layout())
      drawEmoticonItemsRecurse(painter, nested);
    else if (auto* emoticon = dynamic_cast<const EmoticonLayoutItem*>(item))
      drawEmoticonItem(painter, emoticon);
  }
  painter->restore();
}

void ReactToTextMessageActionWidget::drawEmoticonItem(QPainter* painter, const EmoticonLayoutItem* item) const {
  // The margin of 4 units on each side leaves 24 of a 32 unit cell. At a pixel ratio of 1.5 the
  // emoticon is rendered at 36 device pixels and still covers 24 units.
  const QRect cell = item->geometry().marginsRemoved(DpiInfo(this).dipToLogical(QMargins(4, 4, 4, 4)));
  if (cell.isEmpty()) return;
  const int side = std::min(cell.width(), cell.height());
  const double ratio = painter->device()->devicePixelRatioF();
  QImage image = EmoticonRenderer::instance()->render(item->emoticon(), qRound(side * ratio));
  image.setDevicePixelRatio(ratio);
  painter->drawImage(QPoint(cell.left() + (cell.width() - side) / 2, cell.top() + (cell.height() - side) / 2), image);
}

// Hovered and pressed cells each get a faint overlay, white on dark and black on light palettes.
// It is painted after the emoticons and so lies over them.
void ReactToTextMessageActionWidget::drawEmoticonHighlight(QPainter* painter) const {
  QColor overlay = MPalette::instance(this)->isDark() ? QColor(Qt::white) : QColor(Qt::black);
  overlay.setAlpha(16);
  const EmoticonLayoutItem* hovered = emoticonItemAt(m_hoverPos);
  const EmoticonLayoutItem* pressed = emoticonItemAt(m_pressPos);
  const QRegion clip = painter->clipRegion();
  if (hovered && !clip.intersects(hovered->geometry())) hovered = nullptr;
  if (pressed && !clip.intersects(pressed->geometry())) pressed = nullptr;
  // A cell that is both hovered and pressed gets the overlay twice in a single fill, which makes
  // it stronger than either state alone.
  if (hovered && hovered == pressed) {
    painter->fillRect(hovered->geometry(), ColorUtil::combineColors({Qt::transparent, overlay, overlay}));
    return;
  }
  if (hovered) painter->fillRect(hovered->geometry(), overlay);
  if (pressed) painter->fillRect(pressed->geometry(), overlay);
}

// --- One emoticon ---

EmoticonDisplayWidget::EmoticonDisplayWidget(const Emoticon* emoticon, QWidget* parent)
    : QWidget(parent), m_emoticon(emoticon) {}

void EmoticonDisplayWidget::setMaxEmoticonSizeInDip(int side) {
  // The lower limit equals the 16 units of minimumSizeHint(), so the maximum cannot fall below the
  // minimum in emoticonRect().
  side = std::max(side, 16);
  if (side == m_maxSizeInDip) return;
  m_maxSizeInDip = side;
  update();
}

void EmoticonDisplayWidget::setAlignment(Qt::Alignment alignment) {
  // Flags other than the horizontal and vertical ones are dropped first, so they cannot make an
  // unchanged alignment look new.
  alignment &= Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask;
  if (alignment == m_alignment) return;
  m_alignment = alignment;
  update();
}

QSize EmoticonDisplayWidget::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(32, 32)); }
QSize EmoticonDisplayWidget::minimumSizeHint() const { return DpiInfo(this).dipToLogical(QSize(16, 16)); }

// Finds the square for the emoticon. With a maximum of 24, a 60x20 area aligned right and centered
// at one pixel per unit gives min(24, 20) = 20, placed 40 from the left. An area 10 high still
// gives a side of 16, which would start 3 above the top; the last line moves it back to the top
// edge, and it runs over the bottom instead.
QRect EmoticonDisplayWidget::emoticonRect() const {
  const QRect r = contentsRect();
  if (!m_emoticon || r.isEmpty()) return QRect();
  const QSize max = DpiInfo(this).dipToLogical(QSize(m_maxSizeInDip, m_maxSizeInDip));
  const QSize min = minimumSizeHint();
  const int byWidth = std::max(std::min(r.width(), max.width()), min.width());
  const int byHeight = std::max(std::min(r.height(), max.height()), min.height());
  const int side = std::min(byWidth, byHeight);
  int x = r.left();
  if (m_alignment & Qt::AlignRight)
    x = r.right() - side + 1;
  else if (m_alignment & Qt::AlignHCenter)
    x = r.left() + (r.width() - side) / 2;
  int y = r.top();
  if (m_alignment & Qt::AlignBottom)
    y = r.bottom() - side + 1;
  else if (m_alignment & Qt::AlignVCenter)
    y = r.top() + (r.height() - side) / 2;
  return QRect(std::max(x, r.left()), std::max(y, r.top()), side, side);
}

void EmoticonDisplayWidget::paintEvent(QPaintEvent*) {
  const QRect target = emoticonRect();
  if (target.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double ratio = devicePixelRatioF();
  QImage image = EmoticonRenderer::instance()->render(m_emoticon, qRound(target.width() * ratio));
  image.setDevicePixelRatio(ratio);
  painter.drawImage(target.topLeft(), image);
}

// --- Who reacted ---

ReactionDetailsWidget::ReactionDetailsWidget(ViewContext* viewContext, qint64 textMessageId,
                                             const TextMessageUserReactionList& reactions, QWidget* parent)
    : QWidget(parent),
      m_viewContext(viewContext),
      m_textMessageId(textMessageId),
      m_reactions(reactions.reactions()),
      m_rowHost(new QWidget(this)) {
  setWindowTitle(texts::reactingUsers());
  // The row size is measured before any row item is made, as the items stand for rows of that
  // common size.
  measureRowSize();
  // Filled before it is set, so that its thousands of rows make no layout request each.
  auto* rows = new ColumnFlowLayout();
  rows->setContentsMargins(6, 6, 6, 6);
  rows->setHorizontalSpacingInDip(4);
  rows->setVerticalSpacingInDip(4);
  m_rowItems.reserve(m_reactions.size());
  for (qsizetype i = 0; i < m_reactions.size(); ++i) {
    // Reaction, row item and the key in m_rowWidgets share one index, so the order of these lists
    // must not change separately. The items start without a widget.
    m_rowItems.append(new UserReactionRowItem(this));
    rows->addItem(m_rowItems.last());
  }
  setLayout(rows);
  followParent();
  EntityAccents::instance(viewContext)->registerEntityAccenter(EntityType::TextMessage, textMessageId, this);
}

QRect ReactionDetailsWidget::rowGeometry(int index) const {
  return index >= 0 && index < m_rowItems.size() ? m_rowItems.at(index)->geometry() : QRect();
}

// Every row takes the size of the row of the widest name: a column is as wide as its widest row
// and all rows are alike in height.
void ReactionDetailsWidget::measureRowSize() {
  // Only an empty list gives a negative index, and its rows then have no size.
  const int widest = indexOfWidestName();
  if (widest < 0) {
    m_rowSize = QSize(0, 0);
    return;
  }
  // A real row is built just to be measured. It lives on the stack and leaves its parent again at
  // the end of the method.
  UserReactionDetailsWidget measured(m_viewContext, m_reactions.at(widest), m_rowHost);
  m_rowSize = measured.sizeHint().expandedTo(measured.minimumSizeHint());
}

// Compares text widths alone, so one row widget has to be built for measuring and not one per
// reaction. Starting at -1 lets even an empty name, of width 0, be chosen; of equal widths the
// first is kept.
int ReactionDetailsWidget::indexOfWidestName() const {
  UserEngine* users = m_viewContext->model()->engine()->userEngine();
  const QFontMetricsF metrics(font());
  int widest = -1;
  qreal widestAdvance = -1;
  for (qsizetype i = 0; i < m_reactions.size(); ++i) {
    const qreal advance = metrics.horizontalAdvance(users->findUserByUserId(m_reactions.at(i).userId()).displayName());
    if (advance > widestAdvance) {
      widest = int(i);
      widestAdvance = advance;
    }
  }
  return widest;
}

// What shows of the list changes as it moves in the scroll area around it and as that area's
// viewport, its parent, changes size.
void ReactionDetailsWidget::followParent() {
  // The filter is moved only when the parent has really changed; the old parent must lose it, or
  // its resizes would go on being delivered here.
  if (m_followedParent == parentWidget()) return;
  if (m_followedParent) m_followedParent->removeEventFilter(this);
  m_followedParent = parentWidget();
  if (m_followedParent) m_followedParent->installEventFilter(this);
}

bool ReactionDetailsWidget::event(QEvent* event) {
  // The base class handles the event first, so the work below starts from the state it leaves
  // behind.
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::ParentChange:
      followParent();
      break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
      measureRowSize();
      // The items may now have another size, so the layout has to ask them again. The layout
      // request that follows then leads to makeShownRows().
      if (layout()) layout()->invalidate();
      break;
    case QEvent::Resize:
      // The host of the row widgets covers the whole list, so the geometry of a layout item can be
      // used for its row widget without conversion.
      m_rowHost->setGeometry(rect());
      makeShownRows();
      break;
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::LayoutRequest:
      makeShownRows();
      break;
    default:
      break;
  }
  return handled;
}

bool ReactionDetailsWidget::eventFilter(QObject* watched, QEvent* event) {
  // The parent's resize is only observed and still reaches it through the return value of the base
  // class.
  if (watched == m_followedParent && event->type() == QEvent::Resize) makeShownRows();
  return QWidget::eventFilter(watched, event);
}

// The part of the list inside every parent up to its window, in the list's coordinates.
QRect ReactionDetailsWidget::shownArea() const {
  if (!isVisible()) return QRect();
  QRect area = rect();
  for (const QWidget* widget = this; !widget->isWindow() && widget->parentWidget(); widget = widget->parentWidget()) {
    const QWidget* parent = widget->parentWidget();
    // Each parent's rectangle is mapped into the list's coordinates and cut with what is left. A
    // list 5000 high moved up by 1000 in a viewport 400 high keeps the 400 pixels that begin at
    // 1000.
    area &= QRect(mapFrom(parent, QPoint(0, 0)), parent->size());
  }
  return area;
}

// Rows that left the shown part go, rows that came into it are made. Hidden at once and deleted
// later, a row that goes may still be handling the event that scrolled it away.
void ReactionDetailsWidget::makeShownRows() {
  // A hidden list has an empty area, which no row intersects, so all row widgets are dropped and
  // the method returns before making any.
  const QRect area = shownArea();
  for (auto it = m_rowWidgets.begin(); it != m_rowWidgets.end();) {
    UserReactionRowItem* item = m_rowItems.at(it.key());
    if (item->geometry().intersects(area)) {
      ++it;
      continue;
    }
    // The item must forget its widget before the deletion comes due, or a later setGeometry()
    // would reach a deleted row.
    item->setRowWidget(nullptr);
    it.value()->hide();
    it.value()->deleteLater();
    it = m_rowWidgets.erase(it);
  }
  if (area.isEmpty()) return;
  for (qsizetype i = 0; i < m_rowItems.size(); ++i) {
    // A row that already has a widget is left alone, so repeated calls while scrolling make just
    // the rows that have come into view.
    if (!m_rowWidgets.contains(int(i)) && m_rowItems.at(i)->geometry().intersects(area)) makeRowWidget(int(i));
  }
}

// Makes the widget for one row and enters it both in the map and in its layout item, which moves
// it from then on. The item got its geometry earlier, so that is applied here by hand before the
// row is shown.
void ReactionDetailsWidget::makeRowWidget(int index) {
  auto* row = new UserReactionDetailsWidget(m_viewContext, m_reactions.at(index), m_rowHost);
  const qint64 userId = m_reactions.at(index).userId();
  connect(row, &ClickableWidgetBase::clicked, this, [this, userId] {
    // The profile opener is a slot that may be unset, in which case the click just closes the
    // list.
    if (const auto& open = TextMessageWidgetSlots::instance().openUserProfile) open(userId, m_viewContext);
    // This deletes the whole list, not the row alone. It is deferred because the row is still in
    // the middle of its own click.
    deleteLater();
  });
  m_rowWidgets.insert(index, row);
  m_rowItems.at(index)->setRowWidget(row);
  row->setGeometry(m_rowItems.at(index)->geometry());
  row->show();
}

// The rectangle is kept even without a widget: makeShownRows() decides by it whether the row is in
// view, and a widget made later starts from it.
void UserReactionRowItem::setGeometry(const QRect& rect) {
  m_geometry = rect;
  if (m_rowWidget) m_rowWidget->setGeometry(rect);
}

UserReactionDetailsWidget::UserReactionDetailsWidget(ViewContext* viewContext, const TextMessageUserReaction& reaction,
                                                     QWidget* parent)
    : ClickableWidgetBase(parent), m_userId(reaction.userId()) {
  const DpiInfo dpi(this);
  auto* picture = new StaticUserPictureWidget(reaction.userId(), viewContext, this);
  picture->setFixedSize(Util::userPictureSize(dpi, false));
  auto* name = new UserDisplayNameLabel(reaction.userId(), viewContext, this);
  // The timestamp is in milliseconds since the epoch, and QDateTime turns it into local time for
  // display.
  auto* time = new MLabel(
      QDateTime::fromMSecsSinceEpoch(reaction.reactionTimestampUtc()).toString(QStringLiteral("dd.MM.yy HH:mm")), this);
  time->setTextContrastLevel(2);
  // For a character that is not in the emoticon list the widget gets a null emoticon;
  // emoticonRect() is then empty and nothing is painted in that place.
  auto* emoticon =
      new EmoticonDisplayWidget(EmoticonList::instance()->emoticonByUnicodeCharacter(reaction.emoticonUnicodeText()), this);
  emoticon->setMaxEmoticonSizeInDip(24);
  emoticon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(dpi.dipToLogical(QMargins(10, 5, 10, 5)));
  row->setSpacing(dpi.dipToLogicalX(8));
  row->addWidget(picture, 0, Qt::AlignVCenter);
  auto* nameAndTime = new QVBoxLayout();
  nameAndTime->setContentsMargins(dpi.dipToLogical(QMargins(5, 0, 10, 0)));
  nameAndTime->setSpacing(0);
  nameAndTime->setAlignment(Qt::AlignVCenter);
  nameAndTime->addWidget(name);
  nameAndTime->addWidget(time);
  // The name and time take all the spare width, which pushes the emoticons to the right edge,
  // where they line up from row to row.
  row->addLayout(nameAndTime, 1);
  row->addWidget(emoticon, 0, Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace text_message_widget_impl

#include "views/text_message_widget/impl/moc_ReactionPicker.cpp"
