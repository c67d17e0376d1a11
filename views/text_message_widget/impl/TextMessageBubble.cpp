/*
 * Makes the child widgets of one message's bubble and keeps them in step with the engine. Title
 * and body are built here, while the other parts come from factories in TextMessageWidgetSlots,
 * which are tested before use because a slot may be unset. An update of the message runs
 * updateContent(), then adjustChildrenFonts(), then layoutWidgets(), and finally puts the
 * selection back. Selection travels both ways: clicks select in the documents and report to the
 * TextMessageWidgetNeeds object with its signals blocked, while its selectionChanged() is applied
 * to the documents without a report. Painting is left to TextMessageBubbleDrawer, which is created
 * before the parts and started after them.
 */
#include "views/text_message_widget/impl/TextMessageBubble.h"

#include <QContextMenuEvent>
#include <QDebug>
#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QTextDocument>
#include <QTimer>

#include "config/Profile.h"
#include "core/misc/MimeUtil.h"
#include "core/prime/StringUtil.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "engine/TextMessageUtil.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "model_types/AttachmentSet.h"
#include "model_types/EntityType.h"
#include "view_util/EntityAccents.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "views/text_message_widget/impl/CreatorLabelAndPicture.h"
#include "views/text_message_widget/impl/TextDocumentWidgets.h"
#include "views/text_message_widget/impl/TextMessageBubbleDrawer.h"
#include "views/text_message_widget/impl/TextMessageBubbleLayout.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace text_message_widget_impl {

namespace text_message_bubble {

// Runs the signal-free report of a selection the bubble made itself, so that the pane's answer
// does not come back to it.
class SignalBlocker {
 public:
  // blockSignals() returns the earlier state. It is kept and put back, so an object that was
  // already blocked, or a nested blocker, stays blocked afterwards.
  explicit SignalBlocker(QObject* object) : m_object(object), m_wasBlocked(object->blockSignals(true)) {}
  ~SignalBlocker() { m_object->blockSignals(m_wasBlocked); }

 private:
  // Not owned; the object has to outlive the blocker.
  QObject* m_object;
  bool m_wasBlocked;
};

}  // namespace text_message_bubble

// The order of the steps matters: drawer, parts, fonts, layout, engine connection, then the
// drawer's start(). Qt calls slots in the order they were connected, so on an engine event the
// bubble has rebuilt its parts before the drawer colours them.
TextMessageBubble::TextMessageBubble(TextMessageWidgetNeeds* needs, QWidget* parent) : QWidget(parent), m_needs(needs) {
  // The function's signature is the same for every bubble, so the name is cut out of it once.
  static const QString objectName = StringUtil::fullClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO));
  setObjectName(objectName);
  connect(needs, &TextMessageWidgetNeeds::selectionChanged, this, [this] { onSelectionChanged(); });
  setAcceptDrops(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  const DpiInfo dpi(this);
  const int side = dpi.dipToLogicalX(2);
  // The 2 dip on each side equal the style's shadow width, and the 5 dip more equal its tail
  // width. The drawer insets its outline by these margins, so shadow and tail fall inside the
  // widget: the tail on the right for one's own message, on the left for another's.
  const int tailSide = side + dpi.dipToLogicalX(5);
  if (Util::isMyMessage(needs))
    setContentsMargins(side, side, tailSide, side);
  else
    setContentsMargins(tailSide, side, side, side);

  // Before the parts: the bubble's palette set once they exist would go to each of them again.
  m_drawer = new TextMessageBubbleDrawer(this);
  const TextMessage message = Util::textMessage(needs);
  // A missing message is logged but does not stop the construction: updateContent() turns a null
  // message into a plain text body without a quote.
  if (message.isNull())
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(needs->textMessageId());
  // The bubble's tap arrives in its own coordinates, as the message widget hands it clicks.
  connect(installGestureHandler(this), &GestureHandler::tap, this, [this](const QPoint& pos) { onSingleClick(pos); });
  updateContent(message);
  adjustChildrenFonts();
  layoutWidgets();
  // A selection the pane holds for this message is taken over once the pane has placed it. With
  // none there is nothing to take over (the parts are new), and a later one comes with
  // selectionChanged().
  int selectionLength = 0;
  needs->getSelection(nullptr, &selectionLength, nullptr);
  // With the bubble as context object, the pending call is dropped if the bubble is destroyed
  // first.
  if (selectionLength != 0) QTimer::singleShot(0, this, [this] { onSelectionChanged(); });
  connect(Util::engine(needs), &Engine::engineEvent, this, [this](const EngineEvent& event) { onEngineEvent(event); });
  m_drawer->start();
}

