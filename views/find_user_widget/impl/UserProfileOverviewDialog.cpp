#include "views/find_user_widget/impl/UserProfileOverviewDialog.h"

#include <QVBoxLayout>

#include "config/Profile.h"
#include "look/DpiInfo.h"
#include "model_types/User.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/find_user_widget/impl/UserSearchCache.h"
#include "views/user_view_kit/UserProfileFieldsForm.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace find_user_widget_impl {

UserProfileOverviewDialog::UserProfileOverviewDialog(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_userId(userId), m_viewContext(viewContext) {
  const User user = UserSearchCache::instance(m_viewContext)->findUserByUserId(m_userId);
  m_form = new UserProfileFieldsForm(this);
  m_form->loadFrom(user.properties());
  m_form->setReadOnly(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_form);
  setWindowTitle(user.displayName());
}

QSize UserProfileOverviewDialog::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(400, 640)); }

void UserProfileOverviewDialog::popup(qint64 userId, ViewContext* viewContext, QWidget* hostWidget) {
  auto* scrollArea = new MScrollArea(new UserProfileOverviewDialog(userId, viewContext));
  // No user id in the key: one overview per profile, and another one raises the one shown.
  ToolWidgetPopup(viewContext, QStringLiteral("UserProfileOverviewDialog")).over(hostWidget).popUp(scrollArea);
}

}  // namespace find_user_widget_impl

#include "views/find_user_widget/impl/moc_UserProfileOverviewDialog.cpp"
