#!/usr/bin/env bash
# Installs what Velquor needs to build, run and test on Debian 12, and only
# what is missing. "apt-get update" runs only when something must be installed.
# --tests adds what the tests and benchmarks need, --sanitize the compiler of
# the sanitizer and fuzz builds.
set -euo pipefail

packages=(
  build-essential cmake pkg-config zip
  libwxgtk3.2-dev libwxsqlite3-3.2-dev libsqlite3-dev libgtk-3-dev libx11-dev libxtst-dev
)
for option in "$@"; do
  case "$option" in
    --tests)
      packages+=(
        libgtest-dev libbenchmark-dev libxi-dev libxfixes-dev xvfb xauth xdotool x11-utils x11-apps
        openbox xcompmgr trayer ghostscript poppler-utils imagemagick tk x11-xkb-utils libglib2.0-bin
      )
      ;;
    # clang with its sanitizer and libFuzzer runtimes
    --sanitize) packages+=(clang-14 libclang-rt-14-dev) ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Velquor needs these Debian packages: ${missing[*]}" >&2
  echo "Install them as root:  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
