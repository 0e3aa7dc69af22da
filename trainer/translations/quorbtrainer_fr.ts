<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Cues</name>
    <message>
        <source>nose pitched up</source>
        <translation>nez vers le haut</translation>
    </message>
    <message>
        <source>level pitch</source>
        <translation>assiette horizontale</translation>
    </message>
    <message>
        <source>nose pitched down</source>
        <translation>nez vers le bas</translation>
    </message>
    <message>
        <source>turning left</source>
        <translation>virage à gauche</translation>
    </message>
    <message>
        <source>wings level</source>
        <translation>ailes horizontales</translation>
    </message>
    <message>
        <source>turning right</source>
        <translation>virage à droite</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>an attitude: its pitch, then its bank</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The nose is above the horizon: the nose is pitched up.</source>
        <translation>Le nez est au-dessus de l&apos;horizon : le nez est vers le haut.</translation>
    </message>
    <message>
        <source>The nose is on the horizon: the pitch is level.</source>
        <translation>Le nez est sur l&apos;horizon : l&apos;assiette est horizontale.</translation>
    </message>
    <message>
        <source>The nose is below the horizon: the nose is pitched down.</source>
        <translation>Le nez est sous l&apos;horizon : le nez est vers le bas.</translation>
    </message>
    <message>
        <source>The red tip light, on the left wing, is the lower one: it is turning left.</source>
        <translation>Le feu rouge, au bout de l&apos;aile gauche, est le plus bas : il vire à gauche.</translation>
    </message>
    <message>
        <source>The two tip lights stand level: the wings are level.</source>
        <translation>Les deux feux de bout d&apos;aile sont à la même hauteur : les ailes sont horizontales.</translation>
    </message>
    <message>
        <source>The green tip light, on the right wing, is the lower one: it is turning right.</source>
        <translation>Le feu vert, au bout de l&apos;aile droite, est le plus bas : il vire à droite.</translation>
    </message>
    <message>
        <source>On the attitude indicator the symbol stands above the horizon bar.</source>
        <translation>Sur l&apos;horizon artificiel, la maquette est au-dessus de la barre d&apos;horizon.</translation>
    </message>
    <message>
        <source>On the attitude indicator the symbol stands on the horizon bar.</source>
        <translation>Sur l&apos;horizon artificiel, la maquette est sur la barre d&apos;horizon.</translation>
    </message>
    <message>
        <source>On the attitude indicator the symbol stands below the horizon bar.</source>
        <translation>Sur l&apos;horizon artificiel, la maquette est sous la barre d&apos;horizon.</translation>
    </message>
    <message>
        <source>On the attitude indicator the bank pointer stands left of the index and the horizon bar rises on the left.</source>
        <translation>Sur l&apos;horizon artificiel, le pointeur d&apos;inclinaison est à gauche du zéro de l&apos;échelle et la barre d&apos;horizon monte à gauche.</translation>
    </message>
    <message>
        <source>On the attitude indicator the bank pointer stands at the index and the horizon bar lies level.</source>
        <translation>Sur l&apos;horizon artificiel, le pointeur d&apos;inclinaison est sur le zéro de l&apos;échelle et la barre d&apos;horizon est horizontale.</translation>
    </message>
    <message>
        <source>On the attitude indicator the bank pointer stands right of the index and the horizon bar rises on the right.</source>
        <translation>Sur l&apos;horizon artificiel, le pointeur d&apos;inclinaison est à droite du zéro de l&apos;échelle et la barre d&apos;horizon monte à droite.</translation>
    </message>
    <message>
        <source>From the seat the horizon lies below the reference over the cowling: the nose is pitched up.</source>
        <translation>Depuis le siège, l&apos;horizon est sous le repère au-dessus du capot : le nez est vers le haut.</translation>
    </message>
    <message>
        <source>From the seat the horizon runs through the reference over the cowling: the pitch is level.</source>
        <translation>Depuis le siège, l&apos;horizon passe par le repère au-dessus du capot : l&apos;assiette est nulle.</translation>
    </message>
    <message>
        <source>From the seat the horizon stands above the reference over the cowling: the nose is pitched down.</source>
        <translation>Depuis le siège, l&apos;horizon est au-dessus du repère au-dessus du capot : le nez est vers le bas.</translation>
    </message>
    <message>
        <source>Through the windscreen the horizon tilts clockwise, higher on the left: the world turns against the bank, so it is turning left.</source>
        <translation>Dans le pare-brise, l&apos;horizon penche dans le sens horaire, plus haut à gauche : le monde tourne à l&apos;inverse de l&apos;inclinaison, l&apos;avion vire donc à gauche.</translation>
    </message>
    <message>
        <source>Through the windscreen the horizon runs level across the frame: the wings are level.</source>
        <translation>Dans le pare-brise, l&apos;horizon est horizontal d&apos;un montant à l&apos;autre : les ailes sont à plat.</translation>
    </message>
    <message>
        <source>Through the windscreen the horizon tilts counter-clockwise, higher on the right: the world turns against the bank, so it is turning right.</source>
        <translation>Dans le pare-brise, l&apos;horizon penche dans le sens antihoraire, plus haut à droite : le monde tourne à l&apos;inverse de l&apos;inclinaison, l&apos;avion vire donc à droite.</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Attitude indicator</source>
        <translation>Horizon artificiel</translation>
    </message>
    <message>
        <source>Heading indicator</source>
        <translation>Conservateur de cap</translation>
    </message>
    <message>
        <source>The horizon moves behind the fixed aircraft symbol; the pointer at the top reads the bank on the turning scale.</source>
        <translation>L&apos;horizon se déplace derrière la maquette fixe ; l&apos;index du haut indique l&apos;inclinaison sur l&apos;échelle graduée.</translation>
    </message>
    <message>
        <source>A compass card turns under the fixed line at the top, which marks the heading.</source>
        <translation>Une rose des caps tourne sous la ligne de foi fixe, en haut de l&apos;instrument, qui marque le cap.</translation>
    </message>
    <message>
        <source>Airspeed indicator</source>
        <translation>Anémomètre</translation>
    </message>
    <message>
        <source>Altimeter</source>
        <translation>Altimètre</translation>
    </message>
    <message>
        <source>Vertical speed indicator</source>
        <translation>Variomètre</translation>
    </message>
    <message>
        <source>Turn coordinator</source>
        <translation>Coordinateur de virage</translation>
    </message>
    <message>
        <source>A pointer reads the speed in knots against coloured arcs of the speeds the aircraft may fly.</source>
        <translation>Une aiguille indique la vitesse en nœuds devant les arcs colorés des vitesses que l&apos;avion peut voler.</translation>
    </message>
    <message>
        <source>Three pointers on one scale read the height: the long one in hundreds of feet, the short one in thousands, the thin one in tens of thousands.</source>
        <translation>Trois aiguilles sur une même échelle indiquent l&apos;altitude : la longue en centaines de pieds, la courte en milliers, la fine en dizaines de milliers.</translation>
    </message>
    <message>
        <source>A pointer reads how fast the height changes, in hundreds of feet a minute; at rest it points to nine o&apos;clock.</source>
        <translation>Une aiguille indique à quelle vitesse l&apos;altitude change, en centaines de pieds par minute ; au repos, elle pointe vers neuf heures.</translation>
    </message>
    <message>
        <source>A small aircraft symbol banks with the rate of turn against the marks beside it; the ball in the tube below shows whether the turn is balanced.</source>
        <translation>Une petite maquette d&apos;avion s&apos;incline avec le taux de virage devant les repères à côté d&apos;elle ; la bille dans le tube au-dessous montre si le virage est symétrique.</translation>
    </message>
    <message>
        <source>%1 (covered)</source>
        <translation>%1 (masqué)</translation>
    </message>
    <message>
        <source>Instrument panel</source>
        <translation>Tableau de bord</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>The vertical speed indicator shows a climb of %1 feet a minute and the airspeed indicator %2 knots, below the %3 of level flight: %4.</source>
        <translation>Le variomètre indique une montée de %1 pieds par minute et l&apos;anémomètre %2 nœuds, moins que les %3 du vol en palier : %4.</translation>
    </message>
    <message>
        <source>The vertical speed indicator shows a descent of %1 feet a minute and the airspeed indicator %2 knots, above the %3 of level flight: %4.</source>
        <translation>Le variomètre indique une descente de %1 pieds par minute et l&apos;anémomètre %2 nœuds, plus que les %3 du vol en palier : %4.</translation>
    </message>
    <message>
        <source>The vertical speed indicator rests at zero and the airspeed indicator shows the %1 knots of level flight: %2.</source>
        <translation>Le variomètre reste à zéro et l&apos;anémomètre indique les %1 nœuds du vol en palier : %2.</translation>
    </message>
    <message>
        <source>The turn coordinator&apos;s aircraft banks to the right, a turn of %1 degrees a second with the ball centred: %2.</source>
        <translation>La maquette du coordinateur de virage s&apos;incline à droite, un virage de %1 degrés par seconde, bille au centre : %2.</translation>
    </message>
    <message>
        <source>The turn coordinator&apos;s aircraft banks to the left, a turn of %1 degrees a second with the ball centred: %2.</source>
        <translation>La maquette du coordinateur de virage s&apos;incline à gauche, un virage de %1 degrés par seconde, bille au centre : %2.</translation>
    </message>
    <message>
        <source>The turn coordinator&apos;s aircraft holds its wings on the level marks: %1.</source>
        <translation>La maquette du coordinateur de virage garde ses ailes sur les repères horizontaux : %1.</translation>
    </message>
    <message>
        <source>shows a climb of %1 feet a minute</source>
        <translation>indique une montée de %1 pieds par minute</translation>
    </message>
    <message>
        <source>shows a descent of %1 feet a minute</source>
        <translation>indique une descente de %1 pieds par minute</translation>
    </message>
    <message>
        <source>rests at zero</source>
        <translation>reste à zéro</translation>
    </message>
    <message>
        <source>shows a turn to the right of %1 degrees a second</source>
        <translation>indique un virage à droite de %1 degrés par seconde</translation>
    </message>
    <message>
        <source>shows a turn to the left of %1 degrees a second</source>
        <translation>indique un virage à gauche de %1 degrés par seconde</translation>
    </message>
    <message>
        <source>holds its wings on the level marks</source>
        <translation>garde ses ailes sur les repères horizontaux</translation>
    </message>
    <message>
        <source>below the %1 of level flight</source>
        <translation>moins que les %1 du vol en palier</translation>
    </message>
    <message>
        <source>above the %1 of level flight</source>
        <translation>plus que les %1 du vol en palier</translation>
    </message>
    <message>
        <source>The attitude indicator shows %1, but the vertical speed indicator %2, the airspeed indicator shows %3 knots and the turn coordinator %4: %5, so the attitude indicator has failed.</source>
        <translation>L&apos;horizon artificiel indique %1, mais le variomètre %2, l&apos;anémomètre indique %3 nœuds et le coordinateur de virage %4 : %5, l&apos;horizon artificiel est donc en panne.</translation>
    </message>
    <message>
        <source>The attitude indicator shows %1, but the vertical speed indicator %2 and the airspeed indicator shows %3 knots: %4, so the attitude indicator has failed.</source>
        <translation>L&apos;horizon artificiel indique %1, mais le variomètre %2 et l&apos;anémomètre indique %3 nœuds : %4, l&apos;horizon artificiel est donc en panne.</translation>
    </message>
    <message>
        <source>The vertical speed indicator rests at zero, but the attitude indicator shows %1 and the airspeed indicator %2 knots, %3: the static port is blocked and the vertical speed indicator has failed.</source>
        <translation>Le variomètre reste à zéro, mais l&apos;horizon artificiel indique %1 et l&apos;anémomètre %2 nœuds, %3 : la prise statique est bouchée et le variomètre est en panne.</translation>
    </message>
    <message>
        <source>The airspeed indicator shows %1 knots, %2, but the attitude indicator shows %3 and the vertical speed indicator %4: the pitot is blocked and the airspeed indicator has failed.</source>
        <translation>L&apos;anémomètre indique %1 nœuds, %2, mais l&apos;horizon artificiel indique %3 et le variomètre %4 : le tube de Pitot est bouché et l&apos;anémomètre est en panne.</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Pilots in fixed-base simulators made roll reversal errors (rolling the wrong way after reading the bank on the attitude indicator) at rates of 3.9 % to 8.7 % (Beringer, Williges &amp; Roscoe 1975; Müller, Sadovitch &amp; Manzey 2018; reviewed by Landman et al. 2020).</source>
        <translation>En simulateur fixe, des pilotes ont commis des erreurs d&apos;inversion de roulis (mise en virage du mauvais côté après lecture de l&apos;inclinaison sur l&apos;horizon artificiel) dans 3,9 % à 8,7 % des cas (Beringer, Williges &amp; Roscoe 1975; Müller, Sadovitch &amp; Manzey 2018; synthèse de Landman et al. 2020).</translation>
    </message>
    <message>
        <source>Outside view</source>
        <translation>Vue extérieure</translation>
    </message>
    <message>
        <source>Read the instrument</source>
        <translation>Lire l&apos;instrument</translation>
    </message>
    <message>
        <source>Instruments to view</source>
        <translation>Des instruments à la vue</translation>
    </message>
    <message>
        <source>View to instrument</source>
        <translation>De la vue à l&apos;instrument</translation>
    </message>
    <message numerus="yes">
        <source>Bank read the wrong way round (a roll reversal): %1 of %n banked attitude(s), %2%.</source>
        <translation>
            <numerusform>Inclinaison lue à l&apos;envers (inversion de roulis) : %1 sur %n attitude inclinée, %2 %.</numerusform>
            <numerusform>Inclinaison lue à l&apos;envers (inversion de roulis) : %1 sur %n attitudes inclinées, %2 %.</numerusform>
        </translation>
    </message>
    <message>
        <source>From the seat</source>
        <translation>Depuis le siège</translation>
    </message>
    <message>
        <source>Seat to instrument</source>
        <translation>Du siège à l&apos;instrument</translation>
    </message>
    <message>
        <source>Instrument to seat</source>
        <translation>De l&apos;instrument au siège</translation>
    </message>
    <message>
        <source>Seat to view</source>
        <translation>Du siège à la vue</translation>
    </message>
    <message>
        <source>Partial panel</source>
        <translation>Tableau de bord partiel</translation>
    </message>
    <message>
        <source>Panel to view</source>
        <translation>Du tableau de bord à la vue</translation>
    </message>
    <message>
        <source>Two instruments to view</source>
        <translation>De deux instruments à la vue</translation>
    </message>
    <message>
        <source>The instrument that disagrees</source>
        <translation>L&apos;instrument en désaccord</translation>
    </message>
</context>
<context>
    <name>trainer::AttitudeView</name>
    <message>
        <source>The outside view</source>
        <translation>La vue extérieure</translation>
    </message>
</context>
<context>
    <name>trainer::ChoicePage</name>
    <message>
        <source>The outside view</source>
        <translation>La vue extérieure</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <translation>&amp;%1</translation>
    </message>
    <message>
        <source>The view from the seat</source>
        <translation>La vue depuis le siège</translation>
    </message>
