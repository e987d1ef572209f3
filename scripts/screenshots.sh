#!/bin/sh
# Pictures of the windows for the README: builds the screenshot tool and
# runs it under Xvfb (the real xcb platform, no window manager).
#   sh scripts/screenshots.sh [SCALE [FOLDER]]   (default 1 and docs/)
# SCALE is the Qt scale factor: 2 gives the 200 % pictures used to judge
# readability on a high-DPI screen (write them outside docs/).
set -eu
cd "$(dirname "$0")/.."
SCALE=${1:-1}
FOLDER=${2:-docs}
BUILD=build-shot
DISPLAY_NUM=:71

cmake -S . -B $BUILD -DCMAKE_BUILD_TYPE=Release -DORVALIS_TOOLS=ON >/dev/null
cmake --build $BUILD -j"$(nproc)" --target orvalis-screenshots >/dev/null
mkdir -p "$FOLDER"

# A 1280x800 desktop at the scale factor: the windows get the same room.
ECRAN=$(awk -v s="$SCALE" 'BEGIN { printf "%dx%d", 1280 * s, 800 * s }')
Xvfb $DISPLAY_NUM -screen 0 "${ECRAN}x24" -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null' EXIT
sleep 1

DISPLAY=$DISPLAY_NUM QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$SCALE \
    $BUILD/tools/screenshots/orvalis-screenshots "$FOLDER"
ls "$FOLDER"/*.png
