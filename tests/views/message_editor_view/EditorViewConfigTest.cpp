// The editor's settings as the editor view answers them from the application-wide settings.
#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>

#include "config/ConfigSectionBase.h"
#include "look/Typography.h"
#include "support/LogCapture.h"
#include "platform/secret_store/VirtualSecretStoreBackend.h"
#include "view_util/Config.h"
#include "view_util/FontsAndUiScaleConfig.h"
#include "view_util/TextMessageEditorConfig.h"
#include "views/message_editor_view/impl/TextMessageEditorViewConfigImpl.h"

namespace message_editor_view_config_test {

using text_message_editor_view_impl::TextMessageEditorViewConfigImpl;

// The copy of the configuration's sections gets this section's values.
template <class Section>
void putSection(ConfigSections* sections, const Section& section) {
  // The section is looked up by its class name and comes back as the base type, so the cast holds
  // only while that name belongs to this very type. The assignment then overwrites the section
  // inside the given copy; the configuration itself learns of it through apply().
  auto* stored = static_cast<Section*>(sections->findConfigSectionByClassName(Section::ClassName));
  ASSERT_NE(stored, nullptr);
  *stored = section;
}

// The client's configuration over a fresh settings store and an in-memory keyring.
class EditorViewConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store is emptied before the configuration is built over it, so values left by an earlier
    // run cannot stand in for the defaults that the tests expect.
    QSettings().clear();
    m_config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(m_keyring));
  }
  void TearDown() override {
    // The configuration goes first, then objects it left to deleteLater() are destroyed by sending
    // their deferred deletes by hand, as no event loop runs here. The store is cleared last, so
    // nothing written until then reaches the next test.
    m_config.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QSettings().clear();
  }

  // Events are processed right after the change, so a notification that is queued rather than sent
  // directly has also arrived when a test counts signals.
  void apply(const ConfigSections& sections) {
    m_config->setCommonConfigSections(sections);
    QCoreApplication::processEvents();
  }

  std::shared_ptr<VirtualKeyring> m_keyring = std::make_shared<VirtualKeyring>();
  std::unique_ptr<Config> m_config;
  // A QFont is sized either in pixels or in points, and pixelSize() is -1 when points were used. A
  // font of 13 pixels gives 13, one of 10.5 points gives 10.5; two results compare only if both
  // fonts use the same unit.
  static double sizeOf(const QFont& font) { return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF(); }
};

TEST_F(EditorViewConfigTest, DefaultsSendByEnterInTheApplicationFontAndFixedPolicies) {
  TextMessageEditorViewConfigImpl config(5, 0, nullptr, nullptr);
  EXPECT_EQ(config.enterKeyBehavior(), EnterKeyBehavior::SendByEnterNewLineByCtrlEnterOrShiftEnter);
  const QFont body = Typography::global()->bodyFont(nullptr);
  EXPECT_EQ(config.font(nullptr).family(), FontsAndUiScaleConfig().textMessageFontFamily());
  EXPECT_DOUBLE_EQ(sizeOf(config.font(nullptr)), sizeOf(body));
  EXPECT_FALSE(config.isSymbolicEmoticonsReplaceEnabled());
  EXPECT_TRUE(config.isMMenuContextMenuEnabled());
  EXPECT_EQ(config.layoutDirection(), Qt::LeftToRight);
  // Without a profile's data nobody may send files.
  EXPECT_FALSE(config.isSendFilesAllowed());
  LogCapture log;
  config.setLayoutDirection(Qt::RightToLeft);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Implement me!"));
  EXPECT_EQ(config.layoutDirection(), Qt::LeftToRight);
}

TEST_F(EditorViewConfigTest, ChangesOfItsTwoSectionsAreAnnouncedAndReadAtOnce) {
  TextMessageEditorViewConfigImpl config(5, 7, nullptr, nullptr);
  QSignalSpy updated(&config, &TextMessageEditorViewConfig::updated);
  const QFont before = config.font(nullptr);

  // This copy is kept and changed further through the whole test, so a later apply() carries the
  // earlier changes too and differs from the last one by a single section.
  ConfigSections sections = m_config->commonConfigSections();
  FontsAndUiScaleConfig fonts = FontsAndUiScaleConfig::getFrom(sections);
  fonts.setTextMessageFontZoomPercent(150);
  fonts.setMonospacedFontZoomPercent(200);
  putSection(&sections, fonts);
  apply(sections);
  // Two zooms were changed but the section is stored as one, hence one signal. The spy's count is
  // cumulative: 1 here, then 2 and 3 below.
  EXPECT_EQ(updated.count(), 1);
  // Both zooms start from the same unzoomed size: if that is 10, the message font becomes 15 at
  // 150 percent and the monospaced one 20 at 200 percent.
  EXPECT_DOUBLE_EQ(sizeOf(config.font(nullptr)), 1.5 * sizeOf(before));
  EXPECT_DOUBLE_EQ(sizeOf(config.monospacedFont(nullptr)), 2 * sizeOf(before));
  EXPECT_EQ(config.monospacedFont(nullptr).family(), FontsAndUiScaleConfig().monospacedFontFamily());

  // The UI scale is not read here but counts as a change of the section.
  fonts.setUiScalePercent(150);
  putSection(&sections, fonts);
  apply(sections);
  EXPECT_EQ(updated.count(), 2);

  TextMessageEditorConfig editor;
  editor.setEnterKeyBehavior(EnterKeyBehavior::NewLineByEnterSendByCtrlEnter);
  putSection(&sections, editor);
  apply(sections);
  EXPECT_EQ(updated.count(), 3);
  EXPECT_EQ(config.enterKeyBehavior(), EnterKeyBehavior::NewLineByEnterSendByCtrlEnter);

  // An unchanged store announces nothing; an unknown number reads as the first behaviour.
  apply(sections);
  EXPECT_EQ(updated.count(), 3);
  // The setter takes the plain number 9, which matches no behaviour. It is resolved on reading, so
  // the view still gets a usable value.
  editor.setEnterKeyBehavior(9);
  putSection(&sections, editor);
  apply(sections);
  LogCapture log;
  EXPECT_EQ(config.enterKeyBehavior(), EnterKeyBehavior::SendByEnterNewLineByCtrlEnterOrShiftEnter);
}

}  // namespace message_editor_view_config_test
