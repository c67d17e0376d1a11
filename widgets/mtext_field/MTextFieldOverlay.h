#pragma once
// What a text field's validation says, drawn over the field's editor without taking room in any
// layout: a transparent widget in the field's parent, above its siblings, covering the editor with
// a 2 dip ring plus a support bar below it. It draws a red asterisk at the editor's right end
// while a required field is empty, or a tinted frame while a coloured supporting text is set;
// the bar shows that text while the editor has the focus. Mouse events pass through to what lies
// beneath. Once the field is gone it stays inert.
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>

class MTextField;
class MTextFieldSupportBar;

class MTextFieldOverlay : public QWidget {
 public:
  MTextFieldOverlay(MTextField* field, QWidget* parent);
  ~MTextFieldOverlay() override;

  // The frame becomes the colour at a quarter opacity over the page; no frame for an invalid one.
  void setSupportingText(const QString& text, const QColor& color);
  // Takes effect with the next paint.
  void setAsteriskDrawn(bool drawn);
  bool isAsteriskDrawn() const { return m_asteriskDrawn; }
  const QColor& frameColor() const { return m_frameColor; }
  MTextFieldSupportBar* supportBar() const { return m_supportBar; }

  void adjustGeometry();
  QRect editorGeometryInParent() const;
  QRect editorGeometryInThisOverlay() const;
  QImage createAsteriskImage() const;

  bool eventFilter(QObject* watched, QEvent* event) override;
  // Called by the field as it goes: its editor is deleted after the field's own destructor has
  // run, and the events of that must not reach back into the field.
  void releaseField();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* editor() const;

  QPointer<MTextField> m_field;
  MTextFieldSupportBar* m_supportBar;
  QColor m_frameColor;
  bool m_asteriskDrawn = false;
};
