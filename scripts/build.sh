# Shared by run.sh, test.sh and .ci/run, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the given packages that are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; make sure that you have the equivalents of: $*" >&2
    return
  fi
  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}" >&2
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER TARGET
build() {
  # shellcheck disable=SC2046  # the list is meant to be split into words
  install_packages $(grep -v '^#' "$root/scripts/packages.txt")
  cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null
  cmake --build "$root/$2" --target "$3" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# The time server that the tests ask. Installing its package would replace the machine's own time service, so where it is
# missing it is only unpacked, into the build folder.
provide_chronyd() {
  local unpacked=$root/build/chrony
  export PATH=$PATH:/usr/sbin:$unpacked/usr/sbin
  command -v chronyd >/dev/null && return
  install_packages libcap2 libgnutls30 libnettle8 libseccomp2
  mkdir -p "$unpacked"
  as_root apt-get update -qq
  (cd "$unpacked" && apt-get download -qq chrony && dpkg-deb --extract chrony_*.deb .)
}
