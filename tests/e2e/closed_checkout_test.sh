#!/bin/sh
# The permission cases as a newcomer's machine meets them: the checkout, with the program and the
# tests, in a folder that only its owner may enter (as a clone in root's home), under a name with
# a space and a non-ASCII letter; TMPDIR a folder of the owner's own; no XDG_RUNTIME_DIR; a HOME
# that nobody, not even root, can write.
# usage: closed_checkout_test.sh <zentiq> <wholefile_test> <e2e_test>
set -eu
closed=$(mktemp -d) # mode 0700
trap 'chmod -R u+rwx "$closed"; rm -rf "$closed"' EXIT
build="$closed/Zentiq checkout ü/build"
mkdir -p "$build" "$closed/tmp"
cp "$1" "$2" "$3" "$build/"
cd "$build"

if [ "$(id -u)" -eq 0 ]; then
    if setpriv --reuid=nobody --regid=nogroup --clear-groups -- test -x "$build"; then
        echo "closed_checkout_test: the user nobody can enter $closed; it must be closed to other users" >&2
        exit 1
    fi
else
    echo "closed_checkout_test: not root, so the permission cases run as $(id -un), as they would in a plain checkout"
fi

export TMPDIR="$closed/tmp" ZENTIQ_TEST_PROGRAM="$build/zentiq" HOME=/proc/zentiq-home-unwritable
unset XDG_RUNTIME_DIR
status=0
./wholefile_test uses || status=1
./e2e_test readOnlySettingsStillShowTheClock || status=1
exit $status
