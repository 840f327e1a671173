#!/usr/bin/env bash
# The real panel started with no driver to be found, on a virtual X screen: a press of 0(V)出力
# shows the message that none loaded (once on standard error too), and after the box is closed
# the window is still there. The bench's library is then linked as libgpib.so.0 into the folder
# LD_LIBRARY_PATH names, and the one press after that reaches the bench without a restart and logs
# as a first press does.
# Usage: driver_installed_later_test.sh PANEL GPIB_SIM_LIBRARY
set -uo pipefail
panel=$1 bench=$2
source "$(dirname "$0")/virtual_screen.sh"
start_virtual_screen || exit 1

mkdir -p "$work/driver" "$work/elsewhere"
log="$work/panel.log" err="$work/panel.err"
(cd "$work/elsewhere" && exec env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C.UTF-8 \
    QT_QPA_PLATFORM=xcb LD_LIBRARY_PATH="$work/driver" "$panel" --log "$log") 2>"$err" &
panel_pid=$!
fail() {
    echo "FAILED: $*" >&2
    cat "$err" >&2
    exit 1
}
windows() { xdotool search --onlyvisible --name 'ZAQ-415' 2>/dev/null; }
ended() { ! kill -0 "$panel_pid" 2>/dev/null; }
reports() { grep -c 'No GPIB driver library could be loaded' "$err"; }
done_line='初期設定開始・・・STA:&H100< CMPL > err:&H0・・完了'

window=$(panel_window)
[ -n "$window" ] || fail "no window"
# A click that comes before the window takes input is lost: press until the panel answers.
tries=0
until [ "$(reports)" -ge 1 ]; do
    ((++tries > 15)) || ended && fail "the press was not answered"
    press_zero_output "$window"
    wait_for 2 eval '[ "$(reports)" -ge 1 ]'
done
wait_for 30 eval '[ "$(windows | wc -l)" -ge 2 ]' || fail "no message box"
xdotool key --window "$(windows | grep -vx "$window" | head -1)" Return 2>/dev/null
wait_for 30 eval '[ "$(windows | wc -l)" -eq 1 ]' || fail "the box stayed"
sleep 0.5
ended && fail "the panel ended after the box"
[ "$(windows)" = "$window" ] || fail "the window is gone"
grep -q 'STA:&H8000< ERR > err:EDVR<DOS Error>・・失敗' "$log" || fail "no failed press in the log"

ln -s "$bench" "$work/driver/libgpib.so.0"
# The window has answered a press, so one press now is the next press: it must reach the driver.
press_zero_output "$window"
wait_for 30 eval 'grep -q "終了処理開始" "$log" || [ "$(reports)" -gt 1 ]'
[ "$(reports)" -eq 1 ] || fail "the press after the driver came did not reach it"
# That press logs as the first press of a run does, from its addresses to its close.
after_failure=$(sed -n '/・・失敗/,$p' "$log" | tail -n +2 | tr -d '\r')
expected_press="
ZAQ-415 GPIB ADDRESS = 1
パソコン GPIB ADDRESS = 0
$done_line
タイムアウト設定・・・・・完了
インターフェースクリアを発行・・・・・完了
CH0のDA出力範囲 : 0V～+10V
CH1のDA出力範囲 : 0V～+10V
CH０のDA出力範囲の設定・・・
電圧範囲設定コマンド「:CONF:OUT CH0,P10,V11」
CH１のDA出力範囲の設定・・・
電圧範囲設定コマンド「:CONF:OUT CH1,P10,V11」

CH０に 0(mV) 出力・・・
電圧出力コマンド「:OUT CH0,0」
CH１に 0(mV) 出力・・・
電圧出力コマンド「:OUT CH1,0」
終了処理開始・・・STA:&H100< CMPL > err:&H0"
[ "$after_failure" = "$expected_press" ] || fail "the press after the driver came logged:
$after_failure"
sleep 0.5
[ "$(windows | wc -l)" -eq 1 ] || fail "a box came after the press that reached the driver"
[ "$(reports)" -eq 1 ] || fail "standard error has the message $(reports) times, not once"
kill "$panel_pid"
wait "$panel_pid"
panel_pid=
echo "ok: the window stayed after the message, and the one press after the driver came reached it"
