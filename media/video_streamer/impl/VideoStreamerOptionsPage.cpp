/*
 * Builds an options page that edits the video streamer settings of a profile. Values travel in a
 * VideoStreamerConfig: loadFrom() writes one into the controls, save() reads the controls back
 * into the profile's config, and reset() shows a default-constructed one. Between those, the
 * controls themselves are the only store of the user's edits, and adjustControls() derives the
 * enabled state and the three informative labels from them. The codec is held by a clickable label
 * instead of a combo box, so its menu handler must report a change itself. All texts come from
 * small functions that hold ten translations each.
 */
#include "media/video_streamer/impl/VideoStreamerOptionsPage.h"

#include <QAction>

#include "widgets/maction/MAction.h"
#include <QHBoxLayout>
#include <QMap>
#include <QSlider>
#include <QVBoxLayout>

#include "core/internationalization/Tr.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "media/video/AvCodecType.h"
#include "media/video_streamer/impl/VideoStreamerUtils.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mmenu/MMenu.h"

namespace video_streamer_impl {

namespace {

// The ten parameters follow the alphabetical order of the language codes. They all have the same
// type, so two swapped arguments would still compile and show a text in the wrong language. The
// literals hold non-ASCII characters, hence fromUtf8() for each.
Tr streamerPageTr(const char* de, const char* en, const char* es, const char* fr, const char* hu, const char* ro,
                  const char* ru, const char* tr, const char* uk, const char* zh) {
  return Tr(QMap<Tr::LanguageId, QString>{
      {Tr::German, QString::fromUtf8(de)},    {Tr::English, QString::fromUtf8(en)},
      {Tr::Spanish, QString::fromUtf8(es)},   {Tr::French, QString::fromUtf8(fr)},
      {Tr::Hungarian, QString::fromUtf8(hu)}, {Tr::Romanian, QString::fromUtf8(ro)},
      {Tr::Russian, QString::fromUtf8(ru)},   {Tr::Turkish, QString::fromUtf8(tr)},
      {Tr::Ukrainian, QString::fromUtf8(uk)}, {Tr::Chinese, QString::fromUtf8(zh)}});
}

// Defines a function that builds its Tr on the first call and keeps it for the rest of the run, so
// the map of ten strings is made once and the Tr outlives the returned reference. The current text
// is asked for again on each call. A text with fewer or more than ten strings does not compile.
#define QUELDA_STREAMER_TEXT(name, ...)                     \
  const QString& name() {                                   \
    static const Tr text = streamerPageTr(__VA_ARGS__);     \
    return text.text();                                     \
  }

// The strings must stand in streamerPageTr()'s order. The templates further down carry %1, and the
// resolution also %2, which adjustControls() fills in; a translation that lost its marker would
// show no number.
QUELDA_STREAMER_TEXT(pageTitle, "Video-Streamer", "Video Streamer", "Transmisor de vídeo", "Diffuseur vidéo",
                     "Videóküldő", "Transmițător video", "Видеотрансляция", "Video Yayıncısı", "Відеотрансляція",
                     "视频推流")
QUELDA_STREAMER_TEXT(useExperimentalText, "Die experimentelle Version des Video-Streamers verwenden",
                     "Use the experimental version of the video streamer",
                     "Usar la versión experimental del transmisor de vídeo",
                     "Utiliser la version expérimentale du diffuseur vidéo",
                     "A videóküldő kísérleti változatának használata",
                     "Folosește versiunea experimentală a transmițătorului video",
                     "Использовать экспериментальную версию видеотрансляции",
                     "Video yayıncısının deneysel sürümünü kullan",
                     "Використовувати експериментальну версію відеотрансляції", "使用实验版视频推流")
QUELDA_STREAMER_TEXT(useCodecText, "Codec verwenden:", "Use codec:", "Usar códec:", "Utiliser le codec :",
                     "Kodek:", "Folosește codecul:", "Использовать кодек:", "Kullanılacak kodek:",
                     "Використовувати кодек:", "使用编解码器：")
QUELDA_STREAMER_TEXT(codecText, "Codec", "Codec", "Códec", "Codec", "Kodek", "Codec", "Кодек", "Kodek", "Кодек",
                     "编解码器")
QUELDA_STREAMER_TEXT(frameRateTemplate, "Bildrate: %1 pro Sekunde", "Frame rate: %1 per second",
                     "Velocidad de fotogramas: %1 por segundo", "Fréquence d'images : %1 par seconde",
                     "Képkockasebesség: %1 másodpercenként", "Rată de cadre: %1 pe secundă",
                     "Частота кадров: %1 в секунду", "Kare hızı: saniyede %1", "Частота кадрів: %1 за секунду",
                     "帧率：每秒 %1 帧")
QUELDA_STREAMER_TEXT(resolutionTemplate, "Auflösung: %1x%2 Pixel", "Resolution: %1x%2 pixels",
                     "Resolución: %1x%2 píxeles", "Résolution : %1x%2 pixels", "Felbontás: %1x%2 képpont",
                     "Rezoluție: %1x%2 pixeli", "Разрешение: %1x%2 пикселей", "Çözünürlük: %1x%2 piksel",
                     "Роздільна здатність: %1x%2 пікселів", "分辨率：%1x%2 像素")
QUELDA_STREAMER_TEXT(bitRateTemplate, "*Bitrate: %1 KB/s", "*Bitrate: %1 KB/s", "*Tasa de bits: %1 KB/s",
                     "*Débit : %1 Ko/s", "*Bitráta: %1 KB/s", "*Rată de biți: %1 KB/s", "*Битрейт: %1 КБ/с",
                     "*Bit hızı: %1 KB/s", "*Бітрейт: %1 КБ/с", "*码率：%1 KB/s")

#undef QUELDA_STREAMER_TEXT

QSlider* makeStreamerSlider(int minimum, int maximum, QWidget* parent) {
  // The range also guards loading: QSlider clamps setValue() to it, so a value outside the range
  // appears as the nearest bound, and save() then stores that bound.
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setRange(minimum, maximum);
  return slider;
}

}  // namespace

VideoCodecLabel::VideoCodecLabel(QWidget* parent) : MLabel(parent) {
  // With a fixed width, names of different lengths do not change the size of the label in its row.
  setFixedWidth(DpiInfo(this).dipToLogicalX(100));
  setClickable(true);
  setText(m_videoCodingFormat.name());
}

// Value and shown name change together here, so the label never shows another codec than it
// returns. No change is reported, which lets loadFrom() use this too; a user's choice is reported
// by the menu handler.
void VideoCodecLabel::setVideoCodingFormat(VideoCodingFormat format) {
  m_videoCodingFormat = format;
  setText(format.name());
}

// Gives code outside this file the title that onCodecLabelClicked() puts on its menu, since
// codecText() is local to the unnamed namespace.
const QString& VideoStreamerOptionsPage::codecMenuTitle() { return codecText(); }

// The base class is complete before the members are made, so the page can already serve as parent
// of its controls, and Qt deletes them with it. The frame rate, resolution and bit rate labels
// start without text, because adjustControls() computes it from the controls.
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
  // The caption keeps its natural size and the stretch at the end of the row takes the spare
  // width, so the codec name stays right beside the caption.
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

