#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the client and the tests need, when missing.
#   bash scripts/install-deps.sh           what the build and the client need
#   bash scripts/install-deps.sh --tests   and what only the test run needs besides
set -euo pipefail

PACKAGES=(
  cmake ninja-build ccache pkg-config g++ git lld
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev qt6-5compat-dev libqt6opengl6-dev qtkeychain-qt6-dev
  libqt6sql6-sqlite qt6-image-formats-plugins qt6-qpa-plugins libqt6svg6
  qt6-translations-l10n
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev libvpx-dev libyuv-dev
  libsqlite3-dev libssl-dev libopus-dev libwebrtc-audio-processing-dev libhunspell-dev libtinyxml2-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  hunspell-en-us hunspell-de-de hunspell-es hunspell-fr hunspell-hu hunspell-ro hunspell-ru hunspell-tr hunspell-uk
  wamerican
  clang libclang-rt-14-dev
  libxss-dev libx11-dev libxcb1-dev libxcb-shm0-dev libxcb-composite0-dev libxcb-xtest0-dev libxcb-damage0-dev
  libpipewire-0.3-dev pipewire-bin gstreamer1.0-pipewire
  gstreamer1.0-plugins-good libgstreamer1.0-dev
  ffmpeg
  xvfb xauth libgl1-mesa-dri
  openbox
  fonts-dejavu-core fonts-noto-color-emoji fonts-mathjax
  fonts-wqy-microhei
  dbus dbus-daemon dbus-session-bus-common
  gnome-keyring libsecret-1-0
  ca-certificates openssl
  locales
)

# The desktop services of a contributor's machine, which the tests must never reach or start
# (their private bus, runtime folder and display are their own): installed here too, so that a
# test that reaches them fails on CI as it would on a desktop.
TEST_PACKAGES=(
  xdg-desktop-portal xdg-desktop-portal-gtk gnome-keyring at-spi2-core
  # GStreamer's plugins as a desktop with a media player or another messenger has them (device
  # providers for Vulkan, DeckLink and UVC cameras among them): the tests link only the plugins
  # they use, and CI sees the rest as a desktop would.
  gstreamer1.0-plugins-bad gstreamer1.0-gl gstreamer1.0-libav gstreamer1.0-nice
)
if [[ "${1:-}" == "--tests" ]]; then
  PACKAGES+=("${TEST_PACKAGES[@]}")
fi

SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi

# One query for all packages: a query per package took seconds at every start.
declare -A installed=()
while read -r name status; do
  [[ "$status" == "install ok installed" ]] && installed["${name%%:*}"]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  [[ -n "${installed[$p]:-}" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The time input's tests run under a 12-hour and a 24-hour clock (LC_TIME of these locales).
LOCALES=(en_US.UTF-8 de_DE.UTF-8)
missing_locales=()
for l in "${LOCALES[@]}"; do
  # locale -a lists "en_US.utf8" for "en_US.UTF-8".
  if ! locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}"; then
    missing_locales+=("$l")
  fi
done
if ((${#missing_locales[@]})); then
  echo "Generating locales: ${missing_locales[*]}"
  for l in "${missing_locales[@]}"; do
    if grep -q "^# *$l UTF-8" /etc/locale.gen; then
      $SUDO sed -i "s/^# *$l UTF-8/$l UTF-8/" /etc/locale.gen
    elif ! grep -q "^$l UTF-8" /etc/locale.gen; then
      echo "$l UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
  done
  $SUDO locale-gen
fi
