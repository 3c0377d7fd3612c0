# Sourced by the other scripts. It leaves them in the project's root folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the named Debian packages that are missing.
need() {
  local missing=() package sudo=()
  for package; do
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...] builds the targets, or everything, in that preset's tree.
build() {
  local preset=$1
  shift
  need cmake ninja-build g++ googletest
  case $preset in
    sanitized) need locales ;;
    windows) need g++-mingw-w64-x86-64-posix ;;
    linux) need libmono-2.0-dev mono-mcs mono-runtime libbenchmark-dev ;;
  esac
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "build/$preset" --target "${@:-all}"
}
