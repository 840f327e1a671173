#!/usr/bin/env bash
# The system's reasons (the loader's dlerror, strerror) come in the user's language, as the
# programs' own texts do: from the C library's message catalogue, chosen by LC_ALL, LC_MESSAGES or
# LANG. A Japanese locale is built for the run in a folder of its own (LOCPATH), so the machine's
# own locales are not needed.
# Usage: system_reasons_language_test.sh PANEL SIM_PANEL
set -uo pipefail
panel=$1 sim=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/locales"
if ! localedef -i ja_JP -f UTF-8 "$work/locales/ja_JP.UTF-8" 2>"$work/localedef.err"; then
    echo "no Japanese locale can be built here (package locales): skipped"
    cat "$work/localedef.err"
    exit 77
fi
failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}

# run SETTING... -- PROGRAM WORDS...: standard output and error together in $work/said.
run() {
    local setting=()
    while [ "$1" != -- ]; do
        setting+=("$1")
        shift
    done
    shift
    env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE LOCPATH="$work/locales" LD_LIBRARY_PATH= \
        "${setting[@]}" "$@" >"$work/said" 2>&1 </dev/null
}

# Cases, '|'-separated: the language's variables, the program and its words, a reason as the
# system says it in that language, and the same reason in English, which must not show.
while IFS='|' read -r setting program words japanese english; do
    read -ra setting <<<"$setting"
    read -ra words <<<"$words"
    [ "$program" = sim ] && program=$sim || program=$panel
    run "${setting[@]}" -- "$program" "${words[@]}"
    case="${setting[*]} $(basename "$program") ${words[*]}"
    grep -qF "$japanese" "$work/said" || fail "$case: no '$japanese' in: $(cat "$work/said")"
    grep -qF "$english" "$work/said" && fail "$case: the English reason '$english' in: $(cat "$work/said")"
done <<CASES
LANG=ja_JP.UTF-8|panel|--check|共有オブジェクトファイルを開けません|cannot open shared object file
LC_MESSAGES=ja_JP.UTF-8 LANG=C.UTF-8|panel|--check|共有オブジェクトファイルを開けません|cannot open shared object file
LANG=ja_JP.UTF-8|panel|--log $work/none/panel.log|そのようなファイルやディレクトリはありません|No such file
LC_ALL=ja_JP.UTF-8|sim|--log $work|ディレクトリです|Is a directory
LANG=ja_JP.UTF-8|sim|--trace $work/none/bench.trace|そのようなファイルやディレクトリはありません|No such file
LANG=ja_JP.UTF-8|panel|--trace $work --check|ディレクトリです|Is a directory
CASES

# In English the reasons stay English.
run LANG=C.UTF-8 -- "$panel" --check
grep -qF 'cannot open shared object file: No such file or directory' "$work/said" ||
    fail "in English: $(cat "$work/said")"
run LC_ALL=C.UTF-8 LANG=ja_JP.UTF-8 -- "$sim" --log "$work"
grep -qF 'Is a directory' "$work/said" || fail "LC_ALL=C.UTF-8 before LANG: $(cat "$work/said")"

[ $failed = 0 ] && echo "ok: the system's reasons come in the user's language"
exit $failed
