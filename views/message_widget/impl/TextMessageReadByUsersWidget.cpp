/*
 * Builds the list of a message's readers from its read marks and rebuilds it whole whenever an
 * engine event touches it. The list widget drops the author, makes one row per remaining mark,
 * sorts the rows by name and lays them out, or shows a label when there are none. Events don't
 * rebuild at once: they ask for a refresh, and requests made before it has run collapse into one.
 * A row holds fixed times and formats them itself; new times arrive only by replacing the row.
 */
#include "views/message_widget/impl/TextMessageReadByUsersWidget.h"

#include <QAction>
#include <QBoxLayout>
#include <QDateTime>
#include <QLocale>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/EntityType.h"
#include "view_util/ColumnFlowLayout.h"
#include "view_util/EntityAccents.h"
#include "view_util/ViewContext.h"
#include "views/message_widget/impl/Texts.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "views/user_actions/UserActions.h"
#include "views/user_picture_kit/StaticUserPictureWidget.h"
#include "views/user_view_kit/UserLabels.h"
#include "widgets/mlabel/MLabel.h"

namespace text_message_widget_impl {

// The picture and labels are children of the row, which deletes them. Both times must be set
// before the read time text is made below, as that text is derived from them.
TextMessageReadByUserWidget::TextMessageReadByUserWidget(ViewContext* viewContext, qint64 userId,
                                                         qint64 lastEditedUtcMillis, qint64 readUtcMillis,
                                                         QWidget* parent)
    : ClickableWidgetBase(parent),
      m_userId(userId),
      m_lastEditedUtcMillis(lastEditedUtcMillis),
      m_readUtcMillis(readUtcMillis),
      m_picture(new StaticUserPictureWidget(userId, viewContext, this)),
      m_nameLabel(new UserDisplayNameLabel(userId, viewContext, this)),
      m_readTimeLabel(new MLabel(this)) {
  const DpiInfo dpi(this);
  m_picture->setFixedSize(Util::userPictureSize(dpi, false));
  m_readTimeLabel->setTextContrastLevel(2);
  updateReadTimeLabelText();

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalX(10), dpi.dipToLogicalY(5), dpi.dipToLogicalX(10), dpi.dipToLogicalY(5));
  layout->setSpacing(dpi.dipToLogicalX(8));
  layout->addWidget(m_picture, 0, Qt::AlignVCenter);
  auto* texts = new QVBoxLayout();
  texts->setContentsMargins(0, 0, 0, 0);
  texts->setSpacing(0);
  texts->addWidget(m_nameLabel);
  texts->addWidget(m_readTimeLabel);
  // The stretch of 1 gives the texts all the width the picture leaves over.
  layout->addLayout(texts, 1);
  layout->setAlignment(texts, Qt::AlignVCenter);
}

TextMessageReadByUserWidget::~TextMessageReadByUserWidget() = default;

// Read back from the label, so the list sorts by exactly the name that is displayed.
QString TextMessageReadByUserWidget::userDisplayName() const { return m_nameLabel->text(); }

QString TextMessageReadByUserWidget::readTimeText() const { return m_readTimeLabel->text(); }

