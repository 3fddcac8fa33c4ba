<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Wexel</name>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新規対局</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>白黒を交代</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>一手戻す</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>一手進める</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>打てる場所を表示</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>石を反転</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Open game...</source>
        <translation>棋譜を開く...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近の棋譜</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>棋譜を保存...</translation>
    </message>
    <message>
        <source>Copy moves</source>
        <translation>棋譜をコピー</translation>
    </message>
    <message>
        <source>Paste game</source>
        <translation>棋譜を貼り付け</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <translation>盤面を編集</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <translation>お楽しみ1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>お楽しみ2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>アマチュア</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>エキスパート</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>グランドマスター</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Last move</source>
        <translation>直前の手</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>ステータス行</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>棋譜一覧</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Move values</source>
        <translation>手の評価値</translation>
    </message>
    <message>
        <source>Game chart</source>
        <translation>対局グラフ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>wexel:</source>
        <translation>wexel:</translation>
    </message>
    <message>
        <source>you:</source>
        <translation>自分:</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>wexel wins </source>
        <translation>wexelの勝ち</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>あなたの勝ち</translation>
    </message>
    <message>
        <source>it's a draw</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>Go to the first move</source>
        <translation>最初の局面へ</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>一手戻す</translation>
    </message>
    <message>
        <source>Replay the next move</source>
        <translation>次の手を再現</translation>
    </message>
    <message>
        <source>Go to the last move</source>
        <translation>最後の局面へ</translation>
    </message>
    <message>
        <source>Show the move the computer expects from you</source>
        <translation>コンピュータが予想するあなたの手を表示</translation>
    </message>
    <message>
        <source>You have no move: let the computer play</source>
        <translation>打てる場所がありません: コンピュータの番です</translation>
    </message>
    <message>
        <source>The computer takes white and moves now</source>
        <translation>コンピュータが白を持って今すぐ打つ</translation>
    </message>
    <message>
        <source>The computer takes black and moves now</source>
        <translation>コンピュータが黒を持って今すぐ打つ</translation>
    </message>
    <message>
        <source>Place white discs</source>
        <translation>白石を置く</translation>
    </message>
    <message>
        <source>Place black discs</source>
        <translation>黒石を置く</translation>
    </message>
    <message>
        <source>Erase squares</source>
        <translation>マスを空にする</translation>
    </message>
    <message>
        <source>wexel</source>
        <translation>wexel</translation>
    </message>
    <message>
        <source>you</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>Your move</source>
        <translation>あなたの番です</translation>
    </message>
    <message>
        <source>Wexel is thinking</source>
        <translation>Wexel が考え中</translation>
    </message>
    <message>
        <source>Wexel passes: your move</source>
        <translation>Wexel はパス: あなたの番です</translation>
    </message>
    <message>
        <source>No move for you: press PASS</source>
        <translation>打てる場所なし: パスを押す</translation>
    </message>
    <message>
        <source>No move for you</source>
        <translation>打てる場所がありません</translation>
    </message>
    <message>
        <source>Wexel's move: press &gt; to see it</source>
        <translation>Wexel の番: &gt; で手を表示</translation>
    </message>
    <message>
        <source>Wexel's move</source>
        <translation>Wexel の番</translation>
    </message>
    <message>
        <source>Setup: click squares to edit; white/black: wexel takes it and moves</source>
        <translation>編集: マスをクリック。白/黒: wexel がその色で打つ</translation>
    </message>
    <message>
        <source>Game over: wexel %1, you %2</source>
        <translation>終局: wexel %1、あなた %2</translation>
    </message>
    <message>
        <source>%1. set up</source>
        <translation>%1. 編集</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>%1. %2: black %3, white %4</source>
        <translation>%1. %2: 黒 %3、白 %4</translation>
    </message>
    <message>
        <source>%1; value %2 for you</source>
        <translation>%1; あなたの評価値 %2</translation>
    </message>
    <message>
        <source>%1; lost %2, best %3</source>
        <translation>%1; %2 の損、最善 %3</translation>
    </message>
    <message>
        <source>%1; lost %2</source>
        <translation>%1; %2 の損</translation>
    </message>
    <message>
        <source>start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>set up</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Fun1</source>
        <translation>お楽しみ1</translation>
    </message>
    <message>
        <source>Grand Master</source>
        <translation>グランドマスター</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Made by the Wexel team</source>
        <translation>Wexel チーム作</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Discs of wexel</source>
        <translation>wexel の石</translation>
    </message>
    <message>
        <source>Your discs</source>
        <translation>あなたの石</translation>
    </message>
    <message>
        <source>Result of the game</source>
        <translation>対局の結果</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>最初の局面</translation>
    </message>
    <message>
        <source>Shows the first position of the game</source>
        <translation>対局の最初の局面を表示</translation>
    </message>
    <message>
        <source>Takes back the last move</source>
        <translation>直前の手を戻す</translation>
    </message>
    <message>
        <source>Plays a move taken back again</source>
        <translation>戻した手をもう一度打つ</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>最後の局面</translation>
    </message>
    <message>
        <source>Shows the last position of the game</source>
        <translation>対局の最後の局面を表示</translation>
    </message>
    <message>
        <source>Marks the reply the computer expects from you</source>
        <translation>コンピュータが予想するあなたの手に印を付ける</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>You have no move: the computer moves again</source>
        <translation>打てる場所がありません: コンピュータがもう一度打ちます</translation>
    </message>
    <message>
        <source>Wexel takes white</source>
        <translation>Wexel が白を持つ</translation>
    </message>
    <message>
        <source>Wexel takes black</source>
        <translation>Wexel が黒を持つ</translation>
    </message>
    <message>
        <source>Ends the setup: the computer plays white and moves now</source>
        <translation>編集を終える: コンピュータが白を持って今すぐ打つ</translation>
    </message>
    <message>
        <source>Ends the setup: the computer plays black and moves now</source>
        <translation>編集を終える: コンピュータが黒を持って今すぐ打つ</translation>
    </message>
    <message>
        <source>White disc</source>
        <translation>白石</translation>
    </message>
    <message>
        <source>Black disc</source>
        <translation>黒石</translation>
    </message>
    <message>
        <source>Empty square</source>
        <translation>空きマス</translation>
    </message>
    <message>
        <source>In setup, a click on a square places a white disc</source>
        <translation>編集中、マスをクリックすると白石を置く</translation>
    </message>
    <message>
        <source>In setup, a click on a square places a black disc</source>
        <translation>編集中、マスをクリックすると黒石を置く</translation>
    </message>
    <message>
        <source>In setup, a click on a square empties it</source>
        <translation>編集中、マスをクリックすると空にする</translation>
    </message>
    <message>
        <source>Computer's search</source>
        <translation>コンピュータの読み</translation>
    </message>
    <message>
        <source>How far the computer has searched for its move</source>
        <translation>コンピュータが次の手をどこまで読んだか</translation>
    </message>
    <message>
        <source>Arrow keys move over the squares, Return plays; or type a square such as f5</source>
        <translation>矢印キーでマスを移動し、Enter で打つ。f5 のようにマス名を入力しても打てる</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1、空き</translation>
    </message>
    <message>
        <source>%1, white</source>
        <translation>%1、白</translation>
    </message>
    <message>
        <source>%1, black</source>
        <translation>%1、黒</translation>
    </message>
    <message>
        <source>%1, empty, legal move</source>
        <translation>%1、空き、打てる場所</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <translation>%1、評価値 %2</translation>
    </message>
    <message>
        <source>%1, value %2, best move</source>
        <translation>%1、評価値 %2、最善手</translation>
    </message>
    <message>
        <source>%1, win</source>
        <translation>%1、勝ち</translation>
    </message>
    <message>
        <source>%1, draw</source>
        <translation>%1、引き分け</translation>
    </message>
    <message>
        <source>%1, loss</source>
        <translation>%1、負け</translation>
    </message>
    <message>
        <source>%1, win, best move</source>
        <translation>%1、勝ち、最善手</translation>
    </message>
    <message>
        <source>%1, draw, best move</source>
        <translation>%1、引き分け、最善手</translation>
    </message>
    <message>
        <source>%1, loss, best move</source>
        <translation>%1、負け、最善手</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <translation>%1、ヒント</translation>
    </message>
    <message>
        <source>%1, white, last move</source>
        <translation>%1、白、直前の手</translation>
    </message>
    <message>
        <source>%1, black, last move</source>
        <translation>%1、黒、直前の手</translation>
    </message>
    <message>
        <source>You pass</source>
        <translation>あなたはパス</translation>
    </message>
    <message>
        <source>Wexel passes</source>
        <translation>Wexel はパス</translation>
    </message>
    <message>
        <source>You played %1</source>
        <translation>あなたは %1 に打った</translation>
    </message>
    <message>
        <source>Wexel played %1</source>
        <translation>Wexel は %1 に打った</translation>
    </message>
    <message>
        <source>You have no move: press PASS</source>
        <translation>打てる場所がありません: パスを押してください</translation>
    </message>
    <message>
        <source>Game over: wexel wins</source>
        <translation>終局: wexelの勝ち</translation>
    </message>
    <message>
        <source>Game over: you win</source>
        <translation>終局: あなたの勝ち</translation>
    </message>
    <message>
        <source>Game over: it's a draw</source>
        <translation>終局: 引き分け</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>棋譜を開く</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>棋譜を保存</translation>
    </message>
    <message>
        <source>Wexel games (*.wexel)</source>
        <translation>Wexel の棋譜 (*.wexel)</translation>
    </message>
    <message>
        <source>GGF games (*.ggf)</source>
        <translation>GGF の棋譜 (*.ggf)</translation>
    </message>
    <message>
        <source>WTHOR databases (*.wtb)</source>
        <translation>WTHOR データベース (*.wtb)</translation>
    </message>
    <message>
        <source>Open game: %1</source>
        <translation>棋譜を開く: %1</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>%1 を開けません。</translation>
    </message>
    <message>
        <source>Cannot paste a game from the clipboard.</source>
        <translation>クリップボードから棋譜を貼り付けられません。</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>%1 行目: %2。</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>%1 を保存できません: %2。</translation>
    </message>
    <message>
        <source>An earlier file of that name is left as it was.</source>
        <translation>同じ名前の既存のファイルはそのまま残ります。</translation>
    </message>
    <message>
        <source>It no longer exists and is taken off the list.</source>
        <translation>このファイルはもう存在しないため、一覧から外します。</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>1 MiB を超えています</translation>
    </message>
    <message>
        <source>it holds no text</source>
        <translation>テキストがありません</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>it holds nothing but blanks and comments</source>
        <translation>空白とコメントしかありません</translation>
    </message>
    <message>
        <source>this is not a Wexel game file, a GGF game, a transcript of moves or a position</source>
        <translation>Wexel の棋譜ファイルでも、GGF の棋譜でも、着手の記録でも、局面でもありません</translation>
    </message>
    <message>
        <source>the transcript holds no move</source>
        <translation>着手が一つもありません</translation>
    </message>
    <message>
        <source>%1 is not a legal move for black</source>
        <translation>%1 は黒の合法手ではありません</translation>
    </message>
    <message>
        <source>%1 is not a legal move for white</source>
        <translation>%1 は白の合法手ではありません</translation>
    </message>
    <message>
        <source>%1 comes after the end of the game</source>
        <translation>%1 は終局後の手です</translation>
    </message>
    <message>
        <source>the side to move (X or O) is missing</source>
        <translation>手番 (X か O) がありません</translation>
    </message>
    <message>
        <source>unexpected text after the position</source>
        <translation>局面の後に余分なテキストがあります</translation>
    </message>
    <message>
        <source>the board has %1 squares instead of 64</source>
        <translation>盤面が 64 マスではなく %1 マスです</translation>
    </message>
    <message>
        <source>unknown field %1</source>
        <translation>不明な項目 %1</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 が二回あります</translation>
    </message>
    <message>
        <source>text after End</source>
        <translation>End の後にテキストがあります</translation>
    </message>
    <message>
        <source>the file ends before its End line: it is cut short</source>
        <translation>End 行の前でファイルが終わっています: 途中で切れています</translation>
    </message>
    <message>
        <source>the first line names no version of the format</source>
        <translation>1 行目に形式のバージョンがありません</translation>
    </message>
    <message>
        <source>%1 needs %2 value, not %3</source>
        <translation>%1 には値が %2 個必要です (%3 個ではなく)</translation>
    </message>
    <message>
        <source>%1 needs %2 values, not %3</source>
        <translation>%1 には値が %2 個必要です (%3 個ではなく)</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1: %2 は数ではありません</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4</source>
        <translation>%1: %2 は %3..%4 の範囲外です</translation>
    </message>
    <message>
        <source>%1 needs %2 letters written together, not %3 words</source>
        <translation>%1 には続けて書いた %2 文字が必要です (%3 語ではなく)</translation>
    </message>
    <message>
        <source>%1 needs %2 letters written together, not %3</source>
        <translation>%1 には続けて書いた %2 文字が必要です (%3 文字ではなく)</translation>
    </message>
    <message>
        <source>%1: letter %2, %3, is not one of %4</source>
        <translation>%1: %2 文字目の %3 は %4 のどれでもありません</translation>
    </message>
    <message>
        <source>%1 is a square from a1 to h8, or none</source>
        <translation>%1 は a1 から h8 のマスか none です</translation>
    </message>
    <message>
        <source>%1 is one of %2</source>
        <translation>%1 は %2 のどれかです</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 を読み取れません</translation>
    </message>
    <message>
        <source>the file is of version %1; this Wexel reads versions up to %2</source>
        <translation>ファイルはバージョン %1 です。この Wexel が読めるのはバージョン %2 までです</translation>
    </message>
    <message>
        <source>entry %1 has no %2</source>
        <translation>項目 %1 に %2 がありません</translation>
    </message>
    <message>
        <source>End stands alone on its line</source>
        <translation>End は単独の行に書きます</translation>
    </message>
    <message>
        <source>Entry needs a move number from 0 to %1</source>
        <translation>Entry には 0 から %1 の手数が必要です</translation>
    </message>
    <message>
        <source>%1 is not a square (a1 to h8)</source>
        <translation>%1 はマスではありません (a1 から h8)</translation>
    </message>
    <message>
        <source>%1 is not part of a move</source>
        <translation>%1 は着手の一部ではありません</translation>
    </message>
    <message>
        <source>the pass before move %1: black has a legal move</source>
        <translation>%1 手目の前のパス: 黒には打てる場所があります</translation>
    </message>
    <message>
        <source>the pass before move %1: white has a legal move</source>
        <translation>%1 手目の前のパス: 白には打てる場所があります</translation>
    </message>
    <message>
        <source>unexpected %1 right after the 64 squares</source>
        <translation>64 マスの直後に余分な %1 があります</translation>
    </message>
    <message>
        <source>unexpected %1 after the side to move</source>
        <translation>手番の後に余分な %1 があります</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>バイト %1</translation>
    </message>
    <message>
        <source>the symbolic link cannot be followed</source>
        <translation>シンボリックリンクをたどれません</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>フォルダ %1 が存在しません</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3.</source>
        <translation>%1 行目、%2 桁目: %3。</translation>
    </message>
    <message>
        <source>Cannot open a game from the dropped text.</source>
        <translation>ドロップされたテキストから棋譜を開けません。</translation>
    </message>
    <message>
        <source>The text holds %1 games; the first one is opened.</source>
        <translation>テキストには %1 局の棋譜があります。最初の一局を開きます。</translation>
    </message>
    <message>
        <source>The text holds %1 positions; the first one is opened.</source>
        <translation>テキストには %1 個の局面があります。最初の局面を開きます。</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>%1 MiB を超えています</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe or a device), which is left as it is</source>
        <translation>通常のファイルではありません (パイプかデバイス)。そのまま残します</translation>
    </message>
    <message>
        <source>cannot make the folder: %1</source>
        <translation>フォルダを作成できません: %1</translation>
    </message>
    <message>
        <source>cannot create a file in the folder: %1</source>
        <translation>フォルダにファイルを作成できません: %1</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>ファイルに書き込めません: %1</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>ファイルに書き込めません</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>ファイルを置き換えられません: %1</translation>
    </message>
    <message>
        <source>square %1: %2 is not a square (X or * black, O white, - or . empty)</source>
        <translation>マス %1: %2 はマスの記号ではありません (X か * が黒、O が白、- か . が空き)</translation>
    </message>
    <message>
        <source>entry %1 is given twice</source>
        <translation>項目 %1 が二回あります</translation>
    </message>
    <message>
        <source>the lines end in a carriage return alone; line ends are a line feed, with or without one</source>
        <translation>行末が復帰 (CR) だけです。行末は改行 (LF) で、CR は付いても付かなくてもかまいません</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes</source>
        <translation>%1 が %2 バイトを超えています</translation>
    </message>
    <message>
        <source>%1 needs a text</source>
        <translation>%1 にはテキストが必要です</translation>
    </message>
    <message>
        <source>%1 is not part of a GGF game</source>
        <translation>%1 は GGF の棋譜の一部ではありません</translation>
    </message>
    <message>
        <source>%1 needs a value in [ ]</source>
        <translation>%1 には [ ] で囲んだ値が必要です</translation>
    </message>
    <message>
        <source>the game ends before its ";)": it is cut short</source>
        <translation>";)" の前で棋譜が終わっています: 途中で切れています</translation>
    </message>
    <message>
        <source>the game is "%1", not Othello</source>
        <translation>この棋譜は「%1」で、オセロではありません</translation>
    </message>
    <message>
        <source>BO comes after the first move</source>
        <translation>BO が最初の手の後にあります</translation>
    </message>
    <message>
        <source>TY names no board size</source>
        <translation>TY に盤の大きさがありません</translation>
    </message>
    <message>
        <source>BO starts with the board's size, 8</source>
        <translation>BO は盤の大きさ 8 で始まります</translation>
    </message>
    <message>
        <source>BO has %1 squares instead of 64 and a side to move</source>
        <translation>BO のマスが 64 ではなく %1 で、手番もありません</translation>
    </message>
    <message>
        <source>BO square %1: %2 is not a square (* black, O white, - empty)</source>
        <translation>BO のマス %1: %2 はマスの記号ではありません (* が黒、O が白、- が空き)</translation>
    </message>
    <message>
        <source>BO gives no side to move (* or O)</source>
        <translation>BO に手番 (* か O) がありません</translation>
    </message>
    <message>
        <source>%1 is not a side to move (* black, O white)</source>
        <translation>%1 は手番の記号ではありません (* が黒、O が白)</translation>
    </message>
    <message>
        <source>unexpected %1 in BO</source>
        <translation>BO に余分な %1 があります</translation>
    </message>
    <message>
        <source>"%1" is not a move (a1 to h8 or PA)</source>
        <translation>「%1」は着手ではありません (a1 から h8 か PA)</translation>
    </message>
    <message>
        <source>it is shorter than the 16 bytes of a WTHOR header</source>
        <translation>WTHOR のヘッダの 16 バイトより短いです</translation>
    </message>
    <message>
        <source>it holds no game</source>
        <translation>棋譜が一局もありません</translation>
    </message>
    <message>
        <source>%1 comes after the end of the game's moves</source>
        <translation>%1 は棋譜の手が終わった後にあります</translation>
    </message>
    <message>
        <source>game %1, %2</source>
        <translation>%1 局目、%2</translation>
    </message>
    <message>
        <source>game %1 holds no move</source>
        <translation>%1 局目には手がありません</translation>
    </message>
    <message>
        <source>there is no game %1</source>
        <translation>%1 局目はありません</translation>
    </message>
    <message>
        <source>%1: %2 is not a square (11 to 88)</source>
        <translation>%1: %2 はマスではありません (11 から 88)</translation>
    </message>
</context>
</TS>
