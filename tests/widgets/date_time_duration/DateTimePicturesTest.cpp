// Reference pictures of the time input in both notations and of the duration input, light and
// dark side by side.
#include <gtest/gtest.h>

#include <QPainter>

#include <functional>
#include <memory>

#include "helpers/WidgetsTestSupport.h"
#include "support/Screenshot.h"
#include "widgets/date_time_duration/DurationInputWidget.h"
#include "widgets/date_time_duration/impl/Time12HourWidget.h"
#include "widgets/date_time_duration/impl/Time24HourWidget.h"

namespace date_time_pictures_test {

using namespace widgets_test;

// The input made by `make` inside a host of each scheme, painted on the scheme's background.
QImage lightAndDark(const std::function<QWidget*(QWidget* host)>& make) {
  // Indexed by the dark flag: 0 is the light half, 1 the dark one.
  QImage halves[2];
  QColor backgrounds[2];
  for (bool dark : {false, true}) {
    auto palette = makePalette(dark);
    // Palette and host live for one round only and take the input with them, so the painted image
    // and the background colour are copied out.
    auto host = makeHost(palette.get(), QSize(200, 100));
    QWidget* input = make(host.get());
    input->adjustSize();
    halves[dark] = paintedImage(input);
    backgrounds[dark] = palette->bg(0);
  }
  const double ratio = halves[0].devicePixelRatio();
  // Image sizes are in device pixels, so they are divided by the ratio first. The 8 is a margin of
  // 4 on each side: an input of 100 by 30 gives halves of 108 by 38 and a picture of 216 by 38,
  // times the ratio.
  const QSize half = halves[0].size() / ratio + QSize(8, 8);
  QImage picture(QSize(half.width() * 2, half.height()) * ratio, QImage::Format_ARGB32_Premultiplied);
  // From here on the painter works in logical coordinates, and the halves, which carry a ratio of
  // their own, are drawn at their logical size.
  picture.setDevicePixelRatio(ratio);
  QPainter painter(&picture);
  for (int dark : {0, 1}) {
    painter.fillRect(QRect(QPoint(half.width() * dark, 0), half), backgrounds[dark]);
    painter.drawImage(QPoint(half.width() * dark + 4, 4), halves[dark]);
  }
  return picture;
}

void expectPicture(const QImage& picture, const QString& name) {
  // Written before the comparison, so the picture is there to look at when the comparison fails.
  writeScreenshot(picture, name);
  expectLooksLike(picture, name);
}

TEST(DateTimePicturesTest, TimeInputIn12HourNotation) {
  expectPicture(lightAndDark([](QWidget* host) {
                  auto* input = new date_time_duration_impl::Time12HourWidget(host);
                  // An evening hour makes the two notations differ: 21:05 is 9:05 PM here and
                  // stays 21 in the other picture.
                  input->setTime(QTime(21, 5));
                  return input;
                }),
                "time-input-12-hour");
}

TEST(DateTimePicturesTest, TimeInputIn24HourNotation) {
  expectPicture(lightAndDark([](QWidget* host) {
                  auto* input = new date_time_duration_impl::Time24HourWidget(host);
                  input->setTime(QTime(21, 5));
                  return input;
                }),
                "time-input-24-hour");
}

TEST(DateTimePicturesTest, DurationInput) {
  expectPicture(lightAndDark([](QWidget* host) {
                  auto* input = new DurationInputWidget(host);
                  input->setTime(QTime(1, 45));
                  return input;
                }),
                "duration-input");
}

}  // namespace date_time_pictures_test
