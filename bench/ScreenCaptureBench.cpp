// What one picture of a shared 1920x1080 screen costs against the 50 ms between two pictures of
// the stream: reading it from the X server through shared memory, through plain image requests
// and through Qt's screen grab, and coding it with the screen stream's VP9 settings. A copy of
// the same bytes in memory is the floor of any grab. The program starts Xvfb on a free display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoFrame.h"
#include "media/video/impl/StreamFrameRate.h"
#include "media/video/impl/VpxEncoder.h"
#include "platform/screen_capture/impl/x11/X11ScreenCaptureBackend.h"

namespace {

const QSize kScreenSize(1920, 1080);
constexpr double kBudgetMs = 50.0;
constexpr int kPictures = 20;
// The screen stream's rate for a 1920x1080 picture at the medium quality: 2000 kbit/s per 921600
// pixels.
constexpr unsigned kScreenBitrateKbps = 1920u * 1080u * 2000u / 921600u;

using platform_screen_capture_impl::X11ScreenCaptureBackend;

// A desktop-like window over the whole screen: lines of text and a box that moves with the step.
class Desktop : public QWidget {
 public:
  int step = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(236, 236, 236));
    painter.setPen(Qt::black);
    for (int line = 0; line < 60; ++line) {
      painter.drawText(20 + (line % 3) * 620, 18 * (line / 3) + 20,
                       QStringLiteral("Line %1 of a shared document, changed at step %2").arg(line).arg(line == 7 ? step : 0));
    }
    painter.fillRect(QRect(40 + step * 37 % 1600, 500 + step * 11 % 400, 240, 160), QColor(40, 90, 200));
  }
};

std::unique_ptr<X11ScreenCaptureBackend>& shmBackend() {
  static std::unique_ptr<X11ScreenCaptureBackend> backend = X11ScreenCaptureBackend::connect();
  return backend;
}

std::unique_ptr<X11ScreenCaptureBackend>& getImageBackend() {
  static std::unique_ptr<X11ScreenCaptureBackend> backend = [] {
    auto made = X11ScreenCaptureBackend::connect();
    if (made) made->disableSharedMemory();
    return made;
  }();
  return backend;
}

// Pictures of the desktop window as it changes, read back from the server once.
std::vector<QImage>& screenPictures() {
  static std::vector<QImage> pictures;
  return pictures;
}

void reportBudget(benchmark::State& state) {
  state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void MemcpyFrame(benchmark::State& state) {
  std::vector<char> from(size_t(kScreenSize.width()) * size_t(kScreenSize.height()) * 4, 1);
  std::vector<char> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
  }
  reportBudget(state);
}

void grabLoop(benchmark::State& state, X11ScreenCaptureBackend* backend) {
  if (!backend) {
    state.SkipWithError("no X server");
    return;
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  for (auto _ : state) {
    QImage image = backend->grabScreen(screen, QRect(QPoint(0, 0), kScreenSize));
    benchmark::DoNotOptimize(image.constBits());
  }
  reportBudget(state);
}

void XShmGrab(benchmark::State& state) { grabLoop(state, shmBackend().get()); }
void XGetImageGrab(benchmark::State& state) { grabLoop(state, getImageBackend().get()); }

void QScreenGrabWindow(benchmark::State& state) {
  QScreen* screen = QGuiApplication::primaryScreen();
  for (auto _ : state) {
    QImage image = screen->grabWindow(0).toImage();
    benchmark::DoNotOptimize(image.constBits());
  }
  reportBudget(state);
}

void Vp9EncodeScreenFrame(benchmark::State& state) {
  const std::vector<QImage>& pictures = screenPictures();
  if (pictures.empty()) {
    state.SkipWithError("no screen pictures");
    return;
  }
  video_stream_kit_impl::VpxEncoder encoder;
  // The screen stream's settings: VP9, 20 pictures per second, no fixed key-frame distance, one
  // layer, tuned for screen content.
  encoder.configure(video_stream_kit_impl::VideoFramesEncoderConfig(
      VideoCodecType::VP9, kScreenSize, video_stream_kit_impl::FrameRate(20, 1), kScreenBitrateKbps,
      video_stream_kit_impl::VideoFramesEncoderConfig::NoFixedKeyFrameDistance, false, true));
  unsigned number = 0;
  QList<EncodedVideoFrame> out;
  // The first pictures set libvpx up (buffers, threads, the key frame): not part of the stream.
  for (; number < 3; ++number) encoder.encodeFrame(VideoFrame(number + 1, pictures[number]), &out);
  for (auto _ : state) {
    ++number;
    encoder.encodeFrame(VideoFrame(number, pictures[number % pictures.size()]), &out);
    out.clear();
  }
  reportBudget(state);
}

class BudgetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.iterations > 0 && !run.error_occurred)
        m_millis[run.run_name.function_name] = run.real_accumulated_time * 1e3 / double(run.iterations);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto floor = m_millis.find("MemcpyFrame");
    for (const char* name : {"XShmGrab", "XGetImageGrab", "QScreenGrabWindow", "Vp9EncodeScreenFrame"}) {
      const auto it = m_millis.find(name);
      if (it == m_millis.end()) continue;
      std::printf("%-22s %7.2f ms, %6.1f pictures/s, %5.3f of the %.0f ms budget", name, it->second, 1e3 / it->second,
                  it->second / kBudgetMs, kBudgetMs);
      if (floor != m_millis.end() && std::string(name) != "Vp9EncodeScreenFrame")
        std::printf(", %5.1f x a memcpy of the picture", it->second / floor->second);
      std::printf("\n");
    }
  }

 private:
  std::map<std::string, double> m_millis;
};

}  // namespace

// Real time: the X server does half of a grab's work in its own process.
BENCHMARK(MemcpyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(XShmGrab)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(XGetImageGrab)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QScreenGrabWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Vp9EncodeScreenFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  int display = 60;
  while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)) ||
         QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
    ++display;
  QProcess server;
  server.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(display), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
  if (!server.waitForStarted(10000)) {
    std::fprintf(stderr, "Xvfb did not start: run scripts/install-deps.sh\n");
    return 1;
  }
  for (int i = 0; i < 1000 && !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)); ++i)
    QThread::msleep(10);
  qputenv("DISPLAY", QByteArray(":") + QByteArray::number(display));
  qputenv("QT_QPA_PLATFORM", "xcb");
  {
    QApplication application(argc, argv);
    Desktop desktop;
    desktop.setGeometry(QRect(QPoint(0, 0), kScreenSize));
    desktop.show();
    for (int i = 0; i < 500 && !(desktop.windowHandle() && desktop.windowHandle()->isExposed()); ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    for (int step = 0; step < kPictures; ++step) {
      desktop.step = step;
      desktop.repaint();
      QGuiApplication::sync();
      if (shmBackend()) screenPictures().push_back(shmBackend()->grabScreen(desktop.screen(), desktop.rect()));
    }
    benchmark::Initialize(&argc, argv);
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
  }
  shmBackend().reset();
  getImageBackend().reset();
  server.terminate();
  server.waitForFinished(5000);
  return 0;
}
