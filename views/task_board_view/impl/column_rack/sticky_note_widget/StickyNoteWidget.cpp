/*
 * Paints a note's card and text itself and leaves the number label, author picture and property
 * buttons to child widgets. The constructor only connects signals; ensureInitialized adds the
 * children and the layout, whose existence marks the note as built. Engine and accent signals
 * merely schedule a repaint, because paintEvent looks the message up afresh through its id. The
 * text goes below the children, so the layout must have its geometry before textRect measures. The
 * label and the context menu open the message in its room and may then close the tool widget
 * around the board.
 */
#include "views/task_board_view/impl/column_rack/sticky_note_widget/StickyNoteWidget.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QPainter>
#include <QPointer>
#include <QTextOption>
#include <QTimer>

#include <algorithm>

#include "core/html_util/MarkupBounds.h"
#include "core/html_util/RichText.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "engine/TextMessageUtil.h"
#include "engine/UserEngine.h"
#include "engine/permission_watchers/SetIssuePropertyPermissionWatcher.h"
#include "look/DpiInfo.h"
#include "look/EmojiPictures.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "model/Model.h"
#include "model_types/EntityType.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"
#include "view_util/EntityAccents.h"
#include "view_util/ViewContext.h"
#include "view_util/ViewUtil.h"
#include "views/task_board_view/impl/TaskBoardTexts.h"
#include "views/message_kit/SetTextMessagePropertyControls.h"
#include "views/text_message_actions/TextMessageActions.h"
#include "views/user_picture_kit/UserPictureCache.h"
#include "widgets/event_watchers/DragGestureWatcher.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWindow.h"

namespace task_board_view_impl {

namespace {
TextMessage noteMessage(ViewContext* viewContext, long long textMessageId) {
  return viewContext->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageId);
}

// Depth first: each child is tested before its own descendants.
ToolWidget* firstToolWidgetBelow(QWidget* widget) {
  // The widget passed in is not tested itself. Children that are not widgets, such as layouts, are
  // skipped, and null means that no ToolWidget lies below.
  for (QObject* child : widget->children()) {
    auto* childWidget = qobject_cast<QWidget*>(child);
    if (!childWidget) continue;
    if (auto* toolWidget = qobject_cast<ToolWidget*>(childWidget)) return toolWidget;
    if (ToolWidget* found = firstToolWidgetBelow(childWidget)) return found;
  }
  return nullptr;
}
}  // namespace

// --- StickyNoteWidget

