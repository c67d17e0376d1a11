#include "model_types/EntityPageList.h"

#include <QCryptographicHash>
#include <QStringList>

EntityPageList::EntityPageList(const QList<EntityPage>& pages) : m_pages(pages) {}

QByteArray EntityPageList::calculateChecksum() const {
  QCryptographicHash sha1(QCryptographicHash::Sha1);
  for (const EntityPage& page : m_pages)
    sha1.addData(page.checksum());
  return sha1.result();
}

QString EntityPageList::toString() const {
  QStringList items;
  items.reserve(m_pages.size());
  for (const EntityPage& page : m_pages) {
    items.append(QLatin1Char('{') + QString::number(page.minEntityId()) + QLatin1Char('-') +
                 QString::number(page.maxEntityId()) + QLatin1Char(':') +
                 QString::fromLatin1(page.checksum().toHex()) + QLatin1Char('}'));
  }
  return QLatin1String("EntityPageList[") + items.join(QLatin1String(", ")) + QLatin1Char(']');
}
