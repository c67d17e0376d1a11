// A text painted by its owner against the text label it stands for: the same size hints, the
// same place for each rectangle a layout gives, and the same pixels, for the texts, fonts,
// alignments, directions, palettes and ratios of a history's names and times, in an owner larger
// than the text and in one of the size of its cell.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <QWidgetItemV2>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "look/FontUtil.h"
#include "look/MPalette.h"
#include "views/text_message_widget/PaintedLabelText.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mlabel/impl/LayoutPassCounter.h"
#include "widgets/mlabel/impl/SharedTextLayouts.h"

namespace {

class TextOwner : public QWidget {
 public:
  TextOwner() : text(this) {}

  PaintedLabelText text;
  int contrastLevel = 2;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    text.paint(&painter, event->region(), contrastLevel);
  }
};

QImage rendered(QWidget* widget, qreal ratio) {
  QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(0xd0, 0x70, 0x40));
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

QString describe(const QRect& rect) {
  return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

}  // namespace

TEST(PaintedLabelTextTest, ItMeasuresPlacesAndPaintsAsATextLabelInTheSameLayoutCell) {
  struct Case {
    const char* name;
    QString text;
    double fontScale = 0;  // 0: the owner's font, never set
    Qt::Alignment alignment = {};
    Qt::LayoutDirection direction = Qt::LeftToRight;
    qreal ratio = 1.0;
    bool dark = false;
    int contrastLevel = 2;
    bool disabled = false;
  };
  const QString time = QStringLiteral("10:42 AM");
  const QString name = QStringLiteral("Zoë Quelda-Marković");
  const Case cases[] = {
      {"time in the footer font", time, 0.8, Qt::AlignVCenter},
      {"time in its own font", time, 0, Qt::AlignVCenter},
      {"time hovered", time, 0.8, Qt::AlignVCenter, Qt::LeftToRight, 1.0, false, 1},
      {"time, right to left, dark", time, 0.8, Qt::AlignVCenter, Qt::RightToLeft, 1.0, true},
      {"time, ratio 1.5", time, 0.8, Qt::AlignVCenter, Qt::LeftToRight, 1.5},
      {"time, zoomed, ratio 2", time, 1.6, Qt::AlignVCenter, Qt::LeftToRight, 2.0},
      {"time disabled", time, 0.8, Qt::AlignVCenter, Qt::LeftToRight, 1.0, false, 2, true},
      {"empty time", QString(), 0.8, Qt::AlignVCenter},
      {"name", name, 0.9},
      {"name in its own font", name, 0},
      {"name with emoji", QStringLiteral("Dave \U0001F680\U0001F600 ops"), 0.9},
      {"right-to-left name", QStringLiteral("\u05D3\u05D5\u05D3 \u05DB\u05D4\u05DF"), 0.9, {}, Qt::RightToLeft},
      {"mixed name, dark, ratio 1.5", QStringLiteral("Bob \u05D3\u05D5\u05D3 42"), 0.9, {}, Qt::LeftToRight, 1.5, true},
      {"name zoomed 200 %, ratio 2", name, 1.8, {}, Qt::LeftToRight, 2.0},
      {"name of Chinese letters", QStringLiteral("\u738B\u5C0F\u660E"), 0.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MPalette palette;
    if (c.dark) palette.setDarkColors(QColor(0x808080));
    auto owner = std::make_unique<TextOwner>();
    auto labelParent = std::make_unique<QWidget>();
    auto* label = new MLabel(labelParent.get());
    palette.setInstanceOn(owner.get());
    palette.setInstanceOn(labelParent.get());
    for (QWidget* widget : std::initializer_list<QWidget*>{owner.get(), labelParent.get()}) {
      widget->setLayoutDirection(c.direction);
      widget->setEnabled(!c.disabled);
      widget->resize(420, 90);
    }
    owner->contrastLevel = c.contrastLevel;
    label->setTextContrastLevel(c.contrastLevel);
    if (c.fontScale > 0) {
      QFont font = owner->font();
      FontUtil::scaleFontSize(c.fontScale, &font);
      owner->text.setFont(font);
      label->setFont(font);
    }
    owner->text.setText(c.text);
    label->setText(c.text);
    PaintedLabelTextItem item(&owner->text, c.alignment);
    QWidgetItemV2 labelItem(label);
    labelItem.setAlignment(c.alignment);
    ASSERT_EQ(item.sizeHint(), labelItem.sizeHint());
    EXPECT_EQ(item.minimumSize(), labelItem.minimumSize());
    EXPECT_EQ(item.maximumSize(), labelItem.maximumSize());
    EXPECT_EQ(item.expandingDirections(), labelItem.expandingDirections());
    EXPECT_FALSE(item.hasHeightForWidth());
    const QSize hint = labelItem.sizeHint();
    // The cells a row, a column or the message's own layout give: the size hint, taller, narrower
    // than the text (a narrow bubble), empty, and reaching out of the owner.
    const QRect cells[] = {
        QRect(QPoint(6, 4), hint),
        QRect(QPoint(30, 10), hint + QSize(0, 17)),
        QRect(QPoint(30, 10), hint + QSize(40, 1)),
        QRect(QPoint(12, 3), QSize(std::max(0, hint.width() - 25), hint.height())),
        QRect(QPoint(12, 3), QSize(hint.width(), std::max(0, hint.height() - 5))),
        QRect(5, 5, 0, 0),
        QRect(QPoint(-7, -3), hint),
    };
    for (const QRect& cell : cells) {
      SCOPED_TRACE(describe(cell).toStdString());
      item.setGeometry(cell);
      labelItem.setGeometry(cell);
      ASSERT_EQ(owner->text.place(), label->geometry());
      const QImage painted = rendered(owner.get(), c.ratio);
      EXPECT_TRUE(painted == rendered(labelParent.get(), c.ratio));
      if (!c.text.isEmpty() && label->width() > 4 && label->height() > 4) {
        QImage background(painted.size(), painted.format());
        background.setDevicePixelRatio(c.ratio);
        background.fill(QColor(0xd0, 0x70, 0x40));
        EXPECT_NE(painted, background) << "nothing painted to compare";
      }
      // An owner the size of its cell, as a time label is, paints its text within its own bounds.
      if (cell.x() < 0 || cell.y() < 0 || cell.isEmpty()) continue;
      for (QWidget* widget : std::initializer_list<QWidget*>{owner.get(), labelParent.get()})
        widget->resize(cell.size());
      item.setGeometry(QRect(QPoint(0, 0), cell.size()));
      labelItem.setGeometry(QRect(QPoint(0, 0), cell.size()));
      ASSERT_EQ(owner->text.place(), label->geometry());
      EXPECT_TRUE(rendered(owner.get(), c.ratio) == rendered(labelParent.get(), c.ratio)) << "in an owner of its size";
      for (QWidget* widget : std::initializer_list<QWidget*>{owner.get(), labelParent.get()}) widget->resize(420, 90);
    }
  }
}

// A shown text that changes, takes a new font, hides or moves leaves on the screen what a fresh
// painting of its owner shows: the old and the new place are repainted, as the label repainted.
TEST(PaintedLabelTextTest, WhatIsOnTheScreenFollowsEachChange) {
  TextOwner owner;
  owner.resize(300, 60);
  owner.text.setText(QStringLiteral("09:15"));
  PaintedLabelTextItem item(&owner.text, Qt::AlignVCenter);
  item.setGeometry(QRect(QPoint(10, 10), item.sizeHint()));
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  QFont bigger = owner.font();
  bigger.setPixelSize(30);
  const struct {
    const char* name;
    std::function<void()> change;
  } changes[] = {
      {"moved", [] {}},
      {"new text", [&] { owner.text.setText(QStringLiteral("19:16")); }},
      {"new font", [&] { owner.text.setFont(bigger); }},
      {"hidden", [&] { owner.text.setHidden(true); }},
      {"shown again", [&] { owner.text.setHidden(false); }},
  };
  const auto onScreen = [&] {
    return QGuiApplication::primaryScreen()->grabWindow(owner.winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
  };
  int x = 10;
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    c.change();
    x = x == 10 ? 140 : 10;
    item.setGeometry(QRect(QPoint(x, 12), item.sizeHint()));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(onScreen() == owner.grab().toImage().convertToFormat(QImage::Format_RGB32));
  }
}

// Texts of one text, font and emoji formats share one laid-out line. Whatever another text laid
// out first, changes to or from, each measures and paints as a text laid out alone.
TEST(PaintedLabelTextTest, ATextWhoseLineIsSharedMeasuresAndPaintsAsATextLaidOutAlone) {
  struct Text {
    QString text;
    double fontScale;
    bool bold = false;

    bool operator==(const Text& other) const {
      return text == other.text && fontScale == other.fontScale && bold == other.bold;
    }
  };
  struct Case {
    const char* name;
    Text first;
    Text second;
    qreal ratio = 1.0;
  };
  const QString time = QStringLiteral("10:42 AM");
  const QString name = QStringLiteral("Zo\u00EB Quelda-Markovi\u0107");
  const QString emojiName = QStringLiteral("Dave \U0001F680\U0001F600 ops");
  const QString rightToLeft = QStringLiteral("\u05D3\u05D5\u05D3 \u05DB\u05D4\u05DF");
  const QString longName = QStringLiteral("Maximiliane Quelda-Markovi\u0107 von Oberhausen-Ehrenbreitstein");
  const Case cases[] = {
      {"one time", {time, 0.8}, {time, 0.8}},
      {"one name", {name, 0.9}, {name, 0.9}},
      {"one name with emoji, ratio 2", {emojiName, 0.9}, {emojiName, 0.9}, 2.0},
      {"one right-to-left name", {rightToLeft, 0.9}, {rightToLeft, 0.9}},
      {"one long name", {longName, 0.9}, {longName, 0.9}},
      {"one name zoomed 200 %, ratio 2", {name, 1.8}, {name, 1.8}, 2.0},
      {"a name and the same name zoomed", {name, 0.9}, {name, 1.8}},
      {"a name and the same name in bold", {name, 0.9}, {name, 0.9, true}},
      {"two times", {time, 0.8}, {QStringLiteral("10:43 AM"), 0.8}},
      {"a name and the name with one emoji more", {emojiName, 0.9}, {emojiName + QStringLiteral("\U0001F600"), 0.9}},
  };
  const auto passes = [] { return mlabel_impl::LayoutPassCounter::passes(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto setUp = [](TextOwner* owner, const Text& text) {
      owner->resize(560, 60);
      QFont font = owner->font();
      FontUtil::scaleFontSize(text.fontScale, &font);
      font.setBold(text.bold);
      owner->text.setFont(font);
      owner->text.setText(text.text);
    };
    // In a cell of the text's own width and in a narrower one, which clips it.
    const auto paintings = [&](TextOwner* owner) {
      PaintedLabelTextItem item(&owner->text, Qt::AlignVCenter);
      const QSize hint = item.sizeHint();
      std::vector<QImage> images;
      for (const QSize& size : {hint, QSize(std::max(0, hint.width() - 30), hint.height())}) {
        item.setGeometry(QRect(QPoint(6, 4), size));
        images.push_back(rendered(owner, c.ratio));
      }
      return images;
    };

    mlabel_impl::SharedTextLayouts::clear();
    TextOwner alone;
    setUp(&alone, c.second);
    const QSize aloneHint = alone.text.sizeHint();
    const std::vector<QImage> alonePaintings = paintings(&alone);
    mlabel_impl::SharedTextLayouts::clear();

    TextOwner first;
    setUp(&first, c.first);
    paintings(&first);
    TextOwner second;
    setUp(&second, c.second);
    const long long before = passes();
    EXPECT_EQ(second.text.sizeHint(), aloneHint);
    EXPECT_EQ(passes() - before, c.first == c.second ? 0 : 1);
    EXPECT_TRUE(paintings(&second) == alonePaintings);

    // The first text turns into the second and then into another: the line the second holds
    // stays as it is, and the first measures and paints as each text laid out alone.
    setUp(&first, c.second);
    EXPECT_EQ(first.text.sizeHint(), aloneHint);
    EXPECT_TRUE(paintings(&first) == alonePaintings);
    setUp(&first, {c.first.text + QStringLiteral(" (edited)"), c.first.fontScale});
    EXPECT_NE(first.text.sizeHint(), aloneHint);
    EXPECT_TRUE(paintings(&second) == alonePaintings);
  }
}
