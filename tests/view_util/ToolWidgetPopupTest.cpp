// The one pop-up of a tool widget over a profile's view context: an overlay over the pop-up host
// unless the site asks for a desktop window of its own, always or in the stored split view mode;
// the key is the name, the profile and the sub key, an equal key raises the open one, and the
// names come from class names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <string>

#include "ViewContextFixture.h"
#include "config/ApplicationConfig.h"
#include "view_util/GeneralConfig.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/UiSchemeType.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWindow.h"

namespace tool_widget_popup_test {

using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// Pops up plain widgets through ToolWidgetPopup and checks where they land, which key they carry
// and what class names turn into. The fixture builds a profile stack on a started peer but doesn't
// log in, since only the context and its windows matter here. Each test holds the tool widget in a
// QPointer, because its end is part of what is checked, and runs nextTurns() to let deferred
// deletions happen. The view mode is stored in the process-wide configuration, so it outlives a
// test unless it is put back.
class NamedContent : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

// Loads the stored settings before changing one of them, so that saving writes the others back as
// they were.
void setViewMode(ViewMode mode) {
  GeneralConfig general = GeneralConfig::getFrom(ApplicationConfig::global());
  general.setViewMode(mode);
  general.saveTo(ApplicationConfig::global());
}

class ToolWidgetPopupTest : public ::testing::Test {
 protected:
  // The peer has to run before the stack is made, because the stack takes the server's address in
  // its constructor. If start() fails, the test body is skipped but TearDown still runs, with
  // stack null.
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
  }

  void TearDown() override {
    // The last row of a test may have stored Split or Window-related settings' mode; later tests
    // in the same program read the same configuration.
    setViewMode(ViewMode::Single);
    // Goes through all widgets of the application because a tool widget in its own window isn't
    // found under the main window. deleteLater() keeps every pointer in the list valid until the
    // loop is over; nextTurns() then deletes them while their context and host still live.
    for (QWidget* widget : QApplication::allWidgets()) {
      if (auto* toolWidget = qobject_cast<ToolWidget*>(widget)) toolWidget->deleteLater();
    }
    nextTurns();
    stack.reset();
    peer.reset();
  }

  ViewContext* viewContext() const { return stack->viewContext; }

  // Declared first, so it exists before SetUp makes the peer and the stack and is destroyed after
  // both.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
};

// Which placement call the test makes on the pop-up; Nothing makes none and so shows the default.
enum class SiteSays { Nothing, SplitViewMode, Window, Overlay };

TEST_F(ToolWidgetPopupTest, TheToolWidgetGoesIntoAWindowOfItsOwnWhenTheSiteSaysOrInTheStoredSplitViewMode) {
  const struct {
    ViewMode mode;
    SiteSays siteSays;
    bool inToolWindow;
  } rows[] = {
      {ViewMode::Split, SiteSays::Nothing, false},      {ViewMode::Single, SiteSays::SplitViewMode, false},
      {ViewMode::Split, SiteSays::SplitViewMode, true}, {ViewMode::Mobile, SiteSays::SplitViewMode, false},
      {ViewMode::Single, SiteSays::Window, true},       {ViewMode::Split, SiteSays::Overlay, false},
  };
  // No room layout answers here: the layout in use would say Single throughout.
  EXPECT_EQ(viewContext()->uiSchemeType(), UiSchemeType::Single);
  // Two rows side by side show the rule: SplitViewMode gives a window with Split stored, but an
  // overlay with Mobile. Window gives one even in Single, and Overlay refuses one even in Split.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mode.name().toStdString() + " site " + std::to_string(int(row.siteSays)));
    // Stored before the pop-up is made, so the row's mode holds whenever the pop-up reads it.
    setViewMode(row.mode);
    EXPECT_EQ(ToolWidgetPopup::isSplitViewMode(), row.mode == ViewMode::Split);
    ToolWidgetPopup popup(viewContext(), QStringLiteral("Placed"));
    if (row.siteSays == SiteSays::SplitViewMode) popup.inToolWindowInSplitViewMode();
    if (row.siteSays == SiteSays::Window) popup.inToolWindow(true);
    if (row.siteSays == SiteSays::Overlay) popup.inToolWindow(false);
    QPointer<ToolWidget> toolWidget = popup.popUp(new QWidget());
    ASSERT_TRUE(toolWidget);
    EXPECT_EQ(toolWidget->isInToolWindowIfOnDesktop(), row.inToolWindow);
    EXPECT_EQ(qobject_cast<ToolWindow*>(toolWidget->window()) != nullptr, row.inToolWindow);
    // isAncestorOf() looks only within one window, so it is false for a tool window even if that
    // has the main window as its parent.
    EXPECT_EQ(stack->mainWindow()->isAncestorOf(toolWidget), !row.inToolWindow) << "the overlay is in the host";
    // The tool widget goes on a later turn. It must be gone before the next row, which uses the
    // same key and would otherwise meet the one still open.
    delete toolWidget->centralWidget();
    nextTurns();
    EXPECT_FALSE(toolWidget) << "the content's end ends the tool widget";
  }
}