TextMessageBubble::~TextMessageBubble() {
  // The drawer is a child of the bubble and would go in QWidget's destructor anyway. As an event
  // filter that reads the bubble's members, though, it would still be called for events sent
  // during that teardown, so it goes while the members exist.
  delete m_drawer;
  m_drawer = nullptr;
}

template <typename T>
void TextMessageBubble::deleteChild(T** child) {
  // Deleting null does nothing, so callers need not test. Clearing the pointer is what lets the
  // "not there yet" tests of updateContent() make the part again later.
  delete *child;
  *child = nullptr;
}

// Can be run any number of times: a part that still fits is kept, one whose kind has changed is
// replaced, and one no longer called for is deleted or hidden. Fonts and layout are not touched,
// so the caller runs adjustChildrenFonts() and layoutWidgets() afterwards.
void TextMessageBubble::updateContent(const TextMessage& message) {
  const TextMessageWidgetSlots& parts = TextMessageWidgetSlots::instance();
  // The id -1 stands for "quotes nothing" and removes a quote that is there.
  resetTextMessageQuoteWidget(message.isNull() ? -1 : message.properties().repliedToTextMessageId());

  // Only meetings have a title; a history of other messages would build an empty document for
  // each. A title made once stays (hidden when empty) if the message stops being a meeting.
  if (!m_title && !message.isNull() && message.textMessageType() == TextMessageType::Meeting)
    m_title = new TextMessageContentTitleWidget(m_needs, this);
  if (m_title) WidgetUtil::setShown(m_title, !m_title->isEmpty());

  const TextMarkupType markup = message.isNull() ? TextMarkupType(TextMarkupType::TextPlain) : message.textMarkupType();
  // A change of markup, say from plain text to code, needs another widget class, so the old body
  // is deleted first. Whichever branch runs, m_body is set after this block, and the lines below
  // use it without a test.
  if (!m_body || !m_body->hasSupportForContent(markup)) {
    deleteChild(&m_body);
    // A general body is made with its text; the others build theirs once constructed.
    if (markup == TextMarkupType::TextLatex) {
      m_body = new TextMessageContentBodyLatexWidget(m_needs, this);
      m_body->updateText();
    } else if (markup == TextMarkupType::TextCode) {
      m_body = new TextMessageContentBodyCodeFormatWidget(m_needs, this);
      m_body->updateText();
    } else {
      m_body = new TextMessageContentBodyWidget(TextDocumentWidgetType::General, m_needs, this);
    }
  }
  // An empty body is hidden, not deleted. Hit testing and isTextSelectable() rely on this hidden
  // state.
  WidgetUtil::setShown(m_body, !m_body->isEmpty());

  // Most messages have no attachments: their list is made with the first one (see
  // handle(const Attachment&)).
  if (!m_attachments && parts.attachments && hasAttachments()) makeAttachments();

  const TextMessageUserReactions& reactions = message.properties().textMessageUserReactions();
  if (reactions.isEmpty()) {
    deleteChild(&m_reactions);
  } else if (parts.reactions) {
    if (!m_reactions) m_reactions = parts.reactions(m_needs, this);
    // A list made just above is filled by this same call, so new and kept ones take one path.
    if (m_reactions && parts.refreshReactions) parts.refreshReactions(m_reactions, reactions);
  }

  // The link exists while topTextMessageId() is -1 and there is at least one comment. With a count
  // of 0 it is deleted, at 1 it is made, and at 2 the one already made is kept.
  if (m_needs->topTextMessageId() != -1 || Util::commentsCount(m_needs) < 1)
    deleteChild(&m_discussionLink);
  else if (!m_discussionLink && parts.discussionLink)
    m_discussionLink = parts.discussionLink(m_needs, this);

  // The time label and the read indicator are made once and then stay until the bubble goes.
  if (!m_timeLabel && parts.timeLabel) m_timeLabel = parts.timeLabel(m_needs, this);
  if (!m_readIndicator && parts.readIndicator) m_readIndicator = parts.readIndicator(m_needs, this);

  const TextMessageType type = message.textMessageType();
  const bool isMeeting = type == TextMessageType::Meeting;
  const bool isIssue = type == TextMessageType::Issue;
  // Messages that are neither issue nor meeting leave here, so work meant for every kind of
  // message has to stand above this line.
  if (!isMeeting && !isIssue) {
    deleteChild(&m_toolBar);
    return;
  }
  // The pointer does not tell which factory made the bar. The flag does, so an issue turned into a
  // meeting gets the other bar instead of keeping the old one.
  if (m_toolBar && m_toolBarIsMeeting != isMeeting) deleteChild(&m_toolBar);
  if (!m_toolBar) {
    const auto& create = isMeeting ? parts.meetingToolBar : parts.issueToolBar;
    if (create) m_toolBar = create(m_needs->textMessageId(), m_needs->viewContext(), this);
    m_toolBarIsMeeting = isMeeting;
  }
  if (m_toolBar) m_toolBar->setContentsMargins(DpiInfo(this).dipToLogical(QMargins(0, 3, 0, 0)));
}