</context>
<context>
    <name>trainer::ClassFiles</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>%1 is missing or is not a whole number</source>
        <translation>%1 manque ou n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4</source>
        <translation>%1 vaut %2, hors de l&apos;intervalle de %3 à %4</translation>
    </message>
    <message>
        <source>%1 is missing or is not text</source>
        <translation>%1 manque ou n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>%1 is empty, longer than %2 characters or holds control characters</source>
        <translation>%1 est vide, dépasse %2 caractères ou contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>the name in %1 is empty</source>
        <translation>le nom dans %1 est vide</translation>
    </message>
    <message>
        <source>the name in %1 is longer than %2 characters</source>
        <translation>le nom dans %1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>the name in %1 holds control characters</source>
        <translation>le nom dans %1 contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>%1 is not a valid id</source>
        <translation>%1 n&apos;est pas un identifiant valide</translation>
    </message>
    <message>
        <source>%1 is not a whole number from 0 to 18446744073709551615</source>
        <translation>%1 n&apos;est pas un nombre entier de 0 à 18446744073709551615</translation>
    </message>
    <message>
        <source>%1 is not a valid time</source>
        <translation>%1 n&apos;est pas un horodatage valide</translation>
    </message>
    <message>
        <source>%1 is missing or is not true or false</source>
        <translation>%1 manque ou ne vaut ni vrai ni faux</translation>
    </message>
    <message>
        <source>%1 is missing or is not a set of values</source>
        <translation>%1 manque ou n&apos;est pas un ensemble de valeurs</translation>
    </message>
    <message>
        <source>%1 is missing or is not a list</source>
        <translation>%1 manque ou n&apos;est pas une liste</translation>
    </message>
    <message>
        <source>%1 is neither “%2” nor “%3”</source>
        <translation>%1 ne vaut ni « %2 » ni « %3 »</translation>
    </message>
    <message>
        <source>%1 holds more than %2 attitudes</source>
        <translation>%1 contient plus de %2 attitudes</translation>
    </message>
    <message>
        <source>%1 holds a value that is not an attitude from 0 to 8</source>
        <translation>%1 contient une valeur qui n&apos;est pas une attitude de 0 à 8</translation>
    </message>
    <message>
        <source>answer %1</source>
        <translation>la réponse %1</translation>
    </message>
    <message>
        <source>%1 is not a set of values</source>
        <translation>%1 n&apos;est pas un ensemble de valeurs</translation>
    </message>
    <message>
        <source>the choices of %1 do not hold both the attitude asked and the one answered</source>
        <translation>les choix de %1 ne contiennent pas à la fois l&apos;attitude demandée et celle donnée en réponse</translation>
    </message>
    <message>
        <source>%1 offers choices, which its kind of question does not</source>
        <translation>%1 propose des choix, ce que son type de question ne prévoit pas</translation>
    </message>
    <message>
        <source>the assignment</source>
        <translation>le devoir</translation>
    </message>
    <message>
        <source>it holds %1 answers, more than the %2 questions of its assignment</source>
        <translation>il contient %1 réponses, plus que les %2 questions de son devoir</translation>
    </message>
    <message>
        <source>the summary</source>
        <translation>le résumé</translation>
    </message>
    <message>
        <source>its summary does not match its answers</source>
        <translation>son résumé ne correspond pas à ses réponses</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 à l&apos;octet %2</translation>
    </message>
    <message>
        <source>its version is not one of ours</source>
        <translation>sa version n&apos;est pas l&apos;une des nôtres</translation>
    </message>
    <message>
        <source>The assignment file %1</source>
        <translation>Le fichier de devoir %1</translation>
    </message>
    <message>
        <source>The result file %1</source>
        <translation>Le fichier de résultat %1</translation>
    </message>
    <message>
        <source>%1 could not be opened (%2).</source>
        <translation>%1 n&apos;a pas pu être ouvert (%2).</translation>
    </message>
    <message>
        <source>%1 is too large (%2) to be a Quorb file: it is refused unread.</source>
        <translation>%1 est trop volumineux (%2) pour être un fichier Quorb : il est refusé sans être lu.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 est vide.</translation>
    </message>
    <message>
        <source>%1 is not a Quorb file: it is not JSON (%2).</source>
        <translation>%1 n&apos;est pas un fichier Quorb : ce n&apos;est pas du JSON (%2).</translation>
    </message>
    <message>
        <source>%1 is cut short: it ends before its last value, so it may not have been copied whole.</source>
        <translation>%1 est tronqué : il s&apos;arrête avant sa dernière valeur ; il n&apos;a peut-être pas été copié en entier.</translation>
    </message>
    <message>
        <source>%1 is nested too deeply to be a Quorb file.</source>
        <translation>%1 est trop profondément imbriqué pour être un fichier Quorb.</translation>
    </message>
    <message>
        <source>%1 is not a Quorb assignment.</source>
        <translation>%1 n&apos;est pas un devoir Quorb.</translation>
    </message>
    <message>
        <source>%1 is not a Quorb result.</source>
        <translation>%1 n&apos;est pas un résultat Quorb.</translation>
    </message>
    <message>
        <source>The file %1 is a result, not an assignment.</source>
        <translation>Le fichier %1 est un résultat, pas un devoir.</translation>
    </message>
    <message>
        <source>The file %1 is an assignment, not a result.</source>
        <translation>Le fichier %1 est un devoir, pas un résultat.</translation>
    </message>
    <message>
        <source>%1 was written by a newer Quorb Trainer (format version %2; this one reads version %3).</source>
        <translation>%1 a été écrit par une version plus récente de Quorb Trainer (version de format %2 ; celle-ci lit la version %3).</translation>
    </message>
    <message>
        <source>%1 is damaged: its content does not match its checksum.</source>
        <translation>%1 est endommagé : son contenu ne correspond pas à sa somme de contrôle.</translation>
    </message>
    <message>
        <source>%1 sets a kind of question this trainer does not know (“%2”); it may come from a newer Quorb Trainer.</source>
        <translation>%1 demande un type de question que cet entraîneur ne connaît pas (« %2 ») ; il provient peut-être d&apos;une version plus récente de Quorb Trainer.</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 ne peut pas être utilisé : %2.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>A name needs at least one character besides spaces.</source>
        <translation>Un nom doit contenir au moins un caractère autre que des espaces.</translation>
    </message>
    <message>
        <source>A name has at most %1 characters.</source>
        <translation>Un nom compte au plus %1 caractères.</translation>
    </message>
    <message>
        <source>A name cannot hold control characters, such as a tab or a line break.</source>
        <translation>Un nom ne peut pas contenir de caractères de contrôle, comme une tabulation ou un saut de ligne.</translation>
    </message>
    <message>
        <source>the name in %1 holds an invisible character</source>
        <translation>le nom dans %1 contient un caractère invisible</translation>
    </message>
    <message>
        <source>A name cannot hold invisible characters, such as a zero-width space, a byte-order mark or a soft hyphen: they would make it another name that looks the same.</source>
        <translation>Un nom ne peut pas contenir de caractères invisibles, comme une espace sans chasse, une marque d&apos;ordre des octets ou un trait d&apos;union conditionnel : ils en feraient un autre nom d&apos;apparence identique.</translation>
    </message>
    <message>
        <source>part %1</source>
        <translation>la partie %1</translation>
    </message>
    <message>
        <source>%1 hold %2 questions, not the length of %3</source>
        <translation>%1 comptent %2 questions, et non la longueur de %3</translation>
    </message>
    <message>
        <source>%1 picks an instrument but names an attitude, choices or an instrument that cannot fail</source>
        <translation>%1 désigne un instrument mais nomme une attitude, des choix ou un instrument qui ne peut pas tomber en panne</translation>
    </message>
</context>
<context>
    <name>trainer::ClassNames</name>
    <message>
        <source>Na&amp;mes to tell apart</source>
        <translation>Noms à distin&amp;guer</translation>
    </message>
    <message>
        <source>Names that may be taken for one another</source>
        <translation>Noms que l&apos;on peut prendre l&apos;un pour l&apos;autre</translation>
    </message>
    <message>
        <source>The name to merge</source>
        <translation>Le nom à fusionner</translation>
    </message>
    <message>
        <source>The name its results count under</source>
        <translation>Le nom sous lequel ses résultats comptent</translation>
    </message>
    <message>
        <source>Mer&amp;ge</source>
        <translation>Fu&amp;sionner</translation>
    </message>
    <message>
        <source>One student:</source>
        <translation>Un même élève :</translation>
    </message>
    <message>
        <source>counts under</source>
        <translation>compte sous</translation>
    </message>
    <message>
        <source>“%1” counts under “%2” since %3.</source>
        <translation>« %1 » compte sous « %2 » depuis le %3.</translation>
    </message>
    <message>
        <source>Count every result of “%1” under “%2”, now and when more come in? The names the results were written with are kept.</source>
        <translation>Compter chaque résultat de « %1 » sous « %2 », dès maintenant et pour ceux qui viendront ? Les noms sous lesquels les résultats ont été écrits sont conservés.</translation>
    </message>
    <message>
        <source>“%1” now counts under “%2”.</source>
        <translation>« %1 » compte désormais sous « %2 ».</translation>
    </message>
</context>
<context>
    <name>trainer::ClassPage</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The folder %1 holds no result files (files ending in .%2).</source>
        <translation>Le dossier %1 ne contient aucun fichier de résultat (fichiers se terminant par .%2).</translation>
    </message>
    <message>
        <source>Your class at a glance</source>
        <translation>Votre classe d&apos;un coup d&apos;œil</translation>
    </message>
    <message>
        <source>Start a &amp;new class history…</source>
        <translation>Commencer un &amp;nouvel historique de classe…</translation>
    </message>
    <message>
        <source>Files imported</source>
        <translation>Fichiers importés</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>Stops after the file being imported; what is imported stays.</source>
        <translation>S&apos;arrête après le fichier en cours d&apos;importation ; ce qui est déjà importé est conservé.</translation>
    </message>
    <message>
        <source>Hide what the import brought</source>
        <translation>Masquer le bilan de l&apos;importation</translation>
    </message>
    <message>
        <source>What the import brought, file by file</source>
        <translation>Le bilan de l&apos;importation, fichier par fichier</translation>
    </message>
    <message>
        <source>No results yet. Import the result files your students send you with “Import results…”, or drop them on this page. Each file is taken whole or not at all, and a result imported twice counts once.</source>
        <translation>Pas encore de résultats. Importez les fichiers de résultat que vous envoient vos élèves avec « Importer des résultats… », ou déposez-les sur cette page. Chaque fichier est pris en entier ou pas du tout, et un résultat importé deux fois ne compte qu&apos;une fois.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Students by attitude</source>
        <translation>Élèves par attitude</translation>
    </message>
    <message>
        <source>A row per student and a column per attitude: the share right on both axes and the median time to answer.</source>
        <translation>Une ligne par élève et une colonne par attitude : le taux de réussite sur les deux axes et le temps médian de réponse.</translation>
    </message>
    <message>
        <source>All attitudes</source>
        <translation>Toutes les attitudes</translation>
    </message>
    <message>
        <source>Right on both axes, and the median time to answer. NU, NL, ND: nose up, level, down; TL, WL, TR: turning left, wings level, turning right. The colour goes from red (none right) through amber to green (all right).</source>
        <translation>Réussite sur les deux axes, et temps médian de réponse. NU, NL, ND : nez vers le haut, assiette horizontale, nez vers le bas ; TL, WL, TR : virage à gauche, ailes horizontales, virage à droite. La couleur va du rouge (aucune réponse juste) au vert (toutes justes) en passant par l&apos;orange.</translation>
    </message>
    <message>
        <source>The class&apos;s weakest attitudes, weakest first</source>
        <translation>Les attitudes les plus faibles de la classe, la plus faible en premier</translation>
    </message>
    <message>
        <source>Attitude</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Pass or fail per assignment and student</source>
        <translation>Réussite ou échec par devoir et par élève</translation>
    </message>
    <message>
        <source>A row per student and a column per assignment: passed or failed, and the best share right.</source>
        <translation>Une ligne par élève et une colonne par devoir : réussi ou échoué, et le meilleur taux de réussite.</translation>
    </message>
    <message>
        <source>✓ %1</source>
        <translation>✓ %1</translation>
    </message>
    <message>
        <source>Students by &amp;attitude</source>
        <translation>Élèves par &amp;attitude</translation>
    </message>
    <message>
        <source>&amp;Weakest attitudes</source>
        <translation>Attitudes les plus &amp;faibles</translation>
    </message>
    <message>
        <source>Pass or &amp;fail per assignment</source>
        <translation>Réussite ou échec par &amp;devoir</translation>
    </message>
    <message>
        <source>Progress by &amp;date</source>
        <translation>&amp;Progression par date</translation>
    </message>
    <message>
        <source>&amp;Import results…</source>
        <translation>&amp;Importer des résultats…</translation>
    </message>
    <message>
        <source>Save report as &amp;PDF…</source>
        <translation>&amp;Enregistrer le rapport en PDF…</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Drop the result files to import them</source>
        <translation>Déposez les fichiers de résultat pour les importer</translation>
    </message>
    <message>
        <source>Class history: %1</source>
        <translation>Historique de la classe : %1</translation>
    </message>
    <message>
        <source>No results can be imported into it until a new class history is started.</source>
        <translation>Aucun résultat ne peut y être importé tant qu&apos;un nouvel historique de classe n&apos;est pas commencé.</translation>
    </message>
    <message>
        <source>No results can be imported into it.</source>
        <translation>Aucun résultat ne peut y être importé.</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Pas encore de résultats.</translation>
    </message>
    <message numerus="yes">
        <source>%n student(s)</source>
        <translation>
            <numerusform>%n élève</numerusform>
            <numerusform>%n élèves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n réponse</numerusform>
            <numerusform>%n réponses</numerusform>
        </translation>
    </message>
    <message>
        <source>all attitudes</source>
        <translation>toutes les attitudes</translation>
    </message>
    <message>
        <source>%1, %2: no answers</source>
        <translation>%1, %2 : aucune réponse</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2: %3 right of %n answer(s), median time %4</source>
        <translation>
            <numerusform>%1, %2 : %3 de réussite sur %n réponse, temps médian %4</numerusform>
            <numerusform>%1, %2 : %3 de réussite sur %n réponses, temps médian %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %2: %3 right of %n answer(s), none answered in time</source>
        <translation>
            <numerusform>%1, %2 : %3 de réussite sur %n réponse, aucune dans le temps imparti</numerusform>
            <numerusform>%1, %2 : %3 de réussite sur %n réponses, aucune dans le temps imparti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has not taken “%2”</source>
        <translation>%1 n&apos;a pas fait « %2 »</translation>
    </message>
    <message>
        <source>✗ %1</source>
        <translation>✗ %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, “%2”: passed, best %3 in %n attempt(s), the last on %4</source>
        <translation>
            <numerusform>%1, « %2 » : réussi, meilleur score %3 en %n tentative, le %4</numerusform>
            <numerusform>%1, « %2 » : réussi, meilleur score %3 en %n tentatives, la dernière le %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, “%2”: failed, best %3 in %n attempt(s), the last on %4</source>
        <translation>
            <numerusform>%1, « %2 » : échoué, meilleur score %3 en %n tentative, le %4</numerusform>
            <numerusform>%1, « %2 » : échoué, meilleur score %3 en %n tentatives, la dernière le %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>An import is under way: import these files once it is done.</source>
        <translation>Une importation est en cours : importez ces fichiers quand elle sera terminée.</translation>
    </message>
    <message numerus="yes">
        <source>Importing %n result file(s)…</source>
        <translation>
            <numerusform>Importation de %n fichier de résultat…</numerusform>
            <numerusform>Importation de %n fichiers de résultat…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing %1 of %n file(s)…</source>
        <translation>
            <numerusform>Importation du fichier %1 sur %n…</numerusform>
            <numerusform>Importation du fichier %1 sur %n…</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping after the file being imported…</source>
        <translation>Arrêt après le fichier en cours d&apos;importation…</translation>
    </message>
    <message>
        <source>The result file %1 was not read: the import was stopped.</source>
        <translation>Le fichier de résultat %1 n&apos;a pas été lu : l&apos;importation a été arrêtée.</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) imported</source>
        <translation>
            <numerusform>%n résultat importé</numerusform>
            <numerusform>%n résultats importés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the class history (counted once)</source>
        <translation>
            <numerusform>%n déjà dans l&apos;historique de la classe (compté une seule fois)</numerusform>
            <numerusform>%n déjà dans l&apos;historique de la classe (comptés une seule fois)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) refused</source>
        <translation>
            <numerusform>%n fichier refusé</numerusform>
            <numerusform>%n fichiers refusés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not read: the import was stopped</source>
        <translation>
            <numerusform>%n fichier non lu : l&apos;importation a été arrêtée</numerusform>
            <numerusform>%n fichiers non lus : l&apos;importation a été arrêtée</numerusform>
        </translation>
    </message>
    <message>
        <source>No file was imported.</source>
        <translation>Aucun fichier n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Import results</source>
        <translation>Importer des résultats</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Enregistrer le rapport de la classe</translation>
    </message>
    <message>
        <source>Class report %1.pdf</source>
        <translation>Rapport de classe %1.pdf</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Rapport de classe</translation>
    </message>
    <message numerus="yes">
        <source>The report is saved as %1 (%n page(s)).</source>
        <translation>
            <numerusform>Le rapport est enregistré sous %1 (%n page).</numerusform>
            <numerusform>Le rapport est enregistré sous %1 (%n pages).</numerusform>
        </translation>
    </message>
    <message>
        <source>Put the class history %1 aside and start a new one? The old file is kept beside it under a new name.</source>
        <translation>Mettre de côté l&apos;historique de la classe %1 et en commencer un nouveau ? L&apos;ancien fichier est conservé dans le même dossier, sous un autre nom.</translation>
    </message>
    <message>
        <source>The old class history is kept as %1; a new one is started.</source>
        <translation>L&apos;ancien historique de la classe est conservé sous %1 ; un nouveau est commencé.</translation>
    </message>
    <message>
        <source>An import is under way: drop the files once it is done</source>
        <translation>Une importation est en cours : déposez les fichiers quand elle sera terminée</translation>
    </message>
    <message>
        <source>Left out, as they are not files on this computer: %1. Save them to a folder first.</source>
        <translation>Laissés de côté, car ce ne sont pas des fichiers de cet ordinateur : %1. Enregistrez-les d&apos;abord dans un dossier.</translation>
    </message>
    <message>
        <source>Results kept apart, none of them counted</source>
        <translation>Résultats mis à part, aucun d&apos;eux n&apos;est compté</translation>
    </message>
    <message>
        <source>Kept apart, not counted</source>
        <translation>Mis à part, non comptés</translation>
    </message>
    <message>
        <source>%1, “%2”, finished %3: %4</source>
        <translation>%1, « %2 », terminé le %3 : %4</translation>
    </message>
    <message numerus="yes">
        <source>%n kept apart, not counted</source>
        <translation>
            <numerusform>%n mis à part, non compté</numerusform>
            <numerusform>%n mis à part, non comptés</numerusform>
        </translation>
    </message>
    <message>
        <source>Quorb results and assignments (*.%1 *.%2);;All files (*)</source>
        <translation>Résultats et devoirs Quorb (*.%1 *.%2);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Progress by week, per kind and level</source>
        <translation>Progression par semaine, par type et niveau</translation>
    </message>
    <message>
        <source>A row per kind and level and a column per week: the share right of the answers given that week.</source>
        <translation>Une ligne par type et niveau et une colonne par semaine : le taux de réussite des réponses données cette semaine-là.</translation>
    </message>
    <message>
        <source>Progress by date: the share right on both axes per day, of the student shown and of the class</source>
        <translation>Progression par date : le taux de réussite sur les deux axes par jour, de l&apos;élève affiché et de la classe</translation>
    </message>
    <message>
        <source>Student s&amp;hown:</source>
        <translation>Élève affic&amp;hé :</translation>
    </message>
    <message>
        <source>Progress by wee&amp;k, per kind and level</source>
        <translation>Progression par &amp;semaine, par type et niveau</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>É&amp;lève :</translation>
    </message>
    <message>
        <source>Open their &amp;record</source>
        <translation>Ouvrir son &amp;bilan</translation>
    </message>
    <message>
        <source>Double-click a student, or press Enter, to open their record.</source>
        <translation>Double-cliquez sur un élève, ou appuyez sur Entrée, pour ouvrir son bilan.</translation>
    </message>
    <message>
        <source>Save results as CS&amp;V…</source>
        <translation>Enregistrer les résultats en CS&amp;V…</translation>
    </message>
    <message>
        <source>Every result counted, a row each, for a spreadsheet.</source>
        <translation>Chaque résultat compté, une ligne chacun, pour un tableur.</translation>
    </message>
    <message>
        <source>the week of %1</source>
        <translation>la semaine du %1</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <translation>%1, niveau %2</translation>
    </message>
    <message>
        <source>%1, the week of %2: no answers</source>
        <translation>%1, semaine du %2 : aucune réponse</translation>
    </message>
    <message numerus="yes">
        <source>%1, the week of %2: %3 right of %n answer(s)</source>
        <translation>
            <numerusform>%1, semaine du %2 : %3 de réussite sur %n réponse</numerusform>
            <numerusform>%1, semaine du %2 : %3 de réussite sur %n réponses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>by %n student(s)</source>
        <translation>
            <numerusform>par %n élève</numerusform>
            <numerusform>par %n élèves</numerusform>
        </translation>
    </message>
    <message>
        <source>The class</source>
        <translation>La classe</translation>
    </message>
    <message>
        <source>Save the class&apos;s results</source>
        <translation>Enregistrer les résultats de la classe</translation>
    </message>
    <message>
        <source>Class results %1.csv</source>
        <translation>Résultats de la classe %1.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>The class&apos;s results are written to %1, a row each (%n result(s)).</source>
        <translation>
            <numerusform>Les résultats de la classe sont écrits dans %1, une ligne chacun (%n résultat).</numerusform>
            <numerusform>Les résultats de la classe sont écrits dans %1, une ligne chacun (%n résultats).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>trainer::ClassRecords</name>
    <message>
        <source>The class history %1 could not be read (%2).</source>
        <translation>L&apos;historique de la classe %1 n&apos;a pas pu être lu (%2).</translation>
    </message>
