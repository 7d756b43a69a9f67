#!/usr/bin/env bash
# Configures and builds VIDORA in the folder given (default: build), incrementally: everything, or
# only the target named by VIDORA_CIBLE.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
dossier="${1:-$racine/build}"
shift || true
# Built as root (through sudo) in a tree that a user owns, the build folder would be root's, and
# that user's next build would fail on it.
proprietaire="$(stat -c %U "$racine")"
if [ "$(id -u)" -eq 0 ] && [ "$proprietaire" != root ]; then
  cat >&2 <<EOF
This source tree belongs to $proprietaire: building it as root would leave in it files that
$proprietaire cannot replace. Run this command as $proprietaire, without sudo (what is missing is
installed through sudo all the same).
EOF
  exit 1
fi
if [ "$(id -u)" -ne 0 ] && [ -d "$dossier" ] && [ -n "$(find "$dossier" -user 0 -print -quit)" ]; then
  cat >&2 <<EOF
The build folder $dossier holds files of root (a build run with sudo made them), which you
cannot replace. Give them back to yourself, then run this command again:
  sudo chown -R $(id -un): '$dossier'
EOF
  exit 1
fi
# A new folder is made for Ninja; one already configured (by plain cmake, say) keeps the generator
# it was made with, which CMake cannot change in place.
generateur=()
[ -f "$dossier/CMakeCache.txt" ] || generateur=(-G Ninja)
if ! cmake -S "$racine" -B "$dossier" "${generateur[@]}" "$@" >/dev/null; then
  cat >&2 <<EOF
CMake could not configure the build folder $dossier (see its message above).
If that folder was made elsewhere (another source folder, machine or CMake), remove it and run
this command again:
  rm -rf '$dossier'
EOF
  exit 1
fi
cible=()
[ -n "${VIDORA_CIBLE:-}" ] && cible=(--target "$VIDORA_CIBLE")
cmake --build "$dossier" -j"$(nproc)" "${cible[@]}"
