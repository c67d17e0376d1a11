#include "views/video_streamer/impl/VideoStreamerOptionsPage.h"

#include <QAction>

#include "widgets/maction/MAction.h"
#include <QHBoxLayout>
#include <QSlider>
#include <QVBoxLayout>

#include "core/internationalization/Tr.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "media/video/AvCodecType.h"
#include "views/video_streamer/impl/VideoStreamerUtils.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mmenu/MMenu.h"

namespace video_streamer_impl {

namespace {

const QString& pageTitle() {
  static const Tr tr({.de = "Video-Streamer",
                      .en = "Video Streamer",
                      .es = "Transmisor de vídeo",
                      .fr = "Diffuseur vidéo",
                      .hu = "Videóküldő",
                      .ro = "Transmițător video",
                      .ru = "Видеотрансляция",
                      .tr = "Video Yayıncısı",
                      .uk = "Відеотрансляція",
                      .zh = "视频推流"});
  return tr.text();
}

const QString& useExperimentalText() {
  static const Tr tr({.de = "Die experimentelle Version des Video-Streamers verwenden",
                      .en = "Use the experimental version of the video streamer",
                      .es = "Usar la versión experimental del transmisor de vídeo",
                      .fr = "Utiliser la version expérimentale du diffuseur vidéo",
                      .hu = "A videóküldő kísérleti változatának használata",
                      .ro = "Folosește versiunea experimentală a transmițătorului video",
                      .ru = "Использовать экспериментальную версию видеотрансляции",
                      .tr = "Video yayıncısının deneysel sürümünü kullan",
                      .uk = "Використовувати експериментальну версію відеотрансляції",
                      .zh = "使用实验版视频推流"});
  return tr.text();
}

const QString& useCodecText() {
  static const Tr tr({.de = "Codec verwenden:",
                      .en = "Use codec:",
                      .es = "Usar códec:",
                      .fr = "Utiliser le codec :",
                      .hu = "Kodek:",
                      .ro = "Folosește codecul:",
                      .ru = "Использовать кодек:",
                      .tr = "Kullanılacak kodek:",
                      .uk = "Використовувати кодек:",
                      .zh = "使用编解码器："});
  return tr.text();
}

const QString& codecText() {
  static const Tr tr({.de = "Codec",
                      .en = "Codec",
                      .es = "Códec",
                      .fr = "Codec",
                      .hu = "Kodek",
                      .ro = "Codec",
                      .ru = "Кодек",
                      .tr = "Kodek",
                      .uk = "Кодек",
                      .zh = "编解码器"});
  return tr.text();
}

const QString& frameRateTemplate() {
  static const Tr tr({.de = "Bildrate: %1 pro Sekunde",
                      .en = "Frame rate: %1 per second",
                      .es = "Velocidad de fotogramas: %1 por segundo",
                      .fr = "Fréquence d'images : %1 par seconde",
                      .hu = "Képkockasebesség: %1 másodpercenként",
                      .ro = "Rată de cadre: %1 pe secundă",
                      .ru = "Частота кадров: %1 в секунду",
                      .tr = "Kare hızı: saniyede %1",
                      .uk = "Частота кадрів: %1 за секунду",
                      .zh = "帧率：每秒 %1 帧"});
  return tr.text();
}

const QString& resolutionTemplate() {
  static const Tr tr({.de = "Auflösung: %1x%2 Pixel",
                      .en = "Resolution: %1x%2 pixels",
                      .es = "Resolución: %1x%2 píxeles",
                      .fr = "Résolution : %1x%2 pixels",
                      .hu = "Felbontás: %1x%2 képpont",
                      .ro = "Rezoluție: %1x%2 pixeli",
                      .ru = "Разрешение: %1x%2 пикселей",
                      .tr = "Çözünürlük: %1x%2 piksel",
                      .uk = "Роздільна здатність: %1x%2 пікселів",
                      .zh = "分辨率：%1x%2 像素"});
  return tr.text();
}

const QString& bitRateTemplate() {
  static const Tr tr({.de = "*Bitrate: %1 KB/s",
                      .en = "*Bitrate: %1 KB/s",
                      .es = "*Tasa de bits: %1 KB/s",
                      .fr = "*Débit : %1 Ko/s",
                      .hu = "*Bitráta: %1 KB/s",
                      .ro = "*Rată de biți: %1 KB/s",
                      .ru = "*Битрейт: %1 КБ/с",
                      .tr = "*Bit hızı: %1 KB/s",
                      .uk = "*Бітрейт: %1 КБ/с",
                      .zh = "*码率：%1 KB/s"});
  return tr.text();
}

QSlider* makeStreamerSlider(int minimum, int maximum, QWidget* parent) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setRange(minimum, maximum);
  return slider;
}

}  // namespace

VideoCodecLabel::VideoCodecLabel(QWidget* parent) : MLabel(parent) {
  setFixedWidth(DpiInfo(this).dipToLogicalX(100));
  setClickable(true);
  setText(m_videoCodingFormat.name());
}

void VideoCodecLabel::setVideoCodingFormat(VideoCodingFormat format) {
  m_videoCodingFormat = format;
  setText(format.name());
}

