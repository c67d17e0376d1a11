#include "view_util/EntityAccents.h"
#include "view_util/ViewUtil.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "view_util/ViewContext.h"
#include "view_util/impl/EntityAccentsParts.h"

namespace view_util_impl {

EntityAccenterItem::EntityAccenterItem(const EntityType& entityType, qint64 entityId, QObject* accenter)
    : QObject(nullptr), m_entityType(entityType), m_entityId(entityId), m_accenter(accenter) {
  connect(accenter, &QObject::destroyed, this, &EntityAccenterItem::onEntityAccenterDestroyed);
}

void EntityAccenterItem::onEntityAccenterDestroyed() {
  m_accenter = nullptr;
  emit entityAccenterDestroyed();
}

EntityAccentWatcher::EntityAccentWatcher(const EntityType& entityType, qint64 entityId,
                                         EntityAccents* entityAccents, QWidget* widget)
    : QObject(widget),
      m_entityType(entityType),
      m_entityId(entityId),
      m_entityAccents(entityAccents),
      m_widget(widget) {
  connect(entityAccents, &EntityAccents::entityAccentChanged, this, &EntityAccentWatcher::onEntityAccentChanged);
}

void EntityAccentWatcher::onEntityAccentChanged(const EntityType& entityType, long long entityId) {
  if (!m_widget || entityType != m_entityType || entityId != m_entityId)
    return;
  const bool isAccented = m_entityAccents->isEntityAccented(entityType, entityId);
  auto* overlay = m_widget->findChild<EntityAccentOverlay*>(QString(), Qt::FindDirectChildrenOnly);
  if (!overlay && isAccented)
    new EntityAccentOverlay(m_widget);
  else if (overlay && !isAccented)
    delete overlay;
}

EntityAccentOverlay::EntityAccentOverlay(QWidget* parent) : QWidget(parent) {
  parent->installEventFilter(this);
  setGeometry(parent->rect());
  show();
}

bool EntityAccentOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == parentWidget())
    setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(watched, event);
}

void EntityAccentOverlay::paintEvent(QPaintEvent* event) {
  Q_UNUSED(event);
  ViewUtil::drawAccentRect(this);
}

}  // namespace view_util_impl

EntityAccents* EntityAccents::instance(ViewContext* viewContext) {
  // Each message widget of a history asks, often twice.
  static LastPerContextInstance<EntityAccents> last;
  static const QString objectName = ViewContext::perContextInstanceName(Q_FUNC_INFO);
  return last.get(viewContext, objectName, [](ViewContext* context) { return new EntityAccents(context); });
}

EntityAccents::EntityAccents(ViewContext* viewContext) : QObject(viewContext), m_viewContext(viewContext) {}

EntityAccents::~EntityAccents() { qDeleteAll(m_accenterItems); }

bool EntityAccents::isEntityAccented(const EntityType& entityType, qint64 entityId) const {
  for (const view_util_impl::EntityAccenterItem* item : m_accenterItems) {
    if (item->entityType() == entityType && item->entityId() == entityId)
      return true;
  }
  return false;
}

void EntityAccents::registerEntityAccenter(const EntityType& entityType, qint64 entityId, QObject* accenter) {
  for (const view_util_impl::EntityAccenterItem* item : m_accenterItems) {
    if (item->accenter() == accenter)
      return;
  }
  const bool wasAccented = isEntityAccented(entityType, entityId);
  auto* item = new view_util_impl::EntityAccenterItem(entityType, entityId, accenter);
  m_accenterItems.append(item);
  connect(item, &view_util_impl::EntityAccenterItem::entityAccenterDestroyed, this,
          &EntityAccents::onEntityAccenterDestroyed);
  if (!wasAccented)
    emit entityAccentChanged(entityType, entityId);
}

void EntityAccents::onEntityAccenterDestroyed() {
  auto* item = qobject_cast<view_util_impl::EntityAccenterItem*>(sender());
  if (!item)
    return;
  const EntityType entityType = item->entityType();
  const qint64 entityId = item->entityId();
  const bool wasAccented = isEntityAccented(entityType, entityId);
  while (m_accenterItems.removeOne(item))
    item->deleteLater();
  if (isEntityAccented(entityType, entityId) != wasAccented)
    emit entityAccentChanged(entityType, entityId);
}

void EntityAccents::registerAccentedWidget(const EntityType& entityType, qint64 entityId, QWidget* widget) {
  if (widget->findChild<view_util_impl::EntityAccentWatcher*>(QString(), Qt::FindDirectChildrenOnly))
    return;
  new view_util_impl::EntityAccentWatcher(entityType, entityId, this, widget);
}

bool EntityAccents::isTextMessageEditing(qint64 textMessageId) const {
  return m_editingTextMessageIds.contains(textMessageId);
}

void EntityAccents::setTextMessageEditing(qint64 textMessageId, bool editing) {
  const qsizetype before = m_editingTextMessageIds.size();
  if (editing) {
    if (!m_editingTextMessageIds.contains(textMessageId))
      m_editingTextMessageIds.append(textMessageId);
  } else {
    m_editingTextMessageIds.removeAll(textMessageId);
  }
  if (m_editingTextMessageIds.size() != before)
    emit textMessageEditingChanged(textMessageId);
}

#include "view_util/moc_EntityAccents.cpp"
#include "view_util/impl/moc_EntityAccentsParts.cpp"
