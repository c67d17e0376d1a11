#pragma once
// What a widget or a text layout gives the paint engine as text: the characters of every text item
// it draws, in order. Qt shapes each of them; a colour emoji among them was laid out as a glyph of
// the colour emoji font, at the price of decoding its bitmap, while an object or picture reaches
// the engine as an image and is not counted. The items themselves, with the fonts they were shaped
// in, and the number of images drawn are kept too.
#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QString>
#include <QTextDocument>
#include <QTextItem>
#include <QWidget>

#include <memory>

class DrawnText : public QPaintDevice {
 public:
  DrawnText(int width, int height) : m_width(width), m_height(height), m_engine(std::make_unique<Engine>()) {}

  // The text drawn when the widget paints itself here.
  static QString of(QWidget* widget) {
    DrawnText device(widget->width(), widget->height());
    widget->render(&device);
    return device.text();
  }

  // What the whole document gives when its layout draws it, on a device of the document's size.
  static std::unique_ptr<DrawnText> ofDocument(QTextDocument* document) {
    const QSizeF size = document->documentLayout()->documentSize();
    auto device = std::make_unique<DrawnText>(int(size.width()) + 1, int(size.height()) + 1);
    QPainter painter(device.get());
    document->documentLayout()->draw(&painter, QAbstractTextDocumentLayout::PaintContext());
    painter.end();
    return device;
  }

  QString text() const { return m_engine->text; }

  struct Item {
    QString text;
    QFont font;
  };
  // Every text item drawn, in order: a run of one format, drawn from one font engine.
  const QList<Item>& items() const { return m_engine->items; }
  // Images and pixmaps drawn (objects such as emoticons and emoji pictures).
  int images() const { return int(m_engine->imagesAt.size()); }
  // For each image drawn, in order, how much of text() had been drawn before it.
  const QList<qsizetype>& imagesAt() const { return m_engine->imagesAt; }

  // Code points outside the Basic Multilingual Plane drawn as text, the tag characters that a
  // shaper hides aside.
  static int supplementaryCodePoints(const QString& text) {
    int count = 0;
    for (const char32_t codePoint : text.toUcs4()) {
      count += codePoint > 0xFFFF && (codePoint < 0xE0000 || codePoint > 0xE007F);
    }
    return count;
  }

  QPaintEngine* paintEngine() const override { return m_engine.get(); }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return m_width;
      case PdmHeight:
        return m_height;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return 0x7fffffff;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
      case PdmWidthMM:
        return m_width * 254 / 960;
      case PdmHeightMM:
        return m_height * 254 / 960;
    }
    return 0;
  }

 private:
  class Engine : public QPaintEngine {
   public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { imagesAt.append(text.size()); }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
      imagesAt.append(text.size());
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override {
      text += item.text();
      items.append({item.text(), item.font()});
    }
    Type type() const override { return QPaintEngine::User; }

    QString text;
    QList<Item> items;
    QList<qsizetype> imagesAt;
  };

  int m_width;
  int m_height;
  std::unique_ptr<Engine> m_engine;
};
