#pragma once
// A user's presence mark as an indicator its owner draws onto any paint device (the icon of a
// profile tab shows my own presence this way).
#include "view_util/AbstractIndicator.h"

class Model;
class UserPresenceIcon;

class UserPresenceIndicator : public AbstractIndicator {
  Q_OBJECT

 public:
  // Follows my user, whichever id it has at the time.
  static UserPresenceIndicator* createForMyUser(Model* model, QObject* parent);
  static UserPresenceIndicator* createForNotMyUser(qint64 userId, Model* model, QObject* parent);

  UserPresenceIndicator(qint64 userId, Model* model, QObject* parent = nullptr);

  UserPresenceIcon* presenceIcon() const { return m_icon; }

 protected:
  QImage drawImage(const QSize& size, const DpiInfo& dpiInfo) const override;

 private:
  UserPresenceIcon* m_icon;
};