</context>
<context>
    <name>trainer::ClassReport</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Students by attitude</source>
        <translation>Élèves par attitude</translation>
    </message>
    <message>
        <source>Right on both axes, and the median time to answer. NU, NL, ND: nose up, level, down; TL, WL, TR: turning left, wings level, turning right.</source>
        <translation>Réussite sur les deux axes, et temps médian de réponse. NU, NL, ND : nez vers le haut, assiette horizontale, nez vers le bas ; TL, WL, TR : virage à gauche, ailes horizontales, virage à droite.</translation>
    </message>
    <message>
        <source>The class&apos;s weakest attitudes</source>
        <translation>Les attitudes les plus faibles de la classe</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Pas encore de réponses.</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2 (%3): %4 right of %n answer(s)</source>
        <translation>
            <numerusform>%1. %2 (%3) : %4 de réussite sur %n réponse</numerusform>
            <numerusform>%1. %2 (%3) : %4 de réussite sur %n réponses</numerusform>
        </translation>
    </message>
    <message>
        <source>, median %1</source>
        <translation>, médiane %1</translation>
    </message>
    <message>
        <source>Pass or fail per assignment</source>
        <translation>Réussite ou échec par devoir</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Pas encore de résultats.</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Devoir</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Tentatives</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échoué</translation>
    </message>
    <message>
        <source>Made on %1 at %2</source>
        <translation>Établi le %1 à %2</translation>
    </message>
    <message numerus="yes">
        <source>%n student(s)</source>
        <translation>
            <numerusform>%n élève</numerusform>
            <numerusform>%n élèves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n réponse</numerusform>
            <numerusform>%n réponses</numerusform>
        </translation>
    </message>
    <message>
        <source>The report %1 could not be made.</source>
        <translation>Le rapport %1 n&apos;a pas pu être composé.</translation>
    </message>
    <message>
        <source>Progress by week, per kind and level</source>
        <translation>Progression par semaine, par type et niveau</translation>
    </message>
    <message>
        <source>Right of the answers given in the week that begins on the day named.</source>
        <translation>Réussite des réponses données dans la semaine qui commence le jour indiqué.</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <translation>%1, niveau %2</translation>
    </message>
</context>
<context>
    <name>trainer::ClassStore</name>
    <message>
        <source>The result file %1 could not be imported: %2</source>
        <translation>Le fichier de résultat %1 n&apos;a pas pu être importé : %2</translation>
    </message>
    <message>
        <source>the class history is open for reading only.</source>
        <translation>l&apos;historique de la classe est ouvert en lecture seule.</translation>
    </message>
    <message>
        <source>The result file %1 could not be imported (%2); the class history is unchanged.</source>
        <translation>Le fichier de résultat %1 n&apos;a pas pu être importé (%2) ; l&apos;historique de la classe est inchangé.</translation>
    </message>
    <message>
        <source>The result of %1 for “%2” in %3 was imported already on %4; it is counted once.</source>
        <translation>Le résultat de %1 pour « %2 » dans %3 a déjà été importé le %4 ; il ne compte qu&apos;une fois.</translation>
    </message>
    <message>
        <source>The result file %1 carries the id of a result imported on %2, but not its content; it is left out.</source>
        <translation>Le fichier de résultat %1 porte l&apos;identifiant d&apos;un résultat importé le %2, mais pas son contenu ; il est laissé de côté.</translation>
    </message>
    <message>
        <source>The result of %1 for “%2” is imported from %3.</source>
        <translation>Le résultat de %1 pour « %2 » est importé depuis %3.</translation>
    </message>
    <message>
        <source>The class history %1 could not be read (%2).</source>
        <translation>L&apos;historique de la classe %1 n&apos;a pas pu être lu (%2).</translation>
    </message>
    <message>
        <source>The assignment %1 could not be kept in the class history: %2</source>
        <translation>Le devoir %1 n&apos;a pas pu être conservé dans l&apos;historique de la classe : %2</translation>
    </message>
    <message>
        <source>The assignment %1 could not be kept in the class history (%2); the class history is unchanged.</source>
        <translation>Le devoir %1 n&apos;a pas pu être conservé dans l&apos;historique de la classe (%2) ; l&apos;historique de la classe est inchangé.</translation>
    </message>
    <message>
        <source>The assignment “%1” in %2 is in the class history already.</source>
        <translation>Le devoir « %1 » de %2 est déjà dans l&apos;historique de la classe.</translation>
    </message>
    <message>
        <source>The assignment file %1 carries the id of the assignment “%2”, but not its content; it is left out.</source>
        <translation>Le fichier de devoir %1 porte l&apos;identifiant du devoir « %2 », mais pas son contenu ; il est laissé de côté.</translation>
    </message>
    <message>
        <source>The assignment “%1” is kept in the class history.</source>
        <translation>Le devoir « %1 » est conservé dans l&apos;historique de la classe.</translation>
    </message>
    <message>
        <source>The assignment “%1” is imported from %2.</source>
        <translation>Le devoir « %1 » est importé depuis %2.</translation>
    </message>
    <message>
        <source>The class history %1 holds an assignment it cannot read.</source>
        <translation>L&apos;historique de la classe %1 contient un devoir illisible.</translation>
    </message>
    <message>
        <source>The result of %1 for “%2” in %3 was imported already on %4 and is kept apart: %5.</source>
        <translation>Le résultat de %1 pour « %2 » dans %3 a déjà été importé le %4 et il est mis à part : %5.</translation>
    </message>
    <message>
        <source>set elsewhere: the assignment was neither set on this computer nor imported into this class history</source>
        <translation>donné ailleurs : le devoir n&apos;a été ni donné sur cet ordinateur ni importé dans cet historique de la classe</translation>
    </message>
    <message>
        <source>a copy of a result imported on %1 under another id: it is counted once</source>
        <translation>une copie d&apos;un résultat importé le %1 sous un autre identifiant : il est compté une fois</translation>
    </message>
    <message>
        <source>The result of %1 for “%2” in %3 is kept apart and not counted: %4.</source>
        <translation>Le résultat de %1 pour « %2 » dans %3 est mis à part et n&apos;est pas compté : %4.</translation>
    </message>
    <message>
        <source>Two different names are needed to merge.</source>
        <translation>Il faut deux noms différents pour fusionner.</translation>
    </message>
    <message>
        <source>The names could not be merged: %1</source>
        <translation>Les noms n&apos;ont pas pu être fusionnés : %1</translation>
    </message>
    <message>
        <source>The names could not be merged (%1); the class history is unchanged.</source>
        <translation>Les noms n&apos;ont pas pu être fusionnés (%1) ; l&apos;historique de classe est inchangé.</translation>
    </message>
    <message>
        <source>“%1” is merged into “%2” already.</source>
        <translation>« %1 » est déjà fusionné avec « %2 ».</translation>
    </message>
