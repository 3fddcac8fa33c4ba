<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Wexel</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Farben tauschen</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Zug wiederholen</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Mögliche Züge zeigen</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Steine umdrehen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Open game...</source>
        <translation>Partie öffnen...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>Partie speichern...</translation>
    </message>
    <message>
        <source>Copy moves</source>
        <translation>Züge kopieren</translation>
    </message>
    <message>
        <source>Paste game</source>
        <translation>Partie einfügen</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <translation>Stellung aufbauen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <translation>Spaß 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Spaß 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Großmeister</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Last move</source>
        <translation>Letzter Zug</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Zugliste</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Move values</source>
        <translation>Zugwerte</translation>
    </message>
    <message>
        <source>Game chart</source>
        <translation>Partieverlauf</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>wexel:</source>
        <translation>wexel:</translation>
    </message>
    <message>
        <source>you:</source>
        <translation>du:</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASSEN</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schw.</translation>
    </message>
    <message>
        <source>wexel wins </source>
        <translation>wexel gewinnt</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>du gewinnst</translation>
    </message>
    <message>
        <source>it's a draw</source>
        <translation>unentschieden</translation>
    </message>
    <message>
        <source>Go to the first move</source>
        <translation>Zum ersten Zug</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Einen Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Replay the next move</source>
        <translation>Den nächsten Zug wiederholen</translation>
    </message>
    <message>
        <source>Go to the last move</source>
        <translation>Zum letzten Zug</translation>
    </message>
    <message>
        <source>Show the move the computer expects from you</source>
        <translation>Den Zug zeigen, den der Computer von dir erwartet</translation>
    </message>
    <message>
        <source>You have no move: let the computer play</source>
        <translation>Du hast keinen Zug: der Computer zieht</translation>
    </message>
    <message>
        <source>The computer takes white and moves now</source>
        <translation>Der Computer nimmt Weiß und zieht jetzt</translation>
    </message>
    <message>
        <source>The computer takes black and moves now</source>
        <translation>Der Computer nimmt Schwarz und zieht jetzt</translation>
    </message>
    <message>
        <source>Place white discs</source>
        <translation>Weiße Steine setzen</translation>
    </message>
    <message>
        <source>Place black discs</source>
        <translation>Schwarze Steine setzen</translation>
    </message>
    <message>
        <source>Erase squares</source>
        <translation>Felder leeren</translation>
    </message>
    <message>
        <source>wexel</source>
        <translation>wexel</translation>
    </message>
    <message>
        <source>you</source>
        <translation>du</translation>
    </message>
    <message>
        <source>Your move</source>
        <translation>Du bist am Zug</translation>
    </message>
    <message>
        <source>Wexel is thinking</source>
        <translation>Wexel denkt nach</translation>
    </message>
    <message>
        <source>Wexel passes: your move</source>
        <translation>Wexel passt: du bist am Zug</translation>
    </message>
    <message>
        <source>No move for you: press PASS</source>
        <translation>Kein Zug für dich: drücke PASSEN</translation>
    </message>
    <message>
        <source>No move for you</source>
        <translation>Kein Zug für dich</translation>
    </message>
    <message>
        <source>Wexel's move: press &gt; to see it</source>
        <translation>Wexel ist am Zug: &gt; zeigt den Zug</translation>
    </message>
    <message>
        <source>Wexel's move</source>
        <translation>Wexel ist am Zug</translation>
    </message>
    <message>
        <source>Setup: click squares to edit; white/black: wexel takes it and moves</source>
        <translation>Aufbau: Felder anklicken; weiß/schw.: wexel nimmt sie und zieht</translation>
    </message>
    <message>
        <source>Game over: wexel %1, you %2</source>
        <translation>Partie vorbei: wexel %1, du %2</translation>
    </message>
    <message>
        <source>%1. set up</source>
        <translation>%1. Aufbau</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passt</translation>
    </message>
    <message>
        <source>%1. %2: black %3, white %4</source>
        <translation>%1. %2: Schwarz %3, Weiß %4</translation>
    </message>
    <message>
        <source>%1; value %2 for you</source>
        <translation>%1; Wert %2 für dich</translation>
    </message>
    <message>
        <source>%1; lost %2, best %3</source>
        <translation>%1; verlor %2, besser %3</translation>
    </message>
    <message>
        <source>%1; lost %2</source>
        <translation>%1; verlor %2</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>set up</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Fun1</source>
        <translation>Spaß 1</translation>
    </message>
    <message>
        <source>Grand Master</source>
        <translation>Großmeister</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Made by the Wexel team</source>
        <translation>Vom Wexel-Team</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Discs of wexel</source>
        <translation>Steine von wexel</translation>
    </message>
    <message>
        <source>Your discs</source>
        <translation>Deine Steine</translation>
    </message>
    <message>
        <source>Result of the game</source>
        <translation>Ergebnis der Partie</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>Erste Stellung</translation>
    </message>
    <message>
        <source>Shows the first position of the game</source>
        <translation>Zeigt die erste Stellung der Partie</translation>
    </message>
    <message>
        <source>Takes back the last move</source>
        <translation>Nimmt den letzten Zug zurück</translation>
    </message>
    <message>
        <source>Plays a move taken back again</source>
        <translation>Spielt einen zurückgenommenen Zug wieder</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>Letzte Stellung</translation>
    </message>
    <message>
        <source>Shows the last position of the game</source>
        <translation>Zeigt die letzte Stellung der Partie</translation>
    </message>
    <message>
        <source>Marks the reply the computer expects from you</source>
        <translation>Markiert den Zug, den der Computer von dir erwartet</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>You have no move: the computer moves again</source>
        <translation>Du hast keinen Zug: der Computer zieht noch einmal</translation>
    </message>
    <message>
        <source>Wexel takes white</source>
        <translation>Wexel nimmt Weiß</translation>
    </message>
    <message>
        <source>Wexel takes black</source>
        <translation>Wexel nimmt Schwarz</translation>
    </message>
    <message>
        <source>Ends the setup: the computer plays white and moves now</source>
        <translation>Beendet den Aufbau: der Computer spielt Weiß und zieht jetzt</translation>
    </message>
    <message>
        <source>Ends the setup: the computer plays black and moves now</source>
        <translation>Beendet den Aufbau: der Computer spielt Schwarz und zieht jetzt</translation>
    </message>
    <message>
        <source>White disc</source>
        <translation>Weißer Stein</translation>
    </message>
    <message>
        <source>Black disc</source>
        <translation>Schwarzer Stein</translation>
    </message>
    <message>
        <source>Empty square</source>
        <translation>Leeres Feld</translation>
    </message>
    <message>
        <source>In setup, a click on a square places a white disc</source>
        <translation>Beim Aufbau setzt ein Klick auf ein Feld einen weißen Stein</translation>
    </message>
    <message>
        <source>In setup, a click on a square places a black disc</source>
        <translation>Beim Aufbau setzt ein Klick auf ein Feld einen schwarzen Stein</translation>
    </message>
    <message>
        <source>In setup, a click on a square empties it</source>
        <translation>Beim Aufbau leert ein Klick ein Feld</translation>
    </message>
    <message>
        <source>Computer's search</source>
        <translation>Suche des Computers</translation>
    </message>
    <message>
        <source>How far the computer has searched for its move</source>
        <translation>Wie weit der Computer nach seinem Zug gesucht hat</translation>
    </message>
    <message>
        <source>Arrow keys move over the squares, Return plays; or type a square such as f5</source>
        <translation>Pfeiltasten bewegen über die Felder, Eingabe spielt; oder ein Feld wie f5 tippen</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>%1, white</source>
        <translation>%1, weiß</translation>
    </message>
    <message>
        <source>%1, black</source>
        <translation>%1, schwarz</translation>
    </message>
    <message>
        <source>%1, empty, legal move</source>
        <translation>%1, leer, möglicher Zug</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <translation>%1, Wert %2</translation>
    </message>
    <message>
        <source>%1, value %2, best move</source>
        <translation>%1, Wert %2, bester Zug</translation>
    </message>
    <message>
        <source>%1, win</source>
        <translation>%1, Gewinn</translation>
    </message>
    <message>
        <source>%1, draw</source>
        <translation>%1, Remis</translation>
    </message>
    <message>
        <source>%1, loss</source>
        <translation>%1, Verlust</translation>
    </message>
    <message>
        <source>%1, win, best move</source>
        <translation>%1, Gewinn, bester Zug</translation>
    </message>
    <message>
        <source>%1, draw, best move</source>
        <translation>%1, Remis, bester Zug</translation>
    </message>
    <message>
        <source>%1, loss, best move</source>
        <translation>%1, Verlust, bester Zug</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <translation>%1, Tipp</translation>
    </message>
    <message>
        <source>%1, white, last move</source>
        <translation>%1, weiß, letzter Zug</translation>
    </message>
    <message>
        <source>%1, black, last move</source>
        <translation>%1, schwarz, letzter Zug</translation>
    </message>
    <message>
        <source>You pass</source>
        <translation>Du passt</translation>
    </message>
    <message>
        <source>Wexel passes</source>
        <translation>Wexel passt</translation>
    </message>
    <message>
        <source>You played %1</source>
        <translation>Du hast %1 gespielt</translation>
    </message>
    <message>
        <source>Wexel played %1</source>
        <translation>Wexel hat %1 gespielt</translation>
    </message>
    <message>
        <source>You have no move: press PASS</source>
        <translation>Du hast keinen Zug: drücke PASSEN</translation>
    </message>
    <message>
        <source>Game over: wexel wins</source>
        <translation>Partie vorbei: wexel gewinnt</translation>
    </message>
    <message>
        <source>Game over: you win</source>
        <translation>Partie vorbei: du gewinnst</translation>
    </message>
    <message>
        <source>Game over: it's a draw</source>
        <translation>Partie vorbei: unentschieden</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Partie öffnen</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Partie speichern</translation>
    </message>
    <message>
        <source>Wexel games (*.wexel)</source>
        <translation>Wexel-Partien (*.wexel)</translation>
    </message>
    <message>
        <source>GGF games (*.ggf)</source>
        <translation>GGF-Partien (*.ggf)</translation>
    </message>
    <message>
        <source>WTHOR databases (*.wtb)</source>
        <translation>WTHOR-Datenbanken (*.wtb)</translation>
    </message>
    <message>
        <source>Open game: %1</source>
        <translation>Partie öffnen: %1</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>%1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot paste a game from the clipboard.</source>
        <translation>Aus der Zwischenablage kann keine Partie eingefügt werden.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>%1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>An earlier file of that name is left as it was.</source>
        <translation>Eine frühere Datei dieses Namens bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>It no longer exists and is taken off the list.</source>
        <translation>Sie existiert nicht mehr und wird aus der Liste genommen.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>sie ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>it holds no text</source>
        <translation>sie enthält keinen Text</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it holds nothing but blanks and comments</source>
        <translation>sie enthält nur Leerzeichen und Kommentare</translation>
    </message>
    <message>
        <source>this is not a Wexel game file, a GGF game, a transcript of moves or a position</source>
        <translation>das ist weder eine Wexel-Partiedatei noch eine GGF-Partie, eine Zugfolge oder eine Stellung</translation>
    </message>
    <message>
        <source>the transcript holds no move</source>
        <translation>die Zugfolge enthält keinen Zug</translation>
    </message>
    <message>
        <source>%1 is not a legal move for black</source>
        <translation>%1 ist kein erlaubter Zug für Schwarz</translation>
    </message>
    <message>
        <source>%1 is not a legal move for white</source>
        <translation>%1 ist kein erlaubter Zug für Weiß</translation>
    </message>
    <message>
        <source>%1 comes after the end of the game</source>
        <translation>%1 kommt nach dem Ende der Partie</translation>
    </message>
    <message>
        <source>the side to move (X or O) is missing</source>
        <translation>die Seite am Zug (X oder O) fehlt</translation>
    </message>
    <message>
        <source>unexpected text after the position</source>
        <translation>unerwarteter Text nach der Stellung</translation>
    </message>
    <message>
        <source>the board has %1 squares instead of 64</source>
        <translation>das Brett hat %1 Felder statt 64</translation>
    </message>
    <message>
        <source>unknown field %1</source>
        <translation>unbekanntes Feld %1</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 steht doppelt da</translation>
    </message>
    <message>
        <source>text after End</source>
        <translation>Text nach End</translation>
    </message>
    <message>
        <source>the file ends before its End line: it is cut short</source>
        <translation>die Datei endet vor ihrer End-Zeile: sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>the first line names no version of the format</source>
        <translation>die erste Zeile nennt keine Version des Formats</translation>
    </message>
    <message>
        <source>%1 needs %2 value, not %3</source>
        <translation>%1 braucht %2 Wert, nicht %3</translation>
    </message>
    <message>
        <source>%1 needs %2 values, not %3</source>
        <translation>%1 braucht %2 Werte, nicht %3</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1: %2 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4</source>
        <translation>%1: %2 liegt außerhalb von %3..%4</translation>
    </message>
    <message>
        <source>%1 needs %2 letters written together, not %3 words</source>
        <translation>%1 braucht %2 zusammengeschriebene Buchstaben, nicht %3 Wörter</translation>
    </message>
    <message>
        <source>%1 needs %2 letters written together, not %3</source>
        <translation>%1 braucht %2 zusammengeschriebene Buchstaben, nicht %3</translation>
    </message>
    <message>
        <source>%1: letter %2, %3, is not one of %4</source>
        <translation>%1: Buchstabe %2, %3, ist keiner von %4</translation>
    </message>
    <message>
        <source>%1 is a square from a1 to h8, or none</source>
        <translation>%1 ist ein Feld von a1 bis h8 oder none</translation>
    </message>
    <message>
        <source>%1 is one of %2</source>
        <translation>%1 ist eins von %2</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file is of version %1; this Wexel reads versions up to %2</source>
        <translation>die Datei hat Version %1; dieses Wexel liest Versionen bis %2</translation>
    </message>
    <message>
        <source>entry %1 has no %2</source>
        <translation>Eintrag %1 hat kein %2</translation>
    </message>
    <message>
        <source>End stands alone on its line</source>
        <translation>End steht allein in seiner Zeile</translation>
    </message>
    <message>
        <source>Entry needs a move number from 0 to %1</source>
        <translation>Entry braucht eine Zugnummer von 0 bis %1</translation>
    </message>
    <message>
        <source>%1 is not a square (a1 to h8)</source>
        <translation>%1 ist kein Feld (a1 bis h8)</translation>
    </message>
    <message>
        <source>%1 is not part of a move</source>
        <translation>%1 gehört zu keinem Zug</translation>
    </message>
    <message>
        <source>the pass before move %1: black has a legal move</source>
        <translation>das Passen vor Zug %1: Schwarz hat einen erlaubten Zug</translation>
    </message>
    <message>
        <source>the pass before move %1: white has a legal move</source>
        <translation>das Passen vor Zug %1: Weiß hat einen erlaubten Zug</translation>
    </message>
    <message>
        <source>unexpected %1 right after the 64 squares</source>
        <translation>unerwartetes %1 direkt nach den 64 Feldern</translation>
    </message>
    <message>
        <source>unexpected %1 after the side to move</source>
        <translation>unerwartetes %1 nach der Seite am Zug</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>ein Leerzeichen</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <source>the symbolic link cannot be followed</source>
        <translation>der symbolische Link kann nicht verfolgt werden</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3.</source>
        <translation>Zeile %1, Spalte %2: %3.</translation>
    </message>
    <message>
        <source>Cannot open a game from the dropped text.</source>
        <translation>Aus dem abgelegten Text kann keine Partie geöffnet werden.</translation>
    </message>
    <message>
        <source>The text holds %1 games; the first one is opened.</source>
        <translation>Der Text enthält %1 Partien; die erste wird geöffnet.</translation>
    </message>
    <message>
        <source>The text holds %1 positions; the first one is opened.</source>
        <translation>Der Text enthält %1 Stellungen; die erste wird geöffnet.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>sie ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe or a device), which is left as it is</source>
        <translation>sie ist keine gewöhnliche Datei (eine Pipe oder ein Gerät) und bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>cannot make the folder: %1</source>
        <translation>der Ordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot create a file in the folder: %1</source>
        <translation>im Ordner kann keine Datei angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>die Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>die Datei kann nicht ersetzt werden: %1</translation>
    </message>
    <message>
        <source>square %1: %2 is not a square (X or * black, O white, - or . empty)</source>
        <translation>Feld %1: %2 ist kein Feldzeichen (X oder * Schwarz, O Weiß, - oder . leer)</translation>
    </message>
    <message>
        <source>entry %1 is given twice</source>
        <translation>Eintrag %1 steht doppelt da</translation>
    </message>
    <message>
        <source>the lines end in a carriage return alone; line ends are a line feed, with or without one</source>
        <translation>die Zeilen enden mit einem Wagenrücklauf allein; ein Zeilenende ist ein Zeilenvorschub, mit oder ohne ihn</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes</source>
        <translation>%1 ist länger als %2 Byte</translation>
    </message>
    <message>
        <source>%1 needs a text</source>
        <translation>%1 braucht einen Text</translation>
    </message>
    <message>
        <source>%1 is not part of a GGF game</source>
        <translation>%1 gehört nicht zu einer GGF-Partie</translation>
    </message>
    <message>
        <source>%1 needs a value in [ ]</source>
        <translation>%1 braucht einen Wert in [ ]</translation>
    </message>
    <message>
        <source>the game ends before its ";)": it is cut short</source>
        <translation>die Partie endet vor ihrem ";)": sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>the game is "%1", not Othello</source>
        <translation>die Partie ist "%1", nicht Othello</translation>
    </message>
    <message>
        <source>BO comes after the first move</source>
        <translation>BO steht nach dem ersten Zug</translation>
    </message>
    <message>
        <source>TY names no board size</source>
        <translation>TY nennt keine Brettgröße</translation>
    </message>
    <message>
        <source>BO starts with the board's size, 8</source>
        <translation>BO beginnt mit der Brettgröße, 8</translation>
    </message>
    <message>
        <source>BO has %1 squares instead of 64 and a side to move</source>
        <translation>BO hat %1 Felder statt 64 und der Seite am Zug</translation>
    </message>
    <message>
        <source>BO square %1: %2 is not a square (* black, O white, - empty)</source>
        <translation>BO Feld %1: %2 ist kein Feldzeichen (* Schwarz, O Weiß, - leer)</translation>
    </message>
    <message>
        <source>BO gives no side to move (* or O)</source>
        <translation>BO nennt keine Seite am Zug (* oder O)</translation>
    </message>
    <message>
        <source>%1 is not a side to move (* black, O white)</source>
        <translation>%1 ist keine Seite am Zug (* Schwarz, O Weiß)</translation>
    </message>
    <message>
        <source>unexpected %1 in BO</source>
        <translation>unerwartetes %1 in BO</translation>
    </message>
    <message>
        <source>"%1" is not a move (a1 to h8 or PA)</source>
        <translation>"%1" ist kein Zug (a1 bis h8 oder PA)</translation>
    </message>
    <message>
        <source>it is shorter than the 16 bytes of a WTHOR header</source>
        <translation>sie ist kürzer als die 16 Byte eines WTHOR-Kopfes</translation>
    </message>
    <message>
        <source>it holds no game</source>
        <translation>sie enthält keine Partie</translation>
    </message>
    <message>
        <source>%1 comes after the end of the game's moves</source>
        <translation>%1 kommt nach dem Ende der Züge der Partie</translation>
    </message>
    <message>
        <source>game %1, %2</source>
        <translation>Partie %1, %2</translation>
    </message>
    <message>
        <source>game %1 holds no move</source>
        <translation>Partie %1 enthält keinen Zug</translation>
    </message>
    <message>
        <source>there is no game %1</source>
        <translation>es gibt keine Partie %1</translation>
    </message>
    <message>
        <source>%1: %2 is not a square (11 to 88)</source>
        <translation>%1: %2 ist kein Feld (11 bis 88)</translation>
    </message>
</context>
</TS>
