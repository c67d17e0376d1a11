#pragma once
// How an MButton looks in its current state: colours, font and sizes (in dips). The button asks
// its style each time it measures or paints, so a style keeps no state; one that changes its
// values at run time emits changed(), and every button using it re-renders, re-measures and
// repaints. This base is the framed default of every button.
#include <QColor>
#include <QFont>
#include <QMargins>
#include <QObject>
#include <QSize>

class MButton;

class MButtonStyleBase : public QObject {
  Q_OBJECT

 public:
  explicit MButtonStyleBase(QObject* parent = nullptr);
  ~MButtonStyleBase() override;

  // The process-wide instance, every button's initial style.
  static MButtonStyleBase* global();

  // Invalid: single-colour icons take the text colour and nothing more.
  virtual QColor iconColor(const MButton* button) const;
  virtual bool isTextUnderIcon() const;
  virtual QFont font(const MButton* button) const;
  virtual QColor textColor(const MButton* button) const;
  // The text colour, at half its alpha while the button is enabled.
  virtual QColor borderColor(const MButton* button) const;
  virtual QColor bgColor(const MButton* button) const;
  virtual QSize iconSizeInDip() const;
  virtual QSize minSizeInDip() const;
  virtual QMargins paddingInDip() const;
  virtual double borderWidthInDip() const;
  virtual double borderRadiusInDip() const;

 signals:
  void changed();
};
