<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Wexel</name>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Changer de couleur</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Reprendre le coup</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Rejouer le coup</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Montrer les coups</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Inverser les pions</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Open game...</source>
        <translation>Ouvrir une partie...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Parties récentes</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>Enregistrer la partie...</translation>
    </message>
    <message>
        <source>Copy moves</source>
        <translation>Copier les coups</translation>
    </message>
    <message>
        <source>Paste game</source>
        <translation>Coller une partie</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <translation>Composer une position</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <translation>Loisir 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Loisir 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Grand maître</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Last move</source>
        <translation>Dernier coup</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Ligne d'état</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Liste des coups</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Move values</source>
        <translation>Valeur des coups</translation>
    </message>
    <message>
        <source>Game chart</source>
        <translation>Graphique de la partie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>wexel:</source>
        <translation>wexel :</translation>
    </message>
    <message>
        <source>you:</source>
        <translation>toi :</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASSER</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blancs</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noirs</translation>
    </message>
    <message>
        <source>wexel wins </source>
        <translation>wexel gagne</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>tu gagnes</translation>
    </message>
    <message>
        <source>it's a draw</source>
        <translation>partie nulle</translation>
    </message>
    <message>
        <source>Go to the first move</source>
        <translation>Aller au premier coup</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Reprendre un coup</translation>
    </message>
    <message>
        <source>Replay the next move</source>
        <translation>Rejouer le coup suivant</translation>
    </message>
    <message>
        <source>Go to the last move</source>
        <translation>Aller au dernier coup</translation>
    </message>
    <message>
        <source>Show the move the computer expects from you</source>
        <translation>Montrer le coup que l'ordinateur attend de toi</translation>
    </message>
    <message>
        <source>You have no move: let the computer play</source>
        <translation>Tu n'as aucun coup : l'ordinateur joue</translation>
    </message>
    <message>
        <source>The computer takes white and moves now</source>
        <translation>L'ordinateur prend les Blancs et joue</translation>
    </message>
    <message>
        <source>The computer takes black and moves now</source>
        <translation>L'ordinateur prend les Noirs et joue</translation>
    </message>
    <message>
        <source>Place white discs</source>
        <translation>Placer des pions blancs</translation>
    </message>
    <message>
        <source>Place black discs</source>
        <translation>Placer des pions noirs</translation>
    </message>
    <message>
        <source>Erase squares</source>
        <translation>Vider des cases</translation>
    </message>
    <message>
        <source>wexel</source>
        <translation>wexel</translation>
    </message>
    <message>
        <source>you</source>
        <translation>toi</translation>
    </message>
    <message>
        <source>Your move</source>
        <translation>À toi de jouer</translation>
    </message>
    <message>
        <source>Wexel is thinking</source>
        <translation>Wexel réfléchit</translation>
    </message>
    <message>
        <source>Wexel passes: your move</source>
        <translation>Wexel passe : à toi de jouer</translation>
    </message>
    <message>
        <source>No move for you: press PASS</source>
        <translation>Pas de coup : appuie sur PASSER</translation>
    </message>
    <message>
        <source>No move for you</source>
        <translation>Aucun coup pour toi</translation>
    </message>
    <message>
        <source>Wexel's move: press &gt; to see it</source>
        <translation>Coup de Wexel : &gt; pour le voir</translation>
    </message>
    <message>
        <source>Wexel's move</source>
        <translation>Coup de Wexel</translation>
    </message>
    <message>
        <source>Setup: click squares to edit; white/black: wexel takes it and moves</source>
        <translation>Position : clic sur les cases ; blancs/noirs : wexel les prend et joue</translation>
    </message>
    <message>
        <source>Game over: wexel %1, you %2</source>
        <translation>Partie terminée : wexel %1, toi %2</translation>
    </message>
    <message>
        <source>%1. set up</source>
        <translation>%1. composition</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passe</translation>
    </message>
    <message>
        <source>%1. %2: black %3, white %4</source>
        <translation>%1. %2 : noirs %3, blancs %4</translation>
    </message>
    <message>
        <source>%1; value %2 for you</source>
        <translation>%1 ; valeur %2 pour toi</translation>
    </message>
    <message>
        <source>%1; lost %2, best %3</source>
        <translation>%1 ; perd %2, meilleur %3</translation>
    </message>
    <message>
        <source>%1; lost %2</source>
        <translation>%1 ; perd %2</translation>
    </message>
    <message>
        <source>start</source>
        <translation>début</translation>
    </message>
    <message>
        <source>set up</source>
        <translation>composition</translation>
    </message>
    <message>
        <source>Fun1</source>
        <translation>Loisir 1</translation>
    </message>
    <message>
        <source>Grand Master</source>
        <translation>Grand maître</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Made by the Wexel team</source>
        <translation>Réalisé par l'équipe Wexel</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Discs of wexel</source>
        <translation>Pions de wexel</translation>
    </message>
    <message>
        <source>Your discs</source>
        <translation>Tes pions</translation>
    </message>
    <message>
        <source>Result of the game</source>
        <translation>Résultat de la partie</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>Première position</translation>
    </message>
    <message>
        <source>Shows the first position of the game</source>
        <translation>Montre la première position de la partie</translation>
    </message>
    <message>
        <source>Takes back the last move</source>
        <translation>Reprend le dernier coup</translation>
    </message>
    <message>
        <source>Plays a move taken back again</source>
        <translation>Rejoue un coup repris</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>Dernière position</translation>
    </message>
    <message>
        <source>Shows the last position of the game</source>
        <translation>Montre la dernière position de la partie</translation>
    </message>
    <message>
        <source>Marks the reply the computer expects from you</source>
        <translation>Marque le coup que l'ordinateur attend de toi</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>You have no move: the computer moves again</source>
        <translation>Tu n'as aucun coup : l'ordinateur rejoue</translation>
    </message>
    <message>
        <source>Wexel takes white</source>
        <translation>Wexel prend les Blancs</translation>
    </message>
    <message>
        <source>Wexel takes black</source>
        <translation>Wexel prend les Noirs</translation>
    </message>
    <message>
        <source>Ends the setup: the computer plays white and moves now</source>
        <translation>Termine la composition : l'ordinateur joue les Blancs et joue maintenant</translation>
    </message>
    <message>
        <source>Ends the setup: the computer plays black and moves now</source>
        <translation>Termine la composition : l'ordinateur joue les Noirs et joue maintenant</translation>
    </message>
    <message>
        <source>White disc</source>
        <translation>Pion blanc</translation>
    </message>
    <message>
        <source>Black disc</source>
        <translation>Pion noir</translation>
    </message>
    <message>
        <source>Empty square</source>
        <translation>Case vide</translation>
    </message>
    <message>
        <source>In setup, a click on a square places a white disc</source>
        <translation>En composition, un clic sur une case y pose un pion blanc</translation>
    </message>
    <message>
        <source>In setup, a click on a square places a black disc</source>
        <translation>En composition, un clic sur une case y pose un pion noir</translation>
    </message>
    <message>
        <source>In setup, a click on a square empties it</source>
        <translation>En composition, un clic sur une case la vide</translation>
    </message>
    <message>
        <source>Computer's search</source>
        <translation>Recherche de l'ordinateur</translation>
    </message>
    <message>
        <source>How far the computer has searched for its move</source>
        <translation>Où en est l'ordinateur dans la recherche de son coup</translation>
    </message>
    <message>
        <source>Arrow keys move over the squares, Return plays; or type a square such as f5</source>
        <translation>Les flèches parcourent les cases, Entrée joue ; ou tape une case comme f5</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>%1, white</source>
        <translation>%1, blanc</translation>
    </message>
    <message>
        <source>%1, black</source>
        <translation>%1, noir</translation>
    </message>
    <message>
        <source>%1, empty, legal move</source>
        <translation>%1, vide, coup légal</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <translation>%1, valeur %2</translation>
    </message>
    <message>
        <source>%1, value %2, best move</source>
        <translation>%1, valeur %2, meilleur coup</translation>
    </message>
    <message>
        <source>%1, win</source>
        <translation>%1, gain</translation>
    </message>
    <message>
        <source>%1, draw</source>
        <translation>%1, nulle</translation>
    </message>
    <message>
        <source>%1, loss</source>
        <translation>%1, perte</translation>
    </message>
    <message>
        <source>%1, win, best move</source>
        <translation>%1, gain, meilleur coup</translation>
    </message>
    <message>
        <source>%1, draw, best move</source>
        <translation>%1, nulle, meilleur coup</translation>
    </message>
    <message>
        <source>%1, loss, best move</source>
        <translation>%1, perte, meilleur coup</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <translation>%1, indice</translation>
    </message>
    <message>
        <source>%1, white, last move</source>
        <translation>%1, blanc, dernier coup</translation>
    </message>
    <message>
        <source>%1, black, last move</source>
        <translation>%1, noir, dernier coup</translation>
    </message>
    <message>
        <source>You pass</source>
        <translation>Tu passes</translation>
    </message>
    <message>
        <source>Wexel passes</source>
        <translation>Wexel passe</translation>
    </message>
    <message>
        <source>You played %1</source>
        <translation>Tu as joué %1</translation>
    </message>
    <message>
        <source>Wexel played %1</source>
        <translation>Wexel a joué %1</translation>
    </message>
    <message>
        <source>You have no move: press PASS</source>
        <translation>Tu n'as aucun coup : appuie sur PASSER</translation>
    </message>
    <message>
        <source>Game over: wexel wins</source>
        <translation>Partie terminée : wexel gagne</translation>
    </message>
    <message>
        <source>Game over: you win</source>
        <translation>Partie terminée : tu gagnes</translation>
    </message>
    <message>
        <source>Game over: it's a draw</source>
        <translation>Partie terminée : partie nulle</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Wexel games (*.wexel)</source>
        <translation>Parties Wexel (*.wexel)</translation>
    </message>
    <message>
        <source>GGF games (*.ggf)</source>
        <translation>Parties GGF (*.ggf)</translation>
    </message>
    <message>
        <source>WTHOR databases (*.wtb)</source>
        <translation>Bases WTHOR (*.wtb)</translation>
    </message>
    <message>
        <source>Open game: %1</source>
        <translation>Ouvrir une partie : %1</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Impossible d'ouvrir %1.</translation>
    </message>
    <message>
        <source>Cannot paste a game from the clipboard.</source>
        <translation>Impossible de coller une partie depuis le presse-papiers.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Ligne %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Impossible d'enregistrer %1 : %2.</translation>
    </message>
    <message>
        <source>An earlier file of that name is left as it was.</source>
        <translation>Un fichier antérieur de ce nom reste tel quel.</translation>
    </message>
    <message>
        <source>It no longer exists and is taken off the list.</source>
        <translation>Il n'existe plus et est retiré de la liste.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n'existe pas</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>il ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c'est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>il dépasse 1 Mio</translation>
    </message>
    <message>
        <source>it holds no text</source>
        <translation>il ne contient pas de texte</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it holds nothing but blanks and comments</source>
        <translation>il ne contient que des blancs et des commentaires</translation>
    </message>
    <message>
        <source>this is not a Wexel game file, a GGF game, a transcript of moves or a position</source>
        <translation>ce n'est ni une partie Wexel, ni une partie GGF, ni une suite de coups, ni une position</translation>
    </message>
    <message>
        <source>the transcript holds no move</source>
        <translation>la suite de coups ne contient aucun coup</translation>
    </message>
    <message>
        <source>%1 is not a legal move for black</source>
        <translation>%1 n'est pas un coup légal pour les Noirs</translation>
    </message>
    <message>
        <source>%1 is not a legal move for white</source>
        <translation>%1 n'est pas un coup légal pour les Blancs</translation>
    </message>
    <message>
        <source>%1 comes after the end of the game</source>
        <translation>%1 vient après la fin de la partie</translation>
    </message>
    <message>
        <source>the side to move (X or O) is missing</source>
        <translation>le camp au trait (X ou O) manque</translation>
    </message>
    <message>
        <source>unexpected text after the position</source>
        <translation>texte inattendu après la position</translation>
    </message>
    <message>
        <source>the board has %1 squares instead of 64</source>
        <translation>le plateau a %1 cases au lieu de 64</translation>
    </message>
    <message>
        <source>unknown field %1</source>
        <translation>champ inconnu %1</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>text after End</source>
        <translation>texte après End</translation>
    </message>
    <message>
        <source>the file ends before its End line: it is cut short</source>
        <translation>le fichier s'arrête avant sa ligne End : il est tronqué</translation>
    </message>
    <message>
        <source>the first line names no version of the format</source>
        <translation>la première ligne n'indique aucune version du format</translation>
    </message>
    <message>
        <source>%1 needs %2 value, not %3</source>
        <translation>%1 attend %2 valeur, pas %3</translation>
    </message>
    <message>
        <source>%1 needs %2 values, not %3</source>
        <translation>%1 attend %2 valeurs, pas %3</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1 : %2 n'est pas un nombre</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4</source>
        <translation>%1 : %2 est hors de %3..%4</translation>
    </message>
    <message>
        <source>%1 needs %2 letters written together, not %3 words</source>
        <translation>%1 attend %2 lettres écrites d'un seul tenant, pas %3 mots</translation>
    </message>
    <message>
        <source>%1 needs %2 letters written together, not %3</source>
        <translation>%1 attend %2 lettres écrites d'un seul tenant, pas %3</translation>
    </message>
    <message>
        <source>%1: letter %2, %3, is not one of %4</source>
        <translation>%1 : la lettre %2, %3, n'est pas parmi %4</translation>
    </message>
    <message>
        <source>%1 is a square from a1 to h8, or none</source>
        <translation>%1 est une case de a1 à h8, ou none</translation>
    </message>
    <message>
        <source>%1 is one of %2</source>
        <translation>%1 est l'un de %2</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>the file is of version %1; this Wexel reads versions up to %2</source>
        <translation>le fichier est de version %1 ; ce Wexel lit les versions jusqu'à %2</translation>
    </message>
    <message>
        <source>entry %1 has no %2</source>
        <translation>l'entrée %1 n'a pas de %2</translation>
    </message>
    <message>
        <source>End stands alone on its line</source>
        <translation>End est seul sur sa ligne</translation>
    </message>
    <message>
        <source>Entry needs a move number from 0 to %1</source>
        <translation>Entry attend un numéro de coup de 0 à %1</translation>
    </message>
    <message>
        <source>%1 is not a square (a1 to h8)</source>
        <translation>%1 n'est pas une case (a1 à h8)</translation>
    </message>
    <message>
        <source>%1 is not part of a move</source>
        <translation>%1 ne fait partie d'aucun coup</translation>
    </message>
    <message>
        <source>the pass before move %1: black has a legal move</source>
        <translation>la passe avant le coup %1 : les Noirs ont un coup légal</translation>
    </message>
    <message>
        <source>the pass before move %1: white has a legal move</source>
        <translation>la passe avant le coup %1 : les Blancs ont un coup légal</translation>
    </message>
    <message>
        <source>unexpected %1 right after the 64 squares</source>
        <translation>%1 inattendu juste après les 64 cases</translation>
    </message>
    <message>
        <source>unexpected %1 after the side to move</source>
        <translation>%1 inattendu après le camp au trait</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>un espace</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>l'octet %1</translation>
    </message>
    <message>
        <source>the symbolic link cannot be followed</source>
        <translation>le lien symbolique ne peut pas être suivi</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n'existe pas</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3.</source>
        <translation>Ligne %1, colonne %2 : %3.</translation>
    </message>
    <message>
        <source>Cannot open a game from the dropped text.</source>
        <translation>Impossible d'ouvrir une partie depuis le texte déposé.</translation>
    </message>
    <message>
        <source>The text holds %1 games; the first one is opened.</source>
        <translation>Le texte contient %1 parties ; la première est ouverte.</translation>
    </message>
    <message>
        <source>The text holds %1 positions; the first one is opened.</source>
        <translation>Le texte contient %1 positions ; la première est ouverte.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>il dépasse %1 Mio</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe or a device), which is left as it is</source>
        <translation>ce n'est pas un fichier ordinaire (un tube ou un périphérique), il reste tel quel</translation>
    </message>
    <message>
        <source>cannot make the folder: %1</source>
        <translation>impossible de créer le dossier : %1</translation>
    </message>
    <message>
        <source>cannot create a file in the folder: %1</source>
        <translation>impossible de créer un fichier dans le dossier : %1</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>impossible d'écrire le fichier : %1</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>impossible d'écrire le fichier</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>impossible de remplacer le fichier : %1</translation>
    </message>
    <message>
        <source>square %1: %2 is not a square (X or * black, O white, - or . empty)</source>
        <translation>case %1 : %2 n'est pas un signe de case (X ou * noir, O blanc, - ou . vide)</translation>
    </message>
    <message>
        <source>entry %1 is given twice</source>
        <translation>l'entrée %1 est donnée deux fois</translation>
    </message>
    <message>
        <source>the lines end in a carriage return alone; line ends are a line feed, with or without one</source>
        <translation>les lignes finissent par un retour chariot seul ; une fin de ligne est un saut de ligne, avec ou sans lui</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes</source>
        <translation>%1 dépasse %2 octets</translation>
    </message>
    <message>
        <source>%1 needs a text</source>
        <translation>%1 attend un texte</translation>
    </message>
    <message>
        <source>%1 is not part of a GGF game</source>
        <translation>%1 ne fait pas partie d'une partie GGF</translation>
    </message>
    <message>
        <source>%1 needs a value in [ ]</source>
        <translation>%1 attend une valeur entre [ ]</translation>
    </message>
    <message>
        <source>the game ends before its ";)": it is cut short</source>
        <translation>la partie s'arrête avant son « ;) » : elle est tronquée</translation>
    </message>
    <message>
        <source>the game is "%1", not Othello</source>
        <translation>la partie est « %1 », pas de l'Othello</translation>
    </message>
    <message>
        <source>BO comes after the first move</source>
        <translation>BO vient après le premier coup</translation>
    </message>
    <message>
        <source>TY names no board size</source>
        <translation>TY n'indique aucune taille de plateau</translation>
    </message>
    <message>
        <source>BO starts with the board's size, 8</source>
        <translation>BO commence par la taille du plateau, 8</translation>
    </message>
    <message>
        <source>BO has %1 squares instead of 64 and a side to move</source>
        <translation>BO a %1 cases au lieu de 64 et du camp au trait</translation>
    </message>
    <message>
        <source>BO square %1: %2 is not a square (* black, O white, - empty)</source>
        <translation>BO case %1 : %2 n'est pas un signe de case (* noir, O blanc, - vide)</translation>
    </message>
    <message>
        <source>BO gives no side to move (* or O)</source>
        <translation>BO n'indique pas le camp au trait (* ou O)</translation>
    </message>
    <message>
        <source>%1 is not a side to move (* black, O white)</source>
        <translation>%1 n'est pas un camp au trait (* noir, O blanc)</translation>
    </message>
    <message>
        <source>unexpected %1 in BO</source>
        <translation>%1 inattendu dans BO</translation>
    </message>
    <message>
        <source>"%1" is not a move (a1 to h8 or PA)</source>
        <translation>« %1 » n'est pas un coup (a1 à h8 ou PA)</translation>
    </message>
    <message>
        <source>it is shorter than the 16 bytes of a WTHOR header</source>
        <translation>il est plus court que les 16 octets d'un en-tête WTHOR</translation>
    </message>
    <message>
        <source>it holds no game</source>
        <translation>il ne contient aucune partie</translation>
    </message>
    <message>
        <source>%1 comes after the end of the game's moves</source>
        <translation>%1 vient après la fin des coups de la partie</translation>
    </message>
    <message>
        <source>game %1, %2</source>
        <translation>partie %1, %2</translation>
    </message>
    <message>
        <source>game %1 holds no move</source>
        <translation>la partie %1 ne contient aucun coup</translation>
    </message>
    <message>
        <source>there is no game %1</source>
        <translation>il n'y a pas de partie %1</translation>
    </message>
    <message>
        <source>%1: %2 is not a square (11 to 88)</source>
        <translation>%1 : %2 n'est pas une case (11 à 88)</translation>
    </message>
</context>
</TS>