bool TextMessageBubble::hasAttachments() const {
  return !Util::engine(m_needs)->attachmentEngine()->attachmentsByTextMessageId(m_needs->textMessageId()).isEmpty();
}

void TextMessageBubble::makeAttachments() {
  // With no factory set, m_attachments stays null, which is why callers test it again after this
  // call.
  if (const auto& create = TextMessageWidgetSlots::instance().attachments) m_attachments = create(m_needs, this);
}

// Sizes are worked out from the bubble's own font(), not from the children's present fonts, so
// repeated calls do not add up. It has to follow updateContent(), since a title made there begins
// with the inherited font.
void TextMessageBubble::adjustChildrenFonts() {
  // Stepping a font measures it at each size tried, which loads a font engine per size.
  if (m_title) {
    QFont titleFont = font();
    FontUtil::stepFontSize(3, &titleFont, nullptr);
    m_title->setFont(titleFont);
  }
  QFont footerFont = font();
  // A 10 point font gives the footer about 8 points.
  FontUtil::scaleFontSize(0.8, &footerFont);
  if (m_timeLabel) m_timeLabel->setFont(footerFont);
  if (m_readIndicator) m_readIndicator->setFont(footerFont);
}

void TextMessageBubble::layoutWidgets() {
  // QWidget refuses a new layout while it still has one, so the old one has to go first.
  delete layout();
  new TextMessageBubbleLayout(this);
  // Tells the parent's layout that the size hint may have changed.
  updateGeometry();
}

// The message is looked up before the kept quote is compared. So when 42 is asked for again, a
// quote of 42 stays if the message is still found, and is deleted with a logged error if it is
// not.
void TextMessageBubble::resetTextMessageQuoteWidget(qint64 quotedTextMessageId) {
  if (quotedTextMessageId == -1) {
    deleteChild(&m_quote);
    return;
  }
  const TextMessage quoted =
      Util::engine(m_needs)->textMessageEngine()->findTextMessageByTextMessageId(quotedTextMessageId);
  if (quoted.isNull()) {
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(quotedTextMessageId);
    deleteChild(&m_quote);
    return;
  }
  if (m_quote && m_quotedTextMessageId == quotedTextMessageId) return;
  deleteChild(&m_quote);
  if (const auto& create = TextMessageWidgetSlots::instance().quote) {
    m_quote = create(m_needs->viewContext(), quotedTextMessageId, this);
    // Meaningful only while m_quote is set: it is not cleared when the quote is deleted, so
    // readers test m_quote first.
    m_quotedTextMessageId = quotedTextMessageId;
  }
}

// --- Combined text ---

