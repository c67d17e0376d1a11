/*
 * Checks the picture view against a real model, and the stacked view and icon resources used with
 * it. The view tests send resize, mouse, gesture and context menu events straight to the view,
 * then read the crop area, zoom or picture from the model, or the position and menu from the
 * widgets. Since the crop area follows the size of the view, the tests of resizing and dragging
 * load a picture first and size the view afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "EditorTestSupport.h"
#include "QtPrinters.h"
#include "look/DpiInfo.h"
#include "views/user_picture_editor/impl/PictureView.h"
#include "views/user_picture_editor/impl/Resources.h"
#include "views/user_picture_editor/impl/StackedView.h"
#include "views/user_picture_editor/impl/model/AdjustmentsModel.h"
#include "views/user_picture_editor/impl/model/PictureModel.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mmenu/MMenu.h"

namespace user_picture_editor_view_test {

using namespace user_picture_editor_impl;
using user_picture_editor_test::TestNeeds;

// The window owns the view as its child. Members are destroyed in reverse order, so the window and
// the view go first, while the model and the host they use still exist.
class PictureViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_model = user_picture_editor_test::makeModel(&m_needs);
    m_window = std::make_unique<QWidget>();
    m_view = new PictureView(m_model.get(), m_window.get());
  }
  void resizeView(const QSize& size) {
    m_view->resize(size);
    QApplication::processEvents();
  }
  int margin() const { return DpiInfo(m_view).dipToLogical(QSize(8, 8)).width(); }

  TestNeeds m_needs;
  std::unique_ptr<Model> m_model;
  std::unique_ptr<QWidget> m_window;
  PictureView* m_view = nullptr;
};

TEST_F(PictureViewTest, CropSideFollowsTheSmallerSideOfTheView) {
  m_model->pictureModel()->setPicture(user_picture_editor_test::makeTestPicture());
  struct Case {
    QSize view;
    int side;
  };
  // The side is the smaller of 320 and the shorter side of the view, less the margin: 400 is
  // capped at 320, while 150 is used as it is.
  for (const Case& c : {Case{QSize(500, 400), 320 - margin()}, Case{QSize(200, 150), 150 - margin()}}) {
    m_view->resize(c.view);
    m_view->setAttribute(Qt::WA_WState_Created);
    // The window is not shown here, and Qt holds back the resize event of a hidden widget until it
    // is shown, so the test sends one itself. The invalid old size is that of a first resize.
    QResizeEvent first(c.view, QSize(-1, -1));
    QApplication::sendEvent(m_view, &first);
    EXPECT_EQ(m_model->pictureModel()->cropArea(), QRect(0, 0, c.side, c.side)) << c.view.width();
    EXPECT_EQ(m_view->picturePos(), m_view->cropFrame().topLeft());
  }
}

TEST_F(PictureViewTest, GrowingTheViewKeepsThePictureRelativeToTheCentre) {
  m_model->pictureModel()->setPicture(user_picture_editor_test::makeTestPicture());
  m_window->show();
  resizeView(QSize(400, 400));
  const QPoint before = m_view->picturePos();
  const QRect crop = m_model->pictureModel()->cropArea();
  resizeView(QSize(500, 400));
  // The view grows by 100 in width only, so its centre moves by 50. The shorter side stays 400,
  // which is why the crop area does not change.
  EXPECT_EQ(m_view->picturePos(), before + QPoint(50, 0));
  EXPECT_EQ(m_model->pictureModel()->cropArea(), crop);
}

TEST_F(PictureViewTest, DraggingStopsAtThePictureEdges) {
  m_model->pictureModel()->setPicture(user_picture_editor_test::makeTestPicture());
  m_window->show();
  resizeView(QSize(500, 400));
  const QPoint start(250, 200);
  QMouseEvent press(QEvent::MouseButtonPress, start, m_view->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(m_view, &press);
  // The first move pulls the picture far to the right, the second far to the left and down. Scaled
  // to cover the crop area, the 4:3 picture is exactly as high as that area, so it has no room to
  // move vertically and the top stays 0.
  for (const QPoint& to : {QPoint(1000, 200), QPoint(-2000, 900)}) {
    QMouseEvent move(QEvent::MouseMove, to, m_view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_view, &move);
    const QRect crop = m_model->pictureModel()->cropArea();
    const QSize picture = m_model->pictureModel()->editedPicture().size();
    EXPECT_GE(crop.left(), 0);
    EXPECT_LE(crop.left() + crop.width(), picture.width());
    EXPECT_EQ(crop.top(), 0);
  }
  // The last move went left, so the crop area must now touch the right edge. QRect::right() would
  // be one less than left + width.
  EXPECT_EQ(m_model->pictureModel()->cropArea().left() + m_model->pictureModel()->cropArea().width(),
            m_model->pictureModel()->editedPicture().width());
}

TEST_F(PictureViewTest, ZoomGestureAtTheTopIsClamped) {
  m_model->pictureModel()->setPicture(user_picture_editor_test::makeTestPicture());
  m_model->adjustmentsModel()->setZoom(240);
  const QPointF center(100, 100);
  // Starting from 240, a gesture of 0.25 would pass the upper limit of 250.
  QNativeGestureEvent event(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, center, center,
                            center, 0.25, QPointF());
  QApplication::sendEvent(m_view, &event);
  EXPECT_EQ(m_model->adjustmentsModel()->zoom(), 250);
}

TEST_F(PictureViewTest, DroppingSeveralFilesLoadsTheFirstOnly) {
  QTemporaryDir dir;
  const QString first = dir.filePath(QStringLiteral("first.png"));
  const QString second = dir.filePath(QStringLiteral("second.png"));
  // The two sizes differ so that the size alone tells which file was loaded.
  user_picture_editor_test::makeTestPicture(QSize(50, 60)).save(first);
  user_picture_editor_test::makeTestPicture(QSize(70, 80)).save(second);
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
  EXPECT_EQ(PictureView::mimeDataToImage(&data).size(), QSize(50, 60));
  EXPECT_TRUE(PictureView::loadPictureFromMimeData(m_model.get(), &data));
  EXPECT_EQ(m_model->pictureModel()->picture().size(), QSize(50, 60));
}

TEST_F(PictureViewTest, ContextMenuOffersPasteOnlyForAnImage) {
  m_window->show();
  // Returns the texts of the open menu, whether or not the actions are enabled, and an empty list
  // if there is no menu. The menu's own action is left out. Deleting the menu keeps the next call
  // from finding it again.
  auto actionTexts = [&] {
    QApplication::processEvents();
    QStringList texts;
    auto* menu = m_window->findChild<MMenu*>();
    if (menu == nullptr) return texts;
    for (QAction* action : menu->findChildren<QAction*>())
      if (!action->text().isEmpty() && action != static_cast<QAction*>(menu->menuAction())) texts << action->text();
    delete menu;
    return texts;
  };
  QApplication::clipboard()->setText(QStringLiteral("just text"));
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), m_view->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(m_view, &event);
  EXPECT_EQ(actionTexts(), QStringList({QStringLiteral("Copy")}));
  QApplication::clipboard()->setImage(user_picture_editor_test::makeTestPicture(QSize(20, 20)));
  QApplication::sendEvent(m_view, &event);
  EXPECT_EQ(actionTexts(), QStringList({QStringLiteral("Copy"), QStringLiteral("Paste")}));
}

class HintedPage : public QWidget {
 public:
  explicit HintedPage(const QSize& hint) : m_hint(hint) {}
  QSize sizeHint() const override { return m_hint; }

 private:
  QSize m_hint;
};

TEST(PictureEditorControlsTest, StackedViewIsAsLargeAsItsCurrentPage) {
  // Declared first and so destroyed last: a parent widget that went before its pages would delete
  // them, and they are local variables.
  StackedView stack;
  MButton first;
  MButton second;
  HintedPage small(QSize(100, 30));
  HintedPage large(QSize(300, 200));
  HintedPage later(QSize(10, 10));
  stack.addWidget(&first, &small);
  stack.addWidget(&second, &large);
  EXPECT_EQ(stack.sizeHint(), QSize(100, 30));
  second.click();
  EXPECT_EQ(stack.sizeHint(), QSize(300, 200));
  EXPECT_EQ(stack.minimumSizeHint(), QSize(300, 200));
  // The first button already has a page; adding another under the same button makes a click show
  // the new one.
  stack.addWidget(&first, &later);
  first.click();
  EXPECT_EQ(stack.currentWidget(), &later);
  stack.removeWidget(&small);
  stack.removeWidget(&large);
  stack.removeWidget(&later);
}

TEST(PictureEditorControlsTest, ResourcesLoadEveryIconAndOnlyTheDoubleSizeCameraPicture) {
  const Resources& resources = Resources::globalInstance();
  for (const SvgIcon* icon :
       {&resources.brightnessIcon(), &resources.contrastIcon(), &resources.saturationIcon(),
        &resources.lightnessIcon(), &resources.colorWheelIcon(), &resources.zoomIcon(), &resources.rotateIcon(),
        &resources.adjustIcon(), &resources.filtersIcon(), &resources.leftArrowIcon()})
    EXPECT_FALSE(icon->isNull());
  EXPECT_EQ(resources.cameraUnavailableIcon().loadedScales(), QList<int>({200}));
  // Only the picture for scale 200 is loaded, so a request at scale 1.0 must still return that
  // one, 320 x 320 pixels large, and not null.
  const QImage* camera = resources.cameraUnavailableIcon().image(DpiInfo(72, 72, 1.0));
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->size(), QSize(320, 320));
}

}  // namespace user_picture_editor_view_test
