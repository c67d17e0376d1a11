// Entity accents: while a menu acts on an entity every widget showing it carries the accent frame,
// which goes when the last such menu closes; the registry's own rules about repeated accenters,
// late widgets and editing marks.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <new>

#include "look/MPalette.h"
#include "support/Screenshot.h"
#include "view_util/EntityAccents.h"
#include "view_util/ViewContext.h"
#include "view_util/impl/EntityAccentsParts.h"
#include "widgets/mmenu/MMenu.h"

namespace entity_accents_test {

using view_util_impl::EntityAccentOverlay;

// Widgets and accenters, which are menus or plain QObjects, are registered with the registry of a
// ViewContext. The tests then look at what comes out: overlays among the widgets' direct children,
// the registry's own answers, and its signals, which AccentLog turns into text. An accent ends
// with the destruction of its accenter, so objects are destroyed directly or, for a menu, by
// flushPostedAndDeletes(). That function asks for deferred deletes by name, since no event loop is
// running to carry them out, and goes several rounds because handling one event may post another.
void flushPostedAndDeletes() {
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Null means the widget shows no accent. Only direct children count, so an overlay on a nested
// widget isn't taken for this one's.
EntityAccentOverlay* overlayOf(const QWidget* widget) {
  return widget->findChild<EntityAccentOverlay*>(QString(), Qt::FindDirectChildrenOnly);
}

// The changes the registry announces, as text.
struct AccentLog {
  // The connections last as long as the registry while the lambdas hold the address of this log,
  // so a log is declared before any accenter that ends later in the same scope.
  explicit AccentLog(EntityAccents* accents) {
    QObject::connect(accents, &EntityAccents::entityAccentChanged, accents,
                     [this](const EntityType& type, long long id) {
                       // The signal doesn't tell a beginning from an end: an accent on room 5 that
                       // starts and stops gives "Room 5" twice.
                       entries.append(QStringLiteral("%1 %2").arg(type.name()).arg(id));
                     });
    QObject::connect(accents, &EntityAccents::textMessageEditingChanged, accents,
                     [this](long long id) { entries.append(QStringLiteral("editing %1").arg(id)); });
  }
  QStringList entries;
};

class EntityAccentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_palette.setInstanceOn(&m_window);
    m_window.resize(400, 300);
    m_viewContext = std::make_unique<ViewContext>(nullptr, nullptr, nullptr, nullptr, &m_window, nullptr);
    accents = EntityAccents::instance(m_viewContext.get());
  }
  // The context takes its child, the registry, with it, so accents dangles from here on. The flush
  // runs while m_window and its rows still exist, as they go only with the fixture.
  void TearDown() override {
    m_viewContext.reset();
    flushPostedAndDeletes();
  }

  // The window owns the row. A row added before m_window.show() is shown with it; one added later
  // stays hidden.
  QWidget* addRow(int top, const QString& name) {
    auto* row = new QWidget(&m_window);
    row->setObjectName(name);
    row->setAutoFillBackground(true);
    row->setGeometry(10, top, 200, 40);
    return row;
  }

  MPalette m_palette;
  QWidget m_window;
  std::unique_ptr<ViewContext> m_viewContext;
  // Owned by m_viewContext, as its parent.
  EntityAccents* accents = nullptr;
};

TEST_F(EntityAccentsTest, OneRegistryPerViewContextAmongItsDirectChildren) {
  EXPECT_EQ(EntityAccents::instance(m_viewContext.get()), accents);
  EXPECT_EQ(accents->parent(), m_viewContext.get());
  EXPECT_EQ(accents->viewContext(), m_viewContext.get());
  EXPECT_EQ(accents->objectName(), QStringLiteral("EntityAccents"));
  // It shares the window with the first context, so the registry must hang on the context and not
  // on the window.
  ViewContext other(nullptr, nullptr, nullptr, nullptr, &m_window, nullptr);
  EXPECT_NE(EntityAccents::instance(&other), accents);
}

