# Shared set-up of tools/run and tools/test: packages, configure, build.
# Sourced, not run.
set -euo pipefail

RV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# RV_SANITIZE=1: a build of its own with AddressSanitizer and UBSan.
RV_SANITIZE=${RV_SANITIZE:-0}
if [ "$RV_SANITIZE" = 1 ]; then
    RV_BUILD=${RV_BUILD:-$RV_ROOT/build-sanitize}
    # The first report ends the program that made it, build-time tools and
    # tests alike. Leak reports are off: Qt, fontconfig and WebKit keep
    # caches for the life of the process.
    export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
else
    RV_BUILD=${RV_BUILD:-$RV_ROOT/build}
fi

RV_PACKAGES=(
    cmake g++ make pkg-config
    qtbase5-dev qtbase5-private-dev qttools5-dev qttools5-dev-tools libqt5webkit5-dev
    libhunspell-dev zlib1g-dev hunspell-en-us hunspell-de-de qttranslations5-l10n
    libjs-jquery xvfb xauth xdotool
    clang libclang-rt-14-dev clang-format
)

rv_install_packages() {
    local missing=()
    local pkg
    for pkg in "${RV_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

rv_build() {
    if [ ! -f "$RV_BUILD/CMakeCache.txt" ]; then
        local sanitize=OFF
        [ "$RV_SANITIZE" = 1 ] && sanitize=ON
        cmake -S "$RV_ROOT" -B "$RV_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRV_SANITIZE=$sanitize
    fi
    # Build jobs: RV_JOBS, else one per core.
    cmake --build "$RV_BUILD" --parallel "${RV_JOBS:-$(nproc)}" "$@"
}

rv_install_packages
