#pragma once
// Pictures of what a test drew, for people to look at: PNG files under
// <build>/test-screenshots/<Suite.Test>/<name>.png ("<name>@2x.png" in the ratio-2 run).
// Writing one asserts nothing.
#include <QString>

class QImage;
class QWidget;

// The path written, or an empty string when the picture could not be written.
QString writeScreenshot(const QImage& image, const QString& name);
QString writeScreenshot(QWidget* widget, const QString& name);
// The folder of the running test's pictures.
QString screenshotDir();
