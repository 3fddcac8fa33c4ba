<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Wexel</name>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新对局</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>交换黑白</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>悔棋</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进一步</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>显示可落子处</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>棋子反色</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Open game...</source>
        <translation>打开棋谱...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近的棋谱</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>保存棋谱...</translation>
    </message>
    <message>
        <source>Copy moves</source>
        <translation>复制棋谱</translation>
    </message>
    <message>
        <source>Paste game</source>
        <translation>粘贴棋谱</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <translation>编辑局面</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <translation>娱乐1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>娱乐2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>业余</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>大师</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>特级大师</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Last move</source>
        <translation>最后一手</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>着法列表</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>坐标</translation>
    </message>
    <message>
        <source>Move values</source>
        <translation>着法价值</translation>
    </message>
    <message>
        <source>Game chart</source>
        <translation>对局图表</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>wexel:</source>
        <translation>wexel:</translation>
    </message>
    <message>
        <source>you:</source>
        <translation>你:</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>停一手</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白棋</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黑棋</translation>
    </message>
    <message>
        <source>wexel wins </source>
        <translation>wexel获胜</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>你赢了</translation>
    </message>
    <message>
        <source>it's a draw</source>
        <translation>平局</translation>
    </message>
    <message>
        <source>Go to the first move</source>
        <translation>回到第一步</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>悔一步棋</translation>
    </message>
    <message>
        <source>Replay the next move</source>
        <translation>重走下一步</translation>
    </message>
    <message>
        <source>Go to the last move</source>
        <translation>前往最后一步</translation>
    </message>
    <message>
        <source>Show the move the computer expects from you</source>
        <translation>显示电脑预计你会走的一步</translation>
    </message>
    <message>
        <source>You have no move: let the computer play</source>
        <translation>你无处可下：让电脑落子</translation>
    </message>
    <message>
        <source>The computer takes white and moves now</source>
        <translation>电脑执白并立即落子</translation>
    </message>
    <message>
        <source>The computer takes black and moves now</source>
        <translation>电脑执黑并立即落子</translation>
    </message>
    <message>
        <source>Place white discs</source>
        <translation>放置白棋</translation>
    </message>
    <message>
        <source>Place black discs</source>
        <translation>放置黑棋</translation>
    </message>
    <message>
        <source>Erase squares</source>
        <translation>清空格子</translation>
    </message>
    <message>
        <source>wexel</source>
        <translation>wexel</translation>
    </message>
    <message>
        <source>you</source>
        <translation>你</translation>
    </message>
    <message>
        <source>Your move</source>
        <translation>轮到你落子</translation>
    </message>
    <message>
        <source>Wexel is thinking</source>
        <translation>Wexel 正在思考</translation>
    </message>
    <message>
        <source>Wexel passes: your move</source>
        <translation>Wexel 停一手：轮到你落子</translation>
    </message>
    <message>
        <source>No move for you: press PASS</source>
        <translation>你无处可下：请按停一手</translation>
    </message>
    <message>
        <source>No move for you</source>
        <translation>你无处可下</translation>
    </message>
    <message>
        <source>Wexel's move: press &gt; to see it</source>
        <translation>轮到 Wexel：按 &gt; 查看</translation>
    </message>
    <message>
        <source>Wexel's move</source>
        <translation>轮到 Wexel</translation>
    </message>
    <message>
        <source>Setup: click squares to edit; white/black: wexel takes it and moves</source>
        <translation>编辑：点击格子修改；白棋/黑棋：wexel 执该色并落子</translation>
    </message>
    <message>
        <source>Game over: wexel %1, you %2</source>
        <translation>对局结束：wexel %1，你 %2</translation>
    </message>
    <message>
        <source>%1. set up</source>
        <translation>%1. 摆棋</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>停一手</translation>
    </message>
    <message>
        <source>%1. %2: black %3, white %4</source>
        <translation>%1. %2：黑 %3，白 %4</translation>
    </message>
    <message>
        <source>%1; value %2 for you</source>
        <translation>%1；对你的价值 %2</translation>
    </message>
    <message>
        <source>%1; lost %2, best %3</source>
        <translation>%1；损失 %2，最佳 %3</translation>
    </message>
    <message>
        <source>%1; lost %2</source>
        <translation>%1；损失 %2</translation>
    </message>
    <message>
        <source>start</source>
        <translation>开局</translation>
    </message>
    <message>
        <source>set up</source>
        <translation>摆棋</translation>
    </message>
    <message>
        <source>Fun1</source>
        <translation>娱乐1</translation>
    </message>
    <message>
        <source>Grand Master</source>
        <translation>特级大师</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Made by the Wexel team</source>
        <translation>Wexel 团队出品</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Discs of wexel</source>
        <translation>wexel 的棋子</translation>
    </message>
    <message>
        <source>Your discs</source>
        <translation>你的棋子</translation>
    </message>
    <message>
        <source>Result of the game</source>
        <translation>对局结果</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>第一个局面</translation>
    </message>
    <message>
        <source>Shows the first position of the game</source>
        <translation>显示对局的第一个局面</translation>
    </message>
    <message>
        <source>Takes back the last move</source>
        <translation>撤回上一步</translation>
    </message>
    <message>
        <source>Plays a move taken back again</source>
        <translation>重走一步悔掉的棋</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>最后一个局面</translation>
    </message>
    <message>
        <source>Shows the last position of the game</source>
        <translation>显示对局的最后一个局面</translation>
    </message>
    <message>
        <source>Marks the reply the computer expects from you</source>
        <translation>标出电脑预计你会走的一步</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>停一手</translation>
    </message>
    <message>
        <source>You have no move: the computer moves again</source>
        <translation>你无处可下：电脑再走一步</translation>
    </message>
    <message>
        <source>Wexel takes white</source>
        <translation>Wexel 执白</translation>
    </message>
    <message>
        <source>Wexel takes black</source>
        <translation>Wexel 执黑</translation>
    </message>
    <message>
        <source>Ends the setup: the computer plays white and moves now</source>
        <translation>结束编辑：电脑执白并立即落子</translation>
    </message>
    <message>
        <source>Ends the setup: the computer plays black and moves now</source>
        <translation>结束编辑：电脑执黑并立即落子</translation>
    </message>
    <message>
        <source>White disc</source>
        <translation>白棋子</translation>
    </message>
    <message>
        <source>Black disc</source>
        <translation>黑棋子</translation>
    </message>
    <message>
        <source>Empty square</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>In setup, a click on a square places a white disc</source>
        <translation>编辑时，点击格子放置白棋子</translation>
    </message>
    <message>
        <source>In setup, a click on a square places a black disc</source>
        <translation>编辑时，点击格子放置黑棋子</translation>
    </message>
    <message>
        <source>In setup, a click on a square empties it</source>
        <translation>编辑时，点击格子将其清空</translation>
    </message>
    <message>
        <source>Computer's search</source>
        <translation>电脑的搜索</translation>
    </message>
    <message>
        <source>How far the computer has searched for its move</source>
        <translation>电脑为下一步搜索的进度</translation>
    </message>
    <message>
        <source>Arrow keys move over the squares, Return plays; or type a square such as f5</source>
        <translation>方向键在格子间移动，回车落子；或输入格子名，如 f5</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1，空</translation>
    </message>
    <message>
        <source>%1, white</source>
        <translation>%1，白</translation>
    </message>
    <message>
        <source>%1, black</source>
        <translation>%1，黑</translation>
    </message>
    <message>
        <source>%1, empty, legal move</source>
        <translation>%1，空，可落子</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <translation>%1，价值 %2</translation>
    </message>
    <message>
        <source>%1, value %2, best move</source>
        <translation>%1，价值 %2，最佳着法</translation>
    </message>
    <message>
        <source>%1, win</source>
        <translation>%1，胜</translation>
    </message>
    <message>
        <source>%1, draw</source>
        <translation>%1，和</translation>
    </message>
    <message>
        <source>%1, loss</source>
        <translation>%1，负</translation>
    </message>
    <message>
        <source>%1, win, best move</source>
        <translation>%1，胜，最佳着法</translation>
    </message>
    <message>
        <source>%1, draw, best move</source>
        <translation>%1，和，最佳着法</translation>
    </message>
    <message>
        <source>%1, loss, best move</source>
        <translation>%1，负，最佳着法</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <translation>%1，提示</translation>
    </message>
    <message>
        <source>%1, white, last move</source>
        <translation>%1，白，最后一手</translation>
    </message>
    <message>
        <source>%1, black, last move</source>
        <translation>%1，黑，最后一手</translation>
    </message>
    <message>
        <source>You pass</source>
        <translation>你停一手</translation>
    </message>
    <message>
        <source>Wexel passes</source>
        <translation>Wexel 停一手</translation>
    </message>
    <message>
        <source>You played %1</source>
        <translation>你下在 %1</translation>
    </message>
    <message>
        <source>Wexel played %1</source>
        <translation>Wexel 下在 %1</translation>
    </message>
    <message>
        <source>You have no move: press PASS</source>
        <translation>你无处可下：请按停一手</translation>
    </message>
    <message>
        <source>Game over: wexel wins</source>
        <translation>对局结束：wexel获胜</translation>
    </message>
    <message>
        <source>Game over: you win</source>
        <translation>对局结束：你赢了</translation>
    </message>
    <message>
        <source>Game over: it's a draw</source>
        <translation>对局结束：平局</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>打开棋谱</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>保存棋谱</translation>
    </message>
    <message>
        <source>Wexel games (*.wexel)</source>
        <translation>Wexel 棋谱 (*.wexel)</translation>
    </message>
    <message>
        <source>GGF games (*.ggf)</source>
        <translation>GGF 棋谱 (*.ggf)</translation>
    </message>
    <message>
        <source>WTHOR databases (*.wtb)</source>
        <translation>WTHOR 数据库 (*.wtb)</translation>
    </message>
    <message>
        <source>Open game: %1</source>
        <translation>打开棋谱：%1</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>无法打开 %1。</translation>
    </message>
    <message>
        <source>Cannot paste a game from the clipboard.</source>
        <translation>无法从剪贴板粘贴棋谱。</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>第 %1 行：%2。</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>无法保存 %1：%2。</translation>
    </message>
    <message>
        <source>An earlier file of that name is left as it was.</source>
        <translation>同名的旧文件保持原样。</translation>
    </message>
    <message>
        <source>It no longer exists and is taken off the list.</source>
        <translation>该文件已不存在，已从列表中移除。</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>超过 1 MiB</translation>
    </message>
    <message>
        <source>it holds no text</source>
        <translation>其中没有文本</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>内容为空</translation>
    </message>
    <message>
        <source>it holds nothing but blanks and comments</source>
        <translation>只有空白和注释</translation>
    </message>
    <message>
        <source>this is not a Wexel game file, a GGF game, a transcript of moves or a position</source>
        <translation>这既不是 Wexel 棋谱文件，也不是 GGF 棋谱、着法记录或局面</translation>
    </message>
    <message>
        <source>the transcript holds no move</source>
        <translation>着法记录中没有任何一步</translation>
    </message>
    <message>
        <source>%1 is not a legal move for black</source>
        <translation>%1 不是黑棋的合法着法</translation>
    </message>
    <message>
        <source>%1 is not a legal move for white</source>
        <translation>%1 不是白棋的合法着法</translation>
    </message>
    <message>
        <source>%1 comes after the end of the game</source>
        <translation>%1 出现在对局结束之后</translation>
    </message>
    <message>
        <source>the side to move (X or O) is missing</source>
        <translation>缺少轮到哪一方 (X 或 O)</translation>
    </message>
    <message>
        <source>unexpected text after the position</source>
        <translation>局面之后有多余的文本</translation>
    </message>
    <message>
        <source>the board has %1 squares instead of 64</source>
        <translation>棋盘有 %1 格而不是 64 格</translation>
    </message>
    <message>
        <source>unknown field %1</source>
        <translation>未知字段 %1</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 出现了两次</translation>
    </message>
    <message>
        <source>text after End</source>
        <translation>End 之后还有文本</translation>
    </message>
    <message>
        <source>the file ends before its End line: it is cut short</source>
        <translation>文件在 End 行之前结束：内容被截断</translation>
    </message>
    <message>
        <source>the first line names no version of the format</source>
        <translation>第一行没有写明格式版本</translation>
    </message>
    <message>
        <source>%1 needs %2 value, not %3</source>
        <translation>%1 需要 %2 个值，而不是 %3 个</translation>
    </message>
    <message>
        <source>%1 needs %2 values, not %3</source>
        <translation>%1 需要 %2 个值，而不是 %3 个</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1：%2 不是数字</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4</source>
        <translation>%1：%2 超出 %3..%4 的范围</translation>
    </message>
    <message>
        <source>%1 needs %2 letters written together, not %3 words</source>
        <translation>%1 需要连写的 %2 个字母，而不是 %3 个词</translation>
    </message>
    <message>
        <source>%1 needs %2 letters written together, not %3</source>
        <translation>%1 需要连写的 %2 个字母，而不是 %3 个</translation>
    </message>
    <message>
        <source>%1: letter %2, %3, is not one of %4</source>
        <translation>%1：第 %2 个字母 %3 不属于 %4</translation>
    </message>
    <message>
        <source>%1 is a square from a1 to h8, or none</source>
        <translation>%1 应为 a1 到 h8 的格子或 none</translation>
    </message>
    <message>
        <source>%1 is one of %2</source>
        <translation>%1 应为 %2 之一</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>the file is of version %1; this Wexel reads versions up to %2</source>
        <translation>文件版本为 %1；此 Wexel 只能读取 %2 及以下的版本</translation>
    </message>
    <message>
        <source>entry %1 has no %2</source>
        <translation>条目 %1 缺少 %2</translation>
    </message>
    <message>
        <source>End stands alone on its line</source>
        <translation>End 应单独占一行</translation>
    </message>
    <message>
        <source>Entry needs a move number from 0 to %1</source>
        <translation>Entry 需要 0 到 %1 之间的手数</translation>
    </message>
    <message>
        <source>%1 is not a square (a1 to h8)</source>
        <translation>%1 不是格子 (a1 到 h8)</translation>
    </message>
    <message>
        <source>%1 is not part of a move</source>
        <translation>%1 不属于任何着法</translation>
    </message>
    <message>
        <source>the pass before move %1: black has a legal move</source>
        <translation>第 %1 步之前的停一手：黑棋有合法着法</translation>
    </message>
    <message>
        <source>the pass before move %1: white has a legal move</source>
        <translation>第 %1 步之前的停一手：白棋有合法着法</translation>
    </message>
    <message>
        <source>unexpected %1 right after the 64 squares</source>
        <translation>64 格之后紧跟着多余的 %1</translation>
    </message>
    <message>
        <source>unexpected %1 after the side to move</source>
        <translation>轮走方之后有多余的 %1</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>字节 %1</translation>
    </message>
    <message>
        <source>the symbolic link cannot be followed</source>
        <translation>无法跟随符号链接</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3.</source>
        <translation>第 %1 行第 %2 列：%3。</translation>
    </message>
    <message>
        <source>Cannot open a game from the dropped text.</source>
        <translation>无法从拖放的文本打开棋谱。</translation>
    </message>
    <message>
        <source>The text holds %1 games; the first one is opened.</source>
        <translation>文本中有 %1 局棋谱；打开第一局。</translation>
    </message>
    <message>
        <source>The text holds %1 positions; the first one is opened.</source>
        <translation>文本中有 %1 个局面；打开第一个。</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>超过 %1 MiB</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe or a device), which is left as it is</source>
        <translation>这不是普通文件（管道或设备），保持原样</translation>
    </message>
    <message>
        <source>cannot make the folder: %1</source>
        <translation>无法创建文件夹：%1</translation>
    </message>
    <message>
        <source>cannot create a file in the folder: %1</source>
        <translation>无法在文件夹中创建文件：%1</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>无法写入文件：%1</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>无法写入文件</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>无法替换文件：%1</translation>
    </message>
    <message>
        <source>square %1: %2 is not a square (X or * black, O white, - or . empty)</source>
        <translation>格子 %1：%2 不是格子符号（X 或 * 为黑，O 为白，- 或 . 为空）</translation>
    </message>
    <message>
        <source>entry %1 is given twice</source>
        <translation>条目 %1 出现了两次</translation>
    </message>
    <message>
        <source>the lines end in a carriage return alone; line ends are a line feed, with or without one</source>
        <translation>行尾只有回车符；行尾应为换行符，带不带回车符均可</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes</source>
        <translation>%1 超过 %2 字节</translation>
    </message>
    <message>
        <source>%1 needs a text</source>
        <translation>%1 需要文本</translation>
    </message>
    <message>
        <source>%1 is not part of a GGF game</source>
        <translation>%1 不属于 GGF 棋谱</translation>
    </message>
    <message>
        <source>%1 needs a value in [ ]</source>
        <translation>%1 需要写在 [ ] 中的值</translation>
    </message>
    <message>
        <source>the game ends before its ";)": it is cut short</source>
        <translation>棋谱在 ";)" 之前结束：内容被截断</translation>
    </message>
    <message>
        <source>the game is "%1", not Othello</source>
        <translation>该棋谱是“%1”，不是黑白棋</translation>
    </message>
    <message>
        <source>BO comes after the first move</source>
        <translation>BO 出现在第一步之后</translation>
    </message>
    <message>
        <source>TY names no board size</source>
        <translation>TY 没有写明棋盘大小</translation>
    </message>
    <message>
        <source>BO starts with the board's size, 8</source>
        <translation>BO 应以棋盘大小 8 开头</translation>
    </message>
    <message>
        <source>BO has %1 squares instead of 64 and a side to move</source>
        <translation>BO 只有 %1 格，而不是 64 格加轮走方</translation>
    </message>
    <message>
        <source>BO square %1: %2 is not a square (* black, O white, - empty)</source>
        <translation>BO 格子 %1：%2 不是格子符号（* 为黑，O 为白，- 为空）</translation>
    </message>
    <message>
        <source>BO gives no side to move (* or O)</source>
        <translation>BO 没有写明轮走方（* 或 O）</translation>
    </message>
    <message>
        <source>%1 is not a side to move (* black, O white)</source>
        <translation>%1 不是轮走方符号（* 为黑，O 为白）</translation>
    </message>
    <message>
        <source>unexpected %1 in BO</source>
        <translation>BO 中有多余的 %1</translation>
    </message>
    <message>
        <source>"%1" is not a move (a1 to h8 or PA)</source>
        <translation>“%1”不是着法（a1 到 h8 或 PA）</translation>
    </message>
    <message>
        <source>it is shorter than the 16 bytes of a WTHOR header</source>
        <translation>比 WTHOR 文件头的 16 字节还短</translation>
    </message>
    <message>
        <source>it holds no game</source>
        <translation>其中没有棋谱</translation>
    </message>
    <message>
        <source>%1 comes after the end of the game's moves</source>
        <translation>%1 出现在棋谱着法结束之后</translation>
    </message>
    <message>
        <source>game %1, %2</source>
        <translation>第 %1 局，%2</translation>
    </message>
    <message>
        <source>game %1 holds no move</source>
        <translation>第 %1 局没有任何着法</translation>
    </message>
    <message>
        <source>there is no game %1</source>
        <translation>没有第 %1 局</translation>
    </message>
    <message>
        <source>%1: %2 is not a square (11 to 88)</source>
        <translation>%1：%2 不是格子（11 到 88）</translation>
    </message>
</context>
</TS>
