<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de">
<context>
    <name>ControlWindow</name>
    <message>
        <source>Lumenvia - Steuerzentrale</source>
        <translation>Lumenvia - Пульт управления</translation>
    </message>
    <message>
        <source>Selbstüberwachung</source>
        <translation>Самоконтроль</translation>
    </message>
    <message>
        <source>, höchster Speicherverbrauch %1 MB</source>
        <translation>, максимальное потребление памяти %1 МБ</translation>
    </message>
    <message>
        <source>• Start am %1</source>
        <translation>• Запуск %1</translation>
    </message>
    <message>
        <source> (Version %1)</source>
        <translation> (версия %1)</translation>
    </message>
    <message>
        <source>, Version %1</source>
        <translation>, версия %1</translation>
    </message>
    <message>
        <source>Programmlauf</source>
        <translation>Сеанс программы</translation>
    </message>
    <message>
        <source>Die Sitzung vom %1 wurde nicht ordnungsgemäß beendet (Absturz, ausgeschalteter Rechner oder Task-Manager)%2%3.</source>
        <translation>Сеанс от %1 не был завершён должным образом (сбой, выключение компьютера или диспетчер задач)%2%3.</translation>
    </message>
    <message>
        <source>Die vorige Sitzung wurde nicht ordnungsgemäß beendet.</source>
        <translation>Предыдущий сеанс не был завершён должным образом.</translation>
    </message>
    <message numerus="yes">
        <source>%n frühere Sitzungen wurden nicht ordnungsgemäß beendet.</source>
        <translation>
            <numerusform>%n предыдущий сеанс не был завершён должным образом.</numerusform>
            <numerusform>%n предыдущих сеанса не были завершены должным образом.</numerusform>
            <numerusform>%n предыдущих сеансов не были завершены должным образом.</numerusform>
        </translation>
    </message>
    <message>
        <source>Das kann ein Absturz gewesen sein, aber auch ein ausgeschalteter Rechner oder ein Beenden über den Task-Manager. Ihre Daten sind davon nicht betroffen – vor jedem Start wird eine Sicherung der Datenbank angelegt.

Bitte melden Sie diesen Hinweis, wenn Sie ihn öfter sehen. Er ist der einzige Weg, von einem Absturz überhaupt zu erfahren.</source>
        <translation>Это мог быть сбой, но также и выключенный компьютер или завершение через диспетчер задач. Ваши данные не пострадали – перед каждым запуском создаётся резервная копия базы данных.

Пожалуйста, сообщите об этом уведомлении, если видите его часто. Это единственный способ вообще узнать о сбое.</translation>
    </message>
    <message>
        <source>Hinweis: Die vorige Sitzung wurde nicht ordnungsgemäß beendet.</source>
        <translation>Внимание: предыдущий сеанс не был завершён должным образом.</translation>
    </message>
    <message numerus="yes">
        <source>Hinweis: %n frühere Sitzungen wurden nicht ordnungsgemäß beendet.</source>
        <translation>
            <numerusform>Внимание: %n предыдущий сеанс не был завершён должным образом.</numerusform>
            <numerusform>Внимание: %n предыдущих сеанса не были завершены должным образом.</numerusform>
            <numerusform>Внимание: %n предыдущих сеансов не были завершены должным образом.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hinweis zur letzten Sitzung</source>
        <translation>Уведомление о последнем сеансе</translation>
    </message>
</context>
<context>
    <name>DisplayWindow</name>
    <message>
        <source>Anzeigefenster lag nach dem Wechsel auf &quot;%1&quot; bei %2x%3+%4+%5 statt %6x%7+%8+%9 (Nachkontrolle %10) - korrigiert.</source>
        <translation>Окно вывода после перехода на &quot;%1&quot; находилось в %2x%3+%4+%5 вместо %6x%7+%8+%9 (проверка %10) - исправлено.</translation>
    </message>
</context>
<context>
    <name>MedienordnerBaumModel</name>
    <message>
        <source>Bibliothek</source>
        <translation>Библиотека</translation>
    </message>