// The registry is looked up for every message widget of a history: each context still gets its own,
// whichever context asked last, and a context made where a gone one stood gets a new one.
TEST_F(EntityAccentsTest, EachContextFindsItsOwnRegistryWhicheverAskedBefore) {
  ViewContext other(nullptr, nullptr, nullptr, nullptr, &m_window, nullptr);
  EntityAccents* othersAccents = EntityAccents::instance(&other);
  ASSERT_NE(othersAccents, accents);
  const struct {
    ViewContext* context;
    // The order has the same context twice running as well as changes between the two, so an
    // answer remembered from the last call is both used again and replaced.
    EntityAccents* expected;
  } asks[] = {{m_viewContext.get(), accents}, {&other, othersAccents}, {&other, othersAccents},
              {m_viewContext.get(), accents}, {&other, othersAccents}};
  for (const auto& ask : asks) EXPECT_EQ(EntityAccents::instance(ask.context), ask.expected);

  // Raw storage lets two contexts stand at the same address one after the other. A lookup that
  // remembered only the address would hand the second one the registry that died with the first.
  alignas(ViewContext) unsigned char place[sizeof(ViewContext)];
  auto* first = new (place) ViewContext(nullptr, nullptr, nullptr, nullptr, &m_window, nullptr);
  // Turns null by itself when the registry is destroyed, which a plain pointer could not show.
  QPointer<EntityAccents> firstAccents = EntityAccents::instance(first);
  first->~ViewContext();
  ASSERT_TRUE(firstAccents.isNull());
  auto* second = new (place) ViewContext(nullptr, nullptr, nullptr, nullptr, &m_window, nullptr);
  ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
  EntityAccents* secondAccents = EntityAccents::instance(second);
  ASSERT_NE(secondAccents, nullptr);
  EXPECT_EQ(secondAccents->parent(), second);
  EXPECT_EQ(EntityAccents::instance(second), secondAccents);
  // An object made by placement new is ended by calling its destructor; there is nothing to
  // delete.
  second->~ViewContext();
}