// Splits the time into days, hours, minutes and seconds, largest first, and leaves out units whose
// count is zero. With the letters d, h, m and s, 90'061'000 gives "1d 1h 1m 1s" and 86'405'000
// gives "1d 5s". Division truncates towards zero, so in a negative time each written count has its
// own minus: -61'000 gives "-1m -1s".
QString TextMessageReadByUserWidget::durationText(qint64 millis) {
  namespace texts = message_widget_texts;
  if (millis == 0) return texts::zeroDuration();
  struct Unit {
    qint64 millis;
    const QString& letter;
  };
  // The order from large to small is required, because each step passes only its remainder on to
  // the next unit.
  const Unit units[] = {{86'400'000, texts::dayLetter()},
                        {3'600'000, texts::hourLetter()},
                        {60'000, texts::minuteLetter()},
                        {1'000, texts::secondLetter()}};
  QString result;
  QTextStream stream(&result);
  qint64 rest = millis;
  for (const Unit& unit : units) {
    const qint64 count = rest / unit.millis;
    rest -= count * unit.millis;
    if (count == 0) continue;
    stream << count << unit.letter;
    if (unit.millis == 1'000) break;
    // Sub-second rests are not written, so they end the text as well.
    if (rest / 1'000 == 0) break;
    // At least one whole second is left here, so a smaller unit is sure to follow and the text
    // never ends in a space.
    stream << ' ';
  }
  return result;
}

void TextMessageReadByUserWidget::updateReadTimeLabelText() {
  // The stored time is UTC, while the resulting date and time are in the local zone.
  const QDateTime readAt = QDateTime::fromMSecsSinceEpoch(m_readUtcMillis);
  const QLocale locale = QLocale::system();
  QString text;
  QTextStream stream(&text);
  stream << locale.toString(readAt.date(), QLocale::ShortFormat) << ", "
         << locale.toString(readAt.time(), QLocale::ShortFormat) << message_widget_texts::inDuration()
         << durationText(m_readUtcMillis - m_lastEditedUtcMillis);
  m_readTimeLabel->setText(text);
}

TextMessageReadByUsersWidget::TextMessageReadByUsersWidget(ViewContext* viewContext, qint64 textMessageId,
                                                           QWidget* parent)
    : MScrollArea(new QWidget(), parent),
      m_viewContext(viewContext),
      m_textMessageId(textMessageId),
      m_emptyListLabel(new MLabel(this)) {
  // The events are connected before the first fill, which runs directly instead of through a
  // request, so the list is complete when the constructor returns.
  connect(viewContext->model()->engine(), &Engine::engineEvent, this, &TextMessageReadByUsersWidget::onEngineEvent);
  refresh();
  EntityAccents::instance(viewContext)->registerEntityAccenter(EntityType::TextMessage, textMessageId, this);
}

TextMessageReadByUsersWidget::~TextMessageReadByUsersWidget() = default;

void TextMessageReadByUsersWidget::clear() {
  // Deleting a layout leaves its widgets alive, so the empty-list label survives for the next
  // fill. The layout has to go because a widget accepts no second one while it still has its
  // first.
  delete widget()->layout();
  // Deferred deletion lets a row that is just emitting a signal finish before it goes.
  for (TextMessageReadByUserWidget* row : m_rows) row->deleteLater();
  m_rows.clear();
}

// The order matters: old rows go first, then rows are made, sorted, counted for the title and laid
// out in their final order.
void TextMessageReadByUsersWidget::refresh() {
  clear();
  const TextMessage message =
      m_viewContext->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(m_textMessageId);
  QMap<qint64, qint64> readers = message.properties().textMessageReadTimestamps().readUtcMillisByUserId();
  // The map is a local copy, so removing the author's own mark leaves the message's data as it
  // was.
  readers.remove(message.userId());
  m_emptyListLabel->setVisible(readers.isEmpty());
  // An edit time of 0 stands for a message that was never edited; the reading time is then
  // measured from its creation.
  const qint64 lastEdited = message.properties().lastEditedUtcMillis() != 0 ? message.properties().lastEditedUtcMillis()
                                                                            : message.createdUtcMillis();
  for (auto it = readers.constBegin(); it != readers.constEnd(); ++it) {
    auto* row = new TextMessageReadByUserWidget(m_viewContext, it.key(), lastEdited, it.value(), widget());
    QAction* openProfile = UserActions::instance(it.key(), m_viewContext)->openUserProfileAction();
    connect(row, &ClickableWidgetBase::clicked, openProfile, &QAction::trigger);
    // Connected after the profile action, so that is triggered first; the list itself goes once
    // control is back in the event loop.
    connect(row, &ClickableWidgetBase::clicked, this, &QObject::deleteLater);
    m_rows.append(row);
  }
  if (!readers.isEmpty()) {
    // The map yields rows by ascending user id, and the stable sort keeps that order among equal
    // names. The comparison goes by character codes, so "Zoe" comes before "adam".
    std::stable_sort(m_rows.begin(), m_rows.end(), [](auto* a, auto* b) {
      return QString::compare(a->userDisplayName(), b->userDisplayName(), Qt::CaseSensitive) < 0;
    });
  } else {
    m_emptyListLabel->setText(message_widget_texts::noOneHasRead());
  }
  updateTitle();
  doLayout();
  // Cleared last, so events after this point can queue a new refresh.
  m_refreshPending = false;
}

void TextMessageReadByUsersWidget::requestRefresh() {
  if (m_refreshPending) return;
  m_refreshPending = true;
  // The zero timer fires when control returns to the event loop, so a burst of events costs one
  // rebuild. With this widget as context, the call is dropped if the widget is destroyed first.
  QTimer::singleShot(0, this, &TextMessageReadByUsersWidget::refresh);
}

void TextMessageReadByUsersWidget::updateTitle() {
  // The author has no row and so is not counted.
  const qint64 count = m_rows.size();
  const QString title =
      message_widget_texts::messageWasReadBy().arg(count) + message_widget_texts::messageWasReadBySuffix(count);
  // The area carries its content's title, and the hosting tool widget the area's.
  widget()->setWindowTitle(title);
  setWindowTitle(title);
}

// Expects the content to have no layout, which clear() sees to, and the rows to be in their final
// order.
void TextMessageReadByUsersWidget::doLayout() {
  QWidget* content = widget();
  if (!m_rows.isEmpty()) {
    auto* layout = new ColumnFlowLayout(content);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setHorizontalSpacingInDip(4);
    layout->setVerticalSpacingInDip(4);
    layout->setMaxColumnCount(4);
    layout->setPreferredAspectRatio(QSize(4, 3));
    for (TextMessageReadByUserWidget* row : m_rows) layout->addWidget(row);
    return;
  }
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(content);
  const int margin = dpi.dipToLogicalX(6);
  layout->setContentsMargins(margin, margin, margin, margin);
  // Adding the label to this layout moves it from the scroll area into the content widget.
  layout->addWidget(m_emptyListLabel, 0, Qt::AlignCenter);
  content->adjustSize();
}

void TextMessageReadByUsersWidget::onEngineEvent(const EngineEvent& event) {
  if (event.type() == EngineEventType::UserDeleted) {
    const qint64 userId = static_cast<const UserDeletedEngineEvent&>(event).userId();
    // A deleted user matters only if they have a row; otherwise the list is already right.
    if (std::any_of(m_rows.cbegin(), m_rows.cend(), [userId](auto* row) { return row->userId() == userId; }))
      requestRefresh();
  } else if (event.type() == EngineEventType::TextMessagesUpdated) {
    // A change to this message can bring new read marks or a new edit time, and the latter alters
    // the duration in every row.
    if (static_cast<const TextMessagesUpdatedEngineEvent&>(event).textMessages().containsByTextMessageId(
            m_textMessageId))
      requestRefresh();
  }
}

// The content decides the height, since the number of columns and thus of lines depends on the
// width.
int TextMessageReadByUsersWidget::heightForWidth(int width) const { return widget()->heightForWidth(width); }

bool TextMessageReadByUsersWidget::hasHeightForWidth() const { return widget()->hasHeightForWidth(); }

}  // namespace text_message_widget_impl
