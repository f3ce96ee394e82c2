#!/bin/sh
# Rebuilds the Windows executables that the version-lookup tests read:
#   tests/about/version/fixtures/versioned.exe    with the version resource of tools/pe-fixture.rc
#   tests/about/version/fixtures/unversioned.exe  the same program without any resource
# Needs Debian's mingw-w64 (apt-get install --no-install-recommends mingw-w64). The results are
# committed, so building and testing need no cross toolchain.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out="$here/../tests/about/version/fixtures"
prefix=${MINGW_PREFIX:-x86_64-w64-mingw32}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# No C library, no unwind tables, no compiler notes and stripped: a few KB that hold only
# headers, code and the resource.
cflags="-Os -nostdlib -s -fno-ident -fno-asynchronous-unwind-tables -Wl,--entry=start -Wl,--no-insert-timestamp"

"$prefix-windres" -O coff -o "$work/version.o" "$here/pe-fixture.rc"
mkdir -p "$out"
# shellcheck disable=SC2086
"$prefix-gcc" $cflags -o "$out/versioned.exe" "$here/pe-fixture.c" "$work/version.o"
# shellcheck disable=SC2086
"$prefix-gcc" $cflags -o "$out/unversioned.exe" "$here/pe-fixture.c"
ls -l "$out/versioned.exe" "$out/unversioned.exe"
