// Dialogs and widgets on a desktop of 192 logical DPI with Qt's own scaling off, as a desktop that
// sets a larger font DPI shows them: a size given in dips grows with the DPI (a dip is 1/72 inch,
// so 8/3 pixels here), a size given in pixels stays as it is. At 96 DPI with Qt's scaling on, the
// logical DPI stays 96 and a size passed without conversion looks nearly right; here it shows at
// less than half its size.
#include <gtest/gtest.h>

#include <QDate>
#include <QImage>
#include <QPainter>
#include <QGuiApplication>
#include <QLayout>
#include <QList>
#include <QScreen>
#include <QSignalSpy>
#include <QWidget>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "look/DpiInfo.h"
#include "model_types/IssueStatus.h"
#include "model_types/User.h"
#include "model_types/UserProperties.h"
#include "model_types/UserStatus.h"
#include "support/Screenshot.h"
#include "tests/view_util/ViewContextFixture.h"
#include "view_util/AttachmentPreviewWidget.h"
#include "view_util/ViewContext.h"
#include "views/find_user_widget/impl/FindUserWidgetImpl.h"
#include "views/find_user_widget/impl/UserProfileOverviewDialog.h"
#include "views/task_board_view/TaskBoardView.h"
#include "views/task_board_view/impl/TaskBoardConfig.h"
#include "views/task_board_view/impl/column_rack/ColumnRack.h"
#include "views/text_message_pane/impl/DateNavigationWidgets.h"
#include "views/user_actions/impl/UserProfileDialog.h"
#include "views/user_picture_kit/UserPictureCache.h"
#include "views/user_picture_kit/StaticUserPictureWidget.h"
#include "views/user_view_kit/UserTypingIndicatorWidget.h"
#include "widgets/progress_indicators/ProgressCircle.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetFrame.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace dip_sizes_test {

using view_util_test::ViewContextStack;

constexpr int kLogicalDpi = 192;
constexpr qint64 kUserId = 501;
constexpr qint64 kRoomId = 601;

enum class Unit { Dip, Pixel };

QList<int> sizeOf(const QSize& size) { return {size.width(), size.height()}; }
QList<int> marginsOf(const QLayout* layout) {
  if (!layout) return {};
  const QMargins m = layout->contentsMargins();
  return {m.left(), m.top(), m.right(), m.bottom()};
}

// What a Part gives, in logical pixels at this DPI; halves away from zero.
QList<int> inLogicalPixels(const QList<int>& given, Unit unit) {
  QList<int> result;
  for (int value : given) {
    result << (unit == Unit::Pixel ? value : int(std::lround(value * double(kLogicalDpi) / DpiInfo::NormalDpi)));
  }
  return result;
}

struct SizeCase {
  const char* name;
  std::function<QWidget*(ViewContext*, QWidget* host)> make;
  std::function<QList<int>(QWidget*)> measure;
  QList<int> given;
  Unit unit;
};

class DipSizesAt192DpiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->logicalDotsPerInch(), kLogicalDpi);
    ASSERT_EQ(qApp->devicePixelRatio(), 1.0);
    Config::global()->registerProfileConfigSection(task_board_view_impl::TaskBoardConfig());
    // Offline, with one colleague in the local data.
    stack = std::make_unique<ViewContextStack>(HostPort(QStringLiteral("127.0.0.1"), 1), QStringLiteral("alice"),
                                               [](Engine* engine) {
                                                 UserProperties properties;
                                                 properties.setFirstName(QStringLiteral("Bob"));
                                                 properties.setLastName(QStringLiteral("Stone"));
                                                 engine->userEngine()->createUser(User(kUserId, QStringLiteral("bob"),
                                                                                       QString(), UserStatus::Active,
                                                                                       false, properties, 1000, 1000));
                                               });
    host = std::make_unique<QWidget>();
    stack->palette()->setInstanceOn(host.get());
  }

  void TearDown() override {
    host.reset();
    stack.reset();
  }

  std::unique_ptr<ViewContextStack> stack;
  std::unique_ptr<QWidget> host;
};

