/*
 * Finds and stores images under a bit mask computed from the button's state at the moment of the
 * call. Text, icon, style and size are not in the mask, so the owner has to clear the cache when
 * one of them changes. A key sits in one entry at most, which lets find stop at the first match.
 */
#include "widgets/mbutton/MButtonContentImageCache.h"

#include <QPushButton>
#include <QStringList>

#include "look/MPalette.h"

QImage MButtonContentImageCache::find(const QPushButton* button) const {
  const int key = buttonState(button);
  for (const auto& entry : m_entries) {
    if (entry.first.contains(key)) return entry.second;
  }
  return QImage();
}

void MButtonContentImageCache::insert(const QPushButton* button, const QImage& image) {
  const int key = buttonState(button);
  for (auto& entry : m_entries) {
    if (entry.first.contains(key)) {
      entry.second = image;
      return;
    }
  }
  // Pixels are compared once per newly rendered state. With the default style, pressing a hovered
  // button leaves its text colour alone, so 9 and 25 can share an entry.
  for (auto& entry : m_entries) {
    if (entry.second == image) {
      entry.first.append(key);
      return;
    }
  }
  m_entries.append({QList<int>{key}, image});
}

QString MButtonContentImageCache::toString() const {
  QStringList entries;
  for (const auto& entry : m_entries) {
    QStringList keys;
    for (int key : entry.first) keys.append(QString::number(key));
    entries.append(QLatin1Char('{') + keys.join(QStringLiteral(", ")) + QLatin1Char('}'));
  }
  return QStringLiteral("MButtonContentImageCache[") + entries.join(QStringLiteral(", ")) + QLatin1Char(']');
}

int MButtonContentImageCache::buttonState(const QPushButton* button) {
  int state = 0;
  if (button->isEnabled()) state |= Enabled;
  if (button->isChecked()) state |= Checked;
  if (button->hasFocus()) state |= Focused;
  if (button->testAttribute(Qt::WA_UnderMouse)) state |= UnderMouse;
  if (button->isDown()) state |= Down;
  if (MPalette::instance(button)->isDark()) state |= DarkPalette;
  return state;
}
