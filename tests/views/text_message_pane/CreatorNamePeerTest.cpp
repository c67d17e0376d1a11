// The creator's name that a message widget paints itself, against a text label of it in the same
// place: the same pixels in each look of a history, the font it had, renames followed, and the
// same texts for a screen reader.
#include <QPainter>

#include "HistoryPaneTestSupport.h"
#include "config/ApplicationConfig.h"
#include "config/ConfigSections.h"
#include "core/internationalization/Tr.h"
#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "look/FontUtil.h"
#include "look/MPalette.h"
#include "model_types/User.h"
#include "support/ScreenReaderTexts.h"
#include "view_util/FontsAndUiScaleConfig.h"
#include "views/text_message_widget/impl/TextMessageWidgetImpl.h"
#include "widgets/mlabel/MLabel.h"

namespace creator_name_peer_test {

using history_pane_test::HistoryPaneFixture;
using history_pane_test::localMorning;
using text_message_widget_impl::TextMessageWidgetImpl;

namespace {

// Both ways of painting start from this fill, and neither draws the window background over it, so
// a name missing from one of them shows as a patch of this colour.
const QColor kBackground(0x30, 0x90, 0xc0);

// The widget as it looked with a text label of its name: the widget without the name's place, and
// a label of the name's text and font painted there.
QImage composed(TextMessageWidgetImpl* widget, QWidget* labelParent, qreal ratio) {
  // Not checked for null here: the widget must have a creator's name, and one with a place.
  const PaintedLabelText* name = widget->creatorName();
  QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(kBackground);
  // Taking the name's place out of the region keeps the name that the widget paints itself out of
  // the picture, so that the label painted below is not laid over a second copy of it.
  widget->render(&image, QPoint(), QRegion(widget->rect()) - name->place(), QWidget::DrawChildren);
  // The label hangs under another parent, not under the widget, whose own children and layout stay
  // as they are for the comparison.
  auto* label = new MLabel(labelParent);
  label->setFont(name->font());
  label->setText(name->text());
  label->setTextContrastLevel(2);
  label->setGeometry(name->place());
  {
    QPainter painter(&image);
    // Rendered through a painter at the name's place, and without the window background, so the
    // widget's pixels already there stay visible between the letters.
    label->render(&painter, name->place().topLeft(), QRegion(), QWidget::DrawChildren);
  }
  // Removed at once, so that the labelled parent carries no extra child into later renderings.
  delete label;
  return image;
}

QImage rendered(QWidget* widget, qreal ratio) {
  QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(kBackground);
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

void setZoom(int percent) {
  ApplicationConfig* config = ApplicationConfig::global();
  ConfigSections sections = config->commonConfigSections();
  // The section must exist, as the cast result is used unchecked. The change is made in the local
  // sections and takes effect when they are set on the global configuration, which outlives a
  // test, so a caller has to put the old value back.
  static_cast<FontsAndUiScaleConfig*>(sections.findConfigSectionByClassName(FontsAndUiScaleConfig::ClassName))
      ->setTextMessageFontZoomPercent(percent);
  config->setCommonConfigSections(sections);
}

}  // namespace

class CreatorNamePeerTest : public HistoryPaneFixture {
 protected:
  // Bob's record is written back with all his other fields unchanged and only the nickname
  // replaced. The tests call this before they log in.
  void seedNamedMessages(const QString& bobsName) {
    User bob = peer->store().user(kBob);
    UserProperties properties = bob.properties();
    properties.setNickname(bobsName);
    peer->store().putUser(User(bob.userId(), bob.userName(), bob.passwordHash(), bob.status(), bob.isAdmin(),
                               properties, bob.createdUtcMillis(), bob.lastModifiedUtcMillis()));
    seed(8000, kBob, localMorning(0), QStringLiteral("Is the build green?"));
    seed(8001, kAlice, localMorning(0, 1), QStringLiteral("It is."));
  }
};

TEST_F(CreatorNamePeerTest, TheNameLooksAsATextLabelInItsPlaceDidInEveryLook) {
  // The defaults describe the plain light look, so a case lists values just as far as the last one
  // it changes.
  struct Case {
    const char* name;
    int paneWidth = 480;
    qreal ratio = 1.0;
    bool dark = false;
    bool rightToLeft = false;
    int zoomPercent = 0;  // 0: as it is
    bool languageChanged = false;
  };
  const Case cases[] = {
      {"light"},
      {"dark", 480, 1.0, true},
      {"right to left", 480, 1.0, false, true},
      {"ratio 1.5", 480, 1.5},
      {"ratio 2, dark", 480, 2.0, true},
      {"zoomed 150 %", 480, 1.0, false, false, 150},
      {"zoomed 200 %, ratio 1.5, right to left", 480, 1.5, false, true, 200},
      {"compact pane, the name cut", 200},
      {"compact pane, right to left, ratio 2", 200, 2.0, false, true},
      {"language changed", 480, 1.0, false, false, 0, true},
  };
  // A name mixing an emoji, an accented letter and Hebrew calls for several fonts and both
  // directions, and it is long enough to be cut in the pane of 200.
  seedNamedMessages(QStringLiteral("Bob \U0001F680 Quelda-Marković of Build and Release Engineering \u05D3\u05D5\u05D3"));
  startAndLogin();
  const int zoom = FontsAndUiScaleConfig::getFrom(ApplicationConfig::global()).textMessageFontZoomPercent();
  // A shared_ptr made with a deleter runs it at the end of the scope even for a null pointer, so
  // the zoom comes back when an ASSERT leaves the test early as well.
  const std::shared_ptr<void> zoomBack(nullptr, [&](void*) { setZoom(zoom); });
  const Tr::LanguageId language = Tr::displayLanguage();
  const std::shared_ptr<void> languageBack(nullptr, [&](void*) { Tr::setDisplayLanguage(language); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    delete pane.data();
    view_util_test::nextTurns();
    // Every pane is opened at the initial zoom, and a zoomed case changes it afterwards. The name
    // is thus tested for following a font change, not for being made with the larger font.
    setZoom(zoom);
    if (c.dark)
      stack->palette()->setDarkColors(QColor(0x808080));
    else
      stack->palette()->setLightColors(QColor(0x808080));
    stack->mainWidget()->setLayoutDirection(c.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    openPane(kTeamRoom, -1, QSize(c.paneWidth, 600));
    if (c.zoomPercent > 0) {
      setZoom(c.zoomPercent);
      view_util_test::nextTurns();
    }
    if (c.languageChanged) {
      // The language is put back at the end of the test and not between cases, so a case added
      // after this one would run in Hungarian.
      Tr::setDisplayLanguage(Tr::Hungarian);
      QEvent change(QEvent::LanguageChange);
      for (QWidget* widget : stack->mainWidget()->findChildren<QWidget*>()) QApplication::sendEvent(widget, &change);
      view_util_test::nextTurns();
    }
    for (const qint64 id : {8000, 8001}) {
      SCOPED_TRACE(id);
      TextMessageWidgetImpl* widget = messageWidget(id);
      ASSERT_NE(widget, nullptr);
      const PaintedLabelText* name = widget->creatorName();
      ASSERT_TRUE(name && !name->isHidden());
      ASSERT_FALSE(name->place().isEmpty());
      const qint64 author = id == 8000 ? kBob : kAlice;
      EXPECT_EQ(name->text(), stack->engine()->userEngine()->findUserByUserId(author).displayName());
      // Made with the message font a step down; a later font change scales the message font.
      QFont font = widget->font();
      // The two ways need not give the same size, so the expected font has to be worked out in the
      // way the name got its own.
      if (c.zoomPercent > 0)
        FontUtil::scaleFontSize(0.9, &font);
      else
        FontUtil::stepFontSize(-1, &font, nullptr);
      EXPECT_EQ(name->font(), font);
      // QRect::right() is the last column inside the rectangle, hence the - 1: in a widget 200
      // wide it may be at most 199.
      EXPECT_LE(name->place().right(), widget->width() - 1);
      // Bob's long name is the one that has to be cut. Alice's is not held to this, since a short
      // name may fit.
      if (c.paneWidth < 300 && id == 8000) {
        EXPECT_LT(name->place().width(), name->sizeHint().width());
      }
      EXPECT_TRUE(rendered(widget, c.ratio) == composed(widget, pane.data(), c.ratio));
    }
  }
  stack->palette()->setLightColors(QColor(0x808080));
  stack->mainWidget()->setLayoutDirection(Qt::LeftToRight);
}

// A rename reaches the shown name and its place; a screen reader hears of the widget what it heard
// of the widget with a text label of the name, which gave it nothing to read.
TEST_F(CreatorNamePeerTest, ARenameReachesTheNameAndAScreenReaderHearsAsBefore) {
  seedNamedMessages(QStringLiteral("Bob"));
  startAndLogin();
  openPane();
  // The same pointer is used after the rename, so the name has to change within the existing
  // widget.
  TextMessageWidgetImpl* widget = messageWidget(8000);
  ASSERT_NE(widget, nullptr);
  const QRect before = widget->creatorName()->place();
  User bob = stack->engine()->userEngine()->findUserByUserId(kBob);
  UserProperties properties = bob.properties();
  properties.setNickname(QStringLiteral("Robert the Builder"));
  stack->engine()->userEngine()->updateUser(User(bob.userId(), bob.userName(), bob.passwordHash(), bob.status(),
                                                 bob.isAdmin(), properties, bob.createdUtcMillis(),
                                                 bob.lastModifiedUtcMillis()));
  view_util_test::nextTurns();
  ASSERT_EQ(widget->creatorName()->text(), QStringLiteral("Robert the Builder"));
  EXPECT_GT(widget->creatorName()->place().width(), before.width());
  // Equal to the size hint means the place has grown to hold the whole new name and cuts nothing
  // off.
  EXPECT_EQ(widget->creatorName()->place().width(), widget->creatorName()->sizeHint().width());
  EXPECT_TRUE(rendered(widget, 1.0) == composed(widget, pane.data(), 1.0));

  // Taken before the label is added, so that the second reading shows what a label contributes.
  // Equal lists mean that it adds nothing.
  const QStringList heard = screenReaderTexts(widget);
  auto* label = new MLabel(widget->creatorName()->text(), widget);
  label->setGeometry(widget->creatorName()->place());
  // A child added to a widget already shown stays hidden until this call, and a hidden label would
  // say nothing about what a screen reader is given.
  label->show();
  EXPECT_EQ(screenReaderTexts(widget), heard);
  delete label;
}

}  // namespace creator_name_peer_test
