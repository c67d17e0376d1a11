#pragma once
// The pieces of the entity accents: an accenter's entry in the registry, the watcher a registered
// widget carries and the frame overlay it puts over the widget while the entity is accented.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "model_types/EntityType.h"

class EntityAccents;

namespace view_util_impl {

// Owned by the registry; follows the accenter's destruction.
class EntityAccenterItem : public QObject {
  Q_OBJECT

 public:
  EntityAccenterItem(const EntityType& entityType, qint64 entityId, QObject* accenter);

  const EntityType& entityType() const { return m_entityType; }
  qint64 entityId() const { return m_entityId; }
  // Null once the accenter is destroyed.
  QObject* accenter() const { return m_accenter; }

 signals:
  void entityAccenterDestroyed();

 public slots:
  void onEntityAccenterDestroyed();

 private:
  EntityType m_entityType;
  qint64 m_entityId;
  QObject* m_accenter;
};

// A child of the accented widget; shows or removes the overlay when its entity's accent changes.
class EntityAccentWatcher : public QObject {
  Q_OBJECT

 public:
  EntityAccentWatcher(const EntityType& entityType, qint64 entityId, EntityAccents* entityAccents, QWidget* widget);

 public slots:
  void onEntityAccentChanged(const EntityType& entityType, long long entityId);

 private:
  EntityType m_entityType;
  qint64 m_entityId;
  EntityAccents* m_entityAccents;
  QPointer<QWidget> m_widget;
};

// Covers the whole accented widget and draws the accent frame; the widget's newest child, so it
// lies above the others.
class EntityAccentOverlay : public QWidget {
  Q_OBJECT

 public:
  explicit EntityAccentOverlay(QWidget* parent);

  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace view_util_impl
