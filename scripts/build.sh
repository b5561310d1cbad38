#!/usr/bin/env bash
# Configures and builds Delve into build/ (or $DELVE_BUILD_DIR), with as many
# compile jobs as there are cores (or $DELVE_JOBS, on a machine shared with others).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DELVE_BUILD_DIR:-$root/build}
jobs=${DELVE_JOBS:-$(nproc 2>/dev/null || echo 2)}
generator=()
if command -v ninja >/dev/null 2>&1 && [ ! -f "$build/Makefile" ]; then generator=(-G Ninja); fi

# ccache, when installed, hands back the objects of an unchanged compile, so a
# build of sources compiled before (the build folder wiped and made again, a
# branch switched back to) costs seconds instead of minutes. Debug information
# holds the folders' paths, so hits need the same checkout and build folder.
# The cache lives outside the checkout. The settings travel inside the launcher,
# so `cmake --build` or `ninja` run by hand use the same cache as this script.
# Without ccache the launcher is cleared, so a build folder configured while it
# was installed keeps working after it is removed. CCACHE_DISABLE=1 skips it;
# a launcher of your own (-DCMAKE_CXX_COMPILER_LAUNCHER=... or the variable of
# that name in the environment) wins.
launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=
if [ -n "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
  launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER
elif ccache=$(command -v ccache 2>/dev/null); then
  cache_dir=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/delve-ccache}
  mkdir -p "$cache_dir"
  if [ -z "${CCACHE_DIR:-}" ] && ! grep -qs '^max_size' "$cache_dir/ccache.conf"; then
    # Our own cache: a normal and a sanitizer build take about 0.25 GB of it
    # compressed, so this holds many of them. A cache the user named keeps the
    # size the user gave it.
    CCACHE_DIR=$cache_dir "$ccache" --max-size=4G >/dev/null
  fi
  # The precompiled headers are new files on every clean build and carry the
  # compile's macros; these let ccache still match the objects that use them.
  sloppiness=pch_defines,time_macros,include_file_mtime,include_file_ctime
  # Depend mode reads the include list the compiler writes anyway instead of
  # running the preprocessor once more on every miss: that halves what a build
  # with an empty cache (CI on a fresh machine) pays for ccache, to about 4%.
  launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=$(command -v env);CCACHE_DIR=$cache_dir;CCACHE_SLOPPINESS=$sloppiness;CCACHE_DEPEND=1;$ccache"
fi

cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE="${DELVE_BUILD_TYPE:-RelWithDebInfo}" "$launcher" "$@" >/dev/null
cmake --build "$build" --parallel "$jobs"