</context>
<context>
    <name>trainer::FeedbackWording</name>
    <message>
        <source>Right:</source>
        <translation>Juste :</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation>Faux : %1</translation>
    </message>
    <message>
        <source>✗ %1 banks the other way, %2: the bank read the wrong way round.</source>
        <translation>✗ %1 s&apos;incline de l&apos;autre côté, %2 : l&apos;inclinaison a été lue à l&apos;envers.</translation>
    </message>
    <message>
        <source>✗ %1 has the nose the other way: %2.</source>
        <translation>✗ %1 a le nez de l&apos;autre côté : %2.</translation>
    </message>
    <message>
        <source>✗ %1 flies another heading, %2: from the seat the coast shows %3.</source>
        <translation>✗ %1 suit un autre cap, le cap %2 : depuis le siège, la côte montre le cap %3.</translation>
    </message>
    <message>
        <source>✗ %1 flies another heading, %2: the heading indicator shows %3.</source>
        <translation>✗ %1 suit un autre cap, le cap %2 : le conservateur de cap indique le cap %3.</translation>
    </message>
    <message>
        <source>✗ %1 shows another attitude: %2.</source>
        <translation>✗ %1 montre une autre attitude : %2.</translation>
    </message>
    <message>
        <source>Indicator %1</source>
        <translation>Instrument %1</translation>
    </message>
    <message>
        <source>View %1</source>
        <translation>Vue %1</translation>
    </message>
    <message>
        <source>View %1 from the seat</source>
        <translation>Vue %1 depuis le siège</translation>
    </message>
    <message>
        <source>Outside view %1</source>
        <translation>Vue extérieure %1</translation>
    </message>
    <message>
        <source>&amp;Airspeed indicator</source>
        <translation>&amp;Anémomètre</translation>
    </message>
    <message>
        <source>A&amp;ttitude indicator</source>
        <translation>&amp;Horizon artificiel</translation>
    </message>
    <message>
        <source>Alti&amp;meter</source>
        <translation>A&amp;ltimètre</translation>
    </message>
    <message>
        <source>T&amp;urn coordinator</source>
        <translation>Coordinateur de &amp;virage</translation>
    </message>
    <message>
        <source>&amp;Heading indicator</source>
        <translation>&amp;Conservateur de cap</translation>
    </message>
    <message>
        <source>&amp;Vertical speed indicator</source>
        <translation>Va&amp;riomètre</translation>
    </message>
    <message>
        <source>north</source>
        <translation>nord</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>nord-est</translation>
    </message>
    <message>
        <source>east</source>
        <translation>est</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>sud-est</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sud</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>sud-ouest</translation>
    </message>
    <message>
        <source>west</source>
        <translation>ouest</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>nord-ouest</translation>
    </message>
    <message>
        <source>Which view matches the instruments? Seen by an observer looking north. Keys 1 to 4, then Enter.</source>
        <translation>Quelle vue correspond aux instruments ? Vues par un observateur tourné vers le nord. Touches 1 à 4, puis Entrée.</translation>
    </message>
    <message>
        <source>Which view matches the attitude and heading indicators? Seen by an observer looking north. Keys 1 to 5, then Enter.</source>
        <translation>Quelle vue correspond à l&apos;horizon artificiel et au conservateur de cap ? Vues par un observateur tourné vers le nord. Touches 1 à 5, puis Entrée.</translation>
    </message>
    <message>
        <source>Which view matches the six instruments? Seen by an observer looking north. Keys 1 to 5, then Enter.</source>
        <translation>Quelle vue correspond aux six instruments ? Vues par un observateur tourné vers le nord. Touches 1 à 5, puis Entrée.</translation>
    </message>
    <message>
        <source>Which attitude indicator matches the view? Keys 1 to 4, then Enter.</source>
        <translation>Quel horizon artificiel correspond à la vue ? Touches 1 à 4, puis Entrée.</translation>
    </message>
    <message>
        <source>Which attitude indicator matches the view from the seat? Keys 1 to 4, then Enter.</source>
        <translation>Quel horizon artificiel correspond à la vue depuis le siège ? Touches 1 à 4, puis Entrée.</translation>
    </message>
    <message>
        <source>Which view from the seat matches the attitude indicator? Keys 1 to 4, then Enter.</source>
        <translation>Quelle vue depuis le siège correspond à l&apos;horizon artificiel ? Touches 1 à 4, puis Entrée.</translation>
    </message>
    <message>
        <source>The sea lies to the north. Which view, seen by an observer looking north, shows the aircraft as it is seen from its seat? Keys 1 to 5, then Enter.</source>
        <translation>La mer est au nord. Quelle vue, prise par un observateur tourné vers le nord, montre l&apos;avion tel qu&apos;on le voit depuis son siège ? Touches 1 à 5, puis Entrée.</translation>
    </message>
    <message>
        <source>✗ Time is up. %1 was the one.</source>
        <translation>✗ Temps écoulé. La bonne réponse était %1.</translation>
    </message>
    <message>
        <source>✓ Right: %1 is the one.</source>
        <translation>✓ Juste : la bonne réponse est %1.</translation>
    </message>
    <message>
        <source>It flies another heading too, %1.</source>
        <translation>Elle vole aussi à un autre cap, %1.</translation>
    </message>
    <message>
        <source>%1 is the one.</source>
        <translation>La bonne réponse est %1.</translation>
    </message>
    <message>
        <source>The attitude is the same; the heading tells them apart. The observer looks north: an aircraft heading north is seen from behind, one heading south from the front, one heading east flies to the right and one heading west to the left.</source>
        <translation>L&apos;attitude est la même ; c&apos;est le cap qui les distingue. L&apos;observateur regarde vers le nord : un avion au cap nord est vu de dos, un avion au cap sud de face, un avion au cap est vole vers la droite et un avion au cap ouest vers la gauche.</translation>
    </message>
    <message>
        <source>The sea lies to the north: from the seat it lies ahead when heading north, on the left when heading east, on the right when heading west, and out of sight behind when heading south.</source>
        <translation>La mer est au nord : depuis le siège, elle est devant au cap nord, à gauche au cap est, à droite au cap ouest, et hors de vue derrière au cap sud.</translation>
    </message>
    <message>
        <source>✗ Time is up</source>
        <translation>✗ Temps écoulé</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Temps écoulé.</translation>
    </message>
    <message>
        <source>✓ Right about pitch</source>
        <translation>✓ Tangage bien lu</translation>
    </message>
    <message>
        <source>✗ Wrong about pitch</source>
        <translation>✗ Tangage mal lu</translation>
    </message>
    <message>
        <source>✓ Right about bank</source>
        <translation>✓ Inclinaison bien lue</translation>
    </message>
    <message>
        <source>✗ Wrong about bank</source>
        <translation>✗ Inclinaison mal lue</translation>
    </message>
    <message>
        <source>Right about pitch.</source>
        <translation>Tangage bien lu.</translation>
    </message>
    <message>
        <source>Wrong about pitch.</source>
        <translation>Tangage mal lu.</translation>
    </message>
    <message>
        <source>Right about bank.</source>
        <translation>Inclinaison bien lue.</translation>
    </message>
    <message>
        <source>Wrong about bank.</source>
        <translation>Inclinaison mal lue.</translation>
    </message>
    <message>
        <source>This is: %1.</source>
        <translation>Voici : %1.</translation>
    </message>
    <message>
        <source>Seen from outside, %1 looks like this.</source>
        <translation>Vu de l&apos;extérieur, « %1 » ressemble à ceci.</translation>
    </message>
    <message>
        <source>You answered: %1. It looks like this.</source>
        <translation>Vous avez répondu : %1. Cela ressemble à ceci.</translation>
    </message>
    <message>
        <source>You answered: %1. Its picture could not be shown.</source>
        <translation>Vous avez répondu : %1. Son image n&apos;a pas pu être affichée.</translation>
    </message>
    <message>
        <source>✗ Time is up: %1 has failed.</source>
        <translation>✗ Temps écoulé : %1 est en panne.</translation>
    </message>
    <message>
        <source>✓ Right: %1 has failed.</source>
        <translation>✓ Juste : %1 est en panne.</translation>
    </message>
    <message>
        <source>✗ %1 agrees with the others: %2 has failed.</source>
        <translation>✗ %1 s&apos;accorde avec les autres : %2 est en panne.</translation>
    </message>
    <message>
        <source>Answered in %1, within %2.</source>
        <translation>Réponse en %1, dans les %2.</translation>
    </message>
    <message>
        <source>Answered in %1; fluent is within %2.</source>
        <translation>Réponse en %1 ; une lecture fluide se fait dans les %2.</translation>
    </message>
</context>
<context>
    <name>trainer::HistoryReading</name>
    <message>
        <source>The history could not be read (%1).</source>
        <translation>L&apos;historique n&apos;a pas pu être lu (%1).</translation>
    </message>
    <message>
        <source>the answer %1 names no question this trainer can pose</source>
        <translation>la réponse %1 ne désigne aucune question que cet entraîneur sait poser</translation>
    </message>
</context>
<context>
    <name>trainer::HistoryTask</name>
    <message>
        <source>The history cannot be deleted: this trainer does not keep it.</source>
        <translation>L&apos;historique ne peut pas être effacé : cet entraîneur ne le tient pas.</translation>
    </message>
    <message>
        <source>The history cannot be read.</source>
        <translation>L&apos;historique ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The history file %1 could not be opened (%2).</source>
        <translation>Le fichier d&apos;historique %1 n&apos;a pas pu être ouvert (%2).</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2).</source>
        <translation>Le fichier d&apos;historique %1 n&apos;a pas pu être lu (%2).</translation>
    </message>
</context>
<context>
    <name>trainer::InstructorPage</name>
    <message>
        <source>assignment</source>
        <translation>devoir</translation>
    </message>
    <message>
        <source>Set work for your students</source>
        <translation>Donner un devoir à vos élèves</translation>
    </message>
    <message>
        <source>Fill in the assignment and save it as a file. A student opens the file in Quorb Trainer and takes it exactly as it is set here; nothing on the student&apos;s side can change it.</source>
        <translation>Remplissez le devoir et enregistrez-le dans un fichier. L&apos;élève ouvre le fichier dans Quorb Trainer et le fait exactement tel qu&apos;il est réglé ici ; rien, du côté de l&apos;élève, ne peut le modifier.</translation>
    </message>
    <message>
        <source>for example: Exam 1, the outside view</source>
        <translation>par exemple : Examen 1, la vue extérieure</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>as your students know you</source>
        <translation>le nom sous lequel vos élèves vous connaissent</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>&amp;Votre nom :</translation>
    </message>
    <message>
        <source>&amp;Kind of question:</source>
        <translation>Type de &amp;question :</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau :</translation>
    </message>
    <message>
        <source> questions</source>
        <translation> questions</translation>
    </message>
    <message>
        <source>Len&amp;gth:</source>
        <translation>&amp;Longueur :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>For each question</source>
        <translation>Pour chaque question</translation>
    </message>
    <message>
        <source>For the whole exam</source>
        <translation>Pour tout l&apos;examen</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Temps limite</translation>
    </message>
    <message>
        <source>Ti&amp;me limit:</source>
        <translation>Te&amp;mps limite :</translation>
    </message>
    <message>
        <source> % right on both axes</source>
        <translation> % de bonnes réponses sur les deux axes</translation>
    </message>
    <message>
        <source>&amp;Pass mark:</source>
        <translation>&amp;Seuil de réussite :</translation>
    </message>
    <message>
        <source>&amp;Aptitude-test exam</source>
        <translation>Examen type test d&apos;&amp;aptitude</translation>
    </message>
    <message>
        <source>Sets 25 questions of instruments to view in 5 minutes for the whole exam; the level and the pass mark stay as they are.</source>
        <translation>Règle le devoir sur 25 questions du type « Des instruments à la vue » en 5 minutes pour tout l&apos;examen ; le niveau et le seuil de réussite ne changent pas.</translation>
    </message>
    <message>
        <source>25 questions of instruments to view in 5 minutes, as in the aptitude test.</source>
        <translation>25 questions du type « Des instruments à la vue » en 5 minutes, comme au test d&apos;aptitude.</translation>
    </message>
    <message>
        <source>Ready-made</source>
        <translation>Prêt à l&apos;emploi</translation>
    </message>
    <message>
        <source>What your students get</source>
        <translation>Ce que reçoivent vos élèves</translation>
    </message>
    <message>
        <source>The assignment</source>
        <translation>Le devoir</translation>
    </message>
    <message>
        <source>Save the assignment and send the file to your students: by e-mail, on a USB stick or in a shared folder.</source>
        <translation>Enregistrez le devoir et envoyez le fichier à vos élèves : par e-mail, sur une clé USB ou dans un dossier partagé.</translation>
    </message>
    <message>
        <source>Each student opens it in Quorb Trainer and takes it under their own name, with exactly these settings.</source>
        <translation>Chaque élève l&apos;ouvre dans Quorb Trainer et le fait sous son propre nom, avec exactement ces réglages.</translation>
    </message>
    <message>
        <source>When they finish, their trainer writes a result file, which they send back to you.</source>
        <translation>À la fin, Quorb Trainer écrit un fichier de résultat, que l&apos;élève vous renvoie.</translation>
    </message>
    <message>
        <source>Import the result files on the class page: it shows your class at a glance and saves a report as PDF.</source>
        <translation>Importez les fichiers de résultat sur la page de la classe : elle montre votre classe d&apos;un coup d&apos;œil et enregistre un rapport en PDF.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>&amp;Save assignment…</source>
        <translation>&amp;Enregistrer le devoir…</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes for the whole exam</source>
        <translation>Minutes pour tout l&apos;examen</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>Secondes par question</translation>
    </message>
    <message>
        <source>Aptitude-test exam</source>
        <translation>Examen type test d&apos;aptitude</translation>
    </message>
    <message>
        <source>The form is filled with the aptitude-test exam.</source>
        <translation>Le formulaire est rempli avec l&apos;examen type test d&apos;aptitude.</translation>
    </message>
    <message>
        <source>The aircraft seen from outside: the student picks its pitch and its bank.</source>
        <translation>L&apos;avion vu de l&apos;extérieur : l&apos;élève choisit son tangage et son inclinaison.</translation>
    </message>
    <message>
        <source>The attitude indicator alone: the student picks the pitch and the bank it shows.</source>
        <translation>L&apos;horizon artificiel seul : l&apos;élève choisit le tangage et l&apos;inclinaison qu&apos;il indique.</translation>
    </message>
    <message>
        <source>The instruments: the student picks, among several outside views, the one they show.</source>
        <translation>Les instruments : l&apos;élève choisit, parmi plusieurs vues extérieures, celle qu&apos;ils indiquent.</translation>
    </message>
    <message>
        <source>The aircraft seen from outside: the student picks, among several attitude indicators, the one that shows it.</source>
        <translation>L&apos;avion vu de l&apos;extérieur : l&apos;élève choisit, parmi plusieurs horizons artificiels, celui qui lui correspond.</translation>
    </message>
    <message>
        <source>“%1”, set by %2.</source>
        <translation>« %1 », donné par %2.</translation>
    </message>
    <message>
        <source>“%1”.</source>
        <translation>« %1 ».</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) of the kind “%1”, level %2.</source>
        <translation>
            <numerusform>%n question du type « %1 », niveau %2.</numerusform>
            <numerusform>%n questions du type « %1 », niveau %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No time limit.</source>
        <translation>Pas de temps limite.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) for each question; a question not answered in time counts as wrong.</source>
        <translation>
            <numerusform>%n seconde pour chaque question ; une question sans réponse à temps compte comme fausse.</numerusform>
            <numerusform>%n secondes pour chaque question ; une question sans réponse à temps compte comme fausse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) for the whole exam; the questions not answered in time count as wrong.</source>
        <translation>
            <numerusform>%n minute pour tout l&apos;examen ; les questions sans réponse à temps comptent comme fausses.</numerusform>
            <numerusform>%n minutes pour tout l&apos;examen ; les questions sans réponse à temps comptent comme fausses.</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed whatever the answers: the pass mark is 0 %.</source>
        <translation>Réussi quelles que soient les réponses : le seuil de réussite est de 0 %.</translation>
    </message>
    <message numerus="yes">
        <source>Passed with at least %1 of the %n question(s) right on both axes.</source>
        <translation>
            <numerusform>Réussi avec au moins %1 question sur %n juste sur les deux axes.</numerusform>
            <numerusform>Réussi avec au moins %1 des %n questions justes sur les deux axes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every student who opens the file gets the same questions in the same order; each save makes a new order.</source>
        <translation>Tous les élèves qui ouvrent le fichier reçoivent les mêmes questions dans le même ordre ; chaque enregistrement crée un nouvel ordre.</translation>
    </message>
    <message>
        <source>Give the assignment a title: your students see it, and so does the class page.</source>
        <translation>Donnez un titre au devoir : vos élèves le voient, tout comme la page de la classe.</translation>
    </message>
    <message>
        <source>A title cannot hold control characters, such as a tab or a line break.</source>
        <translation>Un titre ne peut pas contenir de caractères de contrôle, comme une tabulation ou un saut de ligne.</translation>
    </message>
    <message>
        <source>A title has at most %1 characters; this one has %2.</source>
        <translation>Un titre compte au plus %1 caractères ; celui-ci en compte %2.</translation>
    </message>
    <message>
        <source>Give your name: your students see who set the work.</source>
        <translation>Indiquez votre nom : vos élèves voient qui a donné le devoir.</translation>
    </message>
    <message>
        <source>Save the assignment</source>
        <translation>Enregistrer le devoir</translation>
    </message>
    <message>
        <source>Quorb assignments (*.%1)</source>
        <translation>Devoirs Quorb (*.%1)</translation>
    </message>
    <message>
        <source>The assignment “%1” is saved as %2. Send this file to your students; the result each of them sends back goes to the class page.</source>
        <translation>Le devoir « %1 » est enregistré sous %2. Envoyez ce fichier à vos élèves ; le résultat que chacun vous renvoie va sur la page de la classe.</translation>
    </message>
    <message>
        <source>The view from the pilot&apos;s seat: the student picks its pitch and its bank from the horizon through the windscreen.</source>
        <translation>La vue depuis le siège du pilote : l&apos;élève choisit l&apos;assiette et l&apos;inclinaison d&apos;après l&apos;horizon dans le pare-brise.</translation>
    </message>
    <message>
        <source>The view from the pilot&apos;s seat: the student picks, among several attitude indicators, the one that shows it.</source>
        <translation>La vue depuis le siège du pilote : l&apos;élève choisit, parmi plusieurs horizons artificiels, celui qui lui correspond.</translation>
    </message>
    <message>
        <source>The attitude indicator: the student picks, among several views from the pilot&apos;s seat, the one it shows.</source>
        <translation>L&apos;horizon artificiel : l&apos;élève choisit, parmi plusieurs vues depuis le siège du pilote, celle qu&apos;il montre.</translation>
    </message>
    <message>
        <source>Spatial-appe&amp;rception exam</source>
        <translation>E&amp;xamen d&apos;aperception spatiale</translation>
    </message>
    <message>
        <source>Sets 25 questions of seat to view in 10 minutes for the whole exam; the level and the pass mark stay as they are.</source>
        <translation>Pose 25 questions du siège à la vue en 10 minutes pour tout l&apos;examen ; le niveau et le seuil de réussite restent tels quels.</translation>
    </message>
    <message>
        <source>25 questions of seat to view in 10 minutes: the spatial-apperception format, with our own pictures.</source>
        <translation>25 questions du siège à la vue en 10 minutes : le format des tests d&apos;aperception spatiale, avec nos propres images.</translation>
    </message>
    <message>
        <source>Spatial-apperception exam</source>
        <translation>Examen d&apos;aperception spatiale</translation>
    </message>
    <message>
        <source>The form is filled with the spatial-apperception exam.</source>
        <translation>Le formulaire est rempli avec l&apos;examen d&apos;aperception spatiale.</translation>
    </message>
    <message>
        <source>The view from the pilot&apos;s seat over a coast, the sea to the north: the student picks, among five outside views, the one that shows the aircraft&apos;s attitude and heading.</source>
        <translation>La vue depuis le siège du pilote au-dessus d&apos;une côte, la mer au nord : l&apos;élève choisit, parmi cinq vues extérieures, celle qui montre l&apos;attitude et le cap de l&apos;avion.</translation>
    </message>
    <message>
        <source>The six instruments with the attitude indicator covered: the student picks the pitch and the bank the other five show.</source>
        <translation>Les six instruments, l&apos;horizon artificiel masqué : l&apos;élève choisit l&apos;assiette et l&apos;inclinaison que montrent les cinq autres.</translation>
    </message>
    <message>
        <source>&amp;Instrument-comprehension exam</source>
        <translation>Examen de &amp;compréhension des instruments</translation>
    </message>
    <message>
        <source>Sets 60 questions in 18 minutes for the whole exam, the first 30 with two instruments and the last 30 with six; the level and the pass mark stay as they are.</source>
        <translation>Fixe 60 questions en 18 minutes pour tout l&apos;examen, les 30 premières avec deux instruments et les 30 dernières avec six ; le niveau et le seuil de réussite restent tels quels.</translation>
    </message>
    <message>
        <source>60 questions in 18 minutes, the attitude and heading indicators and then the six instruments against five outside views: the instrument-comprehension format, with our own pictures.</source>
        <translation>60 questions en 18 minutes, l&apos;horizon artificiel et le conservateur de cap, puis les six instruments, face à cinq vues extérieures : le format de compréhension des instruments, avec nos propres images.</translation>
    </message>
    <message>
        <source>Instrument-comprehension exam</source>
        <translation>Examen de compréhension des instruments</translation>
    </message>
    <message>
        <source>The form is filled with the instrument-comprehension exam.</source>
        <translation>Le formulaire est rempli avec l&apos;examen de compréhension des instruments.</translation>
    </message>
    <message>
        <source>The six instruments: the student picks, among five outside views, the one that shows the aircraft&apos;s attitude and heading.</source>
        <translation>Les six instruments : l&apos;élève choisit, parmi cinq vues extérieures, celle qui montre l&apos;assiette et le cap de l&apos;avion.</translation>
    </message>
    <message>
        <source>The attitude and heading indicators: the student picks, among five outside views, the one they show.</source>
        <translation>L&apos;horizon artificiel et le conservateur de cap : l&apos;élève choisit, parmi cinq vues extérieures, celle qu&apos;ils indiquent.</translation>
    </message>
    <message numerus="yes">
        <source>first %n of the kind “%1”</source>
        <translation>
            <numerusform>d&apos;abord %n du type « %1 »</numerusform>
            <numerusform>d&apos;abord %n du type « %1 »</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>then %n of the kind “%1”</source>
        <translation>
            <numerusform>puis %n du type « %1 »</numerusform>
            <numerusform>puis %n du type « %1 »</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) at level %1: %2.</source>
        <translation>
            <numerusform>%n question au niveau %1 : %2.</numerusform>
            <numerusform>%n questions au niveau %1 : %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The six instruments, one of them failed: the student picks the one the others contradict.</source>
        <translation>Les six instruments, dont un en panne : l&apos;élève désigne celui que les autres contredisent.</translation>
    </message>
    <message>
        <source>Exam: nothing is told until the end</source>
        <translation>Examen : rien n&apos;est dit avant la fin</translation>
    </message>
    <message>
        <source>Practice: told after each answer</source>
        <translation>Entraînement : correction après chaque réponse</translation>
    </message>
    <message>
        <source>&amp;How it is taken:</source>
        <translation>&amp;Déroulement :</translation>
    </message>
    <message>
        <source>Goal per ans&amp;wer:</source>
        <translation>Ob&amp;jectif par réponse :</translation>
    </message>
    <message>
        <source>&amp;One set of questions for every student</source>
        <translation>&amp;Une même série de questions pour tous les élèves</translation>
    </message>
    <message>
        <source>For an exam whose results are compared. Otherwise each student gets questions of their own, of the same kind and level.</source>
        <translation>Pour un examen dont les résultats sont comparés. Sinon, chaque élève reçoit ses propres questions, du même type et du même niveau.</translation>
    </message>
    <message>
        <source>Show the stu&amp;dent the score and mistakes</source>
        <translation>Montrer à l&apos;élève le score et les &amp;fautes</translation>
    </message>
    <message>
        <source>Otherwise the student&apos;s summary only says that the result is for you: a summary shown around tells the next student the answers.</source>
        <translation>Sinon, le bilan de l&apos;élève dit seulement que le résultat vous est destiné : un bilan montré à d&apos;autres donnerait les réponses à l&apos;élève suivant.</translation>
    </message>
    <message>
        <source>Practice: after each answer the student is told whether it was right and within %1.</source>
        <translation>Entraînement : après chaque réponse, l&apos;élève apprend si elle était juste et donnée en moins de %1.</translation>
    </message>
    <message>
        <source>An exam: the student is told nothing until the end. The goal per answer is %1.</source>
        <translation>Un examen : l&apos;élève n&apos;apprend rien avant la fin. L&apos;objectif par réponse est de %1.</translation>
    </message>
    <message>
        <source>Each student gets questions of their own, worked out from their name: of the same kind and level for all. Each save makes new ones.</source>
        <translation>Chaque élève reçoit ses propres questions, tirées de son nom : du même type et du même niveau pour tous. Chaque enregistrement en tire de nouvelles.</translation>
    </message>
    <message>
        <source>At the end the student sees the score and the attitudes missed.</source>
        <translation>À la fin, l&apos;élève voit son score et les attitudes manquées.</translation>
    </message>
    <message>
        <source>At the end the student sees neither the score nor the mistakes: they are yours, on the class page.</source>
        <translation>À la fin, l&apos;élève ne voit ni le score ni les fautes : ils vous reviennent, sur la page de la classe.</translation>
    </message>
