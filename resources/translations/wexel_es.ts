<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Wexel</name>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Cambiar de color</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Deshacer jugada</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Rehacer jugada</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Mostrar jugadas</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Invertir fichas</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Open game...</source>
        <translation>Abrir partida...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Partidas recientes</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>Guardar partida...</translation>
    </message>
    <message>
        <source>Copy moves</source>
        <translation>Copiar jugadas</translation>
    </message>
    <message>
        <source>Paste game</source>
        <translation>Pegar partida</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <translation>Preparar tablero</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <translation>Diversión 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Diversión 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Aficionado</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Gran maestro</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Last move</source>
        <translation>Última jugada</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Línea de estado</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Lista de jugadas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Move values</source>
        <translation>Valor de las jugadas</translation>
    </message>
    <message>
        <source>Game chart</source>
        <translation>Gráfico de la partida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>wexel:</source>
        <translation>wexel:</translation>
    </message>
    <message>
        <source>you:</source>
        <translation>tú:</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASAR</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>wexel wins </source>
        <translation>gana wexel</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>ganas tú</translation>
    </message>
    <message>
        <source>it's a draw</source>
        <translation>empate</translation>
    </message>
    <message>
        <source>Go to the first move</source>
        <translation>Ir a la primera jugada</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Deshacer una jugada</translation>
    </message>
    <message>
        <source>Replay the next move</source>
        <translation>Rehacer la siguiente jugada</translation>
    </message>
    <message>
        <source>Go to the last move</source>
        <translation>Ir a la última jugada</translation>
    </message>
    <message>
        <source>Show the move the computer expects from you</source>
        <translation>Mostrar la jugada que el ordenador espera de ti</translation>
    </message>
    <message>
        <source>You have no move: let the computer play</source>
        <translation>No tienes jugada: juega el ordenador</translation>
    </message>
    <message>
        <source>The computer takes white and moves now</source>
        <translation>El ordenador toma las blancas y juega ahora</translation>
    </message>
    <message>
        <source>The computer takes black and moves now</source>
        <translation>El ordenador toma las negras y juega ahora</translation>
    </message>
    <message>
        <source>Place white discs</source>
        <translation>Colocar fichas blancas</translation>
    </message>
    <message>
        <source>Place black discs</source>
        <translation>Colocar fichas negras</translation>
    </message>
    <message>
        <source>Erase squares</source>
        <translation>Vaciar casillas</translation>
    </message>
    <message>
        <source>wexel</source>
        <translation>wexel</translation>
    </message>
    <message>
        <source>you</source>
        <translation>tú</translation>
    </message>
    <message>
        <source>Your move</source>
        <translation>Te toca jugar</translation>
    </message>
    <message>
        <source>Wexel is thinking</source>
        <translation>Wexel está pensando</translation>
    </message>
    <message>
        <source>Wexel passes: your move</source>
        <translation>Wexel pasa: te toca jugar</translation>
    </message>
    <message>
        <source>No move for you: press PASS</source>
        <translation>No tienes jugada: pulsa PASAR</translation>
    </message>
    <message>
        <source>No move for you</source>
        <translation>No tienes jugada</translation>
    </message>
    <message>
        <source>Wexel's move: press &gt; to see it</source>
        <translation>Juega Wexel: pulsa &gt; para verlo</translation>
    </message>
    <message>
        <source>Wexel's move</source>
        <translation>Juega Wexel</translation>
    </message>
    <message>
        <source>Setup: click squares to edit; white/black: wexel takes it and moves</source>
        <translation>Preparación: pulsa casillas; blanco/negro: wexel lo toma y juega</translation>
    </message>
    <message>
        <source>Game over: wexel %1, you %2</source>
        <translation>Fin de la partida: wexel %1, tú %2</translation>
    </message>
    <message>
        <source>%1. set up</source>
        <translation>%1. preparada</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pasa</translation>
    </message>
    <message>
        <source>%1. %2: black %3, white %4</source>
        <translation>%1. %2: negras %3, blancas %4</translation>
    </message>
    <message>
        <source>%1; value %2 for you</source>
        <translation>%1; valor %2 para ti</translation>
    </message>
    <message>
        <source>%1; lost %2, best %3</source>
        <translation>%1; pierde %2, mejor %3</translation>
    </message>
    <message>
        <source>%1; lost %2</source>
        <translation>%1; pierde %2</translation>
    </message>
    <message>
        <source>start</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>set up</source>
        <translation>preparada</translation>
    </message>
    <message>
        <source>Fun1</source>
        <translation>Diversión 1</translation>
    </message>
    <message>
        <source>Grand Master</source>
        <translation>Gran maestro</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Made by the Wexel team</source>
        <translation>Del equipo de Wexel</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Discs of wexel</source>
        <translation>Fichas de wexel</translation>
    </message>
    <message>
        <source>Your discs</source>
        <translation>Tus fichas</translation>
    </message>
    <message>
        <source>Result of the game</source>
        <translation>Resultado de la partida</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>Primera posición</translation>
    </message>
    <message>
        <source>Shows the first position of the game</source>
        <translation>Muestra la primera posición de la partida</translation>
    </message>
    <message>
        <source>Takes back the last move</source>
        <translation>Deshace la última jugada</translation>
    </message>
    <message>
        <source>Plays a move taken back again</source>
        <translation>Vuelve a jugar una jugada deshecha</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>Última posición</translation>
    </message>
    <message>
        <source>Shows the last position of the game</source>
        <translation>Muestra la última posición de la partida</translation>
    </message>
    <message>
        <source>Marks the reply the computer expects from you</source>
        <translation>Marca la jugada que el ordenador espera de ti</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>You have no move: the computer moves again</source>
        <translation>No tienes jugada: el ordenador vuelve a jugar</translation>
    </message>
    <message>
        <source>Wexel takes white</source>
        <translation>Wexel toma las blancas</translation>
    </message>
    <message>
        <source>Wexel takes black</source>
        <translation>Wexel toma las negras</translation>
    </message>
    <message>
        <source>Ends the setup: the computer plays white and moves now</source>
        <translation>Termina la preparación: el ordenador juega con blancas y mueve ahora</translation>
    </message>
    <message>
        <source>Ends the setup: the computer plays black and moves now</source>
        <translation>Termina la preparación: el ordenador juega con negras y mueve ahora</translation>
    </message>
    <message>
        <source>White disc</source>
        <translation>Ficha blanca</translation>
    </message>
    <message>
        <source>Black disc</source>
        <translation>Ficha negra</translation>
    </message>
    <message>
        <source>Empty square</source>
        <translation>Casilla vacía</translation>
    </message>
    <message>
        <source>In setup, a click on a square places a white disc</source>
        <translation>En la preparación, un clic en una casilla coloca una ficha blanca</translation>
    </message>
    <message>
        <source>In setup, a click on a square places a black disc</source>
        <translation>En la preparación, un clic en una casilla coloca una ficha negra</translation>
    </message>
    <message>
        <source>In setup, a click on a square empties it</source>
        <translation>En la preparación, un clic en una casilla la vacía</translation>
    </message>
    <message>
        <source>Computer's search</source>
        <translation>Búsqueda del ordenador</translation>
    </message>
    <message>
        <source>How far the computer has searched for its move</source>
        <translation>Cuánto ha buscado el ordenador su jugada</translation>
    </message>
    <message>
        <source>Arrow keys move over the squares, Return plays; or type a square such as f5</source>
        <translation>Las flechas recorren las casillas, Intro juega; o escribe una casilla como f5</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vacía</translation>
    </message>
    <message>
        <source>%1, white</source>
        <translation>%1, blanca</translation>
    </message>
    <message>
        <source>%1, black</source>
        <translation>%1, negra</translation>
    </message>
    <message>
        <source>%1, empty, legal move</source>
        <translation>%1, vacía, jugada legal</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <translation>%1, valor %2</translation>
    </message>
    <message>
        <source>%1, value %2, best move</source>
        <translation>%1, valor %2, mejor jugada</translation>
    </message>
    <message>
        <source>%1, win</source>
        <translation>%1, victoria</translation>
    </message>
    <message>
        <source>%1, draw</source>
        <translation>%1, tablas</translation>
    </message>
    <message>
        <source>%1, loss</source>
        <translation>%1, derrota</translation>
    </message>
    <message>
        <source>%1, win, best move</source>
        <translation>%1, victoria, mejor jugada</translation>
    </message>
    <message>
        <source>%1, draw, best move</source>
        <translation>%1, tablas, mejor jugada</translation>
    </message>
    <message>
        <source>%1, loss, best move</source>
        <translation>%1, derrota, mejor jugada</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <translation>%1, pista</translation>
    </message>
    <message>
        <source>%1, white, last move</source>
        <translation>%1, blanca, última jugada</translation>
    </message>
    <message>
        <source>%1, black, last move</source>
        <translation>%1, negra, última jugada</translation>
    </message>
    <message>
        <source>You pass</source>
        <translation>Pasas</translation>
    </message>
    <message>
        <source>Wexel passes</source>
        <translation>Wexel pasa</translation>
    </message>
    <message>
        <source>You played %1</source>
        <translation>Has jugado %1</translation>
    </message>
    <message>
        <source>Wexel played %1</source>
        <translation>Wexel ha jugado %1</translation>
    </message>
    <message>
        <source>You have no move: press PASS</source>
        <translation>No tienes jugada: pulsa PASAR</translation>
    </message>
    <message>
        <source>Game over: wexel wins</source>
        <translation>Fin de la partida: gana wexel</translation>
    </message>
    <message>
        <source>Game over: you win</source>
        <translation>Fin de la partida: ganas tú</translation>
    </message>
    <message>
        <source>Game over: it's a draw</source>
        <translation>Fin de la partida: empate</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Abrir partida</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Wexel games (*.wexel)</source>
        <translation>Partidas de Wexel (*.wexel)</translation>
    </message>
    <message>
        <source>GGF games (*.ggf)</source>
        <translation>Partidas GGF (*.ggf)</translation>
    </message>
    <message>
        <source>WTHOR databases (*.wtb)</source>
        <translation>Bases de datos WTHOR (*.wtb)</translation>
    </message>
    <message>
        <source>Open game: %1</source>
        <translation>Abrir partida: %1</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>No se puede abrir %1.</translation>
    </message>
    <message>
        <source>Cannot paste a game from the clipboard.</source>
        <translation>No se puede pegar una partida desde el portapapeles.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Línea %1: %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>No se puede guardar %1: %2.</translation>
    </message>
    <message>
        <source>An earlier file of that name is left as it was.</source>
        <translation>Un archivo anterior con ese nombre queda como estaba.</translation>
    </message>
    <message>
        <source>It no longer exists and is taken off the list.</source>
        <translation>Ya no existe y se quita de la lista.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>ocupa más de 1 MiB</translation>
    </message>
    <message>
        <source>it holds no text</source>
        <translation>no contiene texto</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it holds nothing but blanks and comments</source>
        <translation>solo contiene espacios y comentarios</translation>
    </message>
    <message>
        <source>this is not a Wexel game file, a GGF game, a transcript of moves or a position</source>
        <translation>no es una partida de Wexel, ni una partida GGF, ni una lista de jugadas, ni una posición</translation>
    </message>
    <message>
        <source>the transcript holds no move</source>
        <translation>la lista no contiene ninguna jugada</translation>
    </message>
    <message>
        <source>%1 is not a legal move for black</source>
        <translation>%1 no es una jugada legal para las negras</translation>
    </message>
    <message>
        <source>%1 is not a legal move for white</source>
        <translation>%1 no es una jugada legal para las blancas</translation>
    </message>
    <message>
        <source>%1 comes after the end of the game</source>
        <translation>%1 llega después del final de la partida</translation>
    </message>
    <message>
        <source>the side to move (X or O) is missing</source>
        <translation>falta el bando que juega (X u O)</translation>
    </message>
    <message>
        <source>unexpected text after the position</source>
        <translation>texto inesperado tras la posición</translation>
    </message>
    <message>
        <source>the board has %1 squares instead of 64</source>
        <translation>el tablero tiene %1 casillas en lugar de 64</translation>
    </message>
    <message>
        <source>unknown field %1</source>
        <translation>campo desconocido %1</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>text after End</source>
        <translation>texto después de End</translation>
    </message>
    <message>
        <source>the file ends before its End line: it is cut short</source>
        <translation>el archivo termina antes de su línea End: está cortado</translation>
    </message>
    <message>
        <source>the first line names no version of the format</source>
        <translation>la primera línea no indica la versión del formato</translation>
    </message>
    <message>
        <source>%1 needs %2 value, not %3</source>
        <translation>%1 necesita %2 valor, no %3</translation>
    </message>
    <message>
        <source>%1 needs %2 values, not %3</source>
        <translation>%1 necesita %2 valores, no %3</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1: %2 no es un número</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4</source>
        <translation>%1: %2 está fuera de %3..%4</translation>
    </message>
    <message>
        <source>%1 needs %2 letters written together, not %3 words</source>
        <translation>%1 necesita %2 letras seguidas, no %3 palabras</translation>
    </message>
    <message>
        <source>%1 needs %2 letters written together, not %3</source>
        <translation>%1 necesita %2 letras seguidas, no %3</translation>
    </message>
    <message>
        <source>%1: letter %2, %3, is not one of %4</source>
        <translation>%1: la letra %2, %3, no es ninguna de %4</translation>
    </message>
    <message>
        <source>%1 is a square from a1 to h8, or none</source>
        <translation>%1 es una casilla de a1 a h8, o none</translation>
    </message>
    <message>
        <source>%1 is one of %2</source>
        <translation>%1 es uno de %2</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 no se puede leer</translation>
    </message>
    <message>
        <source>the file is of version %1; this Wexel reads versions up to %2</source>
        <translation>el archivo es de la versión %1; este Wexel lee versiones hasta la %2</translation>
    </message>
    <message>
        <source>entry %1 has no %2</source>
        <translation>la entrada %1 no tiene %2</translation>
    </message>
    <message>
        <source>End stands alone on its line</source>
        <translation>End va solo en su línea</translation>
    </message>
    <message>
        <source>Entry needs a move number from 0 to %1</source>
        <translation>Entry necesita un número de jugada de 0 a %1</translation>
    </message>
    <message>
        <source>%1 is not a square (a1 to h8)</source>
        <translation>%1 no es una casilla (a1 a h8)</translation>
    </message>
    <message>
        <source>%1 is not part of a move</source>
        <translation>%1 no forma parte de ninguna jugada</translation>
    </message>
    <message>
        <source>the pass before move %1: black has a legal move</source>
        <translation>el pase antes de la jugada %1: las negras tienen jugada legal</translation>
    </message>
    <message>
        <source>the pass before move %1: white has a legal move</source>
        <translation>el pase antes de la jugada %1: las blancas tienen jugada legal</translation>
    </message>
    <message>
        <source>unexpected %1 right after the 64 squares</source>
        <translation>%1 inesperado justo después de las 64 casillas</translation>
    </message>
    <message>
        <source>unexpected %1 after the side to move</source>
        <translation>%1 inesperado tras el bando que juega</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>un espacio</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>el byte %1</translation>
    </message>
    <message>
        <source>the symbolic link cannot be followed</source>
        <translation>no se puede seguir el enlace simbólico</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3.</source>
        <translation>Línea %1, columna %2: %3.</translation>
    </message>
    <message>
        <source>Cannot open a game from the dropped text.</source>
        <translation>No se puede abrir una partida del texto soltado.</translation>
    </message>
    <message>
        <source>The text holds %1 games; the first one is opened.</source>
        <translation>El texto contiene %1 partidas; se abre la primera.</translation>
    </message>
    <message>
        <source>The text holds %1 positions; the first one is opened.</source>
        <translation>El texto contiene %1 posiciones; se abre la primera.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe or a device), which is left as it is</source>
        <translation>no es un archivo normal (una tubería o un dispositivo) y queda como está</translation>
    </message>
    <message>
        <source>cannot make the folder: %1</source>
        <translation>no se puede crear la carpeta: %1</translation>
    </message>
    <message>
        <source>cannot create a file in the folder: %1</source>
        <translation>no se puede crear un archivo en la carpeta: %1</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>no se puede escribir el archivo: %1</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>no se puede escribir el archivo</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>no se puede reemplazar el archivo: %1</translation>
    </message>
    <message>
        <source>square %1: %2 is not a square (X or * black, O white, - or . empty)</source>
        <translation>casilla %1: %2 no es un signo de casilla (X o * negras, O blancas, - o . vacía)</translation>
    </message>
    <message>
        <source>entry %1 is given twice</source>
        <translation>la entrada %1 aparece dos veces</translation>
    </message>
    <message>
        <source>the lines end in a carriage return alone; line ends are a line feed, with or without one</source>
        <translation>las líneas terminan solo en un retorno de carro; el fin de línea es un salto de línea, con o sin él</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes</source>
        <translation>%1 ocupa más de %2 bytes</translation>
    </message>
    <message>
        <source>%1 needs a text</source>
        <translation>%1 necesita un texto</translation>
    </message>
    <message>
        <source>%1 is not part of a GGF game</source>
        <translation>%1 no forma parte de una partida GGF</translation>
    </message>
    <message>
        <source>%1 needs a value in [ ]</source>
        <translation>%1 necesita un valor entre [ ]</translation>
    </message>
    <message>
        <source>the game ends before its ";)": it is cut short</source>
        <translation>la partida termina antes de su ";)": está cortada</translation>
    </message>
    <message>
        <source>the game is "%1", not Othello</source>
        <translation>la partida es "%1", no Othello</translation>
    </message>
    <message>
        <source>BO comes after the first move</source>
        <translation>BO llega después de la primera jugada</translation>
    </message>
    <message>
        <source>TY names no board size</source>
        <translation>TY no indica el tamaño del tablero</translation>
    </message>
    <message>
        <source>BO starts with the board's size, 8</source>
        <translation>BO empieza por el tamaño del tablero, 8</translation>
    </message>
    <message>
        <source>BO has %1 squares instead of 64 and a side to move</source>
        <translation>BO tiene %1 casillas en lugar de 64 y el bando que juega</translation>
    </message>
    <message>
        <source>BO square %1: %2 is not a square (* black, O white, - empty)</source>
        <translation>BO casilla %1: %2 no es un signo de casilla (* negras, O blancas, - vacía)</translation>
    </message>
    <message>
        <source>BO gives no side to move (* or O)</source>
        <translation>BO no indica el bando que juega (* u O)</translation>
    </message>
    <message>
        <source>%1 is not a side to move (* black, O white)</source>
        <translation>%1 no es un bando que juega (* negras, O blancas)</translation>
    </message>
    <message>
        <source>unexpected %1 in BO</source>
        <translation>%1 inesperado en BO</translation>
    </message>
    <message>
        <source>"%1" is not a move (a1 to h8 or PA)</source>
        <translation>"%1" no es una jugada (a1 a h8 o PA)</translation>
    </message>
    <message>
        <source>it is shorter than the 16 bytes of a WTHOR header</source>
        <translation>ocupa menos que los 16 bytes de una cabecera WTHOR</translation>
    </message>
    <message>
        <source>it holds no game</source>
        <translation>no contiene ninguna partida</translation>
    </message>
    <message>
        <source>%1 comes after the end of the game's moves</source>
        <translation>%1 llega después del final de las jugadas de la partida</translation>
    </message>
    <message>
        <source>game %1, %2</source>
        <translation>partida %1, %2</translation>
    </message>
    <message>
        <source>game %1 holds no move</source>
        <translation>la partida %1 no contiene ninguna jugada</translation>
    </message>
    <message>
        <source>there is no game %1</source>
        <translation>no hay partida %1</translation>
    </message>
    <message>
        <source>%1: %2 is not a square (11 to 88)</source>
        <translation>%1: %2 no es una casilla (11 a 88)</translation>
    </message>
</context>
</TS>