  // The codec label is not in this list; its changes are reported by the menu action in
  // onCodecLabelClicked().
  watchForChange({m_implementationSwitch, m_frameRateSlider, m_resolutionSlider});
  connect(m_codecLabel, &MLabel::clicked, this, &VideoStreamerOptionsPage::onCodecLabelClicked);
}

void VideoStreamerOptionsPage::onCodecLabelClicked() {
  auto* menu = new MMenu(codecText(), this);
  for (const VideoCodingFormat& format : VideoCodingFormat::all()) {
    // Undefined is not offered as a choice, though the label can still show it when a loaded
    // config holds it.
    if (format == VideoCodingFormat::Undefined) continue;
    QAction* action = menu->addAction(format.name());
    // The action fires after the loop has moved on, so the lambda keeps its own copy of the
    // format. Naming the page as context ends the connection when the page is destroyed.
    connect(action, &QAction::triggered, this, [this, format] {
      // The label takes the new format before the change is reported, so code that reacts to the
      // report reads the new codec.
      m_codecLabel->setVideoCodingFormat(format);
      onOptionChanged();
    });
  }
  menu->popupIn(this);
}

// Reads the controls and not the profile, so the labels describe edits that are not saved yet.
void VideoStreamerOptionsPage::adjustControls() {
  const bool isExperimental = m_implementationSwitch->isChecked();
  // The switch itself is left out, as it must stay usable to turn the other controls on again. The
  // list type is spelled out because the pointers have different classes and no common type would
  // be deduced.
  for (QWidget* control : std::initializer_list<QWidget*>{m_codecLabel, m_frameRateText, m_frameRateSlider,
                                                          m_resolutionText, m_resolutionSlider, m_bitRateText})
    control->setEnabled(isExperimental);
  const int framesPerSecond = m_frameRateSlider->value();
  // The slider position is a size number, not a pixel count; the config class translates it into
  // width and height.
  const QSize size = VideoStreamerConfig::videoFrameSizeNumberToSize(m_resolutionSlider->value());
  m_frameRateText->setText(frameRateTemplate().arg(framesPerSecond));
  // Each arg() replaces the lowest marker left, so width must come before height: for 1280 by 720,
  // "%1x%2" becomes "1280x%2" and then "1280x720".
  m_resolutionText->setText(resolutionTemplate().arg(size.width()).arg(size.height()));
  // The bit rate is only an estimate for display and is not saved. It depends on codec, frame rate
  // and size, so a change of any of them needs a new pass through this method; the motion of the
  // content is taken as medium.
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

// Starts from the stored config and overwrites just the four settings shown here, so anything else
// the config holds is carried over. Without a profile there is nowhere to write, and the edits
// stay in the controls.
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

// Puts the defaults into the controls only; the profile keeps its settings until save().
// loadFrom() does not refresh the labels or the enabled state itself, hence the explicit
// adjustControls() afterwards.
void VideoStreamerOptionsPage::reset() {
  loadFrom(VideoStreamerConfig());
  adjustControls();
}

}  // namespace video_streamer_impl

#include "media/video_streamer/impl/moc_VideoStreamerOptionsPage.cpp"