</context>
<context>
    <name>trainer::MistakesDialog</name>
    <message>
        <source>Mistaken: %1</source>
        <translation>Mal lue : %1</translation>
    </message>
    <message>
        <source>%1 was never mistaken.</source>
        <translation>« %1 » n&apos;a jamais été mal lue.</translation>
    </message>
    <message>
        <source>The questions in which %1 was mistaken, the newest first.</source>
        <translation>Les questions où « %1 » a été mal lue, les plus récentes en premier.</translation>
    </message>
    <message>
        <source>The question as it was posed</source>
        <translation>La question telle qu&apos;elle a été posée</translation>
    </message>
    <message>
        <source>Taken for %1</source>
        <translation>Prise pour %1</translation>
    </message>
    <message>
        <source>Unanswered: the time ran out</source>
        <translation>Sans réponse : le temps était écoulé</translation>
    </message>
    <message>
        <source>%1, %2 (level %3)</source>
        <translation>%1, %2 (niveau %3)</translation>
    </message>
    <message>
        <source>%1, %2 (the nine classic pictures)</source>
        <translation>%1, %2 (les neuf images classiques)</translation>
    </message>
</context>
<context>
    <name>trainer::NameLikeness</name>
    <message>
        <source>“%1” mixes the letters of more than one script, as a name typed on two keyboards does: it may be another student&apos;s name that looks the same.</source>
        <translation>« %1 » mêle les lettres de plusieurs écritures, comme un nom tapé sur deux claviers : ce peut être le nom d&apos;un autre élève qui s&apos;écrit de la même façon à l&apos;œil.</translation>
    </message>
    <message>
        <source>“%1” looks like “%2”: if they are one student, merge them.</source>
        <translation>« %1 » ressemble à « %2 » : s&apos;il s&apos;agit d&apos;un même élève, fusionnez-les.</translation>
    </message>
</context>
<context>
    <name>trainer::NineAnswerPage</name>
    <message>
        <source>1</source>
        <comment>key: nose pitched up</comment>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <comment>key: level pitch</comment>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <comment>key: nose pitched down</comment>
        <translation>3</translation>
    </message>
    <message>
        <source>L</source>
        <comment>key: turning left</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>W</source>
        <comment>key: wings level</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>R</source>
        <comment>key: turning right</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>Keys: %1, %2, %3 for the pitch; %4, %5, %6 for the bank; in a group, the arrow keys choose too; Enter answers and goes on.</source>
        <translation>Touches : %1, %2, %3 pour le tangage ; %4, %5, %6 pour l&apos;inclinaison ; dans un groupe, les flèches choisissent aussi ; Entrée répond et continue.</translation>
    </message>
    <message>
        <source>Attitude picture</source>
        <translation>Image de l&apos;attitude</translation>
    </message>
    <message>
        <source>Picture of your answer</source>
        <translation>Image de votre réponse</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tangage</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>%1   [%2]</source>
        <translation>%1   [%2]</translation>
    </message>
    <message>
        <source>The instrument that disagrees</source>
        <translation>L&apos;instrument en désaccord</translation>
    </message>
    <message>
        <source>The outside view</source>
        <translation>La vue extérieure</translation>
    </message>
    <message>
        <source>Keys: 1 to 6 pick an instrument, row by row, or click it; Enter answers and goes on.</source>
        <translation>Touches : 1 à 6 désignent un instrument, rangée par rangée, ou cliquez dessus ; Entrée répond et continue.</translation>
    </message>
</context>
<context>
    <name>trainer::PastQuestionView</name>
    <message>
        <source>The view from the seat</source>
        <translation>La vue depuis le siège</translation>
    </message>
    <message>
        <source>The outside view</source>
        <translation>La vue extérieure</translation>
    </message>
    <message>
        <source>Choice %1, the right one</source>
        <translation>Choix %1, le bon</translation>
    </message>
    <message>
        <source>Choice %1, the one taken</source>
        <translation>Choix %1, celui qui a été pris</translation>
    </message>
    <message>
        <source>Choice %1</source>
        <translation>Choix %1</translation>
    </message>
    <message>
        <source>The instruments as they were posed</source>
        <translation>Les instruments tels qu&apos;ils étaient</translation>
    </message>
