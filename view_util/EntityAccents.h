#pragma once
// Marks every widget that shows an entity while a menu, dialog or confirmation box acts on it:
// the box registers itself as an accenter of the entity (type and id), and the accent lasts as
// long as at least one accenter of that entity exists. Widgets that show an entity register
// themselves and get a frame overlay while it is accented; widgets that draw their own focus ask
// isEntityAccented() while painting and repaint on entityAccentChanged(). The registry also keeps
// the text messages being edited. One registry per view context; GUI thread only.
#include <QList>
#include <QObject>

#include "model_types/EntityType.h"

class QWidget;
class ViewContext;

namespace view_util_impl {
class EntityAccenterItem;
}

class EntityAccents : public QObject {
  Q_OBJECT

 public:
  // The context's registry, made as its child on first use.
  static EntityAccents* instance(ViewContext* viewContext);
  ~EntityAccents() override;

  ViewContext* viewContext() const { return m_viewContext; }

  bool isEntityAccented(const EntityType& entityType, qint64 entityId) const;
  // An object accents at most one entity: a second registration of it, for any entity, is
  // ignored. The accent ends with the destruction of the accenter; there is no unregistration.
  void registerEntityAccenter(const EntityType& entityType, qint64 entityId, QObject* accenter);
  // A widget is watched for the first entity it was registered with. A widget registered while
  // its entity is accented shows the accent only from the entity's next change.
  void registerAccentedWidget(const EntityType& entityType, qint64 entityId, QWidget* widget);

  bool isTextMessageEditing(qint64 textMessageId) const;
  void setTextMessageEditing(qint64 textMessageId, bool editing);

 signals:
  void entityAccentChanged(const EntityType& entityType, long long entityId);
  void textMessageEditingChanged(long long textMessageId);

 private slots:
  void onEntityAccenterDestroyed();

 private:
  explicit EntityAccents(ViewContext* viewContext);

  ViewContext* m_viewContext;
  QList<view_util_impl::EntityAccenterItem*> m_accenterItems;
  QList<qint64> m_editingTextMessageIds;
};