bool TextMessageBubble::titleCounts() const { return m_title && !m_title->isEmpty(); }
bool TextMessageBubble::bodyCounts() const { return m_body && !m_body->isEmpty(); }
bool TextMessageBubble::titleShown() const { return titleCounts() && !m_title->isHidden(); }
bool TextMessageBubble::bodyShown() const { return bodyCounts() && !m_body->isHidden(); }

// Needs a text that is both filled and not hidden, whereas hasText() below accepts hidden text as
// well.
bool TextMessageBubble::isTextSelectable() const { return titleShown() || bodyShown(); }
bool TextMessageBubble::hasText() const { return titleCounts() || bodyCounts(); }
// Looks at the hidden state alone: an empty document that is not hidden counts too.
bool TextMessageBubble::isClickable() const {
  return (m_title && !m_title->isHidden()) || (m_body && !m_body->isHidden());
}

// The length that positions in the combined text are counted against. A title of 5 and a body of
// 10 characters make 16, the one in between being the line break that text() inserts; a body alone
// makes 10, with no separator.
int TextMessageBubble::textLength() const {
  const int title = titleCounts() ? m_title->characterCount() : 0;
  const int body = bodyCounts() ? m_body->characterCount() : 0;
  return title + (title > 0 && body > 0 ? 1 : 0) + body;
}

QString TextMessageBubble::text() const {
  QString result = titleCounts() ? m_title->plainText() : QString();
  if (bodyCounts()) {
    if (!result.isEmpty()) result += QLatin1Char('\n');
    result += m_body->plainText();
  }
  return result;
}

// A hidden widget keeps its last geometry, so the hidden state has to be tested along with the
// rectangle.
TextDocumentWidget* TextMessageBubble::textWidgetAt(const QPoint& pos) const {
  if (m_title && !m_title->isHidden() && m_title->geometry().contains(pos)) return m_title;
  if (m_body && !m_body->isHidden() && m_body->geometry().contains(pos)) return m_body;
  return nullptr;
}

// An image is looked for before a link, so a click on an image inside a link opens the viewer and
// not the link.
void TextMessageBubble::onSingleClick(const QPoint& pos) {
  TextDocumentWidget* widget = textWidgetAt(pos);
  if (!widget) return;
  const QPoint mapped = pos - widget->pos();
  const QUrl imageUrl = widget->imageUrlAtCoord(mapped);
  if (imageUrl.isValid() && !imageUrl.isEmpty()) {
    // The picture is taken from the document's own resources. If there is no image among them, the
    // value converts to a null QImage and openImage() returns without a viewer.
    const QVariant resource = widget->document()->resource(QTextDocument::ImageResource, imageUrl);
    openImage(resource.value<QImage>(), imageUrl);
    return;
  }
  const QUrl url(widget->anchorAtCoord(mapped), QUrl::TolerantMode);
  if (url.isValid() && !url.isEmpty()) {
    if (const auto& handle = TextMessageWidgetSlots::instance().handleUrlClick) handle(m_needs->viewContext(), url);
  }
}

// A length of -1 reports the whole text. While the blocker lives, the needs object emits nothing,
// so its other listeners do not hear of this selection through its signals either.
void TextMessageBubble::reportSelectionToPane(int position, int length) {
  const text_message_bubble::SignalBlocker blocker(m_needs);
  m_needs->setSelection(position, length);
}

// The word is selected in one document and then read back through getSelection(), which turns it
// into a combined position. With a title of 5 characters, a word at 2 to 6 of the body is reported
// as position 8, length 4.
void TextMessageBubble::onDoubleClick(const QPoint& pos) {
  TextDocumentWidget* chosen = nullptr;
  if (m_title && !m_title->isHidden() && m_title->geometry().contains(pos)) {
    if (m_title->isEmpty()) return;
    chosen = m_title;
  } else if (m_body && !m_body->isHidden() && m_body->geometry().contains(pos) && !m_body->isEmpty()) {
    chosen = m_body;
  }
  if (!chosen) return;
  chosen->selectWordAt(pos - chosen->pos());
  int position = 0;
  int length = 0;
  bool whole = false;
  getSelection(&position, &length, &whole);
  // A word that makes up the whole text is reported as -1, the same form a triple click uses.
  reportSelectionToPane(position, whole ? -1 : length);
}