</context>
<context>
    <name>trainer::PathPage</name>
    <message>
        <source>%1 to %2</source>
        <comment>a range of angles</comment>
        <translation>%1 à %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>views, aircraft and skies varied</source>
        <translation>vues, avions et ciels variés</translation>
    </message>
    <message>
        <source>the chase view from behind</source>
        <translation>vue de poursuite, de l&apos;arrière</translation>
    </message>
    <message>
        <source>Level %1: pitch %2, bank %3, %4</source>
        <translation>Niveau %1 : tangage %2, inclinaison %3, %4</translation>
    </message>
    <message>
        <source>Your path: read the attitude at a glance, from the first level to the hardest.</source>
        <translation>Votre parcours : lire l&apos;attitude d&apos;un coup d&apos;œil, du premier niveau au plus difficile.</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>S&amp;tudent:</source>
        <translation>Élè&amp;ve :</translation>
    </message>
    <message>
        <source>A&amp;dd a student…</source>
        <translation>A&amp;jouter un élève…</translation>
    </message>
    <message>
        <source>Kind of question</source>
        <translation>Type de question</translation>
    </message>
    <message>
        <source>Start a &amp;new history…</source>
        <translation>Commencer un &amp;nouvel historique…</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <translation>&amp;Options…</translation>
    </message>
    <message>
        <source>Exams, free practice, the nine classic pictures</source>
        <translation>Examens, entraînement libre, les neuf images classiques</translation>
    </message>
    <message>
        <source>St&amp;atistics</source>
        <translation>St&amp;atistiques</translation>
    </message>
    <message>
        <source>Op&amp;en a file…</source>
        <translation>Ouv&amp;rir un fichier…</translation>
    </message>
    <message>
        <source>An assignment set by your instructor, or your students&apos; results</source>
        <translation>Un devoir donné par votre instructeur, ou les résultats de vos élèves</translation>
    </message>
    <message>
        <source>Set &amp;work…</source>
        <translation>Donner un &amp;devoir…</translation>
    </message>
    <message>
        <source>For the instructor: write an assignment file for your students</source>
        <translation>Pour l&apos;instructeur : créer un fichier de devoir pour vos élèves</translation>
    </message>
    <message>
        <source>C&amp;lass…</source>
        <translation>C&amp;lasse…</translation>
    </message>
    <message>
        <source>For the instructor: the class&apos;s results at a glance</source>
        <translation>Pour l&apos;instructeur : les résultats de la classe d&apos;un coup d&apos;œil</translation>
    </message>
    <message>
        <source>you, by no name</source>
        <translation>vous, sans nom</translation>
    </message>
    <message>
        <source>Opens when level %1 is learnt.</source>
        <translation>S&apos;ouvre quand le niveau %1 est acquis.</translation>
    </message>
    <message numerus="yes">
        <source>Learnt, in %n answer(s)</source>
        <translation>
            <numerusform>Acquis en %n réponse</numerusform>
            <numerusform>Acquis en %n réponses</numerusform>
        </translation>
    </message>
    <message>
        <source> over %1.</source>
        <translation> réparties sur %1.</translation>
    </message>
    <message>
        <source>Open: not begun.</source>
        <translation>Ouvert : pas encore commencé.</translation>
    </message>
    <message numerus="yes">
        <source>Being learnt: %n of 9 attitudes learnt.</source>
        <translation>
            <numerusform>En cours : %n attitude acquise sur 9.</numerusform>
            <numerusform>En cours : %n attitudes acquises sur 9.</numerusform>
        </translation>
    </message>
    <message>
        <source>not yet seen</source>
        <translation>pas encore vue</translation>
    </message>
    <message>
        <source>being learnt</source>
        <translation>en cours d&apos;acquisition</translation>
    </message>
    <message>
        <source>learnt</source>
        <translation>acquise</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n answer(s)</source>
        <translation>
            <numerusform>%1 · %n réponse</numerusform>
            <numerusform>%1 · %n réponses</numerusform>
        </translation>
    </message>
    <message>
        <source>no time</source>
        <translation>aucun temps</translation>
    </message>
    <message>
        <source>Every level is learnt. Go on practising at the hardest level, or set yourself an exam under Options.</source>
        <translation>Tous les niveaux sont acquis. Continuez à vous entraîner au niveau le plus difficile, ou lancez-vous un examen depuis Options.</translation>
    </message>
    <message>
        <source>&amp;Continue: level %1</source>
        <translation>&amp;Continuer : niveau %1</translation>
    </message>
    <message>
        <source>Level %1: %2 is the one left.</source>
        <translation>Niveau %1 : il ne reste que %2.</translation>
    </message>
    <message>
        <source>Level %1: all nine attitudes to learn.</source>
        <translation>Niveau %1 : les neuf attitudes sont à acquérir.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n attitude(s) left: %2.</source>
        <translation>
            <numerusform>Niveau %1 : il reste %n attitude : %2.</numerusform>
            <numerusform>Niveau %1 : il reste %n attitudes : %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>right %n time(s), %1 of %2 within %3</source>
        <translation>
            <numerusform>juste %n fois, %1 sur %2 en %3 au plus</numerusform>
            <numerusform>juste %n fois, %1 sur %2 en %3 au plus</numerusform>
        </translation>
    </message>
    <message>
        <source>; your median %1</source>
        <translation> ; votre médiane %1</translation>
    </message>
    <message>
        <source>%1 of %2 within %3</source>
        <translation>%1 sur %2 en %3 au plus</translation>
    </message>
    <message>
        <source>Set work whose result is kept here and not yet written where it is handed in</source>
        <translation>Travail donné dont le résultat est conservé ici sans être encore enregistré là où il est remis</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Results to hand in (%n)…</source>
        <translation>
            <numerusform>Résultat à re&amp;mettre (%n)…</numerusform>
            <numerusform>Résultats à re&amp;mettre (%n)…</numerusform>
        </translation>
    </message>
    <message>
        <source>headings, aircraft and skies varied</source>
        <translation>caps, avions et ciels variés</translation>
    </message>
    <message>
        <source>the high-wing cabin over fields</source>
        <translation>la cabine d&apos;un avion à aile haute, au-dessus des champs</translation>
    </message>
    <message>
        <source>Level %1: pitch %2, bank %3 on the instruments</source>
        <translation>Niveau %1 : tangage %2, inclinaison %3 sur les instruments</translation>
    </message>
    <message>
        <source>seen from the ground, aircraft and skies varied</source>
        <translation>vu du sol, avions et ciels variés</translation>
    </message>
    <message>
        <source>seen from the ground, looking north</source>
        <translation>vu du sol, vers le nord</translation>
    </message>
    <message>
        <source>Each attitude is learnt when you have read it right and within its target three times in a row: the target starts from your own first times and tightens to %1, the goal set in the options. A level opens when the one before it is learnt.</source>
        <translation>Une attitude est acquise quand vous l&apos;avez lue juste, dans son temps cible, trois fois de suite : le temps cible part de vos premiers temps et se resserre jusqu&apos;à %1, l&apos;objectif réglé dans les options. Un niveau s&apos;ouvre quand le précédent est acquis.</translation>
    </message>
    <message>
        <source>&lt;b&gt;From the seat, two cues tell the attitude.&lt;/b&gt; The pitch: where the horizon stands against the reference over the cowling, below it when the nose is up, on it or above it when the nose is down. The bank: the horizon&apos;s tilt across the windscreen, the world turning against the bank, higher on the right when turning right.</source>
        <translation>&lt;b&gt;Depuis le siège, deux indices donnent l&apos;attitude.&lt;/b&gt; Le tangage : la position de l&apos;horizon par rapport au repère au-dessus du capot, en dessous quand le nez est haut, dessus ou au-dessus quand le nez est bas. L&apos;inclinaison : la pente de l&apos;horizon dans le pare-brise, le monde tournant à l&apos;inverse de l&apos;inclinaison, plus haut à droite en virage à droite.</translation>
    </message>
    <message>
        <source>&lt;b&gt;With the attitude indicator covered, the other instruments tell the attitude.&lt;/b&gt; The pitch: the vertical speed indicator and the airspeed indicator, climbing and slower than the 100 knots of level flight when the nose is up. The bank: the turn coordinator&apos;s aircraft, banked the way the turn goes.</source>
        <translation>&lt;b&gt;L&apos;horizon artificiel masqué, les autres instruments donnent l&apos;attitude.&lt;/b&gt; Le tangage : le variomètre et l&apos;anémomètre, en montée et plus lent que les 100 nœuds du vol en palier quand le nez est haut. L&apos;inclinaison : la maquette du coordinateur de virage, inclinée du côté du virage.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Two cues tell the attitude.&lt;/b&gt; The pitch: where the nose stands against the horizon, above it, on it or below it. The bank: the wings against the horizon, and which wing tip is the lower one, the red light on the left wing or the green on the right.</source>
        <translation>&lt;b&gt;Deux indices donnent l&apos;attitude.&lt;/b&gt; Le tangage : la position du nez par rapport à l&apos;horizon, au-dessus, dessus ou en dessous. L&apos;inclinaison : les ailes par rapport à l&apos;horizon, et le bout d&apos;aile le plus bas, celui du feu rouge à gauche ou celui du feu vert à droite.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The instruments tell the attitude and the heading; the views show them from outside.&lt;/b&gt; The attitude indicator&apos;s horizon bar below the symbol when the nose is up, its pointer on the side of the bank; the heading indicator&apos;s card under its line; on the full panel the airspeed, vertical speed and turn indicators agree with them. The observer looks north.</source>
        <translation>&lt;b&gt;Les instruments disent l&apos;assiette et le cap ; les vues les montrent de l&apos;extérieur.&lt;/b&gt; La barre d&apos;horizon de l&apos;horizon artificiel sous la maquette quand le nez est haut, son index du côté de l&apos;inclinaison ; la rose du conservateur de cap sous son repère ; sur le tableau complet, l&apos;anémomètre, le variomètre et l&apos;indicateur de virage s&apos;accordent avec eux. L&apos;observateur regarde vers le nord.</translation>
    </message>
    <message>
        <source>&lt;b&gt;One of the six instruments has failed: the others give it away.&lt;/b&gt; The pitch shows three times, on the attitude indicator, the airspeed indicator (slower than the 100 knots of level flight when the nose is up) and the vertical speed indicator: where two agree, the third has failed. The bank shows on the attitude indicator and the turn coordinator. Each attitude is learnt when you have found the failed instrument right and within its target three times in a row: the target starts from your own first times and tightens to %1, the goal set in the options. A level opens when the one before it is learnt.</source>
        <translation>&lt;b&gt;L&apos;un des six instruments est en panne : les autres le trahissent.&lt;/b&gt; Le tangage se lit trois fois, sur l&apos;horizon artificiel, l&apos;anémomètre (plus lent que les 100 nœuds du vol en palier quand le nez est haut) et le variomètre : là où deux s&apos;accordent, le troisième est en panne. L&apos;inclinaison se lit sur l&apos;horizon artificiel et le coordinateur de virage. Une attitude est acquise quand vous avez trouvé l&apos;instrument en panne, dans son temps cible, trois fois de suite : le temps cible part de vos premiers temps et se resserre jusqu&apos;à %1, l&apos;objectif réglé dans les options. Un niveau s&apos;ouvre quand le précédent est acquis.</translation>
    </message>
    <message numerus="yes">
        <source>%n attitude(s) due for review.</source>
        <translation>
            <numerusform>%n attitude à revoir.</numerusform>
            <numerusform>%n attitudes à revoir.</numerusform>
        </translation>
    </message>
    <message>
        <source>due for review</source>
        <translation>à revoir</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n attitude(s) due for review.</source>
        <translation>
            <numerusform>Niveau %1 : %n attitude à revoir.</numerusform>
            <numerusform>Niveau %1 : %n attitudes à revoir.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Continue: review level %1</source>
        <translation>&amp;Continuer : revoir le niveau %1</translation>
    </message>
</context>
<context>
    <name>trainer::QuestionPage</name>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>&amp;Final Answer</source>
        <translation>Réponse &amp;finale</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>&amp;End session</source>
        <translation>&amp;Terminer la séance</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 restantes</translation>
    </message>
    <message>
        <source>Level %1 learnt! The session goes on at level %2.</source>
        <translation>Niveau %1 acquis ! La séance continue au niveau %2.</translation>
    </message>
    <message>
        <source>Level %1 learnt!</source>
        <translation>Niveau %1 acquis !</translation>
    </message>
</context>
<context>
    <name>trainer::ResultChecking</name>
    <message>
        <source>the result is of another kind of question than the assignment</source>
        <translation>le résultat porte sur un autre type de question que le devoir</translation>
    </message>
    <message>
        <source>the result is of another level than the assignment</source>
        <translation>le résultat est d&apos;un autre niveau que le devoir</translation>
    </message>
    <message>
        <source>the result has another number of questions than the assignment</source>
        <translation>le résultat a un autre nombre de questions que le devoir</translation>
    </message>
    <message>
        <source>the result has other time limits than the assignment</source>
        <translation>le résultat a d&apos;autres temps limites que le devoir</translation>
    </message>
    <message>
        <source>the result has another pass mark than the assignment</source>
        <translation>le résultat a un autre seuil de réussite que le devoir</translation>
    </message>
    <message>
        <source>the result&apos;s copy of the assignment differs from the one set</source>
        <translation>la copie du devoir que porte le résultat diffère du devoir donné</translation>
    </message>
    <message>
        <source>finished before the work was set</source>
        <translation>terminé avant que le devoir soit donné</translation>
    </message>
    <message>
        <source>finished in the future</source>
        <translation>terminé dans le futur</translation>
    </message>
    <message>
        <source>the result has more answers than the assignment has questions</source>
        <translation>le résultat a plus de réponses que le devoir n&apos;a de questions</translation>
    </message>
    <message>
        <source>an answer is of another kind of question than the assignment</source>
        <translation>une réponse porte sur un autre type de question que le devoir</translation>
    </message>
    <message>
        <source>an answer is of another level than the assignment</source>
        <translation>une réponse est d&apos;un autre niveau que le devoir</translation>
    </message>
    <message>
        <source>the answers do not match the questions of the assignment</source>
        <translation>les réponses ne correspondent pas aux questions du devoir</translation>
    </message>
    <message>
        <source>an answer is not one its question offered</source>
        <translation>une réponse n&apos;est pas l&apos;une de celles que sa question proposait</translation>
    </message>
    <message>
        <source>an answer was given after its time limit</source>
        <translation>une réponse a été donnée après son temps limite</translation>
    </message>
    <message>
        <source>an answer was given outside the life of the assignment</source>
        <translation>une réponse a été donnée hors de la durée de vie du devoir</translation>
    </message>
    <message>
        <source>the result was taken as practice or exam where the assignment set the other</source>
        <translation>le résultat a été fait en entraînement ou en examen alors que le devoir prévoyait l&apos;autre</translation>
    </message>
    <message>
        <source>the result has another choice of questions than the assignment</source>
        <translation>le résultat a un autre choix de questions que le devoir</translation>
    </message>
    <message>
        <source>the result shows its score where the assignment does not, or the reverse</source>
        <translation>le résultat montre son score alors que le devoir ne le fait pas, ou l&apos;inverse</translation>
    </message>
    <message>
        <source>the result has another goal per answer than the assignment</source>
        <translation>le résultat a un autre objectif par réponse que le devoir</translation>
    </message>
</context>
<context>
    <name>trainer::SqliteFile</name>
    <message>
        <source>the table %1 is missing</source>
        <translation>la table %1 manque</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>la table %1 n&apos;a pas de colonne %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>The history file %1 cannot be written (the file, its folder or the disk is read-only): it is opened read-only, so it can be read but nothing new is kept.</source>
        <translation>Le fichier d&apos;historique %1 ne peut pas être écrit (le fichier, son dossier ou le disque est en lecture seule) : il est ouvert en lecture seule ; on peut le lire, mais rien de nouveau n&apos;y est enregistré.</translation>
    </message>
    <message>
        <source>The class history %1 cannot be written (the file, its folder or the disk is read-only): it is opened read-only, so it can be read but nothing can be imported.</source>
        <translation>L&apos;historique de la classe %1 ne peut pas être écrit (le fichier, son dossier ou le disque est en lecture seule) : il est ouvert en lecture seule ; on peut le lire, mais rien ne peut y être importé.</translation>
    </message>
    <message>
        <source>The history file %1 is empty.</source>
        <translation>Le fichier d&apos;historique %1 est vide.</translation>
    </message>
    <message>
        <source>The class history %1 is empty.</source>
        <translation>L&apos;historique de la classe %1 est vide.</translation>
    </message>
    <message>
        <source>The history file %1 does not exist.</source>
        <translation>Le fichier d&apos;historique %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The class history %1 does not exist.</source>
        <translation>L&apos;historique de la classe %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The history file %1 could not be opened (%2).</source>
        <translation>Le fichier d&apos;historique %1 n&apos;a pas pu être ouvert (%2).</translation>
    </message>
    <message>
        <source>The class history %1 could not be opened (%2).</source>
        <translation>L&apos;historique de la classe %1 n&apos;a pas pu être ouvert (%2).</translation>
    </message>
    <message>
        <source>The history file %1 is no database: it is some other kind of file.</source>
        <translation>Le fichier d&apos;historique %1 n&apos;est pas une base de données : c&apos;est un autre type de fichier.</translation>
    </message>
    <message>
        <source>The class history %1 is no database: it is some other kind of file.</source>
        <translation>L&apos;historique de la classe %1 n&apos;est pas une base de données : c&apos;est un autre type de fichier.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged.</source>
        <translation>Le fichier d&apos;historique %1 est endommagé.</translation>
    </message>
    <message>
        <source>The class history %1 is damaged.</source>
        <translation>L&apos;historique de la classe %1 est endommagé.</translation>
    </message>
    <message>
        <source>The file %1 is not a Quorb history (it is another program&apos;s database).</source>
        <translation>Le fichier %1 n&apos;est pas un historique Quorb (c&apos;est la base de données d&apos;un autre programme).</translation>
    </message>
    <message>
        <source>The file %1 is not a Quorb class history (it is another program&apos;s database).</source>
        <translation>Le fichier %1 n&apos;est pas un historique de classe Quorb (c&apos;est la base de données d&apos;un autre programme).</translation>
    </message>
    <message>
        <source>The file %1 is a class history, not a student&apos;s history.</source>
        <translation>Le fichier %1 est un historique de classe, pas l&apos;historique d&apos;un élève.</translation>
    </message>
    <message>
        <source>The file %1 is a student&apos;s history, not a class history.</source>
        <translation>Le fichier %1 est l&apos;historique d&apos;un élève, pas un historique de classe.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer Quorb Trainer; it is left untouched.</source>
        <translation>Le fichier d&apos;historique %1 a été écrit par une version plus récente de Quorb Trainer ; il est laissé intact.</translation>
    </message>
    <message>
        <source>The class history %1 was written by a newer Quorb Trainer; it is left untouched.</source>
        <translation>L&apos;historique de la classe %1 a été écrit par une version plus récente de Quorb Trainer ; il est laissé intact.</translation>
    </message>
    <message>
        <source>The history file %1 does not hold what this trainer expects: %2.</source>
        <translation>Le fichier d&apos;historique %1 ne contient pas ce qu&apos;attend cet entraîneur : %2.</translation>
    </message>
    <message>
        <source>The class history %1 does not hold what this trainer expects: %2.</source>
        <translation>L&apos;historique de la classe %1 ne contient pas ce qu&apos;attend cet entraîneur : %2.</translation>
    </message>
    <message>
        <source>The history file %1 is locked by another program.</source>
        <translation>Le fichier d&apos;historique %1 est verrouillé par un autre programme.</translation>
    </message>
    <message>
        <source>The class history %1 is locked by another program.</source>
        <translation>L&apos;historique de la classe %1 est verrouillé par un autre programme.</translation>
    </message>
    <message>
        <source>The history file %1 could not be written (%2).</source>
        <translation>Le fichier d&apos;historique %1 n&apos;a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>The class history %1 could not be written (%2).</source>
        <translation>L&apos;historique de la classe %1 n&apos;a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>its folder could not be made; the disk may be read-only</source>
        <translation>son dossier n&apos;a pas pu être créé ; le disque est peut-être en lecture seule</translation>
    </message>
    <message>
        <source>its folder cannot be written; the disk may be read-only</source>
        <translation>son dossier n&apos;est pas accessible en écriture ; le disque est peut-être en lecture seule</translation>
    </message>
    <message>
        <source>its version is %1</source>
        <translation>sa version est %1</translation>
    </message>
    <message>
        <source>It could not be put aside (%1).</source>
        <translation>Il n&apos;a pas pu être mis de côté (%1).</translation>
    </message>