TEST_F(ToolWidgetPopupTest, TheKeyIsTheNameTheProfileAndTheSubKeyAndAnEqualKeyRaisesTheOpenOne) {
  // A null text and an id of 0 mean that the row sets no such sub key. The id 7 becomes the text
  // [7], so it can't equal the key of a plain 7.
  const struct {
    const char* subKeyText;
    qint64 id;
    ToolWidgetKey key;
  } rows[] = {
      {nullptr, 0, ToolWidgetKey(QStringLiteral("Keyed"), QStringLiteral("alice"))},
      {nullptr, 7, ToolWidgetKey(QStringLiteral("Keyed"), QStringLiteral("alice"), QStringLiteral("[7]"))},
      {"In_MainWidget", 0,
       ToolWidgetKey(QStringLiteral("Keyed"), QStringLiteral("alice"), QStringLiteral("In_MainWidget"))},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key.toString().toStdString());
    ToolWidgetPopup popup(viewContext(), QStringLiteral("Keyed"));
    if (row.subKeyText) popup.withSubKey(QString::fromLatin1(row.subKeyText));
    if (row.id) popup.withSubKey(row.id);
    EXPECT_EQ(popup.key(), row.key);
    EXPECT_EQ(popup.host(), viewContext()->hostWidgetForPopupIn());
    QPointer<ToolWidget> first = popup.popUp(new QWidget());
    QPointer<ToolWidget> second = popup.popUp(new QWidget());
    // Read before the event loop turns, while both tool widgets may still exist; which one stays
    // shows only after nextTurns().
    EXPECT_EQ(first->toolWidgetKey(), row.key);
    EXPECT_EQ(first->host(), stack->mainWidget());
    nextTurns();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second) << "the second pop-up with an equal key goes";
    delete first.data();
    nextTurns();
  }
}

TEST_F(ToolWidgetPopupTest, TheSiteMayChooseTheHostMakeTheContentUnderTheToolWidgetAndSetItUpBeforeItShows) {
  QWidget otherHost(stack->mainWindow());
  otherHost.setGeometry(stack->mainWindow()->rect());
  otherHost.show();
  // Both start with the value the test doesn't expect, so a callback that isn't run fails the
  // checks below.
  QWidget* parentAtMaking = nullptr;
  bool shownAtSetUp = true;
  // The ToolWidgetPopup is a temporary that ends with this statement; the tool widget lives on
  // without it.
  QPointer<ToolWidget> toolWidget = ToolWidgetPopup(viewContext(), QStringLiteral("Made"))
                                        .over(&otherHost)
                                        .popUpMaking(
                                            [&](ToolWidget* parent) {
                                              auto* content = new QWidget(parent);
                                              parentAtMaking = content->parentWidget();
                                              return content;
                                            },
                                            [&](ToolWidget* made) {
                                              shownAtSetUp = made->isVisible();
                                              made->setMaximizedInOverlay(true);
                                            });
  ASSERT_TRUE(toolWidget);
  EXPECT_EQ(parentAtMaking, toolWidget.data());
  EXPECT_FALSE(shownAtSetUp);
  EXPECT_TRUE(toolWidget->isMaximizedInOverlay());
  EXPECT_EQ(toolWidget->host(), &otherHost);
  EXPECT_TRUE(otherHost.isAncestorOf(toolWidget));
  delete toolWidget.data();
  nextTurns();

  // A tool widget of no view context: the host and the key as given.
  const ToolWidgetKey appWide(QStringLiteral("LogViewerWidget"));
  // Stays open at the end of the test; TearDown's sweep over all widgets removes it.
  QPointer<ToolWidget> logViewer =
      ToolWidgetPopup(stack->mainWindow(), appWide).inToolWindow(true).popUp(new QWidget());
  EXPECT_EQ(logViewer->toolWidgetKey(), appWide);
  // The host stays the given widget even though the tool widget sits in a window of its own.
  EXPECT_EQ(logViewer->host(), stack->mainWindow());
  EXPECT_TRUE(qobject_cast<ToolWindow*>(logViewer->window()));
}

TEST(ToolWidgetPopupNamesTest, NamesComeFromTheClassNameWithOrWithoutItsNamespaces) {
  EXPECT_EQ(ToolWidgetPopup::nameOf<NamedContent>(), QStringLiteral("tool_widget_popup_test::NamedContent"));
  EXPECT_EQ(ToolWidgetPopup::shortNameOf<NamedContent>(), QStringLiteral("NamedContent"));
  // A class outside any namespace keeps its whole name.
  EXPECT_EQ(ToolWidgetPopup::shortNameOf<ToolWindow>(), QStringLiteral("ToolWindow"));
  EXPECT_EQ(ToolWidgetPopup::signatureNameOf<NamedContent>(),
            QStringLiteral("static void tool_widget_popup_test::NamedContent"));
  // The return type is part of the text, so the two forms give different names for one class.
  EXPECT_EQ(ToolWidgetPopup::signatureNameOf<NamedContent>(ToolWidgetPopup::PopupAnswers::TheClass),
            QStringLiteral("static tool_widget_popup_test::NamedContent* tool_widget_popup_test::NamedContent"));
}

}  // namespace tool_widget_popup_test

#include "ToolWidgetPopupTest.moc"
