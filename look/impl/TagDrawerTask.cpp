#include "look/TagDrawerTask.h"

TagDrawerTask::TagDrawerTask(const TagDrawer& drawer, const QVariant& tagInfo)
    : m_drawer(drawer), m_tagInfo(tagInfo) {
  setAutoDelete(true);
}

void TagDrawerTask::run() { emit done(m_drawer.toImage(), m_tagInfo); }

#include "look/moc_TagDrawerTask.cpp"