void TextMessageBubble::onTripleClick(const QPoint& pos) {
  if (!isTextSelectable()) return;
  // The united rectangle also takes in the gap between title and body, so a triple click there
  // selects everything as well.
  QRect united;
  if (m_title && !m_title->isHidden()) united = united.united(m_title->geometry());
  if (m_body && !m_body->isHidden()) united = united.united(m_body->geometry());
  if (united.isNull() || !united.contains(pos)) return;
  if (m_title) m_title->selectAll();
  if (m_body) m_body->selectAll();
  reportSelectionToPane(0, -1);
}

// Applies the pane's selection and reports nothing back, so no loop can arise. It is also called
// after the documents have been refreshed, to put the selection on them again.
void TextMessageBubble::onSelectionChanged() {
  if (!isTextSelectable()) return;
  int position = 0;
  int length = 0;
  m_needs->getSelection(&position, &length, nullptr);
  if (length != 0) {
    select(position, length);
  } else {
    if (m_title) m_title->clearSelection();
    if (m_body) m_body->clearSelection();
  }
}

void TextMessageBubble::select(int position, int length) {
  if (length == 0) {
    if (m_title) m_title->clearSelection();
    if (m_body) m_body->clearSelection();
    return;
  }
  // Position 0 with length -1 stands for the whole text, whatever its length.
  if (position == 0 && length == -1) {
    if (m_title) m_title->selectAll();
    if (m_body) m_body->selectAll();
    return;
  }
  if (titleCounts()) {
    m_title->select(position, length);
    const int n = m_title->characterCount();
    // Takes off what the title and the separator use up. With a title of 5, select(3, 6) covers
    // title positions 3 and 4 and the separator, so 6 - (5 - 3 + 1) = 3 characters are left, and
    // the body selects from 0. A range that begins in the body, such as (8, 4), keeps its length
    // and becomes (2, 4).
    if (length >= 0 && position <= n) length = std::max(0, length - (n - position + 1));
    position = std::max(0, position - n - 1);
  }
  if (bodyCounts()) m_body->select(position, length);
}

// Gives the selection of both documents as one range in the combined text; the out pointers may be
// null. No selection, or no selectable text, gives 0, 0 and false.
void TextMessageBubble::getSelection(int* position, int* length, bool* whole) const {
  const auto write = [&](int p, int l, bool w) {
    if (position) *position = p;
    if (length) *length = l;
    if (whole) *whole = w;
  };
  if (!isTextSelectable()) {
    write(0, 0, false);
    return;
  }
  int start = -1;
  int end = -1;
  int total = 0;
  if (titleCounts()) {
    const QTextCursor cursor = m_title->textCursor();
    if (cursor.hasSelection()) {
      start = cursor.selectionStart();
      end = cursor.selectionEnd();
    }
    total = m_title->characterCount();
  }
  if (bodyCounts()) {
    const int offset = total > 0 ? total + 1 : 0;
    const QTextCursor cursor = m_body->textCursor();
    if (cursor.hasSelection()) {
      // A start found in the title stands, while the end moves on to the body, so the separator
      // falls inside the range. With 5 and 10 characters all selected, the start is 0 and the end
      // 10 + 6 = 16, which equals the total and counts as whole.
      if (start == -1) start = cursor.selectionStart() + offset;
      end = cursor.selectionEnd() + offset;
    }
    total = m_body->characterCount() + offset;
  }
  if (start == -1 || end == -1) {
    write(0, 0, false);
    return;
  }
  write(start, end - start, end - start == total);
}

// Goes by height first: above the title gives 0, the gap between title and body gives the body's
// first position, and below the body gives the end of the text. With a title of 5 characters the
// gap answers 6.
int TextMessageBubble::textPositionAt(const QPoint& point, Qt::HitTestAccuracy accuracy) const {
  int count = 0;
  if (titleCounts() && !m_title->isHidden()) {
    if (point.y() < m_title->geometry().top()) return 0;
    if (point.y() <= m_title->geometry().bottom()) return m_title->posForCoord(point - m_title->pos(), accuracy);
  }
  if (titleCounts()) count = m_title->characterCount();
  if (!bodyCounts()) return count;
  if (count > 0) ++count;
  if (!m_body->isHidden()) {
    if (point.y() < m_body->geometry().top()) return count;
    if (point.y() <= m_body->geometry().bottom()) return m_body->posForCoord(point - m_body->pos(), accuracy) + count;
  }
  return m_body->characterCount() + count;
}