StickyNoteWidget::StickyNoteWidget(long long textMessageId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_textMessageId(textMessageId), m_viewContext(viewContext) {
  const DpiInfo dpi(this);
  // These margins keep a strip above and below the card free: paintEvent draws the card inside
  // contentsRect() and hands the same margins to the accent drawing.
  setContentsMargins(0, dpi.dipToLogicalY(2), 0, dpi.dipToLogicalY(2));
  connect(viewContext->model()->engine(), &Engine::engineEvent, this, &StickyNoteWidget::onEngineEvent);
  connect(EntityAccents::instance(viewContext), &EntityAccents::entityAccentChanged, this,
          &StickyNoteWidget::onEntityAccentChanged);
  auto* clickWatcher = new MouseClickWatcher(this);
  connect(clickWatcher, &MouseClickWatcher::rightButtonClicked, this,
          [this](const QPoint&) { StickyNoteContextMenu::popup(m_textMessageId, m_viewContext, this); });
}

// The layout doubles as the flag, so nothing else may set a layout on this widget before
// ensureInitialized has run.
bool StickyNoteWidget::isInitialized() const { return layout() != nullptr; }

// Runs from the show event or from the timer that paintEvent starts; whichever comes second
// returns at once. Until then no drag can start, since the gesture watcher is created here as
// well.
void StickyNoteWidget::ensureInitialized() {
  if (isInitialized()) return;
  auto* dragWatcher = new DragGestureWatcher(this);
  connect(dragWatcher, &DragGestureWatcher::dragStarted, this, &StickyNoteWidget::onDragStarted);

  const DpiInfo dpi(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(dpi.dipToLogicalX(10), dpi.dipToLogicalY(6), dpi.dipToLogicalX(12), dpi.dipToLogicalY(6));
  column->setSpacing(0);
  column->setAlignment(Qt::AlignTop);
  column->addWidget(new ShowInRoomLabel(m_textMessageId, m_viewContext, this), 0, Qt::AlignLeft);

  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new CreatorUserWidget(m_textMessageId, m_viewContext, this));
  row->addSpacing(dpi.dipToLogicalX(4));
  row->addWidget(new text_message_view_kit::SetIssueTypeButton(m_textMessageId, m_viewContext, this));
  row->addWidget(new text_message_view_kit::SetIssueStatusButton(m_textMessageId, m_viewContext, this));
  row->addWidget(new text_message_view_kit::SetTextMessagePriorityButton(m_textMessageId, m_viewContext, this));
  row->addStretch();
  row->addWidget(new text_message_view_kit::SetIssueAssigneesButton(m_textMessageId, m_viewContext, this),
                 0, Qt::AlignRight | Qt::AlignVCenter);
  column->addLayout(row);
  // The stretch keeps the space under the row empty for the text, which is painted and not a
  // widget.
  column->addStretch();

  // The buttons were created with the note as parent, and a nested layout does not change that, so
  // a search of direct children finds them.
  for (MButton* button : findChildren<MButton*>(Qt::FindDirectChildrenOnly)) button->setTextVisible(false);
  update();
}

QRect StickyNoteWidget::textRect() const {
  QRect rect = contentsRect();
  if (QLayout* noteLayout = layout()) {
    // A layout normally places its children later, on a posted event. Setting the geometry now
    // makes childrenRect() below reflect the current size.
    if (noteLayout->geometry() != rect) noteLayout->setGeometry(rect);
    rect = rect.marginsRemoved(noteLayout->contentsMargins());
  }
  const int childrenBottom = childrenRect().bottom();
  rect.setTop(childrenBottom + 1);
  const int available = rect.bottom() - childrenBottom;
  // At least 1, because the height is used as a divisor in the next step.
  const int lineHeight = std::max(1, QFontMetrics(font()).height());
  rect.setBottom(rect.top() + (available - available % lineHeight) - 1);
  return rect;
}

bool StickyNoteWidget::event(QEvent* event) {
  if (event->type() == QEvent::Show) {
    ensureInitialized();
  } else if (event->type() == QEvent::LayoutRequest) {
    // The text starts where the children end, so a change in their layout moves it and needs a
    // repaint.
    update();
  }
  return QWidget::event(event);
}

void StickyNoteWidget::mouseDoubleClickEvent(QMouseEvent*) { m_viewContext->showTextMessageInRoom(m_textMessageId); }

void StickyNoteWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRect contents = contentsRect();
  if (QLayout* noteLayout = layout()) {
    if (noteLayout->geometry() != contents) noteLayout->setGeometry(contents);
  }
  const MPalette* palette = MPalette::instance(this);
  {
    // Saved and restored so that the card's brush and edge pen do not carry over to the text.
    painter.save();
    painter.setBrush(palette->qpalette().color(QPalette::Base));
    QPen pen(palette->edge());
    // One device pixel, expressed in logical units: 0.5 at a ratio of 2.
    pen.setWidthF(1.0 / devicePixelRatioF());
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter.setPen(pen);
    const int w = pen.width();
    // Insets the outline by half the pen width on each side, so the stroke stays inside the
    // contents. At a ratio of 1, contents 200 wide give a card from 0.5 to 199.5.
    const QRectF card = QRectF(contents).adjusted(w / 2.0, w / 2.0, w / 2.0 - w, w / 2.0 - w);
    const double radius = DpiInfo(this).dipToLogicalX(6.0);
    painter.drawRoundedRect(card, radius, radius, Qt::AbsoluteSize);
    painter.restore();
  }
  if (!isInitialized()) {
    // Children are not created in the middle of a paint. This pass shows the bare card, and
    // ensureInitialized asks for another one. With the note as context, the timer's call is
    // dropped if the note is destroyed first.
    QTimer::singleShot(0, this, [this] { ensureInitialized(); });
    return;
  }
  const TextMessage message = noteMessage(m_viewContext, m_textMessageId);
  // An id the engine has no message for leaves an empty card.
  if (message.isNull()) return;
  const TextMessageUtil util(m_viewContext->model()->engine());
  const QString plain = util.textMessagePlainText(m_textMessageId, true, true, false);
  // Laid out at every paint: its colour emoji, each decoded from the font as it is laid out, are
  // kept to what a preview shows.
  const QString text =
      EmojiPictures::cutBeforeEmoji(MarkupBounds::preview(util.convertUserTagsToUserNames(plain, nullptr, nullptr)));
  painter.drawText(QRectF(textRect()), text, QTextOption());
  if (EntityAccents::instance(m_viewContext)->isEntityAccented(EntityType::TextMessage, m_textMessageId)) {
    // The accent drawing receives the widget and not this painter. A paint device takes one
    // painter at a time, so this one ends first.
    painter.end();
    ViewUtil::drawAccentRect(this, contentsMargins());
  }
}

