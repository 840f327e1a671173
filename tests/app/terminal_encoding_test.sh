#!/usr/bin/env bash
# Both programs' messages in a Japanese locale whose encoding is EUC-JP, made for the test with
# localedef: a refusal, --help and a tool's steps come in EUC-JP, as the terminal reads them, while
# a reply's bytes on standard output stay exactly as they came. In ja_JP.UTF-8 the same texts are
# UTF-8. Skipped (77) where no such locale can be made.
# Usage: terminal_encoding_test.sh PANEL SIM_PANEL
set -uo pipefail
panel=$1 sim=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/locales"
if ! localedef -c -i ja_JP -f EUC-JP "$work/locales/ja_JP.eucJP" >/dev/null 2>&1 ||
    ! LOCPATH="$work/locales" LC_ALL=ja_JP.eucJP locale charmap 2>/dev/null | grep -qx EUC-JP; then
    echo "skipped: no EUC-JP locale can be made here (localedef, ja_JP and EUC-JP are needed)"
    exit 77
fi
export QT_QPA_PLATFORM=no-window-system LOCPATH="$work/locales"
unset LC_ALL LANGUAGE LC_MESSAGES LC_CTYPE

failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}

# in_euc_jp FILE: FILE is EUC-JP text holding Japanese (not ASCII alone, not UTF-8).
in_euc_jp() {
    iconv -f EUC-JP -t UTF-8 "$1" >"$1.utf8" 2>/dev/null && ! cmp -s "$1" "$1.utf8" &&
        ! iconv -f UTF-8 -t UTF-8 "$1" >/dev/null 2>&1
}

for program in "$panel" "$sim"; do
    name=$(basename "$program")
    LANG=ja_JP.eucJP "$program" --bogus 2>"$work/refusal" >/dev/null
    in_euc_jp "$work/refusal" || fail "$name --bogus: not EUC-JP: $(od -c "$work/refusal" | head -3)"
    grep -q '不明なオプション: "--bogus"' "$work/refusal.utf8" ||
        fail "$name --bogus: $(cat "$work/refusal.utf8")"
    LANG=ja_JP.UTF-8 "$program" --bogus 2>"$work/refusal-utf8" >/dev/null
    cmp -s "$work/refusal-utf8" "$work/refusal.utf8" || fail "$name --bogus: UTF-8 differs: $(cat "$work/refusal-utf8")"

    LANG=ja_JP.eucJP "$program" --help >"$work/help"
    in_euc_jp "$work/help" || fail "$name --help: not EUC-JP"
    LANG=ja_JP.UTF-8 "$program" --help >"$work/help-utf8"
    cmp -s "$work/help-utf8" "$work/help.utf8" || fail "$name --help: not the UTF-8 help converted"
done

# A reply's bytes stay as they came, beside steps in EUC-JP: a reply of UTF-8 bytes, which a
# conversion would change.
LANG=ja_JP.eucJP "$sim" --reply '5=\xE3\x81\x82' --query 5 '?' >"$work/reply" 2>"$work/steps"
status=$?
[ "$status" = 0 ] || fail "--query: status $status: $(cat "$work/steps")"
in_euc_jp "$work/steps" || fail "--query: steps not EUC-JP: $(cat "$work/steps")"
[ "$(od -An -tx1 "$work/reply" | tr -d ' \n')" = e38182 ] || fail "--query: reply $(od -An -tx1 "$work/reply")"
LANG=ja_JP.eucJP "$sim" --query 2 ':INPUT? BYTE0' 2>/dev/null | cmp -s - <(printf 'IN0\r\n') ||
    fail "--query: the reply changed"

[ $failed = 0 ] && echo "ok: messages in EUC-JP where the locale says so, replies as they came"
exit $failed
