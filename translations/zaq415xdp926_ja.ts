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
    <name>BenchLibrary</name>
    <message>
        <source>%1; GPIB_SIM_OPTIONS is refused: every GPIB call fails as with no board (ENEB)</source>
        <translation>%1。GPIB_SIM_OPTIONS を受け付けません: GPIBの呼び出しはすべて、ボードがないときと同じく失敗します(ENEB)</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>引用符が閉じていません</translation>
    </message>
</context>
<context>
    <name>BenchSteering</name>
    <message>
        <source>Steer the Bench</source>
        <translation>ベンチの操作</translation>
    </message>
    <message>
        <source>Changes:</source>
        <translation>変更:</translation>
    </message>
    <message>
        <source>%1 (GPIB address %2)</source>
        <translation>%1 (GPIBアドレス%2)</translation>
    </message>
    <message>
        <source>Input lines:</source>
        <translation>入力ライン:</translation>
    </message>
    <message>
        <source>Inputs follow outputs</source>
        <translation>入力を出力に追従させる</translation>
    </message>
    <message>
        <source>On the bus</source>
        <translation>バスに接続</translation>
    </message>
    <message>
        <source>Request Service</source>
        <translation>サービス要求</translation>
    </message>
    <message>
        <source>Status byte:</source>
        <translation>ステータスバイト:</translation>
    </message>
    <message>
        <source>Next call</source>
        <translation>次の呼び出し</translation>
    </message>
    <message>
        <source>Make It Fail</source>
        <translation>失敗させる</translation>
    </message>
    <message>
        <source>Steer the &amp;Bench...</source>
        <translation>ベンチの操作(&amp;B)...</translation>
    </message>
</context>
<context>
    <name>BusTool</name>
    <message>
        <source>%1: the driver library lacks this call</source>
        <translation>%1: ドライバライブラリにこの呼び出しがありません</translation>
    </message>
    <message>
        <source>%1: %2 failed</source>
        <translation>%1: %2 失敗</translation>
    </message>
    <message>
        <source>%1: %2 done%3</source>
        <translation>%1: %2 完了%3</translation>
    </message>
    <message>
        <source>, %1 bytes: %2</source>
        <translation>、%1 バイト: %2</translation>
    </message>
    <message>
        <source>, status byte %1</source>
        <translation>、ステータスバイト %1</translation>
    </message>
    <message>
        <source>Address %1, as a press reaches it:</source>
        <translation>アドレス %1 (ボタン操作と同じ手順):</translation>
    </message>
    <message>
        <source>No GPIB driver library could be loaded: %1 --check tells which were tried and why.</source>
        <translation>GPIBドライバライブラリを読み込めませんでした。試したライブラリとその理由は %1 --check で確かめられます。</translation>
    </message>
    <message>
        <source>GpRead: the reply goes on past %1 bytes without END; reading stopped</source>
        <translation>GpRead: 応答が END なしに %1 バイトを超えたため、読み取りをやめました</translation>
    </message>
    <message>
        <source>%1: stopped by signal %2; the bus is taken offline</source>
        <translation>%1: シグナル %2 で止めました。バスをオフラインにします</translation>
    </message>