</context>
<context>
    <name>PlatzhalterFarben</name>
    <message>
        <source>Rot</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>PlaylistLogik</name>
    <message>
        <source>Keine abspielbaren Einträge.</source>
        <translation>Нет воспроизводимых элементов.</translation>
    </message>
    <message>
        <source>Gesamtdauer %1 h (%2 Einträge)</source>
        <translation>Общая длительность %1 ч (элементов: %2)</translation>
    </message>
    <message>
        <source>Nicht alle Medien besitzen eine Dauer – %1 von %2 ergeben %3 h.</source>
        <translation>Не у всех медиа есть длительность – %1 из %2 дают в сумме %3 ч.</translation>
    </message>
    <message>
        <source>Nicht alle Medien besitzen eine Dauer – keines der %1 Medien hat eine.</source>
        <translation>Не у всех медиа есть длительность – ни у одного из %1 медиа её нет.</translation>
    </message>
</context>
<context>
    <name>PlaylistModel</name>
    <message>
        <source>Das Modul „%1&quot; ist in den Einstellungen ausgeblendet – dieser Eintrag wird bei der Wiedergabe übersprungen</source>
        <translation>Модуль «%1» скрыт в настройках – этот элемент пропускается при воспроизведении</translation>
    </message>
    <message>
        <source>(Platzhalter)</source>
        <translation>(Заполнитель)</translation>
    </message>
    <message>
        <source>Goldener Vers: %1</source>
        <translation>Золотой стих: %1</translation>
    </message>
    <message>
        <source>Bibel: %1</source>
        <translation>Библия: %1</translation>
    </message>
    <message>
        <source>Live: %1</source>
        <translation>Эфир: %1</translation>
    </message>
    <message>
        <source>Lied: %1</source>
        <translation>Песня: %1</translation>
    </message>
    <message>
        <source>Info: %1</source>
        <translation>Инфо: %1</translation>
    </message>
    <message>
        <source>Termin: %1</source>
        <translation>Событие: %1</translation>
    </message>
    <message>
        <source>Wettbewerb: %1</source>
        <translation>Соревнование: %1</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <source>Countdown: %1</source>
        <translation>Обратный отсчёт: %1</translation>
    </message>
    <message>
        <source>Trennlinie – wird bei der Wiedergabe übersprungen</source>
        <translation>Разделитель – пропускается при воспроизведении</translation>
    </message>
    <message>
        <source>Platzhalter (Textfarbe: %1) – wird bei der Wiedergabe übersprungen</source>
        <translation>Заполнитель (цвет текста: %1) – пропускается при воспроизведении</translation>
    </message>
    <message>
        <source>Platzhalter – wird bei der Wiedergabe übersprungen</source>
        <translation>Заполнитель – пропускается при воспроизведении</translation>
    </message>
    <message>
        <source>Eigener Name. Ursprünglich: %1</source>
        <translation>Собственное имя. Изначально: %1</translation>
    </message>
    <message>
        <source>Notiz: %1</source>
        <translation>Заметка: %1</translation>
    </message>
</context>
<context>
    <name>Programmstart</name>
    <message>
        <source>Lumenvia läuft bereits</source>
        <translation>Lumenvia уже запущена</translation>
    </message>
    <message>
        <source>Lumenvia ist bereits geöffnet, reagiert aber gerade nicht.

Bitte warten Sie einen Moment und wechseln Sie über die Taskleiste zum offenen Fenster.</source>
        <translation>Lumenvia уже открыта, но сейчас не отвечает.

Подождите немного и переключитесь на открытое окно через панель задач.</translation>
    </message>
    <message>
        <source>eine ältere Version</source>
        <translation>более старая версия</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>версия %1</translation>
    </message>
    <message>
        <source>Es läuft noch %1 von Lumenvia. Version %2 kann erst starten, wenn diese beendet ist.

Bitte schließen Sie das Programm. Ist kein Fenster zu sehen, beenden Sie „vesperon.exe“ im Task-Manager. Starten Sie Lumenvia danach erneut.</source>
        <translation>Ещё работает %1 Lumenvia. Версия %2 может запуститься только после её завершения.

