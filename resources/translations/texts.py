# Every English text of the window, its dialogs and its messages, with its
# German, French, Spanish, Japanese and Simplified Chinese forms. This table
# is the one place a text or a translation is written; after a change run
#   python3 resources/translations/texts.py
# which writes the catalogue the program reads (ui/qt/TranslationCatalogue.inc)
# and the Qt Linguist files (resources/translations/wexel_<lang>.ts) that the
# build compiles.
#
# %1, %2 stand for values the game puts in (a file name, a line number, a
# move); a translation keeps them. A text ending in a clause ("it is empty")
# is also shown as a sentence ("It is empty."), through the entry "%1.".

LANGUAGES = ["de", "fr", "es", "ja", "zh_CN"]

TEXTS = [
    # The menus
    ("Game", "Spiel", "Partie", "Partida", "ゲーム", "游戏"),
    ("New game", "Neues Spiel", "Nouvelle partie", "Nueva partida", "新規対局", "新对局"),
    ("Switch colors", "Farben tauschen", "Changer de couleur", "Cambiar de color", "白黒を交代", "交换黑白"),
    ("Take back", "Zug zurücknehmen", "Reprendre le coup", "Deshacer jugada", "一手戻す", "悔棋"),
    ("Forward", "Zug wiederholen", "Rejouer le coup", "Rehacer jugada", "一手進める", "前进一步"),
    ("Show moves", "Mögliche Züge zeigen", "Montrer les coups", "Mostrar jugadas", "打てる場所を表示", "显示可落子处"),
    ("Invert discs", "Steine umdrehen", "Inverser les pions", "Invertir fichas", "石を反転", "棋子反色"),
    ("Hint", "Tipp", "Indice", "Pista", "ヒント", "提示"),
    ("Open game...", "Partie öffnen...", "Ouvrir une partie...", "Abrir partida...", "棋譜を開く...", "打开棋谱..."),
    ("Open recent", "Zuletzt geöffnet", "Parties récentes", "Partidas recientes", "最近の棋譜", "最近的棋谱"),
    ("Save game...", "Partie speichern...", "Enregistrer la partie...", "Guardar partida...", "棋譜を保存...", "保存棋谱..."),
    ("Copy moves", "Züge kopieren", "Copier les coups", "Copiar jugadas", "棋譜をコピー", "复制棋谱"),
    ("Paste game", "Partie einfügen", "Coller une partie", "Pegar partida", "棋譜を貼り付け", "粘贴棋谱"),
    ("Setup Board", "Stellung aufbauen", "Composer une position", "Preparar tablero", "盤面を編集", "编辑局面"),
    ("Level", "Spielstärke", "Niveau", "Nivel", "レベル", "难度"),
    ("Fun1 ", "Spaß 1", "Loisir 1", "Diversión 1", "お楽しみ1", "娱乐1"),
    ("Fun2", "Spaß 2", "Loisir 2", "Diversión 2", "お楽しみ2", "娱乐2"),
    ("Amateur", "Amateur", "Amateur", "Aficionado", "アマチュア", "业余"),
    ("Expert", "Experte", "Expert", "Experto", "エキスパート", "专家"),
    ("Master", "Meister", "Maître", "Maestro", "マスター", "大师"),
    ("Grand Master   ", "Großmeister", "Grand maître", "Gran maestro", "グランドマスター", "特级大师"),
    ("View", "Ansicht", "Affichage", "Ver", "表示", "视图"),
    ("Last move", "Letzter Zug", "Dernier coup", "Última jugada", "直前の手", "最后一手"),
    ("Status line", "Statuszeile", "Ligne d'état", "Línea de estado", "ステータス行", "状态栏"),
    ("Move list", "Zugliste", "Liste des coups", "Lista de jugadas", "棋譜一覧", "着法列表"),
    ("About", "Über", "À propos", "Acerca de", "情報", "关于"),
    # The labels and buttons of the window
    ("wexel:", "wexel:", "wexel :", "wexel:", "wexel:", "wexel:"),
    ("you:", "du:", "toi :", "tú:", "自分:", "你:"),
    ("PASS", "PASSEN", "PASSER", "PASAR", "パス", "停一手"),
    ("white", "weiß", "blancs", "blanco", "白", "白棋"),
    ("black", "schw.", "noirs", "negro", "黒", "黑棋"),
    ("wexel wins ", "wexel gewinnt", "wexel gagne", "gana wexel", "wexelの勝ち", "wexel获胜"),
    ("you win    ", "du gewinnst", "tu gagnes", "ganas tú", "あなたの勝ち", "你赢了"),
    ("it's a draw", "unentschieden", "partie nulle", "empate", "引き分け", "平局"),
    # Tooltips
    ("Go to the first move", "Zum ersten Zug", "Aller au premier coup", "Ir a la primera jugada", "最初の局面へ", "回到第一步"),
    ("Take back one move", "Einen Zug zurücknehmen", "Reprendre un coup", "Deshacer una jugada", "一手戻す", "悔一步棋"),
    ("Replay the next move", "Den nächsten Zug wiederholen", "Rejouer le coup suivant", "Rehacer la siguiente jugada", "次の手を再現", "重走下一步"),
    ("Go to the last move", "Zum letzten Zug", "Aller au dernier coup", "Ir a la última jugada", "最後の局面へ", "前往最后一步"),
    ("Show the move the computer expects from you", "Den Zug zeigen, den der Computer von dir erwartet",
     "Montrer le coup que l'ordinateur attend de toi", "Mostrar la jugada que el ordenador espera de ti",
     "コンピュータが予想するあなたの手を表示", "显示电脑预计你会走的一步"),
    ("You have no move: let the computer play", "Du hast keinen Zug: der Computer zieht",
     "Tu n'as aucun coup : l'ordinateur joue", "No tienes jugada: juega el ordenador",
     "打てる場所がありません: コンピュータの番です", "你无处可下：让电脑落子"),
    ("The computer takes white and moves now", "Der Computer nimmt Weiß und zieht jetzt",
     "L'ordinateur prend les Blancs et joue", "El ordenador toma las blancas y juega ahora",
     "コンピュータが白を持って今すぐ打つ", "电脑执白并立即落子"),
    ("The computer takes black and moves now", "Der Computer nimmt Schwarz und zieht jetzt",
     "L'ordinateur prend les Noirs et joue", "El ordenador toma las negras y juega ahora",
     "コンピュータが黒を持って今すぐ打つ", "电脑执黑并立即落子"),
    ("Place white discs", "Weiße Steine setzen", "Placer des pions blancs", "Colocar fichas blancas", "白石を置く", "放置白棋"),
    ("Place black discs", "Schwarze Steine setzen", "Placer des pions noirs", "Colocar fichas negras", "黒石を置く", "放置黑棋"),
    ("Erase squares", "Felder leeren", "Vider des cases", "Vaciar casillas", "マスを空にする", "清空格子"),
    # The status line and the move list
    ("wexel", "wexel", "wexel", "wexel", "wexel", "wexel"),
    ("you", "du", "toi", "tú", "あなた", "你"),
    ("Your move", "Du bist am Zug", "À toi de jouer", "Te toca jugar", "あなたの番です", "轮到你落子"),
    ("Wexel is thinking", "Wexel denkt nach", "Wexel réfléchit", "Wexel está pensando", "Wexel が考え中", "Wexel 正在思考"),
    ("Wexel passes: your move", "Wexel passt: du bist am Zug", "Wexel passe : à toi de jouer",
     "Wexel pasa: te toca jugar", "Wexel はパス: あなたの番です", "Wexel 停一手：轮到你落子"),
    ("No move for you: press PASS", "Kein Zug für dich: drücke PASSEN", "Aucun coup pour toi : appuie sur PASSER",
     "No tienes jugada: pulsa PASAR", "打てる場所がありません: パスを押してください", "你无处可下：请按停一手"),
    ("No move for you", "Kein Zug für dich", "Aucun coup pour toi", "No tienes jugada", "打てる場所がありません", "你无处可下"),
    ("Wexel's move: press > to see it", "Wexel ist am Zug: > zeigt den Zug", "Coup de Wexel : appuie sur > pour le voir",
     "Juega Wexel: pulsa > para verlo", "Wexel の番: > で手を表示", "轮到 Wexel：按 > 查看"),
    ("Wexel's move", "Wexel ist am Zug", "Coup de Wexel", "Juega Wexel", "Wexel の番", "轮到 Wexel"),
    ("Setup: click squares to edit; white/black: wexel takes it and moves",
     "Aufbau: Felder anklicken; weiß/schw.: wexel nimmt die Farbe und zieht",
     "Composition : clique sur les cases ; blancs/noirs : wexel les prend et joue",
     "Preparación: pulsa casillas; blanco/negro: wexel lo toma y juega",
     "編集: マスをクリック。白/黒: wexel がその色で打つ",
     "编辑：点击格子修改；白棋/黑棋：wexel 执该色并落子"),
    ("Game over: wexel %1, you %2", "Partie vorbei: wexel %1, du %2", "Partie terminée : wexel %1, toi %2",
     "Fin de la partida: wexel %1, tú %2", "終局: wexel %1、あなた %2", "对局结束：wexel %1，你 %2"),
    ("%1. set up", "%1. Aufbau", "%1. composition", "%1. preparada", "%1. 編集", "%1. 摆棋"),
    ("pass", "passt", "passe", "pasa", "パス", "停一手"),
    # The about box
    ("Version %1", "Version %1", "Version %1", "Versión %1", "バージョン %1", "版本 %1"),
    ("Made by the Wexel team", "Vom Wexel-Team", "Réalisé par l'équipe Wexel", "Del equipo de Wexel",
     "Wexel チーム作", "Wexel 团队出品"),
    ("ok", "OK", "OK", "Aceptar", "OK", "确定"),
    # What screen readers hear: the controls' names and descriptions, the
    # board's squares, the moves and the result as they are told
    ("Discs of wexel", "Steine von wexel", "Pions de wexel", "Fichas de wexel", "wexel の石", "wexel 的棋子"),
    ("Your discs", "Deine Steine", "Tes pions", "Tus fichas", "あなたの石", "你的棋子"),
    ("Result of the game", "Ergebnis der Partie", "Résultat de la partie", "Resultado de la partida", "対局の結果", "对局结果"),
    ("First position", "Erste Stellung", "Première position", "Primera posición", "最初の局面", "第一个局面"),
    ("Shows the first position of the game", "Zeigt die erste Stellung der Partie", "Montre la première position de la partie",
     "Muestra la primera posición de la partida", "対局の最初の局面を表示", "显示对局的第一个局面"),
    ("Takes back the last move", "Nimmt den letzten Zug zurück", "Reprend le dernier coup", "Deshace la última jugada",
     "直前の手を戻す", "撤回上一步"),
    ("Plays a move taken back again", "Spielt einen zurückgenommenen Zug wieder", "Rejoue un coup repris",
     "Vuelve a jugar una jugada deshecha", "戻した手をもう一度打つ", "重走一步悔掉的棋"),
    ("Last position", "Letzte Stellung", "Dernière position", "Última posición", "最後の局面", "最后一个局面"),
    ("Shows the last position of the game", "Zeigt die letzte Stellung der Partie", "Montre la dernière position de la partie",
     "Muestra la última posición de la partida", "対局の最後の局面を表示", "显示对局的最后一个局面"),
    ("Marks the reply the computer expects from you", "Markiert den Zug, den der Computer von dir erwartet",
     "Marque le coup que l'ordinateur attend de toi", "Marca la jugada que el ordenador espera de ti",
     "コンピュータが予想するあなたの手に印を付ける", "标出电脑预计你会走的一步"),
    ("Pass", "Passen", "Passer", "Pasar", "パス", "停一手"),
    ("You have no move: the computer moves again", "Du hast keinen Zug: der Computer zieht noch einmal",
     "Tu n'as aucun coup : l'ordinateur rejoue", "No tienes jugada: el ordenador vuelve a jugar",
     "打てる場所がありません: コンピュータがもう一度打ちます", "你无处可下：电脑再走一步"),
    ("Wexel takes white", "Wexel nimmt Weiß", "Wexel prend les Blancs", "Wexel toma las blancas", "Wexel が白を持つ", "Wexel 执白"),
    ("Wexel takes black", "Wexel nimmt Schwarz", "Wexel prend les Noirs", "Wexel toma las negras", "Wexel が黒を持つ", "Wexel 执黑"),
    ("Ends the setup: the computer plays white and moves now", "Beendet den Aufbau: der Computer spielt Weiß und zieht jetzt",
     "Termine la composition : l'ordinateur joue les Blancs et joue maintenant",
     "Termina la preparación: el ordenador juega con blancas y mueve ahora",
     "編集を終える: コンピュータが白を持って今すぐ打つ", "结束编辑：电脑执白并立即落子"),
    ("Ends the setup: the computer plays black and moves now", "Beendet den Aufbau: der Computer spielt Schwarz und zieht jetzt",
     "Termine la composition : l'ordinateur joue les Noirs et joue maintenant",
     "Termina la preparación: el ordenador juega con negras y mueve ahora",
     "編集を終える: コンピュータが黒を持って今すぐ打つ", "结束编辑：电脑执黑并立即落子"),
    ("White disc", "Weißer Stein", "Pion blanc", "Ficha blanca", "白石", "白棋子"),
    ("Black disc", "Schwarzer Stein", "Pion noir", "Ficha negra", "黒石", "黑棋子"),
    ("Empty square", "Leeres Feld", "Case vide", "Casilla vacía", "空きマス", "空格"),
    ("In setup, a click on a square places a white disc", "Beim Aufbau setzt ein Klick auf ein Feld einen weißen Stein",
     "En composition, un clic sur une case y pose un pion blanc", "En la preparación, un clic en una casilla coloca una ficha blanca",
     "編集中、マスをクリックすると白石を置く", "编辑时，点击格子放置白棋子"),
    ("In setup, a click on a square places a black disc", "Beim Aufbau setzt ein Klick auf ein Feld einen schwarzen Stein",
     "En composition, un clic sur une case y pose un pion noir", "En la preparación, un clic en una casilla coloca una ficha negra",
     "編集中、マスをクリックすると黒石を置く", "编辑时，点击格子放置黑棋子"),
    ("In setup, a click on a square empties it", "Beim Aufbau leert ein Klick ein Feld",
     "En composition, un clic sur une case la vide", "En la preparación, un clic en una casilla la vacía",
     "編集中、マスをクリックすると空にする", "编辑时，点击格子将其清空"),
    ("Computer's search", "Suche des Computers", "Recherche de l'ordinateur", "Búsqueda del ordenador", "コンピュータの読み", "电脑的搜索"),
    ("How far the computer has searched for its move", "Wie weit der Computer nach seinem Zug gesucht hat",
     "Où en est l'ordinateur dans la recherche de son coup", "Cuánto ha buscado el ordenador su jugada",
     "コンピュータが次の手をどこまで読んだか", "电脑为下一步搜索的进度"),
    ("Arrow keys move over the squares, Return plays; or type a square such as f5",
     "Pfeiltasten bewegen über die Felder, Eingabe spielt; oder ein Feld wie f5 tippen",
     "Les flèches parcourent les cases, Entrée joue ; ou tape une case comme f5",
     "Las flechas recorren las casillas, Intro juega; o escribe una casilla como f5",
     "矢印キーでマスを移動し、Enter で打つ。f5 のようにマス名を入力しても打てる",
     "方向键在格子间移动，回车落子；或输入格子名，如 f5"),
    ("%1, empty", "%1, leer", "%1, vide", "%1, vacía", "%1、空き", "%1，空"),
    ("%1, white", "%1, weiß", "%1, blanc", "%1, blanca", "%1、白", "%1，白"),
    ("%1, black", "%1, schwarz", "%1, noir", "%1, negra", "%1、黒", "%1，黑"),
    ("%1, empty, legal move", "%1, leer, möglicher Zug", "%1, vide, coup légal", "%1, vacía, jugada legal",
     "%1、空き、打てる場所", "%1，空，可落子"),
    ("%1, hint", "%1, Tipp", "%1, indice", "%1, pista", "%1、ヒント", "%1，提示"),
    ("%1, white, last move", "%1, weiß, letzter Zug", "%1, blanc, dernier coup", "%1, blanca, última jugada",
     "%1、白、直前の手", "%1，白，最后一手"),
    ("%1, black, last move", "%1, schwarz, letzter Zug", "%1, noir, dernier coup", "%1, negra, última jugada",
     "%1、黒、直前の手", "%1，黑，最后一手"),
    ("You pass", "Du passt", "Tu passes", "Pasas", "あなたはパス", "你停一手"),
    ("Wexel passes", "Wexel passt", "Wexel passe", "Wexel pasa", "Wexel はパス", "Wexel 停一手"),
    ("You played %1", "Du hast %1 gespielt", "Tu as joué %1", "Has jugado %1", "あなたは %1 に打った", "你下在 %1"),
    ("Wexel played %1", "Wexel hat %1 gespielt", "Wexel a joué %1", "Wexel ha jugado %1", "Wexel は %1 に打った", "Wexel 下在 %1"),
    ("You have no move: press PASS", "Du hast keinen Zug: drücke PASSEN", "Tu n'as aucun coup : appuie sur PASSER",
     "No tienes jugada: pulsa PASAR", "打てる場所がありません: パスを押してください", "你无处可下：请按停一手"),
    ("Game over: wexel wins", "Partie vorbei: wexel gewinnt", "Partie terminée : wexel gagne", "Fin de la partida: gana wexel",
     "終局: wexelの勝ち", "对局结束：wexel获胜"),
    ("Game over: you win", "Partie vorbei: du gewinnst", "Partie terminée : tu gagnes", "Fin de la partida: ganas tú",
     "終局: あなたの勝ち", "对局结束：你赢了"),
    ("Game over: it's a draw", "Partie vorbei: unentschieden", "Partie terminée : partie nulle", "Fin de la partida: empate",
     "終局: 引き分け", "对局结束：平局"),
    # The file dialogs and the messages
    ("Open game", "Partie öffnen", "Ouvrir une partie", "Abrir partida", "棋譜を開く", "打开棋谱"),
    ("Save game", "Partie speichern", "Enregistrer la partie", "Guardar partida", "棋譜を保存", "保存棋谱"),
    ("Wexel games (*.wexel)", "Wexel-Partien (*.wexel)", "Parties Wexel (*.wexel)", "Partidas de Wexel (*.wexel)",
     "Wexel の棋譜 (*.wexel)", "Wexel 棋谱 (*.wexel)"),
    ("All files (*)", "Alle Dateien (*)", "Tous les fichiers (*)", "Todos los archivos (*)", "すべてのファイル (*)", "所有文件 (*)"),
    ("%1.", "%1.", "%1.", "%1.", "%1。", "%1。"),
    ("Cannot open %1.", "%1 kann nicht geöffnet werden.", "Impossible d'ouvrir %1.", "No se puede abrir %1.",
     "%1 を開けません。", "无法打开 %1。"),
    ("Cannot paste a game from the clipboard.", "Aus der Zwischenablage kann keine Partie eingefügt werden.",
     "Impossible de coller une partie depuis le presse-papiers.", "No se puede pegar una partida desde el portapapeles.",
     "クリップボードから棋譜を貼り付けられません。", "无法从剪贴板粘贴棋谱。"),
    ("Line %1: %2.", "Zeile %1: %2.", "Ligne %1 : %2.", "Línea %1: %2.", "%1 行目: %2。", "第 %1 行：%2。"),
    ("Cannot save %1: %2.", "%1 kann nicht gespeichert werden: %2.", "Impossible d'enregistrer %1 : %2.",
     "No se puede guardar %1: %2.", "%1 を保存できません: %2。", "无法保存 %1：%2。"),
    ("An earlier file of that name is left as it was.", "Eine frühere Datei dieses Namens bleibt, wie sie war.",
     "Un fichier antérieur de ce nom reste tel quel.", "Un archivo anterior con ese nombre queda como estaba.",
     "同じ名前の既存のファイルはそのまま残ります。", "同名的旧文件保持原样。"),
    ("It no longer exists and is taken off the list.", "Sie existiert nicht mehr und wird aus der Liste genommen.",
     "Il n'existe plus et est retiré de la liste.", "Ya no existe y se quita de la lista.",
     "このファイルはもう存在しないため、一覧から外します。", "该文件已不存在，已从列表中移除。"),
    ("it does not exist", "sie existiert nicht", "il n'existe pas", "no existe", "ファイルが存在しません", "文件不存在"),
    ("it cannot be read: %1", "sie kann nicht gelesen werden: %1", "il ne peut pas être lu : %1",
     "no se puede leer: %1", "読み込めません: %1", "无法读取：%1"),
    ("it is a folder", "sie ist ein Ordner", "c'est un dossier", "es una carpeta", "フォルダです", "这是一个文件夹"),
    ("it is not a regular file", "sie ist keine gewöhnliche Datei", "ce n'est pas un fichier ordinaire",
     "no es un archivo normal", "通常のファイルではありません", "这不是普通文件"),
    ("it is larger than 1 MiB", "sie ist größer als 1 MiB", "il dépasse 1 Mio", "ocupa más de 1 MiB",
     "1 MiB を超えています", "超过 1 MiB"),
    ("it holds no text", "sie enthält keinen Text", "il ne contient pas de texte", "no contiene texto",
     "テキストがありません", "其中没有文本"),
    ("it is empty", "sie ist leer", "il est vide", "está vacío", "空です", "内容为空"),
    ("it holds nothing but blanks and comments", "sie enthält nur Leerzeichen und Kommentare",
     "il ne contient que des blancs et des commentaires", "solo contiene espacios y comentarios",
     "空白とコメントしかありません", "只有空白和注释"),
    ("this is not a Wexel game file, a transcript of moves or a position",
     "das ist weder eine Wexel-Partiedatei noch eine Zugfolge oder eine Stellung",
     "ce n'est ni une partie Wexel, ni une suite de coups, ni une position",
     "no es una partida de Wexel, ni una lista de jugadas, ni una posición",
     "Wexel の棋譜ファイルでも、着手の記録でも、局面でもありません",
     "这既不是 Wexel 棋谱文件，也不是着法记录或局面"),
    ("the transcript holds no move", "die Zugfolge enthält keinen Zug", "la suite de coups ne contient aucun coup",
     "la lista no contiene ninguna jugada", "着手が一つもありません", "着法记录中没有任何一步"),
    ("%1 is not a legal move for black", "%1 ist kein erlaubter Zug für Schwarz",
     "%1 n'est pas un coup légal pour les Noirs", "%1 no es una jugada legal para las negras",
     "%1 は黒の合法手ではありません", "%1 不是黑棋的合法着法"),
    ("%1 is not a legal move for white", "%1 ist kein erlaubter Zug für Weiß",
     "%1 n'est pas un coup légal pour les Blancs", "%1 no es una jugada legal para las blancas",
     "%1 は白の合法手ではありません", "%1 不是白棋的合法着法"),
    ("%1 comes after the end of the game", "%1 kommt nach dem Ende der Partie", "%1 vient après la fin de la partie",
     "%1 llega después del final de la partida", "%1 は終局後の手です", "%1 出现在对局结束之后"),
    ("the side to move (X or O) is missing", "die Seite am Zug (X oder O) fehlt", "le camp au trait (X ou O) manque",
     "falta el bando que juega (X u O)", "手番 (X か O) がありません", "缺少轮到哪一方 (X 或 O)"),
    ("unexpected text after the position", "unerwarteter Text nach der Stellung", "texte inattendu après la position",
     "texto inesperado tras la posición", "局面の後に余分なテキストがあります", "局面之后有多余的文本"),
    ("the board has %1 squares instead of 64", "das Brett hat %1 Felder statt 64", "le plateau a %1 cases au lieu de 64",
     "el tablero tiene %1 casillas en lugar de 64", "盤面が 64 マスではなく %1 マスです", "棋盘有 %1 格而不是 64 格"),
    ("unknown field %1", "unbekanntes Feld %1", "champ inconnu %1", "campo desconocido %1", "不明な項目 %1", "未知字段 %1"),
    ("%1 is missing", "%1 fehlt", "%1 manque", "falta %1", "%1 がありません", "缺少 %1"),
    ("%1 is given twice", "%1 steht doppelt da", "%1 est donné deux fois", "%1 aparece dos veces",
     "%1 が二回あります", "%1 出现了两次"),
    ("text after End", "Text nach End", "texte après End", "texto después de End", "End の後にテキストがあります", "End 之后还有文本"),
    ("the file ends before its End line: it is cut short", "die Datei endet vor ihrer End-Zeile: sie ist abgeschnitten",
     "le fichier s'arrête avant sa ligne End : il est tronqué", "el archivo termina antes de su línea End: está cortado",
     "End 行の前でファイルが終わっています: 途中で切れています", "文件在 End 行之前结束：内容被截断"),
    ("the first line names no version of the format", "die erste Zeile nennt keine Version des Formats",
     "la première ligne n'indique aucune version du format", "la primera línea no indica la versión del formato",
     "1 行目に形式のバージョンがありません", "第一行没有写明格式版本"),
    ("the symbolic link cannot be followed", "der symbolische Link kann nicht verfolgt werden",
     "le lien symbolique ne peut pas être suivi", "no se puede seguir el enlace simbólico",
     "シンボリックリンクをたどれません", "无法跟随符号链接"),
    ("the folder %1 does not exist", "der Ordner %1 existiert nicht", "le dossier %1 n'existe pas",
     "la carpeta %1 no existe", "フォルダ %1 が存在しません", "文件夹 %1 不存在"),
]