TEST_F(EntityAccentsTest, EveryWidgetShowingTheEntityIsAccentedWhileAMenuOnItIsOpen) {
  QWidget* roomRow = addRow(10, QStringLiteral("room row"));
  QWidget* roomTitle = addRow(60, QStringLiteral("room title"));
  QWidget* otherRoomRow = addRow(110, QStringLiteral("other room"));
  QWidget* userRow = addRow(160, QStringLiteral("user 5"));
  // Room 6 shares the type and user 5 shares the id with the accented entity, so a match on only
  // one of the two would show up as a wrong overlay.
  accents->registerAccentedWidget(EntityType::Room, 5, roomRow);
  accents->registerAccentedWidget(EntityType::Room, 5, roomTitle);
  accents->registerAccentedWidget(EntityType::Room, 6, otherRoomRow);
  accents->registerAccentedWidget(EntityType::User, 5, userRow);
  m_window.show();
  // The Escape key below is sent to the focus widget, and there is one only in an active window.
  QApplication::setActiveWindow(&m_window);
  AccentLog log(accents);

  QPointer<MMenu> menu = new MMenu(QStringLiteral("Room 5"));
  menu->addAction(QStringLiteral("Leave"));
  accents->registerEntityAccenter(EntityType::Room, 5, menu);
  menu->popupIn(&m_window);
  EXPECT_TRUE(accents->isEntityAccented(EntityType::Room, 5));
  EXPECT_FALSE(accents->isEntityAccented(EntityType::User, 5));
  ASSERT_NE(overlayOf(roomRow), nullptr);
  ASSERT_NE(overlayOf(roomTitle), nullptr);
  EXPECT_EQ(overlayOf(otherRoomRow), nullptr);
  EXPECT_EQ(overlayOf(userRow), nullptr);
  // The overlay's geometry is in the row's own coordinates: 0, 0, 200 by 40 for this row.
  EXPECT_EQ(overlayOf(roomRow)->geometry(), roomRow->rect());
  EXPECT_TRUE(overlayOf(roomRow)->isVisible());
  EXPECT_EQ(log.entries, QStringList{QStringLiteral("Room 5")});

  // The frame: the lighter accent, dotted, inside the row.
  QImage picture = roomRow->grab().toImage();
  writeScreenshot(&m_window, QStringLiteral("accented-rows"));
  const QColor frame = m_palette.accent().lighter(150);
  int framePixels = 0;
  for (int x = 0; x < picture.width(); ++x) {
    // Row 1 lies just inside the upper edge, where the frame's top line runs. Each channel may be
    // off by up to 39, which lets blended edge pixels count as frame.
    const QColor color = picture.pixelColor(x, 1);
    if (qAbs(color.red() - frame.red()) < 40 && qAbs(color.green() - frame.green()) < 40 &&
        qAbs(color.blue() - frame.blue()) < 40)
      ++framePixels;
  }
  // For a picture 200 pixels wide, more than 50 and fewer than 200 of them must have the frame's
  // colour.
  EXPECT_GT(framePixels, picture.width() / 4);
  EXPECT_LT(framePixels, picture.width());  // dotted, not solid

  // Escape closes the menu and deletes it: the accent ends everywhere.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // The menu's deletion can still be waiting as a posted event; without the flush the accent would
  // be looked at too early.
  flushPostedAndDeletes();
  ASSERT_TRUE(menu.isNull());
  EXPECT_FALSE(accents->isEntityAccented(EntityType::Room, 5));
  EXPECT_EQ(overlayOf(roomRow), nullptr);
  EXPECT_EQ(overlayOf(roomTitle), nullptr);
  EXPECT_EQ(log.entries, (QStringList{QStringLiteral("Room 5"), QStringLiteral("Room 5")}));
}

TEST_F(EntityAccentsTest, AnAccenterCountsOnceAndTheAccentLastsUntilTheLastAccenterGoes) {
  AccentLog log(accents);
  auto first = std::make_unique<QObject>();
  auto second = std::make_unique<QObject>();
  accents->registerEntityAccenter(EntityType::Room, 5, first.get());
  // A repeat adds no second count: further down, destroying this object once is enough to end its
  // part in the accent.
  accents->registerEntityAccenter(EntityType::Room, 5, first.get());
  accents->registerEntityAccenter(EntityType::User, 9, first.get());  // already accents a room
  EXPECT_FALSE(accents->isEntityAccented(EntityType::User, 9));
  accents->registerEntityAccenter(EntityType::Room, 5, second.get());
  // Four registrations, one entry: the repeat, the refused user and the second accenter change
  // nothing about whether room 5 is accented.
  EXPECT_EQ(log.entries, QStringList{QStringLiteral("Room 5")});
  // The second accenter still holds the room, so this end is not announced.
  first.reset();
  EXPECT_TRUE(accents->isEntityAccented(EntityType::Room, 5));
  EXPECT_EQ(log.entries.size(), 1);
  second.reset();
  EXPECT_FALSE(accents->isEntityAccented(EntityType::Room, 5));
  EXPECT_EQ(log.entries, (QStringList{QStringLiteral("Room 5"), QStringLiteral("Room 5")}));
  // The destroyed accenter's object may be reused by a new one at once.
  QObject third;
  accents->registerEntityAccenter(EntityType::TextMessage, 7, &third);
  EXPECT_TRUE(accents->isEntityAccented(EntityType::TextMessage, 7));
}

