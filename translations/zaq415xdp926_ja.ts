<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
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
        <source>No GPIB driver library could be loaded, so the press did not reach the bus.</source>
        <translation>GPIBドライバのライブラリを読み込めなかったため、この操作はバスに届きませんでした。</translation>
    </message>
    <message>
        <source>Then press the button again; to try the panel without a GPIB board, start zaq415xdp926-sim, the same panel on a simulated bench.</source>
        <translation>その後、もう一度ボタンを押してください。GPIBボードなしでパネルを試すには、zaq415xdp926-sim (模擬ベンチ上の同じパネル) を起動してください。</translation>
    </message>
    <message>
        <source>Tried, in this order:</source>
        <translation>試したライブラリ(試した順):</translation>
    </message>
</context>
<context>
    <name>ReplayDepartures</name>
    <message>
        <source>This press departed from the recording being replayed: from there on its calls failed (ERR, EDVR).</source>
        <translation>この操作は再生中の記録から外れました。そこから先の呼び出しは失敗しました (ERR, EDVR)。</translation>
    </message>
</context>
</TS>