Пожалуйста, закройте программу. Если окна не видно, завершите «vesperon.exe» в диспетчере задач. Затем снова запустите Lumenvia.</translation>
    </message>
    <message>
        <source>Es läuft noch %1 von Lumenvia. Version %2 kann erst starten, wenn diese beendet ist.

Bitte schließen Sie das Programm. Ist kein Fenster zu sehen, beenden Sie den Prozess „lumenvia“ in der Systemüberwachung. Starten Sie Lumenvia danach erneut.</source>
        <translation>Ещё работает %1 Lumenvia. Версия %2 может запуститься только после её завершения.

Пожалуйста, закройте программу. Если окна не видно, завершите процесс «lumenvia» в системном мониторе. Затем снова запустите Lumenvia.</translation>
    </message>
    <message>
        <source>Lumenvia läuft noch</source>
        <translation>Lumenvia ещё работает</translation>
    </message>
    <message>
        <source>Datenbank konnte nicht geoeffnet werden:
%1</source>
        <translation>Не удалось открыть базу данных:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Bild</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Webinhalt</source>
        <translation>Веб-содержимое</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Bibeltext</source>
        <translation>Текст Библии</translation>
    </message>
    <message>
        <source>Live-Quelle</source>
        <translation>Живой источник</translation>
    </message>
    <message>
        <source>Liedtext</source>
        <translation>Текст песни</translation>
    </message>
    <message>
        <source>Vermeldung</source>
        <translation>Объявление</translation>
    </message>
    <message>
        <source>Kalendertermin</source>
        <translation>Событие календаря</translation>
    </message>
    <message>
        <source>Terminübersicht</source>
        <translation>Обзор событий</translation>
    </message>
    <message>
        <source>Wettbewerb</source>
        <translation>Соревнование</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>Selbstueberwachung</name>
    <message>
        <source>Hinweis zur Selbstüberwachung: Der Speicherverbrauch ist seit dem Start um %1 % gestiegen (von %2 MB auf %3 MB). Das kann eine harmlose Ursache haben – etwa eine große geladene Playlist. Bitte melden Sie es trotzdem, zusammen mit der Laufzeit.</source>
        <translation>Уведомление самоконтроля: потребление памяти с момента запуска выросло на %1 % (с %2 МБ до %3 МБ). Причина может быть безобидной – например, большой загруженный плейлист. Пожалуйста, всё равно сообщите об этом вместе со временем работы.</translation>
    </message>
</context>
<context>
    <name>SkinManager</name>
    <message>
        <source>Hell</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Hell und sachlich - das gewohnte Erscheinungsbild für helle Räume.</source>
        <translation>Светлая и строгая - привычный вид для светлых помещений.</translation>
    </message>
    <message>
        <source>Dunkel</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Dunkel und ruhig - für abgedunkelte Räume und lange Abende.</source>
        <translation>Тёмная и спокойная - для затемнённых помещений и долгих вечеров.</translation>
    </message>
    <message>
        <source>Graphit</source>
        <translation>Графит</translation>
    </message>
    <message>
        <source>Fast schwarz mit klaren, hellen Kanten und abgesetzten Karten.</source>
        <translation>Почти чёрная, с чёткими светлыми краями и выделенными карточками.</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Студия</translation>
    </message>
    <message>
        <source>Dunkles Pult mit Bernstein-Akzent, wie ein Regiepult.</source>
        <translation>Тёмный пульт с янтарным акцентом, как режиссёрский пульт.</translation>
    </message>
    <message>
        <source>Kreide</source>
        <translation>Мел</translation>
    </message>
    <message>
        <source>Warmes, helles Papier mit dunklen, runden Schaltflächen.</source>
        <translation>Тёплая светлая бумага с тёмными круглыми кнопками.</translation>
    </message>
    <message>
        <source>Glas</source>
        <translation>Стекло</translation>
    </message>
    <message>
        <source>Helle, halbdurchsichtige Flächen über einem blaugrauen Verlauf.</source>
        <translation>Светлые полупрозрачные поверхности на сине-сером градиенте.</translation>
    </message>
