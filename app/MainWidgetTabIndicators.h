#pragma once
// The small image on a main widget's tab: the profile's unread count on the left, the user's own
// presence on the right, redrawn whenever either changes.
#include <QImage>
#include <QObject>

class MainWidget;
class UnreadTextMessagesCountIndicator;
class UserPresenceIndicator;

class MainWidgetTabIndicators : public QObject {
  Q_OBJECT

 public:
  // The main widget's one instance, made on first use.
  static MainWidgetTabIndicators* instance(MainWidget* mainWidget);

  const QImage& image() const { return m_image; }
  void drawImage();

 signals:
  void updated();

 public slots:
  void onUpdated();

 private:
  explicit MainWidgetTabIndicators(MainWidget* mainWidget);

  MainWidget* m_mainWidget;
  UserPresenceIndicator* m_presenceIndicator;
  // Null until the message views provide one: the left half stays empty.
  UnreadTextMessagesCountIndicator* m_unreadIndicator;
  QImage m_image;
};
