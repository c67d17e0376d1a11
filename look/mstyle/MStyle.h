#pragma once
// The application-wide style: a proxy over the platform style that repaints Qt's standard
// controls (menus and menu bars, fields, check boxes and radio buttons, tabs, headers, item views
// and sliders) in the flat look of the palette and leaves everything else to the platform.
//
// At start the application wraps its style and installs the result:
//   QApplication::setStyle(MStyle::createInstance(QApplication::style()));
// followed by the basic application font. One style lives as long as the application.
#include <QProxyStyle>

class MStyle : public QProxyStyle {
 public:
  // The proxy takes ownership of the base style. QApplication::setStyle takes the result.
  static MStyle* createInstance(QStyle* baseStyle);

 protected:
  explicit MStyle(QStyle* baseStyle);
};