void StickyNoteWidget::onDragStarted(const QPoint& pos) {
  Model* model = m_viewContext->model();
  // Permission is asked at the moment of the gesture. Without it no signal is emitted, and the
  // pile never begins a drag.
  const SetIssuePropertyPermissionWatcher watcher(m_textMessageId, model->myUserId(), model->engine(), nullptr);
  if (watcher.permission().isGranted()) emit dragStarted(m_textMessageId, pos);
}

void StickyNoteWidget::onEngineEvent(const EngineEvent& event) {
  if (event.type() != EngineEventType::TextMessagesUpdated) return;
  // The cast is valid only after the type check above. The binary search relies on FlatSet
  // iterating its ids in ascending order.
  const auto& updated = static_cast<const TextMessagesUpdatedEngineEvent&>(event);
  const FlatSet<qint64> ids = updated.textMessages().textMessageIds();
  if (std::binary_search(ids.begin(), ids.end(), qint64(m_textMessageId))) update();
}

void StickyNoteWidget::onEntityAccentChanged(const EntityType& type, long long id) {
  if (type == EntityType::TextMessage && id == m_textMessageId) update();
}

// --- AbstractUserWidget, CreatorUserWidget

AbstractUserWidget::AbstractUserWidget(long long textMessageId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_textMessageId(textMessageId), m_viewContext(viewContext) {
  setFixedSize(DpiInfo(this).dipToLogical(QSize(20, 20)));
  // user() is pure virtual here, so the constructor must not call it; the lambda does so only when
  // a picture changes, once the derived object exists.
  connect(UserPictureCache::instance(viewContext), &UserPictureCache::userPictureChanged, this, [this](qint64 userId) {
    if (user().userId() == userId) update();
  });
}

void AbstractUserWidget::paintEvent(QPaintEvent*) {
  const QImage picture = UserPictureCache::instance(m_viewContext)
                             ->userPicture(user().userId(), size(), 5.0, devicePixelRatioF(), QColor());
  PainterUtil::drawImageInCenter(picture, this);
}

CreatorUserWidget::CreatorUserWidget(long long textMessageId, ViewContext* viewContext, QWidget* parent)
    : AbstractUserWidget(textMessageId, viewContext, parent) {
  // Calling the virtual user() works here because the base constructor has already set the id and
  // the context it reads. The tooltip text is fixed now, whereas the picture is looked up at each
  // paint.
  setToolTip(RichText::toolTip(Msg::creator() + user().displayName()));
}

User CreatorUserWidget::user() const {
  const TextMessage message = noteMessage(m_viewContext, m_textMessageId);
  return m_viewContext->model()->engine()->userEngine()->findUserByUserId(message.userId());
}

// --- ShowInRoomLabel

ShowInRoomLabel::ShowInRoomLabel(long long textMessageId, ViewContext* viewContext, QWidget* parent)
    : MLabel(parent), m_textMessageId(textMessageId), m_viewContext(viewContext) {
  setClickable(true);
  // Message 42 in a room called Design reads "42 Design". The text is built once; the tooltip
  // repeats it in full because the label may elide it.
  const QString text = QString::number(textMessageId) + QLatin1Char(' ') + roomDisplayName();
  setText(text);
  setToolTip(RichText::toolTip(text));
  setTextElidingEnabled(true);
  connect(this, &MLabel::clicked, this, [this] { onClicked(); });
}

QString ShowInRoomLabel::roomDisplayName() const {
  return m_viewContext->model()->roomDisplayName(noteMessage(m_viewContext, m_textMessageId).roomId());
}

// Opens the message, then closes the nearest enclosing ToolWidget unless a ToolWindow is among the
// ancestors. The walk goes on to the top before anything is closed, since the ToolWindow may sit
// above the ToolWidget. Deletion is deferred because this label lies inside that widget and is
// still handling its click.
void ShowInRoomLabel::onClicked() {
  m_viewContext->showTextMessageInRoom(m_textMessageId);
  ToolWidget* nearestToolWidget = nullptr;
  for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
    if (qobject_cast<ToolWindow*>(ancestor)) return;
    if (!nearestToolWidget) nearestToolWidget = qobject_cast<ToolWidget*>(ancestor);
  }
  if (nearestToolWidget) nearestToolWidget->deleteLater();
}

