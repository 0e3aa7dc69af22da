<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Cues</name>
    <message>
        <source>nose pitched up</source>
        <translation></translation>
    </message>
    <message>
        <source>level pitch</source>
        <translation></translation>
    </message>
    <message>
        <source>nose pitched down</source>
        <translation></translation>
    </message>
    <message>
        <source>turning left</source>
        <translation></translation>
    </message>
    <message>
        <source>wings level</source>
        <translation></translation>
    </message>
    <message>
        <source>turning right</source>
        <translation></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>an attitude: its pitch, then its bank</extracomment>
        <translation></translation>
    </message>
    <message>
        <source>The nose is above the horizon: the nose is pitched up.</source>
        <translation></translation>
    </message>
    <message>
        <source>The nose is on the horizon: the pitch is level.</source>
        <translation></translation>
    </message>
    <message>
        <source>The nose is below the horizon: the nose is pitched down.</source>
        <translation></translation>
    </message>
    <message>
        <source>The red tip light, on the left wing, is the lower one: it is turning left.</source>
        <translation></translation>
    </message>
    <message>
        <source>The two tip lights stand level: the wings are level.</source>
        <translation></translation>
    </message>
    <message>
        <source>The green tip light, on the right wing, is the lower one: it is turning right.</source>
        <translation></translation>
    </message>
    <message>
        <source>On the attitude indicator the symbol stands above the horizon bar.</source>
        <translation></translation>
    </message>
    <message>
        <source>On the attitude indicator the symbol stands on the horizon bar.</source>
        <translation></translation>
    </message>
    <message>
        <source>On the attitude indicator the symbol stands below the horizon bar.</source>
        <translation></translation>
    </message>
    <message>
        <source>On the attitude indicator the bank pointer stands left of the index and the horizon bar rises on the left.</source>
        <translation></translation>
    </message>
    <message>
        <source>On the attitude indicator the bank pointer stands at the index and the horizon bar lies level.</source>
        <translation></translation>
    </message>
    <message>
        <source>On the attitude indicator the bank pointer stands right of the index and the horizon bar rises on the right.</source>
        <translation></translation>
    </message>
    <message>
        <source>From the seat the horizon lies below the reference over the cowling: the nose is pitched up.</source>
        <translation></translation>
    </message>
    <message>
        <source>From the seat the horizon runs through the reference over the cowling: the pitch is level.</source>
        <translation></translation>
    </message>
    <message>
        <source>From the seat the horizon stands above the reference over the cowling: the nose is pitched down.</source>
        <translation></translation>
    </message>
    <message>
        <source>Through the windscreen the horizon tilts clockwise, higher on the left: the world turns against the bank, so it is turning left.</source>
        <translation></translation>
    </message>
    <message>
        <source>Through the windscreen the horizon runs level across the frame: the wings are level.</source>
        <translation></translation>
    </message>
    <message>
        <source>Through the windscreen the horizon tilts counter-clockwise, higher on the right: the world turns against the bank, so it is turning right.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Attitude indicator</source>
        <translation></translation>
    </message>
    <message>
        <source>Heading indicator</source>
        <translation></translation>
    </message>
    <message>
        <source>The horizon moves behind the fixed aircraft symbol; the pointer at the top reads the bank on the turning scale.</source>
        <translation></translation>
    </message>
    <message>
        <source>A compass card turns under the fixed line at the top, which marks the heading.</source>
        <translation></translation>
    </message>
    <message>
        <source>Airspeed indicator</source>
        <translation></translation>
    </message>
    <message>
        <source>Altimeter</source>
        <translation></translation>
    </message>
    <message>
        <source>Vertical speed indicator</source>
        <translation></translation>
    </message>
    <message>
        <source>Turn coordinator</source>
        <translation></translation>
    </message>
    <message>
        <source>A pointer reads the speed in knots against coloured arcs of the speeds the aircraft may fly.</source>
        <translation></translation>
    </message>
    <message>
        <source>Three pointers on one scale read the height: the long one in hundreds of feet, the short one in thousands, the thin one in tens of thousands.</source>
        <translation></translation>
    </message>
    <message>
        <source>A pointer reads how fast the height changes, in hundreds of feet a minute; at rest it points to nine o&apos;clock.</source>
        <translation></translation>
    </message>
    <message>
        <source>A small aircraft symbol banks with the rate of turn against the marks beside it; the ball in the tube below shows whether the turn is balanced.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 (covered)</source>
        <translation></translation>
    </message>
    <message>
        <source>Instrument panel</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>The vertical speed indicator shows a climb of %1 feet a minute and the airspeed indicator %2 knots, below the %3 of level flight: %4.</source>
        <translation></translation>
    </message>
    <message>
        <source>The vertical speed indicator shows a descent of %1 feet a minute and the airspeed indicator %2 knots, above the %3 of level flight: %4.</source>
        <translation></translation>
    </message>
    <message>
        <source>The vertical speed indicator rests at zero and the airspeed indicator shows the %1 knots of level flight: %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>The turn coordinator&apos;s aircraft banks to the right, a turn of %1 degrees a second with the ball centred: %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>The turn coordinator&apos;s aircraft banks to the left, a turn of %1 degrees a second with the ball centred: %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>The turn coordinator&apos;s aircraft holds its wings on the level marks: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>shows a climb of %1 feet a minute</source>
        <translation></translation>
    </message>
    <message>
        <source>shows a descent of %1 feet a minute</source>
        <translation></translation>
    </message>
    <message>
        <source>rests at zero</source>
        <translation></translation>
    </message>
    <message>
        <source>shows a turn to the right of %1 degrees a second</source>
        <translation></translation>
    </message>
    <message>
        <source>shows a turn to the left of %1 degrees a second</source>
        <translation></translation>
    </message>
    <message>
        <source>holds its wings on the level marks</source>
        <translation></translation>
    </message>
    <message>
        <source>below the %1 of level flight</source>
        <translation></translation>
    </message>
    <message>
        <source>above the %1 of level flight</source>
        <translation></translation>
    </message>
    <message>
        <source>The attitude indicator shows %1, but the vertical speed indicator %2, the airspeed indicator shows %3 knots and the turn coordinator %4: %5, so the attitude indicator has failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>The attitude indicator shows %1, but the vertical speed indicator %2 and the airspeed indicator shows %3 knots: %4, so the attitude indicator has failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>The vertical speed indicator rests at zero, but the attitude indicator shows %1 and the airspeed indicator %2 knots, %3: the static port is blocked and the vertical speed indicator has failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>The airspeed indicator shows %1 knots, %2, but the attitude indicator shows %3 and the vertical speed indicator %4: the pitot is blocked and the airspeed indicator has failed.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Pilots in fixed-base simulators made roll reversal errors (rolling the wrong way after reading the bank on the attitude indicator) at rates of 3.9 % to 8.7 % (Beringer, Williges &amp; Roscoe 1975; Müller, Sadovitch &amp; Manzey 2018; reviewed by Landman et al. 2020).</source>
        <translation></translation>
    </message>
    <message>
        <source>Outside view</source>
        <translation></translation>
    </message>
    <message>
        <source>Read the instrument</source>
        <translation></translation>
    </message>
    <message>
        <source>Instruments to view</source>
        <translation></translation>
    </message>
    <message>
        <source>View to instrument</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>Bank read the wrong way round (a roll reversal): %1 of %n banked attitude(s), %2%.</source>
        <translation>
            <numerusform>Bank read the wrong way round (a roll reversal): %1 of %n banked attitude, %2%.</numerusform>
            <numerusform>Bank read the wrong way round (a roll reversal): %1 of %n banked attitudes, %2%.</numerusform>
        </translation>
    </message>
    <message>
        <source>From the seat</source>
        <translation></translation>
    </message>
    <message>
        <source>Seat to instrument</source>
        <translation></translation>
    </message>
    <message>
        <source>Instrument to seat</source>
        <translation></translation>
    </message>
    <message>
        <source>Seat to view</source>
        <translation></translation>
    </message>
    <message>
        <source>Partial panel</source>
        <translation></translation>
    </message>
    <message>
        <source>Panel to view</source>
        <translation></translation>
    </message>
    <message>
        <source>Two instruments to view</source>
        <translation></translation>
    </message>
    <message>
        <source>The instrument that disagrees</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::AttitudeView</name>
    <message>
        <source>The outside view</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::ChoicePage</name>
    <message>
        <source>The outside view</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <translation></translation>
    </message>
    <message>
        <source>The view from the seat</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::ClassFiles</name>
    <message>
        <source>%1 of %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is missing or is not a whole number</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is missing or is not text</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is empty, longer than %2 characters or holds control characters</source>
        <translation></translation>
    </message>
    <message>
        <source>the name in %1 is empty</source>
        <translation></translation>
    </message>
    <message>
        <source>the name in %1 is longer than %2 characters</source>
        <translation></translation>
    </message>
    <message>
        <source>the name in %1 holds control characters</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is not a valid id</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is not a whole number from 0 to 18446744073709551615</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is not a valid time</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is missing or is not true or false</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is missing or is not a set of values</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is missing or is not a list</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is neither “%2” nor “%3”</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 holds more than %2 attitudes</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 holds a value that is not an attitude from 0 to 8</source>
        <translation></translation>
    </message>
    <message>
        <source>answer %1</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is not a set of values</source>
        <translation></translation>
    </message>
    <message>
        <source>the choices of %1 do not hold both the attitude asked and the one answered</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 offers choices, which its kind of question does not</source>
        <translation></translation>
    </message>
    <message>
        <source>the assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>it holds %1 answers, more than the %2 questions of its assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>the summary</source>
        <translation></translation>
    </message>
    <message>
        <source>its summary does not match its answers</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation></translation>
    </message>
    <message>
        <source>its version is not one of ours</source>
        <translation></translation>
    </message>
    <message>
        <source>The assignment file %1</source>
        <translation></translation>
    </message>
    <message>
        <source>The result file %1</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 could not be opened (%2).</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is too large (%2) to be a Quorb file: it is refused unread.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is not a Quorb file: it is not JSON (%2).</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is cut short: it ends before its last value, so it may not have been copied whole.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is nested too deeply to be a Quorb file.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is not a Quorb assignment.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is not a Quorb result.</source>
        <translation></translation>
    </message>
    <message>
        <source>The file %1 is a result, not an assignment.</source>
        <translation></translation>
    </message>
    <message>
        <source>The file %1 is an assignment, not a result.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 was written by a newer Quorb Trainer (format version %2; this one reads version %3).</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is damaged: its content does not match its checksum.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 sets a kind of question this trainer does not know (“%2”); it may come from a newer Quorb Trainer.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation></translation>
    </message>
    <message>
        <source>A name needs at least one character besides spaces.</source>
        <translation></translation>
    </message>
    <message>
        <source>A name has at most %1 characters.</source>
        <translation></translation>
    </message>
    <message>
        <source>A name cannot hold control characters, such as a tab or a line break.</source>
        <translation></translation>
    </message>
    <message>
        <source>the name in %1 holds an invisible character</source>
        <translation></translation>
    </message>
    <message>
        <source>A name cannot hold invisible characters, such as a zero-width space, a byte-order mark or a soft hyphen: they would make it another name that looks the same.</source>
        <translation></translation>
    </message>
    <message>
        <source>part %1</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 hold %2 questions, not the length of %3</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 picks an instrument but names an attitude, choices or an instrument that cannot fail</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::ClassNames</name>
    <message>
        <source>Na&amp;mes to tell apart</source>
        <translation></translation>
    </message>
    <message>
        <source>Names that may be taken for one another</source>
        <translation></translation>
    </message>
    <message>
        <source>The name to merge</source>
        <translation></translation>
    </message>
    <message>
        <source>The name its results count under</source>
        <translation></translation>
    </message>
    <message>
        <source>Mer&amp;ge</source>
        <translation></translation>
    </message>
    <message>
        <source>One student:</source>
        <translation></translation>
    </message>
    <message>
        <source>counts under</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1” counts under “%2” since %3.</source>
        <translation></translation>
    </message>
    <message>
        <source>Count every result of “%1” under “%2”, now and when more come in? The names the results were written with are kept.</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1” now counts under “%2”.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::ClassPage</name>
    <message>
        <source>%1 %</source>
        <translation></translation>
    </message>
    <message>
        <source>The folder %1 holds no result files (files ending in .%2).</source>
        <translation></translation>
    </message>
    <message>
        <source>Your class at a glance</source>
        <translation></translation>
    </message>
    <message>
        <source>Start a &amp;new class history…</source>
        <translation></translation>
    </message>
    <message>
        <source>Files imported</source>
        <translation></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation></translation>
    </message>
    <message>
        <source>Stops after the file being imported; what is imported stays.</source>
        <translation></translation>
    </message>
    <message>
        <source>Hide what the import brought</source>
        <translation></translation>
    </message>
    <message>
        <source>What the import brought, file by file</source>
        <translation></translation>
    </message>
    <message>
        <source>No results yet. Import the result files your students send you with “Import results…”, or drop them on this page. Each file is taken whole or not at all, and a result imported twice counts once.</source>
        <translation></translation>
    </message>
    <message>
        <source>All</source>
        <translation></translation>
    </message>
    <message>
        <source>Students by attitude</source>
        <translation></translation>
    </message>
    <message>
        <source>A row per student and a column per attitude: the share right on both axes and the median time to answer.</source>
        <translation></translation>
    </message>
    <message>
        <source>All attitudes</source>
        <translation></translation>
    </message>
    <message>
        <source>Right on both axes, and the median time to answer. NU, NL, ND: nose up, level, down; TL, WL, TR: turning left, wings level, turning right. The colour goes from red (none right) through amber to green (all right).</source>
        <translation></translation>
    </message>
    <message>
        <source>The class&apos;s weakest attitudes, weakest first</source>
        <translation></translation>
    </message>
    <message>
        <source>Attitude</source>
        <translation></translation>
    </message>
    <message>
        <source>Right</source>
        <translation></translation>
    </message>
    <message>
        <source>Answers</source>
        <translation></translation>
    </message>
    <message>
        <source>Median</source>
        <translation></translation>
    </message>
    <message>
        <source>Pass or fail per assignment and student</source>
        <translation></translation>
    </message>
    <message>
        <source>A row per student and a column per assignment: passed or failed, and the best share right.</source>
        <translation></translation>
    </message>
    <message>
        <source>✓ %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Students by &amp;attitude</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Weakest attitudes</source>
        <translation></translation>
    </message>
    <message>
        <source>Pass or &amp;fail per assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>Progress by &amp;date</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Import results…</source>
        <translation></translation>
    </message>
    <message>
        <source>Save report as &amp;PDF…</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation></translation>
    </message>
    <message>
        <source>Drop the result files to import them</source>
        <translation></translation>
    </message>
    <message>
        <source>Class history: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>No results can be imported into it until a new class history is started.</source>
        <translation></translation>
    </message>
    <message>
        <source>No results can be imported into it.</source>
        <translation></translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n student(s)</source>
        <translation>
            <numerusform>%n student</numerusform>
            <numerusform>%n students</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n result</numerusform>
            <numerusform>%n results</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n answer</numerusform>
            <numerusform>%n answers</numerusform>
        </translation>
    </message>
    <message>
        <source>all attitudes</source>
        <translation></translation>
    </message>
    <message>
        <source>%1, %2: no answers</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%1, %2: %3 right of %n answer(s), median time %4</source>
        <translation>
            <numerusform>%1, %2: %3 right of %n answer, median time %4</numerusform>
            <numerusform>%1, %2: %3 right of %n answers, median time %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %2: %3 right of %n answer(s), none answered in time</source>
        <translation>
            <numerusform>%1, %2: %3 right of %n answer, none answered in time</numerusform>
            <numerusform>%1, %2: %3 right of %n answers, none answered in time</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has not taken “%2”</source>
        <translation></translation>
    </message>
    <message>
        <source>✗ %1</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%1, “%2”: passed, best %3 in %n attempt(s), the last on %4</source>
        <translation>
            <numerusform>%1, “%2”: passed, best %3 in %n attempt, the last on %4</numerusform>
            <numerusform>%1, “%2”: passed, best %3 in %n attempts, the last on %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, “%2”: failed, best %3 in %n attempt(s), the last on %4</source>
        <translation>
            <numerusform>%1, “%2”: failed, best %3 in %n attempt, the last on %4</numerusform>
            <numerusform>%1, “%2”: failed, best %3 in %n attempts, the last on %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>An import is under way: import these files once it is done.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>Importing %n result file(s)…</source>
        <translation>
            <numerusform>Importing %n result file…</numerusform>
            <numerusform>Importing %n result files…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing %1 of %n file(s)…</source>
        <translation>
            <numerusform>Importing %1 of %n file…</numerusform>
            <numerusform>Importing %1 of %n files…</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping after the file being imported…</source>
        <translation></translation>
    </message>
    <message>
        <source>The result file %1 was not read: the import was stopped.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) imported</source>
        <translation>
            <numerusform>%n result imported</numerusform>
            <numerusform>%n results imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the class history (counted once)</source>
        <translation>
            <numerusform>%n already in the class history (counted once)</numerusform>
            <numerusform>%n already in the class history (counted once)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) refused</source>
        <translation>
            <numerusform>%n file refused</numerusform>
            <numerusform>%n files refused</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not read: the import was stopped</source>
        <translation>
            <numerusform>%n file not read: the import was stopped</numerusform>
            <numerusform>%n files not read: the import was stopped</numerusform>
        </translation>
    </message>
    <message>
        <source>No file was imported.</source>
        <translation></translation>
    </message>
    <message>
        <source>Import results</source>
        <translation></translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation></translation>
    </message>
    <message>
        <source>Class report %1.pdf</source>
        <translation></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation></translation>
    </message>
    <message>
        <source>Class report</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>The report is saved as %1 (%n page(s)).</source>
        <translation>
            <numerusform>The report is saved as %1 (%n page).</numerusform>
            <numerusform>The report is saved as %1 (%n pages).</numerusform>
        </translation>
    </message>
    <message>
        <source>Put the class history %1 aside and start a new one? The old file is kept beside it under a new name.</source>
        <translation></translation>
    </message>
    <message>
        <source>The old class history is kept as %1; a new one is started.</source>
        <translation></translation>
    </message>
    <message>
        <source>An import is under way: drop the files once it is done</source>
        <translation></translation>
    </message>
    <message>
        <source>Left out, as they are not files on this computer: %1. Save them to a folder first.</source>
        <translation></translation>
    </message>
    <message>
        <source>Results kept apart, none of them counted</source>
        <translation></translation>
    </message>
    <message>
        <source>Kept apart, not counted</source>
        <translation></translation>
    </message>
    <message>
        <source>%1, “%2”, finished %3: %4</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n kept apart, not counted</source>
        <translation>
            <numerusform>%n kept apart, not counted</numerusform>
            <numerusform>%n kept apart, not counted</numerusform>
        </translation>
    </message>
    <message>
        <source>Quorb results and assignments (*.%1 *.%2);;All files (*)</source>
        <translation></translation>
    </message>
    <message>
        <source>Progress by week, per kind and level</source>
        <translation></translation>
    </message>
    <message>
        <source>A row per kind and level and a column per week: the share right of the answers given that week.</source>
        <translation></translation>
    </message>
    <message>
        <source>Progress by date: the share right on both axes per day, of the student shown and of the class</source>
        <translation></translation>
    </message>
    <message>
        <source>Student s&amp;hown:</source>
        <translation></translation>
    </message>
    <message>
        <source>Progress by wee&amp;k, per kind and level</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation></translation>
    </message>
    <message>
        <source>Open their &amp;record</source>
        <translation></translation>
    </message>
    <message>
        <source>Double-click a student, or press Enter, to open their record.</source>
        <translation></translation>
    </message>
    <message>
        <source>Save results as CS&amp;V…</source>
        <translation></translation>
    </message>
    <message>
        <source>Every result counted, a row each, for a spreadsheet.</source>
        <translation></translation>
    </message>
    <message>
        <source>the week of %1</source>
        <translation></translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1, the week of %2: no answers</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%1, the week of %2: %3 right of %n answer(s)</source>
        <translation>
            <numerusform>%1, the week of %2: %3 right of %n answer</numerusform>
            <numerusform>%1, the week of %2: %3 right of %n answers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>by %n student(s)</source>
        <translation>
            <numerusform>by %n student</numerusform>
            <numerusform>by %n students</numerusform>
        </translation>
    </message>
    <message>
        <source>The class</source>
        <translation></translation>
    </message>
    <message>
        <source>Save the class&apos;s results</source>
        <translation></translation>
    </message>
    <message>
        <source>Class results %1.csv</source>
        <translation></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>The class&apos;s results are written to %1, a row each (%n result(s)).</source>
        <translation>
            <numerusform>The class&apos;s results are written to %1, a row each (%n result).</numerusform>
            <numerusform>The class&apos;s results are written to %1, a row each (%n results).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>trainer::ClassRecords</name>
    <message>
        <source>The class history %1 could not be read (%2).</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::ClassReport</name>
    <message>
        <source>%1 s</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation></translation>
    </message>
    <message>
        <source>Student</source>
        <translation></translation>
    </message>
    <message>
        <source>All</source>
        <translation></translation>
    </message>
    <message>
        <source>Students by attitude</source>
        <translation></translation>
    </message>
    <message>
        <source>Right on both axes, and the median time to answer. NU, NL, ND: nose up, level, down; TL, WL, TR: turning left, wings level, turning right.</source>
        <translation></translation>
    </message>
    <message>
        <source>The class&apos;s weakest attitudes</source>
        <translation></translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%1. %2 (%3): %4 right of %n answer(s)</source>
        <translation>
            <numerusform>%1. %2 (%3): %4 right of %n answer</numerusform>
            <numerusform>%1. %2 (%3): %4 right of %n answers</numerusform>
        </translation>
    </message>
    <message>
        <source>, median %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Pass or fail per assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation></translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation></translation>
    </message>
    <message>
        <source>Best</source>
        <translation></translation>
    </message>
    <message>
        <source>Result</source>
        <translation></translation>
    </message>
    <message>
        <source>passed</source>
        <translation></translation>
    </message>
    <message>
        <source>failed</source>
        <translation></translation>
    </message>
    <message>
        <source>Made on %1 at %2</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n student(s)</source>
        <translation>
            <numerusform>%n student</numerusform>
            <numerusform>%n students</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n result</numerusform>
            <numerusform>%n results</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n answer</numerusform>
            <numerusform>%n answers</numerusform>
        </translation>
    </message>
    <message>
        <source>The report %1 could not be made.</source>
        <translation></translation>
    </message>
    <message>
        <source>Progress by week, per kind and level</source>
        <translation></translation>
    </message>
    <message>
        <source>Right of the answers given in the week that begins on the day named.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::ClassStore</name>
    <message>
        <source>The result file %1 could not be imported: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>the class history is open for reading only.</source>
        <translation></translation>
    </message>
    <message>
        <source>The result file %1 could not be imported (%2); the class history is unchanged.</source>
        <translation></translation>
    </message>
    <message>
        <source>The result of %1 for “%2” in %3 was imported already on %4; it is counted once.</source>
        <translation></translation>
    </message>
    <message>
        <source>The result file %1 carries the id of a result imported on %2, but not its content; it is left out.</source>
        <translation></translation>
    </message>
    <message>
        <source>The result of %1 for “%2” is imported from %3.</source>
        <translation></translation>
    </message>
    <message>
        <source>The class history %1 could not be read (%2).</source>
        <translation></translation>
    </message>
    <message>
        <source>The assignment %1 could not be kept in the class history: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>The assignment %1 could not be kept in the class history (%2); the class history is unchanged.</source>
        <translation></translation>
    </message>
    <message>
        <source>The assignment “%1” in %2 is in the class history already.</source>
        <translation></translation>
    </message>
    <message>
        <source>The assignment file %1 carries the id of the assignment “%2”, but not its content; it is left out.</source>
        <translation></translation>
    </message>
    <message>
        <source>The assignment “%1” is kept in the class history.</source>
        <translation></translation>
    </message>
    <message>
        <source>The assignment “%1” is imported from %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>The class history %1 holds an assignment it cannot read.</source>
        <translation></translation>
    </message>
    <message>
        <source>The result of %1 for “%2” in %3 was imported already on %4 and is kept apart: %5.</source>
        <translation></translation>
    </message>
    <message>
        <source>set elsewhere: the assignment was neither set on this computer nor imported into this class history</source>
        <translation></translation>
    </message>
    <message>
        <source>a copy of a result imported on %1 under another id: it is counted once</source>
        <translation></translation>
    </message>
    <message>
        <source>The result of %1 for “%2” in %3 is kept apart and not counted: %4.</source>
        <translation></translation>
    </message>
    <message>
        <source>Two different names are needed to merge.</source>
        <translation></translation>
    </message>
    <message>
        <source>The names could not be merged: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>The names could not be merged (%1); the class history is unchanged.</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1” is merged into “%2” already.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::FeedbackWording</name>
    <message>
        <source>Right:</source>
        <translation></translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>✗ %1 banks the other way, %2: the bank read the wrong way round.</source>
        <translation></translation>
    </message>
    <message>
        <source>✗ %1 has the nose the other way: %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>✗ %1 flies another heading, %2: from the seat the coast shows %3.</source>
        <translation></translation>
    </message>
    <message>
        <source>✗ %1 flies another heading, %2: the heading indicator shows %3.</source>
        <translation></translation>
    </message>
    <message>
        <source>✗ %1 shows another attitude: %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>Indicator %1</source>
        <translation></translation>
    </message>
    <message>
        <source>View %1</source>
        <translation></translation>
    </message>
    <message>
        <source>View %1 from the seat</source>
        <translation></translation>
    </message>
    <message>
        <source>Outside view %1</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Airspeed indicator</source>
        <translation></translation>
    </message>
    <message>
        <source>A&amp;ttitude indicator</source>
        <translation></translation>
    </message>
    <message>
        <source>Alti&amp;meter</source>
        <translation></translation>
    </message>
    <message>
        <source>T&amp;urn coordinator</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Heading indicator</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Vertical speed indicator</source>
        <translation></translation>
    </message>
    <message>
        <source>north</source>
        <translation></translation>
    </message>
    <message>
        <source>north-east</source>
        <translation></translation>
    </message>
    <message>
        <source>east</source>
        <translation></translation>
    </message>
    <message>
        <source>south-east</source>
        <translation></translation>
    </message>
    <message>
        <source>south</source>
        <translation></translation>
    </message>
    <message>
        <source>south-west</source>
        <translation></translation>
    </message>
    <message>
        <source>west</source>
        <translation></translation>
    </message>
    <message>
        <source>north-west</source>
        <translation></translation>
    </message>
    <message>
        <source>Which view matches the instruments? Seen by an observer looking north. Keys 1 to 4, then Enter.</source>
        <translation></translation>
    </message>
    <message>
        <source>Which view matches the attitude and heading indicators? Seen by an observer looking north. Keys 1 to 5, then Enter.</source>
        <translation></translation>
    </message>
    <message>
        <source>Which view matches the six instruments? Seen by an observer looking north. Keys 1 to 5, then Enter.</source>
        <translation></translation>
    </message>
    <message>
        <source>Which attitude indicator matches the view? Keys 1 to 4, then Enter.</source>
        <translation></translation>
    </message>
    <message>
        <source>Which attitude indicator matches the view from the seat? Keys 1 to 4, then Enter.</source>
        <translation></translation>
    </message>
    <message>
        <source>Which view from the seat matches the attitude indicator? Keys 1 to 4, then Enter.</source>
        <translation></translation>
    </message>
    <message>
        <source>The sea lies to the north. Which view, seen by an observer looking north, shows the aircraft as it is seen from its seat? Keys 1 to 5, then Enter.</source>
        <translation></translation>
    </message>
    <message>
        <source>✗ Time is up. %1 was the one.</source>
        <translation></translation>
    </message>
    <message>
        <source>✓ Right: %1 is the one.</source>
        <translation></translation>
    </message>
    <message>
        <source>It flies another heading too, %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is the one.</source>
        <translation></translation>
    </message>
    <message>
        <source>The attitude is the same; the heading tells them apart. The observer looks north: an aircraft heading north is seen from behind, one heading south from the front, one heading east flies to the right and one heading west to the left.</source>
        <translation></translation>
    </message>
    <message>
        <source>The sea lies to the north: from the seat it lies ahead when heading north, on the left when heading east, on the right when heading west, and out of sight behind when heading south.</source>
        <translation></translation>
    </message>
    <message>
        <source>✗ Time is up</source>
        <translation></translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation></translation>
    </message>
    <message>
        <source>✓ Right about pitch</source>
        <translation></translation>
    </message>
    <message>
        <source>✗ Wrong about pitch</source>
        <translation></translation>
    </message>
    <message>
        <source>✓ Right about bank</source>
        <translation></translation>
    </message>
    <message>
        <source>✗ Wrong about bank</source>
        <translation></translation>
    </message>
    <message>
        <source>Right about pitch.</source>
        <translation></translation>
    </message>
    <message>
        <source>Wrong about pitch.</source>
        <translation></translation>
    </message>
    <message>
        <source>Right about bank.</source>
        <translation></translation>
    </message>
    <message>
        <source>Wrong about bank.</source>
        <translation></translation>
    </message>
    <message>
        <source>This is: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>Seen from outside, %1 looks like this.</source>
        <translation></translation>
    </message>
    <message>
        <source>You answered: %1. It looks like this.</source>
        <translation></translation>
    </message>
    <message>
        <source>You answered: %1. Its picture could not be shown.</source>
        <translation></translation>
    </message>
    <message>
        <source>✗ Time is up: %1 has failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>✓ Right: %1 has failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>✗ %1 agrees with the others: %2 has failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Answered in %1, within %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>Answered in %1; fluent is within %2.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::HistoryReading</name>
    <message>
        <source>The history could not be read (%1).</source>
        <translation></translation>
    </message>
    <message>
        <source>the answer %1 names no question this trainer can pose</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::HistoryTask</name>
    <message>
        <source>The history cannot be deleted: this trainer does not keep it.</source>
        <translation></translation>
    </message>
    <message>
        <source>The history cannot be read.</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 could not be opened (%2).</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2).</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::InstructorPage</name>
    <message>
        <source>assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>Set work for your students</source>
        <translation></translation>
    </message>
    <message>
        <source>Fill in the assignment and save it as a file. A student opens the file in Quorb Trainer and takes it exactly as it is set here; nothing on the student&apos;s side can change it.</source>
        <translation></translation>
    </message>
    <message>
        <source>for example: Exam 1, the outside view</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation></translation>
    </message>
    <message>
        <source>as your students know you</source>
        <translation></translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Kind of question:</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation></translation>
    </message>
    <message>
        <source> questions</source>
        <translation></translation>
    </message>
    <message>
        <source>Len&amp;gth:</source>
        <translation></translation>
    </message>
    <message>
        <source>None</source>
        <translation></translation>
    </message>
    <message>
        <source>For each question</source>
        <translation></translation>
    </message>
    <message>
        <source>For the whole exam</source>
        <translation></translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation></translation>
    </message>
    <message>
        <source>Ti&amp;me limit:</source>
        <translation></translation>
    </message>
    <message>
        <source> % right on both axes</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Pass mark:</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Aptitude-test exam</source>
        <translation></translation>
    </message>
    <message>
        <source>Sets 25 questions of instruments to view in 5 minutes for the whole exam; the level and the pass mark stay as they are.</source>
        <translation></translation>
    </message>
    <message>
        <source>25 questions of instruments to view in 5 minutes, as in the aptitude test.</source>
        <translation></translation>
    </message>
    <message>
        <source>Ready-made</source>
        <translation></translation>
    </message>
    <message>
        <source>What your students get</source>
        <translation></translation>
    </message>
    <message>
        <source>The assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>Save the assignment and send the file to your students: by e-mail, on a USB stick or in a shared folder.</source>
        <translation></translation>
    </message>
    <message>
        <source>Each student opens it in Quorb Trainer and takes it under their own name, with exactly these settings.</source>
        <translation></translation>
    </message>
    <message>
        <source>When they finish, their trainer writes a result file, which they send back to you.</source>
        <translation></translation>
    </message>
    <message>
        <source>Import the result files on the class page: it shows your class at a glance and saves a report as PDF.</source>
        <translation></translation>
    </message>
    <message>
        <source>How it works</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Save assignment…</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation></translation>
    </message>
    <message>
        <source> min</source>
        <translation></translation>
    </message>
    <message>
        <source>Minutes for the whole exam</source>
        <translation></translation>
    </message>
    <message>
        <source> s</source>
        <translation></translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation></translation>
    </message>
    <message>
        <source>Aptitude-test exam</source>
        <translation></translation>
    </message>
    <message>
        <source>The form is filled with the aptitude-test exam.</source>
        <translation></translation>
    </message>
    <message>
        <source>The aircraft seen from outside: the student picks its pitch and its bank.</source>
        <translation></translation>
    </message>
    <message>
        <source>The attitude indicator alone: the student picks the pitch and the bank it shows.</source>
        <translation></translation>
    </message>
    <message>
        <source>The instruments: the student picks, among several outside views, the one they show.</source>
        <translation></translation>
    </message>
    <message>
        <source>The aircraft seen from outside: the student picks, among several attitude indicators, the one that shows it.</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1”, set by %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1”.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) of the kind “%1”, level %2.</source>
        <translation>
            <numerusform>%n question of the kind “%1”, level %2.</numerusform>
            <numerusform>%n questions of the kind “%1”, level %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No time limit.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) for each question; a question not answered in time counts as wrong.</source>
        <translation>
            <numerusform>%n second for each question; a question not answered in time counts as wrong.</numerusform>
            <numerusform>%n seconds for each question; a question not answered in time counts as wrong.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) for the whole exam; the questions not answered in time count as wrong.</source>
        <translation>
            <numerusform>%n minute for the whole exam; the questions not answered in time count as wrong.</numerusform>
            <numerusform>%n minutes for the whole exam; the questions not answered in time count as wrong.</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed whatever the answers: the pass mark is 0 %.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>Passed with at least %1 of the %n question(s) right on both axes.</source>
        <translation>
            <numerusform>Passed with at least %1 of the %n question right on both axes.</numerusform>
            <numerusform>Passed with at least %1 of the %n questions right on both axes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every student who opens the file gets the same questions in the same order; each save makes a new order.</source>
        <translation></translation>
    </message>
    <message>
        <source>Give the assignment a title: your students see it, and so does the class page.</source>
        <translation></translation>
    </message>
    <message>
        <source>A title cannot hold control characters, such as a tab or a line break.</source>
        <translation></translation>
    </message>
    <message>
        <source>A title has at most %1 characters; this one has %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>Give your name: your students see who set the work.</source>
        <translation></translation>
    </message>
    <message>
        <source>Save the assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>Quorb assignments (*.%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>The assignment “%1” is saved as %2. Send this file to your students; the result each of them sends back goes to the class page.</source>
        <translation></translation>
    </message>
    <message>
        <source>The view from the pilot&apos;s seat: the student picks its pitch and its bank from the horizon through the windscreen.</source>
        <translation></translation>
    </message>
    <message>
        <source>The view from the pilot&apos;s seat: the student picks, among several attitude indicators, the one that shows it.</source>
        <translation></translation>
    </message>
    <message>
        <source>The attitude indicator: the student picks, among several views from the pilot&apos;s seat, the one it shows.</source>
        <translation></translation>
    </message>
    <message>
        <source>Spatial-appe&amp;rception exam</source>
        <translation></translation>
    </message>
    <message>
        <source>Sets 25 questions of seat to view in 10 minutes for the whole exam; the level and the pass mark stay as they are.</source>
        <translation></translation>
    </message>
    <message>
        <source>25 questions of seat to view in 10 minutes: the spatial-apperception format, with our own pictures.</source>
        <translation></translation>
    </message>
    <message>
        <source>Spatial-apperception exam</source>
        <translation></translation>
    </message>
    <message>
        <source>The form is filled with the spatial-apperception exam.</source>
        <translation></translation>
    </message>
    <message>
        <source>The view from the pilot&apos;s seat over a coast, the sea to the north: the student picks, among five outside views, the one that shows the aircraft&apos;s attitude and heading.</source>
        <translation></translation>
    </message>
    <message>
        <source>The six instruments with the attitude indicator covered: the student picks the pitch and the bank the other five show.</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Instrument-comprehension exam</source>
        <translation></translation>
    </message>
    <message>
        <source>Sets 60 questions in 18 minutes for the whole exam, the first 30 with two instruments and the last 30 with six; the level and the pass mark stay as they are.</source>
        <translation></translation>
    </message>
    <message>
        <source>60 questions in 18 minutes, the attitude and heading indicators and then the six instruments against five outside views: the instrument-comprehension format, with our own pictures.</source>
        <translation></translation>
    </message>
    <message>
        <source>Instrument-comprehension exam</source>
        <translation></translation>
    </message>
    <message>
        <source>The form is filled with the instrument-comprehension exam.</source>
        <translation></translation>
    </message>
    <message>
        <source>The six instruments: the student picks, among five outside views, the one that shows the aircraft&apos;s attitude and heading.</source>
        <translation></translation>
    </message>
    <message>
        <source>The attitude and heading indicators: the student picks, among five outside views, the one they show.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>first %n of the kind “%1”</source>
        <translation>
            <numerusform>first %n of the kind “%1”</numerusform>
            <numerusform>first %n of the kind “%1”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>then %n of the kind “%1”</source>
        <translation>
            <numerusform>then %n of the kind “%1”</numerusform>
            <numerusform>then %n of the kind “%1”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) at level %1: %2.</source>
        <translation>
            <numerusform>%n question at level %1: %2.</numerusform>
            <numerusform>%n questions at level %1: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The six instruments, one of them failed: the student picks the one the others contradict.</source>
        <translation></translation>
    </message>
    <message>
        <source>Exam: nothing is told until the end</source>
        <translation></translation>
    </message>
    <message>
        <source>Practice: told after each answer</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;How it is taken:</source>
        <translation></translation>
    </message>
    <message>
        <source>Goal per ans&amp;wer:</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;One set of questions for every student</source>
        <translation></translation>
    </message>
    <message>
        <source>For an exam whose results are compared. Otherwise each student gets questions of their own, of the same kind and level.</source>
        <translation></translation>
    </message>
    <message>
        <source>Show the stu&amp;dent the score and mistakes</source>
        <translation></translation>
    </message>
    <message>
        <source>Otherwise the student&apos;s summary only says that the result is for you: a summary shown around tells the next student the answers.</source>
        <translation></translation>
    </message>
    <message>
        <source>Practice: after each answer the student is told whether it was right and within %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>An exam: the student is told nothing until the end. The goal per answer is %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>Each student gets questions of their own, worked out from their name: of the same kind and level for all. Each save makes new ones.</source>
        <translation></translation>
    </message>
    <message>
        <source>At the end the student sees the score and the attitudes missed.</source>
        <translation></translation>
    </message>
    <message>
        <source>At the end the student sees neither the score nor the mistakes: they are yours, on the class page.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::MistakesDialog</name>
    <message>
        <source>Mistaken: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 was never mistaken.</source>
        <translation></translation>
    </message>
    <message>
        <source>The questions in which %1 was mistaken, the newest first.</source>
        <translation></translation>
    </message>
    <message>
        <source>The question as it was posed</source>
        <translation></translation>
    </message>
    <message>
        <source>Taken for %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Unanswered: the time ran out</source>
        <translation></translation>
    </message>
    <message>
        <source>%1, %2 (level %3)</source>
        <translation></translation>
    </message>
    <message>
        <source>%1, %2 (the nine classic pictures)</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::NameLikeness</name>
    <message>
        <source>“%1” mixes the letters of more than one script, as a name typed on two keyboards does: it may be another student&apos;s name that looks the same.</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1” looks like “%2”: if they are one student, merge them.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::NineAnswerPage</name>
    <message>
        <source>1</source>
        <comment>key: nose pitched up</comment>
        <translation></translation>
    </message>
    <message>
        <source>2</source>
        <comment>key: level pitch</comment>
        <translation></translation>
    </message>
    <message>
        <source>3</source>
        <comment>key: nose pitched down</comment>
        <translation></translation>
    </message>
    <message>
        <source>L</source>
        <comment>key: turning left</comment>
        <translation></translation>
    </message>
    <message>
        <source>W</source>
        <comment>key: wings level</comment>
        <translation></translation>
    </message>
    <message>
        <source>R</source>
        <comment>key: turning right</comment>
        <translation></translation>
    </message>
    <message>
        <source>Keys: %1, %2, %3 for the pitch; %4, %5, %6 for the bank; in a group, the arrow keys choose too; Enter answers and goes on.</source>
        <translation></translation>
    </message>
    <message>
        <source>Attitude picture</source>
        <translation></translation>
    </message>
    <message>
        <source>Picture of your answer</source>
        <translation></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation></translation>
    </message>
    <message>
        <source>Bank</source>
        <translation></translation>
    </message>
    <message>
        <source>%1   [%2]</source>
        <translation></translation>
    </message>
    <message>
        <source>The instrument that disagrees</source>
        <translation></translation>
    </message>
    <message>
        <source>The outside view</source>
        <translation></translation>
    </message>
    <message>
        <source>Keys: 1 to 6 pick an instrument, row by row, or click it; Enter answers and goes on.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::PastQuestionView</name>
    <message>
        <source>The view from the seat</source>
        <translation></translation>
    </message>
    <message>
        <source>The outside view</source>
        <translation></translation>
    </message>
    <message>
        <source>Choice %1, the right one</source>
        <translation></translation>
    </message>
    <message>
        <source>Choice %1, the one taken</source>
        <translation></translation>
    </message>
    <message>
        <source>Choice %1</source>
        <translation></translation>
    </message>
    <message>
        <source>The instruments as they were posed</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::PathPage</name>
    <message>
        <source>%1 to %2</source>
        <comment>a range of angles</comment>
        <translation></translation>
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
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>views, aircraft and skies varied</source>
        <translation></translation>
    </message>
    <message>
        <source>the chase view from behind</source>
        <translation></translation>
    </message>
    <message>
        <source>Level %1: pitch %2, bank %3, %4</source>
        <translation></translation>
    </message>
    <message>
        <source>Your path: read the attitude at a glance, from the first level to the hardest.</source>
        <translation></translation>
    </message>
    <message>
        <source>Student</source>
        <translation></translation>
    </message>
    <message>
        <source>S&amp;tudent:</source>
        <translation></translation>
    </message>
    <message>
        <source>A&amp;dd a student…</source>
        <translation></translation>
    </message>
    <message>
        <source>Kind of question</source>
        <translation></translation>
    </message>
    <message>
        <source>Start a &amp;new history…</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <translation></translation>
    </message>
    <message>
        <source>Exams, free practice, the nine classic pictures</source>
        <translation></translation>
    </message>
    <message>
        <source>St&amp;atistics</source>
        <translation></translation>
    </message>
    <message>
        <source>Op&amp;en a file…</source>
        <translation></translation>
    </message>
    <message>
        <source>An assignment set by your instructor, or your students&apos; results</source>
        <translation></translation>
    </message>
    <message>
        <source>Set &amp;work…</source>
        <translation></translation>
    </message>
    <message>
        <source>For the instructor: write an assignment file for your students</source>
        <translation></translation>
    </message>
    <message>
        <source>C&amp;lass…</source>
        <translation></translation>
    </message>
    <message>
        <source>For the instructor: the class&apos;s results at a glance</source>
        <translation></translation>
    </message>
    <message>
        <source>you, by no name</source>
        <translation></translation>
    </message>
    <message>
        <source>Opens when level %1 is learnt.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>Learnt, in %n answer(s)</source>
        <translation>
            <numerusform>Learnt, in %n answer</numerusform>
            <numerusform>Learnt, in %n answers</numerusform>
        </translation>
    </message>
    <message>
        <source> over %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>Open: not begun.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>Being learnt: %n of 9 attitudes learnt.</source>
        <translation>
            <numerusform>Being learnt: %n of 9 attitudes learnt.</numerusform>
            <numerusform>Being learnt: %n of 9 attitudes learnt.</numerusform>
        </translation>
    </message>
    <message>
        <source>not yet seen</source>
        <translation></translation>
    </message>
    <message>
        <source>being learnt</source>
        <translation></translation>
    </message>
    <message>
        <source>learnt</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n answer(s)</source>
        <translation>
            <numerusform>%1 · %n answer</numerusform>
            <numerusform>%1 · %n answers</numerusform>
        </translation>
    </message>
    <message>
        <source>no time</source>
        <translation></translation>
    </message>
    <message>
        <source>Every level is learnt. Go on practising at the hardest level, or set yourself an exam under Options.</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Continue: level %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Level %1: %2 is the one left.</source>
        <translation></translation>
    </message>
    <message>
        <source>Level %1: all nine attitudes to learn.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n attitude(s) left: %2.</source>
        <translation>
            <numerusform>Level %1: %n attitude left: %2.</numerusform>
            <numerusform>Level %1: %n attitudes left: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>right %n time(s), %1 of %2 within %3</source>
        <translation>
            <numerusform>right %n time, %1 of %2 within %3</numerusform>
            <numerusform>right %n times, %1 of %2 within %3</numerusform>
        </translation>
    </message>
    <message>
        <source>; your median %1</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 of %2 within %3</source>
        <translation></translation>
    </message>
    <message>
        <source>Set work whose result is kept here and not yet written where it is handed in</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>&amp;Results to hand in (%n)…</source>
        <translation>
            <numerusform>&amp;Result to hand in (%n)…</numerusform>
            <numerusform>&amp;Results to hand in (%n)…</numerusform>
        </translation>
    </message>
    <message>
        <source>headings, aircraft and skies varied</source>
        <translation></translation>
    </message>
    <message>
        <source>the high-wing cabin over fields</source>
        <translation></translation>
    </message>
    <message>
        <source>Level %1: pitch %2, bank %3 on the instruments</source>
        <translation></translation>
    </message>
    <message>
        <source>seen from the ground, aircraft and skies varied</source>
        <translation></translation>
    </message>
    <message>
        <source>seen from the ground, looking north</source>
        <translation></translation>
    </message>
    <message>
        <source>Each attitude is learnt when you have read it right and within its target three times in a row: the target starts from your own first times and tightens to %1, the goal set in the options. A level opens when the one before it is learnt.</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;b&gt;From the seat, two cues tell the attitude.&lt;/b&gt; The pitch: where the horizon stands against the reference over the cowling, below it when the nose is up, on it or above it when the nose is down. The bank: the horizon&apos;s tilt across the windscreen, the world turning against the bank, higher on the right when turning right.</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;b&gt;With the attitude indicator covered, the other instruments tell the attitude.&lt;/b&gt; The pitch: the vertical speed indicator and the airspeed indicator, climbing and slower than the 100 knots of level flight when the nose is up. The bank: the turn coordinator&apos;s aircraft, banked the way the turn goes.</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;b&gt;Two cues tell the attitude.&lt;/b&gt; The pitch: where the nose stands against the horizon, above it, on it or below it. The bank: the wings against the horizon, and which wing tip is the lower one, the red light on the left wing or the green on the right.</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;b&gt;The instruments tell the attitude and the heading; the views show them from outside.&lt;/b&gt; The attitude indicator&apos;s horizon bar below the symbol when the nose is up, its pointer on the side of the bank; the heading indicator&apos;s card under its line; on the full panel the airspeed, vertical speed and turn indicators agree with them. The observer looks north.</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;b&gt;One of the six instruments has failed: the others give it away.&lt;/b&gt; The pitch shows three times, on the attitude indicator, the airspeed indicator (slower than the 100 knots of level flight when the nose is up) and the vertical speed indicator: where two agree, the third has failed. The bank shows on the attitude indicator and the turn coordinator. Each attitude is learnt when you have found the failed instrument right and within its target three times in a row: the target starts from your own first times and tightens to %1, the goal set in the options. A level opens when the one before it is learnt.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n attitude(s) due for review.</source>
        <translation>
            <numerusform>%n attitude due for review.</numerusform>
            <numerusform>%n attitudes due for review.</numerusform>
        </translation>
    </message>
    <message>
        <source>due for review</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n attitude(s) due for review.</source>
        <translation>
            <numerusform>Level %1: %n attitude due for review.</numerusform>
            <numerusform>Level %1: %n attitudes due for review.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Continue: review level %1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::QuestionPage</name>
    <message>
        <source>Time left</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Final Answer</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;End session</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation></translation>
    </message>
    <message>
        <source>Level %1 learnt! The session goes on at level %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>Level %1 learnt!</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::ResultChecking</name>
    <message>
        <source>the result is of another kind of question than the assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>the result is of another level than the assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>the result has another number of questions than the assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>the result has other time limits than the assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>the result has another pass mark than the assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>the result&apos;s copy of the assignment differs from the one set</source>
        <translation></translation>
    </message>
    <message>
        <source>finished before the work was set</source>
        <translation></translation>
    </message>
    <message>
        <source>finished in the future</source>
        <translation></translation>
    </message>
    <message>
        <source>the result has more answers than the assignment has questions</source>
        <translation></translation>
    </message>
    <message>
        <source>an answer is of another kind of question than the assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>an answer is of another level than the assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>the answers do not match the questions of the assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>an answer is not one its question offered</source>
        <translation></translation>
    </message>
    <message>
        <source>an answer was given after its time limit</source>
        <translation></translation>
    </message>
    <message>
        <source>an answer was given outside the life of the assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>the result was taken as practice or exam where the assignment set the other</source>
        <translation></translation>
    </message>
    <message>
        <source>the result has another choice of questions than the assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>the result shows its score where the assignment does not, or the reverse</source>
        <translation></translation>
    </message>
    <message>
        <source>the result has another goal per answer than the assignment</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::SqliteFile</name>
    <message>
        <source>the table %1 is missing</source>
        <translation></translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 cannot be written (the file, its folder or the disk is read-only): it is opened read-only, so it can be read but nothing new is kept.</source>
        <translation></translation>
    </message>
    <message>
        <source>The class history %1 cannot be written (the file, its folder or the disk is read-only): it is opened read-only, so it can be read but nothing can be imported.</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 is empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>The class history %1 is empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 does not exist.</source>
        <translation></translation>
    </message>
    <message>
        <source>The class history %1 does not exist.</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 could not be opened (%2).</source>
        <translation></translation>
    </message>
    <message>
        <source>The class history %1 could not be opened (%2).</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 is no database: it is some other kind of file.</source>
        <translation></translation>
    </message>
    <message>
        <source>The class history %1 is no database: it is some other kind of file.</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 is damaged.</source>
        <translation></translation>
    </message>
    <message>
        <source>The class history %1 is damaged.</source>
        <translation></translation>
    </message>
    <message>
        <source>The file %1 is not a Quorb history (it is another program&apos;s database).</source>
        <translation></translation>
    </message>
    <message>
        <source>The file %1 is not a Quorb class history (it is another program&apos;s database).</source>
        <translation></translation>
    </message>
    <message>
        <source>The file %1 is a class history, not a student&apos;s history.</source>
        <translation></translation>
    </message>
    <message>
        <source>The file %1 is a student&apos;s history, not a class history.</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer Quorb Trainer; it is left untouched.</source>
        <translation></translation>
    </message>
    <message>
        <source>The class history %1 was written by a newer Quorb Trainer; it is left untouched.</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 does not hold what this trainer expects: %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>The class history %1 does not hold what this trainer expects: %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 is locked by another program.</source>
        <translation></translation>
    </message>
    <message>
        <source>The class history %1 is locked by another program.</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 could not be written (%2).</source>
        <translation></translation>
    </message>
    <message>
        <source>The class history %1 could not be written (%2).</source>
        <translation></translation>
    </message>
    <message>
        <source>its folder could not be made; the disk may be read-only</source>
        <translation></translation>
    </message>
    <message>
        <source>its folder cannot be written; the disk may be read-only</source>
        <translation></translation>
    </message>
    <message>
        <source>its version is %1</source>
        <translation></translation>
    </message>
    <message>
        <source>It could not be put aside (%1).</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::StartPage</name>
    <message>
        <source>Practice: feedback after every answer</source>
        <translation></translation>
    </message>
    <message>
        <source>Exam: feedback only at the end</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation></translation>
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
        <translation></translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation></translation>
    </message>
    <message>
        <source>A new order each session</source>
        <translation></translation>
    </message>
    <message>
        <source>The quiz&apos;s fixed order</source>
        <translation></translation>
    </message>
    <message>
        <source>Adaptive: missed and slow attitudes come back sooner</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation></translation>
    </message>
    <message>
        <source>new each session</source>
        <translation></translation>
    </message>
    <message>
        <source>Replay s&amp;eed:</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Time limit per question</source>
        <translation></translation>
    </message>
    <message>
        <source> s</source>
        <translation></translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation></translation>
    </message>
    <message>
        <source>Exam:</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation></translation>
    </message>
    <message>
        <source>Choose the pictures&apos; folder</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Keep a history of my answers</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation></translation>
    </message>
    <message>
        <source>St&amp;atistics</source>
        <translation></translation>
    </message>
    <message>
        <source>the folder the trainer was started in (%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>The folder of the pictures</source>
        <translation></translation>
    </message>
    <message>
        <source>Aptitude-test exam: instruments to view against the clock</source>
        <translation></translation>
    </message>
    <message>
        <source>Kind of &amp;question:</source>
        <translation></translation>
    </message>
    <message>
        <source>Drawn afresh for every question</source>
        <translation></translation>
    </message>
    <message>
        <source>The nine classic pictures, from their folder</source>
        <translation></translation>
    </message>
    <message>
        <source>level </source>
        <translation></translation>
    </message>
    <message>
        <source>Level</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Pictures:</source>
        <translation></translation>
    </message>
    <message>
        <source> items</source>
        <translation></translation>
    </message>
    <message>
        <source>Items of the aptitude-test exam</source>
        <translation></translation>
    </message>
    <message>
        <source> min in all</source>
        <translation></translation>
    </message>
    <message>
        <source>Minutes for the whole aptitude-test exam</source>
        <translation></translation>
    </message>
    <message>
        <source>Aptitude test:</source>
        <translation></translation>
    </message>
    <message>
        <source>Classic pictures&apos; folder:</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Back to the path</source>
        <translation></translation>
    </message>
    <message>
        <source>A session of your own: exams, free practice, the nine classic pictures.</source>
        <translation></translation>
    </message>
    <message>
        <source>Spatial-apperception exam: 25 views from the seat to outside views in 10 minutes</source>
        <translation></translation>
    </message>
    <message>
        <source>On the path an attitude is learnt when it is read right within this time, three times in a row.</source>
        <translation></translation>
    </message>
    <message>
        <source>Path&apos;s &amp;goal per answer:</source>
        <translation></translation>
    </message>
    <message>
        <source>Instrument-comprehension exam: 60 items in 18 minutes, two instruments and then six to outside views</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::StatisticsView</name>
    <message numerus="yes">
        <source>%n answer(s) in</source>
        <translation>
            <numerusform>%n answer in</numerusform>
            <numerusform>%n answers in</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n session(s).</source>
        <translation>
            <numerusform>%n session.</numerusform>
            <numerusform>%n sessions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n time(s) unanswered</source>
        <translation>
            <numerusform>%n time unanswered</numerusform>
            <numerusform>%n times unanswered</numerusform>
        </translation>
    </message>
    <message>
        <source>What each attitude was taken for</source>
        <translation></translation>
    </message>
    <message>
        <source>E&amp;xport as CSV…</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Delete history…</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation></translation>
    </message>
    <message>
        <source>No history is kept: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>not shown yet</source>
        <translation></translation>
    </message>
    <message>
        <source>%1% right (%2 of %3)</source>
        <translation></translation>
    </message>
    <message>
        <source>most often taken for %1 (%2×)</source>
        <translation></translation>
    </message>
    <message>
        <source>median time %1 s</source>
        <translation></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation></translation>
    </message>
    <message>
        <source>Bank</source>
        <translation></translation>
    </message>
    <message>
        <source>% right</source>
        <translation></translation>
    </message>
    <message>
        <source>Export the answers</source>
        <translation></translation>
    </message>
    <message>
        <source>attitude-answers.csv</source>
        <translation></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete every recorded answer? This cannot be undone.</source>
        <translation></translation>
    </message>
    <message>
        <source>Practice</source>
        <translation></translation>
    </message>
    <message>
        <source>Exams</source>
        <translation></translation>
    </message>
    <message>
        <source>Reviews of mistakes</source>
        <translation></translation>
    </message>
    <message>
        <source>Right answers per session, by date</source>
        <translation></translation>
    </message>
    <message>
        <source>Date</source>
        <translation></translation>
    </message>
    <message>
        <source>No session yet.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n session(s) from %1 to %2; the last one %3% right about pitch and %4% about bank.</source>
        <translation>
            <numerusform>%n session from %1 to %2; the last one %3% right about pitch and %4% about bank.</numerusform>
            <numerusform>%n sessions from %1 to %2; the last one %3% right about pitch and %4% about bank.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Answers:</source>
        <translation></translation>
    </message>
    <message>
        <source>Reading the history</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Nose up</source>
        <translation></translation>
    </message>
    <message>
        <source>Nose level</source>
        <translation></translation>
    </message>
    <message>
        <source>Nose down</source>
        <translation></translation>
    </message>
    <message>
        <source>Turning left</source>
        <translation></translation>
    </message>
    <message>
        <source>Wings level</source>
        <translation></translation>
    </message>
    <message>
        <source>Turning right</source>
        <translation></translation>
    </message>
    <message>
        <source>Click to see the questions this attitude was mistaken in</source>
        <translation></translation>
    </message>
    <message>
        <source>Exporting the answers</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel the ex&amp;port</source>
        <translation></translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%Ln answer(s) written to %1.</source>
        <translation>
            <numerusform>%Ln answer written to %1.</numerusform>
            <numerusform>%Ln answers written to %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The export was cancelled; no file was written.</source>
        <translation></translation>
    </message>
    <message>
        <source>Deleting the history…</source>
        <translation></translation>
    </message>
    <message>
        <source>Every kind</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation></translation>
    </message>
    <message>
        <source>Every level</source>
        <translation></translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation></translation>
    </message>
    <message>
        <source>Session on %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Right answers per session, in order</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::Store</name>
    <message>
        <source>%1 (%2). The trainer goes on without keeping a history.</source>
        <translation></translation>
    </message>
    <message>
        <source>A session could not be written to the history file %1</source>
        <translation></translation>
    </message>
    <message>
        <source>An answer could not be written to the history file %1</source>
        <translation></translation>
    </message>
    <message>
        <source>The history could not be deleted</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 could not be locked (the folder may be read-only or the disk full): it is opened read-only, so it can be read but nothing new is kept.</source>
        <translation></translation>
    </message>
    <message>
        <source>Start a new history to put it aside (it is kept beside, renamed) and begin again; until then the trainer goes on without keeping a history.</source>
        <translation></translation>
    </message>
    <message>
        <source>The trainer goes on without keeping a history.</source>
        <translation></translation>
    </message>
    <message>
        <source>Answers could not be written to the history file %1 for too long</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>The history file %1 is locked by another program: %n answer(s) wait here and are written as soon as it is free.</source>
        <translation>
            <numerusform>The history file %1 is locked by another program: %n answer wait here and are written as soon as it is free.</numerusform>
            <numerusform>The history file %1 is locked by another program: %n answers wait here and are written as soon as it is free.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history file %1 is locked by another program: the session waits here and is written as soon as it is free.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) that waited could not be kept.</source>
        <translation>
            <numerusform>%n answer that waited could not be kept.</numerusform>
            <numerusform>%n answers that waited could not be kept.</numerusform>
        </translation>
    </message>
    <message>
        <source>The old history file was put aside as %1; a new history is kept from now on.</source>
        <translation></translation>
    </message>
    <message>
        <source>A name needs at least one character besides spaces.</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 is locked by another program: the name could not be added now. Try again in a moment.</source>
        <translation></translation>
    </message>
    <message>
        <source>A student could not be written to the history file %1</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2).</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 is locked by another program: the history could not be deleted now. Try again in a moment.</source>
        <translation></translation>
    </message>
    <message>
        <source>The history could not be deleted (%1).</source>
        <translation></translation>
    </message>
    <message>
        <source>The other Quorb Trainer has closed: this one keeps the history %1 now, and every answer given here meanwhile is written.</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 is free again: answers are kept, and every answer given meanwhile is written.</source>
        <translation></translation>
    </message>
    <message>
        <source>The history file %1 is in use by another Quorb Trainer: its statistics can be shown, and the answers given here wait in memory until the other one closes. This trainer then takes the history over by itself and writes them.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) wait.</source>
        <translation>
            <numerusform>%n answer waits.</numerusform>
            <numerusform>%n answers wait.</numerusform>
        </translation>
    </message>
    <message>
        <source>The answers given here wait in memory until it is free; the trainer looks at it again every few seconds.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>The disk is full, so the history file %1 cannot grow: %n answer(s) wait here and are written as soon as there is room.</source>
        <translation>
            <numerusform>The disk is full, so the history file %1 cannot grow: %n answer waits here and is written as soon as there is room.</numerusform>
            <numerusform>The disk is full, so the history file %1 cannot grow: %n answers wait here and are written as soon as there is room.</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full, so the history file %1 cannot grow: the session waits here and is written as soon as there is room.</source>
        <translation></translation>
    </message>
    <message>
        <source>it stayed in use or locked</source>
        <translation></translation>
    </message>
    <message>
        <source>another Quorb Trainer kept it</source>
        <translation></translation>
    </message>
    <message>
        <source>the disk was full</source>
        <translation></translation>
    </message>
    <message>
        <source>another program held its lock</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) could not be written to the history file %1 before the trainer closed: %2. They are not kept.</source>
        <translation>
            <numerusform>%n answer could not be written to the history file %1 before the trainer closed: %2. It is not kept.</numerusform>
            <numerusform>%n answers could not be written to the history file %1 before the trainer closed: %2. They are not kept.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>trainer::StudentPage</name>
    <message>
        <source>%1 %</source>
        <translation></translation>
    </message>
    <message>
        <source>Each result, oldest first</source>
        <translation></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation></translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation></translation>
    </message>
    <message>
        <source>Level</source>
        <translation></translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation></translation>
    </message>
    <message>
        <source>Right</source>
        <translation></translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation></translation>
    </message>
    <message>
        <source>Median</source>
        <translation></translation>
    </message>
    <message>
        <source>Result</source>
        <translation></translation>
    </message>
    <message>
        <source>Answers by kind and level</source>
        <translation></translation>
    </message>
    <message>
        <source>Answers</source>
        <translation></translation>
    </message>
    <message>
        <source>Progress by week, per kind and level</source>
        <translation></translation>
    </message>
    <message>
        <source>Week of</source>
        <translation></translation>
    </message>
    <message>
        <source>Results</source>
        <translation></translation>
    </message>
    <message>
        <source>By kind and level</source>
        <translation></translation>
    </message>
    <message>
        <source>By week</source>
        <translation></translation>
    </message>
    <message>
        <source>Back to the c&amp;lass</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n result</numerusform>
            <numerusform>%n results</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 right on both axes of the questions set, from %2 to %3</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation></translation>
    </message>
    <message>
        <source>✓ passed</source>
        <translation></translation>
    </message>
    <message>
        <source>✗ failed</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::SummaryPage</name>
    <message>
        <source>Attitude shown</source>
        <translation></translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation></translation>
    </message>
    <message>
        <source>Bank</source>
        <translation></translation>
    </message>
    <message>
        <source>Time</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Review my mistakes</source>
        <translation></translation>
    </message>
    <message>
        <source>New &amp;session</source>
        <translation></translation>
    </message>
    <message>
        <source>St&amp;atistics</source>
        <translation></translation>
    </message>
    <message>
        <source>Review done: every missed attitude was answered right.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>Review ended with %n attitude(s) still to get right.</source>
        <translation>
            <numerusform>Review ended with %n attitude still to get right.</numerusform>
            <numerusform>Review ended with %n attitudes still to get right.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pitch: %1% right (%2 of %3).</source>
        <translation></translation>
    </message>
    <message>
        <source>Bank: %1% right (%2 of %3).</source>
        <translation></translation>
    </message>
    <message>
        <source>Median time to answer: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>No question was answered in time.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) unanswered: the time ran out.</source>
        <translation>
            <numerusform>%n question unanswered: the time ran out.</numerusform>
            <numerusform>%n questions unanswered: the time ran out.</numerusform>
        </translation>
    </message>
    <message>
        <source>Order: the quiz&apos;s fixed order.</source>
        <translation></translation>
    </message>
    <message>
        <source>Seed %1: enter it as the replay seed to pose this session again.</source>
        <translation></translation>
    </message>
    <message>
        <source>✓ right</source>
        <translation></translation>
    </message>
    <message>
        <source>✗ wrong</source>
        <translation></translation>
    </message>
    <message>
        <source>Go on with the &amp;review</source>
        <translation></translation>
    </message>
    <message>
        <source>No question was answered.</source>
        <translation></translation>
    </message>
    <message>
        <source>The session ended before its first answer.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n right</source>
        <translation>
            <numerusform>%1 of %n right</numerusform>
            <numerusform>%1 of %n right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n right on both axes</source>
        <translation>
            <numerusform>%1 of %n right on both axes</numerusform>
            <numerusform>%1 of %n right on both axes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The session was ended after %1 of its %n questions.</source>
        <translation>
            <numerusform>The session was ended after %1 of its %n question.</numerusform>
            <numerusform>The session was ended after %1 of its %n questions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) left out: their picture could not be shown.</source>
        <translation>
            <numerusform>%n question left out: their picture could not be shown.</numerusform>
            <numerusform>%n questions left out: their picture could not be shown.</numerusform>
        </translation>
    </message>
    <message>
        <source>◷ unanswered: the time ran out</source>
        <translation></translation>
    </message>
    <message>
        <source>choice %1: %2</source>
        <translation></translation>
    </message>
    <message>
        <source> (bank reversed)</source>
        <translation></translation>
    </message>
    <message>
        <source>time up</source>
        <translation></translation>
    </message>
    <message>
        <source>Level %1, %2: learnt.</source>
        <translation></translation>
    </message>
    <message>
        <source>Level %1, %2: %3.</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Write the result again…</source>
        <translation></translation>
    </message>
    <message>
        <source>✓ %1</source>
        <translation></translation>
    </message>
    <message>
        <source>✗ %1</source>
        <translation></translation>
    </message>
    <message>
        <source>—</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>Right within the goal of %1: %2 of %n.</source>
        <translation>
            <numerusform>Right within the goal of %1: %2 of %n.</numerusform>
            <numerusform>Right within the goal of %1: %2 of %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your answers are in</source>
        <translation></translation>
    </message>
    <message>
        <source>Your result goes to %1, who sees your score and your mistakes: this work does not show them here.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::TrainerWindow</name>
    <message>
        <source>Quorb Trainer</source>
        <translation></translation>
    </message>
    <message>
        <source>Put the history file aside (it is kept beside, renamed) and start a new history?</source>
        <translation></translation>
    </message>
    <message>
        <source>The old history file is kept as %1; a new history is kept from now on.</source>
        <translation></translation>
    </message>
    <message>
        <source>The student&apos;s name, as results will carry it:</source>
        <translation></translation>
    </message>
    <message>
        <source>The student %1 could not be added: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>no history is kept</source>
        <translation></translation>
    </message>
    <message>
        <source>Open an assignment or results</source>
        <translation></translation>
    </message>
    <message>
        <source>Assignments and results (*.%1 *.%2);;All files (*)</source>
        <translation></translation>
    </message>
    <message>
        <source>no time limit</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 for the whole exam</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 a question</source>
        <translation></translation>
    </message>
    <message>
        <source>Work set by an instructor carries the student&apos;s name: add yourself as a student on the first page, then open the assignment again.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%1, set by %2: %n question(s) of the kind “%3”, level %4, %5; passed with %6% right. Start it now, as %7?</source>
        <translation>
            <numerusform>%1, set by %2: %n question of the kind “%3”, level %4, %5; passed with %6% right. Start it now, as %7?</numerusform>
            <numerusform>%1, set by %2: %n questions of the kind “%3”, level %4, %5; passed with %6% right. Start it now, as %7?</numerusform>
        </translation>
    </message>
    <message>
        <source>Where your result for %1 is to go</source>
        <translation></translation>
    </message>
    <message>
        <source>No result was written: no folder was chosen.</source>
        <translation></translation>
    </message>
    <message>
        <source>Your result is written to %1: hand it to %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>Your result could not be written. %1</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%1