</context>
<context>
    <name>trainer::StartPage</name>
    <message>
        <source>Practice: feedback after every answer</source>
        <translation>Entraînement : correction après chaque réponse</translation>
    </message>
    <message>
        <source>Exam: feedback only at the end</source>
        <translation>Examen : correction à la fin seulement</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Mode :</translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message>
        <source>Open-ended</source>
        <translation>Sans fin</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Longueur :</translation>
    </message>
    <message>
        <source>A new order each session</source>
        <translation>Un nouvel ordre à chaque séance</translation>
    </message>
    <message>
        <source>The quiz&apos;s fixed order</source>
        <translation>L&apos;ordre fixe du quiz</translation>
    </message>
    <message>
        <source>Adaptive: missed and slow attitudes come back sooner</source>
        <translation>Adaptatif : les attitudes manquées ou lentes reviennent plus tôt</translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation>&amp;Ordre :</translation>
    </message>
    <message>
        <source>new each session</source>
        <translation>une nouvelle à chaque séance</translation>
    </message>
    <message>
        <source>Replay s&amp;eed:</source>
        <translation>Rejouer la sér&amp;ie n° :</translation>
    </message>
    <message>
        <source>&amp;Time limit per question</source>
        <translation>&amp;Temps limite par question</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>Secondes par question</translation>
    </message>
    <message>
        <source>Exam:</source>
        <translation>Examen :</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Choisir…</translation>
    </message>
    <message>
        <source>Choose the pictures&apos; folder</source>
        <translation>Choisir le dossier des images</translation>
    </message>
    <message>
        <source>&amp;Keep a history of my answers</source>
        <translation>&amp;Garder l&apos;historique de mes réponses</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>St&amp;atistics</source>
        <translation>St&amp;atistiques</translation>
    </message>
    <message>
        <source>the folder the trainer was started in (%1)</source>
        <translation>le dossier où l&apos;entraîneur a été lancé (%1)</translation>
    </message>
    <message>
        <source>The folder of the pictures</source>
        <translation>Le dossier des images</translation>
    </message>
    <message>
        <source>Aptitude-test exam: instruments to view against the clock</source>
        <translation>Examen type test d&apos;aptitude : des instruments à la vue, contre la montre</translation>
    </message>
    <message>
        <source>Kind of &amp;question:</source>
        <translation>Type de &amp;question :</translation>
    </message>
    <message>
        <source>Drawn afresh for every question</source>
        <translation>Dessinées à neuf pour chaque question</translation>
    </message>
    <message>
        <source>The nine classic pictures, from their folder</source>
        <translation>Les neuf images classiques, depuis leur dossier</translation>
    </message>
    <message>
        <source>level </source>
        <translation>niveau </translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>&amp;Pictures:</source>
        <translation>Image&amp;s :</translation>
    </message>
    <message>
        <source> items</source>
        <translation> questions</translation>
    </message>
    <message>
        <source>Items of the aptitude-test exam</source>
        <translation>Questions de l&apos;examen type test d&apos;aptitude</translation>
    </message>
    <message>
        <source> min in all</source>
        <translation> min en tout</translation>
    </message>
    <message>
        <source>Minutes for the whole aptitude-test exam</source>
        <translation>Minutes pour tout l&apos;examen type test d&apos;aptitude</translation>
    </message>
    <message>
        <source>Aptitude test:</source>
        <translation>Test d&apos;aptitude :</translation>
    </message>
    <message>
        <source>Classic pictures&apos; folder:</source>
        <translation>Dossier des images classiques :</translation>
    </message>
    <message>
        <source>&amp;Back to the path</source>
        <translation>&amp;Retour au parcours</translation>
    </message>
    <message>
        <source>A session of your own: exams, free practice, the nine classic pictures.</source>
        <translation>Une séance à votre façon : examens, entraînement libre, les neuf images classiques.</translation>
    </message>
    <message>
        <source>Spatial-apperception exam: 25 views from the seat to outside views in 10 minutes</source>
        <translation>Examen d&apos;aperception spatiale : 25 vues du siège à des vues extérieures en 10 minutes</translation>
    </message>
    <message>
        <source>On the path an attitude is learnt when it is read right within this time, three times in a row.</source>
        <translation>Sur le parcours, une attitude est acquise quand elle est lue juste dans ce temps, trois fois de suite.</translation>
    </message>
    <message>
        <source>Path&apos;s &amp;goal per answer:</source>
        <translation>Ob&amp;jectif par réponse sur le parcours :</translation>
    </message>
    <message>
        <source>Instrument-comprehension exam: 60 items in 18 minutes, two instruments and then six to outside views</source>
        <translation>Examen de compréhension des instruments : 60 questions en 18 minutes, deux instruments puis six face à des vues extérieures</translation>
    </message>
</context>
<context>
    <name>trainer::StatisticsView</name>
    <message>
        <source>What each attitude was taken for</source>
        <translation>Ce que vous avez répondu pour chaque attitude</translation>
    </message>
    <message>
        <source>E&amp;xport as CSV…</source>
        <translation>E&amp;xporter en CSV…</translation>
    </message>
    <message>
        <source>&amp;Delete history…</source>
        <translation>&amp;Effacer l&apos;historique…</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>No history is kept: %1</source>
        <translation>Aucun historique n&apos;est tenu : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) in</source>
        <translation>
            <numerusform>%n réponse en</numerusform>
            <numerusform>%n réponses en</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n session(s).</source>
        <translation>
            <numerusform>%n séance.</numerusform>
            <numerusform>%n séances.</numerusform>
        </translation>
    </message>
    <message>
        <source>not shown yet</source>
        <translation>pas encore montrée</translation>
    </message>
    <message>
        <source>%1% right (%2 of %3)</source>
        <translation>%1 % de bonnes réponses (%2 sur %3)</translation>
    </message>
    <message>
        <source>most often taken for %1 (%2×)</source>
        <translation>le plus souvent prise pour %1 (%2×)</translation>
    </message>
    <message numerus="yes">
        <source>%n time(s) unanswered</source>
        <translation>
            <numerusform>%n fois sans réponse</numerusform>
            <numerusform>%n fois sans réponse</numerusform>
        </translation>
    </message>
    <message>
        <source>median time %1 s</source>
        <translation>temps médian %1 s</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tangage</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% de bonnes réponses</translation>
    </message>
    <message>
        <source>Export the answers</source>
        <translation>Exporter les réponses</translation>
    </message>
    <message>
        <source>attitude-answers.csv</source>
        <translation>reponses-attitudes.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Delete every recorded answer? This cannot be undone.</source>
        <translation>Effacer toutes les réponses enregistrées ? Cela ne peut être annulé.</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Exams</source>
        <translation>Examens</translation>
    </message>
    <message>
        <source>Reviews of mistakes</source>
        <translation>Révisions des erreurs</translation>
    </message>
    <message>
        <source>Right answers per session, by date</source>
        <translation>Bonnes réponses par séance, selon la date</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>No session yet.</source>
        <translation>Pas encore de séance.</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s) from %1 to %2; the last one %3% right about pitch and %4% about bank.</source>
        <translation>
            <numerusform>%n séance du %1 au %2 ; la dernière : %3 % de bonnes réponses en tangage et %4 % en inclinaison.</numerusform>
            <numerusform>%n séances du %1 au %2 ; la dernière : %3 % de bonnes réponses en tangage et %4 % en inclinaison.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Answers:</source>
        <translation>Ré&amp;ponses :</translation>
    </message>
    <message>
        <source>Reading the history</source>
        <translation>Lecture de l&apos;historique</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Nose up</source>
        <translation>Nez vers le haut</translation>
    </message>
    <message>
        <source>Nose level</source>
        <translation>Assiette horizontale</translation>
    </message>
    <message>
        <source>Nose down</source>
        <translation>Nez vers le bas</translation>
    </message>
    <message>
        <source>Turning left</source>
        <translation>Virage à gauche</translation>
    </message>
    <message>
        <source>Wings level</source>
        <translation>Ailes horizontales</translation>
    </message>
    <message>
        <source>Turning right</source>
        <translation>Virage à droite</translation>
    </message>
    <message>
        <source>Click to see the questions this attitude was mistaken in</source>
        <translation>Cliquez pour voir les questions où cette attitude a été mal lue</translation>
    </message>
    <message>
        <source>Exporting the answers</source>
        <translation>Exportation des réponses</translation>
    </message>
    <message>
        <source>Cancel the ex&amp;port</source>
        <translation>Annuler l&apos;exp&amp;ortation</translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation>Lecture de l&apos;historique…</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message numerus="yes">
        <source>%Ln answer(s) written to %1.</source>
        <translation>
            <numerusform>%Ln réponse exportée dans %1.</numerusform>
            <numerusform>%Ln réponses exportées dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The export was cancelled; no file was written.</source>
        <translation>L&apos;exportation a été annulée ; aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Deleting the history…</source>
        <translation>Effacement de l&apos;historique…</translation>
    </message>
    <message>
        <source>Every kind</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <source>Every level</source>
        <translation>Tous les niveaux</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau :</translation>
    </message>
    <message>
        <source>Session on %1</source>
        <translation>Séance du %1</translation>
    </message>
    <message>
        <source>Right answers per session, in order</source>
        <translation>Bonnes réponses par séance, dans l&apos;ordre</translation>
    </message>
</context>
<context>
    <name>trainer::Store</name>
    <message>
        <source>%1 (%2). The trainer goes on without keeping a history.</source>
        <translation>%1 (%2). L&apos;entraîneur continue sans tenir d&apos;historique.</translation>
    </message>
    <message>
        <source>A session could not be written to the history file %1</source>
        <translation>Une séance n&apos;a pas pu être écrite dans le fichier d&apos;historique %1</translation>
    </message>
    <message>
        <source>An answer could not be written to the history file %1</source>
        <translation>Une réponse n&apos;a pas pu être écrite dans le fichier d&apos;historique %1</translation>
    </message>
    <message>
        <source>The history could not be deleted</source>
        <translation>L&apos;historique n&apos;a pas pu être effacé</translation>
    </message>
    <message>
        <source>The history file %1 could not be locked (the folder may be read-only or the disk full): it is opened read-only, so it can be read but nothing new is kept.</source>
        <translation>Le fichier d&apos;historique %1 n&apos;a pas pu être verrouillé (le dossier est peut-être en lecture seule ou le disque plein) : il est ouvert en lecture seule ; on peut le lire, mais rien de nouveau n&apos;y est enregistré.</translation>
    </message>
    <message>
        <source>Start a new history to put it aside (it is kept beside, renamed) and begin again; until then the trainer goes on without keeping a history.</source>
        <translation>Commencez un nouvel historique pour le mettre de côté (il est conservé dans le même dossier, sous un autre nom) et repartir de zéro ; d&apos;ici là, l&apos;entraîneur continue sans tenir d&apos;historique.</translation>
    </message>
    <message>
        <source>The trainer goes on without keeping a history.</source>
        <translation>L&apos;entraîneur continue sans tenir d&apos;historique.</translation>
    </message>
    <message>
        <source>Answers could not be written to the history file %1 for too long</source>
        <translation>Des réponses n&apos;ont pas pu être écrites dans le fichier d&apos;historique %1 pendant trop longtemps</translation>
    </message>
    <message numerus="yes">
        <source>The history file %1 is locked by another program: %n answer(s) wait here and are written as soon as it is free.</source>
        <translation>
            <numerusform>Le fichier d&apos;historique %1 est verrouillé par un autre programme : %n réponse attend ici et sera écrite dès qu&apos;il sera libre.</numerusform>
            <numerusform>Le fichier d&apos;historique %1 est verrouillé par un autre programme : %n réponses attendent ici et seront écrites dès qu&apos;il sera libre.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history file %1 is locked by another program: the session waits here and is written as soon as it is free.</source>
        <translation>Le fichier d&apos;historique %1 est verrouillé par un autre programme : la séance attend ici et sera écrite dès qu&apos;il sera libre.</translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) that waited could not be kept.</source>
        <translation>
            <numerusform>%n réponse en attente n&apos;a pas pu être conservée.</numerusform>
            <numerusform>%n réponses en attente n&apos;ont pas pu être conservées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The old history file was put aside as %1; a new history is kept from now on.</source>
        <translation>L&apos;ancien fichier d&apos;historique a été mis de côté sous %1 ; un nouvel historique est tenu désormais.</translation>
    </message>
    <message>
        <source>A name needs at least one character besides spaces.</source>
        <translation>Un nom doit contenir au moins un caractère autre que des espaces.</translation>
    </message>
    <message>
        <source>The history file %1 is locked by another program: the name could not be added now. Try again in a moment.</source>
        <translation>Le fichier d&apos;historique %1 est verrouillé par un autre programme : le nom n&apos;a pas pu être ajouté pour l&apos;instant. Réessayez dans un moment.</translation>
    </message>
    <message>
        <source>A student could not be written to the history file %1</source>
        <translation>Un élève n&apos;a pas pu être écrit dans le fichier d&apos;historique %1</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2).</source>
        <translation>Le fichier d&apos;historique %1 n&apos;a pas pu être lu (%2).</translation>
    </message>
    <message>
        <source>The history file %1 is locked by another program: the history could not be deleted now. Try again in a moment.</source>
        <translation>Le fichier d&apos;historique %1 est verrouillé par un autre programme : l&apos;historique n&apos;a pas pu être effacé pour l&apos;instant. Réessayez dans un moment.</translation>
    </message>
    <message>
        <source>The history could not be deleted (%1).</source>
        <translation>L&apos;historique n&apos;a pas pu être effacé (%1).</translation>
    </message>
    <message>
        <source>The other Quorb Trainer has closed: this one keeps the history %1 now, and every answer given here meanwhile is written.</source>
        <translation>L&apos;autre Quorb Trainer a été fermé : c&apos;est désormais celui-ci qui tient l&apos;historique %1, et toutes les réponses données ici entre-temps y sont écrites.</translation>
    </message>
    <message>
        <source>The history file %1 is free again: answers are kept, and every answer given meanwhile is written.</source>
        <translation>Le fichier d&apos;historique %1 est de nouveau libre : les réponses sont enregistrées, et toutes celles données entre-temps y sont écrites.</translation>
    </message>
    <message>
        <source>The history file %1 is in use by another Quorb Trainer: its statistics can be shown, and the answers given here wait in memory until the other one closes. This trainer then takes the history over by itself and writes them.</source>
        <translation>Le fichier d&apos;historique %1 est utilisé par un autre Quorb Trainer ouvert : ses statistiques peuvent être affichées, et les réponses données ici attendent en mémoire que l&apos;autre soit fermé. Cet entraîneur reprend alors l&apos;historique de lui-même et les y écrit.</translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) wait.</source>
        <translation>
            <numerusform>%n réponse attend.</numerusform>
            <numerusform>%n réponses attendent.</numerusform>
        </translation>
    </message>
    <message>
        <source>The answers given here wait in memory until it is free; the trainer looks at it again every few seconds.</source>
        <translation>Les réponses données ici attendent en mémoire qu&apos;il soit libéré ; l&apos;entraîneur réessaie à quelques secondes d&apos;intervalle.</translation>
    </message>
    <message numerus="yes">
        <source>The disk is full, so the history file %1 cannot grow: %n answer(s) wait here and are written as soon as there is room.</source>
        <translation>
            <numerusform>Le disque est plein, le fichier d&apos;historique %1 ne peut plus grandir : %n réponse attend ici et sera écrite dès qu&apos;il y aura de la place.</numerusform>
            <numerusform>Le disque est plein, le fichier d&apos;historique %1 ne peut plus grandir : %n réponses attendent ici et seront écrites dès qu&apos;il y aura de la place.</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full, so the history file %1 cannot grow: the session waits here and is written as soon as there is room.</source>
        <translation>Le disque est plein, le fichier d&apos;historique %1 ne peut plus grandir : la séance attend ici et sera écrite dès qu&apos;il y aura de la place.</translation>
    </message>
    <message>
        <source>it stayed in use or locked</source>
        <translation>il est resté utilisé ou verrouillé</translation>
    </message>
    <message>
        <source>another Quorb Trainer kept it</source>
        <translation>un autre Quorb Trainer le tenait</translation>
    </message>
    <message>
        <source>the disk was full</source>
        <translation>le disque était plein</translation>
    </message>
    <message>
        <source>another program held its lock</source>
        <translation>un autre programme le tenait verrouillé</translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) could not be written to the history file %1 before the trainer closed: %2. They are not kept.</source>
        <translation>
            <numerusform>%n réponse n&apos;a pas pu être écrite dans le fichier d&apos;historique %1 avant la fermeture de l&apos;entraîneur : %2. Elle n&apos;est pas conservée.</numerusform>
            <numerusform>%n réponses n&apos;ont pas pu être écrites dans le fichier d&apos;historique %1 avant la fermeture de l&apos;entraîneur : %2. Elles ne sont pas conservées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>trainer::StudentPage</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Each result, oldest first</source>
        <translation>Chaque résultat, du plus ancien au plus récent</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Devoir</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Tentative</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Temps passé</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Answers by kind and level</source>
        <translation>Réponses par type et niveau</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Progress by week, per kind and level</source>
        <translation>Progression par semaine, par type et niveau</translation>
    </message>
    <message>
        <source>Week of</source>
        <translation>Semaine du</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>By kind and level</source>
        <translation>Par type et niveau</translation>
    </message>
    <message>
        <source>By week</source>
        <translation>Par semaine</translation>
    </message>
    <message>
        <source>Back to the c&amp;lass</source>
        <translation>Retour à la &amp;classe</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 right on both axes of the questions set, from %2 to %3</source>
        <translation>%1 de bonnes réponses sur les deux axes aux questions posées, du %2 au %3</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%1 sur %2 · %3</translation>
    </message>
    <message>
        <source>✓ passed</source>
        <translation>✓ réussi</translation>
    </message>
    <message>
        <source>✗ failed</source>
        <translation>✗ échoué</translation>
    </message>
