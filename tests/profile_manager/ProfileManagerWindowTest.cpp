// The manager's window: its frame owns the host's needs object, the button opens the create form,
// and pictures of the whole window in both schemes.
#include <QGuiApplication>
#include <QSignalSpy>

#include "ProfileManagerTestSupport.h"
#include "look/DpiInfo.h"
#include "profile_manager/ProfileManagerWidget.h"
#include "profile_manager/impl/ProfileListWidget.h"
#include "profile_manager/impl/ProfileNameForms.h"
#include "profile_manager/impl/ProfilesManagerWidgetImpl.h"
#include "support/Screenshot.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleBase.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace profile_manager_test {

using profile_manager_impl::CreateProfileWidget;
using profile_manager_impl::ProfileItemWidget;
using profile_manager_impl::ProfilesHelplet;
using profile_manager_impl::ProfilesManagerWidgetImpl;

// Shows the complete manager window and checks its parts together: title, sizes, button, scroll
// area, list and the create form. showManager builds the host window, hands a new needs object to
// the manager and pops the manager up over the host; the ownership test creates the manager
// directly, without a host, and deletes it itself. Profiles made beforehand appear as rows when
// the manager is built, and one made through the form joins the list while it is shown. The
// application's display name is global and TearDown does not restore it, so tests that set it also
// clear it.
class ProfileManagerWindowTest : public ProfileManagerTestBase {
 protected:
  // The manager as the shell shows it: a tool widget over the main window.
  ProfilesManagerWidgetImpl* showManager(bool dark = false, const QSize& hostSize = QSize(640, 760)) {
    showHost(dark, hostSize);
    // On the heap and without a parent, because the manager takes it over; a fixture member would
    // be deleted twice.
    needs = new RecordingNeeds;
    // createImpl returns the general widget type; the cast gives the tests access to the button,
    // the list and the scroll area.
    auto* manager = static_cast<ProfilesManagerWidgetImpl*>(ProfileManagerWidget::createImpl(needs, nullptr));
    ToolWidget::popup(manager, host.get(), ToolWidgetKey(QStringLiteral("ProfileManagerWidget")));
    flush();
    return manager;
  }

  // Owned by the manager and dangling once that is destroyed.
  RecordingNeeds* needs = nullptr;
};

TEST_F(ProfileManagerWindowTest, TheFrameOwnsTheNeedsObjectAndShowsEveryProfile) {
  makeProfiles({QStringLiteral("Work"), QStringLiteral("Home")}, {true, false, true});
  // Set before the manager is created, since the window title is expected to contain it.
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Quelda"));
  // The QPointer shows at the end whether deleting the manager also destroyed the object.
  QPointer<RecordingNeeds> owned = new RecordingNeeds;
  auto* manager = ProfileManagerWidget::createImpl(owned, nullptr);
  EXPECT_EQ(owned->parent(), manager);
  EXPECT_EQ(manager->windowTitle(), QStringLiteral("Profiles - Quelda"));
  auto* impl = qobject_cast<ProfilesManagerWidgetImpl*>(manager);
  ASSERT_NE(impl, nullptr);
  EXPECT_EQ(impl->createProfileButton()->text(), QStringLiteral("Create profile for another account"));
  EXPECT_EQ(impl->createProfileButton()->style(), MButtonStyleBase::global());
  EXPECT_EQ(impl->scrollArea()->widget(), impl->profileList());
  EXPECT_EQ(impl->findChildren<ProfilesHelplet*>().size(), 1);
  QStringList rows;
  // Looks at all child rows without a filter for old ones, which is enough here because the list
  // has been built just once.
  for (auto* row : impl->profileList()->findChildren<ProfileItemWidget*>()) rows.append(row->profileName());
  EXPECT_EQ(rows, QStringList({"default", "Work", "Home"}));
  const DpiInfo dpi(manager);
  // The sizes are given in device independent units and converted for the manager's screen, so the
  // check holds at other scalings too.
  EXPECT_EQ(manager->sizeHint(), dpi.dipToLogicalSize(480, 640));
  EXPECT_EQ(manager->minimumSizeHint(), dpi.dipToLogicalSize(340, 340));
  delete manager;
  EXPECT_TRUE(owned.isNull());
  QGuiApplication::setApplicationDisplayName(QString());
}

TEST_F(ProfileManagerWindowTest, TheButtonOpensTheCreateFormAndTheNewProfileJoinsTheList) {
  ProfilesManagerWidgetImpl* manager = showManager();
  QTest::mouseClick(manager->createProfileButton(), Qt::LeftButton);
  flush();
  const auto forms = shown<CreateProfileWidget>();
  ASSERT_EQ(forms.size(), 1);
  // The form closes itself after the click, so a plain pointer would dangle at the check that it
  // is gone.
  QPointer<CreateProfileWidget> form = forms.first();
  EXPECT_NE(qobject_cast<ToolWidget*>(form->parent()), nullptr);
  form->nameField()->setText(QStringLiteral("Second account"));
  QTest::mouseClick(form->button(), Qt::LeftButton);
  flush();
  EXPECT_TRUE(form.isNull());
  QStringList rows;
  // The flush above has freed the rows of the previous build; before it, this search could have
  // counted them as well.
  for (auto* row : manager->profileList()->findChildren<ProfileItemWidget*>()) rows.append(row->profileName());
  EXPECT_EQ(rows, QStringList({"default", "Second account"}));
}

TEST_F(ProfileManagerWindowTest, PicturesOfTheManager) {
  for (bool dark : {false, true}) {
    // The second pass finds the same profiles again and sets the same flags. The third name holds
    // markup characters, so the pictures show how the window draws them.
    makeProfiles({QStringLiteral("Work"), QStringLiteral("Home & <Family>")}, {true, false, true});
    for (Profile* profile : config->profiles()) {
      LoginTestSection login;
      login.userName = profile->profileName() == QStringLiteral("default") ? QStringLiteral("alice")
                                                                            : QStringLiteral("alice.b");
      login.saveTo(profile);
    }
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quelda"));
    ProfilesManagerWidgetImpl* manager = showManager(dark, QSize(800, 960));
    flush();
    QGuiApplication::setApplicationDisplayName(QString());
    const MPalette* colors = palette.get();
    QImage image(manager->size(), QImage::Format_ARGB32_Premultiplied);
    // A colour outside the expected backgrounds, so that unpainted pixels fail the comparison.
    image.fill(Qt::magenta);
    // Drawn with the default flags, which include the children: the corner pixel checked below is
    // what the user sees there.
    manager->render(&image);
    const QColor background = dark ? colors->bg(1) : colors->bg(0);
    EXPECT_EQ(image.pixelColor(manager->width() - 2, manager->height() - 2).rgb(), background.rgb()) << dark;
    // Two pixels above the scroll area, where a line is expected to set it off from the part
    // above.
    const int lineY = manager->scrollArea()->geometry().top() - 2;
    EXPECT_NE(image.pixelColor(manager->width() / 2, lineY).rgb(), background.rgb()) << dark;
    writeScreenshot(manager, dark ? QStringLiteral("profile-manager-dark") : QStringLiteral("profile-manager-light"));
    writeScreenshot(host.get(), dark ? QStringLiteral("profile-manager-window-dark")
                                     : QStringLiteral("profile-manager-window-light"));
    // Takes the window down before the next pass replaces the palette it uses.
    host.reset();
    flush();
  }
}

}  // namespace profile_manager_test
