#pragma once
// The editor's own user-visible texts in the display language.
#include <QString>

namespace user_picture_editor_impl {

class Texts {
 public:
  Texts() = delete;
  static QString editorTitle();
  static QString openImage();
  static QString imageFiles();
  static QString cameraTitle();
  static QString shot();
  static QString deleteQuestion();
  static QString deleteAction();
  static QString cancelAction();
  static QString brightness();
  static QString contrast();
  static QString saturation();
  static QString lightness();
  static QString hue();
  static QString zoom();
  static QString rotate();
  // Why a picture from outside was not taken.
  static QString fileTooLarge();
  static QString pictureTooLarge();
  static QString fileIncomplete();
  static QString notAnImage();
};

}  // namespace user_picture_editor_impl
