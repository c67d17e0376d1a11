#pragma once
// The notifications of one profile: another user's new text message or nudge plays its sound and
// shows a pop-up, as the profile's settings for my user's current presence status say; a nudge
// also brings its room to the front and may shake the window. One player per view context, made
// by the profile's main widget; the options window takes the notifications page from here.
#include <QObject>

class OptionsPage;
class OptionsWidget;
class ViewContext;

class NotificationPlayer : public QObject {
  Q_OBJECT

 public:
  explicit NotificationPlayer(QObject* parent);
  ~NotificationPlayer() override;

  // The view context's player, made with the context as parent on the first call.
  static NotificationPlayer* instance(ViewContext* viewContext);
  // The "Notifications" page of the options window.
  static OptionsPage* createOptionsPage(OptionsWidget* optionsWidget);
};
