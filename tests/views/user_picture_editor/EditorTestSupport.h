#pragma once
// A host of the picture editor that records what the editor asks of it, and test pictures.
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include "views/user_picture_editor/UserPictureEditorNeeds.h"
#include "views/user_picture_editor/impl/model/Model.h"

namespace user_picture_editor_test {

class TestNeeds : public UserPictureEditorNeeds {
 public:
  QImage userPicture() const override { return m_picture; }
  void updateUserPicture(const QImage& picture) override { m_updates.append(picture); }
  bool canUpdateUserPicture() const override { return m_canUpdate; }

  void setStoredPicture(const QImage& picture) { m_picture = picture; }
  void setCanUpdate(bool canUpdate) {
    m_canUpdate = canUpdate;
    emit canUpdateUserPictureChanged();
  }
  const QList<QImage>& updates() const { return m_updates; }

 private:
  QImage m_picture;
  bool m_canUpdate = true;
  QList<QImage> m_updates;
};

// Left half red, right half blue, with a white diagonal, so that crop, rotation and filters show.
QImage makeTestPicture(const QSize& size = QSize(640, 480));

// A model over the host with the crop area 320 x 320 and previews of 80 x 80 pixels.
std::unique_ptr<user_picture_editor_impl::Model> makeModel(TestNeeds* needs);

// Outside files for the safety checks: a PNG that declares its size and holds no pixels, and a
// JPEG cut off before its end (both written in OutsidePictureTest.cpp).
QByteArray hugePngHeader(quint32 width, quint32 height);
QByteArray truncatedJpeg();

// Spins the event loop until the condition holds, at most the bound; true when it held.
bool waitFor(const std::function<bool()>& condition, int boundMs = 5000);

}  // namespace user_picture_editor_test
