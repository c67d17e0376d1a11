/*
 * Keeps the single shared emoticon source setting and emits its signal only when the value
 * differs.
 */
#include "views/emoticons/EmoticonConfig.h"

EmoticonConfig* EmoticonConfig::instance() {
  static EmoticonConfig config;
  return &config;
}

void EmoticonConfig::setEmoticonsSource(const EmoticonsSource& source) {
  if (source == m_emoticonsSource) return;
  m_emoticonsSource = source;
  emit emoticonsSourceChanged();
}

#include "views/emoticons/moc_EmoticonConfig.cpp"