TEST_F(EntityAccentsTest, AWidgetRegisteredLateShowsTheAccentFromTheNextChangeOnly) {
  auto accenter = std::make_unique<QObject>();
  accents->registerEntityAccenter(EntityType::Room, 5, accenter.get());
  QWidget* late = addRow(10, QStringLiteral("late"));
  accents->registerAccentedWidget(EntityType::Room, 5, late);
  // Registering a widget doesn't look at the present state; the overlay comes with an
  // announcement. The end of the running accent then finds no overlay here and must cope with
  // that.
  EXPECT_EQ(overlayOf(late), nullptr);
  accenter.reset();
  EXPECT_EQ(overlayOf(late), nullptr);
  QObject next;
  accents->registerEntityAccenter(EntityType::Room, 5, &next);
  EXPECT_NE(overlayOf(late), nullptr);
}

TEST_F(EntityAccentsTest, AWidgetIsWatchedForItsFirstEntityOnlyAndItsOverlayFollowsItsSize) {
  QWidget* row = addRow(10, QStringLiteral("row"));
  // Qt holds back the resize event of a hidden widget until it is shown, so the window must be
  // visible for the overlay to follow the resize below.
  m_window.show();
  accents->registerAccentedWidget(EntityType::Room, 5, row);
  accents->registerAccentedWidget(EntityType::Room, 6, row);
  accents->registerAccentedWidget(EntityType::Room, 5, row);
  // The one child is the watcher: three registrations have made a single one.
  EXPECT_EQ(row->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
  QObject onSix;
  accents->registerEntityAccenter(EntityType::Room, 6, &onSix);
  // The registry does accent room 6 now, but the row's watcher listens for room 5 only.
  EXPECT_EQ(overlayOf(row), nullptr);
  QObject onFive;
  accents->registerEntityAccenter(EntityType::Room, 5, &onFive);
  ASSERT_NE(overlayOf(row), nullptr);
  row->resize(260, 70);
  EXPECT_EQ(overlayOf(row)->geometry(), QRect(0, 0, 260, 70));
  // A widget gone before the accent's end: its watcher went with it, and nothing listens to the
  // registry's announcements any more.
  delete row;
  // disconnect() returns false when it found nothing to disconnect. The check works only because
  // this test connects no AccentLog or spy of its own.
  EXPECT_FALSE(QObject::disconnect(accents, &EntityAccents::entityAccentChanged, nullptr, nullptr));
}

TEST_F(EntityAccentsTest, EditingMarksAreASetAndAnnounceOnlyChanges) {
  AccentLog log(accents);
  accents->setTextMessageEditing(5, true);
  accents->setTextMessageEditing(5, true);
  // Clearing a mark that was never set is no change, so the log has no entry for 6.
  accents->setTextMessageEditing(6, false);
  EXPECT_TRUE(accents->isTextMessageEditing(5));
  EXPECT_FALSE(accents->isTextMessageEditing(6));
  accents->setTextMessageEditing(5, false);
  EXPECT_FALSE(accents->isTextMessageEditing(5));
  EXPECT_EQ(log.entries, (QStringList{QStringLiteral("editing 5"), QStringLiteral("editing 5")}));
}

TEST_F(EntityAccentsTest, TheRegistryEndsBeforeItsAccentersWithoutAnnouncingAnything) {
  auto accenter = std::make_unique<QObject>();
  accents->registerEntityAccenter(EntityType::Room, 5, accenter.get());
  // Made after the registration, so the accent's start isn't counted and the final 0 speaks for
  // the two ends alone.
  QSignalSpy announcements(accents, &EntityAccents::entityAccentChanged);
  QPointer<EntityAccents> registry(accents);
  // From here accents points to a destroyed object; only the QPointer may be asked.
  m_viewContext.reset();
  ASSERT_TRUE(registry.isNull());
  // The registry took its entries with it: nothing of it still follows the accenter, whose end
  // later has no registry left to tell.
  EXPECT_FALSE(QObject::disconnect(accenter.get(), &QObject::destroyed, nullptr, nullptr));
  accenter.reset();
  flushPostedAndDeletes();
  EXPECT_EQ(announcements.count(), 0);
}

}  // namespace entity_accents_test
