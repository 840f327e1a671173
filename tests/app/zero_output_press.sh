# Sourced by the tests that press 0(V)出力 once on the simulated bench (the ZAQ-415 at address 1):
# writes what the press leaves in $work: expected.log, its log with CR LF line ends, and
# expected.calls, its calls (each trace line without its number, times and thread).
printf '%s\r\n' '' 'ZAQ-415 GPIB ADDRESS = 1' 'パソコン GPIB ADDRESS = 0' \
    '初期設定開始・・・STA:&H100< CMPL > err:&H0・・完了' 'タイムアウト設定・・・・・完了' \
    'インターフェースクリアを発行・・・・・完了' 'CH0のDA出力範囲 : 0V～+10V' \
    'CH1のDA出力範囲 : 0V～+10V' 'CH０のDA出力範囲の設定・・・' \
    '電圧範囲設定コマンド「:CONF:OUT CH0,P10,V11」' 'CH１のDA出力範囲の設定・・・' \
    '電圧範囲設定コマンド「:CONF:OUT CH1,P10,V11」' '' 'CH０に 0(mV) 出力・・・' \
    '電圧出力コマンド「:OUT CH0,0」' 'CH１に 0(mV) 出力・・・' '電圧出力コマンド「:OUT CH1,0」' \
    '終了処理開始・・・STA:&H100< CMPL > err:&H0' >"$work/expected.log"
cat >"$work/expected.calls" <<'CALLS'
ibdev(0, 0, 0, 11, 1, 2061) = 16 ibsta=0x0100 iberr=0 ibcntl=0
ibeos(16, 1034) = 256 ibsta=0x0100 iberr=0 ibcntl=0
ibconfig(0, 7, 0) = 256 ibsta=0x0100 iberr=0 ibcntl=0
ibconfig(0, 12, 1) = 256 ibsta=0x0100 iberr=0 ibcntl=0
ibconfig(0, 13, 1) = 256 ibsta=0x0100 iberr=0 ibcntl=0
ibdev(0, 1, 0, 11, 1, 2061) = 17 ibsta=0x0100 iberr=0 ibcntl=0
ibeos(17, 1034) = 256 ibsta=0x0100 iberr=0 ibcntl=0
ibconfig(17, 6, 1) = 256 ibsta=0x0100 iberr=0 ibcntl=0
ibtmo(17, 12) = 256 ibsta=0x0100 iberr=0 ibcntl=0
ibsic(0) = 304 ibsta=0x0130 iberr=0 ibcntl=0
ibwrt(17, ":CONF:OUT CH0,P10,V11", 21) = 256 ibsta=0x0100 iberr=0 ibcntl=21
ibwrt(17, ":CONF:OUT CH1,P10,V11", 21) = 256 ibsta=0x0100 iberr=0 ibcntl=21
ibwrt(17, ":OUT CH0,0", 10) = 256 ibsta=0x0100 iberr=0 ibcntl=10
ibwrt(17, ":OUT CH1,0", 10) = 256 ibsta=0x0100 iberr=0 ibcntl=10
ibonl(16, 0) = 256 ibsta=0x0100 iberr=0 ibcntl=0
ibonl(17, 0) = 256 ibsta=0x0100 iberr=0 ibcntl=0
CALLS
