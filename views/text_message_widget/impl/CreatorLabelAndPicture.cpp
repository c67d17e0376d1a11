#include "views/text_message_widget/impl/CreatorLabelAndPicture.h"

#include <QDebug>

#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "view_util/MenuMaker.h"
#include "view_util/ViewContext.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/impl/Util.h"
#include "widgets/event_watchers/MouseClickWatcher.h"

namespace text_message_widget_impl {

TextMessageCreatorLabel::TextMessageCreatorLabel(TextMessageWidgetNeeds* needs, QWidget* parent)
    : MLabel(parent), m_needs(needs) {
  setTextContrastLevel(2);
  updateText();
  connect(Util::engine(needs), &Engine::engineEvent, this, &TextMessageCreatorLabel::onEngineEvent);
}

void TextMessageCreatorLabel::updateText() {
  if (m_userId == -1) {
    const TextMessage message = Util::textMessage(m_needs);
    if (message.isNull()) {
      qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(m_needs->textMessageId());
      return;
    }
    m_userId = message.userId();
  }
  const User user = Util::engine(m_needs)->userEngine()->findUserByUserId(m_userId);
  if (user.isNull()) {
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(m_userId);
    return;
  }
  setText(user.displayName());
}

void TextMessageCreatorLabel::onEngineEvent(const EngineEvent& event) {
  if (event.type() != EngineEventType::UserUpdated) return;
  if (static_cast<const UserUpdatedEngineEvent&>(event).user().userId() == m_userId) updateText();
}

TextMessageUserPictureWidget::TextMessageUserPictureWidget(TextMessageWidgetNeeds* needs, qint64 userId,
                                                           QWidget* parent)
    : StaticUserPictureWidget(userId, needs->viewContext(), parent), m_needs(needs) {
  resize(Util::userPictureSize(DpiInfo(this), false));
  auto* clickWatcher = new MouseClickWatcher(this);
  clickWatcher->setAnimationEnabled(true);
  const TextMessage message = Util::textMessage(needs);
  ViewContext* viewContext = needs->viewContext();
  connect(clickWatcher, &MouseClickWatcher::leftButtonClicked, this, [viewContext, message] {
    if (MenuMaker* menuMaker = viewContext->menuMaker())
      menuMaker->popupUserInRoomMenuPane(message.userId(), message.roomId());
  });
  connect(clickWatcher, &MouseClickWatcher::rightButtonClicked, this, [viewContext, message] {
    if (MenuMaker* menuMaker = viewContext->menuMaker())
      menuMaker->popupUserInRoomContextMenu(message.userId(), message.roomId());
  });
  setCursor(Qt::PointingHandCursor);
}

}  // namespace text_message_widget_impl

#include "views/text_message_widget/impl/moc_CreatorLabelAndPicture.cpp"
