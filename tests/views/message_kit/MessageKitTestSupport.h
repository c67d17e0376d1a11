#pragma once
// Shared by the message kit's tests: the real engine on a database file with a few users, message
// values, an image handler that draws image objects as grey placeholders, and format lookups.
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>

#include "engine/EngineFixture.h"
#include "engine/UserEngine.h"
#include "model_types/DateTimeDuration.h"
#include "model_types/TextMarkupType.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageType.h"
#include "support/PlainPictures.h"

namespace message_kit_test {

class MessageKitEngineTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    m_engine->userEngine()->createUser(makeUser(5, "ann"));
    m_engine->userEngine()->createUser(makeUser(6, "bob"));
  }
  Engine* engine() const { return m_engine.get(); }
};

inline TextMessage message(const QString& text, TextMarkupType markup,
                           TextMessageType type = TextMessageType::Regular) {
  TextMessageProperties properties;
  if (type.value() == TextMessageType::Meeting) {
    // 2026-03-04 09:30 UTC, 45 minutes.
    properties.setDateTimeDuration(DateTimeDuration(1772616600000, 45 * 60 * 1000));
  }
  return TextMessage(1, 5, 1, 0, type, markup, text, properties, 1, 1);
}

inline QString pngDataUrl(const QSize& size, const QColor& color) {
  return QStringLiteral("data:image/png;base64,") +
         QString::fromLatin1(plain_pictures::pngOf(size, color, QImage::Format_ARGB32).toBase64());
}

// The format of the character at a position.
inline QTextCharFormat formatAt(QTextDocument* document, int position) {
  QTextCursor cursor(document);
  cursor.setPosition(position + 1);
  return cursor.charFormat();
}

inline int positionOfObject(QTextDocument* document, int nth = 0) {
  const QString text = document->toPlainText();
  int from = 0;
  for (int i = 0; i <= nth; ++i) {
    const int found = int(text.indexOf(QChar(QChar::ObjectReplacementCharacter), from));
    if (found < 0) return -1;
    if (i == nth) return found;
    from = found + 1;
  }
  return -1;
}

// Draws every image as a grey placeholder of a fixed size, as the message widget's image handler
// stands in until an image is loaded.
class PlaceholderImageHandler : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return QSizeF(96, 48); }
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat&) override {
    painter->fillRect(rect, QColor(0x9e, 0x9e, 0x9e));
    painter->setPen(QColor(0x60, 0x60, 0x60));
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
  }
};

}  // namespace message_kit_test
