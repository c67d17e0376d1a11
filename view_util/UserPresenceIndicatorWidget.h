#pragma once
// A user's presence mark as a small widget of its own (22 × 22 dips), for room lists and user
// tables.
#include <QImage>
#include <QWidget>

class UserPresenceIcon;
class ViewContext;

class UserPresenceIndicatorWidget : public QWidget {
 public:
  UserPresenceIndicatorWidget(qint64 userId, ViewContext* viewContext, QWidget* parent = nullptr);

  UserPresenceIcon* presenceIcon() const { return m_icon; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  virtual QImage drawImage() const;

 private:
  UserPresenceIcon* m_icon;
  QImage m_cachedImage;
};
