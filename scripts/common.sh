# What the scripts share. It is sourced, and all its output goes to standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
source_folders=(behaviours bench console host platform tests)
build_packages=(g++ cmake ninja-build libtomlplusplus-dev libcli11-dev libfmt-dev)

# need PACKAGE...: installs the Debian packages that are missing. Elsewhere they are the user's to provide.
need() {
  command -v dpkg-query >/dev/null || return 0
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq </dev/null
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
} >&2

# build PRESET TARGET
build() {
  [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1"
  cmake --build "$root/build/$1" --parallel "$jobs" --target "$2"
} >&2