TEST_F(DipSizesAt192DpiTest, SizesGivenInDipFollowTheLogicalDpiAndSizesGivenInPixelsStay) {
  using namespace user_actions_impl;
  const QList<SizeCase> cases = {
      // The user profile dialog, its scroll area and its picture control.
      {"user profile dialog: size hint",
       [](ViewContext* ctx, QWidget* host) {
         auto* dialog = new UserProfileDialog(kUserId, ctx);
         dialog->setParent(host);
         return dialog;
       },
       [](QWidget* w) { return sizeOf(w->sizeHint()); }, {400, 640}, Unit::Dip},
      {"user profile scroll area: minimum size hint",
       [](ViewContext*, QWidget* host) {
         auto* area = new UserProfileWidgetScrollArea(new QWidget());
         area->setParent(host);
         return area;
       },
       [](QWidget* w) { return sizeOf(w->minimumSizeHint()); }, {360, 400}, Unit::Dip},
      {"user picture control: size hint and minimum size",
       [](ViewContext* ctx, QWidget* host) { return new UserPictureControlWidget(kUserId, ctx, host); },
       [](QWidget* w) { return sizeOf(w->sizeHint()) + sizeOf(w->minimumSize()); }, {96, 96, 64, 64}, Unit::Dip},
      {"user profile overview dialog: size hint",
       [](ViewContext* ctx, QWidget* host) {
         return new find_user_widget_impl::UserProfileOverviewDialog(kUserId, ctx, host);
       },
       [](QWidget* w) { return sizeOf(w->sizeHint()); }, {400, 640}, Unit::Dip},
      {"find user widget: size hint",
       [](ViewContext* ctx, QWidget* host) { return new find_user_widget_impl::FindUserWidgetImpl(ctx, host); },
       [](QWidget* w) { return sizeOf(w->sizeHint()); }, {320, 400}, Unit::Dip},
      // The task board and one of its columns.
      {"task board: size hint",
       [](ViewContext* ctx, QWidget* host) { return TaskBoardView::createImpl(ctx, host); },
       [](QWidget* w) { return sizeOf(w->sizeHint()); }, {800, 600}, Unit::Dip},
      {"task board column: minimum and maximum width",
       [](ViewContext* ctx, QWidget* host) {
         return new task_board_view_impl::ColumnWidget(IssueStatus::ToDo, ctx, host);
       },
       [](QWidget* w) { return QList<int>{w->minimumWidth(), w->maximumWidth()}; }, {180, 480}, Unit::Dip},
      {"progress circle: size hint", [](ViewContext*, QWidget* host) { return new ProgressCircle(host); },
       [](QWidget* w) { return sizeOf(w->sizeHint()); }, {48, 48}, Unit::Dip},
      // Pixels by intent: outlines and separator lines one pixel wide, small minimum sizes.
      {"tool widget frame: margins",
       [](ViewContext*, QWidget* host) { return new ToolWidgetFrame(new ToolWidget(new QWidget(), host, {}), host); },
       [](QWidget* w) { return marginsOf(w->layout()); }, {1, 1, 1, 1}, Unit::Pixel},
      {"date picker: header and footer margins",
       [](ViewContext*, QWidget* host) {
         return new text_message_pane_impl::DatePickerWidget(QDate(2026, 3, 14), host);
       },
       [](QWidget* w) {
         QLayout* column = w->layout();
         if (!column || column->count() < 3) return QList<int>();
         return marginsOf(column->itemAt(0)->layout()) + marginsOf(column->itemAt(column->count() - 1)->layout());
       },
       {10, 10, 10, 5, 10, 5, 10, 10}, Unit::Pixel},
      {"static user picture: minimum size",
       [](ViewContext* ctx, QWidget* host) { return new StaticUserPictureWidget(kUserId, ctx, host); },
       [](QWidget* w) { return sizeOf(w->minimumSize()); }, {16, 16}, Unit::Pixel},
      {"typing indicator: minimum size",
       [](ViewContext* ctx, QWidget* host) { return new UserTypingIndicatorWidget(kUserId, kRoomId, ctx, host); },
       [](QWidget* w) { return sizeOf(w->minimumSize()); }, {18, 6}, Unit::Pixel},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* widget = c.make(stack->viewContext, host.get());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(DpiInfo(widget).logicalDpiX(), kLogicalDpi);
    EXPECT_EQ(c.measure(widget), inLogicalPixels(c.given, c.unit));
    delete widget;
  }
}

// The tile of an attached picture cuts the picture to the same rounded square as the frame it
// draws over it: a corner radius of 10 dips, in whole logical pixels, at the tile's pixel ratio.
TEST_F(DipSizesAt192DpiTest, AnAttachmentTileCutsItsPictureAtTheCornerRadiusOfItsFrame) {
  QImage picture(300, 300, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::white);
  auto* tile = new AttachmentPreviewWidget(QStringLiteral("picture.png"), picture, host.get());
  const QImage preview = tile->previewImage();
  const int side = inLogicalPixels({80}, Unit::Dip).first();
  ASSERT_EQ(preview.size(), QSize(side, side));

  const int radius = inLogicalPixels({10}, Unit::Dip).first();
  QImage frame(preview.size(), QImage::Format_ARGB32_Premultiplied);
  frame.fill(Qt::transparent);
  {
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(frame.rect()), radius, radius);
  }
  int differing = 0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      if (qAlpha(preview.pixel(x, y)) != qAlpha(frame.pixel(x, y))) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

// A picture of the profile dialog at its size hint: the picture, the account button and the fields
// in proportion to the desktop's text.
TEST_F(DipSizesAt192DpiTest, TheUserProfileDialogOpensAtItsSizeInDip) {
  auto* dialog = new user_actions_impl::UserProfileDialog(kUserId, stack->viewContext);
  auto* area = new user_actions_impl::UserProfileWidgetScrollArea(dialog);
  area->setParent(host.get());
  host->resize(dialog->sizeHint());
  area->setGeometry(host->rect());
  QSignalSpy pictureBuilt(UserPictureCache::instance(stack->viewContext), &UserPictureCache::userPictureChanged);
  host->show();
  view_util_test::nextTurns();
  // The cache builds the picture on a worker first, then the control paints it.
  EXPECT_TRUE(pictureBuilt.count() > 0 || pictureBuilt.wait(5000));
  view_util_test::nextTurns();
  EXPECT_EQ(dialog->width(), area->width());
  writeScreenshot(host.get(), QStringLiteral("dip_sizes_user_profile_dialog_192dpi"));
}

}  // namespace dip_sizes_test
