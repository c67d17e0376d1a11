#pragma once
// The line under a text field's editor that shows its supporting text (a validation message or
// an error), word-wrapped, in the text's colour made a little stronger for the scheme. Collapsed
// it shows nothing and is 0 high.
#include <QColor>
#include <QString>
#include <QWidget>

class MTextFieldSupportBar : public QWidget {
  Q_OBJECT

 public:
  explicit MTextFieldSupportBar(QWidget* parent = nullptr);
  ~MTextFieldSupportBar() override;

  // Both refresh even for equal values.
  void setSupportingText(const QString& text, const QColor& color);
  void setCollapsed(bool collapsed);
  const QString& supportingText() const { return m_supportingText; }
  const QColor& supportingTextColor() const { return m_supportingTextColor; }
  bool isCollapsed() const { return m_collapsed; }

  // The text's colour 20 % stronger, or the palette's strongest text colour when it has none.
  QColor colorToUse() const;
  void refresh();

  int heightForWidth(int width) const override;
  bool hasHeightForWidth() const override;

 signals:
  // One event-loop turn after each refresh, when the new content has its size.
  void heightForWidthChanged();

 private:
  QString m_supportingText;
  QColor m_supportingTextColor;
  bool m_collapsed = true;
};