Kept open, the trainer goes on trying and writes them as soon as it can. Closed now, %n answer(s) are lost.</source>
        <translation>
            <numerusform>%1

Kept open, the trainer goes on trying and writes them as soon as it can. Closed now, %n answer is lost.</numerusform>
            <numerusform>%1

Kept open, the trainer goes on trying and writes them as soon as it can. Closed now, %n answers are lost.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Keep the trainer open</source>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Close and lose them</source>
        <translation></translation>
    </message>
    <message>
        <source>It could not be kept either (%1): it is lost.</source>
        <translation></translation>
    </message>
    <message>
        <source>It is kept in %1 until it is written: write it with “Write the result again…” on the summary, or with “Results to hand in…” on the first page.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1, set by %2 (%3)</source>
        <translation></translation>
    </message>
    <message>
        <source>The result to hand in:</source>
        <translation></translation>
    </message>
    <message>
        <source>”, then “</source>
        <comment>between the kinds of an exam&apos;s parts</comment>
        <translation></translation>
    </message>
    <message>
        <source>The assignment is saved as %1, but the class history could not keep it (%2): import the file on the class page before its results.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::TrainingController</name>
    <message>
        <source>there is no file %1 in the folder %2</source>
        <translation></translation>
    </message>
    <message>
        <source>the file %1 in the folder %2 is empty</source>
        <translation></translation>
    </message>
    <message>
        <source>the file %1 in the folder %2 cannot be read</source>
        <translation></translation>
    </message>
    <message>
        <source>the file %1 in the folder %2 is no picture we can read (%3)</source>
        <translation></translation>
    </message>
    <message>
        <source>the file %1 in the folder %2 holds no picture</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation></translation>
    </message>
    <message>
        <source>Pitch %1 of %3 · Bank %2 of %3</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>Review: %n attitude(s) to get right</source>
        <translation>
            <numerusform>Review: %n attitude to get right</numerusform>
            <numerusform>Review: %n attitudes to get right</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation></translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation></translation>
    </message>
    <message>
        <source>The picture of this question could not be shown: %1. The question is left out; Next goes on to another.</source>
        <translation></translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::WholeFile</name>
    <message>
        <source>The file %1 was written but does not read back whole (%2): it cannot be trusted.</source>
        <translation></translation>
    </message>
    <message>
        <source>The file %1 could not be written (%2): nothing was written, and a file of that name already there is unchanged.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) read back of %1</source>
        <translation>
            <numerusform>%n byte read back of %1</numerusform>
            <numerusform>%n bytes read back of %1</numerusform>
        </translation>
    </message>
    <message>
        <source>its checksum differs</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>trainer::Wording</name>
    <message>
        <source>%1 s</source>
        <translation></translation>
    </message>
    <message>
        <source>the airspeed indicator</source>
        <translation></translation>
    </message>
    <message>
        <source>the attitude indicator</source>
        <translation></translation>
    </message>
    <message>
        <source>the altimeter</source>
        <translation></translation>
    </message>
    <message>
        <source>the turn coordinator</source>
        <translation></translation>
    </message>
    <message>
        <source>the heading indicator</source>
        <translation></translation>
    </message>
    <message>
        <source>the vertical speed indicator</source>
        <translation></translation>
    </message>
</context>
</TS>
