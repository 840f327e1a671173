#!/usr/bin/env bash
# The tree's translation is whole and up to date: lupdate run afresh over the sources leaves the
# .ts as it is, and every text in it has its translation.
# Usage: check-translations.sh LUPDATE TS_FILE SOURCE_ROOT SOURCE...
set -uo pipefail
lupdate=$1 ts=$2 root=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/fresh.ts"
"$lupdate" -silent -tr-function-alias QT_TRANSLATE_NOOP+=TEXT_NOOP -locations none -no-obsolete \
    -I "$root" "$@" -ts "$work/fresh.ts" || exit 1
failed=0
if ! diff -u "$ts" "$work/fresh.ts"; then
    echo "FAILED: $ts is not up to date with the sources (cmake --build BUILD --target update_translations)" >&2
    failed=1
fi
if grep -n -B2 'type="unfinished"' "$work/fresh.ts"; then
    echo "FAILED: the texts above have no translation in $ts" >&2
    failed=1
fi
[ $failed = 0 ] && echo "ok: every text is translated, and the .ts is up to date"
exit $failed
