/*
 * Stacks the message history above the editor in a vertical splitter and shows the editor only
 * while the user may write. The boundary follows the editor's size hint until the user drags it,
 * and a dragged position is kept in the profile. Scrolling to a given message waits for the event
 * loop, while the other calls reach the pane or the editor directly. A hidden editor is out of the
 * splitter but has to stay a direct child of the messenger, since findEditor looks for it there. A
 * small plate with the typing status floats over the lower left corner of the history.
 */
#include "views/room_widget/impl/text_messenger/TextMessenger.h"

#include <QDebug>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "config/Profile.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "engine/permission_watchers/CreateTextMessagePermissionWatcher.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "network/Network.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/TextMessageCreatedEvent.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/TypingStatusPane.h"
#include "view_util/ViewContext.h"
#include "views/message_editor_view/TextMessageEditorView.h"
#include "views/room_widget/impl/Texts.h"
#include "views/text_message_pane/TextMessagePane.h"

namespace room_widget_impl {

TextMessenger::TextMessenger(qint64 roomId, qint64 parentTextMessageId, ViewContext* viewContext, QWidget* parent)
    : SplitterWidget(parent), m_roomId(roomId), m_parentTextMessageId(parentTextMessageId), m_viewContext(viewContext) {
  setWindowTitle(texts::messenger());
  setOrientation(Qt::Vertical);
  // This makes the editor the main widget, so the preferred main extent means the editor's height
  // throughout this class.
  setFirstWidgetTheMain(false);
  setBoundaryFirstWidgetOverlapInDip(4);
  setBoundarySecondWidgetOverlapInDip(4);

  auto* pane = text_message_pane::TextMessagePane::createImpl(roomId, parentTextMessageId, viewContext, this);
  setFirstWidget(pane);

  m_typingStatusPane = new TypingStatusPane(roomId, viewContext->model(), this);
  m_typingStatusCornerWidget = new TypingStatusCornerWidget(m_typingStatusPane, pane);

  TextMessageEditorView* editor = TextMessageEditorView::createImpl(roomId, parentTextMessageId, viewContext, this);
  setSecondWidget(editor);
  setFocusProxy(editor);

  const int editorHeight = editor->sizeHint().height();
  // The minimum has to be set before the stored position is loaded, because the loading compares
  // against it.
  setMinSecondWidgetExtent(editorHeight);
  loadTextMessengerPreferredBoundaryPosition();
  if (!m_isBoundaryPlacedByUser) setPreferredMainWidgetExtent(editorHeight);

  connect(this, &SplitterWidget::boundaryDraggingStarted, this, [this] { onBoundaryDraggingStarted(); });
  connect(this, &SplitterWidget::boundaryDraggingFinished, this, [this] { onBoundaryDraggingFinished(); });
  connect(viewContext->network(), &Network::networkMessage, this,
          [this](const NetworkMessage& message) { onNetworkMessage(message); });
  Model* model = viewContext->model();
  m_permissionWatcher = new CreateTextMessagePermissionWatcher(
      roomId, TextMessage::isParentTextMessageIdDefined(parentTextMessageId), model->myUserId(), model->engine(), this);
  connect(m_permissionWatcher, &PermissionWatcher::changed, this,
          [this] { setTextMessageEditorViewVisible(m_permissionWatcher->permission().isGranted()); });
  // The connection above handles later changes; the permission held at the start is applied here.
  setTextMessageEditorViewVisible(m_permissionWatcher->permission().isGranted());
}

TextMessenger::~TextMessenger() = default;

text_message_pane::TextMessagePane* TextMessenger::textMessagePane() const {
  return qobject_cast<text_message_pane::TextMessagePane*>(firstWidget());
}

// Null while the editor is hidden, because it is then not in the splitter; findEditor still finds
// it.
TextMessageEditorView* TextMessenger::textMessageEditorView() const {
  return qobject_cast<TextMessageEditorView*>(secondWidget());
}

TextMessageEditorView* TextMessenger::findEditor() const {
  return findChild<TextMessageEditorView*>(QString(), Qt::FindDirectChildrenOnly);
}

template <typename Call>
void TextMessenger::postToPane(Call call) {
  // The pane is looked up when the timer fires and not when the call is posted, so a pane that was
  // replaced or removed in between is not touched. With the messenger as context, the call is
  // dropped if the messenger is destroyed first.
  QTimer::singleShot(0, this, [this, call] {
    if (text_message_pane::TextMessagePane* pane = textMessagePane()) call(pane);
  });
}

void TextMessenger::scrollToTextMessage(qint64 textMessageId) {
  postToPane([textMessageId](text_message_pane::TextMessagePane* pane) { pane->scrollToTextMessage(textMessageId); });
}

void TextMessenger::scrollToTextMessage(qint64 textMessageId, int textPosition, int verticalMargin,
                                        bool isVerticalMarginFixed) {
  postToPane([=](text_message_pane::TextMessagePane* pane) {
    pane->scrollToTextMessage(textMessageId, textPosition, verticalMargin, isVerticalMarginFixed);
  });
}

void TextMessenger::scrollToAttachment(qint64 textMessageId, qint64 attachmentId) {
  postToPane(
      [=](text_message_pane::TextMessagePane* pane) { pane->scrollToAttachment(textMessageId, attachmentId); });
}

void TextMessenger::scrollToFirstUnreadTextMessage() {
  Model* model = m_viewContext->model();
  const FlatSet<qint64> unread = model->engine()
                                     ->textMessageEngine()
                                     ->unreadTextMessagesSummaryByUserId(model->myUserId())
                                     .unreadTextMessageIdsByRoomId(m_roomId);
  if (unread.isEmpty()) return;
  scrollToTextMessage(*unread.begin());
}

void TextMessenger::scrollUp() {
  if (text_message_pane::TextMessagePane* pane = textMessagePane()) pane->scrollUp();
}

void TextMessenger::scrollDown() {
  if (text_message_pane::TextMessagePane* pane = textMessagePane()) pane->scrollDown();
}

// Without a pane the result is false and both output values stay untouched.
bool TextMessenger::findFirstVisibleTextMessage(qint64* textMessageId, int* offset) {
  text_message_pane::TextMessagePane* pane = textMessagePane();
  return pane && pane->findFirstVisibleTextMessage(textMessageId, offset);
}

void TextMessenger::resetTextMessages() {
  if (text_message_pane::TextMessagePane* pane = textMessagePane()) pane->reset();
}

// Reaches the editor through findEditor, so the quote also arrives while the editor is hidden.
void TextMessenger::quoteTextMessage(qint64 textMessageId) {
  if (TextMessageEditorView* editor = findEditor()) editor->quoteTextMessage(textMessageId);
}

void TextMessenger::editTextMessage(qint64 textMessageId) {
  if (TextMessageEditorView* editor = findEditor()) editor->setEditingTextMessageId(textMessageId);
}

// Showing puts the editor back into the splitter, hiding takes it out. Both steps first check what
// the splitter holds, so repeating the same state moves nothing.
void TextMessenger::setTextMessageEditorViewVisible(bool visible) {
  TextMessageEditorView* editor = findEditor();
  if (!editor) {
    qWarning() << "Editor not found in messenger children";
    return;
  }
  editor->setVisible(visible);
  if (visible && !secondWidget()) {
    setSecondWidget(editor);
  } else if (!visible && secondWidget() == editor) {
    takeSecondWidget(this);
  }
  // Where the user may not write, the keyboard given to the messenger scrolls, selects and
  // searches the history instead of vanishing into the hidden editor.
  if (visible) {
    setFocusProxy(editor);
  } else if (QWidget* history = textMessagePane()) {
    setFocusProxy(history);
  }
}

// For an editor whose height depends on its width, the minimum is the height needed at its present
// width; otherwise it is the height of the minimum size hint.
int TextMessenger::editorMinimumExtent(TextMessageEditorView* editor) const {
  return editor->hasHeightForWidth() ? editor->heightForWidth(editor->width()) : editor->minimumSizeHint().height();
}

bool TextMessenger::event(QEvent* event) {
  const bool result = SplitterWidget::event(event);
  // Qt sends a LayoutRequest when a child's size hint may have changed, for instance as the text
  // grows. If the hint goes from 48 to 80, an untouched boundary follows to 80, while one the user
  // dragged to 120 stays there and only the minimum is renewed.
  if (event->type() == QEvent::LayoutRequest) {
    if (TextMessageEditorView* editor = findEditor()) {
      if (!m_isBoundaryPlacedByUser && secondWidget() == editor)
        setPreferredMainWidgetExtent(editor->sizeHint().height());
      setMinSecondWidgetExtent(editorMinimumExtent(editor));
    }
  }
  return result;
}

void TextMessenger::loadTextMessengerPreferredBoundaryPosition() {
  const int stored = MainWidgetUiConfig::getFrom(m_viewContext->profile()).textMessengerPreferredBoundaryPosition();
  // With a minimum of 48, a stored 120 counts as the user's choice, while a stored 48 or less is
  // ignored and the boundary goes on following the editor.
  if (stored > minSecondWidgetExtent()) {
    m_isBoundaryPlacedByUser = true;
    setPreferredMainWidgetExtent(stored);
  }
}

// Set when the drag starts and not when it ends, so that a layout request during the drag does not
// pull the boundary back to the editor's size hint.
void TextMessenger::onBoundaryDraggingStarted() { m_isBoundaryPlacedByUser = true; }

void TextMessenger::onBoundaryDraggingFinished() {
  MainWidgetUiConfig config = MainWidgetUiConfig::getFrom(m_viewContext->profile());
  config.setTextMessengerPreferredBoundaryPosition(preferredMainWidgetExtent());
  config.saveTo(m_viewContext->profile());
  TextMessageEditorView* editor = findEditor();
  // Dragging the editor down to its minimum gives the boundary back to automatic sizing. With a
  // minimum of 48, a height of 48 clears the flag, and updateGeometry asks for the layout request
  // in which event() sets the extent again; a height of 120 keeps the user's position.
  if (editor && minSecondWidgetExtent() >= editor->height()) {
    m_isBoundaryPlacedByUser = false;
    editor->updateGeometry();
  }
}

// Scrolls to the end of the history when a message of the user's own appears in this conversation,
// including one written in another client. Messages from others leave the scroll position alone.
void TextMessenger::onNetworkMessage(const NetworkMessage& message) {
  if (message.type().value() != NetworkMessageType::TextMessageCreatedEvent) return;
  text_message_pane::TextMessagePane* pane = textMessagePane();
  if (!pane) return;
  // The cast itself checks nothing and relies on the type test at the top.
  const TextMessage& textMessage = static_cast<const TextMessageCreatedEvent&>(message).textMessage();
  if (textMessage.roomId() != m_roomId || textMessage.userId() != m_viewContext->model()->myUserId()) return;
  // A discussion on message 50 accepts only messages whose parent is 50; the room's main messenger
  // accepts only those that are not comments.
  if (isDiscussionMessenger() ? textMessage.parentTextMessageId() != m_parentTextMessageId : textMessage.isComment())
    return;
  // Deferred so that the current handling of the message finishes first. The pane is the context
  // object, so the captured pointer is not used after the pane is gone.
  QTimer::singleShot(0, pane, [pane] { pane->scrollDown(); });
}

// The plate is a sibling of the history pane and not its child, raised to lie above it. The pane
// must therefore already sit in its final parent when the plate is made. The typing pane becomes a
// child of the plate and goes with it.
TypingStatusCornerWidget::TypingStatusCornerWidget(TypingStatusPane* typingStatusPane, QWidget* historyPane)
    : QWidget(historyPane->parentWidget()), m_typingStatusPane(typingStatusPane), m_historyPane(historyPane) {
  m_typingStatusPane->setParent(this);
  raise();
  m_typingStatusPane->installEventFilter(this);
  m_historyPane->installEventFilter(this);
  connect(m_typingStatusPane, &TypingStatusPane::changed, this, &TypingStatusCornerWidget::updatePlateGeometry);
  updatePlateGeometry();
}

void TypingStatusCornerWidget::updatePlateGeometry() {
  const int gap = DpiInfo(this).dipToLogicalX(4);
  const QSize paneSize = m_typingStatusPane->minimumSizeHint();
  const QRect history = m_historyPane->geometry();
  // For a history at left 0 and bottom 299, a gap of 4 and a typing pane of 120 x 16, the plate
  // spans x 4 to 127 and y 279 to 294, so it is one gap wider than the pane and just as high. The
  // history is then told to keep 24 free at its bottom.
  setGeometry(QRect(QPoint(history.left() + gap, history.bottom() - gap - paneSize.height()),
                    QPoint(history.left() + paneSize.width() + 2 * gap - 1, history.bottom() - gap - 1)));
  // Whether or not someone types: the newest message would otherwise move each time the line
  // comes and goes, or lie under it.
  if (auto* pane = qobject_cast<text_message_pane::TextMessagePane*>(m_historyPane))
    pane->setCoveredBottomHeight(paneSize.height() + 2 * gap);
  setVisible(m_typingStatusPane->isActive());
}

// Resizing the plate resizes the typing pane, which leads back here; this ends as soon as the
// computed geometry equals the present one, since Qt then sends no further move or resize. The
// watched events are passed on, not swallowed.
bool TypingStatusCornerWidget::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == m_typingStatusPane || watched == m_historyPane) &&
      (event->type() == QEvent::Move || event->type() == QEvent::Resize))
    updatePlateGeometry();
  return QWidget::eventFilter(watched, event);
}

void TypingStatusCornerWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_typingStatusPane->setGeometry(rect());
}

void TypingStatusCornerWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // At this opacity the history stays faintly visible through the plate. The typing pane is a
  // child and is painted afterwards, so its text is not dimmed.
  painter.setOpacity(0.8);
  const QColor color = palette().color(QPalette::Base);
  painter.setPen(color);
  painter.setBrush(color);
  const double radius = DpiInfo(this).dipToLogicalX(3.0);
  painter.drawRoundedRect(QRectF(rect()), radius, radius);
}

}  // namespace room_widget_impl
