/*
 * Checks the picture editor's model without a view: value ranges, the order of its events, and the
 * scaled and edited pictures it derives from the source. Tests that need a model build a fresh one
 * over a TestNeeds host, drive it through the setters of the sub-models and read the result back
 * through their getters. Where events matter, an EventLog turns them into lines of text. The
 * expected sizes rest on the 320 x 320 crop area set by makeModel.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>

#include "EditorTestSupport.h"
#include "QtPrinters.h"
#include "views/graphic_filter_kit/ColorFilters.h"
#include "views/user_picture_editor/impl/FiltersTasksManager.h"
#include "views/user_picture_editor/impl/model/AdjustmentsModel.h"
#include "views/user_picture_editor/impl/model/FiltersModel.h"
#include "views/user_picture_editor/impl/model/PictureModel.h"

namespace user_picture_editor_model_test {

using namespace user_picture_editor_impl;
using user_picture_editor_test::TestNeeds;

// What a listener connected after the sub-models hears, one line per event.
class EventLog {
 public:
  // The model is the context of the connection, which therefore ends with the model and not with
  // the log. Declare the log after the model, and let the model emit nothing once the log is
  // destroyed.
  explicit EventLog(Model* model) : m_model(model) {
    QObject::connect(model, &Model::modelEvent, model, [this](const ModelEvent& event) { record(event); });
  }
  QStringList lines;

 private:
  void record(const ModelEvent& event) {
    // The type value decides the cast below, so a case must cast to the class that carries its
    // type.
    switch (event.type().value()) {
      case ModelEventType::AdjustmentsChangedModelEvent: {
        const auto& previous = static_cast<const AdjustmentsChangedModelEvent&>(event).previousAdjustments();
        lines << QStringLiteral("adjustments brightness was %1").arg(previous.brightness);
        break;
      }
      case ModelEventType::CurrentFilterChangedModelEvent:
        lines << QStringLiteral("filter was %1")
                     .arg(static_cast<const CurrentFilterChangedModelEvent&>(event).previousFilter().value());
        break;
      case ModelEventType::FilterChangedModelEvent:
        lines << QStringLiteral("preview %1").arg(static_cast<const FilterChangedModelEvent&>(event).filterId().value());
        break;
      case ModelEventType::PictureChangedModelEvent:
        lines << (static_cast<const PictureChangedModelEvent&>(event).isNewPicture() ? QStringLiteral("new picture")
                                                                                     : QStringLiteral("picture"));
        break;
    }
  }
  Model* m_model;
};

TEST(PictureEditorModelTest, SettersClampAndTheRotationWrapsOnce) {
  TestNeeds needs;
  auto model = user_picture_editor_test::makeModel(&needs);
  AdjustmentsModel* a = model->adjustmentsModel();
  struct Case {
    const char* name;
    std::function<void()> set;
    std::function<int()> get;
    int expected;
  };
  // Each value lies outside its range. Zoom, hue, brightness and contrast stop at the nearest
  // limit, while the rotation is shifted by one full turn: 270 - 360 = -90 and -190 + 360 = 170.
  // One turn only, so 600 ends at 240.
  const QList<Case> cases = {
      {"zoom 90", [&] { a->setZoom(90); }, [&] { return a->zoom(); }, 100},
      {"zoom 300", [&] { a->setZoom(300); }, [&] { return a->zoom(); }, 250},
      {"hue -200", [&] { a->setHue(-200); }, [&] { return a->hue(); }, -180},
      {"brightness 150", [&] { a->setBrightness(150); }, [&] { return a->brightness(); }, 100},
      {"contrast -101", [&] { a->setContrast(-101); }, [&] { return a->contrast(); }, -100},
      {"rotate 270", [&] { a->setRotateDegree(270); }, [&] { return a->rotateDegree(); }, -90},
      {"rotate -190", [&] { a->setRotateDegree(-190); }, [&] { return a->rotateDegree(); }, 170},
      {"rotate 600", [&] { a->setRotateDegree(600); }, [&] { return a->rotateDegree(); }, 240},
  };
  for (const Case& c : cases) {
    c.set();
    EXPECT_EQ(c.get(), c.expected) << c.name;
  }
}

TEST(PictureEditorModelTest, UnchangedValuesAnnounceNothing) {
  TestNeeds needs;
  auto model = user_picture_editor_test::makeModel(&needs);
  EventLog log(model.get());
  // A fresh model already holds these values, so neither the setters nor the resets have a change
  // to announce.
  model->adjustmentsModel()->setZoom(100);
  model->adjustmentsModel()->setBrightness(0);
  model->adjustmentsModel()->reset();
  model->filtersModel()->setFilter(FilterId::NoFilter);
  model->filtersModel()->reset();
  EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(QStringLiteral("; ")).toStdString();

  model->filtersModel()->setFilters({});
  EXPECT_EQ(log.lines.size(), 5);
  for (const FilterId& id : FilterId::all())
    EXPECT_TRUE(model->filtersModel()->getFilterModelByFilterEnum(id)->image().isNull());
}

TEST(PictureEditorModelTest, ANewPictureResetsAdjustmentsAndFilterInOrder) {
  TestNeeds needs;
  auto model = user_picture_editor_test::makeModel(&needs);
  model->pictureModel()->setPicture(user_picture_editor_test::makeTestPicture());
  model->filtersModel()->setFilter(FilterId::WarmTint);
  model->adjustmentsModel()->setBrightness(20);
  // Created after the first picture, the filter and the brightness are set, so the single start
  // expected below belongs to the second setPicture alone, although that call recomputes the
  // picture twice.
  QSignalSpy started(model->filtersModel()->tasksManager(), &FiltersTasksManager::startTask);
  EventLog log(model.get());

  model->pictureModel()->setPicture(user_picture_editor_test::makeTestPicture(QSize(300, 500)));

  // Emitted in the order new picture, adjustments reset, recomputation, filter reset,
  // recomputation; a listener connected after the sub-models hears each nested event before the
  // event that caused it.
  EXPECT_EQ(log.lines, QStringList({QStringLiteral("picture"), QStringLiteral("adjustments brightness was 20"),
                                    QStringLiteral("picture"), QStringLiteral("filter was 2"),
                                    QStringLiteral("new picture")}));
  EXPECT_EQ(started.count(), 1);
  EXPECT_FALSE(model->adjustmentsModel()->isModified());
  EXPECT_FALSE(model->filtersModel()->isModified());
  // The 300 x 500 picture is scaled by 320 / 300, and 500 * 320 / 300 = 533.3 gives the height of
  // 533 below.
  EXPECT_EQ(model->pictureModel()->cropArea().topLeft(), QPoint(0, 0));
  // Covers the crop area: the narrow side equals the crop side.
  EXPECT_EQ(model->pictureModel()->scaledPicture().size(), QSize(320, 533));
  EXPECT_EQ(model->pictureModel()->editedPicture(), model->pictureModel()->scaledPicture());
}

TEST(PictureEditorModelTest, MovingTheCropAreaKeepsTheEditedPictureAndResizingRescales) {
  TestNeeds needs;
  auto model = user_picture_editor_test::makeModel(&needs);
  PictureModel* picture = model->pictureModel();
  picture->setPicture(user_picture_editor_test::makeTestPicture());
  model->adjustmentsModel()->setBrightness(30);
  // This image shares its data with the model's own, so the cache keys still match later only if
  // the model kept that image.
  const QImage edited = picture->editedPicture();
  EventLog log(model.get());

  // The size stays 320 x 320, so this is a move: one event and no recomputation. The scaled
  // picture is about 427 wide, which leaves room for the offset of 10.
  picture->setCropArea(QRect(10, 0, 320, 320));
  EXPECT_EQ(log.lines, QStringList({QStringLiteral("picture")}));
  EXPECT_EQ(picture->editedPicture().cacheKey(), edited.cacheKey());

  picture->setCropArea(QRect(10, 0, 200, 200));
  EXPECT_EQ(picture->scaledPicture().height(), 200);
  EXPECT_EQ(picture->editedPicture().height(), 200);
  // The expected colour comes from filtering a copy of the scaled picture, so it includes whatever
  // the scaling did. The new crop size must not lose the brightness of 30 set earlier. The point
  // lies in the red half, away from the white diagonal.
  EXPECT_EQ(picture->editedPicture().pixel(5, 100),
            [&] {
              QImage expected = picture->scaledPicture().copy();
              graphic_filter_kit::BrightnessFilter(30).apply(&expected);
              return expected.pixel(5, 100);
            }());
}

TEST(PictureEditorModelTest, IsModifiedComparesTheSourceWithTheStoredPicture) {
  TestNeeds needs;
  needs.setStoredPicture(user_picture_editor_test::makeTestPicture());
  auto model = user_picture_editor_test::makeModel(&needs);
  model->pictureModel()->setPicture(needs.userPicture());
  EXPECT_FALSE(model->pictureModel()->isModified());
  // An adjustment changes the edited picture but not the source, and only the source is compared
  // with the stored picture.
  model->adjustmentsModel()->setBrightness(10);
  EXPECT_FALSE(model->pictureModel()->isModified());
  model->pictureModel()->setPicture(user_picture_editor_test::makeTestPicture(QSize(100, 100)));
  EXPECT_TRUE(model->pictureModel()->isModified());
}

// A real picture is loaded first, so that the null one has scaled and edited images to clear.
TEST(PictureEditorModelTest, NullPictureEmptiesAllThreePictures) {
  TestNeeds needs;
  auto model = user_picture_editor_test::makeModel(&needs);
  model->pictureModel()->setPicture(user_picture_editor_test::makeTestPicture());
  model->pictureModel()->setPicture(QImage());
  EXPECT_TRUE(model->pictureModel()->picture().isNull());
  EXPECT_TRUE(model->pictureModel()->scaledPicture().isNull());
  EXPECT_TRUE(model->pictureModel()->editedPicture().isNull());
}

TEST(PictureEditorModelTest, EventTypeNames) {
  EXPECT_EQ(ModelEventType(ModelEventType::PictureChangedModelEvent).name(), QStringLiteral("PictureChangedModelEvent"));
  // No type has the value 9, and name() then gives the number as text.
  EXPECT_EQ(ModelEventType(ModelEventType::Value(9)).name(), QStringLiteral("9"));
}

}  // namespace user_picture_editor_model_test