</context>
<context>
    <name>CommandConsole</name>
    <message>
        <source>Command Console</source>
        <translation>コマンド送受信</translation>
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
    <message>
        <source>Sa&amp;ve</source>
        <translation>保存(&amp;V)</translation>
    </message>
    <message>
        <source>address %1</source>
        <translation>アドレス %1</translation>
    </message>
    <message>
        <source>Save Transcript</source>
        <translation>送受信記録を保存</translation>
    </message>
    <message>
        <source>Text (*.txt);;All files (*)</source>
        <translation>テキスト (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>No service request came within %1 ms.</source>
        <translation>%1 ms 以内にサービス要求はありませんでした。</translation>
    </message>
    <message>
        <source>A service request came; status byte: %1</source>
        <translation>サービス要求がありました。ステータスバイト: %1</translation>
    </message>
    <message>
        <source>Waiting up to %1 s for a service request...</source>
        <translation>サービス要求を最大 %1 秒待っています...</translation>
    </message>
    <message>
        <source>Command, escapes %1 allowed</source>
        <translation>コマンド (エスケープ %1 を使えます)</translation>
    </message>
    <message>
        <source>Not sent: a backslash begins none of the escapes %1.</source>
        <translation>送信しませんでした: バックスラッシュの後がエスケープ %1 のどれでもありません。</translation>
    </message>
</context>
<context>
    <name>ControlRefusal</name>
    <message>
        <source>unknown control word: %1</source>
        <translation>不明な操作語です: %1</translation>
    </message>
    <message>
        <source>%1: no instrument at address %2</source>
        <translation>%1: アドレス %2 に機器がありません</translation>
    </message>
    <message>
        <source>%1: the inputs at address %2 are wired to no outputs</source>
        <translation>%1: アドレス %2 の入力はどの出力にも配線されていません</translation>
    </message>
    <message>
        <source>%1: the device at address %2 is absent</source>
        <translation>%1: アドレス %2 の機器はバスから外されています</translation>
    </message>
    <message>
        <source>bad input lines in %1: %2 (0..255)</source>
        <translation>%1 の入力ラインの値が正しくありません: %2 (0..255)</translation>
    </message>
    <message>
        <source>%1 takes %2: %3</source>
        <translation>%1 には %2 を指定します: %3</translation>
    </message>
    <message>
        <source>cannot make the control socket %1: %2</source>
        <translation>操作ソケット %1 を作れません: %2</translation>
    </message>
    <message>
        <source>control socket %1 is a link</source>
        <translation>操作ソケット %1 はリンクです</translation>
    </message>
    <message>
        <source>control socket %1 already exists</source>
        <translation>操作ソケット %1 はすでにあります</translation>
    </message>
    <message>
        <source>control socket %1: its folder %2 is not yours</source>
        <translation>操作ソケット %1: フォルダー %2 はあなたのものではありません</translation>
    </message>
    <message>
        <source>control socket %1: others can write its folder %2</source>
        <translation>操作ソケット %1: フォルダー %2 にほかの人が書き込めます</translation>
    </message>
    <message>
        <source>control line longer than %1 bytes</source>
        <translation>操作の行が %1 バイトを超えています</translation>
    </message>
    <message>
        <source>control socket %1: a socket&apos;s path is shorter than %2 bytes</source>
        <translation>操作ソケット %1: ソケットのパスは %2 バイト未満でなければなりません</translation>
    </message>
    <message>
        <source>control socket %1: on Windows it is a pipe, \\.\pipe\NAME</source>
        <translation>制御ソケット %1: Windows ではパイプ \\.\pipe\NAME です</translation>
    </message>
</context>
<context>
    <name>DeviceFile</name>
    <message>
        <source>%1: missing (is the GPIB driver&apos;s kernel module loaded, and board 0 set up with gpib_config?)</source>
        <translation>%1: ありません(GPIBドライバのカーネルモジュールが読み込まれ、gpib_config でボード0が設定されていますか?)</translation>
    </message>
    <message>
        <source>%1: present; %2 may read and write it</source>
        <translation>%1: あります。%2 は読み書きできます</translation>
    </message>
    <message>
        <source>%1: present, but %2 may not read and write it; it belongs to the group %3</source>
        <translation>%1: ありますが、%2 は読み書きできません。グループ %3 のファイルです</translation>
    </message>
    <message>
        <source>to add %1 to that group: sudo usermod -a -G %2 %1 (then log in again)</source>
        <translation>%1 をそのグループに加えるには: sudo usermod -a -G %2 %1 (そのあとログインし直してください)</translation>
    </message>
    <message>
        <source>nor may the group %1: its mode must give the group read and write (for example a udev rule with GROUP=&quot;gpib&quot;, MODE=&quot;0660&quot;), then add %2 to the group</source>
        <translation>グループ %1 も読み書きできません: グループに読み書きを許すモードにし(たとえば GROUP=&quot;gpib&quot;, MODE=&quot;0660&quot; の udev ルール)、%2 をそのグループに加えてください</translation>
    </message>
    <message>
        <source>%1: present, but %2, not a character device (is the GPIB driver&apos;s kernel module loaded, and board 0 set up with gpib_config?)</source>
        <translation>%1: ありますが、キャラクタデバイスではなく%2です(GPIBドライバのカーネルモジュールが読み込まれ、gpib_config でボード0が設定されていますか?)</translation>
    </message>
    <message>
        <source>, which has no name on this system</source>
        <translation>(このシステムでは名前のないグループです)</translation>
    </message>
    <message>
        <source>to name that group and add %1 to it: sudo groupadd -g %2 gpib &amp;&amp; sudo usermod -a -G gpib %1 (then log in again)</source>
        <translation>そのグループに名前を付けて %1 を加えるには: sudo groupadd -g %2 gpib &amp;&amp; sudo usermod -a -G gpib %1 (そのあとログインし直してください)</translation>
    </message>
    <message>
        <source>to name that group and add %1 to it: sudo groupadd -g %2 gpib &amp;&amp; sudo usermod -a -G gpib %1 (then log in again); its mode must also give the group read and write</source>
        <translation>そのグループに名前を付けて %1 を加えるには: sudo groupadd -g %2 gpib &amp;&amp; sudo usermod -a -G gpib %1 (そのあとログインし直してください)。モードもグループに読み書きを許すものにしてください</translation>
    </message>
</context>
<context>
    <name>DeviceScan</name>
    <message>
        <source>Board 0 could not be brought online: %1</source>
        <translation>ボード0をオンラインにできませんでした: %1</translation>
    </message>
    <message>
        <source>Asking address %1 for a listener failed: %2</source>
        <translation>アドレス %1 にリスナーがあるかを問い合わせて失敗しました: %2</translation>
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
        <source>Find Instruments</source>
        <translation>機器の検索</translation>
    </message>
    <message>
        <source>The driver library has no ibln, so it cannot tell which addresses answer.</source>
        <translation>ドライバのライブラリに ibln がないため、どのアドレスが応答するかを調べられません。</translation>
    </message>
    <message>
        <source>The %1&apos;s selected address %2 answered.</source>
        <translation>%1 に選んだアドレス %2 は応答しました。</translation>
    </message>
    <message>
        <source>The %1&apos;s selected address %2 did not answer.</source>
        <translation>%1 に選んだアドレス %2 は応答しませんでした。</translation>
    </message>
    <message>
        <source> (selected for the %1)</source>
        <translation> (%1 に選択中)</translation>
    </message>
    <message>
        <source>Use address %1 for the %2</source>
        <translation>%2 にアドレス %1 を使う</translation>
    </message>
</context>
<context>
    <name>DisplayRequired</name>
    <message>
        <source>%1: cannot open its window: no display could be opened with %2. To run it on a virtual screen: xvfb-run %1</source>
        <translation>%1: ウィンドウを開けません: %2 では画面に接続できませんでした。仮想画面で動かすには: xvfb-run %1</translation>
    </message>
    <message>
        <source>%1: cannot open its window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set). To run it on a virtual screen: xvfb-run %1</source>
        <translation>%1: ウィンドウを開けません: 画面がありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)。仮想画面で動かすには: xvfb-run %1</translation>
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
    <message>
        <source>To try the panel without a GPIB board, start zaq415xdp926-sim, the same panel on the simulated bench.</source>
        <translation>GPIBボードなしでパネルを試すには、zaq415xdp926-sim (模擬ベンチ上の同じパネル) を起動してください。</translation>
    </message>
    <message>
        <source>To try the panel without a GPIB board, start &quot;ZAQ-415 XDP-926 Test Panel (Simulated Bench)&quot; from the Start menu: the same panel on the simulated bench.</source>
        <translation>GPIBボードなしでパネルを試すには、スタートメニューの「ZAQ-415 XDP-926 テストパネル (模擬ベンチ)」(模擬ベンチ上の同じパネル) を起動してください。</translation>
    </message>
