# Sourced by the scripts: makes sure the Debian packages that the build, the
# tests and the benchmarks need are there, installing the missing ones when
# run as root, else naming them and stopping.
PACKAGES=(cmake ninja-build make g++ clang libclang-rt-14-dev re2c bison libgtest-dev libgmock-dev libbenchmark-dev wordpress)
missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
  else
    echo "missing packages: ${missing[*]}" >&2
    echo "install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi
JOBS=$(nproc)
