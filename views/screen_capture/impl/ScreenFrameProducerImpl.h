/*
 * Drives one screenshot generator at a time for the current capture target and republishes its
 * signals as frames and producer states.
 */
#pragma once
#include "views/screen_capture/ScreenCaptureFrameProducer.h"
#include "views/screen_capture/impl/ScreenshotGeneratorBase.h"

namespace screen_capture_impl {

class ScreenFrameProducerImpl : public ScreenCaptureFrameProducer {
  Q_OBJECT

 public:
  explicit ScreenFrameProducerImpl(QObject* parent);
  ~ScreenFrameProducerImpl() override;

  State state() const override;
  CaptureTargetType currentCaptureTargetType() const override;
  // The current generator, so that tests can drive its timer ticks.
  ScreenshotGeneratorBase* generator() const { return m_generator; }

 public slots:
  void start() override;
  void pause() override;
  void stop() override;
  void setScreenCaptureTarget(const ScreenCaptureTarget& captureTarget) override;

 private:
  void resetScreenshotGenerator(ScreenshotGeneratorBase* generator);
  void dropGenerator();
  void onScreenshotReady(const Screenshot& screenshot);
  void onError(int error, const QString& errorMessage);
  void onScreenshotGeneratorStateChanged(ScreenshotGeneratorBase::State state);
  void onEndedByDesktop(platform_screen_capture::DesktopCaptureEnd end);

  // Owned here without a QObject parent; null before the first target and after a Null one. A
  // replaced generator is freed with deleteLater(), the last one in the destructor.
  ScreenshotGeneratorBase* m_generator = nullptr;
  // Number for the next frame, kept when the target changes and set back to 1 by stop().
  quint32 m_nextFrameNumber = 1;
};

}  // namespace screen_capture_impl
