<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>%1
ZAQ-415 / XDP-926 test panel

Licence: MIT
Copyright (c) 2026 the zaq415xdp926 authors

Qt %2
Driver: %3</source>
        <translation>%1
ZAQ-415 / XDP-926 テストパネル

ライセンス: MIT
Copyright (c) 2026 the zaq415xdp926 authors

Qt %2
ドライバ: %3</translation>
    </message>
</context>
<context>
    <name>CommandConsole</name>
    <message>
        <source>Command Console</source>
        <translation>コマンド送受信</translation>
    </message>
    <message>
        <source>Command, escapes \r \n \t \\ \xHH allowed</source>
        <translation>コマンド (エスケープ \r \n \t \\ \xHH を使えます)</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>アドレス(&amp;A):</translation>
    </message>
    <message>
        <source>Co&amp;mmand:</source>
        <translation>コマンド(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>送信(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <translation>送受信(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>受信(&amp;R)</translation>
    </message>
    <message>
        <source>Serial &amp;Poll</source>
        <translation>シリアルポール(&amp;P)</translation>
    </message>
    <message>
        <source>Device &amp;Clear</source>
        <translation>デバイスクリア(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Wait for SRQ</source>
        <translation>SRQ待ち(&amp;W)</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗しました: %1</translation>
    </message>
    <message>
        <source>Not sent: a backslash begins none of the escapes \r \n \t \\ \xHH.</source>
        <translation>送信しませんでした: バックスラッシュの後がエスケープ \r \n \t \\ \xHH のどれでもありません。</translation>
    </message>
    <message>
        <source>The driver library has no %1.</source>
        <translation>ドライバのライブラリに %1 がありません。</translation>
    </message>
    <message>
        <source>Status byte: %1</source>
        <translation>ステータスバイト: %1</translation>
    </message>
    <message>
        <source>Device clear sent.</source>
        <translation>デバイスクリアを送りました。</translation>
    </message>
</context>
<context>
    <name>DeviceScan</name>
    <message>
        <source>Bringing board 0 online</source>
        <translation>ボード0をオンラインにしています</translation>
    </message>
    <message>
        <source>Asking address %1 for a listener</source>
        <translation>アドレス %1 のリスナーを確かめています</translation>
    </message>
</context>
<context>
    <name>DeviceScanBox</name>
    <message>
        <source>No listener answers at addresses %1 to %2.</source>
        <translation>アドレス %1 から %2 に応答するリスナーはありません。</translation>
    </message>
    <message>
        <source>A listener answers at these addresses:</source>
        <translation>次のアドレスでリスナーが応答します:</translation>
    </message>
    <message>
        <source>Address %1</source>
        <translation>アドレス %1</translation>
    </message>
    <message>
        <source> (selected for the ZAQ-415)</source>
        <translation> (ZAQ-415 に選択中)</translation>
    </message>
    <message>
        <source> (selected for the XDP-926)</source>
        <translation> (XDP-926 に選択中)</translation>
    </message>
    <message>
        <source>Find Instruments</source>
        <translation>機器の検索</translation>
    </message>
    <message>
        <source>The driver library has no ibln, so it cannot tell which addresses answer.</source>
        <translation>ドライバのライブラリに ibln がないため、どのアドレスが応答するかを調べられません。</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 が失敗しました: %2</translation>
    </message>
</context>
<context>
    <name>DriverAdvice</name>
    <message>
        <source>Install the NI-488.2-compatible GPIB driver for your board (linux-gpib, for example, provides libgpib.so.0).</source>
        <translation>お使いのボード用のNI-488.2互換GPIBドライバ(たとえば libgpib.so.0 を提供する linux-gpib)をインストールしてください。</translation>
    </message>
    <message>
        <source>Each name is looked up by the system&apos;s library search only: the absolute folders in LD_LIBRARY_PATH, then ldconfig&apos;s cache and the system&apos;s library folders; never the current folder or the program&apos;s own folder. Run ldconfig after installing the driver, or add its folder to LD_LIBRARY_PATH as an absolute path and start the program again.</source>
        <translation>各ライブラリはシステムのライブラリ検索だけで探します。LD_LIBRARY_PATH の絶対パスのフォルダ、次に ldconfig のキャッシュとシステムのライブラリフォルダで、カレントフォルダやプログラムのフォルダは探しません。ドライバのインストール後に ldconfig を実行するか、そのフォルダを絶対パスで LD_LIBRARY_PATH に加えてプログラムを起動し直してください。</translation>
    </message>
    <message>
        <source>Install the NI-488.2-compatible GPIB driver for your board (NI-488.2, for example, provides ni4882.dll), built for this program&apos;s architecture: a 64-bit program needs the 64-bit library.</source>
        <translation>お使いのボード用のNI-488.2互換GPIBドライバ(たとえば ni4882.dll を提供する NI-488.2)を、このプログラムと同じアーキテクチャ用(64ビットのプログラムには64ビットのライブラリ)でインストールしてください。</translation>
    </message>
    <message>
        <source>Each name is looked up in the Windows system folder only, where the driver&apos;s installer puts it; never in the current folder or the program&apos;s own folder.</source>
        <translation>各ライブラリは、ドライバのインストーラが置くWindowsのシステムフォルダだけから読み込み、カレントフォルダやプログラムのフォルダからは読み込みません。</translation>
    </message>
</context>
<context>
    <name>DriverFailure</name>
    <message>
        <source>Tried, in this order:</source>
        <translation>試したライブラリ(試した順):</translation>
    </message>
    <message>
        <source>No GPIB driver library could be loaded, so the press did not reach the bus. %1 Then press the button again; to try the panel without a GPIB board, start zaq415xdp926-sim, the same panel on a simulated bench.</source>
        <translation>GPIBドライバのライブラリを読み込めなかったため、この操作はバスに届きませんでした。%1その後、もう一度ボタンを押してください。GPIBボードなしでパネルを試すには、zaq415xdp926-sim (模擬ベンチ上の同じパネル) を起動してください。</translation>
    </message>
</context>
<context>
    <name>InputWatch</name>
    <message>
        <source>Watch Input Port</source>
        <translation>入力ポートの監視</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Module:</source>
        <translation>機器(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>周期(&amp;P):</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>%1 (GPIB address %2)</source>
        <translation>%1 (GPIBアドレス%2)</translation>
    </message>
    <message>
        <source>Value: %1</source>
        <translation>値: %1</translation>
    </message>
    <message>
        <source>Watching stopped at a failure: %1
Status of the last call: %2</source>
        <translation>失敗したため監視を止めました: %1
最後の呼び出しの状態: %2</translation>
    </message>
    <message>
        <source>%1 reads, %2 changes</source>
        <translation>読み取り %1 回、変化 %2 回</translation>
    </message>
    <message>
        <source>Watching: %1</source>
        <translation>監視中: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>停止しました: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Save What Was Watched</source>
        <translation>監視の記録を保存</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV ファイル (*.csv);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>ProgramAbout</name>
    <message>
        <source>none loaded yet (the first press loads it)</source>
        <translation>まだ読み込んでいません (最初の操作で読み込みます)</translation>
    </message>
    <message>
        <source>none could be loaded</source>
        <translation>どのライブラリも読み込めませんでした</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the simulated bench, replaying %1</source>
        <translation>模擬ベンチ: 記録 %1 の再生</translation>
    </message>
    <message>
        <source>the simulated bench</source>
        <translation>模擬ベンチ</translation>
    </message>
</context>
<context>
    <name>ReplayDepartures</name>
    <message>
        <source>This press departed from the recording being replayed: from there on its calls failed (ERR, EDVR).</source>
        <translation>この操作は再生中の記録から外れました。そこから先の呼び出しは失敗しました (ERR, EDVR)。</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Not Saved</source>
        <translation>保存できませんでした</translation>
    </message>
    <message>
        <source>Could not save to &quot;%1&quot;.
%2</source>
        <translation>「%1」に保存できませんでした。
%2</translation>
    </message>
</context>
<context>
    <name>ZAQ415XDP926</name>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Search for Instruments...</source>
        <translation>機器の検索(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Command Console...</source>
        <translation>コマンド送受信(&amp;C)...</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>ログを保存</translation>
    </message>
    <message>
        <source>Text (*.txt *.log);;All files (*)</source>
        <translation>テキスト (*.txt *.log);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>&amp;Save Log...</source>
        <translation>ログを保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Watch Input Port...</source>
        <translation>入力ポートの監視(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>About &amp;Qt...</source>
        <translation>Qt について(&amp;Q)</translation>
    </message>
</context>
</TS>
