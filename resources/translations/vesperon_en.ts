<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de">
<context>
    <name>AenderungsWaechter</name>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>In diesem Fenster wurde etwas geändert, das noch nicht gespeichert ist. Soll es gespeichert werden?</source>
        <translation>Something in this window was changed and is not saved yet. Do you want to save it?</translation>
    </message>
</context>
<context>
    <name>BibeltextNavigatorView</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Buch</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Kapitel</source>
        <translation>Chapter</translation>
    </message>
    <message>
        <source>Vers</source>
        <translation>Verse</translation>
    </message>
    <message>
        <source>Freitext im Bibeltext suchen...</source>
        <translation>Search the Bible text...</translation>
    </message>
    <message>
        <source>Suchergebnisse:</source>
        <translation>Search results:</translation>
    </message>
    <message>
        <source>Suche zurücksetzen</source>
        <translation>Reset search</translation>
    </message>
    <message>
        <source>In allen Übersetzungen suchen</source>
        <translation>Search in all translations</translation>
    </message>
    <message>
        <source>Als Goldenen Vers übernehmen</source>
        <translation>Use as memory verse</translation>
    </message>
    <message>
        <source>Schickt die ausgewählten Verse in das Modul &quot;Goldener Vers&quot; zum Auswendiglernen.</source>
        <translation>Sends the selected verses to the &quot;Memory verse&quot; module for learning by heart.</translation>
    </message>
    <message>
        <source>Historie leeren</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Bibeltext</source>
        <translation>Bible text</translation>
    </message>
    <message>
        <source>Operator Bibel:</source>
        <translation>Operator Bible:</translation>
    </message>
    <message>
        <source>(◀ ▶ zum Blättern)</source>
        <translation>(◀ ▶ to page)</translation>
    </message>
    <message>
        <source>Historie (diese Sitzung):</source>
        <translation>History (this session):</translation>
    </message>
    <message>
        <source>Übersetzungen für Anzeige:</source>
        <translation>Translations to show:</translation>
    </message>
    <message>
        <source>Hinweis: %1 zählt an dieser Stelle anders – die Parallelübersetzungen werden hier nicht gezeigt, ein falscher Vers wäre schlimmer als keiner.</source>
        <translation>Note: %1 numbers this passage differently – the parallel translations are not shown here; a wrong verse would be worse than none.</translation>
    </message>
    <message>
        <source>Hinweis: %1 zählt an dieser Stelle anders und wird deshalb nicht gezeigt – ein falscher Vers wäre schlimmer als keiner.</source>
        <translation>Note: %1 numbers this passage differently and is therefore not shown – a wrong verse would be worse than none.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kapitelgrenze – nur in der Bedienung sichtbar, nicht auf dem Beamer.</source>
        <translation>Chapter boundary – visible only to the operator, not on the projector.</translation>
    </message>
    <message>
        <source>Keine Treffer.</source>
        <translation>No matches.</translation>
    </message>
    <message>
        <source>Kürzel bearbeiten...</source>
        <translation>Edit abbreviation...</translation>
    </message>
    <message>
        <source>Übersetzung löschen</source>
        <translation>Delete translation</translation>
    </message>
    <message>
        <source>Kürzel bearbeiten</source>
        <translation>Edit abbreviation</translation>
    </message>
    <message>
        <source>Kürzel für &quot;%1&quot; (erscheint z. B. als &quot;ZQU, Sprüche 7,1-3&quot;):</source>
        <translation>Abbreviation for &quot;%1&quot; (appears e.g. as &quot;ZQU, Proverbs 7,1-3&quot;):</translation>
    </message>
    <message>
        <source>Keine Auswahl</source>
        <translation>No selection</translation>
    </message>
    <message>
        <source>Bitte zuerst mindestens einen Vers und eine Übersetzung auswählen.</source>
        <translation>Please select at least one verse and one translation first.</translation>
    </message>
    <message>
        <source>Mehrere Übersetzungen</source>
        <translation>Several translations</translation>
    </message>
    <message>
        <source>Zum Lernen wird nur eine Übersetzung verwendet. Es wird die erste ausgewählte übernommen.</source>
        <translation>Only one translation is used for learning. The first selected one is taken.</translation>
    </message>
    <message>
        <source>Live anzeigen</source>
        <translation>Show live</translation>
    </message>
    <message>
        <source>An &quot;Goldener Vers&quot; übergeben</source>
        <translation>Hand over to &quot;Memory verse&quot;</translation>
    </message>
    <message>
        <source>Die %1 Verse an &quot;Goldener Vers&quot; übergeben</source>
        <translation>Hand the %1 verses over to &quot;Memory verse&quot;</translation>
    </message>
    <message>
        <source>Zur Playlist hinzufügen</source>
        <translation>Add to playlist</translation>
    </message>
    <message>
        <source>Die %1 Verse zur Playlist hinzufügen</source>
        <translation>Add the %1 verses to the playlist</translation>
    </message>
    <message>
        <source>Text mit Referenz kopieren</source>
        <translation>Copy text with reference</translation>
    </message>
    <message>
        <source>Nur die Referenz kopieren</source>
        <translation>Copy the reference only</translation>
    </message>
    <message>
        <source>Suchergebnisse: die ersten %1</source>
        <translation>Search results: the first %1</translation>
    </message>
    <message>
        <source>Suchergebnisse: %1</source>
        <translation>Search results: %1</translation>
    </message>
    <message>
        <source>z. B. %1</source>
        <translation>e.g. %1</translation>
    </message>
    <message>
        <source>%1 Beispiel für diese Bibel: %2</source>
        <translation>%1 Example for this Bible: %2</translation>
    </message>
    <message>
        <source>%1 hat kein Kapitel %2.</source>
        <translation>%1 has no chapter %2.</translation>
    </message>
    <message>
        <source>Diese Verse gibt es in %1 %2 nicht.</source>
        <translation>These verses do not exist in %1 %2.</translation>
    </message>
    <message>
        <source>Es ist noch keine Bibelübersetzung importiert.</source>
        <translation>No Bible translation has been imported yet.</translation>
    </message>
    <message>
        <source>Gewählte Übersetzungen</source>
        <translation>Selected translations</translation>
    </message>
    <message>
        <source>Kürzel „%1“</source>
        <translation>Abbreviation “%1”</translation>
    </message>
    <message>
        <source>Bibelstelle für die Playlist</source>
        <translation>Bible passage for the playlist</translation>
    </message>
    <message>
        <source>Löschen von „%1“</source>
        <translation>Deleting “%1”</translation>
    </message>
</context>
<context>
    <name>BibeluebersetzungenVerwaltenDialog</name>
    <message>
        <source>Bibelübersetzungen verwalten</source>
        <translation>Manage Bible translations</translation>
    </message>
    <message>
        <source>Importierte Bibelübersetzungen. Die Software liefert selbst keine Übersetzungen mit – die Klärung der Nutzungsrechte liegt beim Importierenden.</source>
        <translation>Imported Bible translations. The software ships no translations itself – clearing the rights of use is up to whoever imports them.</translation>
    </message>
    <message>
        <source>Importieren...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>„%1“ löschen? Alle Bücher, Kapitel und Verse dieser Übersetzung gehen dabei verloren.</source>
        <translation>Delete “%1”? All books, chapters and verses of this translation will be lost.</translation>
    </message>
    <message>
        <source>„%1“ löschen? Ein Bibeltext-Eintrag verwendet diese Übersetzung. Er bleibt erhalten und wird automatisch wieder verbunden, wenn Sie dieselbe Übersetzung erneut importieren. Bis dahin zeigt er keinen Text.</source>
        <translation>Delete “%1”? One Bible text entry uses this translation. It is kept and reconnected automatically when you import the same translation again. Until then it shows no text.</translation>
    </message>
    <message numerus="yes">
        <source>„%1“ löschen? %n Bibeltext-Einträge verwenden diese Übersetzung. Sie bleiben erhalten und werden automatisch wieder verbunden, wenn Sie dieselbe Übersetzung erneut importieren. Bis dahin zeigen sie keinen Text.</source>
        <translation>
            <numerusform>Delete “%1”? %n Bible text entry uses this translation. It is kept and reconnected automatically when you import the same translation again. Until then it shows no text.</numerusform>
            <numerusform>Delete “%1”? %n Bible text entries use this translation. They are kept and reconnected automatically when you import the same translation again. Until then they show no text.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ein Bibeltext-Eintrag wurde wieder mit dieser Übersetzung verbunden.</source>
        <translation>One Bible text entry was reconnected to this translation.</translation>
    </message>
    <message numerus="yes">
        <source>%n Bibeltext-Einträge wurden wieder mit dieser Übersetzung verbunden.</source>
        <translation>
            <numerusform>%n Bible text entry was reconnected to this translation.</numerusform>
            <numerusform>%n Bible text entries were reconnected to this translation.</numerusform>
        </translation>
    </message>
    <message>
        <source>kein Kürzel</source>
        <translation>no abbreviation</translation>
    </message>
    <message>
        <source>Bibeltext importieren</source>
        <translation>Import Bible text</translation>
    </message>
    <message>
        <source>Zefania XML (*.xml)</source>
        <translation>Zefania XML (*.xml)</translation>
    </message>
    <message>
        <source>Hinweis zu Nutzungsrechten</source>
        <translation>Note on rights of use</translation>
    </message>
    <message>
        <source>Die Klärung der Nutzungsrechte an der importierten Übersetzung liegt in der Verantwortung des Importierenden.</source>
        <translation>Clearing the rights of use for the imported translation is the responsibility of whoever imports it.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen</source>
        <translation>Import failed</translation>
    </message>
    <message>
        <source>Import mit Einschränkungen</source>
        <translation>Import with restrictions</translation>
    </message>
    <message>
        <source>In diesen Kapiteln ließ sich die Verszählung nicht sicher zuordnen. Dort zeigt die Übersetzung keinen Text, statt womöglich den falschen Vers: %1</source>
        <translation>In these chapters the verse numbering could not be matched with certainty. There the translation shows no text rather than possibly the wrong verse: %1</translation>
    </message>
    <message>
        <source>Import abgeschlossen</source>
        <translation>Import finished</translation>
    </message>
    <message>
        <source>Bibelübersetzung löschen</source>
        <translation>Delete Bible translation</translation>
    </message>
    <message>
        <source>Löschen von „%1“</source>
        <translation>Deleting “%1”</translation>
    </message>
</context>
<context>
    <name>Buchnamen</name>
    <message>
        <source>1. Mose</source>
        <translation>Genesis</translation>
    </message>
    <message>
        <source>2. Mose</source>
        <translation>Exodus</translation>
    </message>
    <message>
        <source>3. Mose</source>
        <translation>Leviticus</translation>
    </message>
    <message>
        <source>4. Mose</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>5. Mose</source>
        <translation>Deuteronomy</translation>
    </message>
    <message>
        <source>Josua</source>
        <translation>Joshua</translation>
    </message>
    <message>
        <source>Richter</source>
        <translation>Judges</translation>
    </message>
    <message>
        <source>Rut</source>
        <translation>Ruth</translation>
    </message>
    <message>
        <source>1. Samuel</source>
        <translation>1 Samuel</translation>
    </message>
    <message>
        <source>2. Samuel</source>
        <translation>2 Samuel</translation>
    </message>
    <message>
        <source>1. Könige</source>
        <translation>1 Kings</translation>
    </message>
    <message>
        <source>2. Könige</source>
        <translation>2 Kings</translation>
    </message>
    <message>
        <source>1. Chronik</source>
        <translation>1 Chronicles</translation>
    </message>
    <message>
        <source>2. Chronik</source>
        <translation>2 Chronicles</translation>
    </message>
    <message>
        <source>Esra</source>
        <translation>Ezra</translation>
    </message>
    <message>
        <source>Nehemia</source>
        <translation>Nehemiah</translation>
    </message>
    <message>
        <source>Ester</source>
        <translation>Esther</translation>
    </message>
    <message>
        <source>Hiob</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Psalm</source>
        <translation>Psalms</translation>
    </message>
    <message>
        <source>Sprüche</source>
        <translation>Proverbs</translation>
    </message>
    <message>
        <source>Prediger</source>
        <translation>Ecclesiastes</translation>
    </message>
    <message>
        <source>Hohelied</source>
        <translation>Song of Solomon</translation>
    </message>
    <message>
        <source>Jesaja</source>
        <translation>Isaiah</translation>
    </message>
    <message>
        <source>Jeremia</source>
        <translation>Jeremiah</translation>
    </message>
    <message>
        <source>Klagelieder</source>
        <translation>Lamentations</translation>
    </message>
    <message>
        <source>Hesekiel</source>
        <translation>Ezekiel</translation>
    </message>
    <message>
        <source>Daniel</source>
        <translation>Daniel</translation>
    </message>
    <message>
        <source>Hosea</source>
        <translation>Hosea</translation>
    </message>
    <message>
        <source>Joel</source>
        <translation>Joel</translation>
    </message>
    <message>
        <source>Amos</source>
        <translation>Amos</translation>
    </message>
    <message>
        <source>Obadja</source>
        <translation>Obadiah</translation>
    </message>
    <message>
        <source>Jona</source>
        <translation>Jonah</translation>
    </message>
    <message>
        <source>Micha</source>
        <translation>Micah</translation>
    </message>
    <message>
        <source>Nahum</source>
        <translation>Nahum</translation>
    </message>
    <message>
        <source>Habakuk</source>
        <translation>Habakkuk</translation>
    </message>
    <message>
        <source>Zefanja</source>
        <translation>Zephaniah</translation>
    </message>
    <message>
        <source>Haggai</source>
        <translation>Haggai</translation>
    </message>
    <message>
        <source>Sacharja</source>
        <translation>Zechariah</translation>
    </message>
    <message>
        <source>Maleachi</source>
        <translation>Malachi</translation>
    </message>
    <message>
        <source>Matthäus</source>
        <translation>Matthew</translation>
    </message>
    <message>
        <source>Markus</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Lukas</source>
        <translation>Luke</translation>
    </message>
    <message>
        <source>Johannes</source>
        <translation>John</translation>
    </message>
    <message>
        <source>Apostelgeschichte</source>
        <translation>Acts</translation>
    </message>
    <message>
        <source>Römer</source>
        <translation>Romans</translation>
    </message>
    <message>
        <source>1. Korinther</source>
        <translation>1 Corinthians</translation>
    </message>
    <message>
        <source>2. Korinther</source>
        <translation>2 Corinthians</translation>
    </message>
    <message>
        <source>Galater</source>
        <translation>Galatians</translation>
    </message>
    <message>
        <source>Epheser</source>
        <translation>Ephesians</translation>
    </message>
    <message>
        <source>Philipper</source>
        <translation>Philippians</translation>
    </message>
    <message>
        <source>Kolosser</source>
        <translation>Colossians</translation>
    </message>
    <message>
        <source>1. Thessalonicher</source>
        <translation>1 Thessalonians</translation>
    </message>
    <message>
        <source>2. Thessalonicher</source>
        <translation>2 Thessalonians</translation>
    </message>
    <message>
        <source>1. Timotheus</source>
        <translation>1 Timothy</translation>
    </message>
    <message>
        <source>2. Timotheus</source>
        <translation>2 Timothy</translation>
    </message>
    <message>
        <source>Titus</source>
        <translation>Titus</translation>
    </message>
    <message>
        <source>Philemon</source>
        <translation>Philemon</translation>
    </message>
    <message>
        <source>Hebräer</source>
        <translation>Hebrews</translation>
    </message>
    <message>
        <source>Jakobus</source>
        <translation>James</translation>
    </message>
    <message>
        <source>1. Petrus</source>
        <translation>1 Peter</translation>
    </message>
    <message>
        <source>2. Petrus</source>
        <translation>2 Peter</translation>
    </message>
    <message>
        <source>1. Johannes</source>
        <translation>1 John</translation>
    </message>
    <message>
        <source>2. Johannes</source>
        <translation>2 John</translation>
    </message>
    <message>
        <source>3. Johannes</source>
        <translation>3 John</translation>
    </message>
    <message>
        <source>Judas</source>
        <translation>Jude</translation>
    </message>
    <message>
        <source>Offenbarung</source>
        <translation>Revelation</translation>
    </message>
    <message>
        <source>Buch %1</source>
        <translation>Book %1</translation>
    </message>
</context>
<context>
    <name>ControlWindow</name>
    <message>
        <source>Entfernen von „%1“ aus der Bibliothek</source>
        <translation>Removal of “%1” from the library</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wird noch einmal versucht: %2</source>
        <translation>Trying &quot;%1&quot; once more: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht abgespielt werden: %2</source>
        <translation>&quot;%1&quot; cannot be played: %2</translation>
    </message>
    <message>
        <source>PowerPoint-Datei &quot;%1&quot; wird umgewandelt …</source>
        <translation>Converting PowerPoint file &quot;%1&quot; …</translation>
    </message>
    <message>
        <source>Lumenvia - Steuerzentrale</source>
        <translation>Lumenvia - Control Centre</translation>
    </message>
    <message>
        <source>Selbstüberwachung</source>
        <translation>Self-monitoring</translation>
    </message>
    <message>
        <source>, höchster Speicherverbrauch %1 MB</source>
        <translation>, highest memory use %1 MB</translation>
    </message>
    <message>
        <source>• Start am %1</source>
        <translation>• Started on %1</translation>
    </message>
    <message>
        <source> (Version %1)</source>
        <translation> (version %1)</translation>
    </message>
    <message>
        <source>, Version %1</source>
        <translation>, version %1</translation>
    </message>
    <message>
        <source>Programmlauf</source>
        <translation>Program run</translation>
    </message>
    <message>
        <source>Die Sitzung vom %1 wurde nicht ordnungsgemäß beendet (Absturz, ausgeschalteter Rechner oder Task-Manager)%2%3.</source>
        <translation>The session of %1 did not end properly (crash, computer switched off or Task Manager)%2%3.</translation>
    </message>
    <message>
        <source>Die vorige Sitzung wurde nicht ordnungsgemäß beendet.</source>
        <translation>The previous session did not end properly.</translation>
    </message>
    <message numerus="yes">
        <source>%n frühere Sitzungen wurden nicht ordnungsgemäß beendet.</source>
        <translation>
            <numerusform>%n earlier session did not end properly.</numerusform>
            <numerusform>%n earlier sessions did not end properly.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hinweis: Die vorige Sitzung wurde nicht ordnungsgemäß beendet.</source>
        <translation>Note: the previous session did not end properly.</translation>
    </message>
    <message numerus="yes">
        <source>Hinweis: %n frühere Sitzungen wurden nicht ordnungsgemäß beendet.</source>
        <translation>
            <numerusform>Note: %n earlier session did not end properly.</numerusform>
            <numerusform>Note: %n earlier sessions did not end properly.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hinweis zur letzten Sitzung</source>
        <translation>Note about the last session</translation>
    </message>
    <message>
        <source>Reiter lassen sich mit der Maus in eine andere Reihenfolge ziehen.</source>
        <translation>Tabs can be dragged into another order with the mouse.</translation>
    </message>
    <message>
        <source>Bereit. Dateien per Drag &amp; Drop in die Bibliothek ziehen.</source>
        <translation>Ready. Drag and drop files into the library.</translation>
    </message>
    <message>
        <source>Live-Quelle &quot;%1&quot; konnte nicht gestartet werden: %2</source>
        <translation>Live source &quot;%1&quot; could not be started: %2</translation>
    </message>
    <message>
        <source>Ton ist nicht verfügbar: Das Audiogerät antwortet nicht. Bilder, Texte und Videos laufen ohne Ton weiter.</source>
        <translation>Sound is not available: the audio device does not respond. Pictures, text and videos go on without sound.</translation>
    </message>
    <message>
        <source>Ton ist nicht verfügbar: Es wurde kein Audiogerät gefunden. Bilder, Texte und Videos laufen ohne Ton weiter.</source>
        <translation>Sound is not available: no audio device was found. Pictures, text and videos go on without sound.</translation>
    </message>
    <message>
        <source>Ton ist wieder verfügbar.</source>
        <translation>Sound is available again.</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Durchsuchen</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Bibliothek</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Bibel</source>
        <translation>Bible</translation>
    </message>
    <message>
        <source>Goldener Vers</source>
        <translation>Memory verse</translation>
    </message>
    <message>
        <source>Lieder</source>
        <translation>Songs</translation>
    </message>
    <message>
        <source>Vermeldungen</source>
        <translation>Announcements</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Live-Quelle</source>
        <translation>Live source</translation>
    </message>
    <message>
        <source>Wettbewerb</source>
        <translation>Competition</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Leert das Bild auf dem Beamer: Er zeigt danach das Standardbild, die Live-Markierung verschwindet. Liegt eine Bauchbinde über dem Bild, geht beim ersten Druck nur sie weg. Esc tut dasselbe.</source>
        <translation>Clears the picture on the projector: it then shows the standard picture, and the live marker disappears. If a lower third lies over the picture, the first press removes only the lower third. Esc does the same.</translation>
    </message>
    <message>
        <source>Eine laufende Playlist schaltet danach nicht weiter, sie bleibt an ihrem Eintrag stehen. Anhalten und an den Anfang: der Knopf ⏹ in der Wiedergabe.</source>
        <translation>A running playlist then does not move on; it stays at its entry. To stop and return to the start: the ⏹ button in the playback panel.</translation>
    </message>
    <message>
        <source>Aktuelle Anzeige als Bilddatei sichern - funktioniert auch ohne aktiven LUVO.</source>
        <translation>Save the current output as a picture file - works even when the output is not live.</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Dateien importieren...</source>
        <translation>Import files...</translation>
    </message>
    <message>
        <source>Ordner importieren...</source>
        <translation>Import folder...</translation>
    </message>
    <message>
        <source>Bibelübersetzungen verwalten...</source>
        <translation>Manage Bible translations...</translation>
    </message>
    <message>
        <source>Liederbücher verwalten...</source>
        <translation>Manage songbooks...</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Alle Einstellungen...</source>
        <translation>All settings...</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>&amp;Werkzeuge</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Bibliothek prüfen...</source>
        <translation>Check library...</translation>
    </message>
    <message>
        <source>Ordner abgleichen...</source>
        <translation>Synchronise folders...</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Bedienungsanleitung anzeigen...</source>
        <translation>Show user manual...</translation>
    </message>
    <message>
        <source>Über Lumenvia...</source>
        <translation>About Lumenvia...</translation>
    </message>
    <message>
        <source>Zur Playlist hinzufügen</source>
        <translation>Add to playlist</translation>
    </message>
    <message>
        <source>Live anzeigen</source>
        <translation>Show live</translation>
    </message>
    <message>
        <source>Bild leeren</source>
        <translation>Clear picture</translation>
    </message>
    <message>
        <source>Screen-Export</source>
        <translation>Screen export</translation>
    </message>
    <message>
        <source>Bauchbinde EINblenden</source>
        <translation>Show lower third</translation>
    </message>
    <message>
        <source>Inhalt des aktiven Moduls über das laufende Bild legen.</source>
        <translation>Lay the active module&apos;s content over the running picture.</translation>
    </message>
    <message>
        <source>Dateien importieren</source>
        <translation>Import files</translation>
    </message>
    <message>
        <source>%1 von %2 Datei(en) importiert.</source>
        <translation>%1 of %2 file(s) imported.</translation>
    </message>
    <message>
        <source>Ordner importieren</source>
        <translation>Import folder</translation>
    </message>
    <message>
        <source>%1 Datei(en) importiert.</source>
        <translation>%1 file(s) imported.</translation>
    </message>
    <message>
        <source>Kein Bildschirm</source>
        <translation>No screen</translation>
    </message>
    <message>
        <source>LUVO: Anzeige auf %1 aktiv (%2 × %3).</source>
        <translation>Go live: output active on %1 (%2 × %3).</translation>
    </message>
    <message>
        <source>UNLUVO: Hauptbildschirm freigegeben.</source>
        <translation>Release: the main screen is free again.</translation>
    </message>
    <message>
        <source>Zielbildschirm wählen</source>
        <translation>Choose target screen</translation>
    </message>
    <message>
        <source>Auf welchem Bildschirm soll LUVO anzeigen?</source>
        <translation>On which screen should the output go live?</translation>
    </message>
    <message>
        <source>Kein Zielbildschirm verfügbar - LUVO nicht möglich.</source>
        <translation>No target screen available - cannot go live.</translation>
    </message>
    <message>
        <source>Zuerst LUVO (F7) auslösen.</source>
        <translation>Press Go live (F7) first.</translation>
    </message>
    <message>
        <source>Bildschirm &quot;%1&quot; hat die Auflösung gewechselt - Anzeige neu eingepasst (%2 x %3).</source>
        <translation>Screen &quot;%1&quot; changed its resolution - output fitted anew (%2 x %3).</translation>
    </message>
    <message>
        <source>Teilweise fehlgeschlagen</source>
        <translation>Partially failed</translation>
    </message>
    <message>
        <source>%1 Dateien zur Playlist hinzugefügt.</source>
        <translation>%1 files added to the playlist.</translation>
    </message>
    <message>
        <source>Datenbankpfad</source>
        <translation>Database path</translation>
    </message>
    <message>
        <source>Ordner öffnen</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Datenbank zurücksetzen</source>
        <translation>Reset database</translation>
    </message>
    <message>
        <source>Wirklich ALLE Daten löschen (Medienbibliothek, Playlists, Bibelübersetzungen, Einstellungen)?

Datei: %1

Das kann nicht rückgängig gemacht werden.</source>
        <translation>Really delete ALL data (media library, playlists, Bible translations, settings)?

File: %1

This cannot be undone.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Zurücksetzen fehlgeschlagen: %1</source>
        <translation>Reset failed: %1</translation>
    </message>
    <message>
        <source>Datenbank zurückgesetzt.</source>
        <translation>Database reset.</translation>
    </message>
    <message>
        <source>PPTX-Anzeige für &quot;%1&quot; nicht verfügbar - Titel-Platzhalter wird verwendet.</source>
        <translation>PPTX display for &quot;%1&quot; not available - using a title placeholder.</translation>
    </message>
    <message>
        <source>PPTX-Anzeige nicht verfügbar</source>
        <translation>PPTX display not available</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht zur Anzeige vorbereitet werden:

%2</source>
        <translation>&quot;%1&quot; could not be prepared for display:

%2</translation>
    </message>
    <message>
        <source>Designset</source>
        <translation>Design set</translation>
    </message>
    <message>
        <source>
… und %1 weitere</source>
        <translation>
… and %1 more</translation>
    </message>
    <message>
        <source>Bibliotheksprüfung: %1 kleinere Auffälligkeit(en) - siehe Werkzeuge → Bibliothek prüfen.</source>
        <translation>Library check: %1 minor issue(s) - see Tools → Check library.</translation>
    </message>
    <message>
        <source>Ordner nicht erreichbar</source>
        <translation>Folders not reachable</translation>
    </message>
    <message>
        <source>Diese überwachten Ordner sind zurzeit nicht erreichbar:

%1

Solange das so ist, wird nicht geprüft, ob früher eingelesene Dateien fehlen - ein getrenntes Laufwerk sähe sonst aus, als wären alle Dateien verschwunden.</source>
        <translation>These watched folders cannot be reached at the moment:

%1

As long as that is so, there is no check for missing files that were read in earlier - otherwise a disconnected drive would look as if all its files had vanished.</translation>
    </message>
    <message>
        <source>Abgleich: %1 Ordner nicht erreichbar.</source>
        <translation>Sync: %1 folder(s) not reachable.</translation>
    </message>
    <message>
        <source>Neue Dateien gefunden</source>
        <translation>New files found</translation>
    </message>
    <message>
        <source>In den überwachten Ordnern liegen %1 Datei(en), die die Bibliothek noch nicht kennt.

Sie werden nicht kopiert - die Bibliothek merkt sich nur ihren Pfad. Sie landen im Wurzelverzeichnis und lassen sich von dort einsortieren.

Jetzt aufnehmen?</source>
        <translation>The watched folders hold %1 file(s) that the library does not know yet.

They are not copied - the library only remembers their path. They land in the root folder and can be sorted from there.

Add them now?</translation>
    </message>
    <message>
        <source>%1 Datei(en) aufgenommen.</source>
        <translation>%1 file(s) added.</translation>
    </message>
    <message>
        <source>

%1 nicht aufgenommen:
%2</source>
        <translation>

%1 not added:
%2</translation>
    </message>
    <message>
        <source>Ordner abgleichen</source>
        <translation>Synchronise folders</translation>
    </message>
    <message>
        <source>Keine neuen Dateien gefunden. Die Bibliothek ist auf dem Stand der überwachten Ordner.</source>
        <translation>No new files found. The library is up to date with the watched folders.</translation>
    </message>
    <message>
        <source>Dateien fehlen</source>
        <translation>Files missing</translation>
    </message>
    <message>
        <source>%1 früher eingelesene Datei(en) liegen nicht mehr an ihrem Pfad:

%2

Sie wurden möglicherweise verschoben oder gelöscht. Die Einträge jetzt aus der Bibliothek entfernen?

Die Dateien selbst werden dabei nicht angerührt.</source>
        <translation>%1 file(s) read in earlier are no longer at their path:

%2

They may have been moved or deleted. Remove the entries from the library now?

The files themselves are not touched.</translation>
    </message>
    <message>
        <source>%1 Eintrag/Einträge entfernt.</source>
        <translation>%1 entry/entries removed.</translation>
    </message>
    <message>
        <source>Bedienungsanleitung</source>
        <translation>User manual</translation>
    </message>
    <message>
        <source>Flex Text nicht gespeichert</source>
        <translation>Flex Text not saved</translation>
    </message>
    <message>
        <source>Die letzten Änderungen an &quot;%1&quot; konnten nicht gespeichert werden:
%2

Beim Beenden gehen sie verloren. Trotzdem beenden?</source>
        <translation>The latest changes to &quot;%1&quot; could not be saved:
%2

They will be lost when the program ends. Quit anyway?</translation>
    </message>
    <message>
        <source>● Bauchbinde AUSblenden</source>
        <translation>● Hide lower third</translation>
    </message>
    <message>
        <source>Eine Bauchbinde liegt gerade über dem Bild. Drücken blendet sie aus.</source>
        <translation>A lower third is currently over the picture. Press to hide it.</translation>
    </message>
    <message>
        <source>Nichts ausgewählt – die Aktion hatte keine Wirkung.</source>
        <translation>Nothing selected – the action had no effect.</translation>
    </message>
    <message>
        <source>Bauchbinde ausgeblendet – F6 oder Esc erneut leert das Bild.</source>
        <translation>Lower third hidden – F6 or Esc again clears the picture.</translation>
    </message>
    <message>
        <source>Bild geleert – der Beamer zeigt das Standardbild.</source>
        <translation>Picture cleared – the projector shows the standard picture.</translation>
    </message>
    <message>
        <source>Der Beamer ist aus – es gibt kein Bild zu leeren.</source>
        <translation>The projector is off – there is no picture to clear.</translation>
    </message>
    <message>
        <source>Black Screen aktiv - erneut drücken zum Fortsetzen.</source>
        <translation>Black screen on - press again to continue.</translation>
    </message>
    <message>
        <source>Wiedergabe fortgesetzt.</source>
        <translation>Playback continued.</translation>
    </message>
    <message>
        <source>Kein Notfallinhalt markiert (Bibliothek → Rechtsklick → Als Notfallinhalt markieren).</source>
        <translation>No emergency content marked (Library → right click → Mark as emergency content).</translation>
    </message>
    <message>
        <source>Notfallinhalt aktiv - erneut drücken zum Fortsetzen.</source>
        <translation>Emergency content on - press again to continue.</translation>
    </message>
    <message>
        <source>Sanftes Ausblenden wirkt nur bei aktiver Anzeige.</source>
        <translation>Soft fade-out works only while the output is live.</translation>
    </message>
    <message>
        <source>Blende sanft aus (%1 s)...</source>
        <translation>Fading out softly (%1 s)...</translation>
    </message>
    <message>
        <source>Anzeigefenster nicht verfügbar.</source>
        <translation>Output window not available.</translation>
    </message>
    <message>
        <source>Bauchbinde ausgeblendet.</source>
        <translation>Lower third hidden.</translation>
    </message>
    <message>
        <source>Kein Inhalt für die Bauchbinde. Sie füllt sich aus Bibelvers, Liedtext, Vermeldung, Kalendertermin oder Goldenem Vers (dort nur in Stufe 0, solange der ganze Vers steht): dort etwas auswählen, dann %1. Die Binde legt sich über das laufende Bild.</source>
        <translation>No content for the lower third. It is filled from a Bible verse, song text, announcement, appointment or memory verse (there only at step 0, while the whole verse stands): select something there, then %1. The band lies over the running picture.</translation>
    </message>
    <message>
        <source>Bauchbinde eingeblendet - Weiterblättern aktualisiert sie, F10 blendet sie aus.</source>
        <translation>Lower third shown - paging on updates it, F10 hides it.</translation>
    </message>
    <message>
        <source>%1 wurde als Goldener Vers übernommen und liegt bereit.</source>
        <translation>%1 was taken over as memory verse and is ready.</translation>
    </message>
    <message>
        <source>Die automatische Wiedergabe wartet bei Eintrag %1, solange der Beamer zeigt, was Sie live geschaltet haben. ⏭ führt die Playlist fort.</source>
        <translation>Automatic playback waits at entry %1 while the projector shows what you put live. ⏭ continues the playlist.</translation>
    </message>
    <message>
        <source>Die Playlist zeigt jetzt einen Eintrag aus „%1“. Der Reiter „%2“ bleibt offen, solange Sie darin arbeiten.</source>
        <translation>The playlist now shows an entry from “%1”. The “%2” tab stays open while you are working in it.</translation>
    </message>
    <message>
        <source>Die Playlist zeigt jetzt Eintrag %1 „%2“ (%3). Der Reiter „%4“ bleibt unverändert, solange Sie darin arbeiten.</source>
        <translation>The playlist now shows entry %1 “%2” (%3). The “%4” tab stays as it is while you are working in it.</translation>
    </message>
    <message>
        <source>Wettbewerb: %1</source>
        <translation>Competition: %1</translation>
    </message>
    <message>
        <source>Ordner für Screen-Export wählen</source>
        <translation>Choose folder for screen export</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: kein Abbild erzeugt.</source>
        <translation>Export failed: no image was produced.</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: %1 konnte nicht geschrieben werden.</source>
        <translation>Export failed: %1 could not be written.</translation>
    </message>
    <message>
        <source>Export gespeichert: %1 (%2 x %3)</source>
        <translation>Export saved: %1 (%2 x %3)</translation>
    </message>
    <message>
        <source> - Hinweis: bei aktiver Anzeige wird in der laufenden Auflösung exportiert, nicht hochskaliert.</source>
        <translation> - Note: while the output is live, the export uses the running resolution and is not scaled up.</translation>
    </message>
    <message>
        <source>Kein Zielbildschirm verfügbar.</source>
        <translation>No target screen available.</translation>
    </message>
    <message>
        <source>1 Datei zur Playlist hinzugefügt.</source>
        <translation>1 file added to the playlist.</translation>
    </message>
    <message>
        <source>Import unvollständig</source>
        <translation>Import incomplete</translation>
    </message>
    <message>
        <source>%1 von %2 Dateien konnten nicht importiert werden:</source>
        <translation>%1 of %2 files could not be imported:</translation>
    </message>
    <message>
        <source>Bauchbinde: %1</source>
        <translation>Lower third: %1</translation>
    </message>
    <message>
        <source>Notiz nicht gespeichert</source>
        <translation>Note not saved</translation>
    </message>
    <message>
        <source>Die Notiz zu „%1“ konnte nicht gespeichert werden:
%2

Beim Beenden geht sie verloren. Trotzdem beenden?</source>
        <translation>The note on “%1” could not be saved:
%2

It will be lost when you quit. Quit anyway?</translation>
    </message>
    <message>
        <source>Das kann ein Absturz gewesen sein, aber auch ein ausgeschalteter Rechner oder ein Beenden über den Task-Manager. Vor jedem Start legt Lumenvia eine Sicherung der Datenbank an; gelingt das einmal nicht, sagt es das beim Start.

Bitte melden Sie diesen Hinweis, wenn Sie ihn öfter sehen. Er ist der einzige Weg, von einem Absturz überhaupt zu erfahren.</source>
        <translation>This may have been a crash, but also a computer that was switched off or a program ended through the Task Manager. Lumenvia makes a backup of the database before every start; if that ever fails, it says so at the start.