// --- StickyNoteContextMenu

void StickyNoteContextMenu::popup(long long textMessageId, ViewContext* viewContext, QWidget* parent) {
  auto* menu = new StickyNoteContextMenu(textMessageId, viewContext, parent);
  // Qualified because the static popup of this class hides the inherited one.
  menu->PopupBox::popup();
}

StickyNoteContextMenu::StickyNoteContextMenu(long long textMessageId, ViewContext* viewContext, QWidget* parent)
    : MMenu(parent), m_textMessageId(textMessageId), m_viewContext(viewContext) {
  m_showInRoomAction = addAction(Msg::showInRoom());
  m_copyIssueTextAction = addAction(Glyphs::copyText(), Msg::copyIssueText());
  // The menu is the parent of the action set, so both go together. Only some of the set's actions
  // are listed below, in the order in which they appear.
  TextMessageActions* actions = TextMessageActions::createImpl(textMessageId, viewContext, this);
  for (QAction* action :
       {actions->changeTextMessageTypeToRegularAction(), actions->changeTextMessageTypeToIssueAction(),
        actions->changeTextMessageTypeToMeetingAction(), actions->editTextMessageTextAction(),
        actions->attachFileAction(), actions->attachFilesFromClipboardAction(), actions->deleteTextMessageAction()}) {
    addAction(action);
  }
  connect(m_showInRoomAction, &QAction::triggered, this, [this] { onShowInRoomActionTriggered(); });
  connect(m_copyIssueTextAction, &QAction::triggered, this, [this] { onCopyIssueMessageTextActionTriggered(); });
  // Editing also closes an overlaid board, in addition to what the action does by itself.
  connect(actions->editTextMessageTextAction(), &QAction::triggered, this, [this] { closeTaskBoardIfInOverlay(); });
  // Registers the menu as an accenter of its message; the note's paintEvent asks the same
  // EntityAccents instance whether to draw the accent.
  EntityAccents::instance(viewContext)->registerEntityAccenter(EntityType::TextMessage, textMessageId, this);
}

void StickyNoteContextMenu::onShowInRoomActionTriggered() {
  m_viewContext->showTextMessageInRoom(m_textMessageId);
  closeTaskBoardIfInOverlay();
}

void StickyNoteContextMenu::closeTaskBoardIfInOverlay() {
  QWidget* mainWidget = m_viewContext->mainWidget();
  // Does nothing when there is no main widget or the menu belongs to another window, so a board
  // outside the main window stays open.
  if (!mainWidget || window() != mainWidget->window()) return;
  // Deferred deletion lets the action's signal, which is still running when this is called, finish
  // first.
  if (ToolWidget* toolWidget = firstToolWidgetBelow(mainWidget->window())) toolWidget->deleteLater();
}

void StickyNoteContextMenu::onCopyIssueMessageTextActionTriggered() {
  const TextMessage message = noteMessage(m_viewContext, m_textMessageId);
  if (message.isNull()) {
    // The clipboard keeps what the user had put there.
    qCritical().noquote() << "Text message not found by id =" << m_textMessageId;
    return;
  }
  // Copies the message's own text, not the shortened preview painted on the card.
  QApplication::clipboard()->setText(message.text(), QClipboard::Clipboard);
}

}  // namespace task_board_view_impl

#include "views/task_board_view/impl/column_rack/sticky_note_widget/moc_StickyNoteWidget.cpp"