</context>
<context>
    <name>trainer::SummaryPage</name>
    <message>
        <source>Attitude shown</source>
        <translation>Attitude montrée</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tangage</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>&amp;Review my mistakes</source>
        <translation>&amp;Revoir mes erreurs</translation>
    </message>
    <message>
        <source>New &amp;session</source>
        <translation>Nouvelle &amp;séance</translation>
    </message>
    <message>
        <source>St&amp;atistics</source>
        <translation>St&amp;atistiques</translation>
    </message>
    <message>
        <source>Review done: every missed attitude was answered right.</source>
        <translation>Révision terminée : chaque attitude manquée a été réussie.</translation>
    </message>
    <message numerus="yes">
        <source>Review ended with %n attitude(s) still to get right.</source>
        <translation>
            <numerusform>Révision arrêtée avec %n attitude encore à réussir.</numerusform>
            <numerusform>Révision arrêtée avec %n attitudes encore à réussir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pitch: %1% right (%2 of %3).</source>
        <translation>Tangage : %1 % de bonnes réponses (%2 sur %3).</translation>
    </message>
    <message>
        <source>Bank: %1% right (%2 of %3).</source>
        <translation>Inclinaison : %1 % de bonnes réponses (%2 sur %3).</translation>
    </message>
    <message>
        <source>Median time to answer: %1.</source>
        <translation>Temps médian de réponse : %1.</translation>
    </message>
    <message>
        <source>No question was answered in time.</source>
        <translation>Aucune question n&apos;a reçu de réponse à temps.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) unanswered: the time ran out.</source>
        <translation>
            <numerusform>%n question sans réponse : le temps était écoulé.</numerusform>
            <numerusform>%n questions sans réponse : le temps était écoulé.</numerusform>
        </translation>
    </message>
    <message>
        <source>Order: the quiz&apos;s fixed order.</source>
        <translation>Ordre : l&apos;ordre fixe du quiz.</translation>
    </message>
    <message>
        <source>Seed %1: enter it as the replay seed to pose this session again.</source>
        <translation>Série n° %1 : saisissez ce numéro dans « Rejouer la série n° » pour reposer cette séance.</translation>
    </message>
    <message>
        <source>✓ right</source>
        <translation>✓ bien lu</translation>
    </message>
    <message>
        <source>✗ wrong</source>
        <translation>✗ mal lu</translation>
    </message>
    <message>
        <source>Go on with the &amp;review</source>
        <translation>Continuer la &amp;révision</translation>
    </message>
    <message>
        <source>No question was answered.</source>
        <translation>Aucune question n&apos;a reçu de réponse.</translation>
    </message>
    <message>
        <source>The session ended before its first answer.</source>
        <translation>La séance s&apos;est terminée avant la première réponse.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n right</source>
        <translation>
            <numerusform>Bonnes réponses : %1 sur %n</numerusform>
            <numerusform>Bonnes réponses : %1 sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n right on both axes</source>
        <translation>
            <numerusform>Bonnes réponses sur les deux axes : %1 sur %n</numerusform>
            <numerusform>Bonnes réponses sur les deux axes : %1 sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The session was ended after %1 of its %n questions.</source>
        <translation>
            <numerusform>La séance a été arrêtée après %1 question sur %n.</numerusform>
            <numerusform>La séance a été arrêtée après %1 de ses %n questions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) left out: their picture could not be shown.</source>
        <translation>
            <numerusform>%n question laissée de côté : son image n&apos;a pas pu être affichée.</numerusform>
            <numerusform>%n questions laissées de côté : leur image n&apos;a pas pu être affichée.</numerusform>
        </translation>
    </message>
    <message>
        <source>◷ unanswered: the time ran out</source>
        <translation>◷ sans réponse : le temps était écoulé</translation>
    </message>
    <message>
        <source>choice %1: %2</source>
        <translation>choix %1 : %2</translation>
    </message>
    <message>
        <source> (bank reversed)</source>
        <translation> (inclinaison inversée)</translation>
    </message>
    <message>
        <source>time up</source>
        <translation>temps écoulé</translation>
    </message>
    <message>
        <source>Level %1, %2: learnt.</source>
        <translation>Niveau %1, %2 : acquise.</translation>
    </message>
    <message>
        <source>Level %1, %2: %3.</source>
        <translation>Niveau %1, %2 : %3.</translation>
    </message>
    <message>
        <source>&amp;Write the result again…</source>
        <translation>&amp;Enregistrer à nouveau le résultat…</translation>
    </message>
    <message>
        <source>✓ %1</source>
        <translation>✓ %1</translation>
    </message>
    <message>
        <source>✗ %1</source>
        <translation>✗ %1</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message numerus="yes">
        <source>Right within the goal of %1: %2 of %n.</source>
        <translation>
            <numerusform>Justes dans l&apos;objectif de %1 : %2 sur %n.</numerusform>
            <numerusform>Justes dans l&apos;objectif de %1 : %2 sur %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your answers are in</source>
        <translation>Vos réponses sont enregistrées</translation>
    </message>
    <message>
        <source>Your result goes to %1, who sees your score and your mistakes: this work does not show them here.</source>
        <translation>Votre résultat va à %1, qui voit votre score et vos fautes : ce devoir ne les montre pas ici.</translation>
    </message>
</context>
<context>
    <name>trainer::TrainerWindow</name>
    <message>
        <source>Quorb Trainer</source>
        <translation>Quorb Trainer</translation>
    </message>
    <message>
        <source>Put the history file aside (it is kept beside, renamed) and start a new history?</source>
        <translation>Mettre de côté le fichier d&apos;historique (il est conservé dans le même dossier, sous un autre nom) et commencer un nouvel historique ?</translation>
    </message>
    <message>
        <source>The old history file is kept as %1; a new history is kept from now on.</source>
        <translation>L&apos;ancien fichier d&apos;historique est conservé sous %1 ; un nouvel historique est tenu désormais.</translation>
    </message>
    <message>
        <source>The student&apos;s name, as results will carry it:</source>
        <translation>Le nom de l&apos;élève, tel qu&apos;il figurera sur ses résultats :</translation>
    </message>
    <message>
        <source>The student %1 could not be added: %2</source>
        <translation>L&apos;élève %1 n&apos;a pas pu être ajouté : %2</translation>
    </message>
    <message>
        <source>no history is kept</source>
        <translation>aucun historique n&apos;est tenu</translation>
    </message>
    <message>
        <source>Open an assignment or results</source>
        <translation>Ouvrir un devoir ou des résultats</translation>
    </message>
    <message>
        <source>Assignments and results (*.%1 *.%2);;All files (*)</source>
        <translation>Devoirs et résultats (*.%1 *.%2);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>no time limit</source>
        <translation>pas de temps limite</translation>
    </message>
    <message>
        <source>%1 for the whole exam</source>
        <translation>%1 pour tout l&apos;examen</translation>
    </message>
    <message>
        <source>%1 a question</source>
        <translation>%1 par question</translation>
    </message>
    <message>
        <source>Work set by an instructor carries the student&apos;s name: add yourself as a student on the first page, then open the assignment again.</source>
        <translation>Un devoir donné par un instructeur porte le nom de l&apos;élève : ajoutez-vous comme élève sur la première page, puis rouvrez le devoir.</translation>
    </message>
    <message numerus="yes">
        <source>%1, set by %2: %n question(s) of the kind “%3”, level %4, %5; passed with %6% right. Start it now, as %7?</source>
        <translation>
            <numerusform>%1, donné par %2 : %n question du type « %3 », niveau %4, %5 ; réussi à partir de %6 % de bonnes réponses. Le commencer maintenant, en tant que %7 ?</numerusform>
            <numerusform>%1, donné par %2 : %n questions du type « %3 », niveau %4, %5 ; réussi à partir de %6 % de bonnes réponses. Le commencer maintenant, en tant que %7 ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Where your result for %1 is to go</source>
        <translation>Où enregistrer votre résultat pour %1</translation>
    </message>
    <message>
        <source>No result was written: no folder was chosen.</source>
        <translation>Aucun résultat n&apos;a été enregistré : aucun dossier n&apos;a été choisi.</translation>
    </message>
    <message>
        <source>Your result is written to %1: hand it to %2.</source>
        <translation>Votre résultat est enregistré dans %1 : remettez-le à %2.</translation>
    </message>
    <message>
        <source>Your result could not be written. %1</source>
        <translation>Votre résultat n&apos;a pas pu être enregistré. %1</translation>
    </message>
    <message numerus="yes">
        <source>%1

Kept open, the trainer goes on trying and writes them as soon as it can. Closed now, %n answer(s) are lost.</source>
        <translation>
            <numerusform>%1

Gardé ouvert, l&apos;entraîneur continue d&apos;essayer et les enregistre dès qu&apos;il le peut. Fermé maintenant, %n réponse est perdue.</numerusform>
            <numerusform>%1

Gardé ouvert, l&apos;entraîneur continue d&apos;essayer et les enregistre dès qu&apos;il le peut. Fermé maintenant, %n réponses sont perdues.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Keep the trainer open</source>
        <translation>&amp;Garder l&apos;entraîneur ouvert</translation>
    </message>
    <message>
        <source>&amp;Close and lose them</source>
        <translation>&amp;Fermer et les perdre</translation>
    </message>
    <message>
        <source>It could not be kept either (%1): it is lost.</source>
        <translation>Il n&apos;a pas pu être conservé non plus (%1) : il est perdu.</translation>
    </message>
    <message>
        <source>It is kept in %1 until it is written: write it with “Write the result again…” on the summary, or with “Results to hand in…” on the first page.</source>
        <translation>Il est conservé dans %1 jusqu&apos;à ce qu&apos;il soit enregistré : enregistrez-le avec « Enregistrer à nouveau le résultat… » sur le bilan, ou avec « Résultats à remettre… » sur la première page.</translation>
    </message>
    <message>
        <source>%1, set by %2 (%3)</source>
        <translation>%1, donné par %2 (%3)</translation>
    </message>
    <message>
        <source>The result to hand in:</source>
        <translation>Le résultat à remettre :</translation>
    </message>
    <message>
        <source>”, then “</source>
        <comment>between the kinds of an exam&apos;s parts</comment>
        <translation> », puis « </translation>
    </message>
    <message>
        <source>The assignment is saved as %1, but the class history could not keep it (%2): import the file on the class page before its results.</source>
        <translation>Le devoir est enregistré sous %1, mais l&apos;historique de la classe n&apos;a pas pu le conserver (%2) : importez le fichier sur la page de la classe avant ses résultats.</translation>
    </message>
</context>
<context>
    <name>trainer::TrainingController</name>
    <message>
        <source>there is no file %1 in the folder %2</source>
        <translation>il n&apos;y a pas de fichier %1 dans le dossier %2</translation>
    </message>
    <message>
        <source>the file %1 in the folder %2 is empty</source>
        <translation>le fichier %1 du dossier %2 est vide</translation>
    </message>
    <message>
        <source>the file %1 in the folder %2 cannot be read</source>
        <translation>le fichier %1 du dossier %2 ne peut pas être lu</translation>
    </message>
    <message>
        <source>the file %1 in the folder %2 is no picture we can read (%3)</source>
        <translation>le fichier %1 du dossier %2 n&apos;est pas une image lisible (%3)</translation>
    </message>
    <message>
        <source>the file %1 in the folder %2 holds no picture</source>
        <translation>le fichier %1 du dossier %2 ne contient aucune image</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>Bonnes réponses : %1 sur %2</translation>
    </message>
    <message>
        <source>Pitch %1 of %3 · Bank %2 of %3</source>
        <translation>Tangage %1 sur %3 · Inclinaison %2 sur %3</translation>
    </message>
    <message numerus="yes">
        <source>Review: %n attitude(s) to get right</source>
        <translation>
            <numerusform>Révision : %n attitude à réussir</numerusform>
            <numerusform>Révision : %n attitudes à réussir</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>The picture of this question could not be shown: %1. The question is left out; Next goes on to another.</source>
        <translation>L&apos;image de cette question n&apos;a pas pu être affichée : %1. La question est laissée de côté ; « Suivante » passe à une autre.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>trainer::WholeFile</name>
    <message>
        <source>The file %1 was written but does not read back whole (%2): it cannot be trusted.</source>
        <translation>Le fichier %1 a été écrit mais ne se relit pas en entier (%2) : on ne peut pas s&apos;y fier.</translation>
    </message>
    <message>
        <source>The file %1 could not be written (%2): nothing was written, and a file of that name already there is unchanged.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit (%2) : rien n&apos;a été écrit, et un fichier de ce nom déjà présent est inchangé.</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) read back of %1</source>
        <translation>
            <numerusform>%n octet relu sur %1</numerusform>
            <numerusform>%n octets relus sur %1</numerusform>
        </translation>
    </message>
    <message>
        <source>its checksum differs</source>
        <translation>sa somme de contrôle diffère</translation>
    </message>
</context>
<context>
    <name>trainer::Wording</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>the airspeed indicator</source>
        <translation>l&apos;anémomètre</translation>
    </message>
    <message>
        <source>the attitude indicator</source>
        <translation>l&apos;horizon artificiel</translation>
    </message>
    <message>
        <source>the altimeter</source>
        <translation>l&apos;altimètre</translation>
    </message>
    <message>
        <source>the turn coordinator</source>
        <translation>le coordinateur de virage</translation>
    </message>
    <message>
        <source>the heading indicator</source>
        <translation>le conservateur de cap</translation>
    </message>
    <message>
        <source>the vertical speed indicator</source>
        <translation>le variomètre</translation>
    </message>
</context>
</TS>
