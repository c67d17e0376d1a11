/*
 * Builds the user search from a caption, a field and a scrolling list, and connects them. Text
 * typed into the field goes to the list as a trimmed phrase, and the list's request for a row's
 * actions goes out as this widget's own signal. createImpl() makes the concrete class, so a host
 * needs just the public header.
 */
#include "views/find_user_widget/impl/FindUserWidgetImpl.h"

#include <QVBoxLayout>

#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "views/find_user_widget/impl/UserListWidget.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/mtext_field/MLineEdit.h"

namespace find_user_widget_impl {
namespace find_user_widget {

// The table is built on the first call and kept for later widgets.
const QString& captionText() {
  static const Tr tr({.de = "Benutzername oder Anzeigename",
                      .en = "Username or User Display Name",
                      .es = "Nombre de usuario o nombre visible",
                      .fr = "Nom d'utilisateur ou nom affiché",
                      .hu = "Felhasználónév vagy megjelenített név",
                      .ro = "Nume de utilizator sau nume afișat",
                      .ru = "Имя пользователя или отображаемое имя",
                      .tr = "Kullanıcı adı veya görünen ad",
                      .uk = "Ім'я користувача або відображуване ім'я",
                      .zh = "用户名或显示名称"});
  return tr.text();
}

}  // namespace find_user_widget

FindUserWidgetImpl::FindUserWidgetImpl(ViewContext* viewContext, QWidget* parent)
    : FindUserWidget(parent), m_viewContext(viewContext) {
  m_captionLabel = new MLabel(find_user_widget::captionText(), this);
  m_captionLabel->setTextElidingEnabled(true);
  m_searchField = new MLineEdit(this);
  m_searchField->setPlaceholderText(TrCommon::search() + QStringLiteral("..."));
  // Giving focus to the whole widget puts the cursor into the search field.
  setFocusProxy(m_searchField);
  m_userListWidget = new UserListWidget(m_viewContext, this);
  // textChanged also fires when code sets the text. Nothing here delays or merges changes: typing
  // "ann" passes on "a", "an" and "ann", and a space added after it passes "ann" once more.
  connect(m_searchField, &QLineEdit::textChanged, m_userListWidget,
          [this](const QString& text) { m_userListWidget->setSearchPhrase(text.trimmed()); });
  // The signal carries a pointer to the list's local variable, so the whole chain must run as
  // direct calls for the actions to arrive in time.
  connect(m_userListWidget, &UserListWidget::createUserActionsRequested, this,
          &FindUserWidget::createUserActionsRequested);

  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->addWidget(m_captionLabel);
  layout->addWidget(m_searchField);
  layout->addWidget(new MScrollArea(m_userListWidget, this));
}

QSize FindUserWidgetImpl::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(320, 400)); }

}  // namespace find_user_widget_impl

// The parent owns the result; without a parent, the caller does.
FindUserWidget* FindUserWidget::createImpl(ViewContext* viewContext, QWidget* parent) {
  return new find_user_widget_impl::FindUserWidgetImpl(viewContext, parent);
}

#include "views/find_user_widget/impl/moc_FindUserWidgetImpl.cpp"
#include "views/find_user_widget/moc_FindUserWidget.cpp"
