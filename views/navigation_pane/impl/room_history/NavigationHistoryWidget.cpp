#include "views/navigation_pane/impl/room_history/NavigationHistoryWidget.h"

#include <QHBoxLayout>

#include "look/Glyphs.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/NavigationHistory.h"
#include "view_util/OpenDiscussionPosition.h"
#include "view_util/UiSchemeType.h"
#include "view_util/ViewContext.h"
#include "views/navigation_pane/impl/room_history/HistoryTexts.h"
#include "widgets/mbutton/MButton.h"

namespace navigation_pane_impl {

NavigationHistoryWidget::NavigationHistoryWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext) {
  m_backButton = new MButton(Glyphs::arrowLeft(), this);
  m_forwardButton = new MButton(Glyphs::arrowRight(), this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_backButton);
  layout->addWidget(m_forwardButton);
  m_backButton->setToolTip(history_texts::goBack());
  m_forwardButton->setToolTip(history_texts::goForward());
  // Rooms side by side keep their own places: only back is offered there.
  m_forwardButton->setVisible(viewContext->uiSchemeType() != UiSchemeType::Split);
  NavigationHistory* history = viewContext->model()->navigationHistory();
  connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) { onModelEvent(event); });
  connect(m_backButton, &QAbstractButton::clicked, history, &NavigationHistory::moveBack);
  connect(m_forwardButton, &QAbstractButton::clicked, history, &NavigationHistory::moveForward);
  adjust();
}

void NavigationHistoryWidget::adjust() {
  const NavigationHistory* history = m_viewContext->model()->navigationHistory();
  m_backButton->setEnabled(history->canMoveBack());
  m_forwardButton->setEnabled(history->canMoveForward());
}

void NavigationHistoryWidget::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::NavigationHistoryChanged) return;
  adjust();
  // A pushed entry is where the user already is; only a moved, cleared or reset position is shown.
  if (!static_cast<const NavigationHistoryChangedModelEvent&>(event).m_isCurrentEntryChanged) return;
  const NavigationHistoryRoomEntry entry = m_viewContext->model()->navigationHistory()->currentEntry();
  if (entry.isNull) return;
  if (entry.textMessageId < 0) {
    // Left while no message was in sight (an empty room, or one whose messages had not been laid
    // out yet): the room itself is the place.
    m_viewContext->showRoom(entry.roomId);
    return;
  }
  if (entry.parentTextMessageId != 0 && entry.parentTextMessageId == entry.textMessageId)
    m_viewContext->openDiscussion(entry.textMessageId, OpenDiscussionPosition::Top);
  m_viewContext->showTextMessageInRoomWithVerticalMargin(entry.textMessageId, entry.verticalMargin, true);
}

}  // namespace navigation_pane_impl
