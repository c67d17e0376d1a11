/*
 * Carries encoded packets from the encoding threads through a queue to one writer thread, which
 * feeds them to the muxer; the muxer's bytes come back through static callbacks and land in the Qt
 * device. beginWriting() opens the device and writes the header before the thread starts, and
 * stopWriting() ends the thread before the trailer, so the muxer is not used by two threads at
 * once. The first refused device write sets m_writeFailed, which stops further output until the
 * next beginWriting().
 */
#include "media/media_recorder/impl/MediaSink.h"

#include <QFileDevice>
#include <QThread>

extern "C" {
#include <libavformat/avformat.h>
}

#include <new>

#include "core/execution_monitor/ExecutionMonitor.h"
#include "media/media_recorder/impl/MediaRecorderPrivate.h"

namespace media_recorder::media_recorder_impl {

namespace {

// Bytes that FFmpeg gathers before it calls write().
constexpr int kIoBufferSize = 4000;

}  // namespace

// --- MediaSinkNullDevice

MediaSinkNullDevice* MediaSinkNullDevice::instance() {
  static MediaSinkNullDevice device;
  return &device;
}

// Opens through the base class because this class's own open() does nothing. With close() empty as
// well, the shared instance stays open when a sink closes its device.
MediaSinkNullDevice::MediaSinkNullDevice() { QIODevice::open(WriteOnly | Truncate); }
MediaSinkNullDevice::~MediaSinkNullDevice() = default;
bool MediaSinkNullDevice::open(OpenMode) { return true; }
void MediaSinkNullDevice::close() {}
qint64 MediaSinkNullDevice::readData(char*, qint64) { return -1; }
qint64 MediaSinkNullDevice::writeData(const char*, qint64 length) { return length; }

// --- MediaSink

MediaSink::MediaSink(MediaRecorderPrivate* recorder)
    : m_recorder(recorder), m_outputDevice(MediaSinkNullDevice::instance()) {
  // Only created here; beginWriting() starts it.
  m_writeThread = QThread::create([this] { ExecutionMonitor::execute([this] { writeThreadProcedure(); }); });
  m_writeThread->setObjectName(QStringLiteral("MediaSinkThread"));
  resetIoCtx();
}

MediaSink::~MediaSink() {
  m_isWriting = false;
  m_packetQueue.clear();
  // The interruption is requested before the wake-up, so that a thread waiting in waitTake() finds
  // its stop condition true when it checks again.
  m_writeThread->requestInterruption();
  m_packetQueue.wakeAll();
  m_writeThread->wait();
  if (m_outputDevice) m_outputDevice->close();
  m_outputDevice = nullptr;
  if (m_ioContext) {
    av_freep(&m_ioContext->buffer);
    avio_context_free(&m_ioContext);
  }
  // The recorder frees the output context after the sink, so it must not keep a pointer to the I/O
  // context freed above.
  m_recorder->outputContext()->pb = nullptr;
  delete m_writeThread;
}

// Gives the muxer a fresh I/O context, with no buffered bytes, position or error left from the
// previous output. Bytes still in the old buffer are lost, so the muxer has to be finished with it
// before this is called.
void MediaSink::resetIoCtx() {
  if (m_ioContext) {
    // avio_context_free() does not free the buffer. It is reached through the context because
    // FFmpeg may have replaced the one allocated here.
    av_freep(&m_ioContext->buffer);
    avio_context_free(&m_ioContext);
  }
  auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
  if (buffer) m_ioContext = avio_alloc_context(buffer, kIoBufferSize, 1, this, nullptr, &MediaSink::write, &MediaSink::seek);
  m_recorder->outputContext()->pb = m_ioContext;
  // By now pb is null if either allocation failed, so the exception leaves no dangling pointer in
  // the output context.
  if (!buffer || !m_ioContext) {
    av_free(buffer);
    throw std::bad_alloc();
  }
}

void MediaSink::setOutputDevice(QIODevice* device) {
  // The sink closes devices but does not delete them. The QPointer turns null if the owner deletes
  // the device, which is why its users check it.
  if (m_outputDevice) m_outputDevice->close();
  m_outputDevice = device ? device : MediaSinkNullDevice::instance();
  resetIoCtx();
}

void MediaSink::close() {
  if (m_outputDevice) m_outputDevice->close();
  resetIoCtx();
}

bool MediaSink::beginWriting() {
  if (!m_outputDevice) {
    qCritical() << "Output device is null";
    return false;
  }
  // A device that is already open is used as it stands, without truncation.
  if (!m_outputDevice->isOpen() && !m_outputDevice->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    qCritical() << "Failed to open output device:" << m_outputDevice->errorString();
    return false;
  }
  // Cleared before the header is written, because write() refuses everything while the flag is
  // set.
  m_writeFailed = false;
  if (!writeHeader()) return false;
  m_maxOutputPos = 0;
  m_packetQueue.clear();
  m_writeThread->start();
  m_lastProgressMs = -1000.0;
  m_isWriting = true;
  return true;
}

bool MediaSink::writeHeader() {
  AVFormatContext* context = m_recorder->outputContext();
  AVDictionary* options = nullptr;
  // A fragmented file still plays up to its last fragment when it is cut short (full disk, crash).
  const QByteArray muxerName(context->oformat->name);
  m_cutBackToWholeFragments = muxerName == "mp4" || muxerName == "mov";
  m_wholeFragmentsEnd = 0;
  if (m_cutBackToWholeFragments) {
    av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    // The muxer marks where its fragments begin; the writes then come split at those points.
    context->pb->write_data_type = [](void* opaque, uint8_t* data, int size, AVIODataMarkerType type, int64_t time) {
      // resetIoCtx() installs only the plain write callback, so this one is set again for each
      // recording, before the header goes out.
      return writeMarked(opaque, data, size, int(type), time);
    };
  }
  // This call consumes the options, and av_dict_free() releases any it did not recognise. The
  // header call below finds the muxer initialized and needs none. Non-negative results are all
  // successes, not just zero.
  int result = avformat_init_output(context, &options);
  av_dict_free(&options);
  if (result < 0) {
    qCritical() << "Failed to initialize output format:" << avErrorStr(result);
    return false;
  }
  result = avformat_write_header(context, nullptr);
  if (result < 0) {
    qCritical() << "Failed to write media file header:" << avErrorStr(result);
    return false;
  }
  return true;
}

void MediaSink::writeTrailer() {
  const int result = av_write_trailer(m_recorder->outputContext());
  if (result < 0) qCritical() << "Failed to write trailer:" << avErrorStr(result);
}

void MediaSink::putPacket(const AVPacket* packet) {
  if (!packet || !m_isWriting) return;
  AVPacket* copy = av_packet_alloc();
  if (!copy) {
    qCritical() << "Failed to alloc packet";
    return;
  }
  // The copy refers to the same data by reference count, so the encoding thread can reuse its own
  // packet at once.
  if (av_packet_ref(copy, packet) < 0) {
    av_packet_free(&copy);
    qCritical() << "Failed to ref packet";
    return;
  }
  m_packetQueue.enqueue(copy);
}

void MediaSink::writeThreadProcedure() {
  AVPacket* previous = nullptr;
  QThread* thread = QThread::currentThread();
  while (!thread->isInterruptionRequested()) {
    AVPacket* packet = m_packetQueue.waitTake(nullptr, [thread] { return thread->isInterruptionRequested(); });
    // av_write_frame() leaves the packet to its caller, so it is freed here, once its successor
    // has been taken.
    av_packet_free(&previous);
    previous = packet;
    if (packet) writePacket(packet);
  }
  // Packets queued before the stop are still written. The null that stopWriting() adds may be
  // among them; av_write_frame() takes it as a request to flush the muxer.
  const QList<AVPacket*> remaining = m_packetQueue.takeAll();
  for (AVPacket* packet : remaining) {
    writePacket(packet);
    av_packet_free(&previous);
    previous = packet;
  }
  av_packet_free(&previous);
}

void MediaSink::writePacket(AVPacket* packet) {
  // The device refused a write (a full disk): the packets that follow are let go quietly.
  if (m_writeFailed) return;
  const int result = av_write_frame(m_recorder->outputContext(), packet);
  if (result < 0) {
    qCritical() << "Failed to write packet:" << avErrorStr(result);
    return;
  }
  if (!packet) return;
  if (packet->pts == AV_NOPTS_VALUE) {
    qCritical() << "packet pts is unknown";
    return;
  }
  // End of the packet in milliseconds: pts 60 with duration 1 in a time base of 1/30 gives 61 / 30
  // * 1000, about 2033.
  const double endMs =
      double(packet->pts + packet->duration) * (double(packet->time_base.num) / double(packet->time_base.den) * 1000.0);
  // Reports at most once per second of media time. The starting value of -1000 lets the first
  // packet through: 33 - (-1000) is over 1000.
  if (endMs - m_lastProgressMs >= 1000.0) {
    m_lastProgressMs = endMs;
    emit m_recorder->recorderProgressUpdated(RecorderProgressInfo{qint64(endMs), m_maxOutputPos});
  }
}

// Needs the encoders flushed beforehand. The null packet wakes a writer thread waiting on an empty
// queue, and the trailer follows only after that thread has ended. The device is closed after the
// trailer, which still writes to it.
void MediaSink::stopWriting() {
  m_isWriting = false;
  m_writeThread->requestInterruption();
  m_packetQueue.enqueue(nullptr);
  m_writeThread->wait();
  writeTrailer();
  if (m_outputDevice) m_outputDevice->close();
  resetIoCtx();
}

int MediaSink::write(void* opaque, uint8_t* buffer, int size) {
  auto* sink = static_cast<MediaSink*>(opaque);
  QIODevice* device = sink->m_outputDevice;
  if (!device) {
    qCritical() << "Output device is null";
    return AVERROR(EINVAL);
  }
  if (!device->isOpen()) {
    qCritical() << "Output device is not opened";
    return AVERROR(EIO);
  }
  // After the first refused write nothing more goes to the device: what is there stays readable.
  if (sink->m_writeFailed) return AVERROR(EIO);
  const qint64 written = device->write(reinterpret_cast<const char*>(buffer), size);
  // A short write counts as a refusal too.
  if (written != size) {
    qCritical() << "Failed to write data to media sink device";
    // The exchange lets only the first failure cut the file and emit the signal.
    if (!sink->m_writeFailed.exchange(true)) {
      sink->cutBackToWholeFragments();
      emit sink->m_recorder->writeFailed();
    }
    return AVERROR(EIO);
  }
  // The muxer may seek back to patch earlier bytes: after 5000 bytes, rewriting 4 at offset 40
  // leaves the position at 44, while the reported size stays 5000.
  sink->m_maxOutputPos = std::max(sink->m_maxOutputPos, device->pos());
  return int(written);
}

int MediaSink::writeMarked(void* opaque, uint8_t* buffer, int size, int markerType, int64_t) {
  // The position is noted before the new bytes go out. With a header of 1200 bytes and a first
  // fragment of 50000, the second fragment's first write records 51200, and a refusal inside that
  // fragment cuts the file back to there.
  auto* sink = static_cast<MediaSink*>(opaque);
  // A fragment begins here, so everything before it in the device is whole.
  if ((markerType == AVIO_DATA_MARKER_SYNC_POINT || markerType == AVIO_DATA_MARKER_BOUNDARY_POINT) &&
      sink->m_outputDevice && sink->m_outputDevice->isOpen() && !sink->m_writeFailed)
    sink->m_wholeFragmentsEnd = sink->m_outputDevice->pos();
  return write(opaque, buffer, size);
}

// A fragment cut in its index makes readers refuse the whole file (FFmpeg does), so the part of a
// fragment that was written before the refusal is taken off again; what remains plays to its end.
void MediaSink::cutBackToWholeFragments() {
  if (!m_cutBackToWholeFragments || m_wholeFragmentsEnd <= 0) return;
  // Only file devices can be shortened; others keep what they received.
  auto* file = qobject_cast<QFileDevice*>(m_outputDevice.data());
  if (!file || file->size() <= m_wholeFragmentsEnd) return;
  if (!file->resize(m_wholeFragmentsEnd)) qCritical() << "Failed to cut the media file back to its last whole fragment";
}

int64_t MediaSink::seek(void* opaque, int64_t offset, int whence) {
  auto* sink = static_cast<MediaSink*>(opaque);
  QIODevice* device = sink->m_outputDevice;
  if (!device) {
    qCritical() << "Output device is null";
    return AVERROR(EINVAL);
  }
  if (!device->isOpen()) {
    qCritical() << "Output device is not opened";
    return AVERROR(EIO);
  }
  qint64 target = 0;
  switch (whence) {
    case SEEK_SET: target = offset; break;
    case SEEK_CUR: target = device->pos() + offset; break;
    case SEEK_END: target = device->size() + offset; break;
    // FFmpeg's AVSEEK_SIZE query ends here as well, so the size is reported as unavailable.
    default: return AVERROR_INVALIDDATA;
  }
  if (!device->seek(target)) {
    qCritical() << "Failed to seek output device";
    return AVERROR(EIO);
  }
  return target;
}

}  // namespace media_recorder::media_recorder_impl

#include "media/media_recorder/impl/moc_MediaSink.cpp"