# Texts that stay as in English in a language, with the reason.
KEPT = {
    "wexel:": ["de", "es", "ja", "zh_CN"],  # the program's name
    "wexel": LANGUAGES,                       # the program's name
    "Amateur": ["de", "fr"],                  # the same word
    "Expert": ["fr"],                         # the same word
    "Version %1": ["de", "fr"],               # the same word
    "%1.": ["de", "fr", "es"],                # the same full stop
}


def main():
    import os
    from xml.sax.saxutils import escape

    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    for row in TEXTS:
        assert len(row) == 1 + len(LANGUAGES), row
    with open(os.path.join(root, "ui/qt/TranslationCatalogue.inc"), "w", encoding="utf-8") as out:
        out.write("// Written by resources/translations/texts.py from its table; edit the table.\n")
        for row in TEXTS:
            out.write('QT_TRANSLATE_NOOP("Wexel", "%s"),\n' % row[0].replace('"', '\\"'))
    with open(os.path.join(root, "ui/qt/TranslationKept.inc"), "w", encoding="utf-8") as out:
        out.write("// Written by resources/translations/texts.py from its table; edit the table.\n")
        for text, langs in KEPT.items():
            for lang in langs:
                out.write('{"%s", "%s"},\n' % (lang, text.replace('"', '\\"')))
    for i, lang in enumerate(LANGUAGES):
        path = os.path.join(here, "wexel_%s.ts" % lang)
        with open(path, "w", encoding="utf-8") as out:
            out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
            out.write('<TS version="2.1" language="%s">\n<context>\n    <name>Wexel</name>\n' % lang)
            for row in TEXTS:
                out.write("    <message>\n        <source>%s</source>\n" % escape(row[0]))
                out.write("        <translation>%s</translation>\n    </message>\n" % escape(row[1 + i]))
            out.write("</context>\n</TS>\n")


if __name__ == "__main__":
    main()
