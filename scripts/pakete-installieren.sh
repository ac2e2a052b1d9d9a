#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Lumenvia needs.
# Packages already present are left alone; nothing is asked interactively.
set -euo pipefail

PAKETE=(
  g++ cmake ninja-build
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-multimedia-dev qt6-svg-dev qt6-pdf-dev
  libsqlite3-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  gstreamer1.0-tools gstreamer1.0-x
  xvfb xauth x11-xserver-utils fonts-dejavu-core fonts-symbola
  libreoffice-impress-nogui pulseaudio ffmpeg imagemagick xdotool xclip openbox
)

fehlend=()
for p in "${PAKETE[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    fehlend+=("$p")
  fi
done

if [ ${#fehlend[@]} -eq 0 ]; then
  echo "Alle Pakete sind vorhanden."
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installiere: ${fehlend[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${fehlend[@]}" </dev/null
