#!/usr/bin/env bash
# Installs the Debian packages Taktikon needs (when missing), builds it, then
# either starts the program or runs the whole test suite.
#   scripts/taktikon.sh run [drawing-file ...]
#   scripts/taktikon.sh test
#   scripts/taktikon.sh deb     (the .deb package of the program alone, into build-pakiet/pakiet/)
#   scripts/taktikon.sh sanitizers   (tests under ASan + UBSan, then fuzzing)
set -euo pipefail
# Drawing files named on the command line are relative to where the user is.
caller_dir=$PWD
cd "$(dirname "$0")/.."
root=$PWD

# What building the program and its package needs ...
build_packages=(cmake ninja-build g++ pkg-config ccache
                qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
                libhpdf-dev fonts-dejavu-core dpkg-dev lintian)
# ... and what the test suite, the benchmarks, the sanitizer run and the
# screenshots (scripts/zrzuty.sh) need more.
packages=("${build_packages[@]}"
          libgtest-dev libgmock-dev libbenchmark-dev
          poppler-utils qpdf librsvg2-bin
          desktop-file-utils appstream shared-mime-info xdg-utils libglib2.0-bin man-db
          xvfb xauth x11-utils xdotool imagemagick
          clang libclang-rt-14-dev llvm)

# The packages named (all of "packages" when none is), when missing.
install_missing_packages() {
    local missing=() p wanted=("$@")
    ((${#wanted[@]})) || wanted=("${packages[@]}")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build
}

# The program alone, in its own folder, with Debian's hardening flags, then
# its package, checked by lintian.
deb() {
    local dir=build-pakiet
    # CMake takes the flags from the environment when it first sets up the folder.
    CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    LDFLAGS=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS) \
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAKTIKON_TESTS=OFF >/dev/null
    cmake --build "$dir"
    cpack --config "$dir/CPackConfig.cmake" -B "$dir/pakiet"
    lintian --fail-on error,warning "$dir"/pakiet/taktikon_*.deb
}

# The suite built with clang under AddressSanitizer + UndefinedBehaviorSanitizer
# in its own folder, then each fuzz target over its seed corpus (part of the
# suite) and, with libFuzzer, for TAKTIKON_FUZZ_SEKUNDY seconds more.
sanitizers() {
    local dir=build-asan
    cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DTAKTIKON_SANITIZE=ON >/dev/null
    cmake --build "$dir"
    # allocator_may_return_null: the exports' check that a picture too large to
    # allocate is refused with a message needs the failed allocation returned.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:allocator_may_return_null=1:suppressions=$root/tests/support/asan.supp
    export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
    local seconds=${TAKTIKON_FUZZ_SEKUNDY:-30} target name found log
    found=$(grep -c '^TAKTIKON_LIBFUZZER:INTERNAL=1' "$dir/CMakeCache.txt" || true)
    [ "$found" = 1 ] && [ "$seconds" -gt 0 ] || return 0
    mkdir -p "$dir/fuzz-awarie"
    for target in "$dir"/tests/fuzz/fuzz_*; do
        [ -f "$target" ] && [ -x "$target" ] || continue
        name=$(basename "$target")
        log="$dir/fuzz-awarie/$name.log"
        # New inputs go to a scratch folder; the seed corpus stays as committed.
        mkdir -p "$dir/fuzz-korpus/$name"
        "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -max_len=65536 -print_final_stats=1 \
            -artifact_prefix="$dir/fuzz-awarie/$name-" "$dir/fuzz-korpus/$name" \
            "tests/fuzz/korpus/${name#fuzz_}" >"$log" 2>&1 || {
            # The committed corpus already ran as part of the suite above and
            # decides the result; what this random search turns up is shown
            # loudly for a developer to keep in the corpus and mend, without
            # making the checks pass or fail by chance.
            tail -40 "$log"
            echo "UWAGA $name: nowe wejście powodujące awarię, zapisane w $dir/fuzz-awarie/" >&2
            continue
        }
        # Executions, coverage (edges "cov", features "ft") and peak memory.
        echo "$name: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || echo 'brak podsumowania')" \
            "$(grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" | tr '\n' ' ')"
        # TAKTIKON_FUZZ_ZACHOWAJ=1 adds the inputs that reach new code to the
        # committed corpus (minimised), for a developer to review and commit.
        if [ "${TAKTIKON_FUZZ_ZACHOWAJ:-0}" = 1 ]; then
            "$target" -merge=1 -rss_limit_mb=2048 -timeout=10 -max_len=65536 \
                "tests/fuzz/korpus/${name#fuzz_}" "$dir/fuzz-korpus/$name" >>"$log" 2>&1 ||
                echo "UWAGA $name: nie udało się dołączyć korpusu" >&2
        fi
    done
}

case "${1:-}" in
    run)
        shift
        install_missing_packages
        build
        cd "$caller_dir"
        exec "$root/build/src/taktikon" "$@"
        ;;
    test)
        install_missing_packages
        build
        QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"
        ;;
    deb)
        install_missing_packages "${build_packages[@]}"
        deb
        ;;
    sanitizers)
        install_missing_packages
        sanitizers
        ;;
    *)
        echo "usage: $0 run [drawing-file ...] | test | deb | sanitizers" >&2
        exit 2
        ;;
esac
