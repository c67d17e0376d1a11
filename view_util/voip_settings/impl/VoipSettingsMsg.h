/*
 * Declares the captions as functions rather than global strings, so that a text is built when it
 * is first asked for and not during static initialisation, whose order across source files isn't
 * fixed.
 */
#pragma once
#include <QString>

namespace voip_settings {
namespace Msg {

const QString& voipSettings();
const QString& audioProcessing();
const QString& enableSystemProcessing();
const QString& enableEchoCancellation();
const QString& enableNoiseSuppression();
const QString& enableGainControl();
const QString& audioEncoder();
const QString& qualityLevel();
const QString& forwardErrorCorrection();
const QString& packetLoss();
const QString& jitterBuffer();
const QString& minBufferLength();
const QString& maxBufferLength();

}  // namespace Msg
}  // namespace voip_settings
