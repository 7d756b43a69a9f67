#!/usr/bin/env bash
# Sets up, builds and starts VIDORA. On a machine without a display it starts a virtual one.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
affichage=virtuel
case "${QT_QPA_PLATFORM:-}" in
  offscreen* | minimal* | vnc* | eglfs* | linuxfb*) affichage=aucun ;; # needs no display server
esac
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "$affichage" = virtuel ] && affichage=ecran
# Xvfb only for a start that needs a virtual display.
supplements=()
[ "$affichage" = virtuel ] && supplements=(xvfb xauth)
"$racine/scripts/setup.sh" "${supplements[@]}"
# The program alone: the tests and the benchmark are built by test.sh and build.sh.
VIDORA_CIBLE=vidora-app "$racine/scripts/build.sh" "$racine/build"
programme="$racine/build/vidora"
if [ "$affichage" = virtuel ]; then
  # The display is told so that one can look at it (a screen capture, a VNC server, an
  # accessibility client).
  exec xvfb-run -a -s "-screen 0 1024x768x24" \
    sh -c 'echo "No display: VIDORA runs on the virtual display $DISPLAY (Xvfb, XAUTHORITY=$XAUTHORITY)." >&2; exec "$0"' \
    "$programme"
fi
exec "$programme"