// Turns a combined position into a point in bubble coordinates. With a title of 5 characters,
// position 8 becomes position 2 of the body, and the body's own place in the bubble is added.
QPoint TextMessageBubble::coordForTextPos(int position) const {
  const int n = titleCounts() ? m_title->characterCount() : 0;
  if (titleCounts() && position < n) return m_title->coordForPos(position) + m_title->pos();
  const int offset = n > 0 ? n + 1 : 0;
  if (bodyCounts() && position < m_body->characterCount() + offset)
    return m_body->coordForPos(position - offset) + m_body->pos();
  return contentsRect().topLeft();
}

QRect TextMessageBubble::textRect(int position, int length) const {
  const QPoint a = coordForTextPos(position);
  const QPoint b = coordForTextPos(position + length);
  const bool inTitle = m_title && m_title->geometry().contains(b);
  const QFont& font = inTitle ? m_title->font() : (m_body ? m_body->font() : this->font());
  const int lineHeight = QFontMetrics(font).height();
  // Spans the bubble's full width whatever the text covers. QRect's corners are inclusive, hence
  // the 1 taken off the width and the height.
  return QRect(QPoint(0, a.y()), QPoint(width() - 1, b.y() + lineHeight - 1));
}

QWidget* TextMessageBubble::attachmentWidget(qint64 attachmentId) const {
  const auto& find = TextMessageWidgetSlots::instance().attachmentWidgetById;
  return m_attachments && find ? find(m_attachments, attachmentId) : nullptr;
}

QRect TextMessageBubble::attachmentRect(qint64 attachmentId) const {
  QWidget* widget = attachmentWidget(attachmentId);
  if (!widget) return QRect();
  // The attachment's widget may lie deeper than a direct child, so its corner is mapped up through
  // its parents instead of using its pos().
  return QRect(widget->mapTo(this, QPoint(0, 0)), widget->size());
}

void TextMessageBubble::markAsRead() { Util::markAsRead(m_needs); }

// Returns without a word when the image is null, no viewer factory is set, or the factory gives no
// widget.
void TextMessageBubble::openImage(const QImage& image, const QUrl& url) {
  if (image.isNull()) return;
  const auto& create = TextMessageWidgetSlots::instance().createImageViewer;
  if (!create) return;
  QWidget* viewer = create(image, url.toString(), m_needs->viewContext(), this);
  if (!viewer) return;
  ToolWidgetPopup(m_needs->viewContext(), QStringLiteral("ImageViewer"))
      .withSubKey(url.toString())
      .over(WidgetUtil::findWindow(this))
      .popUp(viewer, [](ToolWidget* tool) { tool->setMaximizedInOverlay(true); });
}

// --- Events ---

void TextMessageBubble::mouseMoveEvent(QMouseEvent* event) { event->ignore(); }