Please report this notice if you see it often. It is the only way to learn about a crash at all.</translation>
    </message>
    <message>
        <source>%1 (%2 Schreibfehler in Folge).</source>
        <translation>%1 (%2 failed writes in a row).</translation>
    </message>
    <message>
        <source>%1 – der Datenträger ist weiterhin voll (%2 Schreibfehler in Folge).</source>
        <translation>%1 – the disk is still full (%2 failed writes in a row).</translation>
    </message>
    <message>
        <source>Aufteilung des Fensters</source>
        <translation>Window layout</translation>
    </message>
    <message>
        <source>Bereinigung des Wiedergabeprotokolls</source>
        <translation>Clean-up of the playback log</translation>
    </message>
    <message>
        <source>Gewählter Bildschirm</source>
        <translation>Chosen screen</translation>
    </message>
    <message>
        <source>Laufprotokoll</source>
        <translation>Run log</translation>
    </message>
    <message>
        <source>Ordner für Screen-Export</source>
        <translation>Folder for the screen export</translation>
    </message>
    <message>
        <source>Reihenfolge der Module</source>
        <translation>Order of the modules</translation>
    </message>
    <message>
        <source>Sammlung des Goldenen Verses „%1“</source>
        <translation>Collection of the memory verse “%1”</translation>
    </message>
    <message>
        <source>Ton ist nicht verfügbar: Das Prüfprogramm „%1“ fehlt oder ist nicht ausführbar. Bilder, Texte und Videos laufen ohne Ton weiter.</source>
        <translation>Sound is not available: the check program “%1” is missing or not executable. Pictures, text and videos go on without sound.</translation>
    </message>
    <message>
        <source>Bauchbinde gekürzt: %1 von %2 Wörtern fehlen, %3 von %4 Einträgen enden mit „…“ – mehr passt in der kleinsten lesbaren Schrift nicht hinein. Ganz zeigt sie den Text mit höherer Binde (Einstellungen › Bauchbinde) oder mit weniger Versen.</source>
        <translation>Lower third shortened: %1 of %2 words are left out, %3 of %4 entries end in “…” – no more fits at the smallest readable size. It shows the whole text with a taller band (Settings › Lower third) or with fewer verses.</translation>
    </message>
    <message>
        <source>● Bauchbinde AUSblenden (gekürzt: −%1 Wörter)</source>
        <translation>● Hide lower third (shortened: −%1 words)</translation>
    </message>
    <message>
        <source>Notfallinhalt: %1</source>
        <translation>Emergency content: %1</translation>
    </message>
    <message>
        <source>Terminübersicht</source>
        <translation>Appointment overview</translation>
    </message>
    <message>
        <source>Fundbüro...</source>
        <translation>Lost and found...</translation>
    </message>
</context>
<context>
    <name>DateisystemBrowserView</name>
    <message>
        <source>Favorit „%1“</source>
        <translation>Favourite “%1”</translation>
    </message>
    <message>
        <source>Keine Auswahl</source>
        <translation>No selection</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Doppelklick auf eine Datei zeigt sie sofort an, ohne Import.</source>
        <translation>Double-click a file to show it at once, without importing it.</translation>
    </message>
    <message>
        <source>Rechtsklick auf einen Ordner startet eine Diashow oder fügt ihn komplett zur Playlist hinzu.</source>
        <translation>Right-click a folder to start a slideshow or to add all of it to the playlist.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>PDF-Dokument</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>Präsentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 × %2 Pixel</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>Vorschau nicht möglich</source>
        <translation>No preview possible</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>%1
%2 anzeigbare Datei(en)</source>
        <translation>%1
%2 displayable file(s)</translation>
    </message>
    <message>
        <source>Diashow starten (%1 Dateien, ohne Import)</source>
        <translation>Start slideshow (%1 files, without importing)</translation>
    </message>
    <message>
        <source>Ordner zur Playlist hinzufügen (%1 Dateien)</source>
        <translation>Add folder to playlist (%1 files)</translation>
    </message>
    <message>
        <source>Zu Favoriten hinzufügen</source>
        <translation>Add to favourites</translation>
    </message>
    <message>
        <source>Diashow starten</source>
        <translation>Start slideshow</translation>
    </message>
    <message>
        <source>Sekunden pro Bild:</source>
        <translation>Seconds per picture:</translation>
    </message>
    <message>
        <source>Favorit</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist bereits als Favorit vorhanden.</source>
        <translation>&quot;%1&quot; is already a favourite.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; existiert nicht mehr.</source>
        <translation>The folder &quot;%1&quot; no longer exists.</translation>
    </message>
    <message>
        <source>Aus Favoriten entfernen</source>
        <translation>Remove from favourites</translation>
    </message>
    <message>
        <source>Wiedergabe läuft</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Die Datei läuft endlos weiter, bis Sie stoppen oder weiterschalten. Solange die Schleife an ist, meldet die Wiedergabe kein Ende - eine Playlist schaltet also nicht automatisch weiter.</source>
        <translation>The file plays on endlessly until you stop or move on. While the loop is on, playback reports no end - so a playlist does not move on by itself.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Lautstärke:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>● Schleife AN</source>
        <translation>● Loop ON</translation>
    </message>
    <message>
        <source>Schleife</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Entfernen des Favoriten</source>
        <translation>Removal of the favourite</translation>
    </message>