const QString& VideoStreamerOptionsPage::codecMenuTitle() { return codecText(); }

VideoStreamerOptionsPage::VideoStreamerOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr),
      m_implementationSwitch(new MCheckBox(useExperimentalText(), this)),
      m_useCodecLabel(new MLabel(useCodecText(), this)),
      m_codecLabel(new VideoCodecLabel(this)),
      m_frameRateText(new MLabel(this)),
      m_frameRateSlider(makeStreamerSlider(VideoStreamerConfig::VideoFramesPerSecondMin,
                                           VideoStreamerConfig::VideoFramesPerSecondMax, this)),
      m_resolutionText(new MLabel(this)),
      m_resolutionSlider(makeStreamerSlider(VideoStreamerConfig::VideoFrameSizeNumberMin,
                                            VideoStreamerConfig::VideoFrameSizeNumberMax, this)),
      m_bitRateText(new MLabel(this)) {
  setTitle(pageTitle());
  setIcon(Glyphs::streaming());
  setResetEnabled(true);

  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_implementationSwitch);
  layout->addSpacing(dpi.dipToLogicalY(20));
  auto* codecRow = new QHBoxLayout();
  codecRow->setContentsMargins(0, 0, 0, 0);
  m_useCodecLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  codecRow->addWidget(m_useCodecLabel, 0, Qt::AlignVCenter);
  codecRow->addWidget(m_codecLabel, 0, Qt::AlignVCenter);
  codecRow->addStretch();
  layout->addLayout(codecRow);
  layout->addSpacing(dpi.dipToLogicalY(20));
  layout->addWidget(m_frameRateText);
  layout->addWidget(m_frameRateSlider);
  layout->addSpacing(dpi.dipToLogicalY(20));
  layout->addWidget(m_resolutionText);
  layout->addWidget(m_resolutionSlider);
  layout->addSpacing(dpi.dipToLogicalY(15));
  layout->addWidget(m_bitRateText, 0, Qt::AlignRight);
  layout->addStretch();

  watchForChange({m_implementationSwitch, m_frameRateSlider, m_resolutionSlider});
  connect(m_codecLabel, &MLabel::clicked, this, &VideoStreamerOptionsPage::onCodecLabelClicked);
}

void VideoStreamerOptionsPage::onCodecLabelClicked() {
  auto* menu = new MMenu(codecText(), this);
  for (const VideoCodingFormat& format : VideoCodingFormat::all()) {
    if (format == VideoCodingFormat::Undefined) continue;
    QAction* action = menu->addAction(format.name());
    connect(action, &QAction::triggered, this, [this, format] {
      m_codecLabel->setVideoCodingFormat(format);
      onOptionChanged();
    });
  }
  menu->popupIn(this);
}

void VideoStreamerOptionsPage::adjustControls() {
  const bool isExperimental = m_implementationSwitch->isChecked();
  for (QWidget* control : std::initializer_list<QWidget*>{m_codecLabel, m_frameRateText, m_frameRateSlider,
                                                          m_resolutionText, m_resolutionSlider, m_bitRateText})
    control->setEnabled(isExperimental);
  const int framesPerSecond = m_frameRateSlider->value();
  const QSize size = VideoStreamerConfig::videoFrameSizeNumberToSize(m_resolutionSlider->value());
  m_frameRateText->setText(frameRateTemplate().arg(framesPerSecond));
  m_resolutionText->setText(resolutionTemplate().arg(size.width()).arg(size.height()));
  const long long bitRate = av_media_kit::VideoEncoderConfig::averageBitRateHint(
      Utils::toCodecType(m_codecLabel->videoCodingFormat()), framesPerSecond, size,
      av_media_kit::VideoEncoderConfig::ContentMotionHint::Medium);
  m_bitRateText->setText(bitRateTemplate().arg(bitRate));
}

void VideoStreamerOptionsPage::load() { loadFrom(VideoStreamerConfig::getFrom(profile())); }

void VideoStreamerOptionsPage::loadFrom(const VideoStreamerConfig& config) {
  m_implementationSwitch->setChecked(config.m_isUseNewVideoStreamer);
  m_codecLabel->setVideoCodingFormat(config.m_videoCodingFormat);
  m_frameRateSlider->setValue(config.videoFramesPerSecond());
  m_resolutionSlider->setValue(config.videoFrameSizeNumber());
}

void VideoStreamerOptionsPage::save() {
  Profile* editedProfile = profile();
  if (!editedProfile) return;
  VideoStreamerConfig config = VideoStreamerConfig::getFrom(editedProfile);
  config.m_isUseNewVideoStreamer = m_implementationSwitch->isChecked();
  config.m_videoCodingFormat = m_codecLabel->videoCodingFormat();
  config.setVideoFramesPerSecond(m_frameRateSlider->value());
  config.setVideoFrameSizeNumber(m_resolutionSlider->value());
  config.saveTo(editedProfile);
}

void VideoStreamerOptionsPage::reset() {
  loadFrom(VideoStreamerConfig());
  adjustControls();
}

}  // namespace video_streamer_impl

#include "views/video_streamer/impl/moc_VideoStreamerOptionsPage.cpp"