// Outside the contents rectangle, where shadow and tail lie, the event is ignored and so passes on
// to the parent. Inside it, an attachment under the pointer brings its own menu and the message's
// menu is not opened.
void TextMessageBubble::contextMenuEvent(QContextMenuEvent* event) {
  if (!contentsRect().contains(event->pos())) {
    event->ignore();
    return;
  }
  event->accept();
  const TextMessageWidgetSlots& parts = TextMessageWidgetSlots::instance();
  if (m_attachments && parts.attachmentWidgetAt && parts.popupAttachmentContextMenu && parts.attachmentIdOf) {
    if (QWidget* attachment = parts.attachmentWidgetAt(m_attachments, m_attachments->mapFrom(this, event->pos()))) {
      parts.popupAttachmentContextMenu(parts.attachmentIdOf(attachment), m_needs);
      return;
    }
  }
  if (!parts.popupTextMessageContextMenu) return;
  QString link;
  QUrl imageUrl;
  QImage image;
  const QPoint pos = event->pos();
  if (m_title && !m_title->isHidden() && m_title->geometry().contains(pos)) {
    link = m_title->anchorAtCoord(pos - m_title->pos());
  } else if (m_body && !m_body->isHidden() && m_body->geometry().contains(pos)) {
    link = m_body->anchorAtCoord(pos - m_body->pos());
    // Here a link goes before an image, the reverse of onSingleClick(): the image is looked up
    // only where there is no link.
    if (link.isEmpty()) {
      imageUrl = m_body->imageUrlAtCoord(pos - m_body->pos());
      if (!imageUrl.isEmpty()) {
        const QVariant resource = m_body->document()->resource(QTextDocument::ImageResource, imageUrl);
        if (resource.isValid()) image = resource.value<QImage>();
      }
    }
  }
  parts.popupTextMessageContextMenu(m_needs, this, link, imageUrl, image);
}

// Asked during the drag and once more at the drop, because the position and the offered actions
// come with each event. The source has to offer copying and the data at least one URL.
bool TextMessageBubble::isDropAcceptable(const QPointF& position, Qt::DropActions actions,
                                         const QMimeData* data) const {
  return contentsRect().contains(position.toPoint()) && actions.testFlag(Qt::CopyAction) &&
         Util::acceptDrops(m_needs) && data && !data->urls().isEmpty();
}

void TextMessageBubble::onDragOver(QDropEvent* event) {
  // The accent hangs on the life of this object. The QPointer becomes null when the object is
  // deleted, so deleting again on the next move, leave or drop does nothing.
  delete m_dropAccenter.data();
  if (isDropAcceptable(event->position(), event->possibleActions(), event->mimeData())) {
    m_dropAccenter = new QObject(this);
    EntityAccents::instance(m_needs->viewContext())
        ->registerEntityAccenter(EntityType::TextMessage, m_needs->textMessageId(), m_dropAccenter);
    event->setDropAction(Qt::CopyAction);
  } else {
    event->setDropAction(Qt::IgnoreAction);
  }
  // Accepted in both cases: Qt sends move events only to a widget that accepted the enter event,
  // and the pointer may yet come to an acceptable place. The drop action tells whether a drop
  // would be taken here.
  event->accept();
}

void TextMessageBubble::dragEnterEvent(QDragEnterEvent* event) { onDragOver(event); }

void TextMessageBubble::dragMoveEvent(QDragMoveEvent* event) { onDragOver(event); }

void TextMessageBubble::dragLeaveEvent(QDragLeaveEvent* event) {
  event->accept();
  delete m_dropAccenter.data();
}