</context>
<context>
    <name>DriverCheck</name>
    <message>
        <source>Driver library, tried in order:</source>
        <translation>ドライバライブラリ(試した順):</translation>
    </message>
    <message>
        <source>%1: passed over (%2)</source>
        <translation>%1: 見送り(%2)</translation>
    </message>
    <message>
        <source>%1: loaded from %2</source>
        <translation>%1: %2 から読み込みました</translation>
    </message>
    <message>
        <source>none loaded</source>
        <translation>読み込めたものはありません</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Board %1, brought online as a press does:</source>
        <translation>ボード %1 (ボタン操作と同じくオンラインにします):</translation>
    </message>
    <message>
        <source>ibln at address %1 failed: iberr %2</source>
        <translation>アドレス %1 の ibln が失敗: iberr %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Device file of board %1:</source>
        <translation>ボード %1 のデバイスファイル:</translation>
    </message>
    <message>
        <source>%1: not used by %2, with which board %3 came online without opening it</source>
        <translation>%1: %2 はこのファイルを使いません(開かずにボード %3 がオンラインになりました)</translation>
    </message>
    <message>
        <source>Verdict: not ready: no GPIB driver library could be loaded</source>
        <translation>判定: 使えません: GPIBドライバライブラリを読み込めませんでした</translation>
    </message>
    <message>
        <source>Listeners, asked with ibln at addresses 0 to %1:</source>
        <translation>リスナー(アドレス 0 から %1 まで ibln で確かめました):</translation>
    </message>
    <message>
        <source>unknown (the driver lacks ibln)</source>
        <translation>不明(ドライバに ibln がありません)</translation>
    </message>
    <message>
        <source>Board %1, taken offline as a press ends:</source>
        <translation>ボード %1 (ボタン操作の終わりと同じくオフラインにします):</translation>
    </message>
    <message>
        <source>Verdict: not ready: board %1 did not come online with %2</source>
        <translation>判定: 使えません: %2 ではボード %1 がオンラインになりませんでした</translation>
    </message>
    <message>
        <source>Verdict: ready: board %1 is online with %2; listeners: %3</source>
        <translation>判定: 使えます: %2 でボード %1 がオンラインです。リスナー: %3</translation>
    </message>
    <message>
        <source>%1: no answer within %2 ms (the press&apos;s timeout and %3 ms more): the driver hangs</source>
        <translation>%1: %2 ms (ボタン操作のタイムアウトに %3 ms を足した時間)のうちに答えがありません: ドライバが止まっています</translation>
    </message>
    <message>
        <source>Verdict: not ready: the driver hangs in %1</source>
        <translation>判定: 使えません: ドライバが %1 で止まっています</translation>
    </message>
    <message>
        <source>loading the driver library</source>
        <translation>ドライバライブラリの読み込み</translation>
    </message>
