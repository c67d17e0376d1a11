#pragma once
// A found user's thumbnail from the search cache: the picture, or the abbreviated display name
// on its colour while there is none, with a tag at the top right for an administrator and one
// at the bottom right for an account that is not active. 48 x 48 dip.
#include <QWidget>

class ViewContext;

namespace find_user_widget_impl {

class UserThumbnailWidget : public QWidget {
  Q_OBJECT

 public:
  static constexpr int SideInDip = 48;
  static constexpr int TagSizeInDip = 18;

  UserThumbnailWidget(qint64 userId, ViewContext* viewContext, QWidget* parent = nullptr);

  qint64 userId() const { return m_userId; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void onUsersUpdated(const QList<qint64>& userIds);

  qint64 m_userId;
  ViewContext* m_viewContext;
};

}  // namespace find_user_widget_impl