void TextMessageBubble::dropEvent(QDropEvent* event) {
  // Comes before the test, so the accent goes whether or not the drop is taken.
  delete m_dropAccenter.data();
  if (!isDropAcceptable(event->position(), event->possibleActions(), event->mimeData())) {
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  const QStringList paths = MimeUtil::toLocalFilesPathsRecursively(event->mimeData(), 50);
  if (!paths.isEmpty()) Util::uploadFiles(m_needs, paths);
}

void TextMessageBubble::changeEvent(QEvent* event) {
  // The drawer's constructor sets the bubble's palette, which brings a change event here while
  // m_drawer is still null, hence the test.
  if (m_drawer) m_drawer->resetPainterCache();
  // Before the first layoutWidgets() there is no layout, and the constructor still has both steps
  // ahead of it.
  if (event->type() == QEvent::FontChange && layout()) {
    layoutWidgets();
    adjustChildrenFonts();
  }
  QWidget::changeEvent(event);
}

// The casts rely on each event type belonging to just one event class, so a new case has to pair
// the two correctly. Created and updated attachments share a handler, since an update may also be
// the first one to concern this message.
void TextMessageBubble::onEngineEvent(const EngineEvent& event) {
  switch (event.type().value()) {
    case EngineEventType::UserUpdated:
      handle(static_cast<const UserUpdatedEngineEvent&>(event));
      break;
    case EngineEventType::TextMessagesCreated:
      handle(static_cast<const TextMessagesCreatedEngineEvent&>(event));
      break;
    case EngineEventType::TextMessagesUpdated:
      handle(static_cast<const TextMessagesUpdatedEngineEvent&>(event));
      break;
    case EngineEventType::TextMessageDeleted:
      handle(static_cast<const TextMessageDeletedEngineEvent&>(event));
      break;
    case EngineEventType::AttachmentCreated:
      handle(static_cast<const AttachmentCreatedEngineEvent&>(event).attachment());
      break;
    case EngineEventType::AttachmentUpdated:
      handle(static_cast<const AttachmentUpdatedEngineEvent&>(event).attachment());
      break;
    default:
      break;
  }
}

// The link is made once, at the first new message whose parent is this one; after that the method
// returns at once.
void TextMessageBubble::handle(const TextMessagesCreatedEngineEvent& event) {
  if (m_needs->topTextMessageId() != -1 || m_discussionLink) return;
  const auto& create = TextMessageWidgetSlots::instance().discussionLink;
  if (!create) return;
  for (const TextMessage& message : event.textMessages()) {
    if (message.parentTextMessageId() == m_needs->textMessageId()) {
      m_discussionLink = create(m_needs, this);
      layoutWidgets();
      return;
    }
  }
}

void TextMessageBubble::handle(const Attachment& attachment) {
  // Once made, the list follows the engine itself, hiding when its last attachment goes.
  if (m_attachments || attachment.textMessageId() != m_needs->textMessageId()) return;
  makeAttachments();
  if (m_attachments) layoutWidgets();
}

void TextMessageBubble::handle(const TextMessagesUpdatedEngineEvent& event) {
  const TextMessageSet& updated = event.textMessages();
  for (qsizetype i = 0; i < updated.size(); ++i) {
    const TextMessage& now = updated.at(i);
    if (now.textMessageId() != m_needs->textMessageId()) continue;
    // Old and new messages are paired by index. Where no old one was sent, the comparison runs
    // against an empty message, so a filled one counts as changed.
    const TextMessage before = i < event.oldTextMessages().size() ? event.oldTextMessages().at(i) : TextMessage();
    // The type, the markup, the text and the properties are what the parts are built from. An
    // update that leaves all four as they were rebuilds nothing.
    if (now.textMessageType() == before.textMessageType() && now.textMarkupType() == before.textMarkupType() &&
        now.text() == before.text() && !(now.properties() != before.properties()))
      return;
    updateContent(now);
    adjustChildrenFonts();
    layoutWidgets();
    // The body may be a new widget by now, so the pane's selection has to be applied once more.
    onSelectionChanged();
    update();
    return;
  }
}

// Two separate cases: the deleted message was the one quoted here, or it was a comment on this
// one. The link goes with the last comment, so commentsCount() has to leave out the deleted
// message by the time of this event.
void TextMessageBubble::handle(const TextMessageDeletedEngineEvent& event) {
  const TextMessage& deleted = event.textMessage();
  if (m_quote && deleted.textMessageId() == m_quotedTextMessageId) deleteChild(&m_quote);
  if (deleted.parentTextMessageId() == m_needs->textMessageId() && m_discussionLink &&
      Util::commentsCount(m_needs) == 0) {
    deleteChild(&m_discussionLink);
    layoutWidgets();
  }
}

// User tags in the text are shown as names, so a renamed user changes the text without any update
// of the message. The converted text is not wanted here, only the ids of the users tagged in it.
void TextMessageBubble::handle(const UserUpdatedEngineEvent& event) {
  const TextMessage message = Util::textMessage(m_needs);
  QList<qint64> userIds;
  TextMessageUtil(Util::engine(m_needs)).convertUserTagsToUserNames(message.text(), nullptr, &userIds);
  if (!userIds.contains(event.user().userId())) return;
  // Other changes to a user do not show in the text.
  if (event.user().userName() == event.oldUser().userName()) return;
  if (m_title) m_title->updateText();
  if (m_body) m_body->updateText();
  onSelectionChanged();
}

}  // namespace text_message_widget_impl

#include "views/text_message_widget/moc_TextMessageWidgetNeeds.cpp"
