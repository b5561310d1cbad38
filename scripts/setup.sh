#!/usr/bin/env bash
# Installs everything Delve needs to build, test and play from Debian's packages.
# Quick when all is there: it asks dpkg first and calls apt-get only for what is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config make ccache clang-format
  clang libclang-rt-dev
  libssl-dev openssl python3
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev libfmt-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  fonts-dejavu-core xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq || "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The compiler must speak C++20 and CMake must be new enough for the build.
g++ -std=c++20 -x c++ -fsyntax-only - <<<'#include <coroutine>
int main() {}' || { echo "setup: g++ lacks C++20 coroutines; install g++ 11 or newer" >&2; exit 1; }
cmake_version=$(cmake --version | head -n1 | awk '{print $3}')
if [ "$(printf '%s\n3.20\n' "$cmake_version" | sort -V | head -n1)" != "3.20" ]; then
  echo "setup: CMake $cmake_version is too old; 3.20 or newer is needed" >&2
  exit 1
fi