</context>
<context>
    <name>DriverFailure</name>
    <message>
        <source>Tried, in this order:</source>
        <translation>試したライブラリ(試した順):</translation>
    </message>
    <message>
        <source>No GPIB driver library could be loaded, so nothing reached the bus. %1 Then do it again: the next button or menu action loads the driver anew, without a restart. %2</source>
        <translation>GPIBドライバのライブラリを読み込めなかったため、バスには何も届きませんでした。%1その後、もう一度操作してください。次のボタンやメニューの操作で、再起動せずにドライバを読み込み直します。%2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>cannot open %1 for appending: %2</source>
        <translation>%1 を追記用に開けません: %2</translation>
    </message>
    <message>
        <source>cannot open %1 for appending</source>
        <translation>%1 を追記用に開けません</translation>
    </message>
    <message>
        <source>the log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source> (a pipe that nothing reads)</source>
        <translation>(読み手のいないパイプです)</translation>
    </message>
    <message>
        <source>%1 on standard error</source>
        <translation>標準エラーの%1</translation>
    </message>
    <message>
        <source>cannot write %1: %2; each later write is tried again, and a gap marked where writing resumes</source>
        <translation>%1 に書けません: %2。このあとの書き込みもそのつど試し、書けるようになった所に抜けの印を付けます</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>通常のファイル</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>シンボリックリンク</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ブロックデバイス</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>キャラクタデバイス</translation>
    </message>
    <message>
        <source>a pipe (FIFO)</source>
        <translation>パイプ(FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ありません</translation>
    </message>
    <message>
        <source>a file of an unknown kind</source>
        <translation>種類のわからないファイル</translation>
    </message>
    <message>
        <source>the trace</source>
        <translation>トレース</translation>
    </message>
</context>
<context>
    <name>GpibTrace</name>
    <message>
        <source>no PROGRAM after --</source>
        <translation>-- のあとに PROGRAM がありません</translation>
    </message>
    <message>
        <source>no GPIB driver found (%1 in %2): the program&apos;s calls fail as with no driver</source>
        <translation>GPIB ドライバーが見つかりません(%2 の %1): プログラムの呼び出しはドライバーがないときと同じく失敗します</translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <translation>%1 を実行できません: %2</translation>
    </message>
    <message>
        <source>its shim %1 is not beside it (or /proc is not there to say where it is)</source>
        <translation>中継ライブラリ %1 が同じフォルダーにありません(または、その場所を知るための /proc がありません)</translation>
    </message>
    <message>
        <source>cannot make its folder: %1</source>
        <translation>作業用フォルダーを作れません: %1</translation>
    </message>
    <message>
        <source>Usage: gpib-trace [--trace FILE] [--replay FILE] -- PROGRAM [ARGS...]
Runs PROGRAM with each of its GPIB driver calls handed on to the real driver and written, one line each, to a trace.
</source>
        <translation>使い方: gpib-trace [--trace FILE] [--replay FILE] -- PROGRAM [ARGS...]
PROGRAM を実行し、その GPIB ドライバー呼び出しを一つずつ実際のドライバーに渡して、一行ずつトレースに書きます。
</translation>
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
    <message>
        <source>The table shows the newest %1 changes; Save keeps every read.</source>
        <translation>表には新しい変化 %1 件だけを表示します。保存にはすべての読み取りが入ります。</translation>
    </message>
</context>
<context>
    <name>OptionHelp</name>
    <message>
        <source>e.g. %1</source>
        <translation>例: %1</translation>
    </message>
    <message>
        <source>Each option may be written --opt VALUE or --opt=VALUE.</source>
        <translation>どのオプションも --opt VALUE とも --opt=VALUE とも書けます。</translation>
    </message>
    <message>
        <source>put the ZAQ-415 analog module at address ADDR, 0..30 (default 1), or leave it out with none</source>
        <translation>ZAQ-415 アナログモジュールをアドレス ADDR (0..30、既定 1)に置きます。none で外します</translation>
    </message>
    <message>
        <source>put the XDP-926 digital module at address ADDR, 0..30 (default 2), or leave it out with none</source>
        <translation>XDP-926 デジタルモジュールをアドレス ADDR (0..30、既定 2)に置きます。none で外します</translation>
    </message>
    <message>
        <source>the Nth call of CALL since the start (every call, without #N) fails with the iberr CODE: EDVR ECIC ENOL EADR EARG ESAC EABO ENEB EDMA EOIP ECAP EFSO EBUS ESTB ESRQ ETAB (EABO also sets TIMO); or, with CODE TIMO, the call takes effect and TIMO is added to its status. CALL is the name of any call of the driver: %1</source>
        <translation>開始から N 回目の CALL の呼び出し(#N がなければ毎回)を iberr CODE で失敗させます。CODE は EDVR ECIC ENOL EADR EARG ESAC EABO ENEB EDMA EOIP ECAP EFSO EBUS ESTB ESRQ ETAB のどれか(EABO は TIMO も立てます)。CODE が TIMO なら、呼び出しは実行され、そのステータスに TIMO が加わります。CALL はドライバーのどの呼び出しの名前でもかまいません: %1</translation>
    </message>
    <message>
        <source>the device at ADDR requests service after its Nth message since the start (at once, without #N); one --srq for each address</source>
        <translation>アドレス ADDR のデバイスが、開始から N 個目のメッセージのあとにサービスを要求します(#N がなければすぐに)。--srq はアドレスごとに一つです</translation>
    </message>
    <message>
        <source>timeouts wait their real length and transfers take bus time (without it the bench answers at once)</source>
        <translation>タイムアウトは実際の長さだけ待ち、転送にはバスの時間がかかります(これがなければ模擬ベンチはすぐに答えます)</translation>
    </message>
    <message>
        <source>one line for every driver call, appended to FILE, or on standard error without one: its number, start and duration in microseconds, thread, arguments and bytes, result, ibsta, iberr and ibcntl (a word after --trace that begins with -- is the next option)</source>
        <translation>ドライバの呼び出しごとに一行を FILE に追記します。FILE がなければ標準エラーに書きます。一行には番号、マイクロ秒単位の開始と所要時間、スレッド、引数とバイト、戻り値、ibsta、iberr、ibcntl が並びます(--trace のあとの -- で始まる語は次のオプションです)</translation>
    </message>
    <message>
        <source>append one line per driver call to FILE, flushed as the call returns: its number, start and duration in microseconds, thread, arguments and bytes, result, ibsta, iberr and ibcntl</source>
        <translation>ドライバの呼び出しごとに一行を FILE に追記し、呼び出しが戻るたびに書き出します。一行には番号、マイクロ秒単位の開始と所要時間、スレッド、引数とバイト、戻り値、ibsta、iberr、ibcntl が並びます</translation>
    </message>
    <message>
        <source>the bench answers as the trace FILE recorded: each call as recorded gets the recorded result, status and bytes; a call that departs from it, and every call past its end, fails (ERR, EDVR) with one line on standard error naming the trace&apos;s line. Takes no other option but --real-time, with which each call takes its recorded duration, and --log</source>
        <translation>模擬ベンチがトレース FILE の記録どおりに答えます。記録どおりの呼び出しには記録された戻り値、ステータス、バイトが返ります。記録から外れた呼び出しと、記録の終わりより後の呼び出しはすべて失敗し(ERR、EDVR)、トレースの行を示す一行を標準エラーに書きます。ほかに取るオプションは --real-time (各呼び出しが記録された時間をかけます)と --log だけです</translation>
    </message>
    <message>
        <source>append every text the panel logs to FILE, UTF-8, exactly as logged and never cut, flushed at the end of each press</source>
        <translation>パネルがログに書くテキストをすべて FILE に追記します。UTF-8 で、ログのとおりに、切り詰めずに書き、ボタン操作の終わりごとに書き出します</translation>
    </message>
    <message>
        <source>open no window: load the driver as a press would, check board 0&apos;s device file where the system has one, bring board 0 online, list the addresses where a listener answers, and end with status 0 when the board came online, 1 when it did not</source>
        <translation>ウィンドウを開かずに、ボタン操作と同じくドライバを読み込み、システムにボード0のデバイスファイルがあればそれを確かめ、ボード0をオンラインにし、リスナーが応答するアドレスを示します。ボードがオンラインになれば終了ステータス 0、ならなければ 1 で終わります</translation>
    </message>
    <message>
        <source>open no window: serial-poll the device at ADDR, 0..30, and print its status byte in decimal</source>
        <translation>ウィンドウを開かずに、アドレス ADDR (0..30)のデバイスをシリアルポールし、ステータスバイトを10進で出します</translation>
    </message>
    <message>
        <source>open no window: send device clear to the device at ADDR, 0..30</source>
        <translation>ウィンドウを開かずに、アドレス ADDR (0..30)のデバイスにデバイスクリアを送ります</translation>
    </message>
    <message>
        <source>open no window: wait up to the timeout for a service request on board 0, then serial-poll the device at ADDR, 0..30, and print its status byte in decimal</source>
        <translation>ウィンドウを開かずに、ボード0でサービス要求をタイムアウトまで待ち、アドレス ADDR (0..30)のデバイスをシリアルポールし、ステータスバイトを10進で出します</translation>
    </message>
    <message>
        <source>print this text and stop</source>
        <translation>この説明を出して終わります</translation>
    </message>
    <message>
        <source>print the program&apos;s name and version and stop</source>
        <translation>プログラムの名前とバージョンを出して終わります</translation>
    </message>
    <message>
        <source>the device at ADDR answers at the secondary address SAD, 96..126 (0x60..0x7E), and no longer at ADDR alone</source>
        <translation>アドレス ADDR のデバイスが二次アドレス SAD (96..126、0x60..0x7E) で応答し、ADDR だけでは応答しなくなります</translation>
    </message>
    <message>
        <source>ibfind(NAME) opens the device at ADDR (gpib0 is always board 0)</source>
        <translation>ibfind(NAME) がアドレス ADDR のデバイスを開きます(gpib0 はいつもボード 0 です)</translation>
    </message>
    <message>
        <source>while the bench runs, take its changes from the local socket SOCKET (on Windows the pipe \\.\pipe\NAME, the user&apos;s alone), one line each, answered ok or with a refusal: input ADDR VALUE (a module&apos;s input lines, 0..255), follow ADDR (the XDP-926&apos;s inputs follow its outputs again), srq ADDR, absent ADDR, present ADDR, fault next CALL=CODE. SOCKET must not exist; its folder must be the user&apos;s and no one else may write it; the socket is made with mode 0600 and removed at the end</source>
        <translation>ベンチの動作中に、ローカルソケット SOCKET (Windows では利用者だけのパイプ \\.\pipe\NAME) から変更を受け付けます。一行に一つの変更で、ok か拒否の理由を返します: input ADDR VALUE(モジュールの入力ライン、0..255)、follow ADDR(XDP-926 の入力を再び出力に追従させる)、srq ADDR、absent ADDR、present ADDR、fault next CALL=CODE。SOCKET はまだ存在してはならず、そのフォルダーは利用者のもので、ほかの誰も書き込めないことが必要です。ソケットはモード 0600 で作られ、終了時に削除されます</translation>
    </message>
    <message>
        <source>the device at ADDR answers every query with TEXT exactly, escapes %2 allowed (with no instrument at ADDR, a bare device is put there)</source>
        <translation>アドレス ADDR のデバイスが、どの問い合わせにも TEXT のとおりに答えます。エスケープ %2 が使えます(ADDR に機器がなければ、応答するだけのデバイスを置きます)</translation>
    </message>
    <message>
        <source>open no window: write TEXT to the device at ADDR, 0..30, then read its reply and print the reply&apos;s bytes on standard output; escapes %2 allowed</source>
        <translation>ウィンドウを開かずに、アドレス ADDR (0..30)のデバイスに TEXT を書き、その応答を読んで応答のバイトを標準出力に出します。エスケープ %2 が使えます</translation>
    </message>
    <message>
        <source>open no window: write TEXT to the device at ADDR, 0..30, and read nothing; escapes %2 allowed</source>
        <translation>ウィンドウを開かずに、アドレス ADDR (0..30)のデバイスに TEXT を書き、何も読みません。エスケープ %2 が使えます</translation>
    </message>
    <message>
        <source>append the trace to FILE (standard error without it)</source>
        <translation>トレースを FILE に追記します(なければ標準エラー出力に)</translation>
    </message>
    <message>
        <source>answer PROGRAM&apos;s calls as the trace FILE recorded, with no driver</source>
        <translation>ドライバーなしで、トレース FILE の記録どおりに PROGRAM の呼び出しに答えます</translation>
    </message>
</context>
<context>
    <name>OptionRefusal</name>
    <message>
        <source>%1 has nothing to keep with %2, which opens no window</source>
        <translation>%2 はウィンドウを開かないので、%1 が残すものはありません</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 が二度指定されています</translation>
    </message>
    <message>
        <source>unexpected value for %1: %2</source>
        <translation>%1 は値を取りません: %2</translation>
    </message>
    <message>
        <source>missing value for %1</source>
        <translation>%1 の値がありません</translation>
    </message>
    <message>
        <source>missing text for %1</source>
        <translation>%1 のテキストがありません</translation>
    </message>
    <message>
        <source>empty file name for %1</source>
        <translation>%1 のファイル名が空です</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 は %2 のオプションではありません</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>不明なオプション: %1</translation>
    </message>
    <message>
        <source>%1 stands alone, not with %2</source>
        <translation>%1 は単独で使います。%2 とは使えません</translation>
    </message>
    <message>
        <source>%1 and %2 name one file: %3</source>
        <translation>%1 と %2 が同じファイルを指しています: %3</translation>
    </message>
    <message>
        <source>%1 (%2 --help lists the options)</source>
        <translation>%1 (オプションの一覧は %2 --help で出ます)</translation>
    </message>
    <message>
        <source>one tool at a time: %1 and %2</source>
        <translation>ツールは一度に一つです: %1 と %2</translation>
    </message>
    <message>
        <source>bad address in %1: %2</source>
        <translation>%1 のアドレスが正しくありません: %2</translation>
    </message>
    <message>
        <source>%1 does not combine with %2</source>
        <translation>%1 は %2 と一緒に使えません</translation>
    </message>
    <message>
        <source>missing &apos;=&apos; in %1: %2</source>
        <translation>%1 に &apos;=&apos; がありません: %2</translation>
    </message>
    <message>
        <source>bad escape in %1: %2</source>
        <translation>%1 のエスケープが正しくありません: %2</translation>
    </message>
    <message>
        <source>bad call number in %1: %2</source>
        <translation>%1 の呼び出し回数が正しくありません: %2</translation>
    </message>
    <message>
        <source>unknown call in %1: %2</source>
        <translation>%1 の呼び出し名が不明です: %2</translation>
    </message>
    <message>
        <source>unknown error in %1: %2</source>
        <translation>%1 のエラー名が不明です: %2</translation>
    </message>
    <message>
        <source>bad message count in %1: %2</source>
        <translation>%1 のメッセージ数が正しくありません: %2</translation>
    </message>
    <message>
        <source>%1 given twice for address %2</source>
        <translation>アドレス %2 に %1 が二度指定されています</translation>
    </message>
    <message>
        <source>%1 takes no other bench option but %2: the recording is the bench</source>
        <translation>%1 は %2 のほかに模擬ベンチのオプションを取りません: 記録が模擬ベンチです</translation>
    </message>
    <message>
        <source>two instruments at address %1</source>
        <translation>アドレス %1 に機器が二つあります</translation>
    </message>
    <message>
        <source>%1: no device at address %2</source>
        <translation>%1: アドレス %2 に機器がありません</translation>
    </message>
    <message>
        <source>bad name or address in %1: %2</source>
        <translation>%1 の名前かアドレスが正しくありません: %2</translation>
    </message>
    <message>
        <source>%1 given twice for %2</source>
        <translation>%1 が %2 に二度指定されています</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>標準出力</translation>
    </message>
    <message>
        <source>standard error</source>
        <translation>標準エラー出力</translation>
    </message>
</context>
<context>
    <name>PanelApplication</name>
    <message>
        <source>%1: cannot open its window: neither /proc nor the name it was started by leads to its own file</source>
        <translation>%1: ウィンドウを開けません: /proc も起動時の名前も、このプログラム自身のファイルを指していません</translation>
    </message>
</context>
<context>
    <name>PanelUsage</name>
    <message>
        <source>The panel takes no other options and reads no settings.
To try it without a GPIB board, start zaq415xdp926-sim: the same panel on a simulated bench.

</source>
        <translation>パネルはほかのオプションを取らず、設定も読みません。
GPIBボードなしで試すには zaq415xdp926-sim を起動してください: 同じパネルを模擬ベンチで開きます。

</translation>
    </message>
    <message>
        <source>Each is looked up by that bare name in the absolute folders of LD_LIBRARY_PATH, then in ldconfig&apos;s cache and the system&apos;s library folders; never in the current folder or the program&apos;s own folder. When LD_LIBRARY_PATH, QT_PLUGIN_PATH or QT_QPA_PLATFORM_PLUGIN_PATH holds an entry that is empty, relative, holds a &apos;$&apos; (the loader reads $ORIGIN as the program&apos;s own folder), lies under /proc or names the current folder or the program&apos;s own, or is set twice, the program says so and starts again without it. --check also looks at /dev/gpib0, board 0&apos;s device file.
</source>
        <translation>どれもその名前だけで、LD_LIBRARY_PATH の絶対パスのフォルダ、ldconfig のキャッシュ、システムのライブラリフォルダの順に探します。カレントフォルダやプログラムのフォルダは探しません。LD_LIBRARY_PATH、QT_PLUGIN_PATH、QT_QPA_PLATFORM_PLUGIN_PATH に、空のもの、相対パス、&apos;$&apos; を含むもの (ローダーは $ORIGIN をプログラムのフォルダと読みます)、/proc の下のもの、カレントフォルダやプログラムのフォルダを指すものがあるとき、または同じ変数が二度あるときは、プログラムはそう告げて、それを除いて起動し直します。--check はボード0のデバイスファイル /dev/gpib0 も確かめます。
</translation>
    </message>
    <message>
        <source>Each is looked up by that bare name in the Windows system folder only, where the driver&apos;s installer puts it; never in the current folder, the program&apos;s own folder or PATH. It must be built for the program&apos;s architecture (a 64-bit program needs the 64-bit library).
</source>
        <translation>どれもその名前だけで、ドライバのインストーラーが置く Windows のシステムフォルダだけを探します。カレントフォルダ、プログラムのフォルダ、PATH は探しません。ライブラリはプログラムと同じアーキテクチャ用のものが要ります (64ビットのプログラムには64ビットのライブラリ)。
</translation>
    </message>
    <message>
        <source>Usage: zaq415xdp926-sim [OPTION]...
Opens the ZAQ-415 / XDP-926 test panel on a simulated GPIB bench, for use without a GPIB board: board 0 with the ZAQ-415 at address 1 and the XDP-926 at address 2, whose input port reads back its output byte. The options change the bench, not the panel, but for --log, which keeps the panel&apos;s log. For real instruments start zaq415xdp926 instead.

</source>
        <translation>使い方: zaq415xdp926-sim [OPTION]...
ZAQ-415 / XDP-926 テストパネルを、GPIBボードなしで使える模擬ベンチで開きます: ボード0のアドレス1に ZAQ-415、アドレス2に XDP-926 があり、XDP-926 の入力ポートは出力バイトを読み返します。オプションはパネルではなく模擬ベンチを変えます。ただし --log はパネルのログを残します。実際の機器には zaq415xdp926 を起動してください。

</translation>
    </message>
    <message>
        <source>Options combine:
  zaq415xdp926-sim --xdp 5 --trace
%1, the same bench behind the driver&apos;s C calls, reads the same words but --help, --version, --replay, --log and the tools from the environment variable GPIB_SIM_OPTIONS:
  GPIB_SIM_OPTIONS=&apos;--xdp none --trace&apos;
</source>
        <translation>オプションは組み合わせられます:
  zaq415xdp926-sim --xdp 5 --trace
同じ模擬ベンチをドライバのC呼び出しで提供する %1 は、--help、--version、--replay、--log とツールを除く同じ語を、環境変数 GPIB_SIM_OPTIONS から読みます:
  GPIB_SIM_OPTIONS=&apos;--xdp none --trace&apos;
</translation>
    </message>
    <message>
        <source>Usage: zaq415xdp926 [--trace FILE] [--log FILE]
   or: zaq415xdp926 --check [--trace FILE]
   or: zaq415xdp926 TOOL [--trace FILE]
   or: zaq415xdp926 --help | --version
   (TOOL: --query, --send, --serial-poll, --clear or --wait-srq, below)
Opens the ZAQ-415 / XDP-926 test panel on GPIB board 0. At the first press it loads an NI-488.2-compatible driver library, the first that has every call the panel needs of:
  %1
</source>
        <translation>使い方: zaq415xdp926 [--trace FILE] [--log FILE]
 または: zaq415xdp926 --check [--trace FILE]
 または: zaq415xdp926 TOOL [--trace FILE]
 または: zaq415xdp926 --help | --version
   (TOOL は下の --query、--send、--serial-poll、--clear、--wait-srq のどれか)
ZAQ-415 / XDP-926 テストパネルを GPIB ボード0で開きます。最初のボタン操作で、NI-488.2互換のドライバライブラリのうち、パネルが使う呼び出しをすべて持つ最初のものを次から読み込みます:
  %1
</translation>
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
    <name>Replay</name>
    <message>
        <source>line %1 is not a trace line: %2</source>
        <translation>%1 行目はトレースの行ではありません: %2</translation>
    </message>
    <message>
        <source>it holds no call</source>
        <translation>呼び出しが一つもありません</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>cannot replay %1: %2</source>
        <translation>%1 を再生できません: %2</translation>
    </message>
    <message>
        <source>replay departs after line %1, the recording&apos;s last call: recorded nothing more; came %2</source>
        <translation>再生が記録の最後の呼び出し %1 行目のあとで外れました: 記録はここまで。来たのは %2</translation>
    </message>
    <message>
        <source>replay departs at line %1: recorded %2; came %3</source>
        <translation>再生が %1 行目で外れました: 記録は %2、来たのは %3</translation>
    </message>
    <message>
        <source>line %1 is longer than a trace line can be (%2 bytes): %3</source>
        <translation>%1 行目がトレースの行の上限(%2 バイト)より長くなっています: %3</translation>
    </message>
    <message>
        <source>line %1 records a call of %2us, longer than any call of the panel takes (%3us)</source>
        <translation>%1 行目は %2us かかった呼び出しの記録で、パネルのどの呼び出しよりも長すぎます(%3us)</translation>
    </message>
    <message>
        <source>it holds more calls than this program has memory for</source>
        <translation>このプログラムのメモリに収まらないほど多くの呼び出しがあります</translation>
    </message>
    <message>
        <source>it is %1, not a recording</source>
        <translation>記録ではなく%1です</translation>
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
    <message>
        <source>It is not a regular file: a save would put a regular file in its place.</source>
        <translation>通常のファイルではありません。保存すると通常のファイルに置き換わってしまいます。</translation>
    </message>
    <message>
        <source>This program is writing to it as its trace or log: a save would end that recording.</source>
        <translation>このプログラムがトレースまたはログとして書き込み中のファイルです。保存するとその記録が途切れます。</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
</context>
<context>
    <name>TraceShim</name>
    <message>
        <source>the calls go on without a trace</source>
        <translation>呼び出しはトレースなしで続きます</translation>
    </message>
</context>
<context>
    <name>WindowLibrary</name>
    <message>
        <source>%1 lacks %2</source>
        <translation>%1 に %2 がありません</translation>
    </message>
    <message>
        <source>the program&apos;s own file cannot be found, nor its folder</source>
        <translation>プログラム自身のファイルも、そのフォルダーも見つかりません</translation>
    </message>
    <message>
        <source>the window cannot be opened: %1</source>
        <translation>ウィンドウを開けません: %1</translation>
    </message>
</context>
<context>
    <name>ZAQ415XDP926</name>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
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
        <translation>入力ポートの監視(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Search for Instruments</source>
        <translation>機器の検索(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Qt について(&amp;Q)</translation>
    </message>
</context>
</TS>
