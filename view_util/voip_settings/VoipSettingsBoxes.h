/*
 * Declares groups that know nothing of where settings are stored: the page hands them a
 * VoipSettings and listens to changed(). saveTo() writes just the fields of its own group, so one
 * object has to pass through all three to be complete.
 */
#pragma once
// The three groups of the VoIP options page; each loads its fields from settings and writes them
// back.
#include "widgets/mgroup_box/MGroupBox.h"

class MCheckBox;
class MSpinBox;

namespace voip_settings {

class VoipSettings;

// Four independent switches; none enables or disables another.
class AudioProcessingBox : public MGroupBox {
  Q_OBJECT

 public:
  explicit AudioProcessingBox(QWidget* parent);

  void loadFrom(const VoipSettings& settings);
  void saveTo(VoipSettings* settings);

  MCheckBox* systemProcessingCheckBox() const { return m_systemProcessing; }
  MCheckBox* echoCancellationCheckBox() const { return m_echoCancellation; }
  MCheckBox* noiseSuppressionCheckBox() const { return m_noiseSuppression; }
  MCheckBox* gainControlCheckBox() const { return m_gainControl; }

 signals:
  void changed();

 private:
  MCheckBox* m_systemProcessing;
  MCheckBox* m_echoCancellation;
  MCheckBox* m_noiseSuppression;
  MCheckBox* m_gainControl;
};

// Packet loss can be edited only while forward error correction is checked, but its value is saved
// either way.
class AudioEncoderBox : public MGroupBox {
  Q_OBJECT

 public:
  explicit AudioEncoderBox(QWidget* parent);

  void loadFrom(const VoipSettings& settings);
  void saveTo(VoipSettings* settings);

  MSpinBox* qualitySpinBox() const { return m_quality; }
  MSpinBox* packetLossSpinBox() const { return m_packetLoss; }
  MCheckBox* forwardErrorCorrectionCheckBox() const { return m_forwardErrorCorrection; }

 signals:
  void changed();

 private slots:
  void onChanged();

 private:
  void createControls();
  void layoutControls();
  void connectControls();

  // The control pointers are null until createControls() has run, so it comes first in the
  // constructor.
  MSpinBox* m_quality = nullptr;
  MSpinBox* m_packetLoss = nullptr;
  MCheckBox* m_forwardErrorCorrection = nullptr;
  QWidget* m_container = nullptr;
};

// Shows milliseconds although VoipSettings counts frames. The two fields limit each other's range
// to keep the minimum below the maximum.
class JitterBufferBox : public MGroupBox {
  Q_OBJECT

 public:
  explicit JitterBufferBox(QWidget* parent);

  void loadFrom(const VoipSettings& settings);
  void saveTo(VoipSettings* settings);

  MSpinBox* minSpinBox() const { return m_min; }
  MSpinBox* maxSpinBox() const { return m_max; }

 signals:
  void changed();

 private:
  void createControls();
  void layoutControls();
  void connectControls();
  // Takes the new minimum, in milliseconds.
  void adjustMaxSpinBoxRange(int value);
  // Takes the new maximum, in milliseconds.
  void adjustMinSpinBoxRange(int value);

  MSpinBox* m_min = nullptr;
  MSpinBox* m_max = nullptr;
};

}  // namespace voip_settings
