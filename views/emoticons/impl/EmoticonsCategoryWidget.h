/*
 * The widget caches its rendered icon, and only a change of icon size renders it again.
 */
#pragma once
// One icon of the category strip: the category's first emoticon, faded unless active.
#include <QImage>
#include <QString>
#include <QWidget>

class QGestureEvent;

namespace emoticons_impl {

class EmoticonsCategoryWidget : public QWidget {
  Q_OBJECT

 public:
  EmoticonsCategoryWidget(const QString& name, QWidget* parent = nullptr);

  const QString& name() const { return m_name; }
  void setActive(bool active);
  bool isActive() const { return m_isActive; }
  void setIconSizeInDip(int size);
  int iconSizeInDip() const { return m_iconSize; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // Emitted for each accepted press or tap, also when the category is already active.
  void selected(const QString& name);

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void updateBaseImage();
  void gestureEvent(QGestureEvent* event);

  QString m_name;
  // Zero only until the constructor sets the first size.
  int m_iconSize = 0;
  // Null when the category has no emoticons; otherwise the unfaded icon in device pixels.
  QImage m_baseImage;
  bool m_isActive = false;
};

}  // namespace emoticons_impl