</context>
<context>
    <name>Datenart</name>
    <message>
        <source>ein Liederbuch</source>
        <translation>one songbook</translation>
    </message>
    <message numerus="yes">
        <source>%n Liederbücher</source>
        <translation>
            <numerusform>%n songbook</numerusform>
            <numerusform>%n songbooks</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liste der Liederbücher</source>
        <translation>in the list of songbooks</translation>
    </message>
    <message>
        <source>ein Lied</source>
        <translation>one song</translation>
    </message>
    <message numerus="yes">
        <source>%n Lieder</source>
        <translation>
            <numerusform>%n song</numerusform>
            <numerusform>%n songs</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liederliste</source>
        <translation>in the song list</translation>
    </message>
    <message>
        <source>ein Liedabschnitt</source>
        <translation>one song section</translation>
    </message>
    <message numerus="yes">
        <source>%n Liedabschnitte</source>
        <translation>
            <numerusform>%n song section</numerusform>
            <numerusform>%n song sections</numerusform>
        </translation>
    </message>
    <message>
        <source>im Liedtext</source>
        <translation>in the song text</translation>
    </message>
    <message>
        <source>ein Liedtext-Eintrag</source>
        <translation>one song text entry</translation>
    </message>
    <message numerus="yes">
        <source>%n Liedtext-Einträge</source>
        <translation>
            <numerusform>%n song text entry</numerusform>
            <numerusform>%n song text entries</numerusform>
        </translation>
    </message>
    <message>
        <source>in den Playlists</source>
        <translation>in the playlists</translation>
    </message>
    <message>
        <source>eine Bibelübersetzung</source>
        <translation>one Bible translation</translation>
    </message>
    <message numerus="yes">
        <source>%n Bibelübersetzungen</source>
        <translation>
            <numerusform>%n Bible translation</numerusform>
            <numerusform>%n Bible translations</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liste der Bibelübersetzungen</source>
        <translation>in the list of Bible translations</translation>
    </message>
    <message>
        <source>ein Bibelbuch</source>
        <translation>one book of the Bible</translation>
    </message>
    <message numerus="yes">
        <source>%n Bibelbücher</source>
        <translation>
            <numerusform>%n book of the Bible</numerusform>
            <numerusform>%n books of the Bible</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Bibel</source>
        <translation>in the Bible</translation>
    </message>
    <message>
        <source>ein Bibelkapitel</source>
        <translation>one Bible chapter</translation>
    </message>
    <message numerus="yes">
        <source>%n Bibelkapitel</source>
        <translation>
            <numerusform>%n Bible chapter</numerusform>
            <numerusform>%n Bible chapters</numerusform>
        </translation>
    </message>
    <message>
        <source>ein Bibelvers</source>
        <translation>one Bible verse</translation>
    </message>
    <message numerus="yes">
        <source>%n Bibelverse</source>
        <translation>
            <numerusform>%n Bible verse</numerusform>
            <numerusform>%n Bible verses</numerusform>
        </translation>
    </message>
    <message>
        <source>ein Bibeltext-Eintrag</source>
        <translation>one Bible text entry</translation>
    </message>
    <message numerus="yes">
        <source>%n Bibeltext-Einträge</source>
        <translation>
            <numerusform>%n Bible text entry</numerusform>
            <numerusform>%n Bible text entries</numerusform>
        </translation>
    </message>
    <message>
        <source>ein Kalender-Eintrag</source>
        <translation>one calendar entry</translation>
    </message>
    <message numerus="yes">
        <source>%n Kalender-Einträge</source>
        <translation>
            <numerusform>%n calendar entry</numerusform>
            <numerusform>%n calendar entries</numerusform>
        </translation>
    </message>
    <message>
        <source>eine Merkvers-Sammlung</source>
        <translation>one memory verse collection</translation>
    </message>
    <message numerus="yes">
        <source>%n Merkvers-Sammlungen</source>
        <translation>
            <numerusform>%n memory verse collection</numerusform>
            <numerusform>%n memory verse collections</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liste der Merkvers-Sammlungen</source>
        <translation>in the list of memory verse collections</translation>
    </message>
    <message>
        <source>eine Vermeldung</source>
        <translation>one announcement</translation>
    </message>
    <message numerus="yes">
        <source>%n Vermeldungen</source>
        <translation>
            <numerusform>%n announcement</numerusform>
            <numerusform>%n announcements</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liste der Vermeldungen</source>
        <translation>in the list of announcements</translation>
    </message>
    <message>
        <source>ein Termin</source>
        <translation>one appointment</translation>
    </message>
    <message numerus="yes">
        <source>%n Termine</source>
        <translation>
            <numerusform>%n appointment</numerusform>
            <numerusform>%n appointments</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Terminliste</source>
        <translation>in the appointment list</translation>
    </message>
    <message>
        <source>eine Live-Quelle</source>
        <translation>one live source</translation>
    </message>
    <message numerus="yes">
        <source>%n Live-Quellen</source>
        <translation>
            <numerusform>%n live source</numerusform>
            <numerusform>%n live sources</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liste der Live-Quellen</source>
        <translation>in the list of live sources</translation>
    </message>
    <message>
        <source>ein Bibliotheksordner</source>
        <translation>one library folder</translation>
    </message>
    <message numerus="yes">
        <source>%n Bibliotheksordner</source>
        <translation>
            <numerusform>%n library folder</numerusform>
            <numerusform>%n library folders</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Medienbibliothek</source>
        <translation>in the media library</translation>
    </message>
    <message>
        <source>ein Medium (Bild, Video, Ton oder Dokument)</source>
        <translation>one media item (picture, video, sound or document)</translation>
    </message>
    <message numerus="yes">
        <source>%n Medien (Bilder, Videos, Töne, Dokumente)</source>
        <translation>
            <numerusform>%n media item (pictures, videos, sounds, documents)</numerusform>
            <numerusform>%n media items (pictures, videos, sounds, documents)</numerusform>
        </translation>
    </message>
    <message>
        <source>eine Inhaltsgruppe</source>
        <translation>one content group</translation>
    </message>
    <message numerus="yes">
        <source>%n Inhaltsgruppen</source>
        <translation>
            <numerusform>%n content group</numerusform>
            <numerusform>%n content groups</numerusform>
        </translation>
    </message>
    <message>
        <source>eine Schlagwort-Zuordnung</source>
        <translation>one keyword assignment</translation>
    </message>
    <message numerus="yes">
        <source>%n Schlagwort-Zuordnungen</source>
        <translation>
            <numerusform>%n keyword assignment</numerusform>
            <numerusform>%n keyword assignments</numerusform>
        </translation>
    </message>
    <message>
        <source>bei den Medien</source>
        <translation>with the media</translation>
    </message>
    <message>
        <source>eine Gruppen-Zuordnung</source>
        <translation>one group assignment</translation>
    </message>
    <message numerus="yes">
        <source>%n Gruppen-Zuordnungen</source>
        <translation>
            <numerusform>%n group assignment</numerusform>
            <numerusform>%n group assignments</numerusform>
        </translation>
    </message>
    <message>
        <source>ein überwachter Ordner</source>
        <translation>one watched folder</translation>
    </message>
    <message numerus="yes">
        <source>%n überwachte Ordner</source>
        <translation>
            <numerusform>%n watched folder</numerusform>
            <numerusform>%n watched folders</numerusform>
        </translation>
    </message>
    <message>
        <source>ein Favorit</source>
        <translation>one favourite</translation>
    </message>
    <message numerus="yes">
        <source>%n Favoriten</source>
        <translation>
            <numerusform>%n favourite</numerusform>
            <numerusform>%n favourites</numerusform>
        </translation>
    </message>
    <message>
        <source>in den Favoriten</source>
        <translation>in the favourites</translation>
    </message>
    <message>
        <source>ein Schlagwort</source>
        <translation>one keyword</translation>
    </message>
    <message numerus="yes">
        <source>%n Schlagwörter</source>
        <translation>
            <numerusform>%n keyword</numerusform>
            <numerusform>%n keywords</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Schlagwortliste</source>
        <translation>in the keyword list</translation>
    </message>
    <message>
        <source>eine Playlist</source>
        <translation>one playlist</translation>
    </message>
    <message numerus="yes">
        <source>%n Playlists</source>
        <translation>
            <numerusform>%n playlist</numerusform>
            <numerusform>%n playlists</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liste der Playlists</source>
        <translation>in the list of playlists</translation>
    </message>
    <message>
        <source>ein Playlist-Eintrag</source>
        <translation>one playlist entry</translation>
    </message>
    <message numerus="yes">
        <source>%n Playlist-Einträge</source>
        <translation>
            <numerusform>%n playlist entry</numerusform>
            <numerusform>%n playlist entries</numerusform>
        </translation>
    </message>
    <message>
        <source>ein Zeiteintrag</source>
        <translation>one time entry</translation>
    </message>
    <message numerus="yes">
        <source>%n Zeiteinträge</source>
        <translation>
            <numerusform>%n time entry</numerusform>
            <numerusform>%n time entries</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liste der Zeiteinträge</source>
        <translation>in the list of time entries</translation>
    </message>
    <message>
        <source>ein Wettbewerb</source>
        <translation>one competition</translation>
    </message>
    <message numerus="yes">
        <source>%n Wettbewerbe</source>
        <translation>
            <numerusform>%n competition</numerusform>
            <numerusform>%n competitions</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liste der Wettbewerbe</source>
        <translation>in the list of competitions</translation>
    </message>
    <message>
        <source>ein Wettbewerbsteam</source>
        <translation>one competition team</translation>
    </message>
    <message numerus="yes">
        <source>%n Wettbewerbsteams</source>
        <translation>
            <numerusform>%n competition team</numerusform>
            <numerusform>%n competition teams</numerusform>
        </translation>
    </message>
    <message>
        <source>in den Wettbewerben</source>
        <translation>in the competitions</translation>
    </message>
    <message>
        <source>eine Wettbewerbsaufgabe</source>
        <translation>one competition task</translation>
    </message>
    <message numerus="yes">
        <source>%n Wettbewerbsaufgaben</source>
        <translation>
            <numerusform>%n competition task</numerusform>
            <numerusform>%n competition tasks</numerusform>
        </translation>
    </message>
    <message>
        <source>eine Einstellung</source>
        <translation>one setting</translation>
    </message>
    <message numerus="yes">
        <source>%n Einstellungen</source>
        <translation>
            <numerusform>%n setting</numerusform>
            <numerusform>%n settings</numerusform>
        </translation>
    </message>
    <message>
        <source>in den Einstellungen</source>
        <translation>in the settings</translation>
    </message>
    <message>
        <source>eine Tastenbelegung</source>
        <translation>one key binding</translation>
    </message>
    <message numerus="yes">
        <source>%n Tastenbelegungen</source>
        <translation>
            <numerusform>%n key binding</numerusform>
            <numerusform>%n key bindings</numerusform>
        </translation>
    </message>
    <message>
        <source>ein Eintrag des Wiedergabeprotokolls</source>
        <translation>one entry of the playback log</translation>
    </message>
    <message numerus="yes">
        <source>%n Einträge des Wiedergabeprotokolls</source>
        <translation>
            <numerusform>%n entry of the playback log</numerusform>
            <numerusform>%n entries of the playback log</numerusform>
        </translation>
    </message>
    <message>
        <source>im Wiedergabeprotokoll</source>
        <translation>in the playback log</translation>
    </message>
    <message>
        <source>ein weiterer Datensatz</source>
        <translation>one other record</translation>
    </message>
    <message numerus="yes">
        <source>%n weitere Datensätze</source>
        <translation>
            <numerusform>%n other record</numerusform>
            <numerusform>%n other records</numerusform>
        </translation>
    </message>
    <message>
        <source>unter den übrigen Daten (Zähler, Suchdaten, Zustand des Programms)</source>
        <translation>among the other data (counters, search data, the program's state)</translation>
    </message>
</context>
<context>
    <name>Dekodierbarkeit</name>
    <message>
        <source>Für das Bild (%1) und den Ton (%2) gibt es auf diesem Rechner keinen Decoder.</source>
        <translation>This computer has no decoder for the picture (%1) and the sound (%2).</translation>
    </message>
    <message>
        <source>Für das Bild (%1) gibt es auf diesem Rechner keinen Decoder.</source>
        <translation>This computer has no decoder for the picture (%1).</translation>
    </message>
    <message>
        <source>Für den Ton (%1) gibt es auf diesem Rechner keinen Decoder.</source>
        <translation>This computer has no decoder for the sound (%1).</translation>
    </message>
    <message>
        <source>Die Datei fehlt oder ist nicht lesbar.</source>
        <translation>The file is missing or cannot be read.</translation>
    </message>
    <message>
        <source>Keine Antwort innerhalb von %1 s.</source>
        <translation>No answer within %1 s.</translation>
    </message>
    <message>
        <source>unbekanntes Format „%1“</source>
        <translation>unknown format “%1”</translation>
    </message>
    <message>
        <source>Die Prüfung wurde abgebrochen.</source>
        <translation>The check was cancelled.</translation>
    </message>
    <message>
        <source>das Medienframework kann die Datei nicht lesen</source>
        <translation>the media framework cannot read the file</translation>
    </message>
    <message>
        <source>die Datei fehlt oder lässt sich nicht lesen</source>
        <translation>the file is missing or cannot be read</translation>
    </message>
    <message>
        <source>auf diesem Rechner gibt es keinen passenden Decoder</source>
        <translation>there is no suitable decoder on this computer</translation>
    </message>
    <message>
        <source>die Datei ist verschlüsselt</source>
        <translation>the file is encrypted</translation>
    </message>
    <message>
        <source>Bild oder Ton lassen sich nicht dekodieren</source>
        <translation>the picture or the sound cannot be decoded</translation>
    </message>
    <message>
        <source>die Art der Datei ist nicht zu erkennen</source>
        <translation>the kind of file cannot be recognised</translation>
    </message>
    <message>
        <source>kein abspielbares Bild und kein abspielbarer Ton</source>
        <translation>no picture and no sound that can be played</translation>
    </message>
</context>
<context>
    <name>DesignsetAuswahl</name>
    <message>
        <source>Hell</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dunkel</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Ausgabe-Design (Designsets)</source>
        <translation>Output design (design sets)</translation>
    </message>
    <message>
        <source>Importieren…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Liest ein Designset-Paket (&quot;.lumenviadesign&quot;) oder eine Designmap (&quot;designmap.json&quot;) ein.</source>
        <translation>Reads a design-set package (&quot;.lumenviadesign&quot;) or a design map (&quot;designmap.json&quot;).</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Ein Designset legt Schrift, Farben und Formen für Vermeldungen, Termine und Countdown zugleich fest; der Wettbewerb behält seine eigene Darstellung. Solange ein Set gewählt ist, gelten dessen Werte statt der Darstellungseinstellungen dieser Module – die bleiben gespeichert und gelten wieder mit „Klassisch“.</source>
        <translation>A design set sets fonts, colours and shapes for announcements, appointments and the countdown at once; the competition keeps its own look. While a set is chosen, its values apply instead of the display settings of these modules – those stay stored and apply again with “Classic”.</translation>
    </message>
    <message>
        <source>Designset:</source>
        <translation>Design set:</translation>
    </message>
    <message>
        <source>Stimmung:</source>
        <translation>Mood:</translation>
    </message>
    <message>
        <source>Klassisch (bisherige Darstellung)</source>
        <translation>Classic (previous look)</translation>
    </message>
    <message>
        <source>%1 (nicht mehr vorhanden)</source>
        <translation>%1 (no longer present)</translation>
    </message>
    <message>
        <source>Klassische Darstellung – wie unter den einzelnen Modulen eingestellt.</source>
        <translation>Classic look – as set for the individual modules.</translation>
    </message>
    <message>
        <source>Dieses Designset ist nicht mehr vorhanden.</source>
        <translation>This design set no longer exists.</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Jugendgottesdienst</source>
        <translation>Youth service</translation>
    </message>
    <message>
        <source>Gemeindesaal</source>
        <translation>Church hall</translation>
    </message>
    <message>
        <source>Mit Lobpreisband, Snacks und offenem Ende.</source>
        <translation>With worship band, snacks and an open end.</translation>
    </message>
    <message>
        <source>Version %1 · Herkunft: %2</source>
        <translation>Version %1 · Origin: %2</translation>
    </message>
    <message>
        <source>Designset importieren</source>
        <translation>Import design set</translation>
    </message>
    <message>
        <source>Designset (*.%1 designmap.json);;Designset-Paket (*.%1);;Designmap (designmap.json)</source>
        <translation>Design set (*.%1 designmap.json);;Design-set package (*.%1);;Design map (designmap.json)</translation>
    </message>
    <message>
        <source>Das Designset „%1“ (Version %2) ist schon vorhanden. Durch die Fassung aus der Datei (Version %3) ersetzen?</source>
        <translation>The design set “%1” (version %2) already exists. Replace it with the one from the file (version %3)?</translation>
    </message>
    <message>
        <source>Designset entfernen</source>
        <translation>Remove design set</translation>
    </message>
    <message>
        <source>Das Designset „%1“ aus Lumenvia entfernen? Die Ausgabe zeigt danach die klassische Darstellung. Die Paketdatei, aus der es importiert wurde, bleibt unberührt.</source>
        <translation>Remove the design set “%1” from Lumenvia? The output then shows the classic look. The package file it was imported from stays untouched.</translation>
    </message>
</context>
<context>
    <name>Designsets</name>
    <message>
        <source>Die Designmap ist kein gültiges JSON (%1).</source>
        <translation>The design map is not valid JSON (%1).</translation>
    </message>
    <message>
        <source>Die Designmap hat keine gültige Kennung (&quot;id&quot;: Kleinbuchstaben, Ziffern, - und _).</source>
        <translation>The design map has no valid identifier (&quot;id&quot;: lower-case letters, digits, - and _).</translation>
    </message>
    <message>
        <source>Farbe &quot;%1&quot; ist keine Farbe im Format #RRGGBB.</source>
        <translation>Colour &quot;%1&quot; is not a colour in the format #RRGGBB.</translation>
    </message>
    <message>
        <source>Die Designmap &quot;%1&quot; hat keine Stimmung (hell oder dunkel).</source>
        <translation>The design map &quot;%1&quot; has no mood (light or dark).</translation>
    </message>
    <message>
        <source>Unzulässiger Pfad für eine Schriftdatei: %1</source>
        <translation>Invalid path for a font file: %1</translation>
    </message>
    <message>
        <source>Unzulässiger Pfad für ein Logo: %1</source>
        <translation>Invalid path for a logo: %1</translation>
    </message>
    <message>
        <source>Kein Designset.</source>
        <translation>No design set.</translation>
    </message>
    <message>
        <source>Die Stimmung &quot;%1&quot; von &quot;%2&quot; nennt keinen Grund oder keine Textfarbe.</source>
        <translation>The mood &quot;%1&quot; of &quot;%2&quot; names no background or no text colour.</translation>
    </message>
    <message>
        <source>Text auf dem Grund</source>
        <translation>Text on the background</translation>
    </message>
    <message>
        <source>Text auf Flächen</source>
        <translation>Text on surfaces</translation>
    </message>
    <message>
        <source>Zweittext auf dem Grund</source>
        <translation>Secondary text on the background</translation>
    </message>
    <message>
        <source>Nebentext auf dem Grund</source>
        <translation>Minor text on the background</translation>
    </message>
    <message>
        <source>Betonte Farbe auf dem Grund</source>
        <translation>Emphasis colour on the background</translation>
    </message>
    <message>
        <source>Warnfarbe auf dem Grund</source>
        <translation>Warning colour on the background</translation>
    </message>
    <message>
        <source>%1: Kontrast %2 : 1 (empfohlen mindestens %3 : 1)</source>
        <translation>%1: contrast %2 : 1 (recommended at least %3 : 1)</translation>
    </message>
    <message>
        <source>Schriftgewicht unter 400 - dünne Schrift franst auf dem Beamer leicht aus.</source>
        <translation>Font weight below 400 - thin type easily frays on the projector.</translation>
    </message>
    <message>
        <source>Schriftdatei fehlt: %1 - es wird eine Systemschrift verwendet.</source>
        <translation>Font file missing: %1 - a system font is used.</translation>
    </message>
    <message>
        <source>Im Ordner liegt keine designmap.json: %1</source>
        <translation>The folder contains no designmap.json: %1</translation>
    </message>
    <message>
        <source>Kein Designset gewählt.</source>
        <translation>No design set chosen.</translation>
    </message>
    <message>
        <source>Ordner und Kennung des Sets passen nicht zusammen: %1</source>
        <translation>Folder and identifier of the set do not match: %1</translation>
    </message>
    <message>
        <source>Das Set konnte nicht vollständig entfernt werden: %1</source>
        <translation>The set could not be removed completely: %1</translation>
    </message>
    <message>
        <source>Datei nicht lesbar: %1</source>
        <translation>File not readable: %1</translation>
    </message>
    <message>
        <source>Das ist kein Designset-Paket: %1</source>
        <translation>This is not a design-set package: %1</translation>
    </message>
    <message>
        <source>Paket nicht lesbar: %1</source>
        <translation>Package not readable: %1</translation>
    </message>
    <message>
        <source>Das ist kein Designset-Paket (Kennung fehlt): %1</source>
        <translation>This is not a design-set package (identifier missing): %1</translation>
    </message>
    <message>
        <source>Das ist kein Designset-Paket (fremde Kennung &quot;%1&quot;).</source>
        <translation>This is not a design-set package (foreign identifier &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Das Paket stammt aus einer neueren Programmfassung (Format %1). Bitte Lumenvia aktualisieren.</source>
        <translation>The package comes from a newer program version (format %1). Please update Lumenvia.</translation>
    </message>
    <message>
        <source>Im Paket fehlt die designmap.json.</source>
        <translation>The package has no designmap.json.</translation>
    </message>
    <message>
        <source>Das Paket ist zu groß.</source>
        <translation>The package is too large.</translation>
    </message>
    <message>
        <source>Das Paket enthält einen unzulässigen Pfad: %1</source>
        <translation>The package contains an invalid path: %1</translation>
    </message>
    <message>
        <source>Ordner konnte nicht angelegt werden: %1</source>
        <translation>Folder could not be created: %1</translation>
    </message>
    <message>
        <source>Datei konnte nicht geschrieben werden: %1</source>
        <translation>File could not be written: %1</translation>
    </message>
    <message>
        <source>Datei zu groß für ein Designset: %1</source>
        <translation>File too large for a design set: %1</translation>
    </message>
    <message>
        <source>Das Designset ist zu groß (höchstens %1 Dateien, %2 MB).</source>
        <translation>The design set is too large (at most %1 files, %2 MB).</translation>
    </message>
    <message>
        <source>Paket konnte nicht geschrieben werden: %1</source>
        <translation>Package could not be written: %1</translation>
    </message>
    <message>
        <source>Datei konnte nicht kopiert werden: %1</source>
        <translation>File could not be copied: %1</translation>
    </message>
    <message>
        <source>Nicht gefunden: %1</source>
        <translation>Not found: %1</translation>
    </message>
    <message>
        <source>Ablage für Designsets nicht beschreibbar: %1</source>
        <translation>Design-set storage not writable: %1</translation>
    </message>
    <message>
        <source>Das vorhandene Set &quot;%1&quot; konnte nicht ersetzt werden (Datei in Benutzung?).</source>
        <translation>The existing set &quot;%1&quot; could not be replaced (file in use?).</translation>
    </message>
    <message>
        <source>Das Set konnte nicht abgelegt werden: %1</source>
        <translation>The set could not be stored: %1</translation>
    </message>
    <message>
        <source>Ein eigenes Designset mit der Kennung „%1“ ist schon vorhanden und bleibt erhalten.</source>
        <translation>A design set of your own with the identifier “%1” already exists and is kept.</translation>
    </message>
    <message>
        <source>kein JSON-Objekt</source>
        <translation>no JSON object</translation>
    </message>
    <message>
        <source>Die Liste der eingespielten Beispiel-Designsets konnte nicht gespeichert werden (%1): %2</source>
        <translation>The list of installed example design sets could not be saved (%1): %2</translation>
    </message>
</context>
<context>
    <name>DisplayWindow</name>
    <message>
        <source>Die Wiedergabe brach ab.</source>
        <translation>Playback broke off.</translation>
    </message>
    <message>
        <source>%1 Auch der zweite Versuch ist gescheitert.</source>
        <translation>%1 The second attempt failed as well.</translation>
    </message>
    <message>
        <source>Nach %1 Sekunden ist noch kein Videobild da.</source>
        <translation>No video picture after %1 seconds.</translation>
    </message>
    <message>
        <source>Die Medienwiedergabe antwortet nicht.</source>
        <translation>Media playback does not respond.</translation>
    </message>
    <message>
        <source>Ton ist nicht verfügbar: Das Audiogerät antwortet nicht.</source>
        <translation>Sound is not available: the audio device does not respond.</translation>
    </message>
    <message>
        <source>Ton ist nicht verfügbar: Es wurde kein Audiogerät gefunden.</source>
        <translation>Sound is not available: no audio device was found.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht abgespielt werden.</source>
        <translation>The file cannot be played.</translation>
    </message>
    <message>
        <source>Die Datei fehlt, ist nicht lesbar oder beschädigt.</source>
        <translation>The file is missing, unreadable or damaged.</translation>
    </message>
    <message>
        <source>Das Format wird nicht unterstützt oder die Datei ist beschädigt.</source>
        <translation>The format is not supported or the file is damaged.</translation>
    </message>
    <message>
        <source>Kein Zugriff auf die Datei.</source>
        <translation>No access to the file.</translation>
    </message>
    <message>
        <source>Die Wiedergabe ist fehlgeschlagen.</source>
        <translation>Playback failed.</translation>
    </message>
    <message>
        <source>Anzeigefenster lag nach dem Wechsel auf &quot;%1&quot; bei %2x%3+%4+%5 statt %6x%7+%8+%9 (Nachkontrolle %10) - korrigiert.</source>
        <translation>Output window was at %2x%3+%4+%5 instead of %6x%7+%8+%9 after moving to &quot;%1&quot; (check %10) - corrected.</translation>
    </message>
    <message>
        <source>… und ein weiterer Termin</source>
        <translation>… and one more event</translation>
    </message>
    <message>
        <source>… und %1 weitere Termine</source>
        <translation>… and %1 more events</translation>
    </message>
    <message>
        <source>Nächste Termine</source>
        <translation>Upcoming events</translation>
    </message>
    <message>
        <source>Keine anstehenden Termine</source>
        <translation>No upcoming events</translation>
    </message>
    <message>
        <source>+ %1 weitere Termine</source>
        <translation>+ %1 more events</translation>
    </message>
    <message>
        <source>+ ein weiterer Termin</source>
        <translation>+ one more event</translation>
    </message>
    <message>
        <source>ganztägig</source>
        <translation>all day</translation>
    </message>
    <message>
        <source>Ohne Kategorie</source>
        <translation>Without category</translation>
    </message>
    <message>
        <source>Gerät ist nicht angeschlossen.</source>
        <translation>Device is not connected.</translation>
    </message>
    <message>
        <source>Kamera konnte nicht gestartet werden.</source>
        <translation>The camera could not be started.</translation>
    </message>
    <message>
        <source>%1 - %2 Uhr</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Ton ist nicht verfügbar: Das Prüfprogramm „%1“ fehlt oder ist nicht ausführbar.</source>
        <translation>Sound is not available: the check program “%1” is missing or not executable.</translation>
    </message>
    <message>
        <source>„%1“ endete nach %2 s, vor seiner angekündigten Länge von %3 s: die Datei ist wohl unvollständig.</source>
        <translation>“%1” ended after %2 s, before its announced length of %3 s: the file is probably incomplete.</translation>
    </message>
</context>
<context>
    <name>EinstellungenDialog</name>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Bauchbinde</source>
        <translation>Lower third</translation>
    </message>
    <message>
        <source>Screen-Export</source>
        <translation>Screen export</translation>
    </message>
    <message>
        <source>Tastenkombinationen</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Bibeltext</source>
        <translation>Bible text</translation>
    </message>
    <message>
        <source>Liedtext</source>
        <translation>Song text</translation>
    </message>
    <message>
        <source>Vermeldungen</source>
        <translation>Announcements</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Goldener Vers</source>
        <translation>Memory verse</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Aufnahme</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Bibliothek und Daten</source>
        <translation>Library and data</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Weitere</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Eine geänderte Sprache wird erst nach einem Neustart der Anwendung wirksam.</source>
        <translation>A changed language takes effect only after the application is restarted.</translation>
    </message>
    <message>
        <source>Erscheinungsbild</source>
        <translation>Look</translation>
    </message>
    <message>
        <source>Erscheinungsbild:</source>
        <translation>Look:</translation>
    </message>
    <message>
        <source>Betrifft nur die Steuerzentrale, nicht die Beamer-Anzeige.</source>
        <translation>Affects only the control window, not the projector output.</translation>
    </message>
    <message>
        <source>Digitale Uhr im Vorschau- und Steuerbereich anzeigen</source>
        <translation>Show the digital clock in the preview and control area</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Bei neun Modulen und einem Fenster von 1200 px sind oben nur drei Reiter zu sehen, der Rest liegt hinter Blätterpfeilen. Seitlich sind alle neun sichtbar.</source>
        <translation>With nine modules and a window 1200 px wide, only three tabs are visible at the top; the rest lie behind scroll arrows. At the side all nine are visible.</translation>
    </message>
    <message>
        <source>Modulreiter:</source>
        <translation>Module tabs:</translation>
    </message>
    <message>
        <source>Symbol und Text</source>
        <translation>Symbol and text</translation>
    </message>
    <message>
        <source>Nur Symbole</source>
        <translation>Symbols only</translation>
    </message>
    <message>
        <source>Nur Text</source>
        <translation>Text only</translation>
    </message>
    <message>
        <source>Gemessen: „Nur Symbole&quot; spart weniger, als man denkt (702 statt 994 px) — die Lage bringt mehr. Der Name eines Reiters steht in jeder Darstellung im Hilfstext.</source>
        <translation>Measured: “Symbols only” saves less than one might think (702 instead of 994 px) — the position gains more. A tab&apos;s name is always in its tooltip.</translation>
    </message>
    <message>
        <source>Reiter zeigen:</source>
        <translation>Tabs show:</translation>
    </message>
    <message>
        <source>Kompakte Abstände (für 1920×1080 und kleiner)</source>
        <translation>Compact spacing (for 1920×1080 and smaller)</translation>
    </message>
    <message>
        <source>Verkleinert Ränder und Abstände, NICHT die Bedienelemente — die müssen im Halbdunkel getroffen werden. Absichtlich randlose Bereiche bleiben randlos.</source>
        <translation>Reduces margins and spacing, NOT the controls — those must still be hit in the half-dark. Areas without margins on purpose stay that way.</translation>
    </message>
    <message>
        <source>Zielbildschirm</source>
        <translation>Target screen</translation>
    </message>
    <message>
        <source>Automatisch merken</source>
        <translation>Remember automatically</translation>
    </message>
    <message>
        <source>Bei jedem Start abfragen</source>
        <translation>Ask at every start</translation>
    </message>
    <message>
        <source>Verhalten beim Start:</source>
        <translation>At start-up:</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Live-Quelle anzeigen</source>
        <translation>Show live source</translation>
    </message>
    <message>
        <source>Blendet den Reiter „Live-Quelle&quot; in der Steuerzentrale aus. Kamera- und HDMI-Quellen bleiben gespeichert.</source>
        <translation>Hides the “Live source” tab in the control window. Camera and HDMI sources stay stored.</translation>
    </message>
    <message>
        <source>Wettbewerb anzeigen</source>
        <translation>Show competition</translation>
    </message>
    <message>
        <source>Blendet den Reiter „Wettbewerb&quot; in der Steuerzentrale aus. Angelegte Wettbewerbe bleiben gespeichert.</source>
        <translation>Hides the “Competition” tab in the control window. Competitions already created stay stored.</translation>
    </message>
    <message>
        <source>Countdown anzeigen</source>
        <translation>Show countdown</translation>
    </message>
    <message>
        <source>Blendet den Reiter „Zeit&quot; in der Steuerzentrale aus – und mit ihm den Bereich „Zeit&quot; unter „Darstellung&quot;. Die dort eingestellten Werte bleiben gespeichert und sind beim Einblenden wieder da.</source>
        <translation>Hides the “Time” tab in the control window – and with it the “Time” area under “Appearance”. The values set there stay stored and are back when it is shown again.</translation>
    </message>
    <message>
        <source>Ein ausgeblendetes Modul verschwindet aus der Reiterleiste. Bereits vorhandene Playlist-Einträge dieser Art bleiben sichtbar, werden aber durchgestrichen dargestellt und bei der Wiedergabe übersprungen – sie verschwinden also nicht unbemerkt.</source>
        <translation>A hidden module disappears from the tab bar. Existing playlist entries of that kind stay visible but are shown struck through and skipped during playback – so they never vanish unnoticed.</translation>
    </message>
    <message>
        <source>Wird der Countdown ausgeblendet, verschwindet auch sein Bereich unter „Darstellung&quot; – erst nach dem nächsten Öffnen dieses Dialogs.</source>
        <translation>When the countdown is hidden, its area under “Appearance” disappears as well – only after this dialog is next opened.</translation>
    </message>
    <message>
        <source>Die übrigen Module lassen sich noch nicht ausblenden: Sie hängen an weiteren Stellen – eigener Einstellungsbereich, Menüeintrag, Tastenkombinationen oder Verweise aus anderen Modulen.</source>
        <translation>The other modules cannot be hidden yet: they are tied to other places – their own settings area, a menu entry, key bindings or references from other modules.</translation>
    </message>
    <message>
        <source>Neustart erforderlich</source>
        <translation>Restart required</translation>
    </message>
    <message>
        <source>Die neue Sprache wird erst nach einem Neustart der Anwendung wirksam.</source>
        <translation>The new language takes effect only after the application is restarted.</translation>
    </message>
    <message>
        <source>Ordner automatisch einlesen</source>
        <translation>Read folders automatically</translation>
    </message>
    <message>
        <source>Diese Ordner werden nach neuen Mediendateien durchsucht – auf Knopfdruck über Werkzeuge → Ordner abgleichen, und auf Wunsch bei jedem Programmstart. Unterordner werden mitdurchsucht.

Die Dateien werden NICHT kopiert: Die Bibliothek merkt sich ihren Pfad, sie bleiben liegen, wo sie sind. Neu gefundene Dateien landen im Wurzelverzeichnis der Bibliothek und lassen sich von dort in Ordner einsortieren.

Fehlt eine früher eingelesene Datei, wird das gemeldet und nachgefragt – entfernt wird nie von selbst.</source>
        <translation>These folders are searched for new media files – on demand through Tools → Sync folders, and if wished at every program start. Subfolders are searched too.

The files are NOT copied: the library remembers their path, they stay where they are. Newly found files land in the root of the library and can be sorted into folders from there.

If a file read earlier is missing, this is reported and you are asked – nothing is ever removed on its own.</translation>
    </message>
    <message>
        <source>Ordner hinzufügen...</source>
        <translation>Add folder...</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Beim Programmstart abgleichen</source>
        <translation>Sync at program start</translation>
    </message>
    <message>
        <source>Bibliothek prüfen</source>
        <translation>Check library</translation>
    </message>
    <message>
        <source>Bibliothek bei jedem Programmstart prüfen</source>
        <translation>Check the library at every program start</translation>
    </message>
    <message>
        <source>Prüft, ob alle Mediendateien noch vorhanden und unverändert sind. Gemessen dauert das rund 8 Millisekunden bei 3000 Dateien. Gemeldet wird nur, wenn etwas gefunden wurde.</source>
        <translation>Checks whether all media files are still present and unchanged. Measured, this takes about 8 milliseconds for 3000 files. A report appears only when something was found.</translation>
    </message>
    <message>
        <source>Die vollständige Prüfung lässt sich jederzeit über Werkzeuge → Bibliothek prüfen aufrufen.</source>
        <translation>The full check can be started at any time through Tools → Check library.</translation>
    </message>
    <message>
        <source>PowerPoint-Dateien (.pptx)</source>
        <translation>PowerPoint files (.pptx)</translation>
    </message>
    <message>
        <source>LibreOffice wurde NICHT gefunden. PPTX-Dateien lassen sich deshalb nicht importieren und nicht anzeigen.

Lumenvia wandelt eine PPTX beim Import mit LibreOffice in eine PDF um und zeigt diese an — ein eigener PowerPoint-Betrachter ist nicht enthalten. LibreOffice ist kostenlos (https://www.libreoffice.org); nach der Installation genügt es, diesen Dialog erneut zu öffnen.

Alle anderen Formate — PDF, Bilder, Videos, Ton — brauchen LibreOffice nicht.</source>
        <translation>LibreOffice was NOT found. PPTX files therefore cannot be imported or shown.

Lumenvia converts a PPTX into a PDF with LibreOffice when importing and shows that — there is no PowerPoint viewer of its own. LibreOffice is free (https://www.libreoffice.org); after installing it, opening this dialog again is enough.

All other formats — PDF, pictures, videos, sound — do not need LibreOffice.</translation>
    </message>
    <message>
        <source>LibreOffice gefunden: %1

PPTX-Dateien werden beim Import damit in eine PDF gewandelt und als solche angezeigt.</source>
        <translation>LibreOffice found: %1

PPTX files are converted into a PDF with it when imported and shown as such.</translation>
    </message>
    <message>
        <source>Testphase</source>
        <translation>Trial phase</translation>
    </message>
    <message>
        <source>Werkzeuge für die Testphase. &quot;Datenbank zurücksetzen&quot; löscht ALLES - Medienbibliothek, Playlists, Bibelübersetzungen und Einstellungen - und lässt sich nicht rückgängig machen. Vor dem Öffnen der Datenbank wird zwar automatisch eine Sicherung angelegt, aber verlassen Sie sich nicht darauf: Der Dialog fragt aus gutem Grund noch einmal nach.</source>
        <translation>Tools for the trial phase. &quot;Reset database&quot; deletes EVERYTHING - media library, playlists, Bible translations and settings - and cannot be undone. A backup is made automatically before the database is opened, but do not rely on it: the dialog asks once more for good reason.</translation>
    </message>
    <message>
        <source>Datenbankpfad anzeigen...</source>
        <translation>Show database path...</translation>
    </message>
    <message>
        <source>Datenbank zurücksetzen...</source>
        <translation>Reset database...</translation>
    </message>
    <message>
        <source>Was im Betrieb auffällt – etwa ein Verdacht der Selbstüberwachung auf steigenden Speicherverbrauch – wird hier mit Zeitstempel festgehalten, statt die Bedienung mit einem Hinweisfenster zu unterbrechen.</source>
        <translation>Whatever stands out during operation – such as the self-monitoring suspecting rising memory use – is recorded here with a time stamp instead of interrupting the operator with a notice window.</translation>
    </message>
    <message>
        <source>Pfad der Protokolldatei (zum Kopieren auswählbar)</source>
        <translation>Path of the log file (selectable for copying)</translation>
    </message>
    <message>
        <source>Protokoll öffnen</source>
        <translation>Open log</translation>
    </message>
    <message>
        <source>Betriebsprotokoll:</source>
        <translation>Operations log:</translation>
    </message>
    <message>
        <source>Zu überwachenden Ordner wählen</source>
        <translation>Choose a folder to watch</translation>
    </message>
    <message>
        <source>Ordner nicht aufgenommen</source>
        <translation>Folder not added</translation>
    </message>
    <message>
        <source>Betriebsprotokoll</source>
        <translation>Operations log</translation>
    </message>
    <message>
        <source>Es gibt noch kein Protokoll – bisher ist im Betrieb nichts aufgefallen, das festzuhalten wäre.

Die Datei entsteht beim ersten Eintrag unter:
%1</source>
        <translation>There is no log yet – nothing worth recording has come up during operation so far.

The file will be created with the first entry at:
%1</translation>
    </message>
    <message>
        <source>Zum Ändern in die Spalte &quot;Taste&quot; klicken und die gewünschte Kombination drücken. Leeres Feld = Aktion ohne Tastenkürzel. Mit ⚠ markierte Tasten sind belegbar, tragen aber eine Bedeutung, die nicht aus diesem Programm stammt oder innerhalb einer Liste navigiert - der Grund steht jeweils im Tooltip. Esc und Strg+Q sind fest eingebaut.</source>
        <translation>To change a key, click into the &quot;Key&quot; column and press the combination you want. Empty field = action without a shortcut. Keys marked ⚠ can be assigned but carry a meaning that does not come from this program or that moves within a list - the reason is in each tooltip. Esc and Ctrl+Q are built in.</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Wirkt</source>
        <translation>Works in</translation>
    </message>
    <message>
        <source>Taste</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Fest eingebaut und nicht änderbar - diese Taste muss auch auf einem fremden Rechner ohne Nachdenken wirken.</source>
        <translation>Built in and not changeable - this key must work without thinking on someone else&apos;s computer too.</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presenter</translation>
    </message>
    <message>
        <source>Welche Tasten Ihr Presenter sendet, hängt vom Modell ab. Die Einstellung wirkt in den Modulen zum Blättern: Bibeltext, Liederbuch und Goldener Vers.</source>
        <translation>Which keys your presenter sends depends on the model. The setting works in the modules for paging: Bible text, songbook and memory verse.</translation>
    </message>
    <message>
        <source>Bild-auf / Bild-ab (häufigste Belegung)</source>
        <translation>Page up / page down (most common)</translation>
    </message>
    <message>
        <source>Nur Pfeiltasten</source>
        <translation>Arrow keys only</translation>
    </message>
    <message>
        <source>Beides annehmen</source>
        <translation>Accept both</translation>
    </message>
    <message>
        <source>Keine Presenter-Tasten</source>
        <translation>No presenter keys</translation>
    </message>
    <message>
        <source>%1 und &quot;%2&quot; liegen beide auf %3.</source>
        <translation>%1 and &quot;%2&quot; are both on %3.</translation>
    </message>
    <message>
        <source>Doppelt belegt:</source>
        <translation>Assigned twice:</translation>
    </message>
    <message>
        <source>Textgröße auf der Anzeige</source>
        <translation>Text size on the output</translation>
    </message>
    <message>
        <source>Wie viel der Bildfläche der Text füllen darf. Weniger als 50 % ist auf einem Beamer aus der letzten Reihe nicht mehr lesbar; 100 % lässt keinen Rand.</source>
        <translation>How much of the picture the text may fill. Less than 50 % can no longer be read on a projector from the back row; 100 % leaves no margin.</translation>
    </message>
    <message>
        <source>Genutzte Bildfläche:</source>
        <translation>Picture area used:</translation>
    </message>
    <message>
        <source>Gilt gemeinsam für Bibeltext, Liedtext, Vermeldungen, Kalender und Goldenen Vers. Die Schrift wird daraus berechnet — je größer der Anteil, desto größer die Schrift.</source>
        <translation>Applies jointly to Bible text, song text, announcements, calendar and memory verse. The font is computed from it — the larger the share, the larger the font.</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Standard-Hintergrund</source>
        <translation>Standard background</translation>
    </message>
    <message>
        <source>Kein Hintergrund (Schwarz)</source>
        <translation>No background (black)</translation>
    </message>
    <message>
        <source>Übergangseffekte</source>
        <translation>Transition effects</translation>
    </message>
    <message>
        <source>Gilt einheitlich für alle Medienarten (Bilder, Bibelverse, Liedtexte). Bei Unsicherheit empfiehlt sich &quot;Crossfade&quot; oder &quot;Fade&quot; als dezente, unauffällige Wahl.</source>
        <translation>Applies to all kinds of media alike (pictures, Bible verses, song texts). If unsure, &quot;Crossfade&quot; or &quot;Fade&quot; is a discreet, unobtrusive choice.</translation>
    </message>
    <message>
        <source>Kein Übergang (sofortiger Wechsel)</source>
        <translation>No transition (instant change)</translation>
    </message>
    <message>
        <source>Fade (kurz ein-/ausblenden)</source>
        <translation>Fade (brief fade out/in)</translation>
    </message>
    <message>
        <source>Crossfade (überblenden)</source>
        <translation>Crossfade (blend over)</translation>
    </message>
    <message>
        <source>Dip to Black (kurz über Schwarz)</source>
        <translation>Dip to Black (briefly through black)</translation>
    </message>
    <message>
        <source>Wipe (Wischeffekt)</source>
        <translation>Wipe (wipe effect)</translation>
    </message>
    <message>
        <source>Slide/Push (herausschieben)</source>
        <translation>Slide/Push (push out)</translation>
    </message>
    <message>
        <source>Blur Dissolve (unscharf überblenden)</source>
        <translation>Blur Dissolve (blurred blend)</translation>
    </message>
    <message>
        <source>Effekt:</source>
        <translation>Effect:</translation>
    </message>
    <message>
        <source>Dauer:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>von links</source>
        <translation>from the left</translation>
    </message>
    <message>
        <source>von rechts</source>
        <translation>from the right</translation>
    </message>
    <message>
        <source>von oben</source>
        <translation>from the top</translation>
    </message>
    <message>
        <source>von unten</source>
        <translation>from the bottom</translation>
    </message>
    <message>
        <source>Richtung (nur Wipe/Slide):</source>
        <translation>Direction (Wipe/Slide only):</translation>
    </message>
    <message>
        <source>Black-Screen-Bild</source>
        <translation>Black-screen picture</translation>
    </message>
    <message>
        <source>Wird per Tastenkombination &quot;B&quot; sofort auf dem Beamer gezeigt (z. B. für ein Firmenlogo statt reinem Schwarz) - erneutes Drücken setzt die unterbrochene Wiedergabe an derselben Stelle fort.</source>
        <translation>Shown on the projector at once with the key &quot;B&quot; (e.g. for a logo instead of plain black) - pressing it again resumes the interrupted playback at the same point.</translation>
    </message>
    <message>
        <source>Kein eigenes Bild (einfarbig Schwarz)</source>
        <translation>No picture of its own (plain black)</translation>
    </message>
    <message>
        <source>Sanft ausblenden</source>
        <translation>Soft fade-out</translation>
    </message>
    <message>
        <source>Wie lange das Überblenden auf den Standardhintergrund dauert. Der Ton blendet über dieselbe Dauer aus.</source>
        <translation>How long the blend to the standard background takes. The sound fades out over the same time.</translation>
    </message>
    <message>
        <source>Blendet die Anzeige langsam auf den Standardhintergrund über, statt sie sofort zu unterbrechen. Der Notfallinhalt bleibt davon unberührt und wirkt weiterhin sofort.</source>
        <translation>Blends the output slowly to the standard background instead of interrupting it at once. The emergency content is not affected and still acts at once.</translation>
    </message>
    <message>
        <source>Bild und Übergänge</source>
        <translation>Picture and transitions</translation>
    </message>
    <message>
        <source>Ausgabe-Design</source>
        <translation>Output design</translation>
    </message>
    <message>
        <source>Standard-Hintergrund wählen</source>
        <translation>Choose standard background</translation>
    </message>
    <message>
        <source>Black-Screen-Bild wählen</source>
        <translation>Choose black-screen picture</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Bandfarbe / Deckkraft:</source>
        <translation>Band colour / opacity:</translation>
    </message>
    <message>
        <source>automatisch einpassen</source>
        <translation>fit automatically</translation>
    </message>
    <message>
        <source>Schrift:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Die Bauchbinde (F10) legt den Inhalt des aktiven Textmoduls über das laufende Bild, statt es zu ersetzen. Bei laufender Kamera schaltet auch F5 automatisch auf Bauchbinde. Erneutes Drücken blendet sie wieder aus.</source>
        <translation>The lower third (F10) lays the content of the active text module over the running picture instead of replacing it. While a camera is running, F5 also switches to the lower third automatically. Pressing again hides it.</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Choose colour</translation>
    </message>
    <message>
        <source>Leer = beim Export nachfragen</source>
        <translation>Empty = ask at export</translation>
    </message>
    <message>
        <source>Ordner wählen...</source>
        <translation>Choose folder...</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Target folder:</translation>
    </message>
    <message>
        <source>Zielordner merken (sonst bei jedem Export nachfragen)</source>
        <translation>Remember target folder (otherwise ask at every export)</translation>
    </message>
    <message>
        <source>Wie Anzeige-Bildschirm</source>
        <translation>Like the output screen</translation>
    </message>
    <message>
        <source>1280 x 720 (HD)</source>
        <translation>1280 x 720 (HD)</translation>
    </message>
    <message>
        <source>1920 x 1080 (Full HD)</source>
        <translation>1920 x 1080 (Full HD)</translation>
    </message>
    <message>
        <source>2560 x 1440 (WQHD)</source>
        <translation>2560 x 1440 (WQHD)</translation>
    </message>
    <message>
        <source>3840 x 2160 (4K UHD)</source>
        <translation>3840 x 2160 (4K UHD)</translation>
    </message>
    <message>
        <source>1080 x 1920 (Hochformat 9:16)</source>
        <translation>1080 x 1920 (portrait 9:16)</translation>
    </message>
    <message>
        <source>1080 x 1350 (Hochformat 4:5)</source>
        <translation>1080 x 1350 (portrait 4:5)</translation>
    </message>
    <message>
        <source>1080 x 1080 (Quadrat 1:1)</source>
        <translation>1080 x 1080 (square 1:1)</translation>
    </message>
    <message>
        <source>Eigene Werte</source>
        <translation>Own values</translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Eigene Größe:</source>
        <translation>Own size:</translation>
    </message>
    <message>
        <source>Der Export (F9) sichert die aktuelle Anzeige als PNG - auch ohne aktiven LUVO. Läuft die Anzeige gerade, wird in ihrer tatsächlichen Auflösung exportiert und nicht hochskaliert.</source>
        <translation>The export (F9) saves the current output as PNG - even when the output is not live. While the output is running, it is exported at its actual resolution and not scaled up.</translation>
    </message>
    <message>
        <source>Ordner für Screen-Export wählen</source>
        <translation>Choose folder for screen export</translation>
    </message>
    <message>
        <source>Bibeltext-Darstellung</source>
        <translation>Bible text look</translation>
    </message>
    <message>
        <source>Die tatsächliche Schriftgröße wird bei jeder Anzeige automatisch so berechnet, dass der Vers 80-90% des Bildschirms ausfüllt. Der folgende Wert ist nur die Untergrenze, unter die dabei nie gegangen wird - auch nicht bei sehr vielen ausgewählten Versen auf einmal.</source>
        <translation>The actual font size is computed at every display so that the verse fills 80-90% of the screen. The following value is only the lower bound, which is never undercut - not even with very many verses chosen at once.</translation>
    </message>
    <message>
        <source>Mindestschriftgröße:</source>
        <translation>Minimum font size:</translation>
    </message>
    <message>
        <source>Text mit Schatten hinterlegen (für bessere Lesbarkeit)</source>
        <translation>Give the text a shadow (for better legibility)</translation>
    </message>
    <message>
        <source>Bibeltext-Hintergrund</source>
        <translation>Bible text background</translation>
    </message>
    <message>
        <source>Eigener Hintergrund nur für die Bibelvers-Anzeige, unabhängig vom Standard-Hintergrund oben.</source>
        <translation>A background of its own just for Bible verses, independent of the standard background above.</translation>
    </message>
    <message>
        <source>Verstext und Hintergrund</source>
        <translation>Verse text and background</translation>
    </message>
    <message>
        <source>Referenzzeile des Bibeltextes</source>
        <translation>Reference line of the Bible text</translation>
    </message>
    <message>
        <source>Die Zeile über dem Vers, die die Stelle nennt. Ihre Größe ist bewusst relativ zum Verstext angegeben: Die Schriftgröße des Verses wird bei jeder Anzeige neu berechnet, eine feste Pixelzahl würde hier mal zu klein und mal zu groß wirken.</source>
        <translation>The line above the verse that names the passage. Its size is deliberately given relative to the verse text: the verse font size is computed anew at every display, so a fixed pixel size would look too small at one time and too large at another.</translation>
    </message>
    <message>
        <source>Übersetzungskürzel anzeigen („LUT, Sprüche 7,1-3“ statt „Sprüche 7,1-3“)</source>
        <translation>Show translation abbreviation (“LUT, Proverbs 7:1-3” instead of “Proverbs 7:1-3”)</translation>
    </message>
    <message>
        <source>Bei der Parallelanzeige mehrerer Übersetzungen ist das Kürzel das Einzige, was die Blöcke auseinanderhält - dort besser eingeschaltet lassen.</source>
        <translation>When several translations are shown side by side, the abbreviation is the only thing that tells the blocks apart - better leave it on there.</translation>
    </message>
    <message>
        <source>Kleiner als der Verstext (Vorgabe)</source>
        <translation>Smaller than the verse text (default)</translation>
    </message>
    <message>
        <source>Genauso groß wie der Verstext</source>
        <translation>Same size as the verse text</translation>
    </message>
    <message>
        <source>Größer als der Verstext</source>
        <translation>Larger than the verse text</translation>
    </message>
    <message>
        <source>Schriftgröße:</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>Wie der Verstext</source>
        <translation>Like the verse text</translation>
    </message>
    <message>
        <source>Schriftart:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Farbe wählen...</source>
        <translation>Choose colour...</translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Referenzzeile</source>
        <translation>Reference line</translation>
    </message>
    <message>
        <source>Bedienung im Bibel-Modul</source>
        <translation>Operation in the Bible module</translation>
    </message>
    <message>
        <source>Verse als durchgehenden Streifen über alle Kapitel eines Buchs zeigen</source>
        <translation>Show verses as one continuous strip across all chapters of a book</translation>
    </message>
    <message>
        <source>An: Die Versliste endet nicht am Kapitelende – sie läuft ins nächste Kapitel weiter, eine Überschrift markiert jede Kapitelgrenze, eine Auswahl darf über die Grenze reichen (z. B. „Johannes 3,16-4,2“), und auch die Blättertasten gehen über Kapitelgrenzen hinweg; Anfang und Ende des Buchs sind die Grenzen. Aus: Es wird ein Kapitel nach dem anderen gezeigt.</source>
        <translation>On: the verse list does not end at the end of a chapter – it runs on into the next chapter, a heading marks each chapter boundary, a selection may span the boundary (e.g. “John 3:16-4:2”), and the paging keys cross chapter boundaries too; the start and end of the book are the limits. Off: one chapter is shown after the other.</translation>
    </message>
    <message>
        <source>Bedienung</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Textfarbe wählen</source>
        <translation>Choose text colour</translation>
    </message>
    <message>
        <source>Hintergrundfarbe wählen</source>
        <translation>Choose background colour</translation>
    </message>
    <message>
        <source>Bibeltext-Hintergrundbild wählen</source>
        <translation>Choose Bible text background picture</translation>
    </message>
    <message>
        <source>Farbe der Referenzzeile wählen</source>
        <translation>Choose colour of the reference line</translation>
    </message>
    <message>
        <source>Textfarbe:</source>
        <translation>Text colour:</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>Kein eigener Hintergrund (Standard-Hintergrund/Schwarz)</source>
        <translation>No background of its own (standard background/black)</translation>
    </message>
    <message>
        <source>Einfarbig</source>
        <translation>Single colour</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Art:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>(kein Bild ausgewählt)</source>
        <translation>(no picture chosen)</translation>
    </message>
    <message>
        <source>Bild:</source>
        <translation>Picture:</translation>
    </message>
    <message>
        <source>Liedtext-Darstellung (Liederbuch-Modul)</source>
        <translation>Song text look (songbook module)</translation>
    </message>
    <message>
        <source>Eigene Schrifteinstellungen für die Liedtext-Anzeige, unabhängig von der Bibeltext-Darstellung oben. Die tatsächliche Schriftgröße wird automatisch berechnet, der folgende Wert ist nur die Untergrenze.</source>
        <translation>Font settings of their own for song texts, independent of the Bible text look above. The actual font size is computed automatically; the following value is only the lower bound.</translation>
    </message>
    <message>
        <source>Urheberzeile auf der letzten Folie anzeigen</source>
        <translation>Show the rights line on the last slide</translation>
    </message>
    <message>
        <source>Zeigt die Urheberrechtsangabe eines Liedes klein am unteren Rand seiner letzten Folie. Lieder ohne Angabe bleiben unverändert. Die Angabe wird im Liedtext-Editor eingetragen.</source>
        <translation>Shows a song&apos;s copyright note small at the bottom edge of its last slide. Songs without a note stay unchanged. The note is entered in the song text editor.</translation>
    </message>
    <message>
        <source>Urheberrecht:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Liedtext-Hintergrund</source>
        <translation>Song text background</translation>
    </message>
    <message>
        <source>Eigener Hintergrund nur für die Liedtext-Anzeige, unabhängig vom Standard-Hintergrund und vom Bibeltext-Hintergrund oben.</source>
        <translation>A background of its own just for song texts, independent of the standard background and the Bible text background above.</translation>
    </message>
    <message>
        <source>Liedtext-Hintergrundbild wählen</source>
        <translation>Choose song text background picture</translation>
    </message>
    <message>
        <source>Vermeldungs-Darstellung</source>
        <translation>Announcement look</translation>
    </message>
    <message>
        <source>Eigene Schrifteinstellungen für die Vermeldungs-Anzeige, unabhängig von Bibeltext/Liedtext. Die tatsächliche Schriftgröße wird automatisch berechnet: so groß, wie der Text ins Bild passt – nie kleiner als die Mindest- und nie größer als die Höchstschriftgröße.</source>
        <translation>Font settings of their own for announcements, independent of Bible text/song text. The actual font size is computed automatically: as large as the text fits into the picture – never smaller than the minimum and never larger than the maximum font size.</translation>
    </message>
    <message>
        <source>ohne Grenze</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source>Größer wird die Schrift nie, auch bei einer kurzen Vermeldung. Liegt der Wert unter der Mindestgröße, gilt die Mindestgröße.</source>
        <translation>The font never grows larger than this, even for a short announcement. If the value lies below the minimum size, the minimum size applies.</translation>
    </message>
    <message>
        <source>Höchstschriftgröße:</source>
        <translation>Maximum font size:</translation>
    </message>
    <message>
        <source>Vermeldungs-Hintergrund</source>
        <translation>Announcement background</translation>
    </message>
    <message>
        <source>Eigener Hintergrund nur für die Vermeldungs-Anzeige, unabhängig vom Standard-Hintergrund und von Bibeltext/Liedtext oben.</source>
        <translation>A background of its own just for announcements, independent of the standard background and of Bible text/song text above.</translation>
    </message>
    <message>
        <source>Vermeldungs-Hintergrundbild wählen</source>
        <translation>Choose announcement background picture</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Endzeit</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Schrift und Hintergrund</source>
        <translation>Font and background</translation>
    </message>
    <message>
        <source>Inhalt und Terminliste</source>
        <translation>Content and appointment list</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>Kalender-Darstellung</source>
        <translation>Calendar look</translation>
    </message>
    <message>
        <source>Endzeit mit anzeigen (z. B. &quot;14:00 - 15:30 Uhr&quot;)</source>
        <translation>Show the end time too (e.g. &quot;14:00 - 15:30&quot;)</translation>
    </message>
    <message>
        <source>Monat als Kürzel statt als Zahl (z. B. &quot;Fr, 06. Sep 2026&quot;)</source>
        <translation>Month as an abbreviation instead of a number (e.g. &quot;Fri, 06 Sep 2026&quot;)</translation>
    </message>
    <message>
        <source>Das Kürzel richtet sich nach der eingestellten Sprache der Oberfläche. Es gilt für die Terminliste, die Kacheln und die Kopfzeile der Tageskacheln.</source>
        <translation>The abbreviation follows the language set for the interface. It applies to the appointment list, the tiles and the heading of the day tiles.</translation>
    </message>
    <message>
        <source>Kalender-Hintergrund</source>
        <translation>Calendar background</translation>
    </message>
    <message>
        <source>Eigener Hintergrund nur für die Kalender-Anzeige, unabhängig vom Standard-Hintergrund und von Bibeltext/Liedtext/Vermeldungen oben.</source>
        <translation>A background of its own only for the calendar display, independent of the standard background and of Bible text, song text and announcements above.</translation>
    </message>
    <message>
        <source>Anzeige auf dem Beamer</source>
        <translation>Display on the projector</translation>
    </message>
    <message>
        <source>Ort anzeigen</source>
        <translation>Show place</translation>
    </message>
    <message>
        <source>Kategorie anzeigen</source>
        <translation>Show category</translation>
    </message>
    <message>
        <source>Beschreibung anzeigen</source>
        <translation>Show description</translation>
    </message>
    <message>
        <source> Zeilen</source>
        <translation> lines</translation>
    </message>
    <message>
        <source>unbegrenzt</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>Verhindert, dass ein Termin mit langer importierter Beschreibung die übrigen aus der Übersicht verdrängt.</source>
        <translation>Keeps an appointment with a long imported description from pushing the others out of the overview.</translation>
    </message>
    <message>
        <source>Beschreibung höchstens:</source>
        <translation>Description at most:</translation>
    </message>
    <message>
        <source>Vergangene Termine ausblenden</source>
        <translation>Hide past appointments</translation>
    </message>
    <message>
        <source> Tage im Voraus</source>
        <translation> days ahead</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Übersicht zeigt:</source>
        <translation>Overview shows:</translation>
    </message>
    <message>
        <source> Termine</source>
        <translation> appointments</translation>
    </message>
    <message>
        <source>Höchstens:</source>
        <translation>At most:</translation>
    </message>
    <message>
        <source>Nach Tagen gruppieren (Datum als Zwischenüberschrift)</source>
        <translation>Group by days (date as subheading)</translation>
    </message>
    <message>
        <source>Terminliste in der Bedienung</source>
        <translation>Appointment list in the control window</translation>
    </message>
    <message>
        <source>Vergangene Termine in der Liste ausblenden</source>
        <translation>Hide past appointments in the list</translation>
    </message>
    <message>
        <source>Getrennt von der Beamer-Anzeige: hier will man alte Termine gelegentlich noch sehen, um sie zu entfernen.</source>
        <translation>Separate from the projector display: here you may still want to see old appointments now and then, to remove them.</translation>
    </message>
    <message>
        <source>Liste zweiteilen (Importierte / Eigene Termine)</source>
        <translation>Split the list (imported / own appointments)</translation>
    </message>
    <message>
        <source>Spalten und Reihenfolge (das Datum steht immer vorn):</source>
        <translation>Columns and order (the date always comes first):</translation>
    </message>
    <message>
        <source>Kalender-Hintergrundbild wählen</source>
        <translation>Choose calendar background picture</translation>
    </message>
    <message>
        <source>Terminübersicht: Kachel-Darstellung</source>
        <translation>Appointment overview: tile look</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Arrangement</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Gilt für die Terminübersicht – für „Alle Termine zeigen“ und für mehrere markierte Termine. Ein einzelner Termin, per Doppelklick gezeigt, bleibt eine ganze Folie; wer einen Termin markiert und „Termine zeigen“ wählt, sieht ihn als Kachel.</source>
        <translation>Applies to the appointment overview – to “Show all appointments” and to several marked appointments. A single appointment shown by double-click stays a full slide; marking one appointment and choosing “Show appointments” shows it as a tile.</translation>
    </message>
    <message>
        <source>Statt einer Liste untereinander erscheinen die nächsten Termine als Kacheln nebeneinander: jede Kachel mit einer kurzen Zeitzeile, dem Titel und der Beschreibung. Wie viele Kacheln nebeneinander stehen, richtet sich nach der Bildbreite; es werden weniger, sobald der Titel unter die Mindestschriftgröße fiele. Was nicht mehr passt, wird gekürzt und mitgezählt.</source>
        <translation>Instead of a list one below the other, the next appointments appear as tiles side by side: each tile with a short time line, the title and the description. How many tiles stand side by side follows the picture width; there are fewer as soon as the title would fall below the minimum font size. What no longer fits is shortened and counted.</translation>
    </message>
    <message>
        <source>Liste untereinander (Vorgabe)</source>
        <translation>List one below the other (default)</translation>
    </message>
    <message>
        <source>Kacheln nebeneinander</source>
        <translation>Tiles side by side</translation>
    </message>
    <message>
        <source>Darstellung:</source>
        <translation>Look:</translation>
    </message>
    <message>
        <source>Obergrenze, keine Vorgabe: Passt ein Titel bei so vielen Spalten nicht mehr über der Mindestschriftgröße, zeigt die Anzeige selbsttätig eine Spalte weniger.</source>
        <translation>An upper limit, not a fixed number: when a title no longer fits above the minimum font size with this many columns, the display shows one column fewer by itself.</translation>
    </message>
    <message>
        <source>Höchstens Spalten:</source>
        <translation>Columns at most:</translation>
    </message>
    <message>
        <source>Keine (Vorgabe)</source>
        <translation>None (default)</translation>
    </message>
    <message>
        <source>Nach Kategorie</source>
        <translation>By category</translation>
    </message>
    <message>
        <source>Nach Tagen (eine Kachel je Tag)</source>
        <translation>By days (one tile per day)</translation>
    </message>
    <message>
        <source>Gruppierung:</source>
        <translation>Grouping:</translation>
    </message>
    <message>
        <source>Höchstens Termine je Tageskachel:</source>
        <translation>Appointments per day tile at most:</translation>
    </message>
    <message>
        <source>Nach Kategorie: je Kategorie eine Zwischenüberschrift, darunter deren Kacheln. Die Überschrift erscheint nur, wenn „Kategorie anzeigen“ eingeschaltet ist; Termine ohne Kategorie stehen unter „Ohne Kategorie“. „Nach Tagen“ fasst alle Termine eines Tages in einer höheren Kachel zusammen, mit dem Datum als Überschrift.</source>
        <translation>By category: one subheading per category with its tiles below. The heading shows only when “Show category” is on; appointments without a category stand under “Without category”. “By days” puts all appointments of a day into one taller tile, with the date as its heading.</translation>
    </message>
    <message>
        <source>Kachelfläche:</source>
        <translation>Tile surface:</translation>
    </message>
    <message>
        <source>Farbe der Kachelfläche</source>
        <translation>Colour of the tile surface</translation>
    </message>
    <message>
        <source>Kachelrand:</source>
        <translation>Tile border:</translation>
    </message>
    <message>
        <source>Farbe des Kachelrands</source>
        <translation>Colour of the tile border</translation>
    </message>
    <message>
        <source>Eckenrundung:</source>
        <translation>Corner radius:</translation>
    </message>
    <message>
        <source>Innenabstand:</source>
        <translation>Inner spacing:</translation>
    </message>
    <message>
        <source>Deckkraft der Fläche:</source>
        <translation>Surface opacity:</translation>
    </message>
    <message>
        <source>Hintergrund unter der Kachel weichzeichnen</source>
        <translation>Blur the background under the tile</translation>
    </message>
    <message>
        <source>Stärke des Weichzeichnens:</source>
        <translation>Blur strength:</translation>
    </message>
    <message>
        <source>Bei weniger als 100 % Deckkraft scheint der Kalender-Hintergrund durch die Kachel. Mit Weichzeichnen wird der Teil des Bildes, der unter der Kachel liegt, verwischt (Milchglas); ohne Weichzeichnen kostet ein unruhiges Bild Lesbarkeit.</source>
        <translation>Below 100 % opacity the calendar background shines through the tile. With blurring, the part of the picture under the tile is blurred (frosted glass); without blurring, a busy picture costs legibility.</translation>
    </message>
    <message>
        <source>Voreinstellung „Liquid Glass&quot;</source>
        <translation>Preset “Liquid Glass”</translation>
    </message>
    <message>
        <source>Wie Kalender</source>
        <translation>Like calendar</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Titel, Schriftart:</source>
        <translation>Title, font:</translation>
    </message>
    <message>
        <source>Titel, Farbe:</source>
        <translation>Title, colour:</translation>
    </message>
    <message>
        <source>Farbe des Kacheltitels</source>
        <translation>Colour of the tile title</translation>
    </message>
    <message>
        <source>Automatisch heißt: dunkle Schrift auf heller Kachelfläche, sonst die allgemeine Kalender-Textfarbe.</source>
        <translation>Automatic means: dark text on a light tile surface, otherwise the general calendar text colour.</translation>
    </message>
    <message>
        <source>Beschreibung, Schriftart:</source>
        <translation>Description, font:</translation>
    </message>
    <message>
        <source>Beschreibung, Farbe:</source>
        <translation>Description, colour:</translation>
    </message>
    <message>
        <source>Farbe der Kachelbeschreibung</source>
        <translation>Colour of the tile description</translation>
    </message>
    <message>
        <source>Die Zeitzeile zeigt Wochentag, Datum und Uhrzeit des Termins (&quot;SO 06.09. · 10:30&quot;), auch bei Terminen einer Reihe. Ihre Größe ist relativ zum Titel.</source>
        <translation>The time line shows the weekday, date and time of the appointment (&quot;SUN 06.09. · 10:30&quot;), also for appointments of a series. Its size is relative to the title.</translation>
    </message>
    <message>
        <source>Kleiner als der Titel (Vorgabe)</source>
        <translation>Smaller than the title (default)</translation>
    </message>
    <message>
        <source>Genauso groß wie der Titel</source>
        <translation>As large as the title</translation>
    </message>
    <message>
        <source>Größer als der Titel</source>
        <translation>Larger than the title</translation>
    </message>
    <message>
        <source>Zeitzeile, Größe:</source>
        <translation>Time line, size:</translation>
    </message>
    <message>
        <source>Zeitzeile, Schriftart:</source>
        <translation>Time line, font:</translation>
    </message>
    <message>
        <source>Wie der Titel</source>
        <translation>Like the title</translation>
    </message>
    <message>
        <source>Zeitzeile, Farbe:</source>
        <translation>Time line, colour:</translation>
    </message>
    <message>
        <source>Farbe der Zeitzeile</source>
        <translation>Colour of the time line</translation>
    </message>
    <message>
        <source>Liquid Glass</source>
        <translation>Liquid Glass</translation>
    </message>
    <message>
        <source>Die Kachelwerte sind gesetzt: durchscheinende helle Fläche, weichgezeichneter Hintergrund, große Rundung, helle Schrift.

Das wirkt am besten über einem ruhigen, eher dunklen Hintergrundbild. Über einem hellen Bild bitte die Schriftfarben umstellen.</source>
        <translation>The tile values are set: translucent light surface, blurred background, large rounding, light text.

This works best over a calm, rather dark background picture. Over a light picture, please change the text colours.</translation>
    </message>
    <message>
        <source>Ordner %1</source>
        <translation>Folder %1</translation>
    </message>
    <message>
        <source>Mindestschriftgröße</source>
        <translation>Minimum font size</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Textfarbe</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Textschatten</source>
        <translation>Text shadow</translation>
    </message>
    <message>
        <source>Übersetzungskürzel</source>
        <translation>Translation abbreviation</translation>
    </message>
    <message>
        <source>Kapitelstreifen</source>
        <translation>Chapter strip</translation>
    </message>
    <message>
        <source>Größe der Referenzzeile</source>
        <translation>Size of the reference line</translation>
    </message>
    <message>
        <source>Kursive Referenzzeile</source>
        <translation>Italic reference line</translation>
    </message>
    <message>
        <source>Schriftart der Referenzzeile</source>
        <translation>Font of the reference line</translation>
    </message>
    <message>
        <source>Farbe der Referenzzeile</source>
        <translation>Colour of the reference line</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Prüfung beim Programmstart</source>
        <translation>Check at program start</translation>
    </message>
    <message>
        <source>Inhalt und Kacheln</source>
        <translation>Content and tiles</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Hintergrundart</source>
        <translation>Background kind</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Hintergrundbild</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <source>Urheberzeile</source>
        <translation>Rights line</translation>
    </message>
    <message>
        <source>Höchstschriftgröße</source>
        <translation>Maximum font size</translation>
    </message>
    <message>
        <source>Übergangseffekt</source>
        <translation>Transition effect</translation>
    </message>
    <message>
        <source>Übergangsdauer</source>
        <translation>Transition duration</translation>
    </message>
    <message>
        <source>Übergangsrichtung</source>
        <translation>Transition direction</translation>
    </message>
    <message>
        <source>Modulreiter</source>
        <translation>Module tabs</translation>
    </message>
    <message>
        <source>Kompakte Abstände</source>
        <translation>Compact spacing</translation>
    </message>
    <message>
        <source>Genutzte Bildfläche</source>
        <translation>Used picture area</translation>
    </message>
    <message>
        <source>Verhalten beim Start</source>
        <translation>Behaviour at start</translation>
    </message>
    <message>
        <source>Exporteinstellungen</source>
        <translation>Export settings</translation>
    </message>
    <message>
        <source>Goldener Vers – Darstellung</source>
        <translation>Memory verse – look</translation>
    </message>
    <message>
        <source>Eigene Darstellung für die Merkvers-Anzeige, unabhängig vom Bibeltext-Modul. Die tatsächliche Schriftgröße wird automatisch berechnet; der Wert ist die Untergrenze.</source>
        <translation>A look of its own for the memory verse, independent of the Bible text module. The actual font size is computed automatically; the value is the lower bound.</translation>
    </message>
    <message>
        <source>Farbe der Lücken-Linien:</source>
        <translation>Colour of the gap lines:</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>Hintergrundfarbe:</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <source>Kein eigener Hintergrund (Schwarz)</source>
        <translation>No background of its own (black)</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Hintergrund:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Hintergrundbild:</source>
        <translation>Background picture:</translation>
    </message>
    <message>
        <source>Hintergrundbild wählen</source>
        <translation>Choose background picture</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>Die Stellenangabe unter dem Vers bleibt immer sichtbar - wer den Vers kann, soll auch wissen, wo er steht. Ihre Darstellung ist hier getrennt einstellbar.</source>
        <translation>The reference under the verse always stays visible - whoever knows the verse should also know where it stands. Its look is set separately here.</translation>
    </message>
    <message>
        <source>Kleiner als der Vers (Vorgabe)</source>
        <translation>Smaller than the verse (default)</translation>
    </message>
    <message>
        <source>Genauso groß wie der Vers</source>
        <translation>Same size as the verse</translation>
    </message>
    <message>
        <source>Größer als der Vers</source>
        <translation>Larger than the verse</translation>
    </message>
    <message>
        <source>Stellenangabe, Größe:</source>
        <translation>Reference, size:</translation>
    </message>
    <message>
        <source>Wie der Vers</source>
        <translation>Like the verse</translation>
    </message>
    <message>
        <source>Stellenangabe, Schriftart:</source>
        <translation>Reference, font:</translation>
    </message>
    <message>
        <source>Stellenangabe, Farbe:</source>
        <translation>Reference, colour:</translation>
    </message>
    <message>
        <source>Farbe der Stellenangabe</source>
        <translation>Colour of the reference</translation>
    </message>
    <message>
        <source>Bis zum 26.08.2026 war die Stellenangabe hier immer kursiv – als einzige der drei Zusatzzeilen. Jetzt ist es eine Einstellung.</source>
        <translation>Until 26.08.2026 the reference here was always italic – the only one of the three additional lines. Now it is a setting.</translation>
    </message>
    <message>
        <source>Endzeit anzeigen</source>
        <translation>Show end time</translation>
    </message>
    <message>
        <source>&quot;Automatisch merken&quot; verwendet beim nächsten Start denselben Bildschirm wie zuletzt (sofern noch angeschlossen). &quot;Bei jedem Start abfragen&quot; zeigt stattdessen einen Auswahldialog.</source>
        <translation>&quot;Remember automatically&quot; uses the same screen as last time at the next start (if it is still connected). &quot;Ask at every start&quot; shows a choice dialog instead.</translation>
    </message>
    <message>
        <source>Wird gezeigt, wenn kein anderer Inhalt aktiv ist - z. B. im Leerlauf oder während Audio-Wiedergabe. Bild, Video oder animiertes GIF möglich. Beliebige Datei auf dem Rechner, kein Import in die Bibliothek nötig.</source>
        <translation>Shown when no other content is active - e.g. when idle or during audio playback. A picture, video or animated GIF. Any file on the computer; no import into the library needed.</translation>
    </message>
    <message>
        <source>Eigene Schrifteinstellungen für die Kalender-Anzeige, unabhängig von Bibeltext/Liedtext/Vermeldungen. Der folgende Wert ist die Schriftgröße der Termin-Folie und der Titel in der Terminliste; die Liste wird nur kleiner, wenn sonst nicht alle Termine passen, die Kacheln werden nie kleiner. Zu lange Zeilen werden umbrochen.</source>
        <translation>Font settings of their own for the calendar display, independent of Bible text, song text and announcements. The following value is the font size of the appointment slide and of the titles in the appointment list; the list only gets smaller when otherwise not all appointments would fit, the tiles never get smaller. Lines that are too long are wrapped.</translation>
    </message>
    <message>
        <source>Das Ausgabe-Design „%1“ ist gewählt: Es zeichnet die Termin-Folie und die Terminübersicht. Schriftgröße, Schriftart, Textfarbe, Ausrichtung und Hintergrund dieser Seite, das Monatskürzel, die Gruppierung nach Tagen und der Reiter „Kacheln“ wirken dann nicht. Weiter gelten „Ort anzeigen“ und auf der Termin-Folie Kategorie, Beschreibung und Endzeit.</source>
        <translation>The output design “%1” is chosen: it paints the appointment slide and the appointment overview. Font size, font, text colour, alignment and background of this page, the month abbreviation, the grouping by days and the “Tiles” tab then have no effect. “Show place” still applies, and on the appointment slide also category, description and end time.</translation>
    </message>
    <message>
        <source>Das Ausgabe-Design „%1“ ist gewählt: Es zeichnet die Vermeldungen in seinem eigenen Aussehen. Mindest- und Höchstschriftgröße, Schriftart, Textfarbe, Ausrichtung und Hintergrund dieser Seite wirken dann nicht.</source>
        <translation>The output design “%1” is chosen: it paints the announcements in its own look. Minimum and maximum font size, font, text colour, alignment and background of this page then have no effect.</translation>
    </message>
    <message>
        <source>Beginn des Speicherns: %1</source>
        <translation>Starting to save: %1</translation>
    </message>
    <message>
        <source>Abschluss des Speicherns: %1</source>
        <translation>Completing the save: %1</translation>
    </message>
    <message>
        <source>Fehlgeschlagen ist:</source>
        <translation>What failed:</translation>
    </message>
    <message>
        <source>Eine Zeile in %1 px fasst die Binde nicht.</source>
        <translation>The band holds no line at %1 px.</translation>
    </message>
    <message>
        <source>%1 px ist von hinten nicht zu lesen.</source>
        <translation>%1 px cannot be read from the back.</translation>
    </message>
    <message>
        <source>Bei %1 schreibt die Binde in %2 px; was darin nicht hineinpasst, wird mit „…“ gekürzt.</source>
        <translation>At %1 the band writes at %2 px; whatever does not fit is shortened with “…”.</translation>
    </message>
    <message>
        <source>Bei %1 schreibt die Binde in %2 px, wenn der ganze Text hineinpasst, sonst kleiner bis %3 px; was auch dann nicht passt, wird mit „…“ gekürzt.</source>
        <translation>At %1 the band writes at %2 px when the whole text fits, otherwise smaller down to %3 px; whatever still does not fit is shortened with “…”.</translation>
    </message>
    <message>
        <source>Bei %1 schreibt die Binde so groß, wie der ganze Text hineinpasst: höchstens in %2 px, mindestens in %3 px; was auch dann nicht passt, wird mit „…“ gekürzt.</source>
        <translation>At %1 the band writes as large as the whole text fits: at most %2 px, at least %3 px; whatever still does not fit is shortened with “…”.</translation>
    </message>
</context>
<context>
    <name>FlexTextView</name>
    <message>
        <source>Kein Text geöffnet.</source>
        <translation>No text open.</translation>
    </message>
    <message>
        <source>Rechtsklick: Datei öffnen... oder Text aus der Zwischenablage einfügen.</source>
        <translation>Right-click: Open file... or paste text from the clipboard.</translation>
    </message>
    <message>
        <source>Auch per Ziehen-und-Ablegen einer .txt-Datei möglich.</source>
        <translation>You can also drag and drop a .txt file here.</translation>
    </message>
    <message>
        <source>Notiz zu diesem Playlist-Eintrag – zum Beispiel „Ton erst nach dem Gebet aufdrehen&quot; oder „nur die ersten beiden Verse&quot;.</source>
        <translation>Note on this playlist entry – for example “Turn the sound up only after the prayer” or “only the first two verses”.</translation>
    </message>
    <message>
        <source>Die Notiz gehört zum EINTRAG, nicht zum Medium: Dasselbe Lied kann an anderer Stelle eine andere Notiz haben. Sie wandert mit, wenn die Playlist als Datei gespeichert wird.</source>
        <translation>The note belongs to the ENTRY, not to the medium: the same song can have a different note elsewhere. It travels along when the playlist is saved as a file.</translation>
    </message>
    <message>
        <source>Flex Text</source>
        <translation>Flex Text</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Datei konnte nicht geöffnet werden</source>
        <translation>File could not be opened</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gelesen werden.</source>
        <translation>The file &quot;%1&quot; could not be read.</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Der Text konnte nicht in &quot;%1&quot; gespeichert werden:
%2

Der Text bleibt hier erhalten; die nächste Änderung versucht es erneut. Sichern Sie ihn sonst über die Zwischenablage.</source>
        <translation>The text could not be saved to &quot;%1&quot;:
%2

The text is kept here; the next change tries again. Otherwise keep it safe through the clipboard.</translation>
    </message>
    <message>
        <source>(kein Text geöffnet)</source>
        <translation>(no text open)</translation>
    </message>
    <message>
        <source>%1 – nicht gespeichert!</source>
        <translation>%1 – not saved!</translation>
    </message>
    <message>
        <source>Textdatei öffnen</source>
        <translation>Open text file</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Datei öffnen...</source>
        <translation>Open file...</translation>
    </message>
    <message>
        <source>Datei schließen</source>
        <translation>Close file</translation>
    </message>
    <message>
        <source>Kein Playlist-Eintrag markiert.</source>
        <translation>No playlist entry selected.</translation>
    </message>
    <message>
        <source>Notiz zu „%1&quot;</source>
        <translation>Note on “%1”</translation>
    </message>
    <message>
        <source>%1 – nur lesbar: Die Datei enthält Zeichen, die sich nicht lesen lassen, und wird deshalb nicht verändert.</source>
        <translation>%1 – read-only: the file holds characters that cannot be read, so it is not changed.</translation>
    </message>
    <message>
        <source>nicht gespeichert! Der Text bleibt hier, bis er gespeichert ist.</source>
        <translation>not saved! The text stays here until it is saved.</translation>
    </message>
    <message>
        <source>Zuletzt geöffnete Textdatei</source>
        <translation>Last opened text file</translation>
    </message>
</context>
<context>
    <name>Fremddatenbank</name>
    <message>
        <source>Die Datei wird nicht gelesen: Sie verlangt beim Lesen zu viel Rechenarbeit.</source>
        <translation>The file is not read: reading it takes too much computation.</translation>
    </message>
    <message>
        <source>Die Datei wird nicht gelesen: Sie enthält einen Wert oder eine Zeile über %1 MB.</source>
        <translation>The file is not read: it contains a value or row larger than %1 MB.</translation>
    </message>
    <message>
        <source>Die Datei wird nicht gelesen: Sie ist ungewöhnlich aufgebaut (Teil „%1“) und könnte das Programm beim Lesen lange aufhalten. So entsteht keine Datei beim gewöhnlichen Speichern; vermutlich wurde sie nachträglich verändert. Bitte eine unveränderte Datei verwenden.</source>
        <translation>The file is not read: it is built in an unusual way (part “%1”) and could hold up the program for a long time while reading. Ordinary saving never makes such a file; it was probably changed afterwards. Please use an unchanged file.</translation>
    </message>
</context>
<context>
    <name>Fundbuerobestand</name>
    <message>
        <source>Eine Sicherung enthielt ihn noch, die beschädigte Datenbank nicht mehr: Vermutlich haben Sie ihn gelöscht.</source>
        <translation>A backup still held it, the damaged database no longer did: you probably deleted it.</translation>
    </message>
    <message>
        <source>Das, wozu er gehört, fehlte in der geretteten Kopie.</source>
        <translation>What it belongs to was missing from the rescued copy.</translation>
    </message>
    <message>
        <source>Das Verzeichnis (Index) seiner Liste kannte ihn nicht oder anders.</source>
        <translation>The index of its list did not know it, or knew it differently.</translation>
    </message>
    <message>
        <source>Ein gleicher Eintrag stand schon in seiner Liste.</source>
        <translation>An identical entry was already in its list.</translation>
    </message>
    <message>
        <source>Er stand auf einem beschädigten Teil der Datei.</source>
        <translation>It was on a damaged part of the file.</translation>
    </message>
    <message>
        <source>Er stand auf einem Teil der Datei, der zu einer anderen Liste gehört.</source>
        <translation>It was on a part of the file that belongs to another list.</translation>
    </message>
    <message>
        <source>Er stand auf einem Teil der Datei, den keine Liste mehr erreichte.</source>
        <translation>It was on a part of the file that no list reached any more.</translation>
    </message>
    <message>
        <source>%1 Nr. %2</source>
        <translation>%1 no. %2</translation>
    </message>
    <message>
        <source>%1 Nr. %2 (fehlt)</source>
        <translation>%1 no. %2 (missing)</translation>
    </message>
    <message>
        <source>Dieser Eintrag liegt nicht mehr im Fundbüro.</source>
        <translation>This entry is no longer in the lost-and-found.</translation>
    </message>
    <message>
        <source>Diese Kopie wird noch nicht benutzt; zurücklegen können Sie erst, wenn Lumenvia mit ihr gestartet ist.</source>
        <translation>This copy is not in use yet; you can put entries back once Lumenvia has started with it.</translation>
    </message>
    <message>
        <source>Lumenvia weiß nicht, in welche Liste dieser Eintrag gehört.</source>
        <translation>Lumenvia does not know which list this entry belongs to.</translation>
    </message>
    <message>
        <source>Die Liste hat sich seit dem Ablegen verändert; der Eintrag passt nicht mehr hinein.</source>
        <translation>The list has changed since the entry was laid aside; it no longer fits into it.</translation>
    </message>
    <message>
        <source>Es fehlt, wozu er gehört: %1. Legen Sie zuerst das zurück.</source>
        <translation>What it belongs to is missing: %1. Put that back first.</translation>
    </message>
    <message>
        <source>Die Datenbank nahm ihn nicht an: %1</source>
        <translation>The database did not accept it: %1</translation>
    </message>
    <message>
        <source>In der Liste steht schon ein Eintrag mit derselben Nummer oder demselben Namen.</source>
        <translation>The list already holds an entry with the same number or the same name.</translation>
    </message>
    <message>
        <source>Es fehlt, wozu er gehört. Legen Sie zuerst das zurück.</source>
        <translation>What it belongs to is missing. Put that back first.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>There is no room left on the drive.</translation>
    </message>
    <message>
        <source>Er verletzt eine Regel der Liste.</source>
        <translation>It breaks a rule of the list.</translation>
    </message>
    <message>
        <source>Diese Kopie wird noch nicht benutzt; verwerfen können Sie erst, wenn Lumenvia mit ihr gestartet ist.</source>
        <translation>This copy is not in use yet; you can discard entries once Lumenvia has started with it.</translation>
    </message>
    <message>
        <source>Die Datenbank nahm die Änderung nicht an: %1</source>
        <translation>The database did not accept the change: %1</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>Fundbuerofenster</name>
    <message>
        <source>Fundbüro</source>
        <translation>Lost and found</translation>
    </message>
    <message>
        <source>Hier liegt, was Lumenvia beim Retten der beschädigten Datenbank keiner Liste sicher zuordnen konnte. Diese Kopie wird noch nicht benutzt: Zurücklegen und Verwerfen sind möglich, sobald Lumenvia mit ihr gestartet ist.</source>
        <translation>Here lies what Lumenvia could not assign to any list for certain while rescuing the damaged database. This copy is not in use yet: putting back and discarding are possible once Lumenvia has started with it.</translation>
    </message>
    <message>
        <source>Hier liegt, was Lumenvia beim Retten der beschädigten Datenbank keiner Liste sicher zuordnen konnte. Nichts davon wird ohne Ihre Wahl entfernt.</source>
        <translation>Here lies what Lumenvia could not assign to any list for certain while rescuing the damaged database. Nothing of it is removed unless you choose so.</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Warum er hier liegt</source>
        <translation>Why it is here</translation>
    </message>
    <message>
        <source>In seine Liste zurücklegen</source>
        <translation>Put back into its list</translation>
    </message>
    <message>
        <source>Exportieren…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Verwerfen…</source>
        <translation>Discard…</translation>
    </message>
    <message>
        <source>Die Datenbank ließ sich nicht öffnen.</source>
        <translation>The database could not be opened.</translation>
    </message>
    <message>
        <source>Das Fundbüro ist leer.</source>
        <translation>The lost-and-found is empty.</translation>
    </message>
    <message>
        <source>Zurückgelegt.</source>
        <translation>Put back.</translation>
    </message>
    <message>
        <source>Nicht zurückgelegt: %1</source>
        <translation>Not put back: %1</translation>
    </message>
    <message>
        <source>Eintrag exportieren</source>
        <translation>Export entry</translation>
    </message>
    <message>
        <source>JSON-Dateien (*.json)</source>
        <translation>JSON files (*.json)</translation>
    </message>
    <message>
        <source>Exportiert nach %1.</source>
        <translation>Exported to %1.</translation>
    </message>
    <message>
        <source>Exportieren nicht möglich: %1</source>
        <translation>Export not possible: %1</translation>
    </message>
    <message>
        <source>Diesen Eintrag endgültig verwerfen? Das lässt sich nicht rückgängig machen.</source>
        <translation>Discard this entry for good? This cannot be undone.</translation>
    </message>
    <message>
        <source>Endgültig verwerfen</source>
        <translation>Discard for good</translation>
    </message>
    <message>
        <source>Behalten</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Verworfen.</source>
        <translation>Discarded.</translation>
    </message>
    <message>
        <source>Nicht verworfen: %1</source>
        <translation>Not discarded: %1</translation>
    </message>
</context>
<context>
    <name>GoldenerVersNavigatorView</name>
    <message>
        <source>Sammlung:</source>
        <translation>Collection:</translation>
    </message>
    <message>
        <source>Neue Sammlung...</source>
        <translation>New collection...</translation>
    </message>
    <message>
        <source>Goldene Verse:</source>
        <translation>Memory verses:</translation>
    </message>
    <message>
        <source>Aus Sammlung entfernen</source>
        <translation>Remove from collection</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Zufällig</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Von hinten</source>
        <translation>From the end</translation>
    </message>
    <message>
        <source>Von vorn</source>
        <translation>From the start</translation>
    </message>
    <message>
        <source>Endstufe: wie schwer es höchstens wird. Der Vers startet immer vollständig; mit jedem Schritt verschwindet mehr, bis diese Stufe erreicht ist. Stufe 5 zeigt weder Wörter noch Anfangsbuchstaben.</source>
        <translation>Final step: how hard it gets at most. The verse always starts complete; with every step more disappears until this step is reached. Step 5 shows neither words nor first letters.</translation>
    </message>
    <message>
        <source>Anfangsbuchstaben zeigen</source>
        <translation>Show first letters</translation>
    </message>
    <message>
        <source>Ab Stufe 5 ohne Wirkung – dort ist nichts mehr zu sehen.</source>
        <translation>No effect from step 5 on – nothing is visible there any more.</translation>
    </message>
    <message>
        <source>Bibelstelle mitlernen</source>
        <translation>Learn the reference too</translation>
    </message>
    <message>
        <source>Die Bibelstelle wird wie der Verstext schrittweise verdeckt. Aus bedeutet: sie bleibt immer vollständig sichtbar.</source>
        <translation>The Bible reference is hidden step by step like the verse text. Off means: it always stays fully visible.</translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Endstufe:</source>
        <translation>Final step:</translation>
    </message>
    <message>
        <source>Lernen</source>
        <translation>Learning</translation>
    </message>
    <message>
        <source>◀ Schritt zurück</source>
        <translation>◀ Step back</translation>
    </message>
    <message>
        <source>Schritt vor ▶</source>
        <translation>Step forward ▶</translation>
    </message>
    <message>
        <source>Kein Vers gewählt</source>
        <translation>No verse chosen</translation>
    </message>
    <message>
        <source>Alle Verse</source>
        <translation>All verses</translation>
    </message>
    <message>
        <source>Verse werden im Bibeltext-Modul ausgewählt und über „Als Goldenen Vers übernehmen&quot; hierher geschickt.</source>
        <translation>Verses are chosen in the Bible module and sent here with “Use as memory verse”.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Jetzt auf dem Beamer:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Now on the projector:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nicht auf dem Beamer.&lt;/b&gt; Live anzeigen zeigt: %1</source>
        <translation>&lt;b&gt;Not on the projector.&lt;/b&gt; “Show live” will show: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nächster Schritt:&lt;/b&gt; keiner – Endstufe erreicht. Der Vers kann jetzt frei aufgesagt werden.</source>
        <translation>&lt;b&gt;Next step:&lt;/b&gt; none – final step reached. The verse can now be recited freely.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nächster Schritt:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Next step:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Neue Sammlung</source>
        <translation>New collection</translation>
    </message>
    <message>
        <source>Name der Sammlung:</source>
        <translation>Name of the collection:</translation>
    </message>
    <message>
        <source>Herbst 2026</source>
        <translation>Autumn 2026</translation>
    </message>
    <message>
        <source>Keiner Sammlung zuordnen</source>
        <translation>Assign to no collection</translation>
    </message>
    <message>
        <source>Verschieben nach „%1&quot;</source>
        <translation>Move to “%1”</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Diesen Vers aus den Goldenen Versen entfernen?</source>
        <translation>Remove this verse from the memory verses?</translation>
    </message>
    <message>
        <source>Ein etwaiger Playlist-Eintrag bleibt bestehen.</source>
        <translation>Any playlist entry stays in place.</translation>
    </message>
    <message>
        <source>Einstellungen des Goldenen Verses</source>
        <translation>Settings of the memory verse</translation>
    </message>
    <message>
        <source>Entfernen des Goldenen Verses</source>
        <translation>Removal of the memory verse</translation>
    </message>
    <message>
        <source>Sammlung des Goldenen Verses</source>
        <translation>Collection of the memory verse</translation>
    </message>
    <message>
        <source>Sammlung „%1“</source>
        <translation>Collection “%1”</translation>
    </message>
</context>
<context>
    <name>IcalParser</name>
    <message>
        <source>Die Datei beginnt nicht mit BEGIN:VCALENDAR.</source>
        <translation>The file does not begin with BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>Die Datei endet nicht mit END:VCALENDAR - vermutlich unvollständig.</source>
        <translation>The file does not end with END:VCALENDAR - it is probably incomplete.</translation>
    </message>
    <message>
        <source>Termin %1</source>
        <translation>Event %1</translation>
    </message>
    <message>
        <source>Termin %1 „%2“</source>
        <translation>Event %1 “%2”</translation>
    </message>
    <message>
        <source>%1: ganztägig</source>
        <translation>%1: all-day</translation>
    </message>
    <message>
        <source>%1: unbekannte Zeitzone %2</source>
        <translation>%1: unknown time zone %2</translation>
    </message>
    <message>
        <source>%1: fehlende Angabe(n) %2</source>
        <translation>%1: missing field(s) %2</translation>
    </message>
</context>
<context>
    <name>Importbericht</name>
    <message>
        <source>Bilder (%1), Videos (%2), Ton (%3) und Dokumente (%4)</source>
        <translation>pictures (%1), videos (%2), audio (%3) and documents (%4)</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Dateien ohne Endung werden nicht unterstützt</source>
        <translation>Files without an extension are not supported</translation>
    </message>
    <message>
        <source>Dateiart „.%1“ wird nicht unterstützt</source>
        <translation>The file type “.%1” is not supported</translation>
    </message>
    <message>
        <source>Aufgenommen werden %1.</source>
        <translation>Supported are %1.</translation>
    </message>
    <message>
        <source>%1 Datei(en) wurden nicht importiert:</source>
        <translation>%1 file(s) were not imported:</translation>
    </message>
    <message>
        <source>Nicht importiert</source>
        <translation>Not imported</translation>
    </message>
</context>
<context>
    <name>IntegritaetsDialog</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>File missing</translation>
    </message>
    <message>
        <source>Nicht lesbar</source>
        <translation>Not readable</translation>
    </message>
    <message>
        <source>Größe abweichend</source>
        <translation>Size differs</translation>
    </message>
    <message>
        <source>Vorschaubild fehlt</source>
        <translation>Thumbnail missing</translation>
    </message>
    <message>
        <source>Notfall-Ausstattung</source>
        <translation>Emergency items</translation>
    </message>
    <message>
        <source>Bibliothek prüfen</source>
        <translation>Check library</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Finding</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Datei suchen...</source>
        <translation>Search file...</translation>
    </message>
    <message>
        <source>Sucht die Datei anhand ihres Namens in den Medienordnern und bestätigt den Fund über die Dateigröße.</source>
        <translation>Searches the media folders for the file by its name and confirms the find by the file size.</translation>
    </message>
    <message>
        <source>Pfad wählen...</source>
        <translation>Choose path...</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
    <message>
        <source>Künftig ignorieren</source>
        <translation>Ignore from now on</translation>
    </message>
    <message>
        <source>Dieser Eintrag wird bei künftigen Prüfungen übergangen - sinnvoll z. B. für Dateien auf einem nur zeitweise angeschlossenen Laufwerk.</source>
        <translation>This entry is passed over in future checks - useful e.g. for files on a drive that is only connected at times.</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 Auffälligkeit(en)&lt;/b&gt; bei %2 geprüften Inhalten (%3). Wählen Sie einen Eintrag aus, um zu entscheiden, was damit geschehen soll.</source>
        <translation>&lt;b&gt;%1 issue(s)&lt;/b&gt; in %2 checked items (%3). Select an entry to decide what should happen with it.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Keine Auffälligkeiten.&lt;/b&gt; %1 Inhalte geprüft in %2.</source>
        <translation>&lt;b&gt;No issues.&lt;/b&gt; %1 items checked in %2.</translation>
    </message>
    <message>
        <source>&lt;br&gt;%1 Eintrag/Einträge werden auf Wunsch übergangen.</source>
        <translation>&lt;br&gt;%1 entry/entries are passed over on request.</translation>
    </message>
    <message>
        <source>Keine Suchordner</source>
        <translation>No search folders</translation>
    </message>
    <message>
        <source>Es sind keine Ordner bekannt, in denen gesucht werden könnte. Bitte den Pfad von Hand wählen.</source>
        <translation>No folders are known in which to search. Please choose the path by hand.</translation>
    </message>
    <message>
        <source>Nicht gefunden</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>„%1&quot; wurde in den bekannten Medienordnern nicht gefunden - jedenfalls nicht mit der erwarteten Dateigröße.

Bitte den Pfad von Hand wählen.</source>
        <translation>“%1” was not found in the known media folders - at least not with the expected file size.

Please choose the path by hand.</translation>
    </message>
    <message>
        <source>Datei gefunden</source>
        <translation>File found</translation>
    </message>
    <message>
        <source>Gefunden unter:
%1

Größe stimmt mit dem Eintrag überein. Diesen Pfad übernehmen?</source>
        <translation>Found at:
%1

The size matches the entry. Use this path?</translation>
    </message>
    <message>
        <source>Mehrere passende Dateien gefunden. Welche soll verwendet werden?</source>
        <translation>Several matching files found. Which one should be used?</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <source>Der Eintrag wird aus der Bibliothek entfernt. Enthaltene Playlist-Einträge verschwinden dabei mit.

Die Datei selbst wird nicht gelöscht.

Fortfahren?</source>
        <translation>The entry is removed from the library. Playlist entries that contain it disappear with it.

The file itself is not deleted.

Continue?</translation>
    </message>
    <message>
        <source>Neuer Dateipfad</source>
        <translation>New file path</translation>
    </message>
    <message>
        <source>Entfernen aus der Bibliothek</source>
        <translation>Removal from the library</translation>
    </message>
    <message>
        <source>Prüfung ignorieren</source>
        <translation>Ignoring the check</translation>
    </message>
</context>
<context>
    <name>JsonFehler</name>
    <message>
        <source>Ein Objekt ist nicht abgeschlossen.</source>
        <translation>An object is not closed.</translation>
    </message>
    <message>
        <source>Nach einem Namen fehlt der Doppelpunkt.</source>
        <translation>A colon is missing after a name.</translation>
    </message>
    <message>
        <source>Eine Liste ist nicht abgeschlossen.</source>
        <translation>A list is not closed.</translation>
    </message>
    <message>
        <source>Zwischen zwei Werten fehlt das Komma.</source>
        <translation>A comma is missing between two values.</translation>
    </message>
    <message>
        <source>Hier steht kein gültiger Wert.</source>
        <translation>There is no valid value here.</translation>
    </message>
    <message>
        <source>Die Datei endet mitten in einer Zahl.</source>
        <translation>The file ends in the middle of a number.</translation>
    </message>
    <message>
        <source>Eine Zahl ist ungültig.</source>
        <translation>A number is invalid.</translation>
    </message>
    <message>
        <source>Ein Zeichen nach einem Rückstrich ist ungültig.</source>
        <translation>A character after a backslash is invalid.</translation>
    </message>
    <message>
        <source>Der Text ist kein gültiges UTF-8.</source>
        <translation>The text is not valid UTF-8.</translation>
    </message>
    <message>
        <source>Ein Text ist nicht abgeschlossen.</source>
        <translation>A text is not closed.</translation>
    </message>
    <message>
        <source>Hier wird ein Objekt erwartet.</source>
        <translation>An object is expected here.</translation>
    </message>
    <message>
        <source>Die Daten sind zu tief verschachtelt.</source>
        <translation>The data are nested too deeply.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>Nach dem Ende der Daten folgt noch etwas.</source>
        <translation>Something follows after the end of the data.</translation>
    </message>
    <message>
        <source>Die Datei ist kein gültiges JSON.</source>
        <translation>The file is not valid JSON.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2: %3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
</context>
<context>
    <name>KalenderEventEditorDialog</name>
    <message>
        <source>Neuer Termin</source>
        <translation>New appointment</translation>
    </message>
    <message>
        <source>Termin bearbeiten</source>
        <translation>Edit appointment</translation>
    </message>
    <message>
        <source>Enddatum festlegen</source>
        <translation>Set end date</translation>
    </message>
    <message>
        <source>Dauer angeben</source>
        <translation>Give duration</translation>
    </message>
    <message>
        <source>z. B. Gottesdienst, Jugendarbeit</source>
        <translation>e.g. service, youth work</translation>
    </message>
    <message>
        <source>Weitere Details (optional)</source>
        <translation>Further details (optional)</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Beginn:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Ende:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>Dauer:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Ort:</source>
        <translation>Place:</translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Termin ansehen (importiert)</source>
        <translation>View appointment (imported)</translation>
    </message>
    <message>
        <source>Importierte Termine können hier nicht geändert werden.</source>
        <translation>Imported appointments cannot be changed here.</translation>
    </message>
    <message>
        <source>Dieser Termin stammt aus dem Import &quot;%1&quot; und wird dort gepflegt. Er wird beim nächsten Import aktualisiert und kann deshalb hier nicht bearbeitet werden.

Über &quot;Als eigenen Termin übernehmen&quot; lässt sich eine frei bearbeitbare Kopie anlegen.</source>
        <translation>This appointment comes from the import &quot;%1&quot; and is maintained there. It is updated by the next import and therefore cannot be edited here.

&quot;Take over as own appointment&quot; creates a freely editable copy.</translation>
    </message>
    <message>
        <source>Titel fehlt</source>
        <translation>Title missing</translation>
    </message>
    <message>
        <source>Bitte einen Titel für den Termin eingeben.</source>
        <translation>Please enter a title for the appointment.</translation>
    </message>
    <message>
        <source>Ungültiger Zeitraum</source>
        <translation>Invalid period</translation>
    </message>
    <message>
        <source>Das Ende darf nicht vor dem Beginn liegen.</source>
        <translation>The end must not lie before the start.</translation>
    </message>
    <message>
        <source>Termin „%1“</source>
        <translation>Appointment “%1”</translation>
    </message>
</context>
<context>
    <name>KalenderImportManager</name>
    <message>
        <source>Termin nicht gefunden.</source>
        <translation>Appointment not found.</translation>
    </message>
</context>
<context>
    <name>KalenderNavigatorView</name>
    <message>
        <source>Termine aus „%1“</source>
        <translation>Appointments from “%1”</translation>
    </message>
    <message>
        <source>Neu...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>Bearbeiten... (%1)</source>
        <translation>Edit... (%1)</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Termine importieren...</source>
        <translation>Import appointments...</translation>
    </message>
    <message>
        <source>Termindatei (.ics) aus einem anderen System einlesen</source>
        <translation>Read an appointment file (.ics) from another system</translation>
    </message>
    <message>
        <source>Als eigenen Termin übernehmen</source>
        <translation>Take over as own appointment</translation>
    </message>
    <message>
        <source>Legt von einem importierten Termin eine frei bearbeitbare Kopie an. Das Original bleibt bestehen und wird weiter aktualisiert.</source>
        <translation>Creates a freely editable copy of an imported appointment. The original stays and is still updated.</translation>
    </message>
    <message>
        <source>Alle Termine zeigen</source>
        <translation>Show all appointments</translation>
    </message>
    <message>
        <source>Termine zeigen</source>
        <translation>Show appointments</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>Quelle:</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>Termin (Doppelklick zeigt live):</source>
        <translation>Appointment (double-click shows it live):</translation>
    </message>
    <message>
        <source>Importierte Termine werden im Quellsystem gepflegt und können hier nicht bearbeitet werden. Über &quot;Als eigenen Termin übernehmen&quot; lässt sich eine frei bearbeitbare Kopie anlegen.</source>
        <translation>Imported appointments are maintained in the source system and cannot be edited here. &quot;Take over as own appointment&quot; creates a freely editable copy.</translation>
    </message>
    <message>
        <source>Importierte Termine (%1)</source>
        <translation>Imported appointments (%1)</translation>
    </message>
    <message>
        <source>Eigene Termine (%1)</source>
        <translation>Own appointments (%1)</translation>
    </message>
    <message>
        <source>Aus dem Import &quot;%1&quot; – wird beim nächsten Import aktualisiert und kann deshalb nicht bearbeitet werden.</source>
        <translation>From the import &quot;%1&quot; – updated by the next import and therefore not editable.</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Auswahl aufheben (alle zeigen)</source>
        <translation>Clear selection (show all)</translation>
    </message>
    <message>
        <source>Kein Kategorienfilter - alle Termine werden gezeigt.</source>
        <translation>No category filter - all appointments are shown.</translation>
    </message>
    <message>
        <source>%1 Kategorien</source>
        <translation>%1 categories</translation>
    </message>
    <message>
        <source>Filter aktiv: nur Termine dieser Kategorien werden gezeigt (%1). Über das Menü &quot;Auswahl aufheben&quot; zeigt wieder alle.</source>
        <translation>Filter active: only appointments of these categories are shown (%1). &quot;Clear selection&quot; in the menu shows all again.</translation>
    </message>
    <message>
        <source>Termin löschen</source>
        <translation>Delete appointment</translation>
    </message>
    <message>
        <source>Diesen Termin wirklich löschen?</source>
        <translation>Really delete this appointment?</translation>
    </message>
    <message>
        <source>Übernommen</source>
        <translation>Taken over</translation>
    </message>
    <message>
        <source>Die Kopie ist angelegt und frei bearbeitbar.

Das Original bleibt bestehen und wird beim nächsten Import weiter aktualisiert.</source>
        <translation>The copy has been created and is freely editable.

The original stays and is still updated by the next import.</translation>
    </message>
    <message>
        <source>Keine Termine gewählt</source>
        <translation>No appointments chosen</translation>
    </message>
    <message>
        <source>Keine Termine gewählt!</source>
        <translation>No appointments chosen!</translation>
    </message>
    <message>
        <source>Zur Playlist hinzugefügt</source>
        <translation>Added to the playlist</translation>
    </message>
    <message>
        <source>%1 Termine wurden als eine Terminübersicht übernommen.</source>
        <translation>%1 appointments were added as one appointment overview.</translation>
    </message>
    <message>
        <source>Terminübersicht</source>
        <translation>Appointment overview</translation>
    </message>
    <message>
        <source>%1 Termine am %2</source>
        <translation>%1 appointments on %2</translation>
    </message>
    <message>
        <source>%1 Termine (%2 – %3)</source>
        <translation>%1 appointments (%2 – %3)</translation>
    </message>
    <message>
        <source>Termindatei auswählen</source>
        <translation>Choose appointment file</translation>
    </message>
    <message>
        <source>Kalenderdateien (*.ics)</source>
        <translation>Calendar files (*.ics)</translation>
    </message>
    <message>
        <source>Termine importieren</source>
        <translation>Import appointments</translation>
    </message>
    <message>
        <source>Wie sollen die Termine eingelesen werden?</source>
        <translation>How should the appointments be read?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Regulär (empfohlen):&lt;/b&gt; Die Termine bleiben mit der Quelle verbunden. Bei einem erneuten Import werden sie aktualisiert, Absagen werden erkannt.&lt;br&gt;&lt;br&gt;&lt;b&gt;Als eigene Kopien:&lt;/b&gt; Einmalige Übernahme ohne Verbindung zur Quelle. Die Termine sind danach frei bearbeitbar, aber:&lt;br&gt;• Ein erneuter Import derselben Datei legt sie &lt;b&gt;ein zweites Mal&lt;/b&gt; an&lt;br&gt;• Änderungen und Absagen aus dem Quellsystem kommen nicht mehr an&lt;br&gt;• Gelöschte Termine bleiben bestehen</source>
        <translation>&lt;b&gt;Regular (recommended):&lt;/b&gt; The appointments stay connected to their source. A later import updates them and recognises cancellations.&lt;br&gt;&lt;br&gt;&lt;b&gt;As own copies:&lt;/b&gt; A one-time takeover without connection to the source. The appointments are then freely editable, but:&lt;br&gt;• Importing the same file again creates them &lt;b&gt;a second time&lt;/b&gt;&lt;br&gt;• Changes and cancellations from the source system no longer arrive&lt;br&gt;• Deleted appointments remain</translation>
    </message>
    <message>
        <source>Regulär importieren</source>
        <translation>Import regularly</translation>
    </message>
    <message>
        <source>Als eigene Kopien einlesen</source>
        <translation>Read as own copies</translation>
    </message>
    <message>
        <source>Ohne Verbindung zur Quelle einlesen</source>
        <translation>Read without connection to the source</translation>
    </message>
    <message>
        <source>Die Termine werden einmalig übernommen und danach nicht mehr mit der Quelle abgeglichen.

Diese Betriebsart ist für die einmalige Übernahme eines Bestands gedacht, nicht für den laufenden Betrieb.

Wirklich fortfahren?</source>
        <translation>The appointments are taken over once and no longer matched with the source afterwards.

This mode is meant for taking over an existing stock once, not for regular use.

Really continue?</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen</source>
        <translation>Import failed</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht eingelesen werden:

%1</source>
        <translation>The file could not be read:

%1</translation>
    </message>
    <message>
        <source>Neu angelegt: %1</source>
        <translation>Created: %1</translation>
    </message>
    <message>
        <source>Aktualisiert: %1</source>
        <translation>Updated: %1</translation>
    </message>
    <message>
        <source>Abgesagt und entfernt: %1</source>
        <translation>Cancelled and removed: %1</translation>
    </message>
    <message>
        <source>Übersprungen: %1</source>
        <translation>Skipped: %1</translation>
    </message>
    <message>
        <source>

Hinweis: Die Datei enthält keine Termine und keine Quellangabe. Es konnte deshalb nicht geprüft werden, ob Termine dieser Quelle entfallen sind.</source>
        <translation>

Note: The file holds no appointments and names no source. It could therefore not be checked whether appointments of this source were dropped.</translation>
    </message>
    <message>
        <source>Import abgeschlossen</source>
        <translation>Import finished</translation>
    </message>
    <message>
        <source>Übersprungene Einträge</source>
        <translation>Skipped entries</translation>
    </message>
    <message>
        <source>• %1 (%2)</source>
        <translation>• %1 (%2)</translation>
    </message>
    <message>
        <source>%1 Termin(e) aus dieser Quelle sind in der Datei nicht mehr enthalten:

%2

Sie wurden möglicherweise im Quellsystem gelöscht - es kann aber auch am gewählten Exportumfang liegen.

Jetzt entfernen?</source>
        <translation>%1 appointment(s) of this source are no longer in the file:

%2

They may have been deleted in the source system - or the chosen export range may be the reason.

Remove them now?</translation>
    </message>
    <message>
        <source>Termine nicht mehr enthalten</source>
        <translation>Appointments no longer included</translation>
    </message>
    <message>
        <source>Entfernt</source>
        <translation>Removed</translation>
    </message>
    <message>
        <source>%1 Termin(e) entfernt.</source>
        <translation>%1 appointment(s) removed.</translation>
    </message>
    <message>
        <source>Mit Wiederholungsregel, nur einmal angelegt: %1</source>
        <translation>With a repetition rule, created only once: %1</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>Wiederholungen nicht übernommen</source>
        <translation>Repetitions not taken over</translation>
    </message>
    <message>
        <source>Diese Termine wiederholen sich laut Datei. Angelegt wurde jeweils nur der erste Termin; die Wiederholungen bitte selbst eintragen:

%1</source>
        <translation>According to the file these appointments repeat. Only the first appointment of each was created; please enter the repetitions yourself:

%1</translation>
    </message>
    <message>
        <source>

Achtung: Die Datei enthält Zeichen, die nicht lesbar sind (kein gültiges UTF-8). Sie erscheinen als „�“. Bitte Titel und Texte der importierten Termine prüfen.</source>
        <translation>

Attention: the file contains characters that cannot be read (no valid UTF-8). They appear as “�”. Please check the titles and texts of the imported appointments.</translation>
    </message>
    <message>
        <source>Kategoriefilter</source>
        <translation>Category filter</translation>
    </message>
    <message>
        <source>Löschen des Termins „%1“</source>
        <translation>Deletion of the appointment “%1”</translation>
    </message>
    <message>
        <source>„%1“ für die Playlist</source>
        <translation>“%1” for the playlist</translation>
    </message>
    <message>
        <source>Übernahme als eigener Termin</source>
        <translation>Taking it over as an own appointment</translation>
    </message>
    <message>
        <source>Terminübersicht für die Playlist</source>
        <translation>Appointment overview for the playlist</translation>
    </message>
    <message>
        <source>Folgende Einträge wurden übergangen, jeweils mit dem Grund:

%1</source>
        <translation>The following entries were skipped, each with its reason:

%1</translation>
    </message>
</context>
<context>
    <name>LiederbuchEditorDialog</name>
    <message>
        <source>Neues Lied</source>
        <translation>New song</translation>
    </message>
    <message>
        <source>Lied bearbeiten</source>
        <translation>Edit song</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Liederbuch:</source>
        <translation>Songbook:</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Text (Autor):</source>
        <translation>Words (author):</translation>
    </message>
    <message>
        <source>Musik (Komponist):</source>
        <translation>Music (composer):</translation>
    </message>
    <message>
        <source>Tonart:</source>
        <translation>Key:</translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>freiwillig, z. B. © 2019 Verlag · CCLI-Liednummer 1234567</source>
        <translation>optional, e.g. © 2019 Publisher · CCLI song number 1234567</translation>
    </message>
    <message>
        <source>Erscheint klein auf der letzten Folie des Liedes, wenn unter Einstellungen → Darstellung → Liedtext „Urheberzeile anzeigen“ eingeschaltet ist.</source>
        <translation>Appears in small type on the last slide of the song when &quot;Show rights line&quot; is switched on under Settings → Appearance → Song text.</translation>
    </message>
    <message>
        <source>Urheberrecht:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Eine Leerzeile trennt die Textblöcke.
Beginnt ein Block mit einer Kennung (z. B. „Vers 1“ oder „Refrain“)
und hat er weitere Zeilen, wird er ein eigener Abschnitt,
der sich einzeln ansteuern lässt.
Ein Block ohne Kennung wird an den Abschnitt davor angehängt;
die trennende Leerzeile ist in der Anzeige dann nicht mehr zu sehen.
Die Kennung dient nur der internen Navigation (Vers-Refrain-Folge,
Verlauf) und wird auf dem Beamer nie gezeigt;
dort erscheinen nur die Zeilen des Abschnitts, ohne Liedtitel.</source>
        <translation>An empty line separates text blocks.
A block that begins with a label (e.g. &quot;Verse 1&quot; or &quot;Chorus&quot;)
and has further lines becomes a section of its own
that can be navigated to singly.
A block without a label is joined to the section before it;
the separating empty line is then no longer visible in the display.
The label only serves the internal navigation (verse-chorus order,
history) and is never shown on the projector;
only the lines of the section appear there, without the song title.</translation>
    </message>
    <message>
        <source>Neuer Vers</source>
        <translation>New verse</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>Chorus</translation>
    </message>
    <message>
        <source>Vers 1
Erste Zeile...
Zweite Zeile...

Refrain
Refrainzeile...</source>
        <translation>Verse 1
First line...
Second line...

Chorus
Chorus line...</translation>
    </message>
    <message>
        <source>In anderes Liederbuch kopieren...</source>
        <translation>Copy to another songbook...</translation>
    </message>
    <message>
        <source>Legt eine Kopie dieses Liedes in einem anderen (oder neuen) Liederbuch an. Das Original bleibt, wo es ist. Die Liednummer wird im Ziel neu vergeben – eine Nummer gilt immer nur innerhalb ihres Liederbuchs.</source>
        <translation>Creates a copy of this song in another (or a new) songbook. The original stays where it is. The song number is assigned anew in the target – a number only ever applies within its own songbook.</translation>
    </message>
    <message>
        <source>Titel fehlt</source>
        <translation>Title missing</translation>
    </message>
    <message>
        <source>Bitte einen Titel für das Lied angeben.</source>
        <translation>Please enter a title for the song.</translation>
    </message>
    <message>
        <source>%1 (dieses Liederbuch)</source>
        <translation>%1 (this songbook)</translation>
    </message>
    <message>
        <source>— Neues Liederbuch anlegen —</source>
        <translation>— Create new songbook —</translation>
    </message>
    <message>
        <source>Lied kopieren</source>
        <translation>Copy song</translation>
    </message>
    <message>
        <source>In welches Liederbuch soll „%1&quot; kopiert werden?</source>
        <translation>Into which songbook should &quot;%1&quot; be copied?</translation>
    </message>
    <message>
        <source>Neues Liederbuch</source>
        <translation>New songbook</translation>
    </message>
    <message>
        <source>Titel des neuen Liederbuchs:</source>
        <translation>Title of the new songbook:</translation>
    </message>
    <message>
        <source>Kopiert</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>„%1&quot; liegt jetzt auch in „%2&quot;.

Das Original ist unverändert. Die Liednummer wurde im Ziel neu vergeben.</source>
        <translation>&quot;%1&quot; is now also in &quot;%2&quot;.

The original is unchanged. The song number was assigned anew in the target.</translation>
    </message>
    <message>
        <source>Liedtext von „%1“</source>
        <translation>Song text of “%1”</translation>
    </message>
    <message>
        <source>Lied „%1“</source>
        <translation>Song “%1”</translation>
    </message>
    <message>
        <source>Kopie des Lieds</source>
        <translation>Copy of the song</translation>
    </message>
    <message>
        <source>Liederbuch „%1“</source>
        <translation>Songbook “%1”</translation>
    </message>
</context>
<context>
    <name>LiederbuchNavigatorView</name>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Gemischt</source>
        <translation>Mixed</translation>
    </message>
    <message>
        <source>nicht festgelegt</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>Neu...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>Sprache...</source>
        <translation>Language...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Exportieren...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Liederbuch</source>
        <translation>Songbook</translation>
    </message>
    <message>
        <source>Kategorie tippen oder wählen</source>
        <translation>Type or choose a category</translation>
    </message>
    <message>
        <source>Titel oder Nummer suchen...</source>
        <translation>Search title or number...</translation>
    </message>
    <message>
        <source>Freitext in allen Liederbüchern suchen...</source>
        <translation>Search the text of all songbooks...</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Suchergebnisse:</source>
        <translation>Search results:</translation>
    </message>
    <message>
        <source>Suche zurücksetzen</source>
        <translation>Reset search</translation>
    </message>
    <message>
        <source>Neues Lied</source>
        <translation>New song</translation>
    </message>
    <message>
        <source>Liedtext bearbeiten... (%1)</source>
        <translation>Edit song text... (%1)</translation>
    </message>
    <message>
        <source>Lied löschen</source>
        <translation>Delete song</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>(◀ ▶ zum Blättern)</source>
        <translation>(◀ ▶ to page)</translation>
    </message>
    <message>
        <source>Historie leeren</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Historie (diese Sitzung):</source>
        <translation>History (this session):</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>(ohne Kategorie)</source>
        <translation>(no category)</translation>
    </message>
    <message>
        <source>Sprache dieses Liederbuchs: %1</source>
        <translation>Language of this songbook: %1</translation>
    </message>
    <message>
        <source>Keine Treffer.</source>
        <translation>No matches.</translation>
    </message>
    <message>
        <source>Liederbuch inklusive aller enthaltenen Lieder wirklich löschen?</source>
        <translation>Really delete the songbook with all the songs it contains?</translation>
    </message>
    <message>
        <source>

Hinweis: Dieses Liederbuch wurde importiert. Sie sind im Begriff, importierten Inhalt zu verändern.</source>
        <translation>

Note: this songbook was imported. You are about to change imported content.</translation>
    </message>
    <message>
        <source>Liederbuch löschen</source>
        <translation>Delete songbook</translation>
    </message>
    <message>
        <source>Nicht festgelegt</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>Deutsch (Vers, Refrain …)</source>
        <translation>German (Vers, Refrain …)</translation>
    </message>
    <message>
        <source>Russisch (Куплет, Припев …)</source>
        <translation>Russian (Куплет, Припев …)</translation>
    </message>
    <message>
        <source>Gemischt (je Folie nach Schrift)</source>
        <translation>Mixed (by the script of each slide)</translation>
    </message>
    <message>
        <source>Sprache des Liederbuchs</source>
        <translation>Language of the songbook</translation>
    </message>
    <message>
        <source>Die Kennungen der Abschnitte (Vers, Refrain, Bridge …) werden in diese Sprache gebracht.
Bei „Gemischt“ entscheidet je Folie die Schrift: kyrillischer Text ergibt Куплет/Припев, sonst Vers/Refrain.
Der Liedtext selbst bleibt unverändert.</source>
        <translation>The section labels (verse, refrain, bridge …) are brought into this language.
With “Mixed” the script decides for each slide: Cyrillic text gives Куплет/Припев, any other Vers/Refrain.
The song text itself stays unchanged.</translation>
    </message>
    <message>
        <source>Alle Kennungen passen bereits zur gewählten Sprache.</source>
        <translation>All labels already match the chosen language.</translation>
    </message>
    <message>
        <source>Angepasste Kennungen: %1</source>
        <translation>Labels adjusted: %1</translation>
    </message>
    <message>
        <source>Importierten Inhalt bearbeiten</source>
        <translation>Edit imported content</translation>
    </message>
    <message>
        <source>Hinweis: Sie sind im Begriff, ein importiertes Lied zu verändern. Die Änderungen werden nur in dieser App gespeichert, nicht in der ursprünglichen Quelldatei.</source>
        <translation>Note: you are about to change an imported song. The changes are saved only in this app, not in the original source file.</translation>
    </message>
    <message>
        <source>Dieses Lied wirklich löschen?</source>
        <translation>Really delete this song?</translation>
    </message>
    <message>
        <source>

Hinweis: Dieses Lied stammt aus einem importierten Liederbuch. Sie sind im Begriff, importierten Inhalt zu verändern.</source>
        <translation>

Note: this song comes from an imported songbook. You are about to change imported content.</translation>
    </message>
    <message>
        <source>„%1“ für die Playlist</source>
        <translation>“%1” for the playlist</translation>
    </message>
</context>
<context>
    <name>LiederbuecherVerwaltenDialog</name>
    <message>
        <source>Liederbuch aus „%1“</source>
        <translation>Songbook from “%1”</translation>
    </message>
    <message>
        <source>Liederbücher verwalten</source>
        <translation>Manage songbooks</translation>
    </message>
    <message>
        <source>Importierte und selbst angelegte Liederbücher.</source>
        <translation>Imported and self-made songbooks.</translation>
    </message>
    <message>
        <source>Importieren...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Exportieren...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 (selbst angelegt)</source>
        <translation>%1 (self-made)</translation>
    </message>
    <message>
        <source>Liederbuch importieren</source>
        <translation>Import songbook</translation>
    </message>
    <message>
        <source>Liederbücher (*.%1 *.sps);;Lumenvia Liederbuch (*.%1);;Liederbuch im .sps-Format (*.sps);;Alle Dateien (*)</source>
        <translation>Songbooks (*.%1 *.sps);;Lumenvia songbook (*.%1);;Songbook in .sps format (*.sps);;All files (*)</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen</source>
        <translation>Import failed</translation>
    </message>
    <message>
        <source>Import mit Einschränkungen</source>
        <translation>Import with restrictions</translation>
    </message>
    <message>
        <source>Liederbuch löschen</source>
        <translation>Delete songbook</translation>
    </message>
    <message>
        <source>Dieses Liederbuch inklusive aller enthaltenen Lieder wirklich löschen?</source>
        <translation>Really delete this songbook including all its songs?</translation>
    </message>
    <message>
        <source>Liederbuch exportieren</source>
        <translation>Export songbook</translation>
    </message>
    <message>
        <source>Lumenvia Liederbuch (*.%1)</source>
        <translation>Lumenvia songbook (*.%1)</translation>
    </message>
    <message>
        <source>Export erfolgreich</source>
        <translation>Export successful</translation>
    </message>
    <message>
        <source>Liederbuch wurde erfolgreich nach
%1
exportiert.</source>
        <translation>The songbook was exported to
%1
successfully.</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>Export failed</translation>
    </message>
</context>
<context>
    <name>LiveQuelleEditorDialog</name>
    <message>
        <source>Neue Live-Quelle</source>
        <translation>New live source</translation>
    </message>
    <message>
        <source>Live-Quelle bearbeiten</source>
        <translation>Edit live source</translation>
    </message>
    <message>
        <source>z. B. Kanzel-Kamera</source>
        <translation>e.g. pulpit camera</translation>
    </message>
    <message>
        <source>Ton der Kamera mit übertragen</source>
        <translation>Also transmit the camera&apos;s sound</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Gerät:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>(gespeichertes Gerät, nicht angeschlossen)</source>
        <translation>(stored device, not connected)</translation>
    </message>
    <message>
        <source>%1 — nicht angeschlossen</source>
        <translation>%1 — not connected</translation>
    </message>
    <message>
        <source>Das ursprünglich gewählte Gerät ist gerade nicht angeschlossen. Die Zuordnung bleibt erhalten, solange Sie kein anderes Gerät auswählen.</source>
        <translation>The device chosen originally is not connected right now. The assignment is kept as long as you do not choose another device.</translation>
    </message>
    <message>
        <source>Aktuell ist keine Kamera erkannt worden. Eine Live-Quelle lässt sich trotzdem später einrichten - schließen Sie das Gerät an und öffnen Sie diesen Dialog erneut.</source>
        <translation>No camera has been detected at the moment. You can still set up a live source later - connect the device and open this dialog again.</translation>
    </message>
    <message>
        <source>Der Ton ist standardmäßig aus, da er bei Veranstaltungen meist über ein eigenes Mischpult läuft.</source>
        <translation>Sound is off by default, as at events it usually runs through a separate mixing desk.</translation>
    </message>
    <message>
        <source>Name fehlt</source>
        <translation>Name missing</translation>
    </message>
    <message>
        <source>Bitte einen Namen für die Live-Quelle eingeben.</source>
        <translation>Please enter a name for the live source.</translation>
    </message>
    <message>
        <source>Kein Gerät</source>
        <translation>No device</translation>
    </message>
    <message>
        <source>Es ist kein Gerät verfügbar. Bitte eine Kamera anschließen und erneut versuchen.</source>
        <translation>No device is available. Please connect a camera and try again.</translation>
    </message>
    <message>
        <source>Live-Quelle „%1“</source>
        <translation>Live source “%1”</translation>
    </message>
</context>
<context>
    <name>LiveQuelleNavigatorView</name>
    <message>
        <source>Neu...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>Bearbeiten... (%1)</source>
        <translation>Edit... (%1)</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Live-Quellen (Kamera / Capture)</source>
        <translation>Live sources (camera / capture)</translation>
    </message>
    <message>
        <source>Eine Live-Quelle läuft, bis Sie weiterschalten oder STOP drücken – sie hat kein automatisches Ende wie ein Video.</source>
        <translation>A live source runs until you move on or press STOP – unlike a video, it has no automatic end.</translation>
    </message>
    <message>
        <source>Der Ton ist standardmäßig aus (Mischpult-Betrieb) und lässt sich je Quelle einschalten.</source>
        <translation>Sound is off by default (mixing-desk operation) and can be switched on per source.</translation>
    </message>
    <message>
        <source>Die Liste zeigt an, ob das eingerichtete Gerät gerade angeschlossen ist.</source>
        <translation>The list shows whether the device set up is connected right now.</translation>
    </message>
    <message>
        <source>%1  [bereit]</source>
        <translation>%1  [ready]</translation>
    </message>
    <message>
        <source>%1  [nicht angeschlossen]</source>
        <translation>%1  [not connected]</translation>
    </message>
    <message>
        <source>Live-Quelle &quot;%1&quot; wirklich löschen? Zugehörige Playlist-Einträge werden mit entfernt.</source>
        <translation>Really delete live source &quot;%1&quot;? The playlist entries that show it are removed as well.</translation>
    </message>
    <message>
        <source>Löschen der Live-Quelle „%1“</source>
        <translation>Deletion of the live source “%1”</translation>
    </message>
</context>
<context>
    <name>MarkdownAnsichtDialog</name>
    <message>
        <source>Speichern unter...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Legt den Text als Datei ab - zum Ausdrucken oder Weitergeben.</source>
        <translation>Saves the text as a file - to print or pass on.</translation>
    </message>
    <message>
        <source>%1 speichern</source>
        <translation>Save %1</translation>
    </message>
    <message>
        <source>Markdown (*.md);;Textdatei (*.txt);;Alle Dateien (*)</source>
        <translation>Markdown (*.md);;Text file (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geschrieben werden:
%1</source>
        <translation>The file could not be written:
%1</translation>
    </message>
    <message>
        <source>Gespeichert</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>%1 liegt hier:
%2</source>
        <translation>%1 is here:
%2</translation>
    </message>
    <message>
        <source>Die Bedienungsanleitung ist in dieser Programmfassung nicht enthalten. Bitte melden Sie das.</source>
        <translation>The user manual is not included in this version of the program. Please report this.</translation>
    </message>
</context>
<context>
    <name>MediaLibraryView</name>
    <message>
        <source>Entfernen von „%1“ aus der Bibliothek</source>
        <translation>Removal of “%1” from the library</translation>
    </message>
    <message>
        <source>Suchen...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Nur Medien einer bestimmten Inhaltsgruppe zeigen</source>
        <translation>Show only media of one content group</translation>
    </message>
    <message>
        <source>Alle Ordner</source>
        <translation>All folders</translation>
    </message>
    <message>
        <source>Suche und Filter wirken über die gesamte Bibliothek statt nur im geöffneten Ordner.</source>
        <translation>Search and filters cover the whole library instead of only the open folder.</translation>
    </message>
    <message>
        <source>Name (A-Z)</source>
        <translation>Name (A-Z)</translation>
    </message>
    <message>
        <source>Name (Z-A)</source>
        <translation>Name (Z-A)</translation>
    </message>
    <message>
        <source>Importdatum (neueste zuerst)</source>
        <translation>Import date (newest first)</translation>
    </message>
    <message>
        <source>Importdatum (älteste zuerst)</source>
        <translation>Import date (oldest first)</translation>
    </message>
    <message>
        <source>▦ Miniaturen</source>
        <translation>▦ Thumbnails</translation>
    </message>
    <message>
        <source>☰ Liste</source>
        <translation>☰ List</translation>
    </message>
    <message>
        <source>Wiederholung für die Bibliothek: Eine von hier live geschaltete Datei läuft endlos, statt einmal durchzulaufen. Gilt nur für dieses Modul - Playlist und Durchsuchen haben ihre eigenen Schalter.</source>
        <translation>Repeat for the library: a file shown live from here runs endlessly instead of playing through once. Applies only to this module - the playlist and the browser have their own switches.</translation>
    </message>
    <message>
        <source>⬆ Nach oben</source>
        <translation>⬆ Up</translation>
    </message>
    <message>
        <source>Neuer Ordner...</source>
        <translation>New folder...</translation>
    </message>
    <message>
        <source>Alle Gruppen</source>
        <translation>All groups</translation>
    </message>
    <message>
        <source>Bibliothek</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Alle Ordner (Auswahl im Baum: %1)</source>
        <translation>All folders (selected in the tree: %1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Zur Playlist hinzufügen (%1)</source>
        <translation>Add to playlist (%1)</translation>
    </message>
    <message>
        <source>Zur Playlist hinzufügen</source>
        <translation>Add to playlist</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Verschieben nach...</source>
        <translation>Move to...</translation>
    </message>
    <message>
        <source>(Wurzelverzeichnis)</source>
        <translation>(Root folder)</translation>
    </message>
    <message>
        <source>Als Notfallinhalt entfernen</source>
        <translation>Remove as emergency content</translation>
    </message>
    <message>
        <source>Als Notfallinhalt markieren</source>
        <translation>Mark as emergency content</translation>
    </message>
    <message>
        <source>Schlagwörter und Gruppen...</source>
        <translation>Keywords and groups...</translation>
    </message>
    <message>
        <source>%1 Dateien wirklich aus der Bibliothek entfernen?</source>
        <translation>Really remove %1 files from the library?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wirklich aus der Bibliothek entfernen?</source>
        <translation>Really remove &quot;%1&quot; from the library?</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nicht aus der Bibliothek entfernt (wird z. B. noch als Hintergrund- oder Black-Screen-Bild verwendet):</source>
        <translation>Not removed from the library (still in use, e.g. as the background or black-screen picture):</translation>
    </message>
    <message>
        <source>Dateien importieren...</source>
        <translation>Import files...</translation>
    </message>
    <message>
        <source>Ordner importieren...</source>
        <translation>Import folder...</translation>
    </message>
    <message>
        <source>Alle Medien löschen...</source>
        <translation>Delete all media...</translation>
    </message>
    <message>
        <source>Wirklich ALLE Medien unwiderruflich aus der Bibliothek entfernen?</source>
        <translation>Really remove ALL media from the library for good?</translation>
    </message>
    <message>
        <source>Die zugrundeliegenden Dateien auf der Festplatte bleiben erhalten - nur die Bibliothekseinträge (inkl. Vorkommen in Playlists) werden gelöscht.</source>
        <translation>The underlying files on the hard disk are kept - only the library entries (including their occurrences in playlists) are deleted.</translation>
    </message>
    <message>
        <source>Alle Medien löschen</source>
        <translation>Delete all media</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ordner umbenennen</source>
        <translation>Rename folder</translation>
    </message>
    <message>
        <source>Neuer Name:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>Ordner &quot;%1&quot; wirklich löschen?</source>
        <translation>Really delete folder &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Enthaltene Dateien werden NICHT gelöscht, sondern wandern zurück ins Wurzelverzeichnis der Bibliothek. Unterordner werden mit gelöscht.</source>
        <translation>The files it contains are NOT deleted but move back to the root folder of the library. Subfolders are deleted with it.</translation>
    </message>
    <message>
        <source>Ordner löschen</source>
        <translation>Delete folder</translation>
    </message>
    <message>
        <source>Neuer Ordner</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Name des neuen Ordners:</source>
        <translation>Name of the new folder:</translation>
    </message>
    <message>
        <source>Neuer Titel:</source>
        <translation>New title:</translation>
    </message>
    <message>
        <source>Löschen (%1)</source>
        <translation>Delete (%1)</translation>
    </message>
    <message>
        <source>Ansicht der Bibliothek</source>
        <translation>View of the library</translation>
    </message>
    <message>
        <source>Löschen des Ordners „%1“</source>
        <translation>Deletion of the folder “%1”</translation>
    </message>
    <message>
        <source>Notfall-Markierung von „%1“</source>
        <translation>Emergency mark of “%1”</translation>
    </message>
    <message>
        <source>Ordner von „%1“</source>
        <translation>Folder of “%1”</translation>
    </message>
    <message>
        <source>Ordner „%1“</source>
        <translation>Folder “%1”</translation>
    </message>
    <message>
        <source>Ordnername „%1“</source>
        <translation>Folder name “%1”</translation>
    </message>
    <message>
        <source>Sortierung der Bibliothek</source>
        <translation>Sorting of the library</translation>
    </message>
    <message>
        <source>Titel „%1“</source>
        <translation>Title “%1”</translation>
    </message>
    <message>
        <source>Löschen aller Medien</source>
        <translation>Deleting all media</translation>
    </message>
</context>
<context>
    <name>MedienZuordnungDialog</name>
    <message>
        <source>Schlagwörter und Gruppen</source>
        <translation>Keywords and groups</translation>
    </message>
    <message>
        <source>Für: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>For: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Schlagwörter (mit Komma getrennt):</source>
        <translation>Keywords (separated by commas):</translation>
    </message>
    <message>
        <source>z. B. Weihnachten, Jugendfreizeit, Chor</source>
        <translation>e.g. Christmas, youth camp, choir</translation>
    </message>
    <message>
        <source>Noch keine Schlagwörter vergeben. Sie sind frei wählbar und dienen dem Wiederfinden – die Bibliothekssuche findet sie mit.</source>
        <translation>No keywords assigned yet. You can choose them freely; they help to find things again – the library search finds them too.</translation>
    </message>
    <message>
        <source>Bereits vergeben: %1</source>
        <translation>Already in use: %1</translation>
    </message>
    <message>
        <source>Inhaltsgruppen:</source>
        <translation>Content groups:</translation>
    </message>
    <message>
        <source>Inhaltsgruppen beschreiben, wozu ein Inhalt da ist – anders als Schlagwörter, die sagen, worum es geht. Die Gruppe „Notfall&quot; wird auch über das Kontextmenü gesetzt und wirkt dort auf die Notfall-Anzeige.</source>
        <translation>Content groups describe what a piece of content is for – unlike keywords, which say what it is about. The group “Notfall” is also set from the context menu, where it acts on the emergency display.</translation>
    </message>
</context>
<context>
    <name>MedienordnerBaumModel</name>
    <message>
        <source>Bibliothek</source>
        <translation>Library</translation>
    </message>
</context>
<context>
    <name>PlatzhalterDialog</name>
    <message>
        <source>Platzhalter</source>
        <translation>Placeholder</translation>
    </message>
    <message>
        <source>— Pause —</source>
        <translation>— Break —</translation>
    </message>
    <message>
        <source>Beschriftung:</source>
        <translation>Label:</translation>
    </message>
    <message>
        <source>Textfarbe:</source>
        <translation>Text colour:</translation>
    </message>
    <message>
        <source>Der Platzhalter wird bei der Wiedergabe übersprungen und zählt nicht zur Gesamtdauer. Die Farbe gilt nur für die Liste im Steuerfenster, nicht für die Anzeige über den Beamer.</source>
        <translation>The placeholder is skipped during playback and does not count towards the total duration. The colour only applies to the list in the control window, not to what the projector shows.</translation>
    </message>
</context>
<context>
    <name>PlatzhalterFarben</name>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>PlaybackController</name>
    <message>
        <source>„%1“ lässt sich nicht zeigen: %2 Der Beamer bleibt, wie er ist.</source>
        <translation>“%1” cannot be shown: %2 The projector stays as it is.</translation>
    </message>
    <message>
        <source>Übersprungen: „%1“ – keine Übersetzung verbunden.</source>
        <translation>Skipped: “%1” – no translation linked.</translation>
    </message>
    <message>
        <source>Übersprungen: „%1“ – Stelle wegen abweichender Verszählung gesperrt.</source>
        <translation>Skipped: “%1” – passage locked because of a different verse numbering.</translation>
    </message>
    <message>
        <source>Übersprungen: „%1“ – für diese Stelle gibt es keinen Text.</source>
        <translation>Skipped: “%1” – there is no text for this passage.</translation>
    </message>
    <message>
        <source>gestoppt</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>pausiert</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>spielt</source>
        <translation>playing</translation>
    </message>
    <message>
        <source>Medienende: Die Playlist spielt gerade nicht (%1, %2 Einträge) – keine Reaktion. Der Wiederholmodus gilt nur für eine laufende Playlist.</source>
        <translation>End of media: the playlist is not playing (%1, %2 entries) – no reaction. Repeat mode only applies to a running playlist.</translation>
    </message>
    <message>
        <source>Medienende: Wiederholmodus ist AN – Eintrag %1 läuft erneut.</source>
        <translation>End of media: repeat mode is ON – entry %1 plays again.</translation>
    </message>
    <message>
        <source>Medienende: Wiederholmodus AUS und automatische Wiedergabe AUS – Eintrag %1 bleibt aktuell.</source>
        <translation>End of media: repeat mode OFF and automatic playback OFF – entry %1 stays current.</translation>
    </message>
    <message>
        <source>Medienende: automatische Wiedergabe – weiter zu Eintrag %1.</source>
        <translation>End of media: automatic playback – on to entry %1.</translation>
    </message>
    <message>
        <source>Medienende: Listenende erreicht, Playlist-Schleife ist AN – zurück zum ersten Eintrag.</source>
        <translation>End of media: end of list reached, playlist loop is ON – back to the first entry.</translation>
    </message>
    <message>
        <source>Medienende: Listenende erreicht, Playlist-Schleife ist AUS – gestoppt.</source>
        <translation>End of media: end of list reached, playlist loop is OFF – stopped.</translation>
    </message>
    <message>
        <source>Eintrag %1 läuft noch einmal, weil die Wiederholung eingeschaltet ist.</source>
        <translation>Entry %1 plays once more because repeat is switched on.</translation>
    </message>
    <message>
        <source>Eintrag %1 ist zu Ende. Weiter geht es mit ⏭, weil die automatische Wiedergabe ausgeschaltet ist.</source>
        <translation>Entry %1 has ended. Continue with ⏭, because automatic playback is switched off.</translation>
    </message>
    <message>
        <source>Weiter: kam mit dem Weiterschalten nach Anzeigedauer zusammen – keine weitere Änderung.</source>
        <translation>Next: came together with the move on after the display time – no further change.</translation>
    </message>
    <message>
        <source>Weiter: Listenende erreicht, Playlist-Schleife ist AUS – keine Änderung.</source>
        <translation>Next: end of list reached, playlist loop is OFF – no change.</translation>
    </message>
    <message>
        <source>Ende der Playlist</source>
        <translation>End of the playlist</translation>
    </message>
    <message>
        <source>Zurück: Listenanfang erreicht, Playlist-Schleife ist AUS – keine Änderung.</source>
        <translation>Previous: start of list reached, playlist loop is OFF – no change.</translation>
    </message>
    <message>
        <source>Anfang der Playlist</source>
        <translation>Start of the playlist</translation>
    </message>
    <message>
        <source>Weiter: Die Playlist ist zu Ende – keine Änderung.</source>
        <translation>Next: the playlist has ended – no change.</translation>
    </message>
    <message>
        <source>Zurück: Die Playlist ist zu Ende – keine Änderung.</source>
        <translation>Previous: the playlist has ended – no change.</translation>
    </message>
    <message>
        <source>Die Playlist ist zu Ende. ▶ startet sie wieder von vorn.</source>
        <translation>The playlist has ended. ▶ starts it again from the beginning.</translation>
    </message>
    <message>
        <source>Die Playlist spielt ab Eintrag %1.</source>
        <translation>The playlist plays from entry %1.</translation>
    </message>
    <message>
        <source>Die Playlist hat keinen Eintrag, der sich zeigen lässt.</source>
        <translation>The playlist has no entry that can be shown.</translation>
    </message>
    <message>
        <source>Eintrag %1 ist zu Ende, es geht weiter mit Eintrag %2.</source>
        <translation>Entry %1 has ended; playback continues with entry %2.</translation>
    </message>
    <message>
        <source>Die Playlist ist zu Ende und beginnt wieder von vorn.</source>
        <translation>The playlist has ended and starts again from the beginning.</translation>
    </message>
    <message>
        <source>Die Playlist ist zu Ende, die Wiedergabe ist beendet.</source>
        <translation>The playlist has ended; playback is finished.</translation>
    </message>
    <message>
        <source>Wiedergabeprotokoll</source>
        <translation>Playback log</translation>
    </message>
    <message>
        <source>Die Playlist ist angehalten: Eine ganze Runde lang ließ sich kein Eintrag abspielen.</source>
        <translation>The playlist has been stopped: for a whole round, no entry could be played.</translation>
    </message>
    <message>
        <source>Medienende: Eine ganze Runde lang ließ sich kein Eintrag abspielen – gestoppt.</source>
        <translation>End of media: for a whole round, no entry could be played – stopped.</translation>
    </message>
</context>
<context>
    <name>PlaylistEditorView</name>
    <message>
        <source>Neue Playlist anlegen</source>
        <translation>Create a new playlist</translation>
    </message>
    <message>
        <source>Diese Playlist umbenennen</source>
        <translation>Rename this playlist</translation>
    </message>
    <message>
        <source>Diese Playlist löschen</source>
        <translation>Delete this playlist</translation>
    </message>
    <message>
        <source>Loop (gesamte Playlist wiederholen)</source>
        <translation>Loop (repeat the whole playlist)</translation>
    </message>
    <message>
        <source>Nur in diesem Zeitfenster abspielen</source>
        <translation>Play only within this time window</translation>
    </message>
    <message>
        <source>Automatisch starten und beenden</source>
        <translation>Start and stop automatically</translation>
    </message>
    <message>
        <source>Zeitfenster und Automatik werden nur mit der Playlist gespeichert; auf die Wiedergabe wirken sie in dieser Version nicht.</source>
        <translation>The time window and its automation are only stored with the playlist; in this version they have no effect on playback.</translation>
    </message>
    <message>
        <source>Automatische Wiedergabe (selbstständig weiterschalten)</source>
        <translation>Automatic playback (advance by itself)</translation>
    </message>
    <message>
        <source>Gliederung einfügen: Trennlinie oder Platzhalter. Beide werden bei der Wiedergabe übersprungen und zählen nicht zur Gesamtdauer.</source>
        <translation>Insert an outline row: separator or placeholder. Both are skipped during playback and do not count towards the total duration.</translation>
    </message>
    <message>
        <source>Trennlinie</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Platzhalter...</source>
        <translation>Placeholder...</translation>
    </message>
    <message>
        <source>Eigener Hintergrund für diese Playlist. Er übersteuert die globale Einstellung, solange die Playlist geöffnet ist.</source>
        <translation>Own background for this playlist. It overrides the global setting while the playlist is open.</translation>
    </message>
    <message>
        <source>Anzeigedauer hinter dem Namen ein- und ausblenden. Betrifft nur die Liste hier, nicht die Wiedergabe - die Dauer selbst bleibt unverändert.</source>
        <translation>Show or hide the display time after the name. Affects only this list, not playback - the duration itself stays unchanged.</translation>
    </message>
    <message>
        <source>Playlist als Datei speichern (.lumenviaplaylist) - zum Weitergeben an einen anderen Rechner.</source>
        <translation>Save the playlist as a file (.lumenviaplaylist) - to pass it on to another computer.</translation>
    </message>
    <message>
        <source>Playlist aus einer Datei öffnen. Sie wird immer als NEUE Playlist angelegt; eine bestehende wird nie überschrieben.</source>
        <translation>Open a playlist from a file. It is always created as a NEW playlist; an existing one is never overwritten.</translation>
    </message>
    <message>
        <source>Tipps zur Bedienung unter der Liste ein- und ausblenden.</source>
        <translation>Show or hide the operating tips below the list.</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Summe der Anzeigedauern aller abspielbaren Einträge. Trennlinien und Platzhalter zählen nicht mit – sie werden bei der Wiedergabe übersprungen. Einträge mit der Dauer 0 („unbegrenzt anzeigen&quot;) haben keine berechenbare Dauer; dann nennt die Zeile, wie viele es sind und wie lang der Rest ist.</source>
        <translation>Sum of the display times of all playable entries. Separators and placeholders do not count – they are skipped during playback. Entries with the duration 0 (&quot;show without limit&quot;) have no computable duration; the line then says how many there are and how long the rest is.</translation>
    </message>
    <message>
        <source>Umsch+Pfeil hoch/runter verschiebt den markierten Eintrag um eine Position.</source>
        <translation>Shift+Up/Down moves the marked entry by one position.</translation>
    </message>
    <message>
        <source>Strg+Pfeil hoch/runter verschiebt ihn ganz an den Anfang bzw. ans Ende.</source>
        <translation>Ctrl+Up/Down moves it right to the beginning or to the end.</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Autoplay</translation>
    </message>
    <message>
        <source>Gilt für die oben gewählte Playlist.</source>
        <translation>Applies to the playlist chosen above.</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Neue Playlist</source>
        <translation>New playlist</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Playlist umbenennen</source>
        <translation>Rename playlist</translation>
    </message>
    <message>
        <source>Neuer Name:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>Playlist löschen</source>
        <translation>Delete playlist</translation>
    </message>
    <message>
        <source>Playlist &quot;%1&quot; wirklich löschen? Alle Einträge darin gehen verloren.</source>
        <translation>Really delete the playlist &quot;%1&quot;? All its entries will be lost.</translation>
    </message>
    <message>
        <source>Anzeigedauer fehlt</source>
        <translation>Display time missing</translation>
    </message>
    <message>
        <source>Diese Playlist enthält Bilder, Dokumente oder Bibeltext-Einträge ohne festgelegte Anzeigedauer. Diese werden unbegrenzt angezeigt und halten die automatische Wiedergabe bzw. den Loop an dieser Stelle an.

Rechtsklick auf den jeweiligen Eintrag → &quot;Anzeigedauer ändern...&quot;, um eine Dauer festzulegen.</source>
        <translation>This playlist contains pictures, documents or Bible text entries without a set display time. They are shown without limit and stop automatic playback or the loop at that point.

Right-click the entry → &quot;Change display time...&quot; to set a duration.</translation>
    </message>
    <message>
        <source>Keine Playlist</source>
        <translation>No playlist</translation>
    </message>
    <message>
        <source>Bitte zuerst eine Playlist auswählen.</source>
        <translation>Please choose a playlist first.</translation>
    </message>
    <message>
        <source>Eigener Hintergrund</source>
        <translation>Own background</translation>
    </message>
    <message>
        <source>Diese Playlist verwendet den globalen Standardhintergrund.</source>
        <translation>This playlist uses the global standard background.</translation>
    </message>
    <message>
        <source>Diese Playlist hat einen eigenen Hintergrund: %1</source>
        <translation>This playlist has its own background: %1</translation>
    </message>
    <message>
        <source>Ein eigener Hintergrund übersteuert die globale Einstellung, solange diese Playlist geöffnet ist. Beim Wechsel zu einer anderen Playlist gilt wieder der globale.</source>
        <translation>An own background overrides the global setting while this playlist is open. When you switch to another playlist, the global one applies again.</translation>
    </message>
    <message>
        <source>Bild wählen...</source>
        <translation>Choose picture...</translation>
    </message>
    <message>
        <source>Eigenen entfernen</source>
        <translation>Remove own background</translation>
    </message>
    <message>
        <source>Hintergrundbild wählen</source>
        <translation>Choose background picture</translation>
    </message>
    <message>
        <source>Bilder und Videos (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mkv *.webm)</source>
        <translation>Pictures and videos (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mkv *.webm)</translation>
    </message>
    <message>
        <source>Keine Playlist vorhanden</source>
        <translation>No playlist yet</translation>
    </message>
    <message>
        <source>Es existiert noch keine Playlist. Jetzt automatisch eine neue Playlist mit dem heutigen Datum als Namen anlegen und das Medium dort einfügen?</source>
        <translation>There is no playlist yet. Create a new playlist named after today&apos;s date now and add the medium to it?</translation>
    </message>
    <message>
        <source>Bitte zuerst eine Playlist auswählen oder anlegen.</source>
        <translation>Please choose or create a playlist first.</translation>
    </message>
    <message>
        <source>Platzhalter einfügen</source>
        <translation>Insert placeholder</translation>
    </message>
    <message>
        <source>Eintrag umbenennen</source>
        <translation>Rename entry</translation>
    </message>
    <message>
        <source>Eigener Name für diesen Eintrag
(leer lassen = wieder „%1&quot; verwenden):</source>
        <translation>Own name for this entry
(leave empty = use &quot;%1&quot; again):</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Notiz zu „%1&quot;:</source>
        <translation>Note on &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Umbenennen...</source>
        <translation>Rename...</translation>
    </message>
    <message>
        <source>Ursprünglichen Namen wiederherstellen</source>
        <translation>Restore original name</translation>
    </message>
    <message>
        <source>Notiz hinzufügen...</source>
        <translation>Add note...</translation>
    </message>
    <message>
        <source>Notiz bearbeiten...</source>
        <translation>Edit note...</translation>
    </message>
    <message>
        <source>Anzeigedauer ändern...</source>
        <translation>Change display time...</translation>
    </message>
    <message>
        <source>Beschriftung ändern...</source>
        <translation>Change label...</translation>
    </message>
    <message>
        <source>Textfarbe</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Aus Playlist entfernen</source>
        <translation>Remove from playlist</translation>
    </message>
    <message>
        <source>Trennlinie einfügen</source>
        <translation>Insert separator</translation>
    </message>
    <message>
        <source>Platzhalter einfügen...</source>
        <translation>Insert placeholder...</translation>
    </message>
    <message>
        <source>Anzeigedauer</source>
        <translation>Display time</translation>
    </message>
    <message>
        <source>Sekunden (0 = unbegrenzt anzeigen, bis manuell gestoppt oder zum nächsten Medium gewechselt wird):</source>
        <translation>Seconds (0 = show without limit, until stopped by hand or switched to the next medium):</translation>
    </message>
    <message>
        <source>Beschriftung ändern</source>
        <translation>Change label</translation>
    </message>
    <message>
        <source>Beschriftung:</source>
        <translation>Label:</translation>
    </message>
    <message>
        <source>Playlist-Datei (*.lumenviaplaylist)</source>
        <translation>Playlist file (*.lumenviaplaylist)</translation>
    </message>
    <message>
        <source>Keine Playlist ausgewählt</source>
        <translation>No playlist selected</translation>
    </message>
    <message>
        <source>Playlist speichern unter</source>
        <translation>Save playlist as</translation>
    </message>
    <message>
        <source>Playlist konnte nicht gespeichert werden: %1</source>
        <translation>The playlist could not be saved: %1</translation>
    </message>
    <message>
        <source>Nicht mitgespeichert</source>
        <translation>Not saved</translation>
    </message>
    <message numerus="yes">
        <source>Die Playlist ist gespeichert. %n Eintrag/Einträge sind dabei aber NICHT in die Datei gekommen:

%1

Live-Quellen hängen an der Gerätekennung dieses Rechners, und ein Wettbewerb ohne seine Teams und Punktestände wäre eine leere Rangliste. Beides lässt sich anderswo nicht wiederherstellen — deshalb steht es lieber gar nicht in der Datei, als dort kaputt zu stehen.</source>
        <translation>
            <numerusform>The playlist has been saved. However, %n entry was NOT written to the file:

%1

Live sources depend on this computer&apos;s device ID, and a competition without its teams and scores would be an empty ranking. Neither can be restored elsewhere — so they are better left out of the file than stored there broken.</numerusform>
            <numerusform>The playlist has been saved. However, %n entries were NOT written to the file:

%1

Live sources depend on this computer&apos;s device ID, and a competition without its teams and scores would be an empty ranking. Neither can be restored elsewhere — so they are better left out of the file than stored there broken.</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist öffnen</source>
        <translation>Open playlist</translation>
    </message>
    <message>
        <source>Playlist konnte nicht geöffnet werden: %1</source>
        <translation>The playlist could not be opened: %1</translation>
    </message>
    <message>
        <source>Playlist einfügen</source>
        <translation>Insert playlist</translation>
    </message>
    <message>
        <source>Die Playlist &quot;%1&quot; wurde abgelegt.</source>
        <translation>The playlist &quot;%1&quot; was dropped.</translation>
    </message>
    <message>
        <source>Soll ihr Inhalt an die aktuelle Playlist angehängt werden, oder soll sie als eigene, neue Playlist angelegt werden?</source>
        <translation>Should its content be appended to the current playlist, or should it be created as a new playlist of its own?</translation>
    </message>
    <message>
        <source>An aktuelle anhängen</source>
        <translation>Append to current</translation>
    </message>
    <message>
        <source>Als neue Playlist</source>
        <translation>As new playlist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; zur Playlist hinzugefügt.</source>
        <translation>&quot;%1&quot; added to the playlist.</translation>
    </message>
    <message>
        <source>%1 Einträge zur Playlist hinzugefügt.</source>
        <translation>%1 entries added to the playlist.</translation>
    </message>
    <message>
        <source>Playlist gespeichert: %1</source>
        <translation>Playlist saved: %1</translation>
    </message>
    <message>
        <source>Playlist schon vorhanden</source>
        <translation>Playlist already exists</translation>
    </message>
    <message>
        <source>Eine Playlist &quot;%1&quot; gibt es hier schon.</source>
        <translation>A playlist &quot;%1&quot; already exists here.</translation>
    </message>
    <message>
        <source>Soll die vorhandene Playlist geöffnet werden, oder soll der Inhalt der Datei als Kopie &quot;%1&quot; importiert werden?</source>
        <translation>Open the existing playlist, or import the file&apos;s content as a copy &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Vorhandene öffnen</source>
        <translation>Open existing</translation>
    </message>
    <message>
        <source>Als Kopie importieren</source>
        <translation>Import as copy</translation>
    </message>
    <message>
        <source>Noch Einträge ohne Anzeigedauer: Sie halten die automatische Wiedergabe bzw. den Loop an.</source>
        <translation>Entries without a display time remain: they hold automatic playback or the loop.</translation>
    </message>
    <message>
        <source>Automatische Wiedergabe</source>
        <translation>Automatic playback</translation>
    </message>
    <message>
        <source>Hintergrund der Playlist</source>
        <translation>Background of the playlist</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Löschen der Playlist „%1“</source>
        <translation>Deletion of the playlist “%1”</translation>
    </message>
    <message>
        <source>Playlist „%1“</source>
        <translation>Playlist “%1”</translation>
    </message>
    <message>
        <source>Playlist-Eintrag „%1“</source>
        <translation>Playlist entry “%1”</translation>
    </message>
    <message>
        <source>Playlist-Name „%1“</source>
        <translation>Playlist name “%1”</translation>
    </message>
    <message>
        <source>Sichtbarkeit der Tipps</source>
        <translation>Visibility of the tips</translation>
    </message>
    <message>
        <source>Zeitfenster</source>
        <translation>Time window</translation>
    </message>
    <message>
        <source>Zuletzt geöffnete Playlist</source>
        <translation>Last opened playlist</translation>
    </message>
    <message>
        <source>„%1“ für die Playlist</source>
        <translation>“%1” for the playlist</translation>
    </message>
    <message>
        <source>Platzhalter</source>
        <translation>Placeholder</translation>
    </message>
    <message>
        <source>Playlist-Eintrag</source>
        <translation>Playlist entry</translation>
    </message>
</context>
<context>
    <name>PlaylistFehlendeEintraegeDialog</name>
    <message>
        <source>Nicht auffindbare Playlist-Einträge</source>
        <translation>Playlist entries not found</translation>
    </message>
    <message>
        <source>Diese Einträge konnten beim Öffnen nicht automatisch gefunden werden. Für Dateien kann eine Ersatzdatei gewählt werden - Bibeltext-/Liedtext-einträge benötigen die passende Übersetzung bzw. das passende Liederbuch in dieser Bibliothek und müssen sonst im jeweiligen Modul erneut hinzugefügt werden.</source>
        <translation>These entries could not be found automatically when opening. For files a replacement file can be chosen - Bible text and song text entries need the matching translation or songbook in this library and otherwise have to be added again in their module.</translation>
    </message>
    <message>
        <source>Datei für markierten Eintrag auswählen...</source>
        <translation>Choose file for the marked entry...</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>%1 (%2 - manuell im Modul neu hinzufügen)</source>
        <translation>%1 (%2 - add again by hand in its module)</translation>
    </message>
    <message>
        <source>%1 (gesucht unter: %2)</source>
        <translation>%1 (looked for at: %2)</translation>
    </message>
    <message>
        <source>Ersatzdatei für &quot;%1&quot; wählen</source>
        <translation>Choose replacement file for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Datei konnte nicht verknüpft werden: %1</source>
        <translation>The file could not be linked: %1</translation>
    </message>
</context>
<context>
    <name>PlaylistIntegritaetDialog</name>
    <message>
        <source>Playlist geprüft</source>
        <translation>Playlist checked</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 von %2 Einträgen dieser Playlist sind nicht abspielbar.&lt;/b&gt;&lt;br&gt;Die Playlist selbst bleibt benutzbar – die betroffenen Einträge werden bei der Wiedergabe übersprungen. Unten steht je Eintrag, was fehlt und was sich tun lässt.</source>
        <translation>&lt;b&gt;%1 of %2 entries of this playlist cannot be played.&lt;/b&gt;&lt;br&gt;The playlist itself stays usable – the affected entries are skipped during playback. Below, each entry shows what is missing and what can be done.</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Finding</translation>
    </message>
    <message>
        <source>Erklärung</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Datei suchen</source>
        <translation>Search file</translation>
    </message>
    <message>
        <source>Durchsucht die Ordner der noch auffindbaren Medien. Wird ein Medienordner verschoben, liegen die vermissten Dateien meistens genau dort, wo die übrigen jetzt liegen. Ein Treffer gilt nur, wenn auch die Dateigröße stimmt.</source>
        <translation>Searches the folders of the media that can still be found. When a media folder was moved, the missing files are usually exactly where the others are now. A hit only counts when the file size matches as well.</translation>
    </message>
    <message>
        <source>Datei wählen...</source>
        <translation>Choose file...</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>File missing</translation>
    </message>
    <message>
        <source>Datei nicht lesbar</source>
        <translation>File not readable</translation>
    </message>
    <message>
        <source>Verweist ins Leere</source>
        <translation>Points nowhere</translation>
    </message>
    <message>
        <source>Kein Inhalt mehr</source>
        <translation>No content left</translation>
    </message>
    <message>
        <source>Vorschaubild fehlt</source>
        <translation>Thumbnail missing</translation>
    </message>
    <message>
        <source>Vorschlag: %1</source>
        <translation>Suggestion: %1</translation>
    </message>
    <message>
        <source>„%1&quot; aus der Playlist entfernen?

Das Medium selbst bleibt in der Bibliothek.</source>
        <translation>Remove &quot;%1&quot; from the playlist?

The medium itself stays in the library.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Das zugehörige Medium ließ sich nicht ermitteln.</source>
        <translation>The medium of this entry could not be determined.</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <source>Keine Suchordner</source>
        <translation>No search folders</translation>
    </message>
    <message>
        <source>Es sind keine Ordner bekannt, in denen gesucht werden könnte. Bitte den Pfad von Hand wählen.</source>
        <translation>No folders are known in which to search. Please choose the path by hand.</translation>
    </message>
    <message>
        <source>Nicht gefunden</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>„%1&quot; wurde in den bekannten Medienordnern nicht gefunden - jedenfalls nicht mit der erwarteten Dateigröße.

Bitte den Pfad von Hand wählen.</source>
        <translation>&quot;%1&quot; was not found in the known media folders - at least not with the expected file size.

Please choose the path by hand.</translation>
    </message>
    <message>
        <source>Datei gefunden</source>
        <translation>File found</translation>
    </message>
    <message>
        <source>Gefunden unter:
%1

Größe stimmt mit dem Eintrag überein. Diesen Pfad übernehmen?</source>
        <translation>Found at:
%1

The size matches the entry. Use this path?</translation>
    </message>
    <message>
        <source>Mehrere passende Dateien gefunden. Welche soll verwendet werden?</source>
        <translation>Several matching files were found. Which one should be used?</translation>
    </message>
    <message>
        <source>Entfernen des Playlist-Eintrags</source>
        <translation>Removing the playlist entry</translation>
    </message>
    <message>
        <source>Neuer Dateipfad</source>
        <translation>New file path</translation>
    </message>
</context>
<context>
    <name>PlaylistLogik</name>
    <message>
        <source>Keine abspielbaren Einträge.</source>
        <translation>No playable entries.</translation>
    </message>
    <message>
        <source>Nicht alle Medien besitzen eine Dauer – keines der %1 Medien hat eine.</source>
        <translation>Not all media have a duration – none of the %1 media has one.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>1 Eintrag</source>
        <translation>1 entry</translation>
    </message>
    <message>
        <source>%1 Einträge</source>
        <translation>%1 entries</translation>
    </message>
    <message>
        <source>Gesamtdauer %1 (%2)</source>
        <translation>Total duration %1 (%2)</translation>
    </message>
    <message>
        <source>Nicht alle Medien besitzen eine Dauer – 1 von %1 ergibt %2.</source>
        <translation>Not all media have a duration – 1 of %1 gives %2.</translation>
    </message>
    <message>
        <source>Nicht alle Medien besitzen eine Dauer – %1 von %2 ergeben %3.</source>
        <translation>Not all media have a duration – %1 of %2 give %3.</translation>
    </message>
    <message>
        <source>Das Medium hat keine Dauer.</source>
        <translation>The medium has no duration.</translation>
    </message>
</context>
<context>
    <name>PlaylistModel</name>
    <message>
        <source>%1 (%2 s)</source>
        <translation>%1 (%2 s)</translation>
    </message>
    <message>
        <source>(Platzhalter)</source>
        <translation>(Placeholder)</translation>
    </message>
    <message>
        <source>Goldener Vers: %1</source>
        <translation>Memory verse: %1</translation>
    </message>
    <message>
        <source>Bibel: %1</source>
        <translation>Bible: %1</translation>
    </message>
    <message>
        <source>Live: %1</source>
        <translation>Live: %1</translation>
    </message>
    <message>
        <source>Lied: %1</source>
        <translation>Song: %1</translation>
    </message>
    <message>
        <source>Info: %1</source>
        <translation>Info: %1</translation>
    </message>
    <message>
        <source>Termin: %1</source>
        <translation>Appointment: %1</translation>
    </message>
    <message>
        <source>Wettbewerb: %1</source>
        <translation>Competition: %1</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Countdown: %1</source>
        <translation>Countdown: %1</translation>
    </message>
    <message>
        <source>Trennlinie – wird bei der Wiedergabe übersprungen</source>
        <translation>Separator – skipped during playback</translation>
    </message>
    <message>
        <source>Platzhalter (Textfarbe: %1) – wird bei der Wiedergabe übersprungen</source>
        <translation>Placeholder (text colour: %1) – skipped during playback</translation>
    </message>
    <message>
        <source>Platzhalter – wird bei der Wiedergabe übersprungen</source>
        <translation>Placeholder – skipped during playback</translation>
    </message>
    <message>
        <source>Eigener Name. Ursprünglich: %1</source>
        <translation>Custom name. Originally: %1</translation>
    </message>
    <message>
        <source>Notiz: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>Dauer im Namen</source>
        <translation>Duration in the name</translation>
    </message>
    <message>
        <source>Entfernen des Playlist-Eintrags</source>
        <translation>Removal of the playlist entry</translation>
    </message>
    <message>
        <source>Reihenfolge der Playlist</source>
        <translation>Order of the playlist</translation>
    </message>
</context>
<context>
    <name>PlaylistPruefer</name>
    <message>
        <source>Das Modul „%1“ ist in den Einstellungen ausgeblendet.</source>
        <translation>The module “%1” is hidden in the settings.</translation>
    </message>
    <message>
        <source>Der Eintrag verweist auf kein Medium mehr.</source>
        <translation>The entry no longer refers to any media.</translation>
    </message>
    <message>
        <source>Eintrag aus der Playlist entfernen.</source>
        <translation>Remove the entry from the playlist.</translation>
    </message>
    <message>
        <source>Das zugehörige Medium ist nicht mehr in der Bibliothek.</source>
        <translation>The media it belongs to is no longer in the library.</translation>
    </message>
    <message>
        <source>Die Datei liegt nicht mehr unter „%1&quot;.</source>
        <translation>The file is no longer at “%1”.</translation>
    </message>
    <message>
        <source>Datei suchen oder Eintrag entfernen.</source>
        <translation>Search for the file or remove the entry.</translation>
    </message>
    <message>
        <source>Die Datei ist vorhanden, lässt sich aber nicht lesen: „%1&quot;.</source>
        <translation>The file exists but cannot be read: “%1”.</translation>
    </message>
    <message>
        <source>Zugriffsrechte prüfen oder Datei neu wählen.</source>
        <translation>Check the access rights or choose the file again.</translation>
    </message>
    <message>
        <source>Das Vorschaubild fehlt. Die Wiedergabe ist davon nicht betroffen.</source>
        <translation>The thumbnail is missing. Playback is not affected.</translation>
    </message>
    <message>
        <source>Nichts nötig – oder Bibliothek prüfen lassen.</source>
        <translation>Nothing needed – or have the library checked.</translation>
    </message>
    <message>
        <source>Der Eintrag hat keinen anzeigbaren Inhalt mehr – auf dem Beamer bliebe die Fläche leer.</source>
        <translation>The entry has no displayable content left – the projector would show an empty area.</translation>
    </message>
    <message>
        <source>Eintrag entfernen und aus dem Modul neu einfügen.</source>
        <translation>Remove the entry and add it again from its module.</translation>
    </message>
    <message>
        <source>Die Übersetzung dieses Eintrags wurde gelöscht. Er wartet auf den erneuten Import von „%1“.</source>
        <translation>The translation of this entry was deleted. It is waiting for “%1” to be imported again.</translation>
    </message>
    <message>
        <source>„%1“ erneut importieren – der Eintrag wird dann automatisch wieder verbunden.</source>
        <translation>Import “%1” again – the entry will then be reconnected automatically.</translation>
    </message>
    <message>
        <source>Der Eintrag ist mit keiner Übersetzung mehr verbunden.</source>
        <translation>The entry is no longer linked to any translation.</translation>
    </message>
    <message>
        <source>Eintrag entfernen und im Bibel-Modul neu anlegen.</source>
        <translation>Remove the entry and create it again in the Bible module.</translation>
    </message>
    <message>
        <source>Die Stelle ist in dieser Übersetzung wegen abweichender Verszählung gesperrt – gezeigt würde nichts statt womöglich der falsche Vers.</source>
        <translation>This passage is locked in this translation because of a different verse numbering – nothing would be shown rather than possibly the wrong verse.</translation>
    </message>
    <message>
        <source>Für diese Stelle eine andere Übersetzung wählen.</source>
        <translation>Choose another translation for this passage.</translation>
    </message>
    <message>
        <source>Ein Eintrag dieser Playlist ist nicht abspielbar.</source>
        <translation>One entry of this playlist cannot be played.</translation>
    </message>
    <message>
        <source>%1 Einträge dieser Playlist sind nicht abspielbar.</source>
        <translation>%1 entries of this playlist cannot be played.</translation>
    </message>
</context>
<context>
    <name>Programmstart</name>
    <message>
        <source>Lumenvia läuft bereits</source>
        <translation>Lumenvia is already running</translation>
    </message>
    <message>
        <source>Lumenvia ist bereits geöffnet, reagiert aber gerade nicht.

Bitte warten Sie einen Moment und wechseln Sie über die Taskleiste zum offenen Fenster.</source>
        <translation>Lumenvia is already open but is not responding at the moment.

Please wait a moment and switch to the open window through the taskbar.</translation>
    </message>
    <message>
        <source>Lumenvia ist bereits geöffnet%1, lässt sich von hier aus aber nicht nach vorne holen, weil seine Verbindungsdatei fehlt.

Wechseln Sie über die Taskleiste zum offenen Fenster. Ist keines zu sehen, beenden Sie das laufende Lumenvia und starten Sie es danach erneut.</source>
        <translation>Lumenvia is already open%1 but cannot be brought forward from here because its connection file is missing.

Switch to the open window through the taskbar. If none is visible, end the running Lumenvia and then start it again.</translation>
    </message>
    <message>
        <source>eine ältere Version</source>
        <translation>an older version</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>Es läuft noch %1 von Lumenvia. Version %2 kann erst starten, wenn diese beendet ist.

Bitte schließen Sie das Programm. Ist kein Fenster zu sehen, beenden Sie „vesperon.exe“ im Task-Manager. Starten Sie Lumenvia danach erneut.</source>
        <translation>%1 of Lumenvia is still running. Version %2 can only start once it has ended.

Please close the program. If no window is visible, end “vesperon.exe” in the Task Manager. Then start Lumenvia again.</translation>
    </message>
    <message>
        <source>Es läuft noch %1 von Lumenvia. Version %2 kann erst starten, wenn diese beendet ist.

Bitte schließen Sie das Programm. Ist kein Fenster zu sehen, beenden Sie den Prozess „lumenvia“ in der Systemüberwachung. Starten Sie Lumenvia danach erneut.</source>
        <translation>%1 of Lumenvia is still running. Version %2 can only start once it has ended.

Please close the program. If no window is visible, end the process “lumenvia” in the system monitor. Then start Lumenvia again.</translation>
    </message>
    <message>
        <source>Lumenvia läuft noch</source>
        <translation>Lumenvia is still running</translation>
    </message>
    <message>
        <source> (Prozess %1)</source>
        <translation> (process %1)</translation>
    </message>
    <message>
        <source>Lumenvia läuft bereits, antwortet aber nicht.

Vielleicht ist es gerade beschäftigt. Warten Sie einen Moment und starten Sie Lumenvia dann erneut. Bleibt es ohne Antwort, beenden Sie „vesperon.exe“%1 im Task-Manager und starten Sie Lumenvia danach erneut.</source>
        <translation>Lumenvia is already running but does not respond.

It may be busy. Wait a moment and then start Lumenvia again. If it still does not respond, end “vesperon.exe”%1 in the Task Manager and then start Lumenvia again.</translation>
    </message>
    <message>
        <source>Lumenvia läuft bereits, antwortet aber nicht.

Vielleicht ist es gerade beschäftigt. Warten Sie einen Moment und starten Sie Lumenvia dann erneut. Bleibt es ohne Antwort, beenden Sie den Prozess „lumenvia“%1 in der Systemüberwachung und starten Sie Lumenvia danach erneut.</source>
        <translation>Lumenvia is already running but does not respond.

It may be busy. Wait a moment and then start Lumenvia again. If it still does not respond, end the process “lumenvia”%1 in the system monitor and then start Lumenvia again.</translation>
    </message>
    <message>
        <source>%1

Es antwortet kein laufendes Lumenvia. Soll die Sperrdatei entfernt werden? Danach startet Lumenvia normal.</source>
        <translation>%1

No running Lumenvia responds. Remove the lock file? Lumenvia then starts as usual.</translation>
    </message>
    <message>
        <source>Sperrdatei entfernen</source>
        <translation>Remove lock file</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Lumenvia startet nicht, solange die Sperrdatei besteht.

Löschen Sie die Datei
%1
und starten Sie Lumenvia danach erneut.</source>
        <translation>Lumenvia does not start while the lock file exists.

Delete the file
%1
and then start Lumenvia again.</translation>
    </message>
    <message>
        <source>Die Sperrdatei konnte nicht entfernt werden (%1).

Löschen Sie die Datei
%2
von Hand (unter Umständen mit den Rechten ihres Besitzers) und starten Sie Lumenvia danach erneut.</source>
        <translation>The lock file could not be removed (%1).

Delete the file
%2
by hand (possibly with its owner&apos;s rights) and then start Lumenvia again.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 wird gerade von einem anderen Programm benutzt und ist gesperrt.

Schließen Sie das andere Programm (etwa ein Datenbankwerkzeug oder eine Sicherungssoftware) und starten Sie Lumenvia danach erneut.</source>
        <translation>The database %1 is being used by another program and is locked.

Close the other program (for example a database tool or backup software) and then start Lumenvia again.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Datenbank (oder sie ist verschlüsselt).

Ersetzen Sie sie durch eine Sicherung aus dem Ordner
%2
oder benennen Sie sie um; Lumenvia legt dann beim nächsten Start eine neue, leere Datenbank an.</source>
        <translation>The file %1 is not a database (or it is encrypted).

Replace it with a backup from the folder
%2
or rename it; Lumenvia then creates a new, empty database at the next start.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 ist beschädigt.

Ersetzen Sie sie durch eine Sicherung aus dem Ordner
%2</source>
        <translation>The database %1 is damaged.

Replace it with a backup from the folder
%2</translation>
    </message>
    <message>
        <source>Die Datenbank %1 ist schreibgeschützt.

Geben Sie die Datei und ihren Ordner zum Schreiben frei und starten Sie Lumenvia danach erneut.</source>
        <translation>The database %1 is read-only.

Make the file and its folder writable and then start Lumenvia again.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine vollständige Lumenvia-Datenbank; sie gehört vielleicht zu einem anderen Programm. Lumenvia hat sie nicht verändert.

Ersetzen Sie sie durch eine Sicherung aus dem Ordner
%2
oder benennen Sie sie um; Lumenvia legt dann beim nächsten Start eine neue, leere Datenbank an.</source>
        <translation>The file %1 is not a complete Lumenvia database; it may belong to another program. Lumenvia has not changed it.

Replace it with a backup from the folder
%2
or rename it; Lumenvia then creates a new, empty database at the next start.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 ließ sich nicht öffnen: Datei oder Ordner sind nicht zugänglich.

Prüfen Sie die Rechte des Datenordners und starten Sie Lumenvia danach erneut.</source>
        <translation>The database %1 could not be opened: the file or folder cannot be accessed.

Check the permissions of the data folder and then start Lumenvia again.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 ließ sich nicht öffnen oder nicht auf den Stand dieser Version bringen.

Die genaue Meldung steht im Betriebsprotokoll. Ersetzen Sie die Datei gegebenenfalls durch eine Sicherung aus dem Ordner
%2</source>
        <translation>The database %1 could not be opened or not be brought up to this version.

The exact message is in the operations log. If necessary, replace the file with a backup from the folder
%2</translation>
    </message>
    <message>
        <source>Datenbank konnte nicht geöffnet werden:
%1</source>
        <translation>The database could not be opened:
%1</translation>
    </message>
    <message>
        <source>Die Datenbank ist beschädigt: %1

Lumenvia benutzt sie trotzdem weiter. Die unbeschädigten Sicherungen mit Ihren Daten bleiben erhalten, solange die Datenbank beschädigt ist. Die Sicherungen liegen im Ordner „sicherungen“:
%2</source>
        <translation>The database is damaged: %1

Lumenvia goes on using it anyway. The undamaged backups with your data are kept as long as the database is damaged. The backups are in the folder “sicherungen”:
%2</translation>
    </message>
    <message>
        <source>Die Datenbank im Datenordner
%1
enthält keine eigenen Daten, die Sicherung „%2“ aber schon.

Lumenvia behält diese Sicherung und fragt bei jedem Start, ob sie zurückgeholt werden soll. Sie liegt im Ordner „sicherungen“:
%3</source>
        <translation>The database in the data folder
%1
holds none of your own data, but the backup “%2” does.

Lumenvia keeps this backup and asks at every start whether it should be restored. It is in the folder “sicherungen”:
%3</translation>
    </message>
    <message>
        <source>Der Datenordner %1 ist schreibgeschützt.

Geben Sie ihn zum Schreiben frei und starten Sie Lumenvia danach erneut.</source>
        <translation>The data folder %1 is write-protected.

Allow writing to it and then start Lumenvia again.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Webinhalt</source>
        <translation>Web content</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Bibeltext</source>
        <translation>Bible text</translation>
    </message>
    <message>
        <source>Live-Quelle</source>
        <translation>Live source</translation>
    </message>
    <message>
        <source>Liedtext</source>
        <translation>Song text</translation>
    </message>
    <message>
        <source>Vermeldung</source>
        <translation>Announcement</translation>
    </message>
    <message>
        <source>Kalendertermin</source>
        <translation>Appointment</translation>
    </message>
    <message>
        <source>Terminübersicht</source>
        <translation>Appointment overview</translation>
    </message>
    <message>
        <source>Wettbewerb</source>
        <translation>Competition</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Ganzer Vers sichtbar</source>
        <translation>Whole verse visible</translation>
    </message>
    <message>
        <source>Stufe 5: nichts mehr sichtbar – nur die Referenz</source>
        <translation>Step 5: nothing visible any more – only the reference</translation>
    </message>
    <message>
        <source>Stufe 4: alle Wörter verdeckt, Anfangsbuchstaben bleiben</source>
        <translation>Step 4: all words hidden, first letters remain</translation>
    </message>
    <message>
        <source>Stufe 4: alle Wörter verdeckt</source>
        <translation>Step 4: all words hidden</translation>
    </message>
    <message>
        <source>Stufe %1: %2 von %3 Wörtern verdeckt, Anfangsbuchstaben bleiben</source>
        <translation>Step %1: %2 of %3 words hidden, first letters remain</translation>
    </message>
    <message>
        <source>Stufe %1: %2 von %3 Wörtern verdeckt</source>
        <translation>Step %1: %2 of %3 words hidden</translation>
    </message>
</context>
<context>
    <name>Oeffnungsworte</name>
    <message>
        <source>Vor diesem Start konnte keine Sicherung der Datenbank angelegt werden.

%1</source>
        <translation>No backup of the database could be made before this start.

%1</translation>
    </message>
    <message>
        <source>Neben der Datenbank liegt
%1
Lumenvia kann die Datenbank und diese Datei vor dem Öffnen nicht unverändert in den Ordner für die Sicherungen kopieren: %2

Schaffen Sie dort Platz (oder geben Sie den Ordner zum Schreiben frei) und starten Sie Lumenvia danach erneut. Bis dahin öffnet Lumenvia die Datenbank nicht.</source>
        <translation>Beside the database lies
%1
Lumenvia cannot copy the database and this file unchanged into the backup folder before opening: %2

Make room there (or allow writing to the folder) and then start Lumenvia again. Until then Lumenvia does not open the database.</translation>
    </message>
    <message>
        <source>Als Rest eines abgebrochenen Schreibvorgangs angewendet: %1 – die Datenbank und die Datei von vorher liegen im Ordner %2</source>
        <translation>Applied as the remainder of an interrupted write: %1 – the database and the file as they were lie in the folder %2</translation>
    </message>
    <message>
        <source>Neben der Datenbank liegt
%1
(%2). Es gehört nicht zur Datenbank und muss vor dem Öffnen in den Ordner für die Sicherungen beiseitegelegt werden, doch dieser Ordner ist nicht benutzbar. Solange das so ist, öffnet Lumenvia die Datenbank nicht.

%3</source>
        <translation>Beside the database lies
%1
(%2). It does not belong to the database and must be set aside into the backup folder before opening, but that folder cannot be used. As long as that is so, Lumenvia does not open the database.

%3</translation>
    </message>
    <message>
        <source>Zur Datenbank gehörend, aber einem anderen Benutzer: %1 – eine eigene Kopie wurde angewendet, das Original liegt im Ordner %2</source>
        <translation>Belonging to the database, but to another user: %1 – a copy of your own was applied, the original lies in the folder %2</translation>
    </message>
    <message>
        <source>Neben der Datenbank lag
%1
Angewendet hätte diese Datei die Datenbank beschädigt oder Teile von ihr verloren. Lumenvia hat sie darum nicht angewendet und beiseitegelegt; sie liegt mit einer unveränderten Kopie der Datenbank im Ordner
%2</source>
        <translation>Beside the database lay
%1
Applied, this file would have damaged the database or lost parts of it. Lumenvia therefore did not apply it and set it aside; it lies with an unchanged copy of the database in the folder
%2</translation>
    </message>
    <message>
        <source>Neben der Datenbank liegt
%1
(Besitzer: %2). Lumenvia darf diese Datei nicht lesen und kann darum nicht prüfen, ob sie zur Datenbank gehört. Sie kann Änderungen enthalten, die der Datenbank sonst fehlen; darum öffnet Lumenvia die Datenbank nicht und lässt beide unverändert.

Geben Sie die Datei Ihrem Benutzer (%3), zum Beispiel mit
%4
und starten Sie Lumenvia danach erneut.</source>
        <translation>Beside the database lies
%1
(owner: %2). Lumenvia may not read this file and therefore cannot check whether it belongs to the database. It may hold changes the database otherwise lacks; so Lumenvia does not open the database and leaves both unchanged.

Give the file to your user (%3), for example with
%4
and then start Lumenvia again.</translation>
    </message>
    <message>
        <source>Neben der Datenbank liegt
%1
Es gehört zur Datenbank, aber einem anderen Benutzer, und eine eigene Kopie ließ sich nicht an seine Stelle legen: %2

Schaffen Sie Platz oder geben Sie die Datei Ihrem Benutzer und starten Sie Lumenvia danach erneut. Bis dahin öffnet Lumenvia die Datenbank nicht.</source>
        <translation>Beside the database lies
%1
It belongs to the database, but to another user, and a copy of your own could not be put in its place: %2

Make room or give the file to your user and then start Lumenvia again. Until then Lumenvia does not open the database.</translation>
    </message>
    <message>
        <source>Nicht zur Datenbank gehörend und beiseitegelegt: %1 – jetzt im Ordner %2</source>
        <translation>Not part of the database and set aside: %1 – now in the folder %2</translation>
    </message>
    <message>
        <source>Neben der Datenbank liegt
%1
(%2). Es gehört nicht zur Datenbank und ließ sich nicht beiseitelegen.

Verschieben oder löschen Sie es (unter Umständen mit den Rechten seines Besitzers) und starten Sie Lumenvia danach erneut. Solange es dort liegt, öffnet Lumenvia die Datenbank nicht, damit nichts davon in sie gelangt.</source>
        <translation>Beside the database lies
%1
(%2). It does not belong to the database and could not be set aside.

Move or delete it (possibly with its owner&apos;s rights) and then start Lumenvia again. As long as it lies there, Lumenvia does not open the database, so that nothing of it gets into the database.</translation>
    </message>
    <message>
        <source>Geprüfte Sicherung zurückholen</source>
        <translation>Restore checked backup</translation>
    </message>
    <message>
        <source>Die neueste Sicherung, die die vollständige Prüfung bestanden hat, ist „%1“ vom %2. Lumenvia kann auch sie zurückholen; Änderungen nach dem %2 fehlen in ihr.</source>
        <translation>The newest backup that passed the full check is “%1” of %2. Lumenvia can restore it as well; changes after %2 are missing from it.</translation>
    </message>
    <message>
        <source>Die beschädigte Datenbank bleibt erhalten; sie kann Änderungen enthalten, die in keiner Sicherung stehen.</source>
        <translation>The damaged database is kept; it may hold changes that are in no backup.</translation>
    </message>
    <message>
        <source>– Der Anfang der Datei (ihr Verzeichnis der Tabellen) war zerstört; Lumenvia hat die Tabellen auf den lesbaren Seiten gefunden.</source>
        <translation>– The beginning of the file (its directory of tables) was destroyed; Lumenvia found the tables on the readable pages.</translation>
    </message>
    <message>
        <source>– %1 steht nicht %2, sondern liegt beiseite im Fundbüro der Kopie.</source>
        <translation>– %1 is not %2; it is kept aside in the copy’s lost-and-found.</translation>
    </message>
    <message numerus="yes">
        <source>– %1 stehen nicht %2, sondern liegen beiseite im Fundbüro der Kopie.</source>
        <translation>
            <numerusform>– %1 is not %2; it is kept aside in the copy’s lost-and-found.</numerusform>
            <numerusform>– %1 are not %2; they are kept aside in the copy’s lost-and-found.</numerusform>
        </translation>
    </message>
    <message>
        <source>– %1 kam aus der Sicherung „%2“ vom %3, nicht aus der beschädigten Datenbank.</source>
        <translation>– %1 came from the backup “%2” of %3, not from the damaged database.</translation>
    </message>
    <message numerus="yes">
        <source>– %1 kamen aus der Sicherung „%2“ vom %3, nicht aus der beschädigten Datenbank.</source>
        <translation>
            <numerusform>– %1 came from the backup “%2” of %3, not from the damaged database.</numerusform>
            <numerusform>– %1 came from the backup “%2” of %3, not from the damaged database.</numerusform>
        </translation>
    </message>
    <message>
        <source>– Was %1 stand und sich weder in der beschädigten Datenbank noch in einer Sicherung lesen ließ, fehlt in der Kopie.</source>
        <translation>– What was %1 and could be read neither in the damaged database nor in any backup is missing from the copy.</translation>
    </message>
    <message>
        <source>– Was %1 nach der letzten Sicherung hinzukam oder geändert wurde, kann in der Kopie fehlen: Teile davon waren in der beschädigten Datenbank nicht lesbar.</source>
        <translation>– What was added or changed %1 after the last backup may be missing from the copy: parts of it could not be read in the damaged database.</translation>
    </message>
    <message>
        <source>– Was %1 nach der Sicherung „%2“ vom %3 hinzukam oder geändert wurde, kann in der Kopie fehlen: Teile davon waren in der beschädigten Datenbank nicht lesbar.</source>
        <translation>– What was added or changed %1 after the backup “%2” of %3 may be missing from the copy: parts of it could not be read in the damaged database.</translation>
    </message>
    <message>
        <source>– Im Fundbüro der Kopie liegen außerdem Daten, die Lumenvia keiner Liste sicher zuordnen konnte: %1.</source>
        <translation>– The copy’s lost-and-found also holds data that Lumenvia could not assign to any list for certain: %1.</translation>
    </message>
    <message>
        <source>– Nach der vollständigen Prüfung kam ein Datensatz aus den Sicherungen, nicht aus der beschädigten Datenbank.</source>
        <translation>– After the full check, one record came from the backups, not from the damaged database.</translation>
    </message>
    <message numerus="yes">
        <source>– Nach der vollständigen Prüfung kamen %n Datensätze aus den Sicherungen, nicht aus der beschädigten Datenbank.</source>
        <translation>
            <numerusform>– After the full check, %n record came from the backups, not from the damaged database.</numerusform>
            <numerusform>– After the full check, %n records came from the backups, not from the damaged database.</numerusform>
        </translation>
    </message>
    <message>
        <source>– Nach der vollständigen Prüfung fehlt in der Kopie ein Datensatz, den keine Sicherung enthält.</source>
        <translation>– After the full check, one record that no backup holds is missing from the copy.</translation>
    </message>
    <message numerus="yes">
        <source>– Nach der vollständigen Prüfung fehlen in der Kopie %n Datensätze, die keine Sicherung enthält.</source>
        <translation>
            <numerusform>– After the full check, %n record that no backup holds is missing from the copy.</numerusform>
            <numerusform>– After the full check, %n records that no backup holds are missing from the copy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lumenvia hat beim Start aus den lesbaren Daten eine Kopie „%1“ angelegt, die SQLites Prüfungen besteht. Sie weicht aber von der Datenbank vor dem Schaden ab:</source>
        <translation>At startup, Lumenvia created a copy “%1” from the readable data that passes SQLite’s checks. It differs, however, from the database before the damage:</translation>
    </message>
    <message>
        <source>Lumenvia hat versucht, aus den lesbaren Daten eine unbeschädigte Kopie anzulegen; das ist nicht gelungen.</source>
        <translation>Lumenvia tried to make an undamaged copy from the readable data; that did not succeed.</translation>
    </message>
    <message>
        <source>Im Ordner für temporäre Dateien ließ sich keine Arbeitsdatei anlegen (der Ordner fehlt, ist nicht beschreibbar oder voll):
%1

Sorgen Sie dort für Platz und Schreibrechte und starten Sie Lumenvia danach erneut. Die genaue Meldung steht im Betriebsprotokoll.</source>
        <translation>No working file could be made in the folder for temporary files (the folder is missing, cannot be written to or is full):
%1

Make room there and allow writing, then start Lumenvia again. The exact message is in the operations log.</translation>
    </message>
    <message>
        <source>Sicherung zurückholen</source>
        <translation>Restore backup</translation>
    </message>
    <message>
        <source>Beschädigte Datenbank weiter benutzen</source>
        <translation>Keep using the damaged database</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Der Anfang der Datei ist zerstört; SQLite erkennt sie nicht mehr als Datenbank.</source>
        <translation>The beginning of the file is destroyed; SQLite no longer recognises it as a database.</translation>
    </message>
    <message>
        <source>Die Datei enthält nicht mehr die Daten von Lumenvia, sondern die eines anderen Programms.</source>
        <translation>The file no longer holds Lumenvia’s data but that of another program.</translation>
    </message>
    <message>
        <source>Ein Suchverzeichnis (Index) passt nicht mehr zu den gespeicherten Daten.</source>
        <translation>A search index no longer matches the stored data.</translation>
    </message>
    <message>
        <source>Ein Teil der Datei ist zerstört.</source>
        <translation>Part of the file is destroyed.</translation>
    </message>
    <message>
        <source>SQLite hat bei der Prüfung der Datei Fehler gefunden.</source>
        <translation>SQLite found errors when checking the file.</translation>
    </message>
    <message>
        <source>Die Datenbank ist beschädigt: %1</source>
        <translation>The database is damaged: %1</translation>
    </message>
    <message>
        <source>Die Datenbank ist beschädigt und lässt sich nicht öffnen: %1</source>
        <translation>The database is damaged and cannot be opened: %1</translation>
    </message>
    <message>
        <source>Die Datenbank enthält keine eigenen Daten, die Sicherung „%1“ aber schon.</source>
        <translation>The database holds none of your own data, but the backup “%1” does.</translation>
    </message>
    <message>
        <source>Bei einem früheren Start enthielt die Datenbank keine eigenen Daten, die Sicherung „%1“ aber schon. Die Frage, ob sie zurückgeholt werden soll, ist noch offen.</source>
        <translation>At an earlier start the database held none of your own data, but the backup “%1” did. Whether it should be restored is still undecided.</translation>
    </message>
    <message>
        <source>Lumenvia hat beim Start aus den lesbaren Daten eine unbeschädigte Kopie „%1“ angelegt. Sie enthält alles bis zu diesem Start.</source>
        <translation>At this start Lumenvia made an undamaged copy “%1” from the readable data. It holds everything up to this start.</translation>
    </message>
    <message>
        <source>Die neueste unbeschädigte Sicherung mit Ihren Daten ist „%1“ vom %2. Änderungen nach dem %2 fehlen in dieser Sicherung.</source>
        <translation>The newest undamaged backup with your data is “%1” from %2. Changes after %2 are missing from this backup.</translation>
    </message>
    <message>
        <source>Lumenvia kann sie zurückholen: Die jetzige Datenbank wird mit ihren Begleitdateien beiseitegelegt und die Sicherung an ihre Stelle gesetzt.</source>
        <translation>Lumenvia can restore it: the current database is put aside with its accompanying files and the backup takes its place.</translation>
    </message>
    <message>
        <source>Die unbeschädigte Sicherung mit Ihren Daten ist „%1“. Ihr Name nennt den %2, eine Zeit in der Zukunft: Die Uhr des Rechners ging vor, als sie angelegt wurde. Änderungen nach ihrem Anlegen fehlen in dieser Sicherung.</source>
        <translation>The undamaged backup with your data is “%1”. Its name gives %2, a time in the future: the computer&apos;s clock was fast when it was made. Changes made after it was made are missing from this backup.</translation>
    </message>
    <message>
        <source>Lumenvia kann sie zurückholen: Die jetzige Datenbank wird mit ihren Begleitdateien als „%1“ im Datenordner beiseitegelegt und die Sicherung an ihre Stelle gesetzt.</source>
        <translation>Lumenvia can restore it: the current database is put aside with its accompanying files as “%1” in the data folder and the backup takes its place.</translation>
    </message>
    <message>
        <source>Sonst beenden Sie Lumenvia.</source>
        <translation>Otherwise quit Lumenvia.</translation>
    </message>
    <message>
        <source>Sie können die jetzige Datenbank auch weiter benutzen oder Lumenvia beenden. Bis Sie sich entscheiden, behält Lumenvia die Sicherung.</source>
        <translation>You can also go on using the current database or quit Lumenvia. Until you decide, Lumenvia keeps the backup.</translation>
    </message>
    <message>
        <source>Die Datenbank liegt im Datenordner:
%1
Die Sicherungen liegen im Ordner:
%2</source>
        <translation>The database is in the data folder:
%1
The backups are in the folder:
%2</translation>
    </message>
    <message>
        <source>Leere Datenbank weiter benutzen</source>
        <translation>Keep using the empty database</translation>
    </message>
    <message>
        <source>Jetzige Datenbank weiter benutzen</source>
        <translation>Keep using the current database</translation>
    </message>
    <message>
        <source>Die Sicherung „%1“ konnte nicht zurückgeholt werden.</source>
        <translation>The backup “%1” could not be restored.</translation>
    </message>
    <message>
        <source>Die genaue Meldung steht im Betriebsprotokoll.</source>
        <translation>The exact message is in the operations log.</translation>
    </message>
    <message>
        <source>Die Datenbank liegt unverändert an ihrem Platz:
%1
Die genaue Meldung steht im Betriebsprotokoll.</source>
        <translation>The database remains unchanged in its place:
%1
The exact message is in the operations log.</translation>
    </message>
    <message>
        <source>Eine unterbrochene Rückholung ließ sich nicht abschließen. Die genaue Meldung steht im Betriebsprotokoll.</source>
        <translation>An interrupted restore could not be completed. The exact message is in the operations log.</translation>
    </message>
    <message>
        <source>Die Datenbank ließ sich nicht ganz an ihren Platz zurücklegen. Sie liegt jetzt (mit ihren Begleitdateien, Endungen „-journal“, „-wal“ und „-shm“) unter
%1

Lumenvia legt sie beim nächsten Start zurück und fragt dann erneut. Gelingt das nicht, beenden Sie Lumenvia und benennen Sie die Datei (und ihre Begleitdateien) im Ordner
%2
in „%3“ um.</source>
        <translation>The database could not be put fully back in its place. It now lies (with its accompanying files, endings “-journal”, “-wal” and “-shm”) at
%1

Lumenvia puts it back at the next start and then asks again. If that fails, quit Lumenvia and rename the file (and its accompanying files) in the folder
%2
to “%3”.</translation>
    </message>
    <message>
        <source>Der neueste unbeschädigte Stand ist die Rohkopie vom %1, die Lumenvia vor dem Öffnen der Datenbank angelegt hat. Sie enthält alles bis zu jenem Start.</source>
        <translation>The newest undamaged state is the raw copy of %1, which Lumenvia made before opening the database. It holds everything up to that start.</translation>
    </message>
    <message>
        <source>Neben der Datenbank lagen Begleitdateien („-wal“, „-shm“ oder „-journal“). Die Datenbank und diese Begleitdateien, wie sie vor dem Öffnen lagen, liegen im Ordner:
%1</source>
        <translation>Side files (“-wal”, “-shm” or “-journal”) lay beside the database. The database and these side files, as they were before opening, lie in the folder:
%1</translation>
    </message>
    <message>
        <source>Im Ordner für die Sicherungen liegen Sicherungen, deren Namen eine Zeit in der Zukunft tragen:
%1

Die Uhr des Rechners zeigte, als sie angelegt wurden, eine spätere Zeit als jetzt: Entweder ging sie damals vor, oder sie wurde seitdem zurückgestellt. Lumenvia ordnet die Sicherungen nach der Zahl der Starts, nicht nach der Uhr, und löscht deshalb keine zu früh. Prüfen Sie Datum und Uhrzeit des Rechners.

Der Ordner:
%2</source>
        <translation>The backup folder holds backups whose names carry a time in the future:
%1

When they were made, the computer&apos;s clock showed a later time than it does now: either it was fast then, or it has been set back since. Lumenvia orders the backups by the number of starts, not by the clock, so none is deleted too early. Check the computer&apos;s date and time.

The folder:
%2</translation>
    </message>
    <message>
        <source>In den Ordner für die Sicherungen lässt sich nicht schreiben:
%1

Geben Sie ihn zum Schreiben frei (er muss Ihrem Benutzer gehören) und starten Sie Lumenvia danach erneut.</source>
        <translation>The backup folder cannot be written to:
%1

Allow writing to it (it must belong to your user) and then start Lumenvia again.</translation>
    </message>
    <message>
        <source>Der Ordner für die Sicherungen ließ sich nicht anlegen:
%1

Prüfen Sie die Rechte des Datenordners und starten Sie Lumenvia danach erneut.</source>
        <translation>The backup folder could not be created:
%1

Check the permissions of the data folder and then start Lumenvia again.</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners für die Sicherungen liegt eine Datei oder Verknüpfung:
%1

Benennen Sie sie um oder verschieben Sie sie; Lumenvia legt den Ordner beim nächsten Start selbst an.</source>
        <translation>A file or link lies where the backup folder should be:
%1

Rename or move it; Lumenvia creates the folder itself at the next start.</translation>
    </message>
    <message>
        <source>gehört zu einer anderen Kopie der Datenbank oder zu einer anderen Datenbank</source>
        <translation>belongs to another copy of the database or to another database</translation>
    </message>
    <message>
        <source>angewendet ergäbe sie eine schlechtere Datenbank als ohne sie</source>
        <translation>applied, it would leave a worse database than without it</translation>
    </message>
    <message>
        <source>nennt eine weitere Datei, die SQLite löschen würde</source>
        <translation>names another file, which SQLite would delete</translation>
    </message>
    <message>
        <source>eine Verknüpfung</source>
        <translation>a link</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>not an ordinary file</translation>
    </message>
    <message>
        <source>gehört einem anderen Benutzer</source>
        <translation>belongs to another user</translation>
    </message>
    <message>
        <source>größer, als eine Begleitdatei dieser Datenbank sein kann</source>
        <translation>larger than a side file of this database can be</translation>
    </message>
    <message>
        <source>neben ihr liegt keine Datenbank</source>
        <translation>there is no database beside it</translation>
    </message>
    <message>
        <source>gehört zur beiseitegelegten „-wal“-Datei</source>
        <translation>belongs to the “-wal” file set aside</translation>
    </message>
    <message>
        <source>Lumenvia darf sie nicht lesen</source>
        <translation>Lumenvia may not read it</translation>
    </message>
    <message>
        <source>– Vermutlich von Ihnen gelöscht (nur eine Sicherung enthielt sie noch), darum im Fundbüro und nicht %1: %2.</source>
        <translation>– Probably deleted by you (only a backup still held them), hence in the lost-and-found and not %1: %2.</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>– Es kann fehlen, was zuletzt %1 hinzukam oder geändert wurde.</source>
        <translation>– What was added or changed %1 most recently may be missing.</translation>
    </message>
    <message>
        <source>– Mehr als die beschädigte Datei enthält sie aus Sicherungen: %1.</source>
        <translation>– Beyond the damaged file it holds from backups: %1.</translation>
    </message>
    <message>
        <source>– Im Fundbüro, vermutlich von Ihnen gelöscht: %1.</source>
        <translation>– In the lost-and-found, probably deleted by you: %1.</translation>
    </message>
    <message>
        <source>– Im Fundbüro, weil Lumenvia sie nicht sicher zuordnen konnte: %1.</source>
        <translation>– In the lost-and-found because Lumenvia could not assign them for certain: %1.</translation>
    </message>
    <message>
        <source>Gerettete Kopie verwenden</source>
        <translation>Use the rescued copy</translation>
    </message>
    <message>
        <source>Rohkopie zurückholen</source>
        <translation>Restore the raw copy</translation>
    </message>
    <message>
        <source>Im Fundbüro liegt, was Lumenvia nicht sicher zuordnen konnte oder wovon es nicht sicher sagen konnte, ob es gelöscht worden war. „%1“ zeigt es jetzt; nach dem Start finden Sie es unter Werkzeuge → Fundbüro und können jeden Eintrag zurücklegen, exportieren oder verwerfen.</source>
        <translation>The lost-and-found holds what Lumenvia could not assign for certain, or of which it could not say for certain whether it had been deleted. “%1” shows it now; after the start you find it under Tools → Lost and found and can put back, export or discard each entry.</translation>
    </message>
    <message>
        <source>Fundbüro ansehen…</source>
        <translation>View the lost-and-found…</translation>
    </message>
    <message>
        <source>Lumenvia konnte nicht erproben, was sie bewirkt: Für eine Probekopie fehlte ein benutzbarer Ordner für temporäre Dateien oder Platz; die Datenbank blieb unverändert</source>
        <translation>Lumenvia could not try what it would do: a usable folder for temporary files, or room, was missing for a trial copy; the database was left unchanged</translation>
    </message>
</context>
<context>
    <name>Selbstueberwachung</name>
    <message>
        <source>Hinweis zur Selbstüberwachung: Der Speicherverbrauch ist seit dem Start um %1 % gestiegen (von %2 MB auf %3 MB). Das kann eine harmlose Ursache haben – etwa eine große geladene Playlist. Bitte melden Sie es trotzdem, zusammen mit der Laufzeit.</source>
        <translation>Self-monitoring notice: memory use has risen by %1 % since the start (from %2 MB to %3 MB). This may have a harmless cause – a large loaded playlist, for example. Please report it anyway, together with the running time.</translation>
    </message>
    <message>
        <source>Laufprotokoll</source>
        <translation>Run log</translation>
    </message>
</context>
<context>
    <name>SkinManager</name>
    <message>
        <source>Hell</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Hell und sachlich - das gewohnte Erscheinungsbild für helle Räume.</source>
        <translation>Light and plain - the familiar look for bright rooms.</translation>
    </message>
    <message>
        <source>Dunkel</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Dunkel und ruhig - für abgedunkelte Räume und lange Abende.</source>
        <translation>Dark and calm - for darkened rooms and long evenings.</translation>
    </message>
    <message>
        <source>Graphit</source>
        <translation>Graphite</translation>
    </message>
    <message>
        <source>Fast schwarz mit klaren, hellen Kanten und abgesetzten Karten.</source>
        <translation>Almost black with clear, light edges and raised cards.</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Dunkles Pult mit Bernstein-Akzent, wie ein Regiepult.</source>
        <translation>Dark desk with an amber accent, like a control desk.</translation>
    </message>
    <message>
        <source>Kreide</source>
        <translation>Chalk</translation>
    </message>
    <message>
        <source>Warmes, helles Papier mit dunklen, runden Schaltflächen.</source>
        <translation>Warm, light paper with dark, round buttons.</translation>
    </message>
    <message>
        <source>Glas</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Helle, halbdurchsichtige Flächen über einem blaugrauen Verlauf.</source>
        <translation>Light, translucent surfaces over a blue-grey gradient.</translation>
    </message>
</context>
<context>
    <name>Speicherplatz</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr. Bitte Speicherplatz freigeben (nicht mehr benötigte Dateien löschen oder auf einen anderen Datenträger verschieben) und erneut versuchen.</source>
        <translation>There is no space left on the disk. Please free up space (delete files that are no longer needed or move them to another disk) and try again.</translation>
    </message>
    <message>
        <source>%1

Voll ist der Datenträger mit dem Ordner:
%2</source>
        <translation>%1

The full disk is the one with the folder:
%2</translation>
    </message>
</context>
<context>
    <name>Stellenleser</name>
    <message>
        <source>Bitte eine Stelle eingeben, z. B. „Joh 3,16“.</source>
        <translation>Please enter a reference, e.g. “John 3:16”.</translation>
    </message>
    <message>
        <source>Die Stelle ist nicht verständlich. Beispiele: „Joh 3,16“, „Joh 3,16-18“, „Ps 23“.</source>
        <translation>The reference cannot be understood. Examples: “John 3:16”, “John 3:16-18”, “Ps 23”.</translation>
    </message>
    <message>
        <source>Das Buch „%1“ gibt es in dieser Bibel nicht.</source>
        <translation>This Bible has no book “%1”.</translation>
    </message>
    <message>
        <source>Die Kapitelangabe ist ungültig.</source>
        <translation>The chapter is not valid.</translation>
    </message>
    <message>
        <source>Das Ende des Bereichs liegt vor seinem Anfang.</source>
        <translation>The end of the range lies before its beginning.</translation>
    </message>
    <message>
        <source>Ein Bereich beginnt mit einem Vers, z. B. „Ps 23,1-24,3“.</source>
        <translation>A range starts with a verse, e.g. “Ps 23:1-24:3”.</translation>
    </message>
    <message>
        <source>Die Versangabe ist ungültig.</source>
        <translation>The verse is not valid.</translation>
    </message>
</context>
<context>
    <name>Stellvertreter</name>
    <message>
        <source>Liederbuch %1 – Name nicht mehr lesbar</source>
        <translation>Songbook %1 – name no longer readable</translation>
    </message>
    <message>
        <source>Lied %1 – Titel nicht mehr lesbar</source>
        <translation>Song %1 – title no longer readable</translation>
    </message>
    <message>
        <source>Schlagwort %1 – Name nicht mehr lesbar</source>
        <translation>Keyword %1 – name no longer readable</translation>
    </message>
    <message>
        <source>Übersetzung %1 – Name nicht mehr lesbar</source>
        <translation>Translation %1 – name no longer readable</translation>
    </message>
    <message>
        <source>Buch %1 – Name nicht mehr lesbar</source>
        <translation>Book %1 – name no longer readable</translation>
    </message>
    <message>
        <source>Playlist %1 – Name nicht mehr lesbar</source>
        <translation>Playlist %1 – name no longer readable</translation>
    </message>
    <message>
        <source>Medium %1 – Titel nicht mehr lesbar</source>
        <translation>Media item %1 – title no longer readable</translation>
    </message>
    <message>
        <source>Ordner %1 – Name nicht mehr lesbar</source>
        <translation>Folder %1 – name no longer readable</translation>
    </message>
    <message>
        <source>Vermeldung %1 – Titel nicht mehr lesbar</source>
        <translation>Announcement %1 – title no longer readable</translation>
    </message>
    <message>
        <source>Eintrag %1 – Name nicht mehr lesbar</source>
        <translation>Entry %1 – name no longer readable</translation>
    </message>
</context>
<context>
    <name>Tabellenbereich</name>
    <message>
        <source>Tabelle „%1“</source>
        <translation>table “%1”</translation>
    </message>
    <message>
        <source>Bibeltexte</source>
        <translation>Bible texts</translation>
    </message>
    <message>
        <source>Bibelstellen</source>
        <translation>Bible passages</translation>
    </message>
    <message>
        <source>Merkvers-Sammlungen</source>
        <translation>Memory verse collections</translation>
    </message>
    <message>
        <source>Liederbücher und Lieder</source>
        <translation>Songbooks and songs</translation>
    </message>
    <message>
        <source>Vermeldungen</source>
        <translation>Announcements</translation>
    </message>
    <message>
        <source>Termine</source>
        <translation>Appointments</translation>
    </message>
    <message>
        <source>Live-Quellen</source>
        <translation>Live sources</translation>
    </message>
    <message>
        <source>Medienbibliothek</source>
        <translation>Media library</translation>
    </message>
    <message>
        <source>Schlagwörter</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Zeiteinträge</source>
        <translation>Time entries</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Wiedergabe- und Laufprotokoll</source>
        <translation>Playback and run log</translation>
    </message>
    <message>
        <source>Wettbewerbe</source>
        <translation>Competitions</translation>
    </message>
</context>
<context>
    <name>Tastenbelegung</name>
    <message>
        <source>Zur Playlist hinzufügen</source>
        <translation>Add to playlist</translation>
    </message>
    <message>
        <source>Live anzeigen (Vollbild)</source>
        <translation>Show live (full screen)</translation>
    </message>
    <message>
        <source>Bild leeren</source>
        <translation>Clear picture</translation>
    </message>
    <message>
        <source>LUVO (Anzeige aktivieren)</source>
        <translation>Go live (activate output)</translation>
    </message>
    <message>
        <source>UNLUVO (Anzeige freigeben)</source>
        <translation>Release (free the output)</translation>
    </message>
    <message>
        <source>Screen-Export</source>
        <translation>Screen export</translation>
    </message>
    <message>
        <source>Bauchbinde ein-/ausblenden</source>
        <translation>Show/hide lower third</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Black screen</translation>
    </message>
    <message>
        <source>Notfallinhalt</source>
        <translation>Emergency content</translation>
    </message>
    <message>
        <source>Sanft ausblenden</source>
        <translation>Fade out softly</translation>
    </message>
    <message>
        <source>Wiedergabe beenden</source>
        <translation>Stop playback</translation>
    </message>
    <message>
        <source>Bild leeren (Notausgang)</source>
        <translation>Clear picture (emergency exit)</translation>
    </message>
    <message>
        <source>Anwendung beenden</source>
        <translation>Quit application</translation>
    </message>
    <message>
        <source>Bearbeiten / Umbenennen</source>
        <translation>Edit / rename</translation>
    </message>
    <message>
        <source>Alle Einträge markieren</source>
        <translation>Select all entries</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
    <message>
        <source>Eintrag nach oben</source>
        <translation>Move entry up</translation>
    </message>
    <message>
        <source>Eintrag nach unten</source>
        <translation>Move entry down</translation>
    </message>
    <message>
        <source>Eintrag an den Anfang</source>
        <translation>Move entry to the top</translation>
    </message>
    <message>
        <source>Eintrag ans Ende</source>
        <translation>Move entry to the end</translation>
    </message>
    <message>
        <source>Nächster Abschnitt</source>
        <translation>Next section</translation>
    </message>
    <message>
        <source>Vorheriger Abschnitt</source>
        <translation>Previous section</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Zurück zum Anfang</source>
        <translation>Back to the start</translation>
    </message>
    <message>
        <source>Überall in der Steuerzentrale</source>
        <translation>Everywhere in the control centre</translation>
    </message>
    <message>
        <source>Nur in der Playlist</source>
        <translation>Only in the playlist</translation>
    </message>
    <message>
        <source>Nur in der Bibliothek</source>
        <translation>Only in the library</translation>
    </message>
    <message>
        <source>Bibeltext, Liederbuch, Goldener Vers</source>
        <translation>Bible text, songbook, golden verse</translation>
    </message>
    <message>
        <source>Nur Goldener Vers</source>
        <translation>Only golden verse</translation>
    </message>
    <message>
        <source>In allen Modulen mit bearbeitbaren Einträgen</source>
        <translation>In all modules with editable entries</translation>
    </message>
    <message>
        <source>Diese Taste hat unter Windows überall dieselbe Bedeutung. Wer sie umbelegt, muss sie sich für dieses Programm neu merken.</source>
        <translation>This key has the same meaning everywhere in Windows. Whoever reassigns it has to learn it anew for this program.</translation>
    </message>
    <message>
        <source>Diese Taste bewegt sich innerhalb der Liste. Wird sie umbelegt, fehlt sie dort - das Blättern mit der Tastatur ändert sich mit.</source>
        <translation>This key moves within the list. If it is reassigned, it is missing there - paging with the keyboard changes too.</translation>
    </message>
    <message>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Umschalt</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Entf</source>
        <translation>Del</translation>
    </message>
</context>
<context>
    <name>Textdatei</name>
    <message>
        <source>Die Datei enthält Zeichen, die sich nicht lesen lassen; sie wird nicht überschrieben.</source>
        <translation>The file holds characters that cannot be read; it is not overwritten.</translation>
    </message>
</context>
<context>
    <name>UeberDialog</name>
    <message>
        <source>Über Lumenvia</source>
        <translation>About Lumenvia</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Verwaltet Bilder, Videos, Musik, Dokumente, Bibelverse, Liedtexte und Vermeldungen an einem Ort und zeigt sie kontrolliert auf einem Beamer oder externen Bildschirm an – ohne dass das Publikum jemals eine Bedienoberfläche zu sehen bekommt.</source>
        <translation>Manages pictures, videos, music, documents, Bible verses, song lyrics and announcements in one place and shows them in a controlled way on a projector or external screen – without the audience ever seeing a user interface.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Verwendete Technologien:&lt;/b&gt;&lt;br&gt;Qt 6, SQLite, Zefania XML Bible Markup Language</source>
        <translation>&lt;b&gt;Technologies used:&lt;/b&gt;&lt;br&gt;Qt 6, SQLite, Zefania XML Bible Markup Language</translation>
    </message>
    <message>
        <source>&lt;b&gt;Support:&lt;/b&gt;&lt;br&gt;Bei Fragen zur Bedienung siehe Bedienungsanleitung (Menü Hilfe) oder wenden Sie sich an die technisch verantwortliche Person Ihrer Einrichtung.</source>
        <translation>&lt;b&gt;Support:&lt;/b&gt;&lt;br&gt;For questions about operation, see the user manual (Help menu) or contact the person responsible for technology at your organisation.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>VermeldungEditorDialog</name>
    <message>
        <source>Neue Vermeldung</source>
        <translation>New announcement</translation>
    </message>
    <message>
        <source>Vermeldung bearbeiten</source>
        <translation>Edit announcement</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Freitext der Vermeldung...</source>
        <translation>Text of the announcement...</translation>
    </message>
    <message>
        <source>Vorschau (wie auf dem Beamer):</source>
        <translation>Preview (as on the projector):</translation>
    </message>
    <message>
        <source>Titel fehlt</source>
        <translation>Title missing</translation>
    </message>
    <message>
        <source>Bitte einen Titel für die Vermeldung angeben.</source>
        <translation>Please enter a title for the announcement.</translation>
    </message>
    <message>
        <source>Text fehlt</source>
        <translation>Text missing</translation>
    </message>
    <message>
        <source>Bitte einen Text für die Vermeldung angeben.</source>
        <translation>Please enter a text for the announcement.</translation>
    </message>
    <message>
        <source>Vermeldung „%1“</source>
        <translation>Announcement “%1”</translation>
    </message>
</context>
<context>
    <name>VermeldungNavigatorView</name>
    <message>
        <source>Neu...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>Bearbeiten... (%1)</source>
        <translation>Edit... (%1)</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Vermeldungen</source>
        <translation>Announcements</translation>
    </message>
    <message>
        <source>Vermeldung (Doppelklick zeigt live):</source>
        <translation>Announcement (double-click shows it live):</translation>
    </message>
    <message>
        <source>Vermeldung löschen</source>
        <translation>Delete announcement</translation>
    </message>
    <message>
        <source>Diese Vermeldung wirklich löschen?</source>
        <translation>Really delete this announcement?</translation>
    </message>
    <message>
        <source>Löschen der Vermeldung „%1“</source>
        <translation>Deletion of the announcement “%1”</translation>
    </message>
    <message>
        <source>„%1“ für die Playlist</source>
        <translation>“%1” for the playlist</translation>
    </message>
</context>
<context>
    <name>VermeldungVorschau</name>
    <message>
        <source>So erscheint die Vermeldung auf dem Beamer – mit den aktuellen Einstellungen, verkleinert.</source>
        <translation>This is how the announcement appears on the projector – with the current settings, scaled down.</translation>
    </message>
    <message>
        <source>Keine Vermeldung gewählt</source>
        <translation>No announcement selected</translation>
    </message>
    <message>
        <source>Vorschau %1 × %2 – Schrift %3 px</source>
        <translation>Preview %1 × %2 – font %3 px</translation>
    </message>
    <message>
        <source>Text gekürzt – %1 Zeichen passen nicht</source>
        <translation>Text cut short – %1 characters do not fit</translation>
    </message>
</context>
<context>
    <name>Versifikation</name>
    <message>
        <source>Joel hat 3 Kapitel statt 4</source>
        <translation>Joel has 3 chapters instead of 4</translation>
    </message>
    <message>
        <source>Maleachi hat ein 4. Kapitel</source>
        <translation>Malachi has a 4th chapter</translation>
    </message>
    <message>
        <source>Psalm 3 hat 8 Verse statt 9</source>
        <translation>Psalm 3 has 8 verses instead of 9</translation>
    </message>
    <message>
        <source>Apostelgeschichte 19 hat 41 Verse statt 40</source>
        <translation>Acts 19 has 41 verses instead of 40</translation>
    </message>
    <message>
        <source>2. Korinther 13 hat 14 Verse statt 13</source>
        <translation>2 Corinthians 13 has 14 verses instead of 13</translation>
    </message>
    <message>
        <source>3. Johannes hat 14 Verse statt 15</source>
        <translation>3 John has 14 verses instead of 15</translation>
    </message>
    <message>
        <source>Offenbarung 12 hat 17 Verse statt 18</source>
        <translation>Revelation 12 has 17 verses instead of 18</translation>
    </message>
    <message>
        <source>kein Merkmal einer abweichenden Zählung gefunden</source>
        <translation>no feature of a deviating numbering found</translation>
    </message>
    <message>
        <source>Kapitel %1 hat %2 Verse, der Standard %3 – für dieses Buch liegt keine geprüfte Zuordnung vor</source>
        <translation>Chapter %1 has %2 verses, the standard %3 – there is no verified mapping for this book</translation>
    </message>
    <message>
        <source>Kapitel %1, Vers %2 wird von mehreren Abschnitten beansprucht</source>
        <translation>Chapter %1, verse %2 is claimed by several sections</translation>
    </message>
    <message>
        <source>Standardstelle %1,%2 wird zweimal belegt</source>
        <translation>Standard position %1,%2 is taken twice</translation>
    </message>
    <message>
        <source>Standardstelle %1,%2 gibt es nicht (Kapitel hat %3 Verse) – das deutet auf eine fehlende Regel hin</source>
        <translation>Standard position %1,%2 does not exist (the chapter has %3 verses) – this points to a missing rule</translation>
    </message>
    <message>
        <source>Standardkapitel %1 reicht nur bis Vers %2, hat aber %3 – die Zuordnung ist unvollständig</source>
        <translation>Standard chapter %1 only reaches verse %2 but has %3 – the mapping is incomplete</translation>
    </message>
    <message>
        <source>Psalm %1 gibt es im Standard nicht</source>
        <translation>Psalm %1 does not exist in the standard</translation>
    </message>
    <message>
        <source>Psalm %1 hat %2 Verse, der Standard %3 – der Unterschied von %4 ist keine Überschriftenfrage</source>
        <translation>Psalm %1 has %2 verses, the standard %3 – a difference of %4 is not a matter of the superscription</translation>
    </message>
    <message>
        <source>Kapitel %1 fehlt in dieser Übersetzung</source>
        <translation>Chapter %1 is missing in this translation</translation>
    </message>
    <message>
        <source>Kapitel %1 gibt es in der Standardzählung nicht</source>
        <translation>Chapter %1 does not exist in the standard numbering</translation>
    </message>
    <message>
        <source>Kapitel %1 hat %2 Verse, der Standard %3</source>
        <translation>Chapter %1 has %2 verses, the standard %3</translation>
    </message>
    <message>
        <source>Kapitel %1 grenzt an ein Kapitel mit abweichender Verszählung</source>
        <translation>Chapter %1 borders on a chapter with a deviating verse count</translation>
    </message>
    <message>
        <source>Kapitel %1 hat %2 Verse – mehr, als eine Zuordnung prüfen kann</source>
        <translation>Chapter %1 has %2 verses – more than a mapping can check</translation>
    </message>
</context>
<context>
    <name>Vollpruefungshinweis</name>
    <message>
        <source>Die Prüfung im Hintergrund hat Fehler in der Datenbank gefunden. Die Veranstaltung kann weiterlaufen.</source>
        <translation>The background check found errors in the database. The event can go on.</translation>
    </message>
    <message>
        <source>Die Prüfung im Hintergrund hat Fehler in der Datenbank gefunden (betroffen: %1). Die Veranstaltung kann weiterlaufen.</source>
        <translation>The background check found errors in the database (affected: %1). The event can go on.</translation>
    </message>
    <message>
        <source>Die Prüfung im Hintergrund hat Fehler in der Datenbank gefunden, die die Prüfung beim Start nicht sieht. Ein Teil der Daten kann fehlen oder einen älteren Stand zeigen.</source>
        <translation>The background check found errors in the database that the check at start does not see. Some data may be missing or show an older state.</translation>
    </message>
    <message>
        <source>Die Prüfung im Hintergrund hat Fehler in der Datenbank gefunden, die die Prüfung beim Start nicht sieht. Betroffen: %1. Dort können Einträge fehlen oder einen älteren Stand zeigen.</source>
        <translation>The background check found errors in the database that the check at start does not see. Affected: %1. Entries there may be missing or show an older state.</translation>
    </message>
    <message>
        <source>Die Veranstaltung kann weiterlaufen: Lumenvia ändert von sich aus nichts an der Datenbank, und was der Beamer zeigt, bleibt, wie es ist.</source>
        <translation>The event can go on: Lumenvia changes nothing in the database by itself, and what the projector shows stays as it is.</translation>
    </message>
    <message>
        <source>Keine Sicherung hat die vollständige Prüfung bisher bestanden.</source>
        <translation>No backup has passed the full check so far.</translation>
    </message>
    <message>
        <source>Die Sicherung vom %1 hat die vollständige Prüfung bestanden. Lumenvia behält sie, bis die Datenbank wieder fehlerfrei ist.</source>
        <translation>The backup of %1 passed the full check. Lumenvia keeps it until the database is free of errors again.</translation>
    </message>
    <message>
        <source>Wenn die Veranstaltung vorbei ist: Mit „Beenden und beim nächsten Start retten“ baut Lumenvia beim nächsten Start aus den lesbaren Daten und den Sicherungen eine unbeschädigte Kopie und bietet Ihnen diese oder die geprüfte Sicherung an.</source>
        <translation>When the event is over: with “Quit and rescue at next start” Lumenvia builds an undamaged copy from the readable data and the backups at the next start and offers you that copy or the checked backup.</translation>
    </message>
    <message>
        <source>Beenden und beim nächsten Start retten</source>
        <translation>Quit and rescue at next start</translation>
    </message>
    <message>
        <source>Später</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Einzelheiten …</source>
        <translation>Details …</translation>
    </message>
</context>
<context>
    <name>Volltextpflege</name>
    <message>
        <source>Die Prüfung im Hintergrund hat einen beschädigten Suchindex gefunden (betroffen: %1). Lumenvia baut ihn neu auf, sobald die Ausgabe nicht live ist; bis dahin kann die Suche Treffer auslassen.</source>
        <translation>The background check found a damaged search index (affected: %1). Lumenvia rebuilds it as soon as the output is not live; until then the search may miss hits.</translation>
    </message>
    <message>
        <source>Lumenvia baut den beschädigten Suchindex neu auf (betroffen: %1); bis dahin kann die Suche Treffer auslassen.</source>
        <translation>Lumenvia is rebuilding the damaged search index (affected: %1); until then the search may miss hits.</translation>
    </message>
    <message>
        <source>Der beschädigte Suchindex ist neu aufgebaut (betroffen: %1): Die Suche findet wieder alle Treffer.</source>
        <translation>The damaged search index has been rebuilt (affected: %1): the search finds all hits again.</translation>
    </message>
    <message>
        <source>Der beschädigte Suchindex konnte nicht neu aufgebaut werden (betroffen: %1): Die Suche kann Treffer auslassen. Ihre Daten sind davon nicht betroffen.</source>
        <translation>The damaged search index could not be rebuilt (affected: %1): the search may miss hits. Your data is not affected by this.</translation>
    </message>
</context>
<context>
    <name>WettbewerbDateiManager</name>
    <message>
        <source>Die Datei enthält keinen Wettbewerb.</source>
        <translation>The file holds no competition.</translation>
    </message>
    <message>
        <source>Die Datei enthält unzulässige Punkte: „%1“ hat %2; erlaubt sind %3 bis %4. Es wurde nichts übernommen.</source>
        <translation>The file holds invalid points: “%1” has %2; allowed are %3 to %4. Nothing was taken over.</translation>
    </message>
    <message>
        <source>Die Datei ist keine gültige Wettbewerbsdatei: %1</source>
        <translation>The file is not a valid competition file: %1</translation>
    </message>
</context>
<context>
    <name>WettbewerbNavigatorView</name>
    <message>
        <source>Neu...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>Umbenennen...</source>
        <translation>Rename...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Öffnen...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Wettbewerb:</source>
        <translation>Competition:</translation>
    </message>
    <message>
        <source>★  Teams, Aufgaben &amp;&amp; Punkte</source>
        <translation>★  Teams, tasks &amp;&amp; points</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Hier werden während der Veranstaltung die Punkte vergeben und angezeigt.</source>
        <translation>Points are awarded and shown here during the event.</translation>
    </message>
    <message>
        <source>Team hinzufügen...</source>
        <translation>Add team...</translation>
    </message>
    <message>
        <source>Bearbeiten... (%1)</source>
        <translation>Edit... (%1)</translation>
    </message>
    <message>
        <source>Bonuspunkte...</source>
        <translation>Bonus points...</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Aufgabe hinzufügen...</source>
        <translation>Add task...</translation>
    </message>
    <message>
        <source>Bearbeiten...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>%1 — %2 Punkte</source>
        <translation>%1 — %2 points</translation>
    </message>
    <message>
        <source>  ⏳ (+%1 wartend)</source>
        <translation>  ⏳ (+%1 waiting)</translation>
    </message>
    <message>
        <source>Kein Wettbewerb</source>
        <translation>No competition</translation>
    </message>
    <message>
        <source>Bitte zuerst einen Wettbewerb anlegen.</source>
        <translation>Please create a competition first.</translation>
    </message>
    <message>
        <source>Team hinzufügen</source>
        <translation>Add team</translation>
    </message>
    <message>
        <source>Teamname:</source>
        <translation>Team name:</translation>
    </message>
    <message>
        <source>Team bearbeiten</source>
        <translation>Edit team</translation>
    </message>
    <message>
        <source>Farbe wählen...</source>
        <translation>Choose colour...</translation>
    </message>
    <message>
        <source>(kein Logo)</source>
        <translation>(no logo)</translation>
    </message>
    <message>
        <source>Logo aus Bibliothek...</source>
        <translation>Logo from library...</translation>
    </message>
    <message>
        <source>Logo entfernen</source>
        <translation>Remove logo</translation>
    </message>
    <message>
        <source>Teamfarbe</source>
        <translation>Team colour</translation>
    </message>
    <message>
        <source>Team-Logo wählen</source>
        <translation>Choose team logo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation>Logo:</translation>
    </message>
    <message>
        <source>Markiertes Team löschen?</source>
        <translation>Delete the marked team?</translation>
    </message>
    <message>
        <source>Aufgabe hinzufügen</source>
        <translation>Add task</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Punkte für diese Aufgabe:</source>
        <translation>Points for this task:</translation>
    </message>
    <message>
        <source>Aufgabe bearbeiten</source>
        <translation>Edit task</translation>
    </message>
    <message>
        <source>Punkte:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Markierte Aufgabe löschen?</source>
        <translation>Delete the marked task?</translation>
    </message>
    <message>
        <source>Sofort anzeigen</source>
        <translation>Show at once</translation>
    </message>
    <message>
        <source>Aus = Zurückhalten: Vergaben werden gespeichert, erscheinen aber erst nach &quot;Jetzt zeigen&quot; auf dem Beamer.</source>
        <translation>Off = hold back: awards are stored but appear on the projector only after &quot;Show now&quot;.</translation>
    </message>
    <message>
        <source>Jetzt zeigen (Team)</source>
        <translation>Show now (team)</translation>
    </message>
    <message>
        <source>Alle jetzt anzeigen</source>
        <translation>Show all now</translation>
    </message>
    <message>
        <source>Punkte je Klick auf + bzw. − in der Bonus-Spalte</source>
        <translation>Points per click on + or − in the bonus column</translation>
    </message>
    <message>
        <source>Größe der Tabelle und der Schaltflächen in diesem Bereich – hilft beim Treffen während der Veranstaltung. Gilt für alle Wettbewerbe.</source>
        <translation>Size of the table and the buttons in this area – helps hitting them during the event. Applies to all competitions.</translation>
    </message>
    <message>
        <source>Bonus-Schritt:</source>
        <translation>Bonus step:</translation>
    </message>
    <message>
        <source>Bediengröße:</source>
        <translation>Operating size:</translation>
    </message>
    <message>
        <source>Teams und Aufgaben</source>
        <translation>Teams and tasks</translation>
    </message>
    <message>
        <source>Öffnet unter der Tabelle die Listen der Teams und Aufgaben zum Anlegen und Bearbeiten; geschlossen bekommt die Tabelle den Platz.</source>
        <translation>Opens the lists of teams and tasks below the table, to add and edit them; closed, the table gets the room.</translation>
    </message>
    <message>
        <source>Punkte vergeben</source>
        <translation>Award points</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>BONUS</translation>
    </message>
    <message>
        <source>Bonuspunkte unabhängig von Aufgaben vergeben</source>
        <translation>Award bonus points independent of tasks</translation>
    </message>
    <message>
        <source>  ⏳ →%1</source>
        <translation>  ⏳ →%1</translation>
    </message>
    <message>
        <source>Bonuspunkte für dieses Team ändern</source>
        <translation>Change the bonus points of this team</translation>
    </message>
    <message>
        <source>Klick auf eine Zelle vergibt die Punkte bzw. nimmt sie zurück. ⏳ = zurückgehalten, erscheint erst nach &quot;Jetzt zeigen&quot;; ✓⏳ = Rücknahme vorgemerkt, verschwindet erst dann. Die markierte Zeile gehört zu dem Team, das in der Liste &quot;Teams&quot; darunter gewählt ist.</source>
        <translation>A click on a cell awards the points or takes them back. ⏳ = held back, appears only after &quot;Show now&quot;; ✓⏳ = removal pending, disappears only then. The marked row belongs to the team chosen in the &quot;Teams&quot; list below.</translation>
    </message>
    <message>
        <source>Bonuspunkte</source>
        <translation>Bonus points</translation>
    </message>
    <message>
        <source>Bonuspunkte für &quot;%1&quot; (negativ = Abzug):</source>
        <translation>Bonus points for &quot;%1&quot; (negative = deduction):</translation>
    </message>
    <message>
        <source>Kein Team markiert</source>
        <translation>No team marked</translation>
    </message>
    <message>
        <source>Zeigt die zurückgehaltenen Punkte von &quot;%1&quot; auf dem Beamer.</source>
        <translation>Shows the held-back points of &quot;%1&quot; on the projector.</translation>
    </message>
    <message>
        <source>Bitte ein Team markieren: seine Zeile in der Punktetabelle oder seinen Namen in der Liste &quot;Teams&quot; darunter.</source>
        <translation>Please mark a team: its row in the points table or its name in the &quot;Teams&quot; list below.</translation>
    </message>
    <message>
        <source>Es sind noch keine passenden Inhalte in der Bibliothek. Bitte zuerst im Bibliothek-Modul importieren.</source>
        <translation>There is no suitable content in the library yet. Please import it in the library module first.</translation>
    </message>
    <message>
        <source>Wettbewerbs-Datei (*.lumenviawettbewerb)</source>
        <translation>Competition file (*.lumenviawettbewerb)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Neuer Wettbewerb</source>
        <translation>New competition</translation>
    </message>
    <message>
        <source>Live-Rangliste</source>
        <translation>Live ranking</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Wettbewerb &quot;%1&quot; mit allen Teams, Aufgaben und Punkten löschen?</source>
        <translation>Delete competition &quot;%1&quot; with all teams, tasks and points?</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen: %1</source>
        <translation>Saving failed: %1</translation>
    </message>
    <message>
        <source>Wettbewerb speichern</source>
        <translation>Save competition</translation>
    </message>
    <message>
        <source>Wettbewerb öffnen</source>
        <translation>Open competition</translation>
    </message>
    <message>
        <source>Öffnen fehlgeschlagen: %1</source>
        <translation>Opening failed: %1</translation>
    </message>
    <message>
        <source>Noch keine Datei zugeordnet - bitte zuerst &quot;Speichern unter...&quot; verwenden.</source>
        <translation>No file assigned yet - please use &quot;Save as...&quot; first.</translation>
    </message>
    <message>
        <source>Änderungen direkt in %1 schreiben</source>
        <translation>Write changes directly to %1</translation>
    </message>
    <message>
        <source>Aus Bibliothek...</source>
        <translation>From library...</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Automatisch (an Teamanzahl anpassen)</source>
        <translation>Automatic (fit to number of teams)</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Untertitel:</source>
        <translation>Subtitle:</translation>
    </message>
    <message>
        <source>Kopfgrafik:</source>
        <translation>Header picture:</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Kopfgrafik wählen</source>
        <translation>Choose header picture</translation>
    </message>
    <message>
        <source>Hintergrundbild:</source>
        <translation>Background picture:</translation>
    </message>
    <message>
        <source>(kein)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Hintergrundbild wählen</source>
        <translation>Choose background picture</translation>
    </message>
    <message>
        <source>Hintergrund-Sichtbarkeit:</source>
        <translation>Background visibility:</translation>
    </message>
    <message>
        <source>Zeilengröße:</source>
        <translation>Row size:</translation>
    </message>
    <message>
        <source>Zeilengröße manuell:</source>
        <translation>Manual row size:</translation>
    </message>
    <message>
        <source>Darstellung auf dem Beamer</source>
        <translation>Appearance on the projector</translation>
    </message>
    <message>
        <source>Eigene Schriften und Farben nur für diesen Wettbewerb</source>
        <translation>Own fonts and colours for this competition only</translation>
    </message>
    <message>
        <source>Aus: die Felder unten bearbeiten die gemeinsame Vorgabe für alle Wettbewerbe.</source>
        <translation>Off: the fields below edit the common default for all competitions.</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Choose colour</translation>
    </message>
    <message>
        <source>Hintergrundfarbe der Anzeige</source>
        <translation>Background colour of the display</translation>
    </message>
    <message>
        <source>Farbe der Tabellenzeilen</source>
        <translation>Colour of the table rows</translation>
    </message>
    <message>
        <source>Wettbewerbsname:</source>
        <translation>Competition name:</translation>
    </message>
    <message>
        <source>Teamnamen:</source>
        <translation>Team names:</translation>
    </message>
    <message>
        <source>Hintergrundfarbe der Anzeige:</source>
        <translation>Background colour of the display:</translation>
    </message>
    <message>
        <source>Hintergrund der Tabellenzeilen anzeigen</source>
        <translation>Show background of the table rows</translation>
    </message>
    <message>
        <source>Zeilenfarbe / Deckkraft:</source>
        <translation>Row colour / opacity:</translation>
    </message>
    <message>
        <source>Einstellungen übernehmen</source>
        <translation>Apply settings</translation>
    </message>
    <message>
        <source>Sounds (je Punktebereich)</source>
        <translation>Sounds (per points range)</translation>
    </message>
    <message>
        <source>Wird eine Punktzahl in diesem Bereich sichtbar, spielt der zugehörige Audio-Inhalt aus der Bibliothek.</source>
        <translation>When a number of points in this range becomes visible, the matching audio item from the library plays.</translation>
    </message>
    <message>
        <source>Sound hinzufügen...</source>
        <translation>Add sound...</translation>
    </message>
    <message>
        <source>Änderungen gelten nur für diesen Wettbewerb. Die Wettbewerbs-Datei nimmt dieses eigene Aussehen nicht mit.</source>
        <translation>Changes apply to this competition only. The competition file does not carry this own look.</translation>
    </message>
    <message>
        <source>Änderungen gelten als gemeinsame Vorgabe für alle Wettbewerbe.</source>
        <translation>Changes apply as the common default for all competitions.</translation>
    </message>
    <message>
        <source>Sound aus Bibliothek wählen</source>
        <translation>Choose sound from library</translation>
    </message>
    <message>
        <source>Punktebereich</source>
        <translation>Points range</translation>
    </message>
    <message>
        <source>Von (Punkte):</source>
        <translation>From (points):</translation>
    </message>
    <message>
        <source>Bis (Punkte):</source>
        <translation>To (points):</translation>
    </message>
    <message>
        <source>Wettbewerb gespeichert: %1</source>
        <translation>Competition saved: %1</translation>
    </message>
    <message>
        <source>%1 Punkt</source>
        <translation>%1 point</translation>
    </message>
    <message>
        <source>%1 Punkte</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1 bis %2: %3</source>
        <translation>%1 to %2: %3</translation>
    </message>
    <message>
        <source>Wettbewerb schon vorhanden</source>
        <translation>Competition already exists</translation>
    </message>
    <message>
        <source>Einen Wettbewerb &quot;%1&quot; gibt es hier schon.</source>
        <translation>A competition &quot;%1&quot; already exists here.</translation>
    </message>
    <message>
        <source>Soll der vorhandene Wettbewerb geöffnet werden, oder soll die Datei als Kopie &quot;%1&quot; importiert werden?</source>
        <translation>Open the existing competition, or import the file as a copy &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Vorhandenen öffnen</source>
        <translation>Open existing</translation>
    </message>
    <message>
        <source>Als Kopie importieren</source>
        <translation>Import as copy</translation>
    </message>
    <message>
        <source>Aufgabe „%1“</source>
        <translation>Task “%1”</translation>
    </message>
    <message>
        <source>Bediengröße</source>
        <translation>Control size</translation>
    </message>
    <message>
        <source>Dateipfad des Wettbewerbs</source>
        <translation>File path of the competition</translation>
    </message>
    <message>
        <source>Entfernen des Sounds</source>
        <translation>Removal of the sound</translation>
    </message>
    <message>
        <source>Löschen der Aufgabe</source>
        <translation>Deletion of the task</translation>
    </message>
    <message>
        <source>Löschen des Teams</source>
        <translation>Deletion of the team</translation>
    </message>
    <message>
        <source>Löschen des Wettbewerbs „%1“</source>
        <translation>Deletion of the competition “%1”</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Team „%1“</source>
        <translation>Team “%1”</translation>
    </message>
    <message>
        <source>Wettbewerb „%1“</source>
        <translation>Competition “%1”</translation>
    </message>
    <message>
        <source>Zentrale Wettbewerbsdarstellung</source>
        <translation>Central competition look</translation>
    </message>
    <message>
        <source>Punkte für „%1“</source>
        <translation>Points for “%1”</translation>
    </message>
    <message>
        <source>Freigabe der zurückgehaltenen Punkte</source>
        <translation>Release of the held-back points</translation>
    </message>
</context>
<context>
    <name>WiedergabeSteuerungView</name>
    <message>
        <source>LUVO</source>
        <translation>Go live</translation>
    </message>
    <message>
        <source>UNLUVO</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Vorschau und Steuerung für Playlist</source>
        <translation>Preview and control for playlist</translation>
    </message>
    <message>
        <source>Zielbildschirm:</source>
        <translation>Target screen:</translation>
    </message>
    <message>
        <source>Aktuell:</source>
        <translation>Current:</translation>
    </message>
    <message>
        <source>(nichts aktiv)</source>
        <translation>(nothing active)</translation>
    </message>
    <message>
        <source>Steuerung für Playlist-Inhalte</source>
        <translation>Control for playlist content</translation>
    </message>
    <message>
        <source>Zurück zum vorherigen Playlist-Eintrag</source>
        <translation>Back to the previous playlist entry</translation>
    </message>
    <message>
        <source>Wiedergabe starten</source>
        <translation>Start playback</translation>
    </message>
    <message>
        <source>Playlist anhalten und an den Anfang</source>
        <translation>Stop the playlist and return to the start</translation>
    </message>
    <message>
        <source>Weiter zum nächsten Playlist-Eintrag</source>
        <translation>On to the next playlist entry</translation>
    </message>
    <message>
        <source>Wiederholung AUS. Eingeschaltet wiederholt sie den aktuellen Eintrag endlos, statt zum nächsten zu wechseln. Wirkt unabhängig von der automatischen Wiedergabe; Weiter und Zurück bleiben jederzeit möglich.</source>
        <translation>Repeat OFF. When switched on, it repeats the current entry endlessly instead of moving to the next one. Works independently of automatic playback; Next and Back remain possible at any time.</translation>
    </message>
    <message>
        <source>Fortschritt:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>Lautstärke:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Als Nächstes:</source>
        <translation>Up next:</translation>
    </message>
    <message>
        <source>Seite %1 des Dokuments</source>
        <translation>Page %1 of the document</translation>
    </message>
    <message>
        <source>Kein Bildschirm</source>
        <translation>No screen</translation>
    </message>
    <message>
        <source>Der Beamer zeigt gerade an. LUVO schaltet die Ausgabe ein.</source>
        <translation>The projector is showing now. Go live switches the output on.</translation>
    </message>
    <message>
        <source>UNLUVO schaltet die Ausgabe ab und gibt den Bildschirm frei.</source>
        <translation>Release switches the output off and frees the screen.</translation>
    </message>
    <message>
        <source>LUVO schaltet die Ausgabe auf den gewählten Bildschirm ein.</source>
        <translation>Go live switches the output on to the chosen screen.</translation>
    </message>
    <message>
        <source>Die Ausgabe ist gerade aus. UNLUVO gibt den Bildschirm frei.</source>
        <translation>The output is off now. Release frees the screen.</translation>
    </message>
    <message>
        <source>Diese Playlist enthält Bilder, Dokumente oder Bibeltext-Einträge ohne festgelegte Anzeigedauer. Diese werden unbegrenzt angezeigt und halten die automatische Wiedergabe bzw. den Loop an dieser Stelle an.</source>
        <translation>This playlist contains pictures, documents or Bible text entries without a set display time. They are shown without limit and halt automatic playback or the loop at that point.</translation>
    </message>
    <message>
        <source>Rechtsklick auf den jeweiligen Eintrag im Playlist-Editor → &quot;%1&quot;, um eine Dauer festzulegen.</source>
        <translation>Right-click the entry in the playlist editor → &quot;%1&quot; to set a duration.</translation>
    </message>
    <message>
        <source>Anzeigedauer ändern...</source>
        <translation>Change display time...</translation>
    </message>
    <message>
        <source>Anzeigedauer fehlt</source>
        <translation>Display time missing</translation>
    </message>
    <message>
        <source>Wiedergabe anhalten (Pause)</source>
        <translation>Pause playback</translation>
    </message>
    <message>
        <source>Wiederholung AN - der aktuelle Eintrag läuft endlos. Drücken schaltet sie aus.</source>
        <translation>Repeat ON - the current entry runs endlessly. Press to switch it off.</translation>
    </message>
    <message>
        <source>Wiederholung AUS. Eingeschaltet wiederholt sie den aktuellen Eintrag endlos, statt zum nächsten zu wechseln.</source>
        <translation>Repeat OFF. When switched on, it repeats the current entry endlessly instead of moving to the next one.</translation>
    </message>
    <message>
        <source>Vorschau und Steuerung</source>
        <translation>Preview and control</translation>
    </message>
    <message>
        <source>Läuft gerade – nicht aus der Playlist</source>
        <translation>Playing now – not from the playlist</translation>
    </message>
    <message>
        <source>(kein Bild)</source>
        <translation>(no picture)</translation>
    </message>
    <message>
        <source>Kein Zielbildschirm verfügbar.</source>
        <translation>No target screen available.</translation>
    </message>
</context>
<context>
    <name>ZefaniaParser</name>
    <message>
        <source>XML-Fehler in Zeile %1: Die Datei endet vorzeitig, sie ist wohl abgeschnitten.</source>
        <translation>XML error in line %1: the file ends prematurely; it has probably been cut off.</translation>
    </message>
    <message>
        <source>XML-Fehler in Zeile %1: Ein Element steht an unerwarteter Stelle.</source>
        <translation>XML error in line %1: an element is in an unexpected place.</translation>
    </message>
    <message>
        <source>XML-Fehler in Zeile %1, Spalte %2: Die Datei ist kein wohlgeformtes XML.</source>
        <translation>XML error in line %1, column %2: the file is not well-formed XML.</translation>
    </message>
    <message>
        <source>%1 Es wurde nichts gespeichert.</source>
        <translation>%1 Nothing was stored.</translation>
    </message>
    <message>
        <source>Die Datei enthält einen Text von mehr als %1 Zeichen am Stück.</source>
        <translation>The file contains a text of more than %1 characters without any markup.</translation>
    </message>
    <message>
        <source>Die Buchnummer %1 liegt außerhalb von 1 bis %2.</source>
        <translation>The book number %1 is outside 1 to %2.</translation>
    </message>
    <message>
        <source>Buch %1: Die Kapitelnummer %2 liegt außerhalb von 1 bis %3.</source>
        <translation>Book %1: the chapter number %2 is outside 1 to %3.</translation>
    </message>
    <message>
        <source>Buch %1, Kapitel %2: Die Versnummer %3 liegt außerhalb von 1 bis %4.</source>
        <translation>Book %1, chapter %2: the verse number %3 is outside 1 to %4.</translation>
    </message>
    <message>
        <source>Buch %1, Kapitel %2, Vers %3: Der Verstext ist länger als %4 Zeichen.</source>
        <translation>Book %1, chapter %2, verse %3: the verse text is longer than %4 characters.</translation>
    </message>
    <message>
        <source>%1 – Bücher außerhalb der 66 Bücher werden nicht übernommen.</source>
        <translation>%1 – books outside the 66 books are not taken over.</translation>
    </message>
    <message>
        <source>%1 – diese Bücher stehen doppelt in der Datei oder ließen sich nicht speichern.</source>
        <translation>%1 – these books appear twice in the file or could not be stored.</translation>
    </message>
    <message>
        <source>%1 von %2 Büchern konnten nicht geparst werden (übersprungen): %3</source>
        <translation>%1 of %2 books could not be read (skipped): %3</translation>
    </message>
    <message>
        <source>%1 Vers(e) standen unter derselben Nummer mehrfach in der Datei; ihre Teile wurden in der Reihenfolge der Datei zu einem Vers zusammengefügt.</source>
        <translation>%1 verse(s) appeared several times under the same number in the file; their parts were joined into one verse in the order of the file.</translation>
    </message>
    <message>
        <source>%1 Vers(e) ohne gültige Versnummer wurden nicht übernommen.</source>
        <translation>%1 verse(s) without a valid verse number were not taken over.</translation>
    </message>
    <message>
        <source>%1 Kapitel ohne gültige Kapitelnummer oder doppelt in ihrem Buch wurden nicht übernommen.</source>
        <translation>%1 chapter(s) without a valid chapter number or appearing twice in their book were not taken over.</translation>
    </message>
    <message>
        <source>Buch %1</source>
        <translation>Book %1</translation>
    </message>
    <message>
        <source>Datei konnte nicht geöffnet werden: %1</source>
        <translation>The file could not be opened: %1</translation>
    </message>
    <message>
        <source>Die Datei ist keine Bibel im Zefania-Format: %1</source>
        <translation>The file is not a Bible in Zefania format: %1</translation>
    </message>
    <message>
        <source>Keine Bücher in der Datei gefunden: %1.</source>
        <translation>No books found in the file: %1.</translation>
    </message>
    <message>
        <source>Die Verse konnten nicht auf die Standardzählung umgerechnet werden: %1</source>
        <translation>The verses could not be converted to the standard numbering: %1</translation>
    </message>
    <message>
        <source>Nicht gespeichert: %1</source>
        <translation>Not saved: %1</translation>
    </message>
</context>
<context>
    <name>Schreibmeldung</name>
    <message>
        <source>Die Datenbank %1 ist schreibgeschützt. Geben Sie die Datei zum Schreiben frei.</source>
        <translation>The database %1 is read-only. Allow writing to the file.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 ist nicht mehr vorhanden. Starten Sie Lumenvia erneut.</source>
        <translation>The database %1 no longer exists. Start Lumenvia again.</translation>
    </message>
    <message>
        <source>Der Datenordner %1 ist schreibgeschützt. Geben Sie ihn zum Schreiben frei.</source>
        <translation>The data folder %1 is write-protected. Allow writing to it.</translation>
    </message>
    <message>
        <source>Der Datenordner %1 ist nicht mehr vorhanden. Lumenvia kann nichts speichern, bis er wieder da ist; starten Sie Lumenvia danach erneut.</source>
        <translation>The data folder %1 no longer exists. Lumenvia cannot save anything until it is back; then start Lumenvia again.</translation>
    </message>
    <message>
        <source>Nicht gespeichert: %1</source>
        <translation>Not saved: %1</translation>
    </message>
</context>
<context>
    <name>PlaylistDateiManager</name>
    <message>
        <source>Playlist-Eintrag „%1“</source>
        <translation>Playlist entry “%1”</translation>
    </message>
</context>
<context>
    <name>Videoablauf</name>
    <message>
        <source>Das Video stand still und lief nicht weiter.</source>
        <translation>The video stood still and did not play on.</translation>
    </message>
</context>
<context>
    <name>MediaImporter</name>
    <message>
        <source>Vorschaubild</source>
        <translation>Thumbnail</translation>
    </message>
</context>
</TS>
