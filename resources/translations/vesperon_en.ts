<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de">
<context>
    <name>ControlWindow</name>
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
        <source>Das kann ein Absturz gewesen sein, aber auch ein ausgeschalteter Rechner oder ein Beenden über den Task-Manager. Ihre Daten sind davon nicht betroffen – vor jedem Start wird eine Sicherung der Datenbank angelegt.

Bitte melden Sie diesen Hinweis, wenn Sie ihn öfter sehen. Er ist der einzige Weg, von einem Absturz überhaupt zu erfahren.</source>
        <translation>This may have been a crash, but also a computer that was switched off or a program ended through the Task Manager. Your data are not affected – a backup of the database is made before every start.

Please report this notice if you see it often. It is the only way to learn about a crash at all.</translation>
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
</context>
<context>
    <name>DisplayWindow</name>
    <message>
        <source>Anzeigefenster lag nach dem Wechsel auf &quot;%1&quot; bei %2x%3+%4+%5 statt %6x%7+%8+%9 (Nachkontrolle %10) - korrigiert.</source>
        <translation>Output window was at %2x%3+%4+%5 instead of %6x%7+%8+%9 after moving to &quot;%1&quot; (check %10) - corrected.</translation>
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
    <name>PlaylistLogik</name>
    <message>
        <source>Keine abspielbaren Einträge.</source>
        <translation>No playable entries.</translation>
    </message>
    <message>
        <source>Gesamtdauer %1 h (%2 Einträge)</source>
        <translation>Total duration %1 h (%2 entries)</translation>
    </message>
    <message>
        <source>Nicht alle Medien besitzen eine Dauer – %1 von %2 ergeben %3 h.</source>
        <translation>Not all media have a duration – %1 of %2 add up to %3 h.</translation>
    </message>
    <message>
        <source>Nicht alle Medien besitzen eine Dauer – keines der %1 Medien hat eine.</source>
        <translation>Not all media have a duration – none of the %1 media has one.</translation>
    </message>
</context>
<context>
    <name>PlaylistModel</name>
    <message>
        <source>Das Modul „%1&quot; ist in den Einstellungen ausgeblendet – dieser Eintrag wird bei der Wiedergabe übersprungen</source>
        <translation>The module “%1” is hidden in the settings – this entry is skipped during playback</translation>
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
        <source>Datenbank konnte nicht geoeffnet werden:
%1</source>
        <translation>The database could not be opened:
%1</translation>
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
</context>
<context>
    <name>Selbstueberwachung</name>
    <message>
        <source>Hinweis zur Selbstüberwachung: Der Speicherverbrauch ist seit dem Start um %1 % gestiegen (von %2 MB auf %3 MB). Das kann eine harmlose Ursache haben – etwa eine große geladene Playlist. Bitte melden Sie es trotzdem, zusammen mit der Laufzeit.</source>
        <translation>Self-monitoring notice: memory use has risen by %1 % since the start (from %2 MB to %3 MB). This may have a harmless cause – a large loaded playlist, for example. Please report it anyway, together with the running time.</translation>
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
        <translation>LUVO (activate output)</translation>
    </message>
    <message>
        <source>UNLUVO (Anzeige freigeben)</source>
        <translation>UNLUVO (release output)</translation>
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
</context>
</TS>
