#!/bin/sh
# Installs the Debian packages that building and testing need, when missing.
set -e
PACKAGES="cmake g++ make qt6-base-dev qt6-translations-l10n xvfb xdotool lintian pandoc libsimpleini-dev libfontconfig-dev googletest libgtest-dev
libbenchmark-dev locales fonts-liberation libgl-dev desktop-file-utils appstream dpkg-dev
clang-14 libclang-rt-14-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev liberfa-dev libhowardhinnant-date-dev tzdata
at-spi2-core python3-pyatspi dbus-daemon iso-codes libreoffice-calc-nogui
kstars-data stellarium-data qt6-l10n-tools python3-astropy python3-icalendar poppler-utils"
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