</context>
<context>
    <name>Tastenbelegung</name>
    <message>
        <source>Zur Playlist hinzufügen</source>
        <translation>Добавить в плейлист</translation>
    </message>
    <message>
        <source>Live anzeigen (Vollbild)</source>
        <translation>Показать в эфире (полный экран)</translation>
    </message>
    <message>
        <source>Bild leeren</source>
        <translation>Очистить изображение</translation>
    </message>
    <message>
        <source>LUVO (Anzeige aktivieren)</source>
        <translation>LUVO (включить вывод)</translation>
    </message>
    <message>
        <source>UNLUVO (Anzeige freigeben)</source>
        <translation>UNLUVO (освободить вывод)</translation>
    </message>
    <message>
        <source>Screen-Export</source>
        <translation>Экспорт экрана</translation>
    </message>
    <message>
        <source>Bauchbinde ein-/ausblenden</source>
        <translation>Показать/скрыть нижний титр</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Чёрный экран</translation>
    </message>
    <message>
        <source>Notfallinhalt</source>
        <translation>Экстренное содержимое</translation>
    </message>
    <message>
        <source>Sanft ausblenden</source>
        <translation>Плавно затемнить</translation>
    </message>
    <message>
        <source>Wiedergabe beenden</source>
        <translation>Остановить воспроизведение</translation>
    </message>
    <message>
        <source>Bild leeren (Notausgang)</source>
        <translation>Очистить изображение (аварийный выход)</translation>
    </message>
    <message>
        <source>Anwendung beenden</source>
        <translation>Выйти из приложения</translation>
    </message>
    <message>
        <source>Bearbeiten / Umbenennen</source>
        <translation>Изменить / переименовать</translation>
    </message>
    <message>
        <source>Alle Einträge markieren</source>
        <translation>Выделить все записи</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>Eintrag nach oben</source>
        <translation>Переместить запись вверх</translation>
    </message>
    <message>
        <source>Eintrag nach unten</source>
        <translation>Переместить запись вниз</translation>
    </message>
    <message>
        <source>Eintrag an den Anfang</source>
        <translation>Переместить запись в начало</translation>
    </message>
    <message>
        <source>Eintrag ans Ende</source>
        <translation>Переместить запись в конец</translation>
    </message>
    <message>
        <source>Nächster Abschnitt</source>
        <translation>Следующий раздел</translation>
    </message>
    <message>
        <source>Vorheriger Abschnitt</source>
        <translation>Предыдущий раздел</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Zurück zum Anfang</source>
        <translation>Назад к началу</translation>
    </message>
    <message>
        <source>Überall in der Steuerzentrale</source>
        <translation>Везде на пульте управления</translation>
    </message>
    <message>
        <source>Nur in der Playlist</source>
        <translation>Только в плейлисте</translation>
    </message>
    <message>
        <source>Nur in der Bibliothek</source>
        <translation>Только в библиотеке</translation>
    </message>
    <message>
        <source>Bibeltext, Liederbuch, Goldener Vers</source>
        <translation>Текст Библии, песенник, золотой стих</translation>
    </message>
    <message>
        <source>Nur Goldener Vers</source>
        <translation>Только золотой стих</translation>
    </message>
    <message>
        <source>In allen Modulen mit bearbeitbaren Einträgen</source>
        <translation>Во всех модулях с редактируемыми записями</translation>
    </message>
    <message>
        <source>Diese Taste hat unter Windows überall dieselbe Bedeutung. Wer sie umbelegt, muss sie sich für dieses Programm neu merken.</source>
        <translation>Эта клавиша везде в Windows имеет одно и то же значение. Кто её переназначит, должен заново запомнить её для этой программы.</translation>
    </message>
    <message>
        <source>Diese Taste bewegt sich innerhalb der Liste. Wird sie umbelegt, fehlt sie dort - das Blättern mit der Tastatur ändert sich mit.</source>
        <translation>Эта клавиша перемещает по списку. Если её переназначить, её там не будет - листание с клавиатуры тоже изменится.</translation>
    </message>
</context>
</TS>
