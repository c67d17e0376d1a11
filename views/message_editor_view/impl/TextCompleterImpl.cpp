/*
 * Finds the mention being typed before the cursor, filters the room's users by it and shows the
 * matches in a list above the watched widget. The completer examines the text and drives the list;
 * the list keeps its entries and hides those that don't match, so a new filter rebuilds nothing.
 * Each showAvailableCompletions call rewrites the start position, prefix and matching ids, and a
 * later choice is checked against them. Keyboard and mouse share one current index, and a valid
 * choice ends in the complete signal.
 */
#include "views/message_editor_view/impl/TextCompleterImpl.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/UserEngine.h"
#include "model_types/UserSet.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "view_util/ViewContext.h"
#include "views/user_picture_kit/StaticUserPictureWidget.h"
#include "widgets/mlabel/MLabel.h"

namespace text_message_editor_view_impl {

namespace {

constexpr int kCompletionPictureSizeInDip = 32;
constexpr int kCompletionEntryMarginInDip = 5;
constexpr int kCompletionEntrySpacingInDip = 8;
// Entries are at least 32 + 2 * 5 = 42 dip high because of the picture and margins. If no label is
// taller, four entries take 168 and fit, while five would take 210 and so are cut to 200 and
// scrolled.
constexpr int kCompletionsMaxHeightInDip = 200;

// Characters of a mention: ASCII letters, digits, "_" and "@", and letters and numbers of other scripts.
bool isMentionCharacter(QChar character) {
  const char16_t code = character.unicode();
  // ASCII is tested by range, so punctuation such as "-" or "." ends a mention. Beyond it the
  // Unicode category decides: "é" (0xE9) is a letter and counts.
  if (code < 128) {
    return (code >= '0' && code <= '9') || (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
           code == '_' || code == '@';
  }
  return character.isLetterOrNumber();
}

}  // namespace

// --- One entry ---

UserCompletionWidget::UserCompletionWidget(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : ClickableWidgetBase(parent), m_userId(userId), m_viewContext(viewContext) {
  // Makes Qt deliver the hover events that event() turns into mouseHover.
  setAttribute(Qt::WA_Hover);
  setBackgroundShadowingEnabled(false);
  const DpiInfo dpi(this);
  m_pictureWidget = new StaticUserPictureWidget(userId, viewContext, this);
  m_pictureWidget->setImageMargins(QMargins());
  m_pictureWidget->setFixedSize(dpi.dipToLogicalSize(kCompletionPictureSizeInDip));
  m_nameLabel = new MLabel(this);
  m_userNameLabel = new MLabel(this);
  m_userNameLabel->setTextContrastLevel(2);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalMargins(kCompletionEntryMarginInDip));
  layout->setSpacing(dpi.dipToLogicalX(kCompletionEntrySpacingInDip));
  layout->addWidget(m_pictureWidget, 0, Qt::AlignVCenter);
  layout->addWidget(m_nameLabel, 0, Qt::AlignVCenter);
  layout->addWidget(m_userNameLabel, 0, Qt::AlignVCenter);
  layout->addStretch();
  connect(this, &ClickableWidgetBase::clicked, this, [this] { emit selected(m_userId); });
  refresh();
}

// Reads the user anew by id, since the entry keeps no copy. If the engine finds no such user, the
// labels stay as they were.
void UserCompletionWidget::refresh() {
  const User user = m_viewContext->model()->engine()->userEngine()->findUserByUserId(m_userId);
  if (user.isNull()) return;
  m_nameLabel->setText(user.displayName());
  m_userNameLabel->setText(QLatin1Char('@') + user.userName());
  updateGeometry();
  update();
}

void UserCompletionWidget::setHighlighted(bool highlighted) {
  if (highlighted == m_isHighlighted) return;
  m_isHighlighted = highlighted;
  update();
}

// Reports movement within the entry, not just arrival. When the keyboard has moved the highlight
// away from under a resting pointer, the next small movement brings it back, although the entry
// under the mouse has not changed.
bool UserCompletionWidget::event(QEvent* event) {
  if (event->type() == QEvent::HoverMove) {
    const auto* hover = static_cast<QHoverEvent*>(event);
    if (rect().contains(hover->position().toPoint())) emit mouseHover(m_userId);
  }
  return ClickableWidgetBase::event(event);
}

// The highlight is a translucent tint over the background: white at 21/255 (about 8%) in dark
// mode, black at 32/255 (about 13%) otherwise. An alpha of 0 paints nothing visible.
QColor UserCompletionWidget::highlightColor() const {
  if (!m_isHighlighted) return QColor(0, 0, 0, 0);
  return MPalette::instance(this)->isDark() ? QColor(255, 255, 255, 0x15) : QColor(0, 0, 0, 0x20);
}

// A minimum width of 0 lets the resizable scroll area shrink the content to the viewport.
// Otherwise a long name would make it wider, and with the horizontal scroll bar off the rest would
// be out of reach.
QSize CompletionsListWidget::minimumSizeHint() const { return QSize(0, QWidget::minimumSizeHint().height()); }

// --- The list ---

CompletionsWidget::CompletionsWidget(qint64 roomId, ViewContext* viewContext, QWidget* editor, QWidget* parent)
    : MScrollArea(nullptr, parent), m_roomId(roomId), m_viewContext(viewContext), m_editor(editor) {
  m_content = new CompletionsListWidget(this);
  auto* layout = new QVBoxLayout(m_content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  setBackgroundRole(QPalette::NoRole);
  setAutoFillBackground(false);
  // Qt no longer erases the viewport before painting, so paintEvent must fill the whole exposed
  // rectangle itself.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setWidget(m_content);
}

// m_editor is a QPointer and turns null when the editor is destroyed first, so the list may
// outlive it.
CompletionsWidget::~CompletionsWidget() {
  if (m_editor) m_editor->setFocus(Qt::OtherFocusReason);
}

// Appends without looking for an existing entry. Layout and m_entries must keep the same order,
// because the highlight moves by index in m_entries and is seen in the layout.
void CompletionsWidget::addUserCompletionForUser(qint64 userId) {
  auto* entry = new UserCompletionWidget(userId, m_viewContext, m_content);
  connect(entry, &UserCompletionWidget::selected, this, &CompletionsWidget::selected);
  connect(entry, &ClickableWidgetBase::underMouseChanged, this, [this, entry] { onUnderMouseChanged(entry); });
  connect(entry, &UserCompletionWidget::mouseHover, this, &CompletionsWidget::onMouseHover);
  m_content->layout()->addWidget(entry);
  m_entries.append(entry);
}

void CompletionsWidget::updateUserCompletionForUser(qint64 userId) {
  for (UserCompletionWidget* entry : std::as_const(m_entries)) {
    if (entry->userId() == userId) entry->refresh();
  }
}

void CompletionsWidget::removeUserCompletionForUser(qint64 userId) {
  // Loops because a user may have several entries. The highlight moves off before the entry is
  // taken out, then the index is corrected for the gap: removing current entry 2 first selects 3,
  // which becomes 2 once the list closes up. The decrement bypasses setCurrentIndex because the
  // highlighted entry itself has not changed.
  for (int index = indexOfUser(userId); index >= 0; index = indexOfUser(userId)) {
    if (index == m_currentIndex) setCurrentIndex(replacementIndexFor(index), true);
    UserCompletionWidget* entry = m_entries.takeAt(index);
    if (m_currentIndex > index) --m_currentIndex;
    delete entry;
  }
}

void CompletionsWidget::setUserCompletionEnabled(qint64 userId, bool enabled) {
  const int index = indexOfUser(userId);
  if (index < 0) return;
  // Hiding the current entry hands the highlight on first, so that it never rests on an entry the
  // user can't see. Ids without an entry were ignored above.
  if (!enabled && index == m_currentIndex) setCurrentIndex(replacementIndexFor(index), true);
  UserCompletionWidget* entry = m_entries.at(index);
  entry->setHidden(!enabled);
  entry->setHighlighted(index == m_currentIndex);
}

int CompletionsWidget::availableCompletionsCount() const {
  int count = 0;
  // isHidden looks at the entry's own flag. isVisible would be false for every entry while the
  // list itself is closed, and the count would then be 0.
  for (const UserCompletionWidget* entry : m_entries) count += entry->isHidden() ? 0 : 1;
  return count;
}

qint64 CompletionsWidget::currentSelectedUserId() const {
  return m_currentIndex >= 0 && m_currentIndex < m_entries.size() ? m_entries.at(m_currentIndex)->userId() : -1;
}

// Does not wrap: at the last visible entry the search gives -1 and the highlight stays. With
// nothing highlighted the search starts at index 0.
void CompletionsWidget::highlightNextCompletion() {
  const int next = nextVisibleIndexAfter(m_currentIndex);
  if (next >= 0) setCurrentIndex(next, true);
}

// Stops at the top likewise; an index of 0 or -1 has nothing above it.
void CompletionsWidget::highlightPrevCompletion() {
  if (m_currentIndex <= 0) return;
  for (int index = m_currentIndex - 1; index >= 0; --index) {
    if (!m_entries.at(index)->isHidden()) {
      setCurrentIndex(index, true);
      return;
    }
  }
}

QSize CompletionsWidget::sizeHint() const {
  if (m_entries.isEmpty()) return QSize(0, 0);
  QSize hint = m_content->sizeHint();
  hint.setHeight(qMin(hint.height(), DpiInfo(this).dipToLogicalY(kCompletionsMaxHeightInDip)));
  return hint;
}

// Passes the key on synchronously, so typing continues in the editor even if the list is sent the
// event.
void CompletionsWidget::keyPressEvent(QKeyEvent* event) {
  if (m_editor) QCoreApplication::sendEvent(m_editor, event);
}

void CompletionsWidget::keyReleaseEvent(QKeyEvent* event) {
  if (m_editor) QCoreApplication::sendEvent(m_editor, event);
}

void CompletionsWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.setPen(Qt::NoPen);
  painter.fillRect(event->rect(), palette().brush(QPalette::Base).color());
  // One device pixel in logical units. At a pixel ratio of 2 the pen is 0.5 wide and centred at y
  // = 0.25, which covers just the top pixel row; the square caps extend the line by half a pen
  // width to both edges.
  const double penWidth = 1.0 / viewport()->devicePixelRatioF();
  QPen pen(MPalette::instance(this)->edge(), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
  painter.setPen(pen);
  const double y = penWidth / 2;
  painter.drawLine(QPointF(penWidth / 2, y), QPointF(viewport()->width() - penWidth / 2, y));
}

void CompletionsWidget::resizeEvent(QResizeEvent* event) {
  MScrollArea::resizeEvent(event);
  // Runs after the base class has handled the new size, since a shrunken viewport may have left
  // the highlighted entry outside it.
  if (m_currentIndex >= 0 && m_currentIndex < m_entries.size()) ensureWidgetVisible(m_entries.at(m_currentIndex), 0, 0);
}

// Each time the list opens, the highlight returns to the first entry that passed the filter. The
// entries must therefore be enabled or hidden before show() is called.
void CompletionsWidget::showEvent(QShowEvent* event) {
  MScrollArea::showEvent(event);
  const int first = nextVisibleIndexAfter(-1);
  setCurrentIndex(first, true);
}

// An index of -1 clears the highlight. Mouse callers pass false for ensureVisible, because
// scrolling would move the entries under the pointer and so change what it points at.
void CompletionsWidget::setCurrentIndex(int index, bool ensureVisible) {
  if (index == m_currentIndex) return;
  m_currentIndex = index;
  for (int i = 0; i < m_entries.size(); ++i) m_entries.at(i)->setHighlighted(i == m_currentIndex);
  if (index != -1 && ensureVisible) ensureWidgetVisible(m_entries.at(index), 0, 0);
}

int CompletionsWidget::replacementIndexFor(int index) const {
  const int below = nextVisibleIndexAfter(index);
  if (below >= 0) return below;
  for (int i = index - 1; i >= 0; --i) {
    if (!m_entries.at(i)->isHidden()) return i;
  }
  return -1;
}

// Passing -1 searches from the top; a result of -1 means that no entry further down is shown.
int CompletionsWidget::nextVisibleIndexAfter(int index) const {
  for (int i = index + 1; i < m_entries.size(); ++i) {
    if (!m_entries.at(i)->isHidden()) return i;
  }
  return -1;
}

int CompletionsWidget::indexOfUser(qint64 userId) const {
  for (int i = 0; i < m_entries.size(); ++i) {
    if (m_entries.at(i)->userId() == userId) return i;
  }
  return -1;
}

// Reacts to arrival only, so the highlight stays on the last entry when the pointer leaves the
// list.
void CompletionsWidget::onUnderMouseChanged(UserCompletionWidget* entry) {
  if (entry->isUnderMouse()) setCurrentIndex(int(m_entries.indexOf(entry)), false);
}

void CompletionsWidget::onMouseHover(qint64 userId) {
  const int index = indexOfUser(userId);
  if (index >= 0 && !m_entries.at(index)->isHidden()) setCurrentIndex(index, false);
}

// --- The completer ---

TextCompleterImpl::TextCompleterImpl(qint64 roomId, ViewContext* viewContext, QWidget* watchedWidget, QObject* parent)
    : TextCompleter(parent), m_roomId(roomId), m_viewContext(viewContext), m_watchedWidget(watchedWidget) {
  watchedWidget->installEventFilter(this);
  // Connected for the completer's whole life, so a hidden list keeps up with user changes too.
  connect(viewContext->model()->engine(), &Engine::engineEvent, this, &TextCompleterImpl::onEngineEvent);
}

// The list is a child of the watched widget's parent, which may already have destroyed it. The
// QPointer is null in that case, and deleting null does nothing.
TextCompleterImpl::~TextCompleterImpl() { delete m_completionsWidget.data(); }

void TextCompleterImpl::showAvailableCompletions(QWidget* editor, QRect cursorRect, QTextDocument* document,
                                                 int cursorPosition) {
  Q_UNUSED(cursorRect);
  m_completionStart = -1;
  m_matchingUserIds.clear();
  m_prefix.clear();

  const QTextBlock block = document->findBlock(cursorPosition);
  const QString text = block.text();
  // cursorPosition counts from the start of the document, while text holds just this block. With a
  // block at 10 and the cursor at 16 the offset is 6.
  const int offset = cursorPosition - block.position();
  if (!block.isValid() || text.isEmpty() || offset <= 0 || offset > text.size()) {
    cancelCompletion();
    return;
  }
  // Walks back over mention characters. In "Hi @al" with offset 6 it stops at 3, the "@". In
  // "bob@al" the run begins with "b", so an address-like word opens no list.
  int runStart = offset;
  while (runStart > 0 && isMentionCharacter(text.at(runStart - 1))) --runStart;
  if (runStart == offset || text.at(runStart) != QLatin1Char('@')) {
    cancelCompletion();
    return;
  }
  int afterAts = runStart;
  while (afterAts < offset && text.at(afterAts) == QLatin1Char('@')) ++afterAts;
  // Start and prefix lie behind the leading "@" signs, so these stay when the name is inserted.
  // For "Hi @al" in a block at 10 the start is 14 and the prefix "al". A lone "@" gives an empty
  // prefix, which does not narrow the list.
  m_completionStart = block.position() + afterAts;
  m_prefix = text.mid(afterAts, offset - afterAts);

  const QList<User> users = m_viewContext->model()->engine()->userEngine()->usersByRoomId(m_roomId).users();
  for (const User& user : users) {
    if (user.userName().startsWith(m_prefix, Qt::CaseInsensitive)) m_matchingUserIds.append(user.userId());
  }
  if (m_matchingUserIds.isEmpty()) {
    cancelCompletion();
    return;
  }
  if (!m_completionsWidget) createCompletionsWidget(editor);
  for (const User& user : users)
    m_completionsWidget->setUserCompletionEnabled(user.userId(), m_matchingUserIds.contains(user.userId()));
  // Placed after filtering, because the height depends on the entries shown, and before show(), so
  // the list doesn't appear at its old place. Being a sibling of the watched widget, it is then
  // raised above the others.
  adjustCompletionsWidgetGeometry();
  m_completionsWidget->show();
  m_completionsWidget->raise();
}

bool TextCompleterImpl::isActive() const { return m_completionsWidget && m_completionsWidget->isVisible(); }

void TextCompleterImpl::completeCurrent() {
  // Without a list or a highlight this passes -1, for which no match is recorded, so the list is
  // closed and nothing is inserted.
  onCompletionSelected(m_completionsWidget ? m_completionsWidget->currentSelectedUserId() : -1);
}

void TextCompleterImpl::highlightNextCompletion() {
  if (m_completionsWidget) m_completionsWidget->highlightNextCompletion();
}

void TextCompleterImpl::highlightPrevCompletion() {
  if (m_completionsWidget) m_completionsWidget->highlightPrevCompletion();
}

// Hides the list but keeps it with its entries for the next mention.
void TextCompleterImpl::cancelCompletion() {
  if (m_completionsWidget) m_completionsWidget->hide();
}

bool TextCompleterImpl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_watchedWidget && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
    QTimer::singleShot(0, this, &TextCompleterImpl::adjustCompletionsWidgetGeometry);
  return TextCompleter::eventFilter(watched, event);
}

void TextCompleterImpl::onCompletionSelected(qint64 userId) {
  if (m_completionStart == -1) {
    cancelCompletion();
    return;
  }
  const User user = m_viewContext->model()->engine()->userEngine()->findUserByUserId(userId);
  // Copied before the emit, which can lead back into showAvailableCompletions and overwrite
  // m_completionStart.
  const int start = m_completionStart;
  const bool insert = !user.isNull() && m_matchingUserIds.contains(userId) && !user.userName().isEmpty();
  if (insert) emit complete(start, user.userName());
  // Hidden last: the editor moves its cursor while completing and asks again, which shows the
  // list anew on the completed name.
  cancelCompletion();
}

void TextCompleterImpl::onEngineEvent(const EngineEvent& event) {
  // Before the first match there is nothing to update; createCompletionsWidget reads the users as
  // they are by then.
  if (!m_completionsWidget) return;
  switch (event.type().value()) {
    case EngineEventType::UserCreated:
      m_completionsWidget->addUserCompletionForUser(static_cast<const UserCreatedEngineEvent&>(event).userId());
      adjustCompletionsWidgetGeometry();
      break;
    case EngineEventType::UserUpdated:
      m_completionsWidget->updateUserCompletionForUser(static_cast<const UserUpdatedEngineEvent&>(event).user().userId());
      adjustCompletionsWidgetGeometry();
      break;
    case EngineEventType::UserDeleted:
      m_completionsWidget->removeUserCompletionForUser(static_cast<const UserDeletedEngineEvent&>(event).userId());
      if (m_completionsWidget->availableCompletionsCount() == 0)
        cancelCompletion();
      else
        adjustCompletionsWidgetGeometry();
      break;
    default:
      break;
  }
}

void TextCompleterImpl::adjustCompletionsWidgetGeometry() {
  if (!m_completionsWidget) return;
  const QRect watched = m_watchedWidget->geometry();
  // The list grows upwards from the watched widget's top edge and is cut off at the parent's: with
  // a hint of 200 and the widget at y = 150, it gets height 150 at y = 0. The shared parent lets
  // both use the same coordinates.
  const int height = qMin(m_completionsWidget->sizeHint().height(), watched.y());
  m_completionsWidget->setGeometry(watched.x(), watched.y() - height, watched.width(), height);
}

void TextCompleterImpl::createCompletionsWidget(QWidget* editor) {
  // Built once with an entry for each of the room's users, matching or not; the caller then hides
  // those that don't match.
  m_completionsWidget = new CompletionsWidget(m_roomId, m_viewContext, editor, m_watchedWidget->parentWidget());
  connect(m_completionsWidget, &CompletionsWidget::selected, this, &TextCompleterImpl::onCompletionSelected);
  const QList<User> users = m_viewContext->model()->engine()->userEngine()->usersByRoomId(m_roomId).users();
  for (const User& user : users) m_completionsWidget->addUserCompletionForUser(user.userId());
}

}  // namespace text_message_editor_view_impl

#include "views/message_editor_view/impl/moc_TextCompleterImpl.cpp"
