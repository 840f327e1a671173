<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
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
    <name>ReplayDepartures</name>
    <message>
        <source>This press departed from the recording being replayed: from there on its calls failed (ERR, EDVR).</source>
        <translation>この操作は再生中の記録から外れました。そこから先の呼び出しは失敗しました (ERR, EDVR)。</translation>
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
</context>
</TS>
