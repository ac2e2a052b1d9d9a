<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de">
<context>
    <name>AenderungsWaechter</name>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>In diesem Fenster wurde etwas geändert, das noch nicht gespeichert ist. Soll es gespeichert werden?</source>
        <translation>В этом окне есть несохранённые изменения. Сохранить их?</translation>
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
        <translation>Книга</translation>
    </message>
    <message>
        <source>Kapitel</source>
        <translation>Глава</translation>
    </message>
    <message>
        <source>Vers</source>
        <translation>Стих</translation>
    </message>
    <message>
        <source>Freitext im Bibeltext suchen...</source>
        <translation>Искать в тексте Библии...</translation>
    </message>
    <message>
        <source>Suchergebnisse:</source>
        <translation>Результаты поиска:</translation>
    </message>
    <message>
        <source>Suche zurücksetzen</source>
        <translation>Сбросить поиск</translation>
    </message>
    <message>
        <source>In allen Übersetzungen suchen</source>
        <translation>Искать во всех переводах</translation>
    </message>
    <message>
        <source>Als Goldenen Vers übernehmen</source>
        <translation>Сделать золотым стихом</translation>
    </message>
    <message>
        <source>Schickt die ausgewählten Verse in das Modul &quot;Goldener Vers&quot; zum Auswendiglernen.</source>
        <translation>Отправляет выбранные стихи в модуль &quot;Золотой стих&quot; для заучивания.</translation>
    </message>
    <message>
        <source>Historie leeren</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Bibeltext</source>
        <translation>Текст Библии</translation>
    </message>
    <message>
        <source>Operator Bibel:</source>
        <translation>Библия оператора:</translation>
    </message>
    <message>
        <source>(◀ ▶ zum Blättern)</source>
        <translation>(◀ ▶ для листания)</translation>
    </message>
    <message>
        <source>Historie (diese Sitzung):</source>
        <translation>История (этот сеанс):</translation>
    </message>
    <message>
        <source>Übersetzungen für Anzeige:</source>
        <translation>Переводы для показа:</translation>
    </message>
    <message>
        <source>Hinweis: %1 zählt an dieser Stelle anders – die Parallelübersetzungen werden hier nicht gezeigt, ein falscher Vers wäre schlimmer als keiner.</source>
        <translation>Примечание: %1 нумерует это место иначе – параллельные переводы здесь не показываются, неверный стих хуже, чем никакой.</translation>
    </message>
    <message>
        <source>Hinweis: %1 zählt an dieser Stelle anders und wird deshalb nicht gezeigt – ein falscher Vers wäre schlimmer als keiner.</source>
        <translation>Примечание: %1 нумерует это место иначе и поэтому не показывается – неверный стих хуже, чем никакой.</translation>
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
        <translation>Граница главы – видна только оператору, не на проекторе.</translation>
    </message>
    <message>
        <source>Keine Treffer.</source>
        <translation>Ничего не найдено.</translation>
    </message>
    <message>
        <source>Kürzel bearbeiten...</source>
        <translation>Изменить сокращение...</translation>
    </message>
    <message>
        <source>Übersetzung löschen</source>
        <translation>Удалить перевод</translation>
    </message>
    <message>
        <source>Kürzel bearbeiten</source>
        <translation>Изменить сокращение</translation>
    </message>
    <message>
        <source>Kürzel für &quot;%1&quot; (erscheint z. B. als &quot;ZQU, Sprüche 7,1-3&quot;):</source>
        <translation>Сокращение для &quot;%1&quot; (выглядит, например, как &quot;ZQU, Притчи 7,1-3&quot;):</translation>
    </message>
    <message>
        <source>Keine Auswahl</source>
        <translation>Ничего не выбрано</translation>
    </message>
    <message>
        <source>Bitte zuerst mindestens einen Vers und eine Übersetzung auswählen.</source>
        <translation>Сначала выберите хотя бы один стих и один перевод.</translation>
    </message>
    <message>
        <source>Mehrere Übersetzungen</source>
        <translation>Несколько переводов</translation>
    </message>
    <message>
        <source>Zum Lernen wird nur eine Übersetzung verwendet. Es wird die erste ausgewählte übernommen.</source>
        <translation>Для заучивания используется только один перевод. Берётся первый выбранный.</translation>
    </message>
    <message>
        <source>Live anzeigen</source>
        <translation>Показать в эфире</translation>
    </message>
    <message>
        <source>An &quot;Goldener Vers&quot; übergeben</source>
        <translation>Передать в «Золотой стих»</translation>
    </message>
    <message>
        <source>Die %1 Verse an &quot;Goldener Vers&quot; übergeben</source>
        <translation>Передать выбранные стихи (%1) в «Золотой стих»</translation>
    </message>
    <message>
        <source>Zur Playlist hinzufügen</source>
        <translation>Добавить в плейлист</translation>
    </message>
    <message>
        <source>Die %1 Verse zur Playlist hinzufügen</source>
        <translation>Добавить выбранные стихи (%1) в плейлист</translation>
    </message>
    <message>
        <source>Text mit Referenz kopieren</source>
        <translation>Копировать текст со ссылкой</translation>
    </message>
    <message>
        <source>Nur die Referenz kopieren</source>
        <translation>Копировать только ссылку</translation>
    </message>
    <message>
        <source>Suchergebnisse: die ersten %1</source>
        <translation>Результаты поиска: первые %1</translation>
    </message>
    <message>
        <source>Suchergebnisse: %1</source>
        <translation>Результаты поиска: %1</translation>
    </message>
    <message>
        <source>z. B. %1</source>
        <translation>например, %1</translation>
    </message>
    <message>
        <source>%1 Beispiel für diese Bibel: %2</source>
        <translation>%1 Пример для этой Библии: %2</translation>
    </message>
    <message>
        <source>%1 hat kein Kapitel %2.</source>
        <translation>В книге %1 нет главы %2.</translation>
    </message>
    <message>
        <source>Diese Verse gibt es in %1 %2 nicht.</source>
        <translation>Этих стихов нет в %1 %2.</translation>
    </message>
    <message>
        <source>Es ist noch keine Bibelübersetzung importiert.</source>
        <translation>Ещё не импортирован ни один перевод Библии.</translation>
    </message>
    <message>
        <source>Gewählte Übersetzungen</source>
        <translation>Выбранные переводы</translation>
    </message>
    <message>
        <source>Kürzel „%1“</source>
        <translation>Сокращение «%1»</translation>
    </message>
    <message>
        <source>Bibelstelle für die Playlist</source>
        <translation>Место Библии для плейлиста</translation>
    </message>
    <message>
        <source>Löschen von „%1“</source>
        <translation>Удаление «%1»</translation>
    </message>
</context>
<context>
    <name>BibeluebersetzungenVerwaltenDialog</name>
    <message>
        <source>Bibelübersetzungen verwalten</source>
        <translation>Управление переводами Библии</translation>
    </message>
    <message>
        <source>Importierte Bibelübersetzungen. Die Software liefert selbst keine Übersetzungen mit – die Klärung der Nutzungsrechte liegt beim Importierenden.</source>
        <translation>Импортированные переводы Библии. Программа сама не содержит переводов – права на использование выясняет тот, кто их импортирует.</translation>
    </message>
    <message>
        <source>Importieren...</source>
        <translation>Импортировать...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>„%1“ löschen? Alle Bücher, Kapitel und Verse dieser Übersetzung gehen dabei verloren.</source>
        <translation>Удалить «%1»? Все книги, главы и стихи этого перевода будут потеряны.</translation>
    </message>
    <message>
        <source>„%1“ löschen? Ein Bibeltext-Eintrag verwendet diese Übersetzung. Er bleibt erhalten und wird automatisch wieder verbunden, wenn Sie dieselbe Übersetzung erneut importieren. Bis dahin zeigt er keinen Text.</source>
        <translation>Удалить «%1»? Этот перевод использует одна запись библейского текста. Она сохранится и будет автоматически снова связана, когда вы снова импортируете этот же перевод. До тех пор она не показывает текст.</translation>
    </message>
    <message numerus="yes">
        <source>„%1“ löschen? %n Bibeltext-Einträge verwenden diese Übersetzung. Sie bleiben erhalten und werden automatisch wieder verbunden, wenn Sie dieselbe Übersetzung erneut importieren. Bis dahin zeigen sie keinen Text.</source>
        <translation>
            <numerusform>Удалить «%1»? Этот перевод использует %n запись библейского текста. Записи сохранятся и будут автоматически снова связаны, когда вы снова импортируете этот же перевод. До тех пор они не показывают текст.</numerusform>
            <numerusform>Удалить «%1»? Этот перевод используют %n записи библейского текста. Они сохранятся и будут автоматически снова связаны, когда вы снова импортируете этот же перевод. До тех пор они не показывают текст.</numerusform>
            <numerusform>Удалить «%1»? Этот перевод используют %n записей библейского текста. Они сохранятся и будут автоматически снова связаны, когда вы снова импортируете этот же перевод. До тех пор они не показывают текст.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ein Bibeltext-Eintrag wurde wieder mit dieser Übersetzung verbunden.</source>
        <translation>Одна запись библейского текста снова связана с этим переводом.</translation>
    </message>
    <message numerus="yes">
        <source>%n Bibeltext-Einträge wurden wieder mit dieser Übersetzung verbunden.</source>
        <translation>
            <numerusform>%n запись библейского текста снова связана с этим переводом.</numerusform>
            <numerusform>%n записи библейского текста снова связаны с этим переводом.</numerusform>
            <numerusform>%n записей библейского текста снова связаны с этим переводом.</numerusform>
        </translation>
    </message>
    <message>
        <source>kein Kürzel</source>
        <translation>без сокращения</translation>
    </message>
    <message>
        <source>Bibeltext importieren</source>
        <translation>Импорт библейского текста</translation>
    </message>
    <message>
        <source>Zefania XML (*.xml)</source>
        <translation>Zefania XML (*.xml)</translation>
    </message>
    <message>
        <source>Hinweis zu Nutzungsrechten</source>
        <translation>Примечание о правах использования</translation>
    </message>
    <message>
        <source>Die Klärung der Nutzungsrechte an der importierten Übersetzung liegt in der Verantwortung des Importierenden.</source>
        <translation>Выяснение прав на использование импортированного перевода лежит на ответственности импортирующего.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen</source>
        <translation>Импорт не удался</translation>
    </message>
    <message>
        <source>Import mit Einschränkungen</source>
        <translation>Импорт с ограничениями</translation>
    </message>
    <message>
        <source>In diesen Kapiteln ließ sich die Verszählung nicht sicher zuordnen. Dort zeigt die Übersetzung keinen Text, statt womöglich den falschen Vers: %1</source>
        <translation>В этих главах нумерацию стихов не удалось надёжно сопоставить. Там перевод не показывает текст, чтобы не показать, возможно, не тот стих: %1</translation>
    </message>
    <message>
        <source>Import abgeschlossen</source>
        <translation>Импорт завершён</translation>
    </message>
    <message>
        <source>Bibelübersetzung löschen</source>
        <translation>Удалить перевод Библии</translation>
    </message>
    <message>
        <source>Löschen von „%1“</source>
        <translation>Удаление «%1»</translation>
    </message>
</context>
<context>
    <name>Buchnamen</name>
    <message>
        <source>1. Mose</source>
        <translation>Бытие</translation>
    </message>
    <message>
        <source>2. Mose</source>
        <translation>Исход</translation>
    </message>
    <message>
        <source>3. Mose</source>
        <translation>Левит</translation>
    </message>
    <message>
        <source>4. Mose</source>
        <translation>Числа</translation>
    </message>
    <message>
        <source>5. Mose</source>
        <translation>Второзаконие</translation>
    </message>
    <message>
        <source>Josua</source>
        <translation>Иисус Навин</translation>
    </message>
    <message>
        <source>Richter</source>
        <translation>Судьи</translation>
    </message>
    <message>
        <source>Rut</source>
        <translation>Руфь</translation>
    </message>
    <message>
        <source>1. Samuel</source>
        <translation>1 Царств</translation>
    </message>
    <message>
        <source>2. Samuel</source>
        <translation>2 Царств</translation>
    </message>
    <message>
        <source>1. Könige</source>
        <translation>3 Царств</translation>
    </message>
    <message>
        <source>2. Könige</source>
        <translation>4 Царств</translation>
    </message>
    <message>
        <source>1. Chronik</source>
        <translation>1 Паралипоменон</translation>
    </message>
    <message>
        <source>2. Chronik</source>
        <translation>2 Паралипоменон</translation>
    </message>
    <message>
        <source>Esra</source>
        <translation>Ездра</translation>
    </message>
    <message>
        <source>Nehemia</source>
        <translation>Неемия</translation>
    </message>
    <message>
        <source>Ester</source>
        <translation>Есфирь</translation>
    </message>
    <message>
        <source>Hiob</source>
        <translation>Иов</translation>
    </message>
    <message>
        <source>Psalm</source>
        <translation>Псалтирь</translation>
    </message>
    <message>
        <source>Sprüche</source>
        <translation>Притчи</translation>
    </message>
    <message>
        <source>Prediger</source>
        <translation>Екклесиаст</translation>
    </message>
    <message>
        <source>Hohelied</source>
        <translation>Песнь Песней</translation>
    </message>
    <message>
        <source>Jesaja</source>
        <translation>Исаия</translation>
    </message>
    <message>
        <source>Jeremia</source>
        <translation>Иеремия</translation>
    </message>
    <message>
        <source>Klagelieder</source>
        <translation>Плач Иеремии</translation>
    </message>
    <message>
        <source>Hesekiel</source>
        <translation>Иезекииль</translation>
    </message>
    <message>
        <source>Daniel</source>
        <translation>Даниил</translation>
    </message>
    <message>
        <source>Hosea</source>
        <translation>Осия</translation>
    </message>
    <message>
        <source>Joel</source>
        <translation>Иоиль</translation>
    </message>
    <message>
        <source>Amos</source>
        <translation>Амос</translation>
    </message>
    <message>
        <source>Obadja</source>
        <translation>Авдий</translation>
    </message>
    <message>
        <source>Jona</source>
        <translation>Иона</translation>
    </message>
    <message>
        <source>Micha</source>
        <translation>Михей</translation>
    </message>
    <message>
        <source>Nahum</source>
        <translation>Наум</translation>
    </message>
    <message>
        <source>Habakuk</source>
        <translation>Аввакум</translation>
    </message>
    <message>
        <source>Zefanja</source>
        <translation>Софония</translation>
    </message>
    <message>
        <source>Haggai</source>
        <translation>Аггей</translation>
    </message>
    <message>
        <source>Sacharja</source>
        <translation>Захария</translation>
    </message>
    <message>
        <source>Maleachi</source>
        <translation>Малахия</translation>
    </message>
    <message>
        <source>Matthäus</source>
        <translation>От Матфея</translation>
    </message>
    <message>
        <source>Markus</source>
        <translation>От Марка</translation>
    </message>
    <message>
        <source>Lukas</source>
        <translation>От Луки</translation>
    </message>
    <message>
        <source>Johannes</source>
        <translation>От Иоанна</translation>
    </message>
    <message>
        <source>Apostelgeschichte</source>
        <translation>Деяния</translation>
    </message>
    <message>
        <source>Römer</source>
        <translation>К Римлянам</translation>
    </message>
    <message>
        <source>1. Korinther</source>
        <translation>1-е Коринфянам</translation>
    </message>
    <message>
        <source>2. Korinther</source>
        <translation>2-е Коринфянам</translation>
    </message>
    <message>
        <source>Galater</source>
        <translation>К Галатам</translation>
    </message>
    <message>
        <source>Epheser</source>
        <translation>К Ефесянам</translation>
    </message>
    <message>
        <source>Philipper</source>
        <translation>К Филиппийцам</translation>
    </message>
    <message>
        <source>Kolosser</source>
        <translation>К Колоссянам</translation>
    </message>
    <message>
        <source>1. Thessalonicher</source>
        <translation>1-е Фессалоникийцам</translation>
    </message>
    <message>
        <source>2. Thessalonicher</source>
        <translation>2-е Фессалоникийцам</translation>
    </message>
    <message>
        <source>1. Timotheus</source>
        <translation>1-е Тимофею</translation>
    </message>
    <message>
        <source>2. Timotheus</source>
        <translation>2-е Тимофею</translation>
    </message>
    <message>
        <source>Titus</source>
        <translation>К Титу</translation>
    </message>
    <message>
        <source>Philemon</source>
        <translation>К Филимону</translation>
    </message>
    <message>
        <source>Hebräer</source>
        <translation>К Евреям</translation>
    </message>
    <message>
        <source>Jakobus</source>
        <translation>Иакова</translation>
    </message>
    <message>
        <source>1. Petrus</source>
        <translation>1-е Петра</translation>
    </message>
    <message>
        <source>2. Petrus</source>
        <translation>2-е Петра</translation>
    </message>
    <message>
        <source>1. Johannes</source>
        <translation>1-е Иоанна</translation>
    </message>
    <message>
        <source>2. Johannes</source>
        <translation>2-е Иоанна</translation>
    </message>
    <message>
        <source>3. Johannes</source>
        <translation>3-е Иоанна</translation>
    </message>
    <message>
        <source>Judas</source>
        <translation>Иуды</translation>
    </message>
    <message>
        <source>Offenbarung</source>
        <translation>Откровение</translation>
    </message>
    <message>
        <source>Buch %1</source>
        <translation>Книга %1</translation>
    </message>
</context>
<context>
    <name>ControlWindow</name>
    <message>
        <source>Entfernen von „%1“ aus der Bibliothek</source>
        <translation>Удаление «%1» из библиотеки</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wird noch einmal versucht: %2</source>
        <translation>Ещё одна попытка воспроизвести «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht abgespielt werden: %2</source>
        <translation>«%1» невозможно воспроизвести: %2</translation>
    </message>
    <message>
        <source>PowerPoint-Datei &quot;%1&quot; wird umgewandelt …</source>
        <translation>Файл PowerPoint «%1» преобразуется …</translation>
    </message>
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
    <message>
        <source>Reiter lassen sich mit der Maus in eine andere Reihenfolge ziehen.</source>
        <translation>Вкладки можно перетащить мышью в другом порядке.</translation>
    </message>
    <message>
        <source>Bereit. Dateien per Drag &amp; Drop in die Bibliothek ziehen.</source>
        <translation>Готово. Перетащите файлы в библиотеку.</translation>
    </message>
    <message>
        <source>Live-Quelle &quot;%1&quot; konnte nicht gestartet werden: %2</source>
        <translation>Не удалось запустить живой источник «%1»: %2</translation>
    </message>
    <message>
        <source>Ton ist nicht verfügbar: Das Audiogerät antwortet nicht. Bilder, Texte und Videos laufen ohne Ton weiter.</source>
        <translation>Звук недоступен: аудиоустройство не отвечает. Изображения, тексты и видео продолжают показываться без звука.</translation>
    </message>
    <message>
        <source>Ton ist nicht verfügbar: Es wurde kein Audiogerät gefunden. Bilder, Texte und Videos laufen ohne Ton weiter.</source>
        <translation>Звук недоступен: аудиоустройство не найдено. Изображения, тексты и видео продолжают показываться без звука.</translation>
    </message>
    <message>
        <source>Ton ist wieder verfügbar.</source>
        <translation>Звук снова доступен.</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Durchsuchen</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Bibliothek</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Bibel</source>
        <translation>Библия</translation>
    </message>
    <message>
        <source>Goldener Vers</source>
        <translation>Золотой стих</translation>
    </message>
    <message>
        <source>Lieder</source>
        <translation>Песни</translation>
    </message>
    <message>
        <source>Vermeldungen</source>
        <translation>Объявления</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <source>Live-Quelle</source>
        <translation>Живой источник</translation>
    </message>
    <message>
        <source>Wettbewerb</source>
        <translation>Соревнование</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Leert das Bild auf dem Beamer: Er zeigt danach das Standardbild, die Live-Markierung verschwindet. Liegt eine Bauchbinde über dem Bild, geht beim ersten Druck nur sie weg. Esc tut dasselbe.</source>
        <translation>Очищает изображение на проекторе: после этого он показывает стандартное изображение, отметка «в эфире» исчезает. Если поверх изображения лежит нижний титр, первое нажатие убирает только его. Esc делает то же самое.</translation>
    </message>
    <message>
        <source>Eine laufende Playlist schaltet danach nicht weiter, sie bleibt an ihrem Eintrag stehen. Anhalten und an den Anfang: der Knopf ⏹ in der Wiedergabe.</source>
        <translation>Запущенный плейлист после этого не переключается дальше, он остаётся на своей записи. Остановить и вернуться в начало: кнопка ⏹ в панели воспроизведения.</translation>
    </message>
    <message>
        <source>Aktuelle Anzeige als Bilddatei sichern - funktioniert auch ohne aktiven LUVO.</source>
        <translation>Сохранить текущий вывод как файл изображения - работает и без эфира.</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Dateien importieren...</source>
        <translation>Импортировать файлы...</translation>
    </message>
    <message>
        <source>Ordner importieren...</source>
        <translation>Импортировать папку...</translation>
    </message>
    <message>
        <source>Bibelübersetzungen verwalten...</source>
        <translation>Управление переводами Библии...</translation>
    </message>
    <message>
        <source>Liederbücher verwalten...</source>
        <translation>Управление песенниками...</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Alle Einstellungen...</source>
        <translation>Все настройки...</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>&amp;Werkzeuge</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>Bibliothek prüfen...</source>
        <translation>Проверить библиотеку...</translation>
    </message>
    <message>
        <source>Ordner abgleichen...</source>
        <translation>Синхронизировать папки...</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Bedienungsanleitung anzeigen...</source>
        <translation>Показать руководство пользователя...</translation>
    </message>
    <message>
        <source>Über Lumenvia...</source>
        <translation>О программе Lumenvia...</translation>
    </message>
    <message>
        <source>Zur Playlist hinzufügen</source>
        <translation>Добавить в плейлист</translation>
    </message>
    <message>
        <source>Live anzeigen</source>
        <translation>Показать в эфире</translation>
    </message>
    <message>
        <source>Bild leeren</source>
        <translation>Очистить изображение</translation>
    </message>
    <message>
        <source>Screen-Export</source>
        <translation>Экспорт экрана</translation>
    </message>
    <message>
        <source>Bauchbinde EINblenden</source>
        <translation>ПОКАЗАТЬ нижний титр</translation>
    </message>
    <message>
        <source>Inhalt des aktiven Moduls über das laufende Bild legen.</source>
        <translation>Наложить содержимое активного модуля на текущее изображение.</translation>
    </message>
    <message>
        <source>Dateien importieren</source>
        <translation>Импорт файлов</translation>
    </message>
    <message>
        <source>%1 von %2 Datei(en) importiert.</source>
        <translation>Импортировано файлов: %1 из %2.</translation>
    </message>
    <message>
        <source>Ordner importieren</source>
        <translation>Импорт папки</translation>
    </message>
    <message>
        <source>%1 Datei(en) importiert.</source>
        <translation>Импортировано файлов: %1.</translation>
    </message>
    <message>
        <source>Kein Bildschirm</source>
        <translation>Нет экрана</translation>
    </message>
    <message>
        <source>LUVO: Anzeige auf %1 aktiv (%2 × %3).</source>
        <translation>Эфир: вывод активен на %1 (%2 × %3).</translation>
    </message>
    <message>
        <source>UNLUVO: Hauptbildschirm freigegeben.</source>
        <translation>Снято: основной экран освобождён.</translation>
    </message>
    <message>
        <source>Zielbildschirm wählen</source>
        <translation>Выбор целевого экрана</translation>
    </message>
    <message>
        <source>Auf welchem Bildschirm soll LUVO anzeigen?</source>
        <translation>На каком экране выйти в эфир?</translation>
    </message>
    <message>
        <source>Kein Zielbildschirm verfügbar - LUVO nicht möglich.</source>
        <translation>Нет доступного целевого экрана - выход в эфир невозможен.</translation>
    </message>
    <message>
        <source>Zuerst LUVO (F7) auslösen.</source>
        <translation>Сначала нажмите «Эфир» (F7).</translation>
    </message>
    <message>
        <source>Bildschirm &quot;%1&quot; hat die Auflösung gewechselt - Anzeige neu eingepasst (%2 x %3).</source>
        <translation>Экран «%1» сменил разрешение - вывод подогнан заново (%2 x %3).</translation>
    </message>
    <message>
        <source>Teilweise fehlgeschlagen</source>
        <translation>Частично не удалось</translation>
    </message>
    <message>
        <source>%1 Dateien zur Playlist hinzugefügt.</source>
        <translation>Добавлено в плейлист файлов: %1.</translation>
    </message>
    <message>
        <source>Datenbankpfad</source>
        <translation>Путь к базе данных</translation>
    </message>
    <message>
        <source>Ordner öffnen</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Datenbank zurücksetzen</source>
        <translation>Сбросить базу данных</translation>
    </message>
    <message>
        <source>Wirklich ALLE Daten löschen (Medienbibliothek, Playlists, Bibelübersetzungen, Einstellungen)?

Datei: %1

Das kann nicht rückgängig gemacht werden.</source>
        <translation>Действительно удалить ВСЕ данные (медиатеку, плейлисты, переводы Библии, настройки)?

Файл: %1

Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Zurücksetzen fehlgeschlagen: %1</source>
        <translation>Не удалось выполнить сброс: %1</translation>
    </message>
    <message>
        <source>Datenbank zurückgesetzt.</source>
        <translation>База данных сброшена.</translation>
    </message>
    <message>
        <source>PPTX-Anzeige für &quot;%1&quot; nicht verfügbar - Titel-Platzhalter wird verwendet.</source>
        <translation>Показ PPTX для «%1» недоступен - используется заполнитель с названием.</translation>
    </message>
    <message>
        <source>PPTX-Anzeige nicht verfügbar</source>
        <translation>Показ PPTX недоступен</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht zur Anzeige vorbereitet werden:

%2</source>
        <translation>Не удалось подготовить «%1» к показу:

%2</translation>
    </message>
    <message>
        <source>Designset</source>
        <translation>Набор оформления</translation>
    </message>
    <message>
        <source>
… und %1 weitere</source>
        <translation>
… и ещё %1</translation>
    </message>
    <message>
        <source>Bibliotheksprüfung: %1 kleinere Auffälligkeit(en) - siehe Werkzeuge → Bibliothek prüfen.</source>
        <translation>Проверка библиотеки: мелких замечаний: %1 - см. Инструменты → Проверка библиотеки.</translation>
    </message>
    <message>
        <source>Ordner nicht erreichbar</source>
        <translation>Папки недоступны</translation>
    </message>
    <message>
        <source>Diese überwachten Ordner sind zurzeit nicht erreichbar:

%1

Solange das so ist, wird nicht geprüft, ob früher eingelesene Dateien fehlen - ein getrenntes Laufwerk sähe sonst aus, als wären alle Dateien verschwunden.</source>
        <translation>Эти отслеживаемые папки сейчас недоступны:

%1

Пока это так, не проверяется, пропали ли ранее считанные файлы - иначе отключённый диск выглядел бы так, будто все файлы исчезли.</translation>
    </message>
    <message>
        <source>Abgleich: %1 Ordner nicht erreichbar.</source>
        <translation>Сверка: недоступно папок: %1.</translation>
    </message>
    <message>
        <source>Neue Dateien gefunden</source>
        <translation>Найдены новые файлы</translation>
    </message>
    <message>
        <source>In den überwachten Ordnern liegen %1 Datei(en), die die Bibliothek noch nicht kennt.

Sie werden nicht kopiert - die Bibliothek merkt sich nur ihren Pfad. Sie landen im Wurzelverzeichnis und lassen sich von dort einsortieren.

Jetzt aufnehmen?</source>
        <translation>В отслеживаемых папках есть файлы, которых ещё нет в библиотеке: %1.

Они не копируются - библиотека запоминает только их путь. Они попадут в корневую папку, откуда их можно разложить.

Добавить сейчас?</translation>
    </message>
    <message>
        <source>%1 Datei(en) aufgenommen.</source>
        <translation>Добавлено файлов: %1.</translation>
    </message>
    <message>
        <source>

%1 nicht aufgenommen:
%2</source>
        <translation>

Не добавлено: %1:
%2</translation>
    </message>
    <message>
        <source>Ordner abgleichen</source>
        <translation>Сверка папок</translation>
    </message>
    <message>
        <source>Keine neuen Dateien gefunden. Die Bibliothek ist auf dem Stand der überwachten Ordner.</source>
        <translation>Новых файлов не найдено. Библиотека соответствует отслеживаемым папкам.</translation>
    </message>
    <message>
        <source>Dateien fehlen</source>
        <translation>Файлы отсутствуют</translation>
    </message>
    <message>
        <source>%1 früher eingelesene Datei(en) liegen nicht mehr an ihrem Pfad:

%2

Sie wurden möglicherweise verschoben oder gelöscht. Die Einträge jetzt aus der Bibliothek entfernen?

Die Dateien selbst werden dabei nicht angerührt.</source>
        <translation>Ранее считанных файлов нет по прежнему пути: %1

%2

Возможно, они перемещены или удалены. Удалить записи из библиотеки сейчас?

Сами файлы при этом не затрагиваются.</translation>
    </message>
    <message>
        <source>%1 Eintrag/Einträge entfernt.</source>
        <translation>Удалено записей: %1.</translation>
    </message>
    <message>
        <source>Bedienungsanleitung</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Flex Text nicht gespeichert</source>
        <translation>Свободный текст не сохранён</translation>
    </message>
    <message>
        <source>Die letzten Änderungen an &quot;%1&quot; konnten nicht gespeichert werden:
%2

Beim Beenden gehen sie verloren. Trotzdem beenden?</source>
        <translation>Не удалось сохранить последние изменения в &quot;%1&quot;:
%2

При выходе они будут потеряны. Всё равно выйти?</translation>
    </message>
    <message>
        <source>● Bauchbinde AUSblenden</source>
        <translation>● СКРЫТЬ нижний титр</translation>
    </message>
    <message>
        <source>Eine Bauchbinde liegt gerade über dem Bild. Drücken blendet sie aus.</source>
        <translation>Сейчас поверх изображения показан нижний титр. Нажмите, чтобы скрыть его.</translation>
    </message>
    <message>
        <source>Nichts ausgewählt – die Aktion hatte keine Wirkung.</source>
        <translation>Ничего не выбрано – действие не выполнено.</translation>
    </message>
    <message>
        <source>Bauchbinde ausgeblendet – F6 oder Esc erneut leert das Bild.</source>
        <translation>Нижний титр скрыт – повторное F6 или Esc очистит изображение.</translation>
    </message>
    <message>
        <source>Bild geleert – der Beamer zeigt das Standardbild.</source>
        <translation>Изображение очищено – проектор показывает стандартное изображение.</translation>
    </message>
    <message>
        <source>Der Beamer ist aus – es gibt kein Bild zu leeren.</source>
        <translation>Проектор выключен – очищать нечего.</translation>
    </message>
    <message>
        <source>Black Screen aktiv - erneut drücken zum Fortsetzen.</source>
        <translation>Чёрный экран включён - нажмите ещё раз, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Wiedergabe fortgesetzt.</source>
        <translation>Воспроизведение продолжено.</translation>
    </message>
    <message>
        <source>Kein Notfallinhalt markiert (Bibliothek → Rechtsklick → Als Notfallinhalt markieren).</source>
        <translation>Аварийное содержимое не отмечено (Библиотека → правый щелчок → Отметить как аварийное содержимое).</translation>
    </message>
    <message>
        <source>Notfallinhalt aktiv - erneut drücken zum Fortsetzen.</source>
        <translation>Аварийное содержимое включено - нажмите ещё раз, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Sanftes Ausblenden wirkt nur bei aktiver Anzeige.</source>
        <translation>Плавное затемнение работает только при активном выводе.</translation>
    </message>
    <message>
        <source>Blende sanft aus (%1 s)...</source>
        <translation>Плавное затемнение (%1 с)...</translation>
    </message>
    <message>
        <source>Anzeigefenster nicht verfügbar.</source>
        <translation>Окно вывода недоступно.</translation>
    </message>
    <message>
        <source>Bauchbinde ausgeblendet.</source>
        <translation>Нижний титр скрыт.</translation>
    </message>
    <message>
        <source>Kein Inhalt für die Bauchbinde. Sie füllt sich aus Bibelvers, Liedtext, Vermeldung, Kalendertermin oder Goldenem Vers (dort nur in Stufe 0, solange der ganze Vers steht): dort etwas auswählen, dann %1. Die Binde legt sich über das laufende Bild.</source>
        <translation>Нет содержимого для нижнего титра. Он заполняется из стиха Библии, текста песни, объявления, события календаря или золотого стиха (там только на ступени 0, пока виден весь стих): выберите там что-нибудь, затем %1. Титр ложится поверх текущего изображения.</translation>
    </message>
    <message>
        <source>Bauchbinde eingeblendet - Weiterblättern aktualisiert sie, F10 blendet sie aus.</source>
        <translation>Нижний титр показан - листание обновляет его, F10 скрывает его.</translation>
    </message>
    <message>
        <source>%1 wurde als Goldener Vers übernommen und liegt bereit.</source>
        <translation>%1 принят как золотой стих и готов.</translation>
    </message>
    <message>
        <source>Die automatische Wiedergabe wartet bei Eintrag %1, solange der Beamer zeigt, was Sie live geschaltet haben. ⏭ führt die Playlist fort.</source>
        <translation>Автоматическое воспроизведение ждёт на элементе %1, пока проектор показывает то, что вы вывели в эфир. ⏭ продолжает плейлист.</translation>
    </message>
    <message>
        <source>Die Playlist zeigt jetzt einen Eintrag aus „%1“. Der Reiter „%2“ bleibt offen, solange Sie darin arbeiten.</source>
        <translation>Плейлист сейчас показывает элемент из «%1». Вкладка «%2» остаётся открытой, пока вы в ней работаете.</translation>
    </message>
    <message>
        <source>Die Playlist zeigt jetzt Eintrag %1 „%2“ (%3). Der Reiter „%4“ bleibt unverändert, solange Sie darin arbeiten.</source>
        <translation>Плейлист сейчас показывает элемент %1 «%2» (%3). Вкладка «%4» остаётся без изменений, пока вы в ней работаете.</translation>
    </message>
    <message>
        <source>Wettbewerb: %1</source>
        <translation>Соревнование: %1</translation>
    </message>
    <message>
        <source>Ordner für Screen-Export wählen</source>
        <translation>Выбрать папку для экспорта экрана</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: kein Abbild erzeugt.</source>
        <translation>Экспорт не удался: изображение не создано.</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: %1 konnte nicht geschrieben werden.</source>
        <translation>Экспорт не удался: не удалось записать %1.</translation>
    </message>
    <message>
        <source>Export gespeichert: %1 (%2 x %3)</source>
        <translation>Экспорт сохранён: %1 (%2 x %3)</translation>
    </message>
    <message>
        <source> - Hinweis: bei aktiver Anzeige wird in der laufenden Auflösung exportiert, nicht hochskaliert.</source>
        <translation> - Примечание: при активном выводе экспорт выполняется в текущем разрешении, без увеличения.</translation>
    </message>
    <message>
        <source>Kein Zielbildschirm verfügbar.</source>
        <translation>Нет доступного целевого экрана.</translation>
    </message>
    <message>
        <source>1 Datei zur Playlist hinzugefügt.</source>
        <translation>В плейлист добавлен 1 файл.</translation>
    </message>
    <message>
        <source>Import unvollständig</source>
        <translation>Импорт не завершён</translation>
    </message>
    <message>
        <source>%1 von %2 Dateien konnten nicht importiert werden:</source>
        <translation>Не удалось импортировать %1 из %2 файлов:</translation>
    </message>
    <message>
        <source>Bauchbinde: %1</source>
        <translation>Нижний титр: %1</translation>
    </message>
    <message>
        <source>Notiz nicht gespeichert</source>
        <translation>Заметка не сохранена</translation>
    </message>
    <message>
        <source>Die Notiz zu „%1“ konnte nicht gespeichert werden:
%2

Beim Beenden geht sie verloren. Trotzdem beenden?</source>
        <translation>Не удалось сохранить заметку к «%1»:
%2

При выходе она будет потеряна. Всё равно выйти?</translation>
    </message>
    <message>
        <source>Das kann ein Absturz gewesen sein, aber auch ein ausgeschalteter Rechner oder ein Beenden über den Task-Manager. Vor jedem Start legt Lumenvia eine Sicherung der Datenbank an; gelingt das einmal nicht, sagt es das beim Start.

Bitte melden Sie diesen Hinweis, wenn Sie ihn öfter sehen. Er ist der einzige Weg, von einem Absturz überhaupt zu erfahren.</source>
        <translation>Это мог быть сбой, но также и выключенный компьютер или завершение через диспетчер задач. Перед каждым запуском Lumenvia создаёт резервную копию базы данных; если это не удаётся, она сообщает об этом при запуске.

Пожалуйста, сообщите об этом уведомлении, если видите его часто. Это единственный способ вообще узнать о сбое.</translation>
    </message>
    <message>
        <source>%1 (%2 Schreibfehler in Folge).</source>
        <translation>%1 (%2 ошибок записи подряд).</translation>
    </message>
    <message>
        <source>%1 – der Datenträger ist weiterhin voll (%2 Schreibfehler in Folge).</source>
        <translation>%1 – диск по-прежнему заполнен (%2 ошибок записи подряд).</translation>
    </message>
    <message>
        <source>Aufteilung des Fensters</source>
        <translation>Расположение окна</translation>
    </message>
    <message>
        <source>Bereinigung des Wiedergabeprotokolls</source>
        <translation>Очистка журнала воспроизведения</translation>
    </message>
    <message>
        <source>Gewählter Bildschirm</source>
        <translation>Выбранный экран</translation>
    </message>
    <message>
        <source>Laufprotokoll</source>
        <translation>Журнал запусков</translation>
    </message>
    <message>
        <source>Ordner für Screen-Export</source>
        <translation>Папка для экспорта экрана</translation>
    </message>
    <message>
        <source>Reihenfolge der Module</source>
        <translation>Порядок модулей</translation>
    </message>
    <message>
        <source>Sammlung des Goldenen Verses „%1“</source>
        <translation>Сборник золотого стиха «%1»</translation>
    </message>
    <message>
        <source>Ton ist nicht verfügbar: Das Prüfprogramm „%1“ fehlt oder ist nicht ausführbar. Bilder, Texte und Videos laufen ohne Ton weiter.</source>
        <translation>Звук недоступен: программа проверки «%1» отсутствует или не является исполняемой. Изображения, тексты и видео продолжают показываться без звука.</translation>
    </message>
    <message>
        <source>Bauchbinde gekürzt: %1 von %2 Wörtern fehlen, %3 von %4 Einträgen enden mit „…“ – mehr passt in der kleinsten lesbaren Schrift nicht hinein. Ganz zeigt sie den Text mit höherer Binde (Einstellungen › Bauchbinde) oder mit weniger Versen.</source>
        <translation>Нижний титр сокращён: опущено %1 из %2 слов, %3 из %4 записей оканчиваются на «…» – больше не помещается самым мелким читаемым шрифтом. Целиком текст виден при более высоком титре (Настройки › Нижний титр) или с меньшим числом стихов.</translation>
    </message>
    <message>
        <source>● Bauchbinde AUSblenden (gekürzt: −%1 Wörter)</source>
        <translation>● СКРЫТЬ нижний титр (сокращён: −%1 слов)</translation>
    </message>
    <message>
        <source>Notfallinhalt: %1</source>
        <translation>Аварийное содержимое: %1</translation>
    </message>
    <message>
        <source>Terminübersicht</source>
        <translation>Обзор событий</translation>
    </message>
    <message>
        <source>Fundbüro...</source>
        <translation>Бюро находок...</translation>
    </message>
</context>
<context>
    <name>DateisystemBrowserView</name>
    <message>
        <source>Favorit „%1“</source>
        <translation>Избранное «%1»</translation>
    </message>
    <message>
        <source>Keine Auswahl</source>
        <translation>Ничего не выбрано</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Doppelklick auf eine Datei zeigt sie sofort an, ohne Import.</source>
        <translation>Двойной щелчок по файлу сразу показывает его, без импорта.</translation>
    </message>
    <message>
        <source>Rechtsklick auf einen Ordner startet eine Diashow oder fügt ihn komplett zur Playlist hinzu.</source>
        <translation>Щелчок правой кнопкой по папке запускает слайд-шоу или добавляет её целиком в плейлист.</translation>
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
        <source>PDF-Dokument</source>
        <translation>PDF-документ</translation>
    </message>
    <message>
        <source>Präsentation</source>
        <translation>Презентация</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 × %2 Pixel</source>
        <translation>%1 × %2 пикселей</translation>
    </message>
    <message>
        <source>Vorschau nicht möglich</source>
        <translation>Предпросмотр невозможен</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>%1
%2 anzeigbare Datei(en)</source>
        <translation>%1
Отображаемых файлов: %2</translation>
    </message>
    <message>
        <source>Diashow starten (%1 Dateien, ohne Import)</source>
        <translation>Запустить слайд-шоу (файлов: %1, без импорта)</translation>
    </message>
    <message>
        <source>Ordner zur Playlist hinzufügen (%1 Dateien)</source>
        <translation>Добавить папку в плейлист (файлов: %1)</translation>
    </message>
    <message>
        <source>Zu Favoriten hinzufügen</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Diashow starten</source>
        <translation>Запустить слайд-шоу</translation>
    </message>
    <message>
        <source>Sekunden pro Bild:</source>
        <translation>Секунд на изображение:</translation>
    </message>
    <message>
        <source>Favorit</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist bereits als Favorit vorhanden.</source>
        <translation>«%1» уже есть в избранном.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; existiert nicht mehr.</source>
        <translation>Папка «%1» больше не существует.</translation>
    </message>
    <message>
        <source>Aus Favoriten entfernen</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>Wiedergabe läuft</source>
        <translation>Идёт воспроизведение</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>Die Datei läuft endlos weiter, bis Sie stoppen oder weiterschalten. Solange die Schleife an ist, meldet die Wiedergabe kein Ende - eine Playlist schaltet also nicht automatisch weiter.</source>
        <translation>Файл воспроизводится бесконечно, пока вы не остановите его или не переключите дальше. Пока повтор включён, воспроизведение не сообщает о конце - поэтому плейлист сам не переключается.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Lautstärke:</source>
        <translation>Громкость:</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>● Schleife AN</source>
        <translation>● Повтор ВКЛ</translation>
    </message>
    <message>
        <source>Schleife</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Entfernen des Favoriten</source>
        <translation>Удаление избранного</translation>
    </message>
</context>
<context>
    <name>Datenart</name>
    <message>
        <source>ein Liederbuch</source>
        <translation>один песенник</translation>
    </message>
    <message numerus="yes">
        <source>%n Liederbücher</source>
        <translation>
            <numerusform>%n песенник</numerusform>
            <numerusform>%n песенника</numerusform>
            <numerusform>%n песенников</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liste der Liederbücher</source>
        <translation>в списке песенников</translation>
    </message>
    <message>
        <source>ein Lied</source>
        <translation>одна песня</translation>
    </message>
    <message numerus="yes">
        <source>%n Lieder</source>
        <translation>
            <numerusform>%n песня</numerusform>
            <numerusform>%n песни</numerusform>
            <numerusform>%n песен</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liederliste</source>
        <translation>в списке песен</translation>
    </message>
    <message>
        <source>ein Liedabschnitt</source>
        <translation>одна часть песни</translation>
    </message>
    <message numerus="yes">
        <source>%n Liedabschnitte</source>
        <translation>
            <numerusform>%n часть песни</numerusform>
            <numerusform>%n части песен</numerusform>
            <numerusform>%n частей песен</numerusform>
        </translation>
    </message>
    <message>
        <source>im Liedtext</source>
        <translation>в тексте песни</translation>
    </message>
    <message>
        <source>ein Liedtext-Eintrag</source>
        <translation>одна запись текста песни</translation>
    </message>
    <message numerus="yes">
        <source>%n Liedtext-Einträge</source>
        <translation>
            <numerusform>%n запись текста песни</numerusform>
            <numerusform>%n записи текста песен</numerusform>
            <numerusform>%n записей текста песен</numerusform>
        </translation>
    </message>
    <message>
        <source>in den Playlists</source>
        <translation>в плейлистах</translation>
    </message>
    <message>
        <source>eine Bibelübersetzung</source>
        <translation>один перевод Библии</translation>
    </message>
    <message numerus="yes">
        <source>%n Bibelübersetzungen</source>
        <translation>
            <numerusform>%n перевод Библии</numerusform>
            <numerusform>%n перевода Библии</numerusform>
            <numerusform>%n переводов Библии</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liste der Bibelübersetzungen</source>
        <translation>в списке переводов Библии</translation>
    </message>
    <message>
        <source>ein Bibelbuch</source>
        <translation>одна книга Библии</translation>
    </message>
    <message numerus="yes">
        <source>%n Bibelbücher</source>
        <translation>
            <numerusform>%n книга Библии</numerusform>
            <numerusform>%n книги Библии</numerusform>
            <numerusform>%n книг Библии</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Bibel</source>
        <translation>в Библии</translation>
    </message>
    <message>
        <source>ein Bibelkapitel</source>
        <translation>одна глава Библии</translation>
    </message>
    <message numerus="yes">
        <source>%n Bibelkapitel</source>
        <translation>
            <numerusform>%n глава Библии</numerusform>
            <numerusform>%n главы Библии</numerusform>
            <numerusform>%n глав Библии</numerusform>
        </translation>
    </message>
    <message>
        <source>ein Bibelvers</source>
        <translation>один стих Библии</translation>
    </message>
    <message numerus="yes">
        <source>%n Bibelverse</source>
        <translation>
            <numerusform>%n стих Библии</numerusform>
            <numerusform>%n стиха Библии</numerusform>
            <numerusform>%n стихов Библии</numerusform>
        </translation>
    </message>
    <message>
        <source>ein Bibeltext-Eintrag</source>
        <translation>одна запись библейского текста</translation>
    </message>
    <message numerus="yes">
        <source>%n Bibeltext-Einträge</source>
        <translation>
            <numerusform>%n запись библейского текста</numerusform>
            <numerusform>%n записи библейского текста</numerusform>
            <numerusform>%n записей библейского текста</numerusform>
        </translation>
    </message>
    <message>
        <source>ein Kalender-Eintrag</source>
        <translation>одна запись календаря</translation>
    </message>
    <message numerus="yes">
        <source>%n Kalender-Einträge</source>
        <translation>
            <numerusform>%n запись календаря</numerusform>
            <numerusform>%n записи календаря</numerusform>
            <numerusform>%n записей календаря</numerusform>
        </translation>
    </message>
    <message>
        <source>eine Merkvers-Sammlung</source>
        <translation>одно собрание стихов для заучивания</translation>
    </message>
    <message numerus="yes">
        <source>%n Merkvers-Sammlungen</source>
        <translation>
            <numerusform>%n собрание стихов для заучивания</numerusform>
            <numerusform>%n собрания стихов для заучивания</numerusform>
            <numerusform>%n собраний стихов для заучивания</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liste der Merkvers-Sammlungen</source>
        <translation>в списке собраний стихов для заучивания</translation>
    </message>
    <message>
        <source>eine Vermeldung</source>
        <translation>одно объявление</translation>
    </message>
    <message numerus="yes">
        <source>%n Vermeldungen</source>
        <translation>
            <numerusform>%n объявление</numerusform>
            <numerusform>%n объявления</numerusform>
            <numerusform>%n объявлений</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liste der Vermeldungen</source>
        <translation>в списке объявлений</translation>
    </message>
    <message>
        <source>ein Termin</source>
        <translation>одно событие</translation>
    </message>
    <message numerus="yes">
        <source>%n Termine</source>
        <translation>
            <numerusform>%n событие</numerusform>
            <numerusform>%n события</numerusform>
            <numerusform>%n событий</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Terminliste</source>
        <translation>в списке событий</translation>
    </message>
    <message>
        <source>eine Live-Quelle</source>
        <translation>один живой источник</translation>
    </message>
    <message numerus="yes">
        <source>%n Live-Quellen</source>
        <translation>
            <numerusform>%n живой источник</numerusform>
            <numerusform>%n живых источника</numerusform>
            <numerusform>%n живых источников</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liste der Live-Quellen</source>
        <translation>в списке живых источников</translation>
    </message>
    <message>
        <source>ein Bibliotheksordner</source>
        <translation>одна папка медиатеки</translation>
    </message>
    <message numerus="yes">
        <source>%n Bibliotheksordner</source>
        <translation>
            <numerusform>%n папка медиатеки</numerusform>
            <numerusform>%n папки медиатеки</numerusform>
            <numerusform>%n папок медиатеки</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Medienbibliothek</source>
        <translation>в медиатеке</translation>
    </message>
    <message>
        <source>ein Medium (Bild, Video, Ton oder Dokument)</source>
        <translation>один медиафайл (изображение, видео, звук или документ)</translation>
    </message>
    <message numerus="yes">
        <source>%n Medien (Bilder, Videos, Töne, Dokumente)</source>
        <translation>
            <numerusform>%n медиафайл (изображения, видео, звуки, документы)</numerusform>
            <numerusform>%n медиафайла (изображения, видео, звуки, документы)</numerusform>
            <numerusform>%n медиафайлов (изображения, видео, звуки, документы)</numerusform>
        </translation>
    </message>
    <message>
        <source>eine Inhaltsgruppe</source>
        <translation>одна группа содержимого</translation>
    </message>
    <message numerus="yes">
        <source>%n Inhaltsgruppen</source>
        <translation>
            <numerusform>%n группа содержимого</numerusform>
            <numerusform>%n группы содержимого</numerusform>
            <numerusform>%n групп содержимого</numerusform>
        </translation>
    </message>
    <message>
        <source>eine Schlagwort-Zuordnung</source>
        <translation>одна привязка ключевого слова</translation>
    </message>
    <message numerus="yes">
        <source>%n Schlagwort-Zuordnungen</source>
        <translation>
            <numerusform>%n привязка ключевого слова</numerusform>
            <numerusform>%n привязки ключевых слов</numerusform>
            <numerusform>%n привязок ключевых слов</numerusform>
        </translation>
    </message>
    <message>
        <source>bei den Medien</source>
        <translation>у медиафайлов</translation>
    </message>
    <message>
        <source>eine Gruppen-Zuordnung</source>
        <translation>одна привязка к группе</translation>
    </message>
    <message numerus="yes">
        <source>%n Gruppen-Zuordnungen</source>
        <translation>
            <numerusform>%n привязка к группе</numerusform>
            <numerusform>%n привязки к группам</numerusform>
            <numerusform>%n привязок к группам</numerusform>
        </translation>
    </message>
    <message>
        <source>ein überwachter Ordner</source>
        <translation>одна отслеживаемая папка</translation>
    </message>
    <message numerus="yes">
        <source>%n überwachte Ordner</source>
        <translation>
            <numerusform>%n отслеживаемая папка</numerusform>
            <numerusform>%n отслеживаемые папки</numerusform>
            <numerusform>%n отслеживаемых папок</numerusform>
        </translation>
    </message>
    <message>
        <source>ein Favorit</source>
        <translation>один элемент избранного</translation>
    </message>
    <message numerus="yes">
        <source>%n Favoriten</source>
        <translation>
            <numerusform>%n элемент избранного</numerusform>
            <numerusform>%n элемента избранного</numerusform>
            <numerusform>%n элементов избранного</numerusform>
        </translation>
    </message>
    <message>
        <source>in den Favoriten</source>
        <translation>в избранном</translation>
    </message>
    <message>
        <source>ein Schlagwort</source>
        <translation>одно ключевое слово</translation>
    </message>
    <message numerus="yes">
        <source>%n Schlagwörter</source>
        <translation>
            <numerusform>%n ключевое слово</numerusform>
            <numerusform>%n ключевых слова</numerusform>
            <numerusform>%n ключевых слов</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Schlagwortliste</source>
        <translation>в списке ключевых слов</translation>
    </message>
    <message>
        <source>eine Playlist</source>
        <translation>один плейлист</translation>
    </message>
    <message numerus="yes">
        <source>%n Playlists</source>
        <translation>
            <numerusform>%n плейлист</numerusform>
            <numerusform>%n плейлиста</numerusform>
            <numerusform>%n плейлистов</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liste der Playlists</source>
        <translation>в списке плейлистов</translation>
    </message>
    <message>
        <source>ein Playlist-Eintrag</source>
        <translation>одна запись плейлиста</translation>
    </message>
    <message numerus="yes">
        <source>%n Playlist-Einträge</source>
        <translation>
            <numerusform>%n запись плейлиста</numerusform>
            <numerusform>%n записи плейлистов</numerusform>
            <numerusform>%n записей плейлистов</numerusform>
        </translation>
    </message>
    <message>
        <source>ein Zeiteintrag</source>
        <translation>одна запись времени</translation>
    </message>
    <message numerus="yes">
        <source>%n Zeiteinträge</source>
        <translation>
            <numerusform>%n запись времени</numerusform>
            <numerusform>%n записи времени</numerusform>
            <numerusform>%n записей времени</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liste der Zeiteinträge</source>
        <translation>в списке записей времени</translation>
    </message>
    <message>
        <source>ein Wettbewerb</source>
        <translation>одно соревнование</translation>
    </message>
    <message numerus="yes">
        <source>%n Wettbewerbe</source>
        <translation>
            <numerusform>%n соревнование</numerusform>
            <numerusform>%n соревнования</numerusform>
            <numerusform>%n соревнований</numerusform>
        </translation>
    </message>
    <message>
        <source>in der Liste der Wettbewerbe</source>
        <translation>в списке соревнований</translation>
    </message>
    <message>
        <source>ein Wettbewerbsteam</source>
        <translation>одна команда соревнования</translation>
    </message>
    <message numerus="yes">
        <source>%n Wettbewerbsteams</source>
        <translation>
            <numerusform>%n команда соревнования</numerusform>
            <numerusform>%n команды соревнований</numerusform>
            <numerusform>%n команд соревнований</numerusform>
        </translation>
    </message>
    <message>
        <source>in den Wettbewerben</source>
        <translation>в соревнованиях</translation>
    </message>
    <message>
        <source>eine Wettbewerbsaufgabe</source>
        <translation>одно задание соревнования</translation>
    </message>
    <message numerus="yes">
        <source>%n Wettbewerbsaufgaben</source>
        <translation>
            <numerusform>%n задание соревнования</numerusform>
            <numerusform>%n задания соревнований</numerusform>
            <numerusform>%n заданий соревнований</numerusform>
        </translation>
    </message>
    <message>
        <source>eine Einstellung</source>
        <translation>одна настройка</translation>
    </message>
    <message numerus="yes">
        <source>%n Einstellungen</source>
        <translation>
            <numerusform>%n настройка</numerusform>
            <numerusform>%n настройки</numerusform>
            <numerusform>%n настроек</numerusform>
        </translation>
    </message>
    <message>
        <source>in den Einstellungen</source>
        <translation>в настройках</translation>
    </message>
    <message>
        <source>eine Tastenbelegung</source>
        <translation>одно назначение клавиш</translation>
    </message>
    <message numerus="yes">
        <source>%n Tastenbelegungen</source>
        <translation>
            <numerusform>%n назначение клавиш</numerusform>
            <numerusform>%n назначения клавиш</numerusform>
            <numerusform>%n назначений клавиш</numerusform>
        </translation>
    </message>
    <message>
        <source>ein Eintrag des Wiedergabeprotokolls</source>
        <translation>одна запись журнала воспроизведения</translation>
    </message>
    <message numerus="yes">
        <source>%n Einträge des Wiedergabeprotokolls</source>
        <translation>
            <numerusform>%n запись журнала воспроизведения</numerusform>
            <numerusform>%n записи журнала воспроизведения</numerusform>
            <numerusform>%n записей журнала воспроизведения</numerusform>
        </translation>
    </message>
    <message>
        <source>im Wiedergabeprotokoll</source>
        <translation>в журнале воспроизведения</translation>
    </message>
    <message>
        <source>ein weiterer Datensatz</source>
        <translation>одна прочая запись</translation>
    </message>
    <message numerus="yes">
        <source>%n weitere Datensätze</source>
        <translation>
            <numerusform>%n прочая запись</numerusform>
            <numerusform>%n прочие записи</numerusform>
            <numerusform>%n прочих записей</numerusform>
        </translation>
    </message>
    <message>
        <source>unter den übrigen Daten (Zähler, Suchdaten, Zustand des Programms)</source>
        <translation>среди прочих данных (счётчики, данные поиска, состояние программы)</translation>
    </message>
</context>
<context>
    <name>Dekodierbarkeit</name>
    <message>
        <source>Für das Bild (%1) und den Ton (%2) gibt es auf diesem Rechner keinen Decoder.</source>
        <translation>На этом компьютере нет декодера для изображения (%1) и звука (%2).</translation>
    </message>
    <message>
        <source>Für das Bild (%1) gibt es auf diesem Rechner keinen Decoder.</source>
        <translation>На этом компьютере нет декодера для изображения (%1).</translation>
    </message>
    <message>
        <source>Für den Ton (%1) gibt es auf diesem Rechner keinen Decoder.</source>
        <translation>На этом компьютере нет декодера для звука (%1).</translation>
    </message>
    <message>
        <source>Die Datei fehlt oder ist nicht lesbar.</source>
        <translation>Файл отсутствует или не читается.</translation>
    </message>
    <message>
        <source>Keine Antwort innerhalb von %1 s.</source>
        <translation>Нет ответа в течение %1 с.</translation>
    </message>
    <message>
        <source>unbekanntes Format „%1“</source>
        <translation>неизвестный формат «%1»</translation>
    </message>
    <message>
        <source>Die Prüfung wurde abgebrochen.</source>
        <translation>Проверка прервана.</translation>
    </message>
    <message>
        <source>das Medienframework kann die Datei nicht lesen</source>
        <translation>медиафреймворк не может прочитать файл</translation>
    </message>
    <message>
        <source>die Datei fehlt oder lässt sich nicht lesen</source>
        <translation>файл отсутствует или не читается</translation>
    </message>
    <message>
        <source>auf diesem Rechner gibt es keinen passenden Decoder</source>
        <translation>на этом компьютере нет подходящего декодера</translation>
    </message>
    <message>
        <source>die Datei ist verschlüsselt</source>
        <translation>файл зашифрован</translation>
    </message>
    <message>
        <source>Bild oder Ton lassen sich nicht dekodieren</source>
        <translation>изображение или звук не удаётся декодировать</translation>
    </message>
    <message>
        <source>die Art der Datei ist nicht zu erkennen</source>
        <translation>тип файла не удаётся распознать</translation>
    </message>
    <message>
        <source>kein abspielbares Bild und kein abspielbarer Ton</source>
        <translation>нет изображения и звука, которые можно воспроизвести</translation>
    </message>
</context>
<context>
    <name>DesignsetAuswahl</name>
    <message>
        <source>Hell</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dunkel</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Ausgabe-Design (Designsets)</source>
        <translation>Оформление вывода (наборы оформления)</translation>
    </message>
    <message>
        <source>Importieren…</source>
        <translation>Импортировать…</translation>
    </message>
    <message>
        <source>Liest ein Designset-Paket (&quot;.lumenviadesign&quot;) oder eine Designmap (&quot;designmap.json&quot;) ein.</source>
        <translation>Загружает пакет набора оформления («.lumenviadesign») или карту оформления («designmap.json»).</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Ein Designset legt Schrift, Farben und Formen für Vermeldungen, Termine und Countdown zugleich fest; der Wettbewerb behält seine eigene Darstellung. Solange ein Set gewählt ist, gelten dessen Werte statt der Darstellungseinstellungen dieser Module – die bleiben gespeichert und gelten wieder mit „Klassisch“.</source>
        <translation>Набор оформления задаёт шрифты, цвета и формы сразу для объявлений, мероприятий и обратного отсчёта; соревнование сохраняет собственный вид. Пока набор выбран, действуют его значения вместо настроек отображения этих модулей – они сохраняются и снова действуют при выборе «Классический».</translation>
    </message>
    <message>
        <source>Designset:</source>
        <translation>Набор оформления:</translation>
    </message>
    <message>
        <source>Stimmung:</source>
        <translation>Настроение:</translation>
    </message>
    <message>
        <source>Klassisch (bisherige Darstellung)</source>
        <translation>Классический (прежний вид)</translation>
    </message>
    <message>
        <source>%1 (nicht mehr vorhanden)</source>
        <translation>%1 (больше не существует)</translation>
    </message>
    <message>
        <source>Klassische Darstellung – wie unter den einzelnen Modulen eingestellt.</source>
        <translation>Классический вид – как настроено в отдельных модулях.</translation>
    </message>
    <message>
        <source>Dieses Designset ist nicht mehr vorhanden.</source>
        <translation>Этот набор оформления больше не существует.</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>Jugendgottesdienst</source>
        <translation>Молодёжное богослужение</translation>
    </message>
    <message>
        <source>Gemeindesaal</source>
        <translation>Зал общины</translation>
    </message>
    <message>
        <source>Mit Lobpreisband, Snacks und offenem Ende.</source>
        <translation>С группой прославления, закусками и свободным завершением.</translation>
    </message>
    <message>
        <source>Version %1 · Herkunft: %2</source>
        <translation>Версия %1 · Происхождение: %2</translation>
    </message>
    <message>
        <source>Designset importieren</source>
        <translation>Импорт набора оформления</translation>
    </message>
    <message>
        <source>Designset (*.%1 designmap.json);;Designset-Paket (*.%1);;Designmap (designmap.json)</source>
        <translation>Набор оформления (*.%1 designmap.json);;Пакет набора оформления (*.%1);;Карта оформления (designmap.json)</translation>
    </message>
    <message>
        <source>Das Designset „%1“ (Version %2) ist schon vorhanden. Durch die Fassung aus der Datei (Version %3) ersetzen?</source>
        <translation>Набор оформления «%1» (версия %2) уже существует. Заменить его версией из файла (версия %3)?</translation>
    </message>
    <message>
        <source>Designset entfernen</source>
        <translation>Удалить набор оформления</translation>
    </message>
    <message>
        <source>Das Designset „%1“ aus Lumenvia entfernen? Die Ausgabe zeigt danach die klassische Darstellung. Die Paketdatei, aus der es importiert wurde, bleibt unberührt.</source>
        <translation>Удалить набор оформления «%1» из Lumenvia? После этого вывод будет в классическом виде. Файл пакета, из которого он был импортирован, останется нетронутым.</translation>
    </message>
</context>
<context>
    <name>Designsets</name>
    <message>
        <source>Die Designmap ist kein gültiges JSON (%1).</source>
        <translation>Карта дизайна не является корректным JSON (%1).</translation>
    </message>
    <message>
        <source>Die Designmap hat keine gültige Kennung (&quot;id&quot;: Kleinbuchstaben, Ziffern, - und _).</source>
        <translation>У карты дизайна нет допустимого идентификатора (&quot;id&quot;: строчные буквы, цифры, - и _).</translation>
    </message>
    <message>
        <source>Farbe &quot;%1&quot; ist keine Farbe im Format #RRGGBB.</source>
        <translation>Цвет &quot;%1&quot; не является цветом в формате #RRGGBB.</translation>
    </message>
    <message>
        <source>Die Designmap &quot;%1&quot; hat keine Stimmung (hell oder dunkel).</source>
        <translation>В карте дизайна &quot;%1&quot; нет настроения (светлое или тёмное).</translation>
    </message>
    <message>
        <source>Unzulässiger Pfad für eine Schriftdatei: %1</source>
        <translation>Недопустимый путь к файлу шрифта: %1</translation>
    </message>
    <message>
        <source>Unzulässiger Pfad für ein Logo: %1</source>
        <translation>Недопустимый путь к логотипу: %1</translation>
    </message>
    <message>
        <source>Kein Designset.</source>
        <translation>Нет набора дизайна.</translation>
    </message>
    <message>
        <source>Die Stimmung &quot;%1&quot; von &quot;%2&quot; nennt keinen Grund oder keine Textfarbe.</source>
        <translation>Настроение &quot;%1&quot; набора &quot;%2&quot; не задаёт фон или цвет текста.</translation>
    </message>
    <message>
        <source>Text auf dem Grund</source>
        <translation>Текст на фоне</translation>
    </message>
    <message>
        <source>Text auf Flächen</source>
        <translation>Текст на плашках</translation>
    </message>
    <message>
        <source>Zweittext auf dem Grund</source>
        <translation>Вторичный текст на фоне</translation>
    </message>
    <message>
        <source>Nebentext auf dem Grund</source>
        <translation>Дополнительный текст на фоне</translation>
    </message>
    <message>
        <source>Betonte Farbe auf dem Grund</source>
        <translation>Акцентный цвет на фоне</translation>
    </message>
    <message>
        <source>Warnfarbe auf dem Grund</source>
        <translation>Предупреждающий цвет на фоне</translation>
    </message>
    <message>
        <source>%1: Kontrast %2 : 1 (empfohlen mindestens %3 : 1)</source>
        <translation>%1: контраст %2 : 1 (рекомендуется не менее %3 : 1)</translation>
    </message>
    <message>
        <source>Schriftgewicht unter 400 - dünne Schrift franst auf dem Beamer leicht aus.</source>
        <translation>Насыщенность шрифта ниже 400 - тонкий шрифт на проекторе легко расплывается.</translation>
    </message>
    <message>
        <source>Schriftdatei fehlt: %1 - es wird eine Systemschrift verwendet.</source>
        <translation>Файл шрифта отсутствует: %1 - используется системный шрифт.</translation>
    </message>
    <message>
        <source>Im Ordner liegt keine designmap.json: %1</source>
        <translation>В папке нет файла designmap.json: %1</translation>
    </message>
    <message>
        <source>Kein Designset gewählt.</source>
        <translation>Набор дизайна не выбран.</translation>
    </message>
    <message>
        <source>Ordner und Kennung des Sets passen nicht zusammen: %1</source>
        <translation>Папка и идентификатор набора не совпадают: %1</translation>
    </message>
    <message>
        <source>Das Set konnte nicht vollständig entfernt werden: %1</source>
        <translation>Не удалось полностью удалить набор: %1</translation>
    </message>
    <message>
        <source>Datei nicht lesbar: %1</source>
        <translation>Файл не читается: %1</translation>
    </message>
    <message>
        <source>Das ist kein Designset-Paket: %1</source>
        <translation>Это не пакет набора оформления: %1</translation>
    </message>
    <message>
        <source>Paket nicht lesbar: %1</source>
        <translation>Пакет не читается: %1</translation>
    </message>
    <message>
        <source>Das ist kein Designset-Paket (Kennung fehlt): %1</source>
        <translation>Это не пакет набора оформления (нет идентификатора): %1</translation>
    </message>
    <message>
        <source>Das ist kein Designset-Paket (fremde Kennung &quot;%1&quot;).</source>
        <translation>Это не пакет набора оформления (чужой идентификатор «%1»).</translation>
    </message>
    <message>
        <source>Das Paket stammt aus einer neueren Programmfassung (Format %1). Bitte Lumenvia aktualisieren.</source>
        <translation>Пакет создан более новой версией программы (формат %1). Пожалуйста, обновите Lumenvia.</translation>
    </message>
    <message>
        <source>Im Paket fehlt die designmap.json.</source>
        <translation>В пакете нет файла designmap.json.</translation>
    </message>
    <message>
        <source>Das Paket ist zu groß.</source>
        <translation>Пакет слишком велик.</translation>
    </message>
    <message>
        <source>Das Paket enthält einen unzulässigen Pfad: %1</source>
        <translation>Пакет содержит недопустимый путь: %1</translation>
    </message>
    <message>
        <source>Ordner konnte nicht angelegt werden: %1</source>
        <translation>Не удалось создать папку: %1</translation>
    </message>
    <message>
        <source>Datei konnte nicht geschrieben werden: %1</source>
        <translation>Не удалось записать файл: %1</translation>
    </message>
    <message>
        <source>Datei zu groß für ein Designset: %1</source>
        <translation>Файл слишком велик для набора оформления: %1</translation>
    </message>
    <message>
        <source>Das Designset ist zu groß (höchstens %1 Dateien, %2 MB).</source>
        <translation>Набор оформления слишком велик (не более %1 файлов, %2 МБ).</translation>
    </message>
    <message>
        <source>Paket konnte nicht geschrieben werden: %1</source>
        <translation>Не удалось записать пакет: %1</translation>
    </message>
    <message>
        <source>Datei konnte nicht kopiert werden: %1</source>
        <translation>Не удалось скопировать файл: %1</translation>
    </message>
    <message>
        <source>Nicht gefunden: %1</source>
        <translation>Не найдено: %1</translation>
    </message>
    <message>
        <source>Ablage für Designsets nicht beschreibbar: %1</source>
        <translation>Хранилище наборов оформления недоступно для записи: %1</translation>
    </message>
    <message>
        <source>Das vorhandene Set &quot;%1&quot; konnte nicht ersetzt werden (Datei in Benutzung?).</source>
        <translation>Не удалось заменить имеющийся набор «%1» (файл используется?).</translation>
    </message>
    <message>
        <source>Das Set konnte nicht abgelegt werden: %1</source>
        <translation>Не удалось сохранить набор: %1</translation>
    </message>
    <message>
        <source>Ein eigenes Designset mit der Kennung „%1“ ist schon vorhanden und bleibt erhalten.</source>
        <translation>Собственный набор оформления с идентификатором «%1» уже существует и сохраняется.</translation>
    </message>
    <message>
        <source>kein JSON-Objekt</source>
        <translation>не объект JSON</translation>
    </message>
    <message>
        <source>Die Liste der eingespielten Beispiel-Designsets konnte nicht gespeichert werden (%1): %2</source>
        <translation>Не удалось сохранить список установленных примеров дизайнов (%1): %2</translation>
    </message>
</context>
<context>
    <name>DisplayWindow</name>
    <message>
        <source>Die Wiedergabe brach ab.</source>
        <translation>Воспроизведение прервалось.</translation>
    </message>
    <message>
        <source>%1 Auch der zweite Versuch ist gescheitert.</source>
        <translation>%1 Вторая попытка тоже не удалась.</translation>
    </message>
    <message>
        <source>Nach %1 Sekunden ist noch kein Videobild da.</source>
        <translation>Через %1 с видеоизображения всё ещё нет.</translation>
    </message>
    <message>
        <source>Die Medienwiedergabe antwortet nicht.</source>
        <translation>Воспроизведение медиа не отвечает.</translation>
    </message>
    <message>
        <source>Ton ist nicht verfügbar: Das Audiogerät antwortet nicht.</source>
        <translation>Звук недоступен: аудиоустройство не отвечает.</translation>
    </message>
    <message>
        <source>Ton ist nicht verfügbar: Es wurde kein Audiogerät gefunden.</source>
        <translation>Звук недоступен: аудиоустройство не найдено.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht abgespielt werden.</source>
        <translation>Файл невозможно воспроизвести.</translation>
    </message>
    <message>
        <source>Die Datei fehlt, ist nicht lesbar oder beschädigt.</source>
        <translation>Файл отсутствует, не читается или повреждён.</translation>
    </message>
    <message>
        <source>Das Format wird nicht unterstützt oder die Datei ist beschädigt.</source>
        <translation>Формат не поддерживается или файл повреждён.</translation>
    </message>
    <message>
        <source>Kein Zugriff auf die Datei.</source>
        <translation>Нет доступа к файлу.</translation>
    </message>
    <message>
        <source>Die Wiedergabe ist fehlgeschlagen.</source>
        <translation>Воспроизведение не удалось.</translation>
    </message>
    <message>
        <source>Anzeigefenster lag nach dem Wechsel auf &quot;%1&quot; bei %2x%3+%4+%5 statt %6x%7+%8+%9 (Nachkontrolle %10) - korrigiert.</source>
        <translation>Окно вывода после перехода на &quot;%1&quot; находилось в %2x%3+%4+%5 вместо %6x%7+%8+%9 (проверка %10) - исправлено.</translation>
    </message>
    <message>
        <source>… und ein weiterer Termin</source>
        <translation>… и ещё одно событие</translation>
    </message>
    <message>
        <source>… und %1 weitere Termine</source>
        <translation>… и ещё событий: %1</translation>
    </message>
    <message>
        <source>Nächste Termine</source>
        <translation>Ближайшие события</translation>
    </message>
    <message>
        <source>Keine anstehenden Termine</source>
        <translation>Нет предстоящих событий</translation>
    </message>
    <message>
        <source>+ %1 weitere Termine</source>
        <translation>+ ещё событий: %1</translation>
    </message>
    <message>
        <source>+ ein weiterer Termin</source>
        <translation>+ ещё одно событие</translation>
    </message>
    <message>
        <source>ganztägig</source>
        <translation>весь день</translation>
    </message>
    <message>
        <source>Ohne Kategorie</source>
        <translation>Без категории</translation>
    </message>
    <message>
        <source>Gerät ist nicht angeschlossen.</source>
        <translation>Устройство не подключено.</translation>
    </message>
    <message>
        <source>Kamera konnte nicht gestartet werden.</source>
        <translation>Не удалось запустить камеру.</translation>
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
        <translation>Звук недоступен: программа проверки «%1» отсутствует или не является исполняемой.</translation>
    </message>
    <message>
        <source>„%1“ endete nach %2 s, vor seiner angekündigten Länge von %3 s: die Datei ist wohl unvollständig.</source>
        <translation>«%1» закончился через %2 с, раньше заявленной длительности %3 с: файл, вероятно, неполный.</translation>
    </message>
</context>
<context>
    <name>EinstellungenDialog</name>
    <message>
        <source>Allgemein</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Bauchbinde</source>
        <translation>Нижний титр</translation>
    </message>
    <message>
        <source>Screen-Export</source>
        <translation>Экспорт экрана</translation>
    </message>
    <message>
        <source>Tastenkombinationen</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Bibeltext</source>
        <translation>Текст Библии</translation>
    </message>
    <message>
        <source>Liedtext</source>
        <translation>Текст песни</translation>
    </message>
    <message>
        <source>Vermeldungen</source>
        <translation>Объявления</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Goldener Vers</source>
        <translation>Золотой стих</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <source>Aufnahme</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Bibliothek und Daten</source>
        <translation>Библиотека и данные</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Weitere</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Eine geänderte Sprache wird erst nach einem Neustart der Anwendung wirksam.</source>
        <translation>Изменённый язык вступит в силу только после перезапуска приложения.</translation>
    </message>
    <message>
        <source>Erscheinungsbild</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Erscheinungsbild:</source>
        <translation>Внешний вид:</translation>
    </message>
    <message>
        <source>Betrifft nur die Steuerzentrale, nicht die Beamer-Anzeige.</source>
        <translation>Влияет только на пульт управления, не на изображение проектора.</translation>
    </message>
    <message>
        <source>Digitale Uhr im Vorschau- und Steuerbereich anzeigen</source>
        <translation>Показывать цифровые часы в области предпросмотра и управления</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Bei neun Modulen und einem Fenster von 1200 px sind oben nur drei Reiter zu sehen, der Rest liegt hinter Blätterpfeilen. Seitlich sind alle neun sichtbar.</source>
        <translation>При девяти модулях и окне шириной 1200 px сверху видны только три вкладки, остальные скрыты за стрелками прокрутки. Сбоку видны все девять.</translation>
    </message>
    <message>
        <source>Modulreiter:</source>
        <translation>Вкладки модулей:</translation>
    </message>
    <message>
        <source>Symbol und Text</source>
        <translation>Значок и текст</translation>
    </message>
    <message>
        <source>Nur Symbole</source>
        <translation>Только значки</translation>
    </message>
    <message>
        <source>Nur Text</source>
        <translation>Только текст</translation>
    </message>
    <message>
        <source>Gemessen: „Nur Symbole&quot; spart weniger, als man denkt (702 statt 994 px) — die Lage bringt mehr. Der Name eines Reiters steht in jeder Darstellung im Hilfstext.</source>
        <translation>Замерено: «Только значки» экономит меньше, чем кажется (702 вместо 994 px) — расположение даёт больше. Название вкладки всегда есть во всплывающей подсказке.</translation>
    </message>
    <message>
        <source>Reiter zeigen:</source>
        <translation>Вкладки показывают:</translation>
    </message>
    <message>
        <source>Kompakte Abstände (für 1920×1080 und kleiner)</source>
        <translation>Компактные отступы (для 1920×1080 и меньше)</translation>
    </message>
    <message>
        <source>Verkleinert Ränder und Abstände, NICHT die Bedienelemente — die müssen im Halbdunkel getroffen werden. Absichtlich randlose Bereiche bleiben randlos.</source>
        <translation>Уменьшает поля и отступы, но НЕ элементы управления — по ним нужно попадать и в полумраке. Намеренно безрамочные области остаются такими.</translation>
    </message>
    <message>
        <source>Zielbildschirm</source>
        <translation>Целевой экран</translation>
    </message>
    <message>
        <source>Automatisch merken</source>
        <translation>Запоминать автоматически</translation>
    </message>
    <message>
        <source>Bei jedem Start abfragen</source>
        <translation>Спрашивать при каждом запуске</translation>
    </message>
    <message>
        <source>Verhalten beim Start:</source>
        <translation>При запуске:</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Модули</translation>
    </message>
    <message>
        <source>Live-Quelle anzeigen</source>
        <translation>Показывать живой источник</translation>
    </message>
    <message>
        <source>Blendet den Reiter „Live-Quelle&quot; in der Steuerzentrale aus. Kamera- und HDMI-Quellen bleiben gespeichert.</source>
        <translation>Скрывает вкладку «Живой источник» в пульте управления. Источники камер и HDMI остаются сохранёнными.</translation>
    </message>
    <message>
        <source>Wettbewerb anzeigen</source>
        <translation>Показывать соревнование</translation>
    </message>
    <message>
        <source>Blendet den Reiter „Wettbewerb&quot; in der Steuerzentrale aus. Angelegte Wettbewerbe bleiben gespeichert.</source>
        <translation>Скрывает вкладку «Соревнование» в пульте управления. Созданные соревнования остаются сохранёнными.</translation>
    </message>
    <message>
        <source>Countdown anzeigen</source>
        <translation>Показывать обратный отсчёт</translation>
    </message>
    <message>
        <source>Blendet den Reiter „Zeit&quot; in der Steuerzentrale aus – und mit ihm den Bereich „Zeit&quot; unter „Darstellung&quot;. Die dort eingestellten Werte bleiben gespeichert und sind beim Einblenden wieder da.</source>
        <translation>Скрывает вкладку «Время» в пульте управления – а вместе с ней и раздел «Время» в «Оформлении». Заданные там значения сохраняются и снова появляются при отображении.</translation>
    </message>
    <message>
        <source>Ein ausgeblendetes Modul verschwindet aus der Reiterleiste. Bereits vorhandene Playlist-Einträge dieser Art bleiben sichtbar, werden aber durchgestrichen dargestellt und bei der Wiedergabe übersprungen – sie verschwinden also nicht unbemerkt.</source>
        <translation>Скрытый модуль исчезает из панели вкладок. Уже имеющиеся элементы плейлиста этого типа остаются видимыми, но отображаются зачёркнутыми и пропускаются при воспроизведении – они не исчезают незаметно.</translation>
    </message>
    <message>
        <source>Wird der Countdown ausgeblendet, verschwindet auch sein Bereich unter „Darstellung&quot; – erst nach dem nächsten Öffnen dieses Dialogs.</source>
        <translation>Если скрыть обратный отсчёт, исчезнет и его раздел в «Оформлении» – только после следующего открытия этого окна.</translation>
    </message>
    <message>
        <source>Die übrigen Module lassen sich noch nicht ausblenden: Sie hängen an weiteren Stellen – eigener Einstellungsbereich, Menüeintrag, Tastenkombinationen oder Verweise aus anderen Modulen.</source>
        <translation>Остальные модули пока нельзя скрыть: они связаны с другими местами – собственным разделом настроек, пунктом меню, сочетаниями клавиш или ссылками из других модулей.</translation>
    </message>
    <message>
        <source>Neustart erforderlich</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <source>Die neue Sprache wird erst nach einem Neustart der Anwendung wirksam.</source>
        <translation>Новый язык вступит в силу только после перезапуска приложения.</translation>
    </message>
    <message>
        <source>Ordner automatisch einlesen</source>
        <translation>Автоматически считывать папки</translation>
    </message>
    <message>
        <source>Diese Ordner werden nach neuen Mediendateien durchsucht – auf Knopfdruck über Werkzeuge → Ordner abgleichen, und auf Wunsch bei jedem Programmstart. Unterordner werden mitdurchsucht.

Die Dateien werden NICHT kopiert: Die Bibliothek merkt sich ihren Pfad, sie bleiben liegen, wo sie sind. Neu gefundene Dateien landen im Wurzelverzeichnis der Bibliothek und lassen sich von dort in Ordner einsortieren.

Fehlt eine früher eingelesene Datei, wird das gemeldet und nachgefragt – entfernt wird nie von selbst.</source>
        <translation>В этих папках ищутся новые медиафайлы – по нажатию через Инструменты → Сверить папки и, по желанию, при каждом запуске программы. Вложенные папки тоже просматриваются.

Файлы НЕ копируются: библиотека запоминает их путь, они остаются на месте. Новые найденные файлы попадают в корень библиотеки, откуда их можно разложить по папкам.

Если ранее считанный файл отсутствует, об этом сообщается и задаётся вопрос – ничего не удаляется само собой.</translation>
    </message>
    <message>
        <source>Ordner hinzufügen...</source>
        <translation>Добавить папку...</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Beim Programmstart abgleichen</source>
        <translation>Сверять при запуске программы</translation>
    </message>
    <message>
        <source>Bibliothek prüfen</source>
        <translation>Проверка библиотеки</translation>
    </message>
    <message>
        <source>Bibliothek bei jedem Programmstart prüfen</source>
        <translation>Проверять библиотеку при каждом запуске программы</translation>
    </message>
    <message>
        <source>Prüft, ob alle Mediendateien noch vorhanden und unverändert sind. Gemessen dauert das rund 8 Millisekunden bei 3000 Dateien. Gemeldet wird nur, wenn etwas gefunden wurde.</source>
        <translation>Проверяет, все ли медиафайлы на месте и не изменены. По замерам это занимает около 8 миллисекунд на 3000 файлов. Сообщение появляется, только если что-то найдено.</translation>
    </message>
    <message>
        <source>Die vollständige Prüfung lässt sich jederzeit über Werkzeuge → Bibliothek prüfen aufrufen.</source>
        <translation>Полную проверку можно запустить в любое время через Инструменты → Проверить библиотеку.</translation>
    </message>
    <message>
        <source>PowerPoint-Dateien (.pptx)</source>
        <translation>Файлы PowerPoint (.pptx)</translation>
    </message>
    <message>
        <source>LibreOffice wurde NICHT gefunden. PPTX-Dateien lassen sich deshalb nicht importieren und nicht anzeigen.

Lumenvia wandelt eine PPTX beim Import mit LibreOffice in eine PDF um und zeigt diese an — ein eigener PowerPoint-Betrachter ist nicht enthalten. LibreOffice ist kostenlos (https://www.libreoffice.org); nach der Installation genügt es, diesen Dialog erneut zu öffnen.

Alle anderen Formate — PDF, Bilder, Videos, Ton — brauchen LibreOffice nicht.</source>
        <translation>LibreOffice НЕ найден. Поэтому файлы PPTX нельзя импортировать и показывать.

При импорте Lumenvia преобразует PPTX в PDF с помощью LibreOffice и показывает его — собственного просмотрщика PowerPoint нет. LibreOffice бесплатен (https://www.libreoffice.org); после установки достаточно снова открыть это окно.

Всем остальным форматам — PDF, изображениям, видео, звуку — LibreOffice не нужен.</translation>
    </message>
    <message>
        <source>LibreOffice gefunden: %1

PPTX-Dateien werden beim Import damit in eine PDF gewandelt und als solche angezeigt.</source>
        <translation>LibreOffice найден: %1

При импорте файлы PPTX преобразуются с его помощью в PDF и показываются как PDF.</translation>
    </message>
    <message>
        <source>Testphase</source>
        <translation>Тестовый период</translation>
    </message>
    <message>
        <source>Werkzeuge für die Testphase. &quot;Datenbank zurücksetzen&quot; löscht ALLES - Medienbibliothek, Playlists, Bibelübersetzungen und Einstellungen - und lässt sich nicht rückgängig machen. Vor dem Öffnen der Datenbank wird zwar automatisch eine Sicherung angelegt, aber verlassen Sie sich nicht darauf: Der Dialog fragt aus gutem Grund noch einmal nach.</source>
        <translation>Инструменты для тестового периода. «Сбросить базу данных» удаляет ВСЁ - медиатеку, плейлисты, переводы Библии и настройки - и не может быть отменено. Перед открытием базы данных автоматически создаётся резервная копия, но не полагайтесь на неё: окно не зря переспрашивает.</translation>
    </message>
    <message>
        <source>Datenbankpfad anzeigen...</source>
        <translation>Показать путь к базе данных...</translation>
    </message>
    <message>
        <source>Datenbank zurücksetzen...</source>
        <translation>Сбросить базу данных...</translation>
    </message>
    <message>
        <source>Was im Betrieb auffällt – etwa ein Verdacht der Selbstüberwachung auf steigenden Speicherverbrauch – wird hier mit Zeitstempel festgehalten, statt die Bedienung mit einem Hinweisfenster zu unterbrechen.</source>
        <translation>Всё, что бросается в глаза во время работы – например, подозрение самоконтроля на растущее потребление памяти – записывается здесь с отметкой времени, вместо того чтобы прерывать работу окном с сообщением.</translation>
    </message>
    <message>
        <source>Pfad der Protokolldatei (zum Kopieren auswählbar)</source>
        <translation>Путь к файлу журнала (можно выделить для копирования)</translation>
    </message>
    <message>
        <source>Protokoll öffnen</source>
        <translation>Открыть журнал</translation>
    </message>
    <message>
        <source>Betriebsprotokoll:</source>
        <translation>Рабочий журнал:</translation>
    </message>
    <message>
        <source>Zu überwachenden Ordner wählen</source>
        <translation>Выберите папку для отслеживания</translation>
    </message>
    <message>
        <source>Ordner nicht aufgenommen</source>
        <translation>Папка не добавлена</translation>
    </message>
    <message>
        <source>Betriebsprotokoll</source>
        <translation>Рабочий журнал</translation>
    </message>
    <message>
        <source>Es gibt noch kein Protokoll – bisher ist im Betrieb nichts aufgefallen, das festzuhalten wäre.

Die Datei entsteht beim ersten Eintrag unter:
%1</source>
        <translation>Журнала пока нет – до сих пор во время работы не произошло ничего, что стоило бы записать.

Файл появится при первой записи здесь:
%1</translation>
    </message>
    <message>
        <source>Zum Ändern in die Spalte &quot;Taste&quot; klicken und die gewünschte Kombination drücken. Leeres Feld = Aktion ohne Tastenkürzel. Mit ⚠ markierte Tasten sind belegbar, tragen aber eine Bedeutung, die nicht aus diesem Programm stammt oder innerhalb einer Liste navigiert - der Grund steht jeweils im Tooltip. Esc und Strg+Q sind fest eingebaut.</source>
        <translation>Чтобы изменить, щёлкните в столбце «Клавиша» и нажмите нужное сочетание. Пустое поле = действие без сочетания клавиш. Клавиши, отмеченные ⚠, можно назначать, но они несут значение не из этой программы или перемещают по списку - причина указана во всплывающей подсказке. Esc и Ctrl+Q встроены жёстко.</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Wirkt</source>
        <translation>Действует</translation>
    </message>
    <message>
        <source>Taste</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Fest eingebaut und nicht änderbar - diese Taste muss auch auf einem fremden Rechner ohne Nachdenken wirken.</source>
        <translation>Встроена жёстко и не изменяется - эта клавиша должна срабатывать не задумываясь и на чужом компьютере.</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Презентер</translation>
    </message>
    <message>
        <source>Welche Tasten Ihr Presenter sendet, hängt vom Modell ab. Die Einstellung wirkt in den Modulen zum Blättern: Bibeltext, Liederbuch und Goldener Vers.</source>
        <translation>Какие клавиши посылает ваш презентер, зависит от модели. Настройка действует в модулях для листания: текст Библии, песенник и золотой стих.</translation>
    </message>
    <message>
        <source>Bild-auf / Bild-ab (häufigste Belegung)</source>
        <translation>Page Up / Page Down (самый частый вариант)</translation>
    </message>
    <message>
        <source>Nur Pfeiltasten</source>
        <translation>Только клавиши со стрелками</translation>
    </message>
    <message>
        <source>Beides annehmen</source>
        <translation>Принимать оба варианта</translation>
    </message>
    <message>
        <source>Keine Presenter-Tasten</source>
        <translation>Без клавиш презентера</translation>
    </message>
    <message>
        <source>%1 und &quot;%2&quot; liegen beide auf %3.</source>
        <translation>%1 и «%2» обе назначены на %3.</translation>
    </message>
    <message>
        <source>Doppelt belegt:</source>
        <translation>Двойное назначение:</translation>
    </message>
    <message>
        <source>Textgröße auf der Anzeige</source>
        <translation>Размер текста на выводе</translation>
    </message>
    <message>
        <source>Wie viel der Bildfläche der Text füllen darf. Weniger als 50 % ist auf einem Beamer aus der letzten Reihe nicht mehr lesbar; 100 % lässt keinen Rand.</source>
        <translation>Какую часть изображения может занимать текст. Меньше 50 % с последнего ряда на проекторе уже не прочитать; 100 % не оставляет полей.</translation>
    </message>
    <message>
        <source>Genutzte Bildfläche:</source>
        <translation>Используемая площадь:</translation>
    </message>
    <message>
        <source>Gilt gemeinsam für Bibeltext, Liedtext, Vermeldungen, Kalender und Goldenen Vers. Die Schrift wird daraus berechnet — je größer der Anteil, desto größer die Schrift.</source>
        <translation>Действует для текста Библии, текста песен, объявлений, календаря и золотого стиха вместе. Шрифт рассчитывается из этого значения — чем больше доля, тем крупнее шрифт.</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Standard-Hintergrund</source>
        <translation>Стандартный фон</translation>
    </message>
    <message>
        <source>Kein Hintergrund (Schwarz)</source>
        <translation>Без фона (чёрный)</translation>
    </message>
    <message>
        <source>Übergangseffekte</source>
        <translation>Эффекты перехода</translation>
    </message>
    <message>
        <source>Gilt einheitlich für alle Medienarten (Bilder, Bibelverse, Liedtexte). Bei Unsicherheit empfiehlt sich &quot;Crossfade&quot; oder &quot;Fade&quot; als dezente, unauffällige Wahl.</source>
        <translation>Действует одинаково для всех видов медиа (изображения, стихи Библии, тексты песен). Если не уверены, «Crossfade» или «Fade» — сдержанный, ненавязчивый выбор.</translation>
    </message>
    <message>
        <source>Kein Übergang (sofortiger Wechsel)</source>
        <translation>Без перехода (мгновенная смена)</translation>
    </message>
    <message>
        <source>Fade (kurz ein-/ausblenden)</source>
        <translation>Fade (краткое затухание/появление)</translation>
    </message>
    <message>
        <source>Crossfade (überblenden)</source>
        <translation>Crossfade (наплыв)</translation>
    </message>
    <message>
        <source>Dip to Black (kurz über Schwarz)</source>
        <translation>Dip to Black (кратко через чёрный)</translation>
    </message>
    <message>
        <source>Wipe (Wischeffekt)</source>
        <translation>Wipe (шторка)</translation>
    </message>
    <message>
        <source>Slide/Push (herausschieben)</source>
        <translation>Slide/Push (выталкивание)</translation>
    </message>
    <message>
        <source>Blur Dissolve (unscharf überblenden)</source>
        <translation>Blur Dissolve (размытый наплыв)</translation>
    </message>
    <message>
        <source>Effekt:</source>
        <translation>Эффект:</translation>
    </message>
    <message>
        <source>Dauer:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>von links</source>
        <translation>слева</translation>
    </message>
    <message>
        <source>von rechts</source>
        <translation>справа</translation>
    </message>
    <message>
        <source>von oben</source>
        <translation>сверху</translation>
    </message>
    <message>
        <source>von unten</source>
        <translation>снизу</translation>
    </message>
    <message>
        <source>Richtung (nur Wipe/Slide):</source>
        <translation>Направление (только Wipe/Slide):</translation>
    </message>
    <message>
        <source>Black-Screen-Bild</source>
        <translation>Изображение чёрного экрана</translation>
    </message>
    <message>
        <source>Wird per Tastenkombination &quot;B&quot; sofort auf dem Beamer gezeigt (z. B. für ein Firmenlogo statt reinem Schwarz) - erneutes Drücken setzt die unterbrochene Wiedergabe an derselben Stelle fort.</source>
        <translation>Сразу показывается на проекторе по клавише «B» (например, логотип вместо чистого чёрного) - повторное нажатие продолжает прерванное воспроизведение с того же места.</translation>
    </message>
    <message>
        <source>Kein eigenes Bild (einfarbig Schwarz)</source>
        <translation>Без своего изображения (сплошной чёрный)</translation>
    </message>
    <message>
        <source>Sanft ausblenden</source>
        <translation>Плавное затухание</translation>
    </message>
    <message>
        <source>Wie lange das Überblenden auf den Standardhintergrund dauert. Der Ton blendet über dieselbe Dauer aus.</source>
        <translation>Сколько длится переход к стандартному фону. Звук затухает за то же время.</translation>
    </message>
    <message>
        <source>Blendet die Anzeige langsam auf den Standardhintergrund über, statt sie sofort zu unterbrechen. Der Notfallinhalt bleibt davon unberührt und wirkt weiterhin sofort.</source>
        <translation>Плавно переводит вывод на стандартный фон вместо мгновенного прерывания. Экстренное содержимое это не затрагивает, оно по-прежнему действует сразу.</translation>
    </message>
    <message>
        <source>Bild und Übergänge</source>
        <translation>Изображение и переходы</translation>
    </message>
    <message>
        <source>Ausgabe-Design</source>
        <translation>Дизайн вывода</translation>
    </message>
    <message>
        <source>Standard-Hintergrund wählen</source>
        <translation>Выбрать стандартный фон</translation>
    </message>
    <message>
        <source>Black-Screen-Bild wählen</source>
        <translation>Выбрать изображение чёрного экрана</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Положение:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Bandfarbe / Deckkraft:</source>
        <translation>Цвет полосы / непрозрачность:</translation>
    </message>
    <message>
        <source>automatisch einpassen</source>
        <translation>подбирать автоматически</translation>
    </message>
    <message>
        <source>Schrift:</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>Die Bauchbinde (F10) legt den Inhalt des aktiven Textmoduls über das laufende Bild, statt es zu ersetzen. Bei laufender Kamera schaltet auch F5 automatisch auf Bauchbinde. Erneutes Drücken blendet sie wieder aus.</source>
        <translation>Нижний титр (F10) накладывает содержимое активного текстового модуля на текущее изображение, а не заменяет его. При работающей камере F5 тоже автоматически включает нижний титр. Повторное нажатие скрывает его.</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Leer = beim Export nachfragen</source>
        <translation>Пусто = спрашивать при экспорте</translation>
    </message>
    <message>
        <source>Ordner wählen...</source>
        <translation>Выбрать папку...</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Целевая папка:</translation>
    </message>
    <message>
        <source>Zielordner merken (sonst bei jedem Export nachfragen)</source>
        <translation>Запоминать целевую папку (иначе спрашивать при каждом экспорте)</translation>
    </message>
    <message>
        <source>Wie Anzeige-Bildschirm</source>
        <translation>Как экран вывода</translation>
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
        <translation>1080 x 1920 (книжная 9:16)</translation>
    </message>
    <message>
        <source>1080 x 1350 (Hochformat 4:5)</source>
        <translation>1080 x 1350 (книжная 4:5)</translation>
    </message>
    <message>
        <source>1080 x 1080 (Quadrat 1:1)</source>
        <translation>1080 x 1080 (квадрат 1:1)</translation>
    </message>
    <message>
        <source>Eigene Werte</source>
        <translation>Свои значения</translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Eigene Größe:</source>
        <translation>Свой размер:</translation>
    </message>
    <message>
        <source>Der Export (F9) sichert die aktuelle Anzeige als PNG - auch ohne aktiven LUVO. Läuft die Anzeige gerade, wird in ihrer tatsächlichen Auflösung exportiert und nicht hochskaliert.</source>
        <translation>Экспорт (F9) сохраняет текущий вывод как PNG - даже без эфира. Если вывод работает, экспорт идёт в его фактическом разрешении без увеличения.</translation>
    </message>
    <message>
        <source>Ordner für Screen-Export wählen</source>
        <translation>Выбрать папку для экспорта экрана</translation>
    </message>
    <message>
        <source>Bibeltext-Darstellung</source>
        <translation>Вид текста Библии</translation>
    </message>
    <message>
        <source>Die tatsächliche Schriftgröße wird bei jeder Anzeige automatisch so berechnet, dass der Vers 80-90% des Bildschirms ausfüllt. Der folgende Wert ist nur die Untergrenze, unter die dabei nie gegangen wird - auch nicht bei sehr vielen ausgewählten Versen auf einmal.</source>
        <translation>Фактический размер шрифта рассчитывается при каждом показе так, чтобы стих занимал 80-90% экрана. Следующее значение — лишь нижняя граница, ниже которой размер никогда не опускается, даже при очень большом числе выбранных стихов.</translation>
    </message>
    <message>
        <source>Mindestschriftgröße:</source>
        <translation>Минимальный размер шрифта:</translation>
    </message>
    <message>
        <source>Text mit Schatten hinterlegen (für bessere Lesbarkeit)</source>
        <translation>Добавить тень к тексту (для лучшей читаемости)</translation>
    </message>
    <message>
        <source>Bibeltext-Hintergrund</source>
        <translation>Фон текста Библии</translation>
    </message>
    <message>
        <source>Eigener Hintergrund nur für die Bibelvers-Anzeige, unabhängig vom Standard-Hintergrund oben.</source>
        <translation>Собственный фон только для показа стихов Библии, независимо от стандартного фона выше.</translation>
    </message>
    <message>
        <source>Verstext und Hintergrund</source>
        <translation>Текст стиха и фон</translation>
    </message>
    <message>
        <source>Referenzzeile des Bibeltextes</source>
        <translation>Строка ссылки текста Библии</translation>
    </message>
    <message>
        <source>Die Zeile über dem Vers, die die Stelle nennt. Ihre Größe ist bewusst relativ zum Verstext angegeben: Die Schriftgröße des Verses wird bei jeder Anzeige neu berechnet, eine feste Pixelzahl würde hier mal zu klein und mal zu groß wirken.</source>
        <translation>Строка над стихом, называющая место. Её размер намеренно задан относительно текста стиха: размер шрифта стиха рассчитывается заново при каждом показе, и фиксированное число пикселей выглядело бы то слишком мелким, то слишком крупным.</translation>
    </message>
    <message>
        <source>Übersetzungskürzel anzeigen („LUT, Sprüche 7,1-3“ statt „Sprüche 7,1-3“)</source>
        <translation>Показывать сокращение перевода («LUT, Притчи 7:1-3» вместо «Притчи 7:1-3»)</translation>
    </message>
    <message>
        <source>Bei der Parallelanzeige mehrerer Übersetzungen ist das Kürzel das Einzige, was die Blöcke auseinanderhält - dort besser eingeschaltet lassen.</source>
        <translation>При параллельном показе нескольких переводов сокращение — единственное, что различает блоки, - там лучше оставить его включённым.</translation>
    </message>
    <message>
        <source>Kleiner als der Verstext (Vorgabe)</source>
        <translation>Меньше текста стиха (по умолчанию)</translation>
    </message>
    <message>
        <source>Genauso groß wie der Verstext</source>
        <translation>Такой же, как текст стиха</translation>
    </message>
    <message>
        <source>Größer als der Verstext</source>
        <translation>Больше текста стиха</translation>
    </message>
    <message>
        <source>Schriftgröße:</source>
        <translation>Размер шрифта:</translation>
    </message>
    <message>
        <source>Wie der Verstext</source>
        <translation>Как текст стиха</translation>
    </message>
    <message>
        <source>Schriftart:</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>Farbe wählen...</source>
        <translation>Выбрать цвет...</translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Referenzzeile</source>
        <translation>Строка ссылки</translation>
    </message>
    <message>
        <source>Bedienung im Bibel-Modul</source>
        <translation>Управление в модуле Библии</translation>
    </message>
    <message>
        <source>Verse als durchgehenden Streifen über alle Kapitel eines Buchs zeigen</source>
        <translation>Показывать стихи сплошной лентой через все главы книги</translation>
    </message>
    <message>
        <source>An: Die Versliste endet nicht am Kapitelende – sie läuft ins nächste Kapitel weiter, eine Überschrift markiert jede Kapitelgrenze, eine Auswahl darf über die Grenze reichen (z. B. „Johannes 3,16-4,2“), und auch die Blättertasten gehen über Kapitelgrenzen hinweg; Anfang und Ende des Buchs sind die Grenzen. Aus: Es wird ein Kapitel nach dem anderen gezeigt.</source>
        <translation>Вкл.: список стихов не заканчивается в конце главы – он продолжается в следующую главу, заголовок отмечает каждую границу главы, выделение может переходить через границу (например, «Иоанна 3:16-4:2»), и клавиши листания тоже переходят границы глав; пределами служат начало и конец книги. Выкл.: главы показываются одна за другой.</translation>
    </message>
    <message>
        <source>Bedienung</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Textfarbe wählen</source>
        <translation>Выбрать цвет текста</translation>
    </message>
    <message>
        <source>Hintergrundfarbe wählen</source>
        <translation>Выбрать цвет фона</translation>
    </message>
    <message>
        <source>Bibeltext-Hintergrundbild wählen</source>
        <translation>Выбрать фоновое изображение текста Библии</translation>
    </message>
    <message>
        <source>Farbe der Referenzzeile wählen</source>
        <translation>Выбрать цвет строки ссылки</translation>
    </message>
    <message>
        <source>Textfarbe:</source>
        <translation>Цвет текста:</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Выравнивание:</translation>
    </message>
    <message>
        <source>Kein eigener Hintergrund (Standard-Hintergrund/Schwarz)</source>
        <translation>Без собственного фона (стандартный фон/чёрный)</translation>
    </message>
    <message>
        <source>Einfarbig</source>
        <translation>Одноцветный</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Art:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>(kein Bild ausgewählt)</source>
        <translation>(изображение не выбрано)</translation>
    </message>
    <message>
        <source>Bild:</source>
        <translation>Изображение:</translation>
    </message>
    <message>
        <source>Liedtext-Darstellung (Liederbuch-Modul)</source>
        <translation>Вид текста песен (модуль песенника)</translation>
    </message>
    <message>
        <source>Eigene Schrifteinstellungen für die Liedtext-Anzeige, unabhängig von der Bibeltext-Darstellung oben. Die tatsächliche Schriftgröße wird automatisch berechnet, der folgende Wert ist nur die Untergrenze.</source>
        <translation>Собственные настройки шрифта для показа текстов песен, независимо от вида текста Библии выше. Фактический размер шрифта рассчитывается автоматически, следующее значение — лишь нижняя граница.</translation>
    </message>
    <message>
        <source>Urheberzeile auf der letzten Folie anzeigen</source>
        <translation>Показывать строку авторских прав на последнем слайде</translation>
    </message>
    <message>
        <source>Zeigt die Urheberrechtsangabe eines Liedes klein am unteren Rand seiner letzten Folie. Lieder ohne Angabe bleiben unverändert. Die Angabe wird im Liedtext-Editor eingetragen.</source>
        <translation>Показывает сведения об авторских правах песни мелко у нижнего края её последнего слайда. Песни без сведений не меняются. Сведения вносятся в редакторе текста песни.</translation>
    </message>
    <message>
        <source>Urheberrecht:</source>
        <translation>Авторские права:</translation>
    </message>
    <message>
        <source>Liedtext-Hintergrund</source>
        <translation>Фон текста песен</translation>
    </message>
    <message>
        <source>Eigener Hintergrund nur für die Liedtext-Anzeige, unabhängig vom Standard-Hintergrund und vom Bibeltext-Hintergrund oben.</source>
        <translation>Собственный фон только для показа текстов песен, независимо от стандартного фона и фона текста Библии выше.</translation>
    </message>
    <message>
        <source>Liedtext-Hintergrundbild wählen</source>
        <translation>Выбрать фоновое изображение текста песен</translation>
    </message>
    <message>
        <source>Vermeldungs-Darstellung</source>
        <translation>Вид объявлений</translation>
    </message>
    <message>
        <source>Eigene Schrifteinstellungen für die Vermeldungs-Anzeige, unabhängig von Bibeltext/Liedtext. Die tatsächliche Schriftgröße wird automatisch berechnet: so groß, wie der Text ins Bild passt – nie kleiner als die Mindest- und nie größer als die Höchstschriftgröße.</source>
        <translation>Собственные настройки шрифта для показа объявлений, независимо от текста Библии/песен. Фактический размер шрифта рассчитывается автоматически: настолько крупный, насколько текст помещается в изображение, – не меньше минимального и не больше максимального размера.</translation>
    </message>
    <message>
        <source>ohne Grenze</source>
        <translation>без ограничения</translation>
    </message>
    <message>
        <source>Größer wird die Schrift nie, auch bei einer kurzen Vermeldung. Liegt der Wert unter der Mindestgröße, gilt die Mindestgröße.</source>
        <translation>Крупнее шрифт не становится даже для короткого объявления. Если значение меньше минимального размера, действует минимальный размер.</translation>
    </message>
    <message>
        <source>Höchstschriftgröße:</source>
        <translation>Максимальный размер шрифта:</translation>
    </message>
    <message>
        <source>Vermeldungs-Hintergrund</source>
        <translation>Фон объявлений</translation>
    </message>
    <message>
        <source>Eigener Hintergrund nur für die Vermeldungs-Anzeige, unabhängig vom Standard-Hintergrund und von Bibeltext/Liedtext oben.</source>
        <translation>Собственный фон только для показа объявлений, независимо от стандартного фона и от текста Библии/песен выше.</translation>
    </message>
    <message>
        <source>Vermeldungs-Hintergrundbild wählen</source>
        <translation>Выбрать фоновое изображение объявлений</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Endzeit</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Schrift und Hintergrund</source>
        <translation>Шрифт и фон</translation>
    </message>
    <message>
        <source>Inhalt und Terminliste</source>
        <translation>Содержание и список событий</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Плитки</translation>
    </message>
    <message>
        <source>Kalender-Darstellung</source>
        <translation>Вид календаря</translation>
    </message>
    <message>
        <source>Endzeit mit anzeigen (z. B. &quot;14:00 - 15:30 Uhr&quot;)</source>
        <translation>Показывать и время окончания (напр. «14:00 - 15:30»)</translation>
    </message>
    <message>
        <source>Monat als Kürzel statt als Zahl (z. B. &quot;Fr, 06. Sep 2026&quot;)</source>
        <translation>Месяц сокращением вместо числа (напр. «Пт, 06 сен 2026»)</translation>
    </message>
    <message>
        <source>Das Kürzel richtet sich nach der eingestellten Sprache der Oberfläche. Es gilt für die Terminliste, die Kacheln und die Kopfzeile der Tageskacheln.</source>
        <translation>Сокращение зависит от выбранного языка интерфейса. Оно действует для списка событий, плиток и заголовка дневных плиток.</translation>
    </message>
    <message>
        <source>Kalender-Hintergrund</source>
        <translation>Фон календаря</translation>
    </message>
    <message>
        <source>Eigener Hintergrund nur für die Kalender-Anzeige, unabhängig vom Standard-Hintergrund und von Bibeltext/Liedtext/Vermeldungen oben.</source>
        <translation>Собственный фон только для показа календаря, независимо от стандартного фона и от текста Библии, песен и объявлений выше.</translation>
    </message>
    <message>
        <source>Anzeige auf dem Beamer</source>
        <translation>Показ на проекторе</translation>
    </message>
    <message>
        <source>Ort anzeigen</source>
        <translation>Показывать место</translation>
    </message>
    <message>
        <source>Kategorie anzeigen</source>
        <translation>Показывать категорию</translation>
    </message>
    <message>
        <source>Beschreibung anzeigen</source>
        <translation>Показывать описание</translation>
    </message>
    <message>
        <source> Zeilen</source>
        <translation> строк</translation>
    </message>
    <message>
        <source>unbegrenzt</source>
        <translation>без ограничения</translation>
    </message>
    <message>
        <source>Verhindert, dass ein Termin mit langer importierter Beschreibung die übrigen aus der Übersicht verdrängt.</source>
        <translation>Не даёт событию с длинным импортированным описанием вытеснить остальные из обзора.</translation>
    </message>
    <message>
        <source>Beschreibung höchstens:</source>
        <translation>Описание не более:</translation>
    </message>
    <message>
        <source>Vergangene Termine ausblenden</source>
        <translation>Скрывать прошедшие события</translation>
    </message>
    <message>
        <source> Tage im Voraus</source>
        <translation> дней вперёд</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>все</translation>
    </message>
    <message>
        <source>Übersicht zeigt:</source>
        <translation>Обзор показывает:</translation>
    </message>
    <message>
        <source> Termine</source>
        <translation> событий</translation>
    </message>
    <message>
        <source>Höchstens:</source>
        <translation>Не более:</translation>
    </message>
    <message>
        <source>Nach Tagen gruppieren (Datum als Zwischenüberschrift)</source>
        <translation>Группировать по дням (дата как подзаголовок)</translation>
    </message>
    <message>
        <source>Terminliste in der Bedienung</source>
        <translation>Список событий в окне управления</translation>
    </message>
    <message>
        <source>Vergangene Termine in der Liste ausblenden</source>
        <translation>Скрывать прошедшие события в списке</translation>
    </message>
    <message>
        <source>Getrennt von der Beamer-Anzeige: hier will man alte Termine gelegentlich noch sehen, um sie zu entfernen.</source>
        <translation>Отдельно от показа на проекторе: здесь старые события иногда нужно видеть, чтобы удалить их.</translation>
    </message>
    <message>
        <source>Liste zweiteilen (Importierte / Eigene Termine)</source>
        <translation>Разделить список (импортированные / собственные события)</translation>
    </message>
    <message>
        <source>Spalten und Reihenfolge (das Datum steht immer vorn):</source>
        <translation>Столбцы и порядок (дата всегда первая):</translation>
    </message>
    <message>
        <source>Kalender-Hintergrundbild wählen</source>
        <translation>Выбрать фоновое изображение календаря</translation>
    </message>
    <message>
        <source>Terminübersicht: Kachel-Darstellung</source>
        <translation>Обзор событий: вид плиток</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Поверхность</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Gilt für die Terminübersicht – für „Alle Termine zeigen“ und für mehrere markierte Termine. Ein einzelner Termin, per Doppelklick gezeigt, bleibt eine ganze Folie; wer einen Termin markiert und „Termine zeigen“ wählt, sieht ihn als Kachel.</source>
        <translation>Относится к обзору событий – к «Показать все события» и к нескольким отмеченным событиям. Одно событие, показанное двойным щелчком, остаётся целым слайдом; если отметить одно событие и выбрать «Показать события», оно будет показано плиткой.</translation>
    </message>
    <message>
        <source>Statt einer Liste untereinander erscheinen die nächsten Termine als Kacheln nebeneinander: jede Kachel mit einer kurzen Zeitzeile, dem Titel und der Beschreibung. Wie viele Kacheln nebeneinander stehen, richtet sich nach der Bildbreite; es werden weniger, sobald der Titel unter die Mindestschriftgröße fiele. Was nicht mehr passt, wird gekürzt und mitgezählt.</source>
        <translation>Вместо списка друг под другом ближайшие события показываются плитками рядом: в каждой плитке короткая строка времени, название и описание. Сколько плиток стоит рядом, зависит от ширины изображения; их становится меньше, как только название стало бы меньше минимального размера шрифта. То, что не помещается, сокращается и подсчитывается.</translation>
    </message>
    <message>
        <source>Liste untereinander (Vorgabe)</source>
        <translation>Список друг под другом (по умолчанию)</translation>
    </message>
    <message>
        <source>Kacheln nebeneinander</source>
        <translation>Плитки рядом</translation>
    </message>
    <message>
        <source>Darstellung:</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <source>Obergrenze, keine Vorgabe: Passt ein Titel bei so vielen Spalten nicht mehr über der Mindestschriftgröße, zeigt die Anzeige selbsttätig eine Spalte weniger.</source>
        <translation>Верхняя граница, а не заданное число: если при таком количестве столбцов название уже не помещается выше минимального размера шрифта, показ сам уменьшает число столбцов на один.</translation>
    </message>
    <message>
        <source>Höchstens Spalten:</source>
        <translation>Столбцов не более:</translation>
    </message>
    <message>
        <source>Keine (Vorgabe)</source>
        <translation>Нет (по умолчанию)</translation>
    </message>
    <message>
        <source>Nach Kategorie</source>
        <translation>По категории</translation>
    </message>
    <message>
        <source>Nach Tagen (eine Kachel je Tag)</source>
        <translation>По дням (одна плитка на день)</translation>
    </message>
    <message>
        <source>Gruppierung:</source>
        <translation>Группировка:</translation>
    </message>
    <message>
        <source>Höchstens Termine je Tageskachel:</source>
        <translation>Событий в дневной плитке не более:</translation>
    </message>
    <message>
        <source>Nach Kategorie: je Kategorie eine Zwischenüberschrift, darunter deren Kacheln. Die Überschrift erscheint nur, wenn „Kategorie anzeigen“ eingeschaltet ist; Termine ohne Kategorie stehen unter „Ohne Kategorie“. „Nach Tagen“ fasst alle Termine eines Tages in einer höheren Kachel zusammen, mit dem Datum als Überschrift.</source>
        <translation>По категории: для каждой категории подзаголовок, под ним её плитки. Заголовок показывается, только если включено «Показывать категорию»; события без категории стоят под «Без категории». «По дням» объединяет все события одного дня в одной более высокой плитке с датой в качестве заголовка.</translation>
    </message>
    <message>
        <source>Kachelfläche:</source>
        <translation>Поверхность плитки:</translation>
    </message>
    <message>
        <source>Farbe der Kachelfläche</source>
        <translation>Цвет поверхности плитки</translation>
    </message>
    <message>
        <source>Kachelrand:</source>
        <translation>Рамка плитки:</translation>
    </message>
    <message>
        <source>Farbe des Kachelrands</source>
        <translation>Цвет рамки плитки</translation>
    </message>
    <message>
        <source>Eckenrundung:</source>
        <translation>Скругление углов:</translation>
    </message>
    <message>
        <source>Innenabstand:</source>
        <translation>Внутренний отступ:</translation>
    </message>
    <message>
        <source>Deckkraft der Fläche:</source>
        <translation>Непрозрачность поверхности:</translation>
    </message>
    <message>
        <source>Hintergrund unter der Kachel weichzeichnen</source>
        <translation>Размывать фон под плиткой</translation>
    </message>
    <message>
        <source>Stärke des Weichzeichnens:</source>
        <translation>Сила размытия:</translation>
    </message>
    <message>
        <source>Bei weniger als 100 % Deckkraft scheint der Kalender-Hintergrund durch die Kachel. Mit Weichzeichnen wird der Teil des Bildes, der unter der Kachel liegt, verwischt (Milchglas); ohne Weichzeichnen kostet ein unruhiges Bild Lesbarkeit.</source>
        <translation>При непрозрачности меньше 100 % фон календаря просвечивает сквозь плитку. С размытием часть изображения под плиткой размывается (матовое стекло); без размытия пёстрое изображение ухудшает читаемость.</translation>
    </message>
    <message>
        <source>Voreinstellung „Liquid Glass&quot;</source>
        <translation>Предустановка «Liquid Glass»</translation>
    </message>
    <message>
        <source>Wie Kalender</source>
        <translation>Как календарь</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Titel, Schriftart:</source>
        <translation>Название, шрифт:</translation>
    </message>
    <message>
        <source>Titel, Farbe:</source>
        <translation>Название, цвет:</translation>
    </message>
    <message>
        <source>Farbe des Kacheltitels</source>
        <translation>Цвет названия плитки</translation>
    </message>
    <message>
        <source>Automatisch heißt: dunkle Schrift auf heller Kachelfläche, sonst die allgemeine Kalender-Textfarbe.</source>
        <translation>Автоматически означает: тёмный шрифт на светлой поверхности плитки, иначе общий цвет текста календаря.</translation>
    </message>
    <message>
        <source>Beschreibung, Schriftart:</source>
        <translation>Описание, шрифт:</translation>
    </message>
    <message>
        <source>Beschreibung, Farbe:</source>
        <translation>Описание, цвет:</translation>
    </message>
    <message>
        <source>Farbe der Kachelbeschreibung</source>
        <translation>Цвет описания плитки</translation>
    </message>
    <message>
        <source>Die Zeitzeile zeigt Wochentag, Datum und Uhrzeit des Termins (&quot;SO 06.09. · 10:30&quot;), auch bei Terminen einer Reihe. Ihre Größe ist relativ zum Titel.</source>
        <translation>Строка времени показывает день недели, дату и время события («ВС 06.09. · 10:30»), также для событий серии. Её размер задаётся относительно названия.</translation>
    </message>
    <message>
        <source>Kleiner als der Titel (Vorgabe)</source>
        <translation>Меньше названия (по умолчанию)</translation>
    </message>
    <message>
        <source>Genauso groß wie der Titel</source>
        <translation>Такой же, как название</translation>
    </message>
    <message>
        <source>Größer als der Titel</source>
        <translation>Больше названия</translation>
    </message>
    <message>
        <source>Zeitzeile, Größe:</source>
        <translation>Строка времени, размер:</translation>
    </message>
    <message>
        <source>Zeitzeile, Schriftart:</source>
        <translation>Строка времени, шрифт:</translation>
    </message>
    <message>
        <source>Wie der Titel</source>
        <translation>Как название</translation>
    </message>
    <message>
        <source>Zeitzeile, Farbe:</source>
        <translation>Строка времени, цвет:</translation>
    </message>
    <message>
        <source>Farbe der Zeitzeile</source>
        <translation>Цвет строки времени</translation>
    </message>
    <message>
        <source>Liquid Glass</source>
        <translation>Liquid Glass</translation>
    </message>
    <message>
        <source>Die Kachelwerte sind gesetzt: durchscheinende helle Fläche, weichgezeichneter Hintergrund, große Rundung, helle Schrift.

Das wirkt am besten über einem ruhigen, eher dunklen Hintergrundbild. Über einem hellen Bild bitte die Schriftfarben umstellen.</source>
        <translation>Значения плиток установлены: полупрозрачная светлая поверхность, размытый фон, большое скругление, светлый шрифт.

Лучше всего это смотрится поверх спокойного, скорее тёмного фонового изображения. Поверх светлого изображения измените, пожалуйста, цвета шрифта.</translation>
    </message>
    <message>
        <source>Ordner %1</source>
        <translation>Папка %1</translation>
    </message>
    <message>
        <source>Mindestschriftgröße</source>
        <translation>Минимальный размер шрифта</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Textfarbe</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Textschatten</source>
        <translation>Тень текста</translation>
    </message>
    <message>
        <source>Übersetzungskürzel</source>
        <translation>Сокращение перевода</translation>
    </message>
    <message>
        <source>Kapitelstreifen</source>
        <translation>Сквозная лента глав</translation>
    </message>
    <message>
        <source>Größe der Referenzzeile</source>
        <translation>Размер строки ссылки</translation>
    </message>
    <message>
        <source>Kursive Referenzzeile</source>
        <translation>Строка ссылки курсивом</translation>
    </message>
    <message>
        <source>Schriftart der Referenzzeile</source>
        <translation>Шрифт строки ссылки</translation>
    </message>
    <message>
        <source>Farbe der Referenzzeile</source>
        <translation>Цвет строки ссылки</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Prüfung beim Programmstart</source>
        <translation>Проверка при запуске программы</translation>
    </message>
    <message>
        <source>Inhalt und Kacheln</source>
        <translation>Содержание и плитки</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Hintergrundart</source>
        <translation>Вид фона</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Hintergrundbild</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Urheberzeile</source>
        <translation>Строка авторских прав</translation>
    </message>
    <message>
        <source>Höchstschriftgröße</source>
        <translation>Максимальный размер шрифта</translation>
    </message>
    <message>
        <source>Übergangseffekt</source>
        <translation>Эффект перехода</translation>
    </message>
    <message>
        <source>Übergangsdauer</source>
        <translation>Длительность перехода</translation>
    </message>
    <message>
        <source>Übergangsrichtung</source>
        <translation>Направление перехода</translation>
    </message>
    <message>
        <source>Modulreiter</source>
        <translation>Вкладки модулей</translation>
    </message>
    <message>
        <source>Kompakte Abstände</source>
        <translation>Компактные отступы</translation>
    </message>
    <message>
        <source>Genutzte Bildfläche</source>
        <translation>Используемая площадь изображения</translation>
    </message>
    <message>
        <source>Verhalten beim Start</source>
        <translation>Поведение при запуске</translation>
    </message>
    <message>
        <source>Exporteinstellungen</source>
        <translation>Настройки экспорта</translation>
    </message>
    <message>
        <source>Goldener Vers – Darstellung</source>
        <translation>Золотой стих – оформление</translation>
    </message>
    <message>
        <source>Eigene Darstellung für die Merkvers-Anzeige, unabhängig vom Bibeltext-Modul. Die tatsächliche Schriftgröße wird automatisch berechnet; der Wert ist die Untergrenze.</source>
        <translation>Собственное оформление для показа стиха для заучивания, независимо от модуля текста Библии. Фактический размер шрифта вычисляется автоматически; значение — нижняя граница.</translation>
    </message>
    <message>
        <source>Farbe der Lücken-Linien:</source>
        <translation>Цвет линий пропусков:</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Цвет линий</translation>
    </message>
    <message>
        <source>Hintergrundfarbe:</source>
        <translation>Цвет фона:</translation>
    </message>
    <message>
        <source>Kein eigener Hintergrund (Schwarz)</source>
        <translation>Без собственного фона (чёрный)</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Hintergrund:</source>
        <translation>Фон:</translation>
    </message>
    <message>
        <source>Hintergrundbild:</source>
        <translation>Фоновое изображение:</translation>
    </message>
    <message>
        <source>Hintergrundbild wählen</source>
        <translation>Выбрать фоновое изображение</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>Die Stellenangabe unter dem Vers bleibt immer sichtbar - wer den Vers kann, soll auch wissen, wo er steht. Ihre Darstellung ist hier getrennt einstellbar.</source>
        <translation>Ссылка под стихом всегда остаётся видимой - кто знает стих, должен знать и то, где он находится. Её оформление настраивается здесь отдельно.</translation>
    </message>
    <message>
        <source>Kleiner als der Vers (Vorgabe)</source>
        <translation>Меньше стиха (по умолчанию)</translation>
    </message>
    <message>
        <source>Genauso groß wie der Vers</source>
        <translation>Такого же размера, как стих</translation>
    </message>
    <message>
        <source>Größer als der Vers</source>
        <translation>Больше стиха</translation>
    </message>
    <message>
        <source>Stellenangabe, Größe:</source>
        <translation>Ссылка, размер:</translation>
    </message>
    <message>
        <source>Wie der Vers</source>
        <translation>Как стих</translation>
    </message>
    <message>
        <source>Stellenangabe, Schriftart:</source>
        <translation>Ссылка, шрифт:</translation>
    </message>
    <message>
        <source>Stellenangabe, Farbe:</source>
        <translation>Ссылка, цвет:</translation>
    </message>
    <message>
        <source>Farbe der Stellenangabe</source>
        <translation>Цвет ссылки</translation>
    </message>
    <message>
        <source>Bis zum 26.08.2026 war die Stellenangabe hier immer kursiv – als einzige der drei Zusatzzeilen. Jetzt ist es eine Einstellung.</source>
        <translation>До 26.08.2026 ссылка здесь всегда была курсивом – единственная из трёх дополнительных строк. Теперь это настройка.</translation>
    </message>
    <message>
        <source>Endzeit anzeigen</source>
        <translation>Показывать время окончания</translation>
    </message>
    <message>
        <source>&quot;Automatisch merken&quot; verwendet beim nächsten Start denselben Bildschirm wie zuletzt (sofern noch angeschlossen). &quot;Bei jedem Start abfragen&quot; zeigt stattdessen einen Auswahldialog.</source>
        <translation>«Запоминать автоматически» при следующем запуске использует тот же экран, что и в прошлый раз (если он ещё подключён). «Спрашивать при каждом запуске» вместо этого показывает окно выбора.</translation>
    </message>
    <message>
        <source>Wird gezeigt, wenn kein anderer Inhalt aktiv ist - z. B. im Leerlauf oder während Audio-Wiedergabe. Bild, Video oder animiertes GIF möglich. Beliebige Datei auf dem Rechner, kein Import in die Bibliothek nötig.</source>
        <translation>Показывается, когда не активно другое содержимое, — например, в простое или во время воспроизведения звука. Изображение, видео или анимированный GIF. Любой файл на компьютере, импорт в библиотеку не нужен.</translation>
    </message>
    <message>
        <source>Eigene Schrifteinstellungen für die Kalender-Anzeige, unabhängig von Bibeltext/Liedtext/Vermeldungen. Der folgende Wert ist die Schriftgröße der Termin-Folie und der Titel in der Terminliste; die Liste wird nur kleiner, wenn sonst nicht alle Termine passen, die Kacheln werden nie kleiner. Zu lange Zeilen werden umbrochen.</source>
        <translation>Собственные настройки шрифта для показа календаря, независимо от текста Библии, песен и объявлений. Следующее значение — размер шрифта слайда мероприятия и заголовков в списке мероприятий; список уменьшается только тогда, когда иначе не все мероприятия поместятся, плитки никогда не становятся меньше. Слишком длинные строки переносятся.</translation>
    </message>
    <message>
        <source>Das Ausgabe-Design „%1“ ist gewählt: Es zeichnet die Termin-Folie und die Terminübersicht. Schriftgröße, Schriftart, Textfarbe, Ausrichtung und Hintergrund dieser Seite, das Monatskürzel, die Gruppierung nach Tagen und der Reiter „Kacheln“ wirken dann nicht. Weiter gelten „Ort anzeigen“ und auf der Termin-Folie Kategorie, Beschreibung und Endzeit.</source>
        <translation>Выбран дизайн вывода «%1»: он рисует слайд мероприятия и обзор мероприятий. Размер шрифта, шрифт, цвет текста, выравнивание и фон этой страницы, сокращение месяца, группировка по дням и вкладка «Плитки» тогда не действуют. По-прежнему действуют «Показывать место», а на слайде мероприятия также категория, описание и время окончания.</translation>
    </message>
    <message>
        <source>Das Ausgabe-Design „%1“ ist gewählt: Es zeichnet die Vermeldungen in seinem eigenen Aussehen. Mindest- und Höchstschriftgröße, Schriftart, Textfarbe, Ausrichtung und Hintergrund dieser Seite wirken dann nicht.</source>
        <translation>Выбран дизайн вывода «%1»: он рисует объявления в собственном оформлении. Минимальный и максимальный размер шрифта, шрифт, цвет текста, выравнивание и фон этой страницы тогда не действуют.</translation>
    </message>
    <message>
        <source>Beginn des Speicherns: %1</source>
        <translation>Начало сохранения: %1</translation>
    </message>
    <message>
        <source>Abschluss des Speicherns: %1</source>
        <translation>Завершение сохранения: %1</translation>
    </message>
    <message>
        <source>Fehlgeschlagen ist:</source>
        <translation>Не удалось:</translation>
    </message>
    <message>
        <source>Eine Zeile in %1 px fasst die Binde nicht.</source>
        <translation>Строку размером %1 px титр не вмещает.</translation>
    </message>
    <message>
        <source>%1 px ist von hinten nicht zu lesen.</source>
        <translation>%1 px не прочитать с задних рядов.</translation>
    </message>
    <message>
        <source>Bei %1 schreibt die Binde in %2 px; was darin nicht hineinpasst, wird mit „…“ gekürzt.</source>
        <translation>При %1 титр пишет размером %2 px; что не помещается, сокращается с «…».</translation>
    </message>
    <message>
        <source>Bei %1 schreibt die Binde in %2 px, wenn der ganze Text hineinpasst, sonst kleiner bis %3 px; was auch dann nicht passt, wird mit „…“ gekürzt.</source>
        <translation>При %1 титр пишет размером %2 px, если весь текст помещается, иначе мельче, до %3 px; что не помещается и тогда, сокращается с «…».</translation>
    </message>
    <message>
        <source>Bei %1 schreibt die Binde so groß, wie der ganze Text hineinpasst: höchstens in %2 px, mindestens in %3 px; was auch dann nicht passt, wird mit „…“ gekürzt.</source>
        <translation>При %1 титр пишет так крупно, как помещается весь текст: не больше %2 px и не меньше %3 px; что не помещается и тогда, сокращается с «…».</translation>
    </message>
</context>
<context>
    <name>FlexTextView</name>
    <message>
        <source>Kein Text geöffnet.</source>
        <translation>Текст не открыт.</translation>
    </message>
    <message>
        <source>Rechtsklick: Datei öffnen... oder Text aus der Zwischenablage einfügen.</source>
        <translation>Правый щелчок: «Открыть файл...» или вставить текст из буфера обмена.</translation>
    </message>
    <message>
        <source>Auch per Ziehen-und-Ablegen einer .txt-Datei möglich.</source>
        <translation>Можно также перетащить сюда файл .txt.</translation>
    </message>
    <message>
        <source>Notiz zu diesem Playlist-Eintrag – zum Beispiel „Ton erst nach dem Gebet aufdrehen&quot; oder „nur die ersten beiden Verse&quot;.</source>
        <translation>Заметка к этому элементу плейлиста – например, «Включить звук только после молитвы» или «только первые два куплета».</translation>
    </message>
    <message>
        <source>Die Notiz gehört zum EINTRAG, nicht zum Medium: Dasselbe Lied kann an anderer Stelle eine andere Notiz haben. Sie wandert mit, wenn die Playlist als Datei gespeichert wird.</source>
        <translation>Заметка относится к ЭЛЕМЕНТУ, а не к медиафайлу: у той же песни в другом месте может быть другая заметка. Она сохраняется вместе с плейлистом, когда он сохраняется в файл.</translation>
    </message>
    <message>
        <source>Flex Text</source>
        <translation>Свободный текст</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Datei konnte nicht geöffnet werden</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gelesen werden.</source>
        <translation>Не удалось прочитать файл &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Der Text konnte nicht in &quot;%1&quot; gespeichert werden:
%2

Der Text bleibt hier erhalten; die nächste Änderung versucht es erneut. Sichern Sie ihn sonst über die Zwischenablage.</source>
        <translation>Не удалось сохранить текст в &quot;%1&quot;:
%2

Текст остаётся здесь; следующее изменение попробует снова. В противном случае сохраните его через буфер обмена.</translation>
    </message>
    <message>
        <source>(kein Text geöffnet)</source>
        <translation>(текст не открыт)</translation>
    </message>
    <message>
        <source>%1 – nicht gespeichert!</source>
        <translation>%1 – не сохранено!</translation>
    </message>
    <message>
        <source>Textdatei öffnen</source>
        <translation>Открыть текстовый файл</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Datei öffnen...</source>
        <translation>Открыть файл...</translation>
    </message>
    <message>
        <source>Datei schließen</source>
        <translation>Закрыть файл</translation>
    </message>
    <message>
        <source>Kein Playlist-Eintrag markiert.</source>
        <translation>Элемент плейлиста не выбран.</translation>
    </message>
    <message>
        <source>Notiz zu „%1&quot;</source>
        <translation>Заметка к «%1»</translation>
    </message>
    <message>
        <source>%1 – nur lesbar: Die Datei enthält Zeichen, die sich nicht lesen lassen, und wird deshalb nicht verändert.</source>
        <translation>%1 – только чтение: файл содержит нечитаемые символы, поэтому он не изменяется.</translation>
    </message>
    <message>
        <source>nicht gespeichert! Der Text bleibt hier, bis er gespeichert ist.</source>
        <translation>не сохранено! Текст остаётся здесь, пока не будет сохранён.</translation>
    </message>
    <message>
        <source>Zuletzt geöffnete Textdatei</source>
        <translation>Последний открытый текстовый файл</translation>
    </message>
</context>
<context>
    <name>Fremddatenbank</name>
    <message>
        <source>Die Datei wird nicht gelesen: Sie verlangt beim Lesen zu viel Rechenarbeit.</source>
        <translation>Файл не читается: его чтение требует слишком много вычислений.</translation>
    </message>
    <message>
        <source>Die Datei wird nicht gelesen: Sie enthält einen Wert oder eine Zeile über %1 MB.</source>
        <translation>Файл не читается: он содержит значение или строку больше %1 МБ.</translation>
    </message>
    <message>
        <source>Die Datei wird nicht gelesen: Sie ist ungewöhnlich aufgebaut (Teil „%1“) und könnte das Programm beim Lesen lange aufhalten. So entsteht keine Datei beim gewöhnlichen Speichern; vermutlich wurde sie nachträglich verändert. Bitte eine unveränderte Datei verwenden.</source>
        <translation>Файл не читается: он устроен необычно (часть «%1») и может надолго задержать программу при чтении. При обычном сохранении такие файлы не возникают; вероятно, его изменили позже. Пожалуйста, используйте неизменённый файл.</translation>
    </message>
</context>
<context>
    <name>Fundbuerobestand</name>
    <message>
        <source>Eine Sicherung enthielt ihn noch, die beschädigte Datenbank nicht mehr: Vermutlich haben Sie ihn gelöscht.</source>
        <translation>Запись ещё была в резервной копии, но уже не в повреждённой базе данных: вероятно, вы её удалили.</translation>
    </message>
    <message>
        <source>Das, wozu er gehört, fehlte in der geretteten Kopie.</source>
        <translation>То, к чему относится запись, отсутствовало в спасённой копии.</translation>
    </message>
    <message>
        <source>Das Verzeichnis (Index) seiner Liste kannte ihn nicht oder anders.</source>
        <translation>Указатель (индекс) её списка не знал её или знал иначе.</translation>
    </message>
    <message>
        <source>Ein gleicher Eintrag stand schon in seiner Liste.</source>
        <translation>Такая же запись уже была в её списке.</translation>
    </message>
    <message>
        <source>Er stand auf einem beschädigten Teil der Datei.</source>
        <translation>Запись находилась в повреждённой части файла.</translation>
    </message>
    <message>
        <source>Er stand auf einem Teil der Datei, der zu einer anderen Liste gehört.</source>
        <translation>Запись находилась в части файла, принадлежащей другому списку.</translation>
    </message>
    <message>
        <source>Er stand auf einem Teil der Datei, den keine Liste mehr erreichte.</source>
        <translation>Запись находилась в части файла, до которой больше не доходил ни один список.</translation>
    </message>
    <message>
        <source>%1 Nr. %2</source>
        <translation>%1 № %2</translation>
    </message>
    <message>
        <source>%1 Nr. %2 (fehlt)</source>
        <translation>%1 № %2 (отсутствует)</translation>
    </message>
    <message>
        <source>Dieser Eintrag liegt nicht mehr im Fundbüro.</source>
        <translation>Этой записи больше нет в бюро находок.</translation>
    </message>
    <message>
        <source>Diese Kopie wird noch nicht benutzt; zurücklegen können Sie erst, wenn Lumenvia mit ihr gestartet ist.</source>
        <translation>Эта копия ещё не используется; вернуть записи можно, когда Lumenvia запустится с ней.</translation>
    </message>
    <message>
        <source>Lumenvia weiß nicht, in welche Liste dieser Eintrag gehört.</source>
        <translation>Lumenvia не знает, к какому списку относится эта запись.</translation>
    </message>
    <message>
        <source>Die Liste hat sich seit dem Ablegen verändert; der Eintrag passt nicht mehr hinein.</source>
        <translation>Список изменился с тех пор, как запись была отложена; она больше не подходит к нему.</translation>
    </message>
    <message>
        <source>Es fehlt, wozu er gehört: %1. Legen Sie zuerst das zurück.</source>
        <translation>Отсутствует то, к чему относится запись: %1. Сначала верните это.</translation>
    </message>
    <message>
        <source>Die Datenbank nahm ihn nicht an: %1</source>
        <translation>База данных не приняла запись: %1</translation>
    </message>
    <message>
        <source>In der Liste steht schon ein Eintrag mit derselben Nummer oder demselben Namen.</source>
        <translation>В списке уже есть запись с тем же номером или тем же именем.</translation>
    </message>
    <message>
        <source>Es fehlt, wozu er gehört. Legen Sie zuerst das zurück.</source>
        <translation>Отсутствует то, к чему относится запись. Сначала верните это.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>На диске больше нет места.</translation>
    </message>
    <message>
        <source>Er verletzt eine Regel der Liste.</source>
        <translation>Запись нарушает правило списка.</translation>
    </message>
    <message>
        <source>Diese Kopie wird noch nicht benutzt; verwerfen können Sie erst, wenn Lumenvia mit ihr gestartet ist.</source>
        <translation>Эта копия ещё не используется; удалять записи можно, когда Lumenvia запустится с ней.</translation>
    </message>
    <message>
        <source>Die Datenbank nahm die Änderung nicht an: %1</source>
        <translation>База данных не приняла изменение: %1</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>Fundbuerofenster</name>
    <message>
        <source>Fundbüro</source>
        <translation>Бюро находок</translation>
    </message>
    <message>
        <source>Hier liegt, was Lumenvia beim Retten der beschädigten Datenbank keiner Liste sicher zuordnen konnte. Diese Kopie wird noch nicht benutzt: Zurücklegen und Verwerfen sind möglich, sobald Lumenvia mit ihr gestartet ist.</source>
        <translation>Здесь хранится то, что Lumenvia при спасении повреждённой базы данных не смогла с уверенностью отнести ни к одному списку. Эта копия ещё не используется: вернуть или удалить записи можно, когда Lumenvia запустится с ней.</translation>
    </message>
    <message>
        <source>Hier liegt, was Lumenvia beim Retten der beschädigten Datenbank keiner Liste sicher zuordnen konnte. Nichts davon wird ohne Ihre Wahl entfernt.</source>
        <translation>Здесь хранится то, что Lumenvia при спасении повреждённой базы данных не смогла с уверенностью отнести ни к одному списку. Ничего из этого не удаляется без вашего выбора.</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Warum er hier liegt</source>
        <translation>Почему она здесь</translation>
    </message>
    <message>
        <source>In seine Liste zurücklegen</source>
        <translation>Вернуть в свой список</translation>
    </message>
    <message>
        <source>Exportieren…</source>
        <translation>Экспортировать…</translation>
    </message>
    <message>
        <source>Verwerfen…</source>
        <translation>Удалить…</translation>
    </message>
    <message>
        <source>Die Datenbank ließ sich nicht öffnen.</source>
        <translation>Не удалось открыть базу данных.</translation>
    </message>
    <message>
        <source>Das Fundbüro ist leer.</source>
        <translation>Бюро находок пусто.</translation>
    </message>
    <message>
        <source>Zurückgelegt.</source>
        <translation>Возвращено.</translation>
    </message>
    <message>
        <source>Nicht zurückgelegt: %1</source>
        <translation>Не возвращено: %1</translation>
    </message>
    <message>
        <source>Eintrag exportieren</source>
        <translation>Экспортировать запись</translation>
    </message>
    <message>
        <source>JSON-Dateien (*.json)</source>
        <translation>Файлы JSON (*.json)</translation>
    </message>
    <message>
        <source>Exportiert nach %1.</source>
        <translation>Экспортировано в %1.</translation>
    </message>
    <message>
        <source>Exportieren nicht möglich: %1</source>
        <translation>Экспорт невозможен: %1</translation>
    </message>
    <message>
        <source>Diesen Eintrag endgültig verwerfen? Das lässt sich nicht rückgängig machen.</source>
        <translation>Удалить эту запись навсегда? Это нельзя отменить.</translation>
    </message>
    <message>
        <source>Endgültig verwerfen</source>
        <translation>Удалить навсегда</translation>
    </message>
    <message>
        <source>Behalten</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Verworfen.</source>
        <translation>Удалено.</translation>
    </message>
    <message>
        <source>Nicht verworfen: %1</source>
        <translation>Не удалено: %1</translation>
    </message>
</context>
<context>
    <name>GoldenerVersNavigatorView</name>
    <message>
        <source>Sammlung:</source>
        <translation>Подборка:</translation>
    </message>
    <message>
        <source>Neue Sammlung...</source>
        <translation>Новая подборка...</translation>
    </message>
    <message>
        <source>Goldene Verse:</source>
        <translation>Золотые стихи:</translation>
    </message>
    <message>
        <source>Aus Sammlung entfernen</source>
        <translation>Удалить из подборки</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>Zufällig</source>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>Von hinten</source>
        <translation>С конца</translation>
    </message>
    <message>
        <source>Von vorn</source>
        <translation>С начала</translation>
    </message>
    <message>
        <source>Endstufe: wie schwer es höchstens wird. Der Vers startet immer vollständig; mit jedem Schritt verschwindet mehr, bis diese Stufe erreicht ist. Stufe 5 zeigt weder Wörter noch Anfangsbuchstaben.</source>
        <translation>Конечная ступень: насколько сложно становится в итоге. Стих всегда начинается полностью; с каждым шагом исчезает больше, пока не будет достигнута эта ступень. Ступень 5 не показывает ни слов, ни первых букв.</translation>
    </message>
    <message>
        <source>Anfangsbuchstaben zeigen</source>
        <translation>Показывать первые буквы</translation>
    </message>
    <message>
        <source>Ab Stufe 5 ohne Wirkung – dort ist nichts mehr zu sehen.</source>
        <translation>Начиная со ступени 5 не действует – там уже ничего не видно.</translation>
    </message>
    <message>
        <source>Bibelstelle mitlernen</source>
        <translation>Учить и ссылку</translation>
    </message>
    <message>
        <source>Die Bibelstelle wird wie der Verstext schrittweise verdeckt. Aus bedeutet: sie bleibt immer vollständig sichtbar.</source>
        <translation>Ссылка на Библию скрывается постепенно, как и текст стиха. Выключено означает: она всегда остаётся видна полностью.</translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Endstufe:</source>
        <translation>Конечная ступень:</translation>
    </message>
    <message>
        <source>Lernen</source>
        <translation>Заучивание</translation>
    </message>
    <message>
        <source>◀ Schritt zurück</source>
        <translation>◀ Шаг назад</translation>
    </message>
    <message>
        <source>Schritt vor ▶</source>
        <translation>Шаг вперёд ▶</translation>
    </message>
    <message>
        <source>Kein Vers gewählt</source>
        <translation>Стих не выбран</translation>
    </message>
    <message>
        <source>Alle Verse</source>
        <translation>Все стихи</translation>
    </message>
    <message>
        <source>Verse werden im Bibeltext-Modul ausgewählt und über „Als Goldenen Vers übernehmen&quot; hierher geschickt.</source>
        <translation>Стихи выбираются в модуле Библии и отправляются сюда кнопкой «Сделать золотым стихом».</translation>
    </message>
    <message>
        <source>&lt;b&gt;Jetzt auf dem Beamer:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Сейчас на проекторе:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nicht auf dem Beamer.&lt;/b&gt; Live anzeigen zeigt: %1</source>
        <translation>&lt;b&gt;Не на проекторе.&lt;/b&gt; «Показать в эфире» покажет: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nächster Schritt:&lt;/b&gt; keiner – Endstufe erreicht. Der Vers kann jetzt frei aufgesagt werden.</source>
        <translation>&lt;b&gt;Следующий шаг:&lt;/b&gt; нет – конечная ступень достигнута. Теперь стих можно рассказать наизусть.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nächster Schritt:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Следующий шаг:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Neue Sammlung</source>
        <translation>Новая подборка</translation>
    </message>
    <message>
        <source>Name der Sammlung:</source>
        <translation>Название подборки:</translation>
    </message>
    <message>
        <source>Herbst 2026</source>
        <translation>Осень 2026</translation>
    </message>
    <message>
        <source>Keiner Sammlung zuordnen</source>
        <translation>Не относить ни к одной подборке</translation>
    </message>
    <message>
        <source>Verschieben nach „%1&quot;</source>
        <translation>Переместить в «%1»</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Diesen Vers aus den Goldenen Versen entfernen?</source>
        <translation>Удалить этот стих из золотых стихов?</translation>
    </message>
    <message>
        <source>Ein etwaiger Playlist-Eintrag bleibt bestehen.</source>
        <translation>Возможная запись в плейлисте сохранится.</translation>
    </message>
    <message>
        <source>Einstellungen des Goldenen Verses</source>
        <translation>Настройки золотого стиха</translation>
    </message>
    <message>
        <source>Entfernen des Goldenen Verses</source>
        <translation>Удаление золотого стиха</translation>
    </message>
    <message>
        <source>Sammlung des Goldenen Verses</source>
        <translation>Сборник золотого стиха</translation>
    </message>
    <message>
        <source>Sammlung „%1“</source>
        <translation>Подборка «%1»</translation>
    </message>
</context>
<context>
    <name>IcalParser</name>
    <message>
        <source>Die Datei beginnt nicht mit BEGIN:VCALENDAR.</source>
        <translation>Файл не начинается с BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>Die Datei endet nicht mit END:VCALENDAR - vermutlich unvollständig.</source>
        <translation>Файл не заканчивается на END:VCALENDAR - вероятно, он неполный.</translation>
    </message>
    <message>
        <source>Termin %1</source>
        <translation>Событие %1</translation>
    </message>
    <message>
        <source>Termin %1 „%2“</source>
        <translation>Событие %1 «%2»</translation>
    </message>
    <message>
        <source>%1: ganztägig</source>
        <translation>%1: на весь день</translation>
    </message>
    <message>
        <source>%1: unbekannte Zeitzone %2</source>
        <translation>%1: неизвестный часовой пояс %2</translation>
    </message>
    <message>
        <source>%1: fehlende Angabe(n) %2</source>
        <translation>%1: отсутствуют данные %2</translation>
    </message>
</context>
<context>
    <name>Importbericht</name>
    <message>
        <source>Bilder (%1), Videos (%2), Ton (%3) und Dokumente (%4)</source>
        <translation>изображения (%1), видео (%2), аудио (%3) и документы (%4)</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Dateien ohne Endung werden nicht unterstützt</source>
        <translation>Файлы без расширения не поддерживаются</translation>
    </message>
    <message>
        <source>Dateiart „.%1“ wird nicht unterstützt</source>
        <translation>Тип файла «.%1» не поддерживается</translation>
    </message>
    <message>
        <source>Aufgenommen werden %1.</source>
        <translation>Поддерживаются: %1.</translation>
    </message>
    <message>
        <source>%1 Datei(en) wurden nicht importiert:</source>
        <translation>Файлы, которые не были импортированы (%1):</translation>
    </message>
    <message>
        <source>Nicht importiert</source>
        <translation>Не импортировано</translation>
    </message>
</context>
<context>
    <name>IntegritaetsDialog</name>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>Файл отсутствует</translation>
    </message>
    <message>
        <source>Nicht lesbar</source>
        <translation>Не читается</translation>
    </message>
    <message>
        <source>Größe abweichend</source>
        <translation>Размер отличается</translation>
    </message>
    <message>
        <source>Vorschaubild fehlt</source>
        <translation>Нет миниатюры</translation>
    </message>
    <message>
        <source>Notfall-Ausstattung</source>
        <translation>Аварийные материалы</translation>
    </message>
    <message>
        <source>Bibliothek prüfen</source>
        <translation>Проверка библиотеки</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Datei suchen...</source>
        <translation>Найти файл...</translation>
    </message>
    <message>
        <source>Sucht die Datei anhand ihres Namens in den Medienordnern und bestätigt den Fund über die Dateigröße.</source>
        <translation>Ищет файл по имени в папках медиа и подтверждает находку по размеру файла.</translation>
    </message>
    <message>
        <source>Pfad wählen...</source>
        <translation>Выбрать путь...</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>Künftig ignorieren</source>
        <translation>Больше не проверять</translation>
    </message>
    <message>
        <source>Dieser Eintrag wird bei künftigen Prüfungen übergangen - sinnvoll z. B. für Dateien auf einem nur zeitweise angeschlossenen Laufwerk.</source>
        <translation>Эта запись будет пропускаться при будущих проверках - полезно, например, для файлов на диске, который подключается лишь временами.</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 Auffälligkeit(en)&lt;/b&gt; bei %2 geprüften Inhalten (%3). Wählen Sie einen Eintrag aus, um zu entscheiden, was damit geschehen soll.</source>
        <translation>&lt;b&gt;Замечаний: %1&lt;/b&gt; при проверке %2 элементов (%3). Выберите запись, чтобы решить, что с ней делать.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Keine Auffälligkeiten.&lt;/b&gt; %1 Inhalte geprüft in %2.</source>
        <translation>&lt;b&gt;Замечаний нет.&lt;/b&gt; Проверено элементов: %1 за %2.</translation>
    </message>
    <message>
        <source>&lt;br&gt;%1 Eintrag/Einträge werden auf Wunsch übergangen.</source>
        <translation>&lt;br&gt;Записей, пропускаемых по желанию: %1.</translation>
    </message>
    <message>
        <source>Keine Suchordner</source>
        <translation>Нет папок для поиска</translation>
    </message>
    <message>
        <source>Es sind keine Ordner bekannt, in denen gesucht werden könnte. Bitte den Pfad von Hand wählen.</source>
        <translation>Не известно ни одной папки, в которой можно искать. Выберите путь вручную.</translation>
    </message>
    <message>
        <source>Nicht gefunden</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>„%1&quot; wurde in den bekannten Medienordnern nicht gefunden - jedenfalls nicht mit der erwarteten Dateigröße.

Bitte den Pfad von Hand wählen.</source>
        <translation>«%1» не найден в известных папках медиа - во всяком случае с ожидаемым размером файла.

Выберите путь вручную.</translation>
    </message>
    <message>
        <source>Datei gefunden</source>
        <translation>Файл найден</translation>
    </message>
    <message>
        <source>Gefunden unter:
%1

Größe stimmt mit dem Eintrag überein. Diesen Pfad übernehmen?</source>
        <translation>Найден по пути:
%1

Размер совпадает с записью. Использовать этот путь?</translation>
    </message>
    <message>
        <source>Mehrere passende Dateien gefunden. Welche soll verwendet werden?</source>
        <translation>Найдено несколько подходящих файлов. Какой использовать?</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Выбор файла</translation>
    </message>
    <message>
        <source>Der Eintrag wird aus der Bibliothek entfernt. Enthaltene Playlist-Einträge verschwinden dabei mit.

Die Datei selbst wird nicht gelöscht.

Fortfahren?</source>
        <translation>Запись будет удалена из библиотеки. Связанные с ней записи плейлистов также исчезнут.

Сам файл не удаляется.

Продолжить?</translation>
    </message>
    <message>
        <source>Neuer Dateipfad</source>
        <translation>Новый путь к файлу</translation>
    </message>
    <message>
        <source>Entfernen aus der Bibliothek</source>
        <translation>Удаление из библиотеки</translation>
    </message>
    <message>
        <source>Prüfung ignorieren</source>
        <translation>Пропуск проверки</translation>
    </message>
</context>
<context>
    <name>JsonFehler</name>
    <message>
        <source>Ein Objekt ist nicht abgeschlossen.</source>
        <translation>Объект не закрыт.</translation>
    </message>
    <message>
        <source>Nach einem Namen fehlt der Doppelpunkt.</source>
        <translation>После имени отсутствует двоеточие.</translation>
    </message>
    <message>
        <source>Eine Liste ist nicht abgeschlossen.</source>
        <translation>Список не закрыт.</translation>
    </message>
    <message>
        <source>Zwischen zwei Werten fehlt das Komma.</source>
        <translation>Между двумя значениями отсутствует запятая.</translation>
    </message>
    <message>
        <source>Hier steht kein gültiger Wert.</source>
        <translation>Здесь нет допустимого значения.</translation>
    </message>
    <message>
        <source>Die Datei endet mitten in einer Zahl.</source>
        <translation>Файл обрывается посреди числа.</translation>
    </message>
    <message>
        <source>Eine Zahl ist ungültig.</source>
        <translation>Недопустимое число.</translation>
    </message>
    <message>
        <source>Ein Zeichen nach einem Rückstrich ist ungültig.</source>
        <translation>Недопустимый символ после обратной косой черты.</translation>
    </message>
    <message>
        <source>Der Text ist kein gültiges UTF-8.</source>
        <translation>Текст не является допустимым UTF-8.</translation>
    </message>
    <message>
        <source>Ein Text ist nicht abgeschlossen.</source>
        <translation>Текст не закрыт.</translation>
    </message>
    <message>
        <source>Hier wird ein Objekt erwartet.</source>
        <translation>Здесь ожидается объект.</translation>
    </message>
    <message>
        <source>Die Daten sind zu tief verschachtelt.</source>
        <translation>Данные вложены слишком глубоко.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>Файл слишком большой.</translation>
    </message>
    <message>
        <source>Nach dem Ende der Daten folgt noch etwas.</source>
        <translation>После конца данных следует что-то ещё.</translation>
    </message>
    <message>
        <source>Die Datei ist kein gültiges JSON.</source>
        <translation>Файл не является допустимым JSON.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2: %3</source>
        <translation>Строка %1, столбец %2: %3</translation>
    </message>
</context>
<context>
    <name>KalenderEventEditorDialog</name>
    <message>
        <source>Neuer Termin</source>
        <translation>Новое событие</translation>
    </message>
    <message>
        <source>Termin bearbeiten</source>
        <translation>Изменить событие</translation>
    </message>
    <message>
        <source>Enddatum festlegen</source>
        <translation>Указать дату окончания</translation>
    </message>
    <message>
        <source>Dauer angeben</source>
        <translation>Указать продолжительность</translation>
    </message>
    <message>
        <source>z. B. Gottesdienst, Jugendarbeit</source>
        <translation>напр. богослужение, молодёжь</translation>
    </message>
    <message>
        <source>Weitere Details (optional)</source>
        <translation>Дополнительные сведения (необязательно)</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Beginn:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>Ende:</source>
        <translation>Окончание:</translation>
    </message>
    <message>
        <source>Dauer:</source>
        <translation>Продолжительность:</translation>
    </message>
    <message>
        <source>Ort:</source>
        <translation>Место:</translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation>Категория:</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Termin ansehen (importiert)</source>
        <translation>Просмотр события (импортировано)</translation>
    </message>
    <message>
        <source>Importierte Termine können hier nicht geändert werden.</source>
        <translation>Импортированные события здесь изменить нельзя.</translation>
    </message>
    <message>
        <source>Dieser Termin stammt aus dem Import &quot;%1&quot; und wird dort gepflegt. Er wird beim nächsten Import aktualisiert und kann deshalb hier nicht bearbeitet werden.

Über &quot;Als eigenen Termin übernehmen&quot; lässt sich eine frei bearbeitbare Kopie anlegen.</source>
        <translation>Это событие получено из импорта &quot;%1&quot; и ведётся там. Оно обновляется при следующем импорте, поэтому здесь его изменить нельзя.

С помощью &quot;Сделать своим событием&quot; можно создать свободно изменяемую копию.</translation>
    </message>
    <message>
        <source>Titel fehlt</source>
        <translation>Нет названия</translation>
    </message>
    <message>
        <source>Bitte einen Titel für den Termin eingeben.</source>
        <translation>Введите название события.</translation>
    </message>
    <message>
        <source>Ungültiger Zeitraum</source>
        <translation>Недопустимый период</translation>
    </message>
    <message>
        <source>Das Ende darf nicht vor dem Beginn liegen.</source>
        <translation>Окончание не может быть раньше начала.</translation>
    </message>
    <message>
        <source>Termin „%1“</source>
        <translation>Событие «%1»</translation>
    </message>
</context>
<context>
    <name>KalenderImportManager</name>
    <message>
        <source>Termin nicht gefunden.</source>
        <translation>Событие не найдено.</translation>
    </message>
</context>
<context>
    <name>KalenderNavigatorView</name>
    <message>
        <source>Termine aus „%1“</source>
        <translation>События из «%1»</translation>
    </message>
    <message>
        <source>Neu...</source>
        <translation>Новое...</translation>
    </message>
    <message>
        <source>Bearbeiten... (%1)</source>
        <translation>Изменить... (%1)</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Termine importieren...</source>
        <translation>Импорт событий...</translation>
    </message>
    <message>
        <source>Termindatei (.ics) aus einem anderen System einlesen</source>
        <translation>Загрузить файл событий (.ics) из другой системы</translation>
    </message>
    <message>
        <source>Als eigenen Termin übernehmen</source>
        <translation>Сделать своим событием</translation>
    </message>
    <message>
        <source>Legt von einem importierten Termin eine frei bearbeitbare Kopie an. Das Original bleibt bestehen und wird weiter aktualisiert.</source>
        <translation>Создаёт свободно изменяемую копию импортированного события. Оригинал остаётся и продолжает обновляться.</translation>
    </message>
    <message>
        <source>Alle Termine zeigen</source>
        <translation>Показать все события</translation>
    </message>
    <message>
        <source>Termine zeigen</source>
        <translation>Показать события</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation>Категория:</translation>
    </message>
    <message>
        <source>Quelle:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>Termin (Doppelklick zeigt live):</source>
        <translation>Событие (двойной щелчок показывает в эфире):</translation>
    </message>
    <message>
        <source>Importierte Termine werden im Quellsystem gepflegt und können hier nicht bearbeitet werden. Über &quot;Als eigenen Termin übernehmen&quot; lässt sich eine frei bearbeitbare Kopie anlegen.</source>
        <translation>Импортированные события ведутся в исходной системе и здесь не изменяются. С помощью &quot;Сделать своим событием&quot; можно создать свободно изменяемую копию.</translation>
    </message>
    <message>
        <source>Importierte Termine (%1)</source>
        <translation>Импортированные события (%1)</translation>
    </message>
    <message>
        <source>Eigene Termine (%1)</source>
        <translation>Свои события (%1)</translation>
    </message>
    <message>
        <source>Aus dem Import &quot;%1&quot; – wird beim nächsten Import aktualisiert und kann deshalb nicht bearbeitet werden.</source>
        <translation>Из импорта &quot;%1&quot; – обновляется при следующем импорте, поэтому не изменяется.</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>все</translation>
    </message>
    <message>
        <source>Auswahl aufheben (alle zeigen)</source>
        <translation>Снять выбор (показать все)</translation>
    </message>
    <message>
        <source>Kein Kategorienfilter - alle Termine werden gezeigt.</source>
        <translation>Фильтра по категориям нет - показаны все события.</translation>
    </message>
    <message>
        <source>%1 Kategorien</source>
        <translation>Категорий: %1</translation>
    </message>
    <message>
        <source>Filter aktiv: nur Termine dieser Kategorien werden gezeigt (%1). Über das Menü &quot;Auswahl aufheben&quot; zeigt wieder alle.</source>
        <translation>Фильтр включён: показаны только события этих категорий (%1). Пункт меню &quot;Снять выбор&quot; снова показывает все.</translation>
    </message>
    <message>
        <source>Termin löschen</source>
        <translation>Удалить событие</translation>
    </message>
    <message>
        <source>Diesen Termin wirklich löschen?</source>
        <translation>Действительно удалить это событие?</translation>
    </message>
    <message>
        <source>Übernommen</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Die Kopie ist angelegt und frei bearbeitbar.

Das Original bleibt bestehen und wird beim nächsten Import weiter aktualisiert.</source>
        <translation>Копия создана и свободно изменяется.

Оригинал остаётся и обновляется при следующем импорте.</translation>
    </message>
    <message>
        <source>Keine Termine gewählt</source>
        <translation>События не выбраны</translation>
    </message>
    <message>
        <source>Keine Termine gewählt!</source>
        <translation>События не выбраны!</translation>
    </message>
    <message>
        <source>Zur Playlist hinzugefügt</source>
        <translation>Добавлено в плейлист</translation>
    </message>
    <message>
        <source>%1 Termine wurden als eine Terminübersicht übernommen.</source>
        <translation>Событий добавлено как один обзор: %1.</translation>
    </message>
    <message>
        <source>Terminübersicht</source>
        <translation>Обзор событий</translation>
    </message>
    <message>
        <source>%1 Termine am %2</source>
        <translation>Событий: %1, %2</translation>
    </message>
    <message>
        <source>%1 Termine (%2 – %3)</source>
        <translation>Событий: %1 (%2 – %3)</translation>
    </message>
    <message>
        <source>Termindatei auswählen</source>
        <translation>Выбор файла событий</translation>
    </message>
    <message>
        <source>Kalenderdateien (*.ics)</source>
        <translation>Файлы календаря (*.ics)</translation>
    </message>
    <message>
        <source>Termine importieren</source>
        <translation>Импорт событий</translation>
    </message>
    <message>
        <source>Wie sollen die Termine eingelesen werden?</source>
        <translation>Как загрузить события?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Regulär (empfohlen):&lt;/b&gt; Die Termine bleiben mit der Quelle verbunden. Bei einem erneuten Import werden sie aktualisiert, Absagen werden erkannt.&lt;br&gt;&lt;br&gt;&lt;b&gt;Als eigene Kopien:&lt;/b&gt; Einmalige Übernahme ohne Verbindung zur Quelle. Die Termine sind danach frei bearbeitbar, aber:&lt;br&gt;• Ein erneuter Import derselben Datei legt sie &lt;b&gt;ein zweites Mal&lt;/b&gt; an&lt;br&gt;• Änderungen und Absagen aus dem Quellsystem kommen nicht mehr an&lt;br&gt;• Gelöschte Termine bleiben bestehen</source>
        <translation>&lt;b&gt;Обычно (рекомендуется):&lt;/b&gt; События остаются связанными с источником. При повторном импорте они обновляются, отмены распознаются.&lt;br&gt;&lt;br&gt;&lt;b&gt;Как свои копии:&lt;/b&gt; Однократный перенос без связи с источником. После этого события свободно изменяются, но:&lt;br&gt;• Повторный импорт того же файла создаст их &lt;b&gt;второй раз&lt;/b&gt;&lt;br&gt;• Изменения и отмены из исходной системы больше не поступают&lt;br&gt;• Удалённые события остаются</translation>
    </message>
    <message>
        <source>Regulär importieren</source>
        <translation>Обычный импорт</translation>
    </message>
    <message>
        <source>Als eigene Kopien einlesen</source>
        <translation>Загрузить как свои копии</translation>
    </message>
    <message>
        <source>Ohne Verbindung zur Quelle einlesen</source>
        <translation>Загрузка без связи с источником</translation>
    </message>
    <message>
        <source>Die Termine werden einmalig übernommen und danach nicht mehr mit der Quelle abgeglichen.

Diese Betriebsart ist für die einmalige Übernahme eines Bestands gedacht, nicht für den laufenden Betrieb.

Wirklich fortfahren?</source>
        <translation>События переносятся однократно и затем больше не сверяются с источником.

Этот режим предназначен для однократного переноса, а не для постоянной работы.

Действительно продолжить?</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht eingelesen werden:

%1</source>
        <translation>Не удалось прочитать файл:

%1</translation>
    </message>
    <message>
        <source>Neu angelegt: %1</source>
        <translation>Создано: %1</translation>
    </message>
    <message>
        <source>Aktualisiert: %1</source>
        <translation>Обновлено: %1</translation>
    </message>
    <message>
        <source>Abgesagt und entfernt: %1</source>
        <translation>Отменено и удалено: %1</translation>
    </message>
    <message>
        <source>Übersprungen: %1</source>
        <translation>Пропущено: %1</translation>
    </message>
    <message>
        <source>

Hinweis: Die Datei enthält keine Termine und keine Quellangabe. Es konnte deshalb nicht geprüft werden, ob Termine dieser Quelle entfallen sind.</source>
        <translation>

Примечание: файл не содержит событий и не указывает источник. Поэтому нельзя проверить, были ли события этого источника удалены.</translation>
    </message>
    <message>
        <source>Import abgeschlossen</source>
        <translation>Импорт завершён</translation>
    </message>
    <message>
        <source>Übersprungene Einträge</source>
        <translation>Пропущенные записи</translation>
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
        <translation>Событий этого источника больше нет в файле: %1

%2

Возможно, они удалены в исходной системе - но причина может быть и в выбранном объёме экспорта.

Удалить их сейчас?</translation>
    </message>
    <message>
        <source>Termine nicht mehr enthalten</source>
        <translation>События больше не содержатся</translation>
    </message>
    <message>
        <source>Entfernt</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>%1 Termin(e) entfernt.</source>
        <translation>Удалено событий: %1.</translation>
    </message>
    <message>
        <source>Mit Wiederholungsregel, nur einmal angelegt: %1</source>
        <translation>С правилом повторения, создано только один раз: %1</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>Wiederholungen nicht übernommen</source>
        <translation>Повторения не перенесены</translation>
    </message>
    <message>
        <source>Diese Termine wiederholen sich laut Datei. Angelegt wurde jeweils nur der erste Termin; die Wiederholungen bitte selbst eintragen:

%1</source>
        <translation>Согласно файлу, эти события повторяются. Создано только первое событие каждого ряда; повторения, пожалуйста, внесите сами:

%1</translation>
    </message>
    <message>
        <source>

Achtung: Die Datei enthält Zeichen, die nicht lesbar sind (kein gültiges UTF-8). Sie erscheinen als „�“. Bitte Titel und Texte der importierten Termine prüfen.</source>
        <translation>

Внимание: файл содержит нечитаемые символы (не корректный UTF-8). Они отображаются как «�». Пожалуйста, проверьте названия и тексты импортированных мероприятий.</translation>
    </message>
    <message>
        <source>Kategoriefilter</source>
        <translation>Фильтр категорий</translation>
    </message>
    <message>
        <source>Löschen des Termins „%1“</source>
        <translation>Удаление события «%1»</translation>
    </message>
    <message>
        <source>„%1“ für die Playlist</source>
        <translation>«%1» для плейлиста</translation>
    </message>
    <message>
        <source>Übernahme als eigener Termin</source>
        <translation>Перенос в собственные события</translation>
    </message>
    <message>
        <source>Terminübersicht für die Playlist</source>
        <translation>Обзор событий для плейлиста</translation>
    </message>
    <message>
        <source>Folgende Einträge wurden übergangen, jeweils mit dem Grund:

%1</source>
        <translation>Следующие записи пропущены, у каждой указана причина:

%1</translation>
    </message>
</context>
<context>
    <name>LiederbuchEditorDialog</name>
    <message>
        <source>Neues Lied</source>
        <translation>Новая песня</translation>
    </message>
    <message>
        <source>Lied bearbeiten</source>
        <translation>Редактировать песню</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Liederbuch:</source>
        <translation>Сборник:</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <source>Text (Autor):</source>
        <translation>Слова (автор):</translation>
    </message>
    <message>
        <source>Musik (Komponist):</source>
        <translation>Музыка (композитор):</translation>
    </message>
    <message>
        <source>Tonart:</source>
        <translation>Тональность:</translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation>Категория:</translation>
    </message>
    <message>
        <source>freiwillig, z. B. © 2019 Verlag · CCLI-Liednummer 1234567</source>
        <translation>необязательно, напр. © 2019 Издательство · номер CCLI 1234567</translation>
    </message>
    <message>
        <source>Erscheint klein auf der letzten Folie des Liedes, wenn unter Einstellungen → Darstellung → Liedtext „Urheberzeile anzeigen“ eingeschaltet ist.</source>
        <translation>Показывается мелким шрифтом на последнем слайде песни, если в разделе Настройки → Оформление → Текст песни включено «Показывать строку авторских прав».</translation>
    </message>
    <message>
        <source>Urheberrecht:</source>
        <translation>Авторские права:</translation>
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
        <translation>Пустая строка разделяет блоки текста.
Блок, который начинается с метки (напр. «Куплет 1» или «Припев»)
и содержит ещё строки, становится отдельным разделом,
к которому можно перейти отдельно.
Блок без метки присоединяется к предыдущему разделу;
разделяющая пустая строка тогда на экране не видна.
Метка служит только внутренней навигации (порядок куплетов и припевов,
история) и никогда не показывается на проекторе;
там видны только строки раздела, без названия песни.</translation>
    </message>
    <message>
        <source>Neuer Vers</source>
        <translation>Новый куплет</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>Припев</translation>
    </message>
    <message>
        <source>Vers 1
Erste Zeile...
Zweite Zeile...

Refrain
Refrainzeile...</source>
        <translation>Куплет 1
Первая строка...
Вторая строка...

Припев
Строка припева...</translation>
    </message>
    <message>
        <source>In anderes Liederbuch kopieren...</source>
        <translation>Копировать в другой сборник...</translation>
    </message>
    <message>
        <source>Legt eine Kopie dieses Liedes in einem anderen (oder neuen) Liederbuch an. Das Original bleibt, wo es ist. Die Liednummer wird im Ziel neu vergeben – eine Nummer gilt immer nur innerhalb ihres Liederbuchs.</source>
        <translation>Создаёт копию этой песни в другом (или новом) сборнике. Оригинал остаётся на месте. Номер песни в целевом сборнике назначается заново – номер действует только внутри своего сборника.</translation>
    </message>
    <message>
        <source>Titel fehlt</source>
        <translation>Нет названия</translation>
    </message>
    <message>
        <source>Bitte einen Titel für das Lied angeben.</source>
        <translation>Укажите название песни.</translation>
    </message>
    <message>
        <source>%1 (dieses Liederbuch)</source>
        <translation>%1 (этот сборник)</translation>
    </message>
    <message>
        <source>— Neues Liederbuch anlegen —</source>
        <translation>— Создать новый сборник —</translation>
    </message>
    <message>
        <source>Lied kopieren</source>
        <translation>Копировать песню</translation>
    </message>
    <message>
        <source>In welches Liederbuch soll „%1&quot; kopiert werden?</source>
        <translation>В какой сборник скопировать «%1»?</translation>
    </message>
    <message>
        <source>Neues Liederbuch</source>
        <translation>Новый сборник</translation>
    </message>
    <message>
        <source>Titel des neuen Liederbuchs:</source>
        <translation>Название нового сборника:</translation>
    </message>
    <message>
        <source>Kopiert</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>„%1&quot; liegt jetzt auch in „%2&quot;.

Das Original ist unverändert. Die Liednummer wurde im Ziel neu vergeben.</source>
        <translation>«%1» теперь есть и в «%2».

Оригинал не изменён. Номер песни в целевом сборнике назначен заново.</translation>
    </message>
    <message>
        <source>Liedtext von „%1“</source>
        <translation>Текст песни «%1»</translation>
    </message>
    <message>
        <source>Lied „%1“</source>
        <translation>Песня «%1»</translation>
    </message>
    <message>
        <source>Kopie des Lieds</source>
        <translation>Копия песни</translation>
    </message>
    <message>
        <source>Liederbuch „%1“</source>
        <translation>Сборник «%1»</translation>
    </message>
</context>
<context>
    <name>LiederbuchNavigatorView</name>
    <message>
        <source>Deutsch</source>
        <translation>немецкий</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>русский</translation>
    </message>
    <message>
        <source>Gemischt</source>
        <translation>смешанный</translation>
    </message>
    <message>
        <source>nicht festgelegt</source>
        <translation>не задан</translation>
    </message>
    <message>
        <source>Neu...</source>
        <translation>Новый...</translation>
    </message>
    <message>
        <source>Sprache...</source>
        <translation>Язык...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Exportieren...</source>
        <translation>Экспортировать...</translation>
    </message>
    <message>
        <source>Liederbuch</source>
        <translation>Сборник</translation>
    </message>
    <message>
        <source>Kategorie tippen oder wählen</source>
        <translation>Введите или выберите категорию</translation>
    </message>
    <message>
        <source>Titel oder Nummer suchen...</source>
        <translation>Поиск по названию или номеру...</translation>
    </message>
    <message>
        <source>Freitext in allen Liederbüchern suchen...</source>
        <translation>Поиск текста во всех сборниках...</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Suchergebnisse:</source>
        <translation>Результаты поиска:</translation>
    </message>
    <message>
        <source>Suche zurücksetzen</source>
        <translation>Сбросить поиск</translation>
    </message>
    <message>
        <source>Neues Lied</source>
        <translation>Новая песня</translation>
    </message>
    <message>
        <source>Liedtext bearbeiten... (%1)</source>
        <translation>Редактировать текст песни... (%1)</translation>
    </message>
    <message>
        <source>Lied löschen</source>
        <translation>Удалить песню</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>(◀ ▶ zum Blättern)</source>
        <translation>(◀ ▶ для листания)</translation>
    </message>
    <message>
        <source>Historie leeren</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Historie (diese Sitzung):</source>
        <translation>История (этот сеанс):</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>(ohne Kategorie)</source>
        <translation>(без категории)</translation>
    </message>
    <message>
        <source>Sprache dieses Liederbuchs: %1</source>
        <translation>Язык этого сборника: %1</translation>
    </message>
    <message>
        <source>Keine Treffer.</source>
        <translation>Ничего не найдено.</translation>
    </message>
    <message>
        <source>Liederbuch inklusive aller enthaltenen Lieder wirklich löschen?</source>
        <translation>Действительно удалить сборник вместе со всеми его песнями?</translation>
    </message>
    <message>
        <source>

Hinweis: Dieses Liederbuch wurde importiert. Sie sind im Begriff, importierten Inhalt zu verändern.</source>
        <translation>

Внимание: этот сборник был импортирован. Вы собираетесь изменить импортированное содержимое.</translation>
    </message>
    <message>
        <source>Liederbuch löschen</source>
        <translation>Удалить сборник песен</translation>
    </message>
    <message>
        <source>Nicht festgelegt</source>
        <translation>Не задан</translation>
    </message>
    <message>
        <source>Deutsch (Vers, Refrain …)</source>
        <translation>Немецкий (Vers, Refrain …)</translation>
    </message>
    <message>
        <source>Russisch (Куплет, Припев …)</source>
        <translation>Русский (Куплет, Припев …)</translation>
    </message>
    <message>
        <source>Gemischt (je Folie nach Schrift)</source>
        <translation>Смешанный (по письму каждого слайда)</translation>
    </message>
    <message>
        <source>Sprache des Liederbuchs</source>
        <translation>Язык сборника</translation>
    </message>
    <message>
        <source>Die Kennungen der Abschnitte (Vers, Refrain, Bridge …) werden in diese Sprache gebracht.
Bei „Gemischt“ entscheidet je Folie die Schrift: kyrillischer Text ergibt Куплет/Припев, sonst Vers/Refrain.
Der Liedtext selbst bleibt unverändert.</source>
        <translation>Метки разделов (куплет, припев, бридж …) приводятся к этому языку.
При «Смешанный» для каждого слайда решает письмо: кириллический текст даёт Куплет/Припев, иначе Vers/Refrain.
Сам текст песни не меняется.</translation>
    </message>
    <message>
        <source>Alle Kennungen passen bereits zur gewählten Sprache.</source>
        <translation>Все метки уже соответствуют выбранному языку.</translation>
    </message>
    <message>
        <source>Angepasste Kennungen: %1</source>
        <translation>Изменено меток: %1</translation>
    </message>
    <message>
        <source>Importierten Inhalt bearbeiten</source>
        <translation>Редактирование импортированного содержимого</translation>
    </message>
    <message>
        <source>Hinweis: Sie sind im Begriff, ein importiertes Lied zu verändern. Die Änderungen werden nur in dieser App gespeichert, nicht in der ursprünglichen Quelldatei.</source>
        <translation>Внимание: вы собираетесь изменить импортированную песню. Изменения сохраняются только в этой программе, а не в исходном файле.</translation>
    </message>
    <message>
        <source>Dieses Lied wirklich löschen?</source>
        <translation>Действительно удалить эту песню?</translation>
    </message>
    <message>
        <source>

Hinweis: Dieses Lied stammt aus einem importierten Liederbuch. Sie sind im Begriff, importierten Inhalt zu verändern.</source>
        <translation>

Внимание: эта песня из импортированного сборника. Вы собираетесь изменить импортированное содержимое.</translation>
    </message>
    <message>
        <source>„%1“ für die Playlist</source>
        <translation>«%1» для плейлиста</translation>
    </message>
</context>
<context>
    <name>LiederbuecherVerwaltenDialog</name>
    <message>
        <source>Liederbuch aus „%1“</source>
        <translation>Сборник песен из «%1»</translation>
    </message>
    <message>
        <source>Liederbücher verwalten</source>
        <translation>Управление сборниками песен</translation>
    </message>
    <message>
        <source>Importierte und selbst angelegte Liederbücher.</source>
        <translation>Импортированные и созданные вручную сборники песен.</translation>
    </message>
    <message>
        <source>Importieren...</source>
        <translation>Импортировать...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Exportieren...</source>
        <translation>Экспортировать...</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1 (selbst angelegt)</source>
        <translation>%1 (создан вручную)</translation>
    </message>
    <message>
        <source>Liederbuch importieren</source>
        <translation>Импорт сборника песен</translation>
    </message>
    <message>
        <source>Liederbücher (*.%1 *.sps);;Lumenvia Liederbuch (*.%1);;Liederbuch im .sps-Format (*.sps);;Alle Dateien (*)</source>
        <translation>Сборники песен (*.%1 *.sps);;Сборник песен Lumenvia (*.%1);;Сборник песен в формате .sps (*.sps);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>Import mit Einschränkungen</source>
        <translation>Импорт с ограничениями</translation>
    </message>
    <message>
        <source>Liederbuch löschen</source>
        <translation>Удалить сборник песен</translation>
    </message>
    <message>
        <source>Dieses Liederbuch inklusive aller enthaltenen Lieder wirklich löschen?</source>
        <translation>Действительно удалить этот сборник вместе со всеми песнями?</translation>
    </message>
    <message>
        <source>Liederbuch exportieren</source>
        <translation>Экспорт сборника песен</translation>
    </message>
    <message>
        <source>Lumenvia Liederbuch (*.%1)</source>
        <translation>Сборник песен Lumenvia (*.%1)</translation>
    </message>
    <message>
        <source>Export erfolgreich</source>
        <translation>Экспорт выполнен</translation>
    </message>
    <message>
        <source>Liederbuch wurde erfolgreich nach
%1
exportiert.</source>
        <translation>Сборник песен экспортирован в
%1
успешно.</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>Ошибка экспорта</translation>
    </message>
</context>
<context>
    <name>LiveQuelleEditorDialog</name>
    <message>
        <source>Neue Live-Quelle</source>
        <translation>Новый живой источник</translation>
    </message>
    <message>
        <source>Live-Quelle bearbeiten</source>
        <translation>Изменить живой источник</translation>
    </message>
    <message>
        <source>z. B. Kanzel-Kamera</source>
        <translation>напр. камера у кафедры</translation>
    </message>
    <message>
        <source>Ton der Kamera mit übertragen</source>
        <translation>Передавать также звук камеры</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Gerät:</source>
        <translation>Устройство:</translation>
    </message>
    <message>
        <source>(gespeichertes Gerät, nicht angeschlossen)</source>
        <translation>(сохранённое устройство, не подключено)</translation>
    </message>
    <message>
        <source>%1 — nicht angeschlossen</source>
        <translation>%1 — не подключено</translation>
    </message>
    <message>
        <source>Das ursprünglich gewählte Gerät ist gerade nicht angeschlossen. Die Zuordnung bleibt erhalten, solange Sie kein anderes Gerät auswählen.</source>
        <translation>Выбранное ранее устройство сейчас не подключено. Привязка сохраняется, пока вы не выберете другое устройство.</translation>
    </message>
    <message>
        <source>Aktuell ist keine Kamera erkannt worden. Eine Live-Quelle lässt sich trotzdem später einrichten - schließen Sie das Gerät an und öffnen Sie diesen Dialog erneut.</source>
        <translation>Сейчас ни одна камера не обнаружена. Живой источник можно настроить и позже - подключите устройство и снова откройте этот диалог.</translation>
    </message>
    <message>
        <source>Der Ton ist standardmäßig aus, da er bei Veranstaltungen meist über ein eigenes Mischpult läuft.</source>
        <translation>Звук по умолчанию выключен, так как на мероприятиях он обычно идёт через отдельный микшерный пульт.</translation>
    </message>
    <message>
        <source>Name fehlt</source>
        <translation>Нет имени</translation>
    </message>
    <message>
        <source>Bitte einen Namen für die Live-Quelle eingeben.</source>
        <translation>Введите имя для живого источника.</translation>
    </message>
    <message>
        <source>Kein Gerät</source>
        <translation>Нет устройства</translation>
    </message>
    <message>
        <source>Es ist kein Gerät verfügbar. Bitte eine Kamera anschließen und erneut versuchen.</source>
        <translation>Нет доступного устройства. Подключите камеру и попробуйте снова.</translation>
    </message>
    <message>
        <source>Live-Quelle „%1“</source>
        <translation>Живой источник «%1»</translation>
    </message>
</context>
<context>
    <name>LiveQuelleNavigatorView</name>
    <message>
        <source>Neu...</source>
        <translation>Создать...</translation>
    </message>
    <message>
        <source>Bearbeiten... (%1)</source>
        <translation>Изменить... (%1)</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Live-Quellen (Kamera / Capture)</source>
        <translation>Живые источники (камера / захват)</translation>
    </message>
    <message>
        <source>Eine Live-Quelle läuft, bis Sie weiterschalten oder STOP drücken – sie hat kein automatisches Ende wie ein Video.</source>
        <translation>Живой источник работает, пока вы не переключитесь дальше или не нажмёте STOP – в отличие от видео, у него нет автоматического конца.</translation>
    </message>
    <message>
        <source>Der Ton ist standardmäßig aus (Mischpult-Betrieb) und lässt sich je Quelle einschalten.</source>
        <translation>Звук по умолчанию выключен (работа через микшерный пульт) и включается для каждого источника отдельно.</translation>
    </message>
    <message>
        <source>Die Liste zeigt an, ob das eingerichtete Gerät gerade angeschlossen ist.</source>
        <translation>Список показывает, подключено ли сейчас настроенное устройство.</translation>
    </message>
    <message>
        <source>%1  [bereit]</source>
        <translation>%1  [готово]</translation>
    </message>
    <message>
        <source>%1  [nicht angeschlossen]</source>
        <translation>%1  [не подключено]</translation>
    </message>
    <message>
        <source>Live-Quelle &quot;%1&quot; wirklich löschen? Zugehörige Playlist-Einträge werden mit entfernt.</source>
        <translation>Действительно удалить живой источник &quot;%1&quot;? Связанные записи плейлистов также будут удалены.</translation>
    </message>
    <message>
        <source>Löschen der Live-Quelle „%1“</source>
        <translation>Удаление живого источника «%1»</translation>
    </message>
</context>
<context>
    <name>MarkdownAnsichtDialog</name>
    <message>
        <source>Speichern unter...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Legt den Text als Datei ab - zum Ausdrucken oder Weitergeben.</source>
        <translation>Сохраняет текст в файл - для печати или передачи.</translation>
    </message>
    <message>
        <source>%1 speichern</source>
        <translation>Сохранить: %1</translation>
    </message>
    <message>
        <source>Markdown (*.md);;Textdatei (*.txt);;Alle Dateien (*)</source>
        <translation>Markdown (*.md);;Текстовый файл (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geschrieben werden:
%1</source>
        <translation>Не удалось записать файл:
%1</translation>
    </message>
    <message>
        <source>Gespeichert</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>%1 liegt hier:
%2</source>
        <translation>%1 находится здесь:
%2</translation>
    </message>
    <message>
        <source>Die Bedienungsanleitung ist in dieser Programmfassung nicht enthalten. Bitte melden Sie das.</source>
        <translation>Руководство пользователя не входит в эту версию программы. Пожалуйста, сообщите об этом.</translation>
    </message>
</context>
<context>
    <name>MediaLibraryView</name>
    <message>
        <source>Entfernen von „%1“ aus der Bibliothek</source>
        <translation>Удаление «%1» из библиотеки</translation>
    </message>
    <message>
        <source>Suchen...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Nur Medien einer bestimmten Inhaltsgruppe zeigen</source>
        <translation>Показывать только медиафайлы одной группы содержимого</translation>
    </message>
    <message>
        <source>Alle Ordner</source>
        <translation>Все папки</translation>
    </message>
    <message>
        <source>Suche und Filter wirken über die gesamte Bibliothek statt nur im geöffneten Ordner.</source>
        <translation>Поиск и фильтры действуют во всей библиотеке, а не только в открытой папке.</translation>
    </message>
    <message>
        <source>Name (A-Z)</source>
        <translation>Название (А-Я)</translation>
    </message>
    <message>
        <source>Name (Z-A)</source>
        <translation>Название (Я-А)</translation>
    </message>
    <message>
        <source>Importdatum (neueste zuerst)</source>
        <translation>Дата импорта (сначала новые)</translation>
    </message>
    <message>
        <source>Importdatum (älteste zuerst)</source>
        <translation>Дата импорта (сначала старые)</translation>
    </message>
    <message>
        <source>▦ Miniaturen</source>
        <translation>▦ Миниатюры</translation>
    </message>
    <message>
        <source>☰ Liste</source>
        <translation>☰ Список</translation>
    </message>
    <message>
        <source>Wiederholung für die Bibliothek: Eine von hier live geschaltete Datei läuft endlos, statt einmal durchzulaufen. Gilt nur für dieses Modul - Playlist und Durchsuchen haben ihre eigenen Schalter.</source>
        <translation>Повтор для библиотеки: файл, выведенный в эфир отсюда, воспроизводится бесконечно, а не один раз. Действует только для этого модуля - у плейлиста и обзора файлов свои переключатели.</translation>
    </message>
    <message>
        <source>⬆ Nach oben</source>
        <translation>⬆ Вверх</translation>
    </message>
    <message>
        <source>Neuer Ordner...</source>
        <translation>Новая папка...</translation>
    </message>
    <message>
        <source>Alle Gruppen</source>
        <translation>Все группы</translation>
    </message>
    <message>
        <source>Bibliothek</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Alle Ordner (Auswahl im Baum: %1)</source>
        <translation>Все папки (выбрано в дереве: %1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Zur Playlist hinzufügen (%1)</source>
        <translation>Добавить в плейлист (%1)</translation>
    </message>
    <message>
        <source>Zur Playlist hinzufügen</source>
        <translation>Добавить в плейлист</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Verschieben nach...</source>
        <translation>Переместить в...</translation>
    </message>
    <message>
        <source>(Wurzelverzeichnis)</source>
        <translation>(Корневая папка)</translation>
    </message>
    <message>
        <source>Als Notfallinhalt entfernen</source>
        <translation>Убрать из экстренного содержимого</translation>
    </message>
    <message>
        <source>Als Notfallinhalt markieren</source>
        <translation>Отметить как экстренное содержимое</translation>
    </message>
    <message>
        <source>Schlagwörter und Gruppen...</source>
        <translation>Ключевые слова и группы...</translation>
    </message>
    <message>
        <source>%1 Dateien wirklich aus der Bibliothek entfernen?</source>
        <translation>Действительно удалить файлы (%1) из библиотеки?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wirklich aus der Bibliothek entfernen?</source>
        <translation>Действительно удалить «%1» из библиотеки?</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Nicht aus der Bibliothek entfernt (wird z. B. noch als Hintergrund- oder Black-Screen-Bild verwendet):</source>
        <translation>Не удалено из библиотеки (ещё используется, например, как фон или изображение чёрного экрана):</translation>
    </message>
    <message>
        <source>Dateien importieren...</source>
        <translation>Импортировать файлы...</translation>
    </message>
    <message>
        <source>Ordner importieren...</source>
        <translation>Импортировать папку...</translation>
    </message>
    <message>
        <source>Alle Medien löschen...</source>
        <translation>Удалить все медиафайлы...</translation>
    </message>
    <message>
        <source>Wirklich ALLE Medien unwiderruflich aus der Bibliothek entfernen?</source>
        <translation>Действительно безвозвратно удалить ВСЕ медиафайлы из библиотеки?</translation>
    </message>
    <message>
        <source>Die zugrundeliegenden Dateien auf der Festplatte bleiben erhalten - nur die Bibliothekseinträge (inkl. Vorkommen in Playlists) werden gelöscht.</source>
        <translation>Сами файлы на диске сохраняются - удаляются только записи библиотеки (включая их вхождения в плейлисты).</translation>
    </message>
    <message>
        <source>Alle Medien löschen</source>
        <translation>Удалить все медиафайлы</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Ordner umbenennen</source>
        <translation>Переименовать папку</translation>
    </message>
    <message>
        <source>Neuer Name:</source>
        <translation>Новое имя:</translation>
    </message>
    <message>
        <source>Ordner &quot;%1&quot; wirklich löschen?</source>
        <translation>Действительно удалить папку «%1»?</translation>
    </message>
    <message>
        <source>Enthaltene Dateien werden NICHT gelöscht, sondern wandern zurück ins Wurzelverzeichnis der Bibliothek. Unterordner werden mit gelöscht.</source>
        <translation>Содержащиеся файлы НЕ удаляются, а возвращаются в корневую папку библиотеки. Вложенные папки удаляются вместе с ней.</translation>
    </message>
    <message>
        <source>Ordner löschen</source>
        <translation>Удалить папку</translation>
    </message>
    <message>
        <source>Neuer Ordner</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Name des neuen Ordners:</source>
        <translation>Имя новой папки:</translation>
    </message>
    <message>
        <source>Neuer Titel:</source>
        <translation>Новое название:</translation>
    </message>
    <message>
        <source>Löschen (%1)</source>
        <translation>Удалить (%1)</translation>
    </message>
    <message>
        <source>Ansicht der Bibliothek</source>
        <translation>Вид библиотеки</translation>
    </message>
    <message>
        <source>Löschen des Ordners „%1“</source>
        <translation>Удаление папки «%1»</translation>
    </message>
    <message>
        <source>Notfall-Markierung von „%1“</source>
        <translation>Экстренная отметка «%1»</translation>
    </message>
    <message>
        <source>Ordner von „%1“</source>
        <translation>Папка для «%1»</translation>
    </message>
    <message>
        <source>Ordner „%1“</source>
        <translation>Папка «%1»</translation>
    </message>
    <message>
        <source>Ordnername „%1“</source>
        <translation>Имя папки «%1»</translation>
    </message>
    <message>
        <source>Sortierung der Bibliothek</source>
        <translation>Сортировка библиотеки</translation>
    </message>
    <message>
        <source>Titel „%1“</source>
        <translation>Название «%1»</translation>
    </message>
    <message>
        <source>Löschen aller Medien</source>
        <translation>Удаление всех медиафайлов</translation>
    </message>
</context>
<context>
    <name>MedienZuordnungDialog</name>
    <message>
        <source>Schlagwörter und Gruppen</source>
        <translation>Ключевые слова и группы</translation>
    </message>
    <message>
        <source>Für: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Для: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Schlagwörter (mit Komma getrennt):</source>
        <translation>Ключевые слова (через запятую):</translation>
    </message>
    <message>
        <source>z. B. Weihnachten, Jugendfreizeit, Chor</source>
        <translation>напр. Рождество, молодёжный лагерь, хор</translation>
    </message>
    <message>
        <source>Noch keine Schlagwörter vergeben. Sie sind frei wählbar und dienen dem Wiederfinden – die Bibliothekssuche findet sie mit.</source>
        <translation>Ключевые слова ещё не назначены. Их можно выбирать свободно, они помогают находить материалы – поиск в библиотеке тоже их учитывает.</translation>
    </message>
    <message>
        <source>Bereits vergeben: %1</source>
        <translation>Уже используются: %1</translation>
    </message>
    <message>
        <source>Inhaltsgruppen:</source>
        <translation>Группы содержимого:</translation>
    </message>
    <message>
        <source>Inhaltsgruppen beschreiben, wozu ein Inhalt da ist – anders als Schlagwörter, die sagen, worum es geht. Die Gruppe „Notfall&quot; wird auch über das Kontextmenü gesetzt und wirkt dort auf die Notfall-Anzeige.</source>
        <translation>Группы содержимого описывают, для чего нужен материал, – в отличие от ключевых слов, которые говорят, о чём он. Группа «Notfall» также задаётся через контекстное меню и там влияет на экстренный показ.</translation>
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
    <name>PlatzhalterDialog</name>
    <message>
        <source>Platzhalter</source>
        <translation>Заполнитель</translation>
    </message>
    <message>
        <source>— Pause —</source>
        <translation>— Пауза —</translation>
    </message>
    <message>
        <source>Beschriftung:</source>
        <translation>Надпись:</translation>
    </message>
    <message>
        <source>Textfarbe:</source>
        <translation>Цвет текста:</translation>
    </message>
    <message>
        <source>Der Platzhalter wird bei der Wiedergabe übersprungen und zählt nicht zur Gesamtdauer. Die Farbe gilt nur für die Liste im Steuerfenster, nicht für die Anzeige über den Beamer.</source>
        <translation>Заполнитель пропускается при воспроизведении и не входит в общую длительность. Цвет действует только для списка в окне управления, а не для изображения на проекторе.</translation>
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
    <name>PlaybackController</name>
    <message>
        <source>„%1“ lässt sich nicht zeigen: %2 Der Beamer bleibt, wie er ist.</source>
        <translation>«%1» невозможно показать: %2 Проектор остаётся без изменений.</translation>
    </message>
    <message>
        <source>Übersprungen: „%1“ – keine Übersetzung verbunden.</source>
        <translation>Пропущено: «%1» – не подключён перевод.</translation>
    </message>
    <message>
        <source>Übersprungen: „%1“ – Stelle wegen abweichender Verszählung gesperrt.</source>
        <translation>Пропущено: «%1» – место заблокировано из-за иной нумерации стихов.</translation>
    </message>
    <message>
        <source>Übersprungen: „%1“ – für diese Stelle gibt es keinen Text.</source>
        <translation>Пропущено: «%1» – для этого места нет текста.</translation>
    </message>
    <message>
        <source>gestoppt</source>
        <translation>остановлен</translation>
    </message>
    <message>
        <source>pausiert</source>
        <translation>на паузе</translation>
    </message>
    <message>
        <source>spielt</source>
        <translation>воспроизводится</translation>
    </message>
    <message>
        <source>Medienende: Die Playlist spielt gerade nicht (%1, %2 Einträge) – keine Reaktion. Der Wiederholmodus gilt nur für eine laufende Playlist.</source>
        <translation>Конец медиа: плейлист сейчас не воспроизводится (%1, записей: %2) – реакции нет. Режим повтора действует только для запущенного плейлиста.</translation>
    </message>
    <message>
        <source>Medienende: Wiederholmodus ist AN – Eintrag %1 läuft erneut.</source>
        <translation>Конец медиа: режим повтора ВКЛ – запись %1 воспроизводится снова.</translation>
    </message>
    <message>
        <source>Medienende: Wiederholmodus AUS und automatische Wiedergabe AUS – Eintrag %1 bleibt aktuell.</source>
        <translation>Конец медиа: режим повтора ВЫКЛ и автовоспроизведение ВЫКЛ – элемент %1 остаётся текущим.</translation>
    </message>
    <message>
        <source>Medienende: automatische Wiedergabe – weiter zu Eintrag %1.</source>
        <translation>Конец медиа: автовоспроизведение – далее к записи %1.</translation>
    </message>
    <message>
        <source>Medienende: Listenende erreicht, Playlist-Schleife ist AN – zurück zum ersten Eintrag.</source>
        <translation>Конец медиа: достигнут конец списка, цикл плейлиста ВКЛ – назад к первой записи.</translation>
    </message>
    <message>
        <source>Medienende: Listenende erreicht, Playlist-Schleife ist AUS – gestoppt.</source>
        <translation>Конец медиа: достигнут конец списка, цикл плейлиста ВЫКЛ – остановлено.</translation>
    </message>
    <message>
        <source>Eintrag %1 läuft noch einmal, weil die Wiederholung eingeschaltet ist.</source>
        <translation>Элемент %1 воспроизводится ещё раз, потому что включён повтор.</translation>
    </message>
    <message>
        <source>Eintrag %1 ist zu Ende. Weiter geht es mit ⏭, weil die automatische Wiedergabe ausgeschaltet ist.</source>
        <translation>Элемент %1 закончился. Дальше – кнопкой ⏭, потому что автоматическое воспроизведение выключено.</translation>
    </message>
    <message>
        <source>Weiter: kam mit dem Weiterschalten nach Anzeigedauer zusammen – keine weitere Änderung.</source>
        <translation>Далее: совпало с автоматическим переключением по времени показа – без дальнейших изменений.</translation>
    </message>
    <message>
        <source>Weiter: Listenende erreicht, Playlist-Schleife ist AUS – keine Änderung.</source>
        <translation>Далее: достигнут конец списка, повтор плейлиста ВЫКЛ – без изменений.</translation>
    </message>
    <message>
        <source>Ende der Playlist</source>
        <translation>Конец плейлиста</translation>
    </message>
    <message>
        <source>Zurück: Listenanfang erreicht, Playlist-Schleife ist AUS – keine Änderung.</source>
        <translation>Назад: достигнуто начало списка, цикл плейлиста ВЫКЛ – без изменений.</translation>
    </message>
    <message>
        <source>Anfang der Playlist</source>
        <translation>Начало плейлиста</translation>
    </message>
    <message>
        <source>Weiter: Die Playlist ist zu Ende – keine Änderung.</source>
        <translation>Вперёд: плейлист закончился – без изменений.</translation>
    </message>
    <message>
        <source>Zurück: Die Playlist ist zu Ende – keine Änderung.</source>
        <translation>Назад: плейлист закончился – без изменений.</translation>
    </message>
    <message>
        <source>Die Playlist ist zu Ende. ▶ startet sie wieder von vorn.</source>
        <translation>Плейлист закончился. ▶ запускает его снова с начала.</translation>
    </message>
    <message>
        <source>Die Playlist spielt ab Eintrag %1.</source>
        <translation>Плейлист воспроизводится с элемента %1.</translation>
    </message>
    <message>
        <source>Die Playlist hat keinen Eintrag, der sich zeigen lässt.</source>
        <translation>В плейлисте нет элемента, который можно показать.</translation>
    </message>
    <message>
        <source>Eintrag %1 ist zu Ende, es geht weiter mit Eintrag %2.</source>
        <translation>Элемент %1 закончился, далее элемент %2.</translation>
    </message>
    <message>
        <source>Die Playlist ist zu Ende und beginnt wieder von vorn.</source>
        <translation>Плейлист закончился и начинается сначала.</translation>
    </message>
    <message>
        <source>Die Playlist ist zu Ende, die Wiedergabe ist beendet.</source>
        <translation>Плейлист закончился, воспроизведение завершено.</translation>
    </message>
    <message>
        <source>Wiedergabeprotokoll</source>
        <translation>Журнал воспроизведения</translation>
    </message>
    <message>
        <source>Die Playlist ist angehalten: Eine ganze Runde lang ließ sich kein Eintrag abspielen.</source>
        <translation>Плейлист остановлен: за целый круг не удалось воспроизвести ни одной записи.</translation>
    </message>
    <message>
        <source>Medienende: Eine ganze Runde lang ließ sich kein Eintrag abspielen – gestoppt.</source>
        <translation>Конец медиа: за целый круг не удалось воспроизвести ни одной записи – остановлено.</translation>
    </message>
</context>
<context>
    <name>PlaylistEditorView</name>
    <message>
        <source>Neue Playlist anlegen</source>
        <translation>Создать новый плейлист</translation>
    </message>
    <message>
        <source>Diese Playlist umbenennen</source>
        <translation>Переименовать этот плейлист</translation>
    </message>
    <message>
        <source>Diese Playlist löschen</source>
        <translation>Удалить этот плейлист</translation>
    </message>
    <message>
        <source>Loop (gesamte Playlist wiederholen)</source>
        <translation>Цикл (повторять весь плейлист)</translation>
    </message>
    <message>
        <source>Nur in diesem Zeitfenster abspielen</source>
        <translation>Воспроизводить только в этом интервале времени</translation>
    </message>
    <message>
        <source>Automatisch starten und beenden</source>
        <translation>Запускать и останавливать автоматически</translation>
    </message>
    <message>
        <source>Zeitfenster und Automatik werden nur mit der Playlist gespeichert; auf die Wiedergabe wirken sie in dieser Version nicht.</source>
        <translation>Временное окно и его автоматика только сохраняются вместе с плейлистом; в этой версии они не влияют на воспроизведение.</translation>
    </message>
    <message>
        <source>Automatische Wiedergabe (selbstständig weiterschalten)</source>
        <translation>Автоматическое воспроизведение (переключать самостоятельно)</translation>
    </message>
    <message>
        <source>Gliederung einfügen: Trennlinie oder Platzhalter. Beide werden bei der Wiedergabe übersprungen und zählen nicht zur Gesamtdauer.</source>
        <translation>Вставить строку структуры: разделитель или заполнитель. Оба пропускаются при воспроизведении и не входят в общую длительность.</translation>
    </message>
    <message>
        <source>Trennlinie</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Platzhalter...</source>
        <translation>Заполнитель...</translation>
    </message>
    <message>
        <source>Eigener Hintergrund für diese Playlist. Er übersteuert die globale Einstellung, solange die Playlist geöffnet ist.</source>
        <translation>Собственный фон для этого плейлиста. Он заменяет общую настройку, пока плейлист открыт.</translation>
    </message>
    <message>
        <source>Anzeigedauer hinter dem Namen ein- und ausblenden. Betrifft nur die Liste hier, nicht die Wiedergabe - die Dauer selbst bleibt unverändert.</source>
        <translation>Показать или скрыть длительность показа после названия. Касается только этого списка, а не воспроизведения - сама длительность не меняется.</translation>
    </message>
    <message>
        <source>Playlist als Datei speichern (.lumenviaplaylist) - zum Weitergeben an einen anderen Rechner.</source>
        <translation>Сохранить плейлист в файл (.lumenviaplaylist) - чтобы передать его на другой компьютер.</translation>
    </message>
    <message>
        <source>Playlist aus einer Datei öffnen. Sie wird immer als NEUE Playlist angelegt; eine bestehende wird nie überschrieben.</source>
        <translation>Открыть плейлист из файла. Он всегда создаётся как НОВЫЙ плейлист; существующий никогда не перезаписывается.</translation>
    </message>
    <message>
        <source>Tipps zur Bedienung unter der Liste ein- und ausblenden.</source>
        <translation>Показать или скрыть подсказки по управлению под списком.</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Summe der Anzeigedauern aller abspielbaren Einträge. Trennlinien und Platzhalter zählen nicht mit – sie werden bei der Wiedergabe übersprungen. Einträge mit der Dauer 0 („unbegrenzt anzeigen&quot;) haben keine berechenbare Dauer; dann nennt die Zeile, wie viele es sind und wie lang der Rest ist.</source>
        <translation>Сумма длительностей показа всех воспроизводимых записей. Разделители и заполнители не учитываются – они пропускаются при воспроизведении. Записи с длительностью 0 («показывать без ограничения») не имеют вычислимой длительности; тогда строка называет, сколько их и какова длительность остальных.</translation>
    </message>
    <message>
        <source>Umsch+Pfeil hoch/runter verschiebt den markierten Eintrag um eine Position.</source>
        <translation>Shift+стрелка вверх/вниз перемещает отмеченную запись на одну позицию.</translation>
    </message>
    <message>
        <source>Strg+Pfeil hoch/runter verschiebt ihn ganz an den Anfang bzw. ans Ende.</source>
        <translation>Ctrl+стрелка вверх/вниз перемещает её в самое начало или в самый конец.</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Автовоспроизведение</translation>
    </message>
    <message>
        <source>Gilt für die oben gewählte Playlist.</source>
        <translation>Действует для выбранного выше плейлиста.</translation>
    </message>
    <message>
        <source>von</source>
        <translation>с</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Neue Playlist</source>
        <translation>Новый плейлист</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Playlist umbenennen</source>
        <translation>Переименовать плейлист</translation>
    </message>
    <message>
        <source>Neuer Name:</source>
        <translation>Новое название:</translation>
    </message>
    <message>
        <source>Playlist löschen</source>
        <translation>Удалить плейлист</translation>
    </message>
    <message>
        <source>Playlist &quot;%1&quot; wirklich löschen? Alle Einträge darin gehen verloren.</source>
        <translation>Действительно удалить плейлист &quot;%1&quot;? Все его записи будут потеряны.</translation>
    </message>
    <message>
        <source>Anzeigedauer fehlt</source>
        <translation>Не задана длительность показа</translation>
    </message>
    <message>
        <source>Diese Playlist enthält Bilder, Dokumente oder Bibeltext-Einträge ohne festgelegte Anzeigedauer. Diese werden unbegrenzt angezeigt und halten die automatische Wiedergabe bzw. den Loop an dieser Stelle an.

Rechtsklick auf den jeweiligen Eintrag → &quot;Anzeigedauer ändern...&quot;, um eine Dauer festzulegen.</source>
        <translation>Этот плейлист содержит изображения, документы или записи библейского текста без заданной длительности показа. Они показываются без ограничения и останавливают автоматическое воспроизведение или цикл в этом месте.

Щёлкните правой кнопкой по записи → &quot;Изменить длительность показа...&quot;, чтобы задать длительность.</translation>
    </message>
    <message>
        <source>Keine Playlist</source>
        <translation>Нет плейлиста</translation>
    </message>
    <message>
        <source>Bitte zuerst eine Playlist auswählen.</source>
        <translation>Сначала выберите плейлист.</translation>
    </message>
    <message>
        <source>Eigener Hintergrund</source>
        <translation>Собственный фон</translation>
    </message>
    <message>
        <source>Diese Playlist verwendet den globalen Standardhintergrund.</source>
        <translation>Этот плейлист использует общий стандартный фон.</translation>
    </message>
    <message>
        <source>Diese Playlist hat einen eigenen Hintergrund: %1</source>
        <translation>У этого плейлиста собственный фон: %1</translation>
    </message>
    <message>
        <source>Ein eigener Hintergrund übersteuert die globale Einstellung, solange diese Playlist geöffnet ist. Beim Wechsel zu einer anderen Playlist gilt wieder der globale.</source>
        <translation>Собственный фон заменяет общую настройку, пока этот плейлист открыт. При переходе к другому плейлисту снова действует общий фон.</translation>
    </message>
    <message>
        <source>Bild wählen...</source>
        <translation>Выбрать изображение...</translation>
    </message>
    <message>
        <source>Eigenen entfernen</source>
        <translation>Удалить собственный фон</translation>
    </message>
    <message>
        <source>Hintergrundbild wählen</source>
        <translation>Выбрать фоновое изображение</translation>
    </message>
    <message>
        <source>Bilder und Videos (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mkv *.webm)</source>
        <translation>Изображения и видео (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mkv *.webm)</translation>
    </message>
    <message>
        <source>Keine Playlist vorhanden</source>
        <translation>Плейлиста ещё нет</translation>
    </message>
    <message>
        <source>Es existiert noch keine Playlist. Jetzt automatisch eine neue Playlist mit dem heutigen Datum als Namen anlegen und das Medium dort einfügen?</source>
        <translation>Плейлиста ещё нет. Создать сейчас автоматически новый плейлист с сегодняшней датой в качестве названия и добавить в него медиа?</translation>
    </message>
    <message>
        <source>Bitte zuerst eine Playlist auswählen oder anlegen.</source>
        <translation>Сначала выберите или создайте плейлист.</translation>
    </message>
    <message>
        <source>Platzhalter einfügen</source>
        <translation>Вставить заполнитель</translation>
    </message>
    <message>
        <source>Eintrag umbenennen</source>
        <translation>Переименовать запись</translation>
    </message>
    <message>
        <source>Eigener Name für diesen Eintrag
(leer lassen = wieder „%1&quot; verwenden):</source>
        <translation>Собственное название для этой записи
(оставить пустым = снова использовать «%1»):</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Notiz zu „%1&quot;:</source>
        <translation>Заметка к «%1»:</translation>
    </message>
    <message>
        <source>Umbenennen...</source>
        <translation>Переименовать...</translation>
    </message>
    <message>
        <source>Ursprünglichen Namen wiederherstellen</source>
        <translation>Восстановить исходное название</translation>
    </message>
    <message>
        <source>Notiz hinzufügen...</source>
        <translation>Добавить заметку...</translation>
    </message>
    <message>
        <source>Notiz bearbeiten...</source>
        <translation>Изменить заметку...</translation>
    </message>
    <message>
        <source>Anzeigedauer ändern...</source>
        <translation>Изменить длительность показа...</translation>
    </message>
    <message>
        <source>Beschriftung ändern...</source>
        <translation>Изменить надпись...</translation>
    </message>
    <message>
        <source>Textfarbe</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Aus Playlist entfernen</source>
        <translation>Удалить из плейлиста</translation>
    </message>
    <message>
        <source>Trennlinie einfügen</source>
        <translation>Вставить разделитель</translation>
    </message>
    <message>
        <source>Platzhalter einfügen...</source>
        <translation>Вставить заполнитель...</translation>
    </message>
    <message>
        <source>Anzeigedauer</source>
        <translation>Длительность показа</translation>
    </message>
    <message>
        <source>Sekunden (0 = unbegrenzt anzeigen, bis manuell gestoppt oder zum nächsten Medium gewechselt wird):</source>
        <translation>Секунды (0 = показывать без ограничения, пока не остановлено вручную или не выполнен переход к следующему медиа):</translation>
    </message>
    <message>
        <source>Beschriftung ändern</source>
        <translation>Изменить надпись</translation>
    </message>
    <message>
        <source>Beschriftung:</source>
        <translation>Надпись:</translation>
    </message>
    <message>
        <source>Playlist-Datei (*.lumenviaplaylist)</source>
        <translation>Файл плейлиста (*.lumenviaplaylist)</translation>
    </message>
    <message>
        <source>Keine Playlist ausgewählt</source>
        <translation>Плейлист не выбран</translation>
    </message>
    <message>
        <source>Playlist speichern unter</source>
        <translation>Сохранить плейлист как</translation>
    </message>
    <message>
        <source>Playlist konnte nicht gespeichert werden: %1</source>
        <translation>Не удалось сохранить плейлист: %1</translation>
    </message>
    <message>
        <source>Nicht mitgespeichert</source>
        <translation>Не сохранено</translation>
    </message>
    <message numerus="yes">
        <source>Die Playlist ist gespeichert. %n Eintrag/Einträge sind dabei aber NICHT in die Datei gekommen:

%1

Live-Quellen hängen an der Gerätekennung dieses Rechners, und ein Wettbewerb ohne seine Teams und Punktestände wäre eine leere Rangliste. Beides lässt sich anderswo nicht wiederherstellen — deshalb steht es lieber gar nicht in der Datei, als dort kaputt zu stehen.</source>
        <translation>
            <numerusform>Плейлист сохранён. Однако %n элемент НЕ попал в файл:

%1

Живые источники привязаны к идентификатору устройства этого компьютера, а конкурс без команд и счёта был бы пустой таблицей. Ни то, ни другое нельзя восстановить на другом компьютере — поэтому лучше их в файле не будет вовсе, чем они будут там испорчены.</numerusform>
            <numerusform>Плейлист сохранён. Однако %n элемента НЕ попали в файл:

%1

Живые источники привязаны к идентификатору устройства этого компьютера, а конкурс без команд и счёта был бы пустой таблицей. Ни то, ни другое нельзя восстановить на другом компьютере — поэтому лучше их в файле не будет вовсе, чем они будут там испорчены.</numerusform>
            <numerusform>Плейлист сохранён. Однако %n элементов НЕ попали в файл:

%1

Живые источники привязаны к идентификатору устройства этого компьютера, а конкурс без команд и счёта был бы пустой таблицей. Ни то, ни другое нельзя восстановить на другом компьютере — поэтому лучше их в файле не будет вовсе, чем они будут там испорчены.</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist öffnen</source>
        <translation>Открыть плейлист</translation>
    </message>
    <message>
        <source>Playlist konnte nicht geöffnet werden: %1</source>
        <translation>Не удалось открыть плейлист: %1</translation>
    </message>
    <message>
        <source>Playlist einfügen</source>
        <translation>Вставить плейлист</translation>
    </message>
    <message>
        <source>Die Playlist &quot;%1&quot; wurde abgelegt.</source>
        <translation>Плейлист &quot;%1&quot; перетащен сюда.</translation>
    </message>
    <message>
        <source>Soll ihr Inhalt an die aktuelle Playlist angehängt werden, oder soll sie als eigene, neue Playlist angelegt werden?</source>
        <translation>Добавить его содержимое в конец текущего плейлиста или создать из него отдельный новый плейлист?</translation>
    </message>
    <message>
        <source>An aktuelle anhängen</source>
        <translation>Добавить к текущему</translation>
    </message>
    <message>
        <source>Als neue Playlist</source>
        <translation>Как новый плейлист</translation>
    </message>
    <message>
        <source>&quot;%1&quot; zur Playlist hinzugefügt.</source>
        <translation>«%1» добавлено в плейлист.</translation>
    </message>
    <message>
        <source>%1 Einträge zur Playlist hinzugefügt.</source>
        <translation>В плейлист добавлено элементов: %1.</translation>
    </message>
    <message>
        <source>Playlist gespeichert: %1</source>
        <translation>Плейлист сохранён: %1</translation>
    </message>
    <message>
        <source>Playlist schon vorhanden</source>
        <translation>Плейлист уже существует</translation>
    </message>
    <message>
        <source>Eine Playlist &quot;%1&quot; gibt es hier schon.</source>
        <translation>Плейлист &quot;%1&quot; здесь уже есть.</translation>
    </message>
    <message>
        <source>Soll die vorhandene Playlist geöffnet werden, oder soll der Inhalt der Datei als Kopie &quot;%1&quot; importiert werden?</source>
        <translation>Открыть имеющийся плейлист или импортировать содержимое файла как копию &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Vorhandene öffnen</source>
        <translation>Открыть имеющийся</translation>
    </message>
    <message>
        <source>Als Kopie importieren</source>
        <translation>Импортировать как копию</translation>
    </message>
    <message>
        <source>Noch Einträge ohne Anzeigedauer: Sie halten die automatische Wiedergabe bzw. den Loop an.</source>
        <translation>Остались записи без длительности показа: они останавливают автоматическое воспроизведение или цикл.</translation>
    </message>
    <message>
        <source>Automatische Wiedergabe</source>
        <translation>Автоматическое воспроизведение</translation>
    </message>
    <message>
        <source>Hintergrund der Playlist</source>
        <translation>Фон плейлиста</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Löschen der Playlist „%1“</source>
        <translation>Удаление плейлиста «%1»</translation>
    </message>
    <message>
        <source>Playlist „%1“</source>
        <translation>Плейлист «%1»</translation>
    </message>
    <message>
        <source>Playlist-Eintrag „%1“</source>
        <translation>Элемент плейлиста «%1»</translation>
    </message>
    <message>
        <source>Playlist-Name „%1“</source>
        <translation>Имя плейлиста «%1»</translation>
    </message>
    <message>
        <source>Sichtbarkeit der Tipps</source>
        <translation>Видимость подсказок</translation>
    </message>
    <message>
        <source>Zeitfenster</source>
        <translation>Временное окно</translation>
    </message>
    <message>
        <source>Zuletzt geöffnete Playlist</source>
        <translation>Последний открытый плейлист</translation>
    </message>
    <message>
        <source>„%1“ für die Playlist</source>
        <translation>«%1» для плейлиста</translation>
    </message>
    <message>
        <source>Platzhalter</source>
        <translation>Заполнитель</translation>
    </message>
    <message>
        <source>Playlist-Eintrag</source>
        <translation>Элемент плейлиста</translation>
    </message>
</context>
<context>
    <name>PlaylistFehlendeEintraegeDialog</name>
    <message>
        <source>Nicht auffindbare Playlist-Einträge</source>
        <translation>Ненайденные элементы плейлиста</translation>
    </message>
    <message>
        <source>Diese Einträge konnten beim Öffnen nicht automatisch gefunden werden. Für Dateien kann eine Ersatzdatei gewählt werden - Bibeltext-/Liedtext-einträge benötigen die passende Übersetzung bzw. das passende Liederbuch in dieser Bibliothek und müssen sonst im jeweiligen Modul erneut hinzugefügt werden.</source>
        <translation>Эти элементы не удалось найти автоматически при открытии. Для файлов можно выбрать замену - элементам с текстом Библии или песни нужен соответствующий перевод или сборник песен в этой библиотеке, иначе их нужно заново добавить в соответствующем модуле.</translation>
    </message>
    <message>
        <source>Datei für markierten Eintrag auswählen...</source>
        <translation>Выбрать файл для отмеченного элемента...</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>%1 (%2 - manuell im Modul neu hinzufügen)</source>
        <translation>%1 (%2 - заново добавить вручную в модуле)</translation>
    </message>
    <message>
        <source>%1 (gesucht unter: %2)</source>
        <translation>%1 (искали по пути: %2)</translation>
    </message>
    <message>
        <source>Ersatzdatei für &quot;%1&quot; wählen</source>
        <translation>Выбрать файл-замену для &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Datei konnte nicht verknüpft werden: %1</source>
        <translation>Не удалось связать файл: %1</translation>
    </message>
</context>
<context>
    <name>PlaylistIntegritaetDialog</name>
    <message>
        <source>Playlist geprüft</source>
        <translation>Плейлист проверен</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 von %2 Einträgen dieser Playlist sind nicht abspielbar.&lt;/b&gt;&lt;br&gt;Die Playlist selbst bleibt benutzbar – die betroffenen Einträge werden bei der Wiedergabe übersprungen. Unten steht je Eintrag, was fehlt und was sich tun lässt.</source>
        <translation>&lt;b&gt;%1 из %2 элементов этого плейлиста невозможно воспроизвести.&lt;/b&gt;&lt;br&gt;Сам плейлист остаётся пригодным – затронутые элементы при воспроизведении пропускаются. Ниже для каждого элемента указано, чего не хватает и что можно сделать.</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Поз.</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Erklärung</source>
        <translation>Пояснение</translation>
    </message>
    <message>
        <source>Datei suchen</source>
        <translation>Искать файл</translation>
    </message>
    <message>
        <source>Durchsucht die Ordner der noch auffindbaren Medien. Wird ein Medienordner verschoben, liegen die vermissten Dateien meistens genau dort, wo die übrigen jetzt liegen. Ein Treffer gilt nur, wenn auch die Dateigröße stimmt.</source>
        <translation>Ищет в папках медиафайлов, которые ещё находятся. Если папку с медиа переместили, недостающие файлы обычно лежат там же, где теперь остальные. Совпадение засчитывается, только если совпадает и размер файла.</translation>
    </message>
    <message>
        <source>Datei wählen...</source>
        <translation>Выбрать файл...</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Удалить элемент</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>Файл отсутствует</translation>
    </message>
    <message>
        <source>Datei nicht lesbar</source>
        <translation>Файл не читается</translation>
    </message>
    <message>
        <source>Verweist ins Leere</source>
        <translation>Ссылается в никуда</translation>
    </message>
    <message>
        <source>Kein Inhalt mehr</source>
        <translation>Содержимого больше нет</translation>
    </message>
    <message>
        <source>Vorschaubild fehlt</source>
        <translation>Нет миниатюры</translation>
    </message>
    <message>
        <source>Vorschlag: %1</source>
        <translation>Предложение: %1</translation>
    </message>
    <message>
        <source>„%1&quot; aus der Playlist entfernen?

Das Medium selbst bleibt in der Bibliothek.</source>
        <translation>Удалить «%1» из плейлиста?

Сам медиафайл останется в библиотеке.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Das zugehörige Medium ließ sich nicht ermitteln.</source>
        <translation>Не удалось определить медиафайл этого элемента.</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Keine Suchordner</source>
        <translation>Нет папок для поиска</translation>
    </message>
    <message>
        <source>Es sind keine Ordner bekannt, in denen gesucht werden könnte. Bitte den Pfad von Hand wählen.</source>
        <translation>Неизвестно ни одной папки, в которой можно искать. Пожалуйста, выберите путь вручную.</translation>
    </message>
    <message>
        <source>Nicht gefunden</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>„%1&quot; wurde in den bekannten Medienordnern nicht gefunden - jedenfalls nicht mit der erwarteten Dateigröße.

Bitte den Pfad von Hand wählen.</source>
        <translation>«%1» не найден в известных папках медиа - по крайней мере, с ожидаемым размером файла.

Пожалуйста, выберите путь вручную.</translation>
    </message>
    <message>
        <source>Datei gefunden</source>
        <translation>Файл найден</translation>
    </message>
    <message>
        <source>Gefunden unter:
%1

Größe stimmt mit dem Eintrag überein. Diesen Pfad übernehmen?</source>
        <translation>Найден по пути:
%1

Размер совпадает с элементом. Использовать этот путь?</translation>
    </message>
    <message>
        <source>Mehrere passende Dateien gefunden. Welche soll verwendet werden?</source>
        <translation>Найдено несколько подходящих файлов. Какой использовать?</translation>
    </message>
    <message>
        <source>Entfernen des Playlist-Eintrags</source>
        <translation>Удаление элемента плейлиста</translation>
    </message>
    <message>
        <source>Neuer Dateipfad</source>
        <translation>Новый путь к файлу</translation>
    </message>
</context>
<context>
    <name>PlaylistLogik</name>
    <message>
        <source>Keine abspielbaren Einträge.</source>
        <translation>Нет воспроизводимых элементов.</translation>
    </message>
    <message>
        <source>Nicht alle Medien besitzen eine Dauer – keines der %1 Medien hat eine.</source>
        <translation>Не у всех медиа есть длительность – ни у одного из %1 медиа её нет.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>1 Eintrag</source>
        <translation>1 запись</translation>
    </message>
    <message>
        <source>%1 Einträge</source>
        <translation>записей: %1</translation>
    </message>
    <message>
        <source>Gesamtdauer %1 (%2)</source>
        <translation>Общая длительность %1 (%2)</translation>
    </message>
    <message>
        <source>Nicht alle Medien besitzen eine Dauer – 1 von %1 ergibt %2.</source>
        <translation>Не у всех медиафайлов есть длительность – 1 из %1 даёт %2.</translation>
    </message>
    <message>
        <source>Nicht alle Medien besitzen eine Dauer – %1 von %2 ergeben %3.</source>
        <translation>Не у всех медиафайлов есть длительность – %1 из %2 дают %3.</translation>
    </message>
    <message>
        <source>Das Medium hat keine Dauer.</source>
        <translation>У медиафайла нет длительности.</translation>
    </message>
</context>
<context>
    <name>PlaylistModel</name>
    <message>
        <source>%1 (%2 s)</source>
        <translation>%1 (%2 с)</translation>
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
    <message>
        <source>Dauer im Namen</source>
        <translation>Длительность в названии</translation>
    </message>
    <message>
        <source>Entfernen des Playlist-Eintrags</source>
        <translation>Удаление элемента плейлиста</translation>
    </message>
    <message>
        <source>Reihenfolge der Playlist</source>
        <translation>Порядок плейлиста</translation>
    </message>
</context>
<context>
    <name>PlaylistPruefer</name>
    <message>
        <source>Das Modul „%1“ ist in den Einstellungen ausgeblendet.</source>
        <translation>Модуль «%1» скрыт в настройках.</translation>
    </message>
    <message>
        <source>Der Eintrag verweist auf kein Medium mehr.</source>
        <translation>Элемент больше не ссылается ни на какой медиафайл.</translation>
    </message>
    <message>
        <source>Eintrag aus der Playlist entfernen.</source>
        <translation>Удалите элемент из плейлиста.</translation>
    </message>
    <message>
        <source>Das zugehörige Medium ist nicht mehr in der Bibliothek.</source>
        <translation>Связанный медиафайл больше не находится в библиотеке.</translation>
    </message>
    <message>
        <source>Die Datei liegt nicht mehr unter „%1&quot;.</source>
        <translation>Файл больше не находится по пути «%1».</translation>
    </message>
    <message>
        <source>Datei suchen oder Eintrag entfernen.</source>
        <translation>Найдите файл или удалите элемент.</translation>
    </message>
    <message>
        <source>Die Datei ist vorhanden, lässt sich aber nicht lesen: „%1&quot;.</source>
        <translation>Файл существует, но не читается: «%1».</translation>
    </message>
    <message>
        <source>Zugriffsrechte prüfen oder Datei neu wählen.</source>
        <translation>Проверьте права доступа или выберите файл заново.</translation>
    </message>
    <message>
        <source>Das Vorschaubild fehlt. Die Wiedergabe ist davon nicht betroffen.</source>
        <translation>Миниатюра отсутствует. На воспроизведение это не влияет.</translation>
    </message>
    <message>
        <source>Nichts nötig – oder Bibliothek prüfen lassen.</source>
        <translation>Ничего не требуется – или проверьте библиотеку.</translation>
    </message>
    <message>
        <source>Der Eintrag hat keinen anzeigbaren Inhalt mehr – auf dem Beamer bliebe die Fläche leer.</source>
        <translation>У элемента больше нет отображаемого содержимого – на проекторе осталась бы пустая область.</translation>
    </message>
    <message>
        <source>Eintrag entfernen und aus dem Modul neu einfügen.</source>
        <translation>Удалите элемент и добавьте его заново из модуля.</translation>
    </message>
    <message>
        <source>Die Übersetzung dieses Eintrags wurde gelöscht. Er wartet auf den erneuten Import von „%1“.</source>
        <translation>Перевод этого элемента был удалён. Элемент ожидает повторного импорта «%1».</translation>
    </message>
    <message>
        <source>„%1“ erneut importieren – der Eintrag wird dann automatisch wieder verbunden.</source>
        <translation>Импортируйте «%1» заново – элемент будет автоматически подключён снова.</translation>
    </message>
    <message>
        <source>Der Eintrag ist mit keiner Übersetzung mehr verbunden.</source>
        <translation>Элемент больше не связан ни с одним переводом.</translation>
    </message>
    <message>
        <source>Eintrag entfernen und im Bibel-Modul neu anlegen.</source>
        <translation>Удалите элемент и создайте его заново в модуле Библии.</translation>
    </message>
    <message>
        <source>Die Stelle ist in dieser Übersetzung wegen abweichender Verszählung gesperrt – gezeigt würde nichts statt womöglich der falsche Vers.</source>
        <translation>Это место в данном переводе заблокировано из-за иной нумерации стихов – не будет показано ничего, чтобы не показать неверный стих.</translation>
    </message>
    <message>
        <source>Für diese Stelle eine andere Übersetzung wählen.</source>
        <translation>Выберите для этого места другой перевод.</translation>
    </message>
    <message>
        <source>Ein Eintrag dieser Playlist ist nicht abspielbar.</source>
        <translation>Один элемент этого плейлиста не может быть воспроизведён.</translation>
    </message>
    <message>
        <source>%1 Einträge dieser Playlist sind nicht abspielbar.</source>
        <translation>Элементов этого плейлиста, которые не могут быть воспроизведены: %1.</translation>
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
        <source>Lumenvia ist bereits geöffnet%1, lässt sich von hier aus aber nicht nach vorne holen, weil seine Verbindungsdatei fehlt.

Wechseln Sie über die Taskleiste zum offenen Fenster. Ist keines zu sehen, beenden Sie das laufende Lumenvia und starten Sie es danach erneut.</source>
        <translation>Lumenvia уже открыта%1, но её нельзя вывести на передний план отсюда, потому что отсутствует её файл соединения.

Переключитесь на открытое окно через панель задач. Если окна не видно, завершите запущенную Lumenvia и затем запустите её снова.</translation>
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
        <source> (Prozess %1)</source>
        <translation> (процесс %1)</translation>
    </message>
    <message>
        <source>Lumenvia läuft bereits, antwortet aber nicht.

Vielleicht ist es gerade beschäftigt. Warten Sie einen Moment und starten Sie Lumenvia dann erneut. Bleibt es ohne Antwort, beenden Sie „vesperon.exe“%1 im Task-Manager und starten Sie Lumenvia danach erneut.</source>
        <translation>Lumenvia уже запущена, но не отвечает.

Возможно, она сейчас занята. Подождите немного и запустите Lumenvia снова. Если ответа так и нет, завершите «vesperon.exe»%1 в диспетчере задач и затем снова запустите Lumenvia.</translation>
    </message>
    <message>
        <source>Lumenvia läuft bereits, antwortet aber nicht.

Vielleicht ist es gerade beschäftigt. Warten Sie einen Moment und starten Sie Lumenvia dann erneut. Bleibt es ohne Antwort, beenden Sie den Prozess „lumenvia“%1 in der Systemüberwachung und starten Sie Lumenvia danach erneut.</source>
        <translation>Lumenvia уже запущена, но не отвечает.

Возможно, она сейчас занята. Подождите немного и запустите Lumenvia снова. Если ответа так и нет, завершите процесс «lumenvia»%1 в системном мониторе и затем снова запустите Lumenvia.</translation>
    </message>
    <message>
        <source>%1

Es antwortet kein laufendes Lumenvia. Soll die Sperrdatei entfernt werden? Danach startet Lumenvia normal.</source>
        <translation>%1

Ни одна запущенная Lumenvia не отвечает. Удалить файл блокировки? После этого Lumenvia запустится как обычно.</translation>
    </message>
    <message>
        <source>Sperrdatei entfernen</source>
        <translation>Удалить файл блокировки</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Lumenvia startet nicht, solange die Sperrdatei besteht.

Löschen Sie die Datei
%1
und starten Sie Lumenvia danach erneut.</source>
        <translation>Lumenvia не запустится, пока существует файл блокировки.

Удалите файл
%1
и затем снова запустите Lumenvia.</translation>
    </message>
    <message>
        <source>Die Sperrdatei konnte nicht entfernt werden (%1).

Löschen Sie die Datei
%2
von Hand (unter Umständen mit den Rechten ihres Besitzers) und starten Sie Lumenvia danach erneut.</source>
        <translation>Не удалось удалить файл блокировки (%1).

Удалите файл
%2
вручную (возможно, с правами его владельца) и затем снова запустите Lumenvia.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 wird gerade von einem anderen Programm benutzt und ist gesperrt.

Schließen Sie das andere Programm (etwa ein Datenbankwerkzeug oder eine Sicherungssoftware) und starten Sie Lumenvia danach erneut.</source>
        <translation>База данных %1 сейчас используется другой программой и заблокирована.

Закройте другую программу (например, инструмент для баз данных или программу резервного копирования) и затем снова запустите Lumenvia.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Datenbank (oder sie ist verschlüsselt).

Ersetzen Sie sie durch eine Sicherung aus dem Ordner
%2
oder benennen Sie sie um; Lumenvia legt dann beim nächsten Start eine neue, leere Datenbank an.</source>
        <translation>Файл %1 не является базой данных (или зашифрован).

Замените его резервной копией из папки
%2
или переименуйте его; тогда при следующем запуске Lumenvia создаст новую пустую базу данных.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 ist beschädigt.

Ersetzen Sie sie durch eine Sicherung aus dem Ordner
%2</source>
        <translation>База данных %1 повреждена.

Замените её резервной копией из папки
%2</translation>
    </message>
    <message>
        <source>Die Datenbank %1 ist schreibgeschützt.

Geben Sie die Datei und ihren Ordner zum Schreiben frei und starten Sie Lumenvia danach erneut.</source>
        <translation>База данных %1 защищена от записи.

Разрешите запись в файл и его папку и затем снова запустите Lumenvia.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine vollständige Lumenvia-Datenbank; sie gehört vielleicht zu einem anderen Programm. Lumenvia hat sie nicht verändert.

Ersetzen Sie sie durch eine Sicherung aus dem Ordner
%2
oder benennen Sie sie um; Lumenvia legt dann beim nächsten Start eine neue, leere Datenbank an.</source>
        <translation>Файл %1 не является полной базой данных Lumenvia; возможно, он принадлежит другой программе. Lumenvia его не изменила.

Замените его резервной копией из папки
%2
или переименуйте его; тогда при следующем запуске Lumenvia создаст новую пустую базу данных.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 ließ sich nicht öffnen: Datei oder Ordner sind nicht zugänglich.

Prüfen Sie die Rechte des Datenordners und starten Sie Lumenvia danach erneut.</source>
        <translation>Не удалось открыть базу данных %1: нет доступа к файлу или папке.

Проверьте права на папку данных и затем снова запустите Lumenvia.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 ließ sich nicht öffnen oder nicht auf den Stand dieser Version bringen.

Die genaue Meldung steht im Betriebsprotokoll. Ersetzen Sie die Datei gegebenenfalls durch eine Sicherung aus dem Ordner
%2</source>
        <translation>Не удалось открыть базу данных %1 или обновить её до этой версии.

Точное сообщение записано в журнал работы. При необходимости замените файл резервной копией из папки
%2</translation>
    </message>
    <message>
        <source>Datenbank konnte nicht geöffnet werden:
%1</source>
        <translation>Не удалось открыть базу данных:
%1</translation>
    </message>
    <message>
        <source>Die Datenbank ist beschädigt: %1

Lumenvia benutzt sie trotzdem weiter. Die unbeschädigten Sicherungen mit Ihren Daten bleiben erhalten, solange die Datenbank beschädigt ist. Die Sicherungen liegen im Ordner „sicherungen“:
%2</source>
        <translation>База данных повреждена: %1

Lumenvia всё равно продолжает работать с ней. Неповреждённые резервные копии с вашими данными сохраняются, пока база данных повреждена. Резервные копии находятся в папке «sicherungen»:
%2</translation>
    </message>
    <message>
        <source>Die Datenbank im Datenordner
%1
enthält keine eigenen Daten, die Sicherung „%2“ aber schon.

Lumenvia behält diese Sicherung und fragt bei jedem Start, ob sie zurückgeholt werden soll. Sie liegt im Ordner „sicherungen“:
%3</source>
        <translation>База данных в папке данных
%1
не содержит ваших собственных данных, а резервная копия «%2» содержит.

Lumenvia сохраняет эту резервную копию и при каждом запуске спрашивает, восстановить ли её. Она находится в папке «sicherungen»:
%3</translation>
    </message>
    <message>
        <source>Der Datenordner %1 ist schreibgeschützt.

Geben Sie ihn zum Schreiben frei und starten Sie Lumenvia danach erneut.</source>
        <translation>Папка данных %1 защищена от записи.

Разрешите запись в неё и затем снова запустите Lumenvia.</translation>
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
    <message>
        <source>Ganzer Vers sichtbar</source>
        <translation>Весь стих виден</translation>
    </message>
    <message>
        <source>Stufe 5: nichts mehr sichtbar – nur die Referenz</source>
        <translation>Ступень 5: ничего не видно – только ссылка</translation>
    </message>
    <message>
        <source>Stufe 4: alle Wörter verdeckt, Anfangsbuchstaben bleiben</source>
        <translation>Ступень 4: все слова скрыты, первые буквы остаются</translation>
    </message>
    <message>
        <source>Stufe 4: alle Wörter verdeckt</source>
        <translation>Ступень 4: все слова скрыты</translation>
    </message>
    <message>
        <source>Stufe %1: %2 von %3 Wörtern verdeckt, Anfangsbuchstaben bleiben</source>
        <translation>Ступень %1: скрыто слов: %2 из %3, первые буквы остаются</translation>
    </message>
    <message>
        <source>Stufe %1: %2 von %3 Wörtern verdeckt</source>
        <translation>Ступень %1: скрыто слов: %2 из %3</translation>
    </message>
</context>
<context>
    <name>Oeffnungsworte</name>
    <message>
        <source>Vor diesem Start konnte keine Sicherung der Datenbank angelegt werden.

%1</source>
        <translation>Перед этим запуском не удалось создать резервную копию базы данных.

%1</translation>
    </message>
    <message>
        <source>Neben der Datenbank liegt
%1
Lumenvia kann die Datenbank und diese Datei vor dem Öffnen nicht unverändert in den Ordner für die Sicherungen kopieren: %2

Schaffen Sie dort Platz (oder geben Sie den Ordner zum Schreiben frei) und starten Sie Lumenvia danach erneut. Bis dahin öffnet Lumenvia die Datenbank nicht.</source>
        <translation>Рядом с базой данных лежит
%1
Lumenvia не может перед открытием скопировать базу данных и этот файл без изменений в папку резервных копий: %2

Освободите там место (или разрешите запись в папку) и затем снова запустите Lumenvia. До тех пор Lumenvia не открывает базу данных.</translation>
    </message>
    <message>
        <source>Als Rest eines abgebrochenen Schreibvorgangs angewendet: %1 – die Datenbank und die Datei von vorher liegen im Ordner %2</source>
        <translation>Применено как остаток прерванной записи: %1 – база данных и файл в прежнем виде лежат в папке %2</translation>
    </message>
    <message>
        <source>Neben der Datenbank liegt
%1
(%2). Es gehört nicht zur Datenbank und muss vor dem Öffnen in den Ordner für die Sicherungen beiseitegelegt werden, doch dieser Ordner ist nicht benutzbar. Solange das so ist, öffnet Lumenvia die Datenbank nicht.

%3</source>
        <translation>Рядом с базой данных находится
%1
(%2). Он не относится к базе данных и перед открытием должен быть отложен в папку резервных копий, но эту папку нельзя использовать. Пока это так, Lumenvia не открывает базу данных.

%3</translation>
    </message>
    <message>
        <source>Zur Datenbank gehörend, aber einem anderen Benutzer: %1 – eine eigene Kopie wurde angewendet, das Original liegt im Ordner %2</source>
        <translation>Относится к базе данных, но принадлежит другому пользователю: %1 – применена собственная копия, оригинал лежит в папке %2</translation>
    </message>
    <message>
        <source>Neben der Datenbank lag
%1
Angewendet hätte diese Datei die Datenbank beschädigt oder Teile von ihr verloren. Lumenvia hat sie darum nicht angewendet und beiseitegelegt; sie liegt mit einer unveränderten Kopie der Datenbank im Ordner
%2</source>
        <translation>Рядом с базой данных лежал
%1
Применение этого файла повредило бы базу данных или привело бы к потере её частей. Поэтому Lumenvia не применил его и отложил; он лежит вместе с неизменённой копией базы данных в папке
%2</translation>
    </message>
    <message>
        <source>Neben der Datenbank liegt
%1
(Besitzer: %2). Lumenvia darf diese Datei nicht lesen und kann darum nicht prüfen, ob sie zur Datenbank gehört. Sie kann Änderungen enthalten, die der Datenbank sonst fehlen; darum öffnet Lumenvia die Datenbank nicht und lässt beide unverändert.

Geben Sie die Datei Ihrem Benutzer (%3), zum Beispiel mit
%4
und starten Sie Lumenvia danach erneut.</source>
        <translation>Рядом с базой данных находится
%1
(владелец: %2). Lumenvia не может прочитать этот файл и поэтому не может проверить, относится ли он к базе данных. Он может содержать изменения, которых иначе нет в базе данных; поэтому Lumenvia не открывает базу данных и оставляет оба файла без изменений.

Передайте файл своему пользователю (%3), например командой
%4
и затем снова запустите Lumenvia.</translation>
    </message>
    <message>
        <source>Neben der Datenbank liegt
%1
Es gehört zur Datenbank, aber einem anderen Benutzer, und eine eigene Kopie ließ sich nicht an seine Stelle legen: %2

Schaffen Sie Platz oder geben Sie die Datei Ihrem Benutzer und starten Sie Lumenvia danach erneut. Bis dahin öffnet Lumenvia die Datenbank nicht.</source>
        <translation>Рядом с базой данных находится
%1
Он относится к базе данных, но принадлежит другому пользователю, и собственную копию не удалось положить на его место: %2

Освободите место или передайте файл своему пользователю и затем снова запустите Lumenvia. До тех пор Lumenvia не открывает базу данных.</translation>
    </message>
    <message>
        <source>Nicht zur Datenbank gehörend und beiseitegelegt: %1 – jetzt im Ordner %2</source>
        <translation>Не относится к базе данных и отложено: %1 – теперь в папке %2</translation>
    </message>
    <message>
        <source>Neben der Datenbank liegt
%1
(%2). Es gehört nicht zur Datenbank und ließ sich nicht beiseitelegen.

Verschieben oder löschen Sie es (unter Umständen mit den Rechten seines Besitzers) und starten Sie Lumenvia danach erneut. Solange es dort liegt, öffnet Lumenvia die Datenbank nicht, damit nichts davon in sie gelangt.</source>
        <translation>Рядом с базой данных находится
%1
(%2). Он не относится к базе данных, и его не удалось отложить в сторону.

Переместите или удалите его (возможно, с правами его владельца) и затем снова запустите Lumenvia. Пока он там лежит, Lumenvia не открывает базу данных, чтобы ничего из него в неё не попало.</translation>
    </message>
    <message>
        <source>Geprüfte Sicherung zurückholen</source>
        <translation>Восстановить проверенную копию</translation>
    </message>
    <message>
        <source>Die neueste Sicherung, die die vollständige Prüfung bestanden hat, ist „%1“ vom %2. Lumenvia kann auch sie zurückholen; Änderungen nach dem %2 fehlen in ihr.</source>
        <translation>Самая новая резервная копия, прошедшая полную проверку, — «%1» от %2. Lumenvia может восстановить и её; изменений после %2 в ней нет.</translation>
    </message>
    <message>
        <source>Die beschädigte Datenbank bleibt erhalten; sie kann Änderungen enthalten, die in keiner Sicherung stehen.</source>
        <translation>Повреждённая база данных сохраняется; в ней могут быть изменения, которых нет ни в одной резервной копии.</translation>
    </message>
    <message>
        <source>– Der Anfang der Datei (ihr Verzeichnis der Tabellen) war zerstört; Lumenvia hat die Tabellen auf den lesbaren Seiten gefunden.</source>
        <translation>– Начало файла (его каталог таблиц) было разрушено; Lumenvia нашла таблицы на читаемых страницах.</translation>
    </message>
    <message>
        <source>– %1 steht nicht %2, sondern liegt beiseite im Fundbüro der Kopie.</source>
        <translation>– %1 отсутствует %2 — хранится отдельно в бюро находок копии.</translation>
    </message>
    <message numerus="yes">
        <source>– %1 stehen nicht %2, sondern liegen beiseite im Fundbüro der Kopie.</source>
        <translation>
            <numerusform>– %1 отсутствует %2 — хранится отдельно в бюро находок копии.</numerusform>
            <numerusform>– %1 отсутствуют %2 — хранятся отдельно в бюро находок копии.</numerusform>
            <numerusform>– %1 отсутствуют %2 — хранятся отдельно в бюро находок копии.</numerusform>
        </translation>
    </message>
    <message>
        <source>– %1 kam aus der Sicherung „%2“ vom %3, nicht aus der beschädigten Datenbank.</source>
        <translation>– %1 — из резервной копии «%2» от %3, а не из повреждённой базы данных.</translation>
    </message>
    <message numerus="yes">
        <source>– %1 kamen aus der Sicherung „%2“ vom %3, nicht aus der beschädigten Datenbank.</source>
        <translation>
            <numerusform>– %1 — взяты из резервной копии «%2» от %3, а не из повреждённой базы данных.</numerusform>
            <numerusform>– %1 — взяты из резервной копии «%2» от %3, а не из повреждённой базы данных.</numerusform>
            <numerusform>– %1 — взяты из резервной копии «%2» от %3, а не из повреждённой базы данных.</numerusform>
        </translation>
    </message>
    <message>
        <source>– Was %1 stand und sich weder in der beschädigten Datenbank noch in einer Sicherung lesen ließ, fehlt in der Kopie.</source>
        <translation>– То, что было %1 и не читается ни в повреждённой базе данных, ни в одной резервной копии, в копии отсутствует.</translation>
    </message>
    <message>
        <source>– Was %1 nach der letzten Sicherung hinzukam oder geändert wurde, kann in der Kopie fehlen: Teile davon waren in der beschädigten Datenbank nicht lesbar.</source>
        <translation>– То, что было добавлено или изменено %1 после последней резервной копии, может отсутствовать в копии: часть этого не читалась в повреждённой базе данных.</translation>
    </message>
    <message>
        <source>– Was %1 nach der Sicherung „%2“ vom %3 hinzukam oder geändert wurde, kann in der Kopie fehlen: Teile davon waren in der beschädigten Datenbank nicht lesbar.</source>
        <translation>– То, что было добавлено или изменено %1 после резервной копии «%2» от %3, может отсутствовать в копии: часть этого не читалась в повреждённой базе данных.</translation>
    </message>
    <message>
        <source>– Im Fundbüro der Kopie liegen außerdem Daten, die Lumenvia keiner Liste sicher zuordnen konnte: %1.</source>
        <translation>– В бюро находок копии также хранятся данные, которые Lumenvia не смогла с уверенностью отнести ни к одному списку: %1.</translation>
    </message>
    <message>
        <source>– Nach der vollständigen Prüfung kam ein Datensatz aus den Sicherungen, nicht aus der beschädigten Datenbank.</source>
        <translation>– После полной проверки одна запись взята из резервных копий, а не из повреждённой базы данных.</translation>
    </message>
    <message numerus="yes">
        <source>– Nach der vollständigen Prüfung kamen %n Datensätze aus den Sicherungen, nicht aus der beschädigten Datenbank.</source>
        <translation>
            <numerusform>– После полной проверки %n запись взята из резервных копий, а не из повреждённой базы данных.</numerusform>
            <numerusform>– После полной проверки %n записи взяты из резервных копий, а не из повреждённой базы данных.</numerusform>
            <numerusform>– После полной проверки %n записей взяты из резервных копий, а не из повреждённой базы данных.</numerusform>
        </translation>
    </message>
    <message>
        <source>– Nach der vollständigen Prüfung fehlt in der Kopie ein Datensatz, den keine Sicherung enthält.</source>
        <translation>– После полной проверки в копии отсутствует одна запись, которой нет ни в одной резервной копии.</translation>
    </message>
    <message numerus="yes">
        <source>– Nach der vollständigen Prüfung fehlen in der Kopie %n Datensätze, die keine Sicherung enthält.</source>
        <translation>
            <numerusform>– После полной проверки в копии отсутствует %n запись, которой нет ни в одной резервной копии.</numerusform>
            <numerusform>– После полной проверки в копии отсутствуют %n записи, которых нет ни в одной резервной копии.</numerusform>
            <numerusform>– После полной проверки в копии отсутствуют %n записей, которых нет ни в одной резервной копии.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lumenvia hat beim Start aus den lesbaren Daten eine Kopie „%1“ angelegt, die SQLites Prüfungen besteht. Sie weicht aber von der Datenbank vor dem Schaden ab:</source>
        <translation>При этом запуске Lumenvia создала из читаемых данных копию «%1», которая проходит проверки SQLite. Однако она отличается от базы данных до повреждения:</translation>
    </message>
    <message>
        <source>Lumenvia hat versucht, aus den lesbaren Daten eine unbeschädigte Kopie anzulegen; das ist nicht gelungen.</source>
        <translation>Lumenvia попыталась создать неповреждённую копию из читаемых данных; это не удалось.</translation>
    </message>
    <message>
        <source>Im Ordner für temporäre Dateien ließ sich keine Arbeitsdatei anlegen (der Ordner fehlt, ist nicht beschreibbar oder voll):
%1

Sorgen Sie dort für Platz und Schreibrechte und starten Sie Lumenvia danach erneut. Die genaue Meldung steht im Betriebsprotokoll.</source>
        <translation>В папке для временных файлов не удалось создать рабочий файл (папка отсутствует, недоступна для записи или переполнена):
%1

Освободите там место и разрешите запись, затем снова запустите Lumenvia. Точное сообщение находится в рабочем журнале.</translation>
    </message>
    <message>
        <source>Sicherung zurückholen</source>
        <translation>Восстановить резервную копию</translation>
    </message>
    <message>
        <source>Beschädigte Datenbank weiter benutzen</source>
        <translation>Продолжить работу с повреждённой базой</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Der Anfang der Datei ist zerstört; SQLite erkennt sie nicht mehr als Datenbank.</source>
        <translation>Начало файла разрушено; SQLite больше не распознаёт его как базу данных.</translation>
    </message>
    <message>
        <source>Die Datei enthält nicht mehr die Daten von Lumenvia, sondern die eines anderen Programms.</source>
        <translation>Файл содержит уже не данные Lumenvia, а данные другой программы.</translation>
    </message>
    <message>
        <source>Ein Suchverzeichnis (Index) passt nicht mehr zu den gespeicherten Daten.</source>
        <translation>Поисковый индекс больше не соответствует сохранённым данным.</translation>
    </message>
    <message>
        <source>Ein Teil der Datei ist zerstört.</source>
        <translation>Часть файла разрушена.</translation>
    </message>
    <message>
        <source>SQLite hat bei der Prüfung der Datei Fehler gefunden.</source>
        <translation>SQLite обнаружил ошибки при проверке файла.</translation>
    </message>
    <message>
        <source>Die Datenbank ist beschädigt: %1</source>
        <translation>База данных повреждена: %1</translation>
    </message>
    <message>
        <source>Die Datenbank ist beschädigt und lässt sich nicht öffnen: %1</source>
        <translation>База данных повреждена и не открывается: %1</translation>
    </message>
    <message>
        <source>Die Datenbank enthält keine eigenen Daten, die Sicherung „%1“ aber schon.</source>
        <translation>В базе данных нет ваших собственных данных, а в резервной копии «%1» они есть.</translation>
    </message>
    <message>
        <source>Bei einem früheren Start enthielt die Datenbank keine eigenen Daten, die Sicherung „%1“ aber schon. Die Frage, ob sie zurückgeholt werden soll, ist noch offen.</source>
        <translation>При одном из прежних запусков в базе данных не было ваших собственных данных, а в резервной копии «%1» они были. Вопрос о её восстановлении ещё не решён.</translation>
    </message>
    <message>
        <source>Lumenvia hat beim Start aus den lesbaren Daten eine unbeschädigte Kopie „%1“ angelegt. Sie enthält alles bis zu diesem Start.</source>
        <translation>При этом запуске Lumenvia создала из читаемых данных неповреждённую копию «%1». Она содержит всё до этого запуска.</translation>
    </message>
    <message>
        <source>Die neueste unbeschädigte Sicherung mit Ihren Daten ist „%1“ vom %2. Änderungen nach dem %2 fehlen in dieser Sicherung.</source>
        <translation>Самая новая неповреждённая резервная копия с вашими данными — «%1» от %2. Изменений после %2 в этой копии нет.</translation>
    </message>
    <message>
        <source>Lumenvia kann sie zurückholen: Die jetzige Datenbank wird mit ihren Begleitdateien beiseitegelegt und die Sicherung an ihre Stelle gesetzt.</source>
        <translation>Lumenvia может восстановить её: текущая база данных вместе с сопутствующими файлами откладывается в сторону, а резервная копия занимает её место.</translation>
    </message>
    <message>
        <source>Die unbeschädigte Sicherung mit Ihren Daten ist „%1“. Ihr Name nennt den %2, eine Zeit in der Zukunft: Die Uhr des Rechners ging vor, als sie angelegt wurde. Änderungen nach ihrem Anlegen fehlen in dieser Sicherung.</source>
        <translation>Неповреждённая резервная копия с вашими данными — «%1». В её имени указано %2, время в будущем: часы компьютера спешили, когда она создавалась. Изменений, сделанных после её создания, в этой копии нет.</translation>
    </message>
    <message>
        <source>Lumenvia kann sie zurückholen: Die jetzige Datenbank wird mit ihren Begleitdateien als „%1“ im Datenordner beiseitegelegt und die Sicherung an ihre Stelle gesetzt.</source>
        <translation>Lumenvia может восстановить её: текущая база данных вместе с сопутствующими файлами откладывается в сторону как «%1» в папке данных, а резервная копия занимает её место.</translation>
    </message>
    <message>
        <source>Sonst beenden Sie Lumenvia.</source>
        <translation>Иначе завершите Lumenvia.</translation>
    </message>
    <message>
        <source>Sie können die jetzige Datenbank auch weiter benutzen oder Lumenvia beenden. Bis Sie sich entscheiden, behält Lumenvia die Sicherung.</source>
        <translation>Вы также можете продолжить работу с текущей базой данных или завершить Lumenvia. Пока вы не решите, Lumenvia сохраняет резервную копию.</translation>
    </message>
    <message>
        <source>Die Datenbank liegt im Datenordner:
%1
Die Sicherungen liegen im Ordner:
%2</source>
        <translation>База данных находится в папке данных:
%1
Резервные копии находятся в папке:
%2</translation>
    </message>
    <message>
        <source>Leere Datenbank weiter benutzen</source>
        <translation>Продолжить работу с пустой базой</translation>
    </message>
    <message>
        <source>Jetzige Datenbank weiter benutzen</source>
        <translation>Продолжить работу с текущей базой</translation>
    </message>
    <message>
        <source>Die Sicherung „%1“ konnte nicht zurückgeholt werden.</source>
        <translation>Не удалось восстановить резервную копию «%1».</translation>
    </message>
    <message>
        <source>Die genaue Meldung steht im Betriebsprotokoll.</source>
        <translation>Точное сообщение находится в рабочем журнале.</translation>
    </message>
    <message>
        <source>Die Datenbank liegt unverändert an ihrem Platz:
%1
Die genaue Meldung steht im Betriebsprotokoll.</source>
        <translation>База данных осталась на месте без изменений:
%1
Точное сообщение находится в рабочем журнале.</translation>
    </message>
    <message>
        <source>Eine unterbrochene Rückholung ließ sich nicht abschließen. Die genaue Meldung steht im Betriebsprotokoll.</source>
        <translation>Не удалось завершить прерванное восстановление. Точное сообщение находится в рабочем журнале.</translation>
    </message>
    <message>
        <source>Die Datenbank ließ sich nicht ganz an ihren Platz zurücklegen. Sie liegt jetzt (mit ihren Begleitdateien, Endungen „-journal“, „-wal“ und „-shm“) unter
%1

Lumenvia legt sie beim nächsten Start zurück und fragt dann erneut. Gelingt das nicht, beenden Sie Lumenvia und benennen Sie die Datei (und ihre Begleitdateien) im Ordner
%2
in „%3“ um.</source>
        <translation>Не удалось полностью вернуть базу данных на её место. Сейчас она (вместе с сопутствующими файлами с окончаниями «-journal», «-wal» и «-shm») находится здесь:
%1

Lumenvia вернёт её на место при следующем запуске и снова задаст вопрос. Если это не удастся, завершите Lumenvia и переименуйте файл (и его сопутствующие файлы) в папке
%2
в «%3».</translation>
    </message>
    <message>
        <source>Der neueste unbeschädigte Stand ist die Rohkopie vom %1, die Lumenvia vor dem Öffnen der Datenbank angelegt hat. Sie enthält alles bis zu jenem Start.</source>
        <translation>Самое новое неповреждённое состояние — необработанная копия от %1, которую Lumenvia создала перед открытием базы данных. Она содержит всё до того запуска.</translation>
    </message>
    <message>
        <source>Neben der Datenbank lagen Begleitdateien („-wal“, „-shm“ oder „-journal“). Die Datenbank und diese Begleitdateien, wie sie vor dem Öffnen lagen, liegen im Ordner:
%1</source>
        <translation>Рядом с базой данных лежали сопутствующие файлы («-wal», «-shm» или «-journal»). База данных и эти файлы в том виде, в каком они были до открытия, лежат в папке:
%1</translation>
    </message>
    <message>
        <source>Im Ordner für die Sicherungen liegen Sicherungen, deren Namen eine Zeit in der Zukunft tragen:
%1

Die Uhr des Rechners zeigte, als sie angelegt wurden, eine spätere Zeit als jetzt: Entweder ging sie damals vor, oder sie wurde seitdem zurückgestellt. Lumenvia ordnet die Sicherungen nach der Zahl der Starts, nicht nach der Uhr, und löscht deshalb keine zu früh. Prüfen Sie Datum und Uhrzeit des Rechners.

Der Ordner:
%2</source>
        <translation>В папке резервных копий есть копии, в именах которых указано время в будущем:
%1

Когда они создавались, часы компьютера показывали более позднее время, чем сейчас: либо они тогда спешили, либо с тех пор их перевели назад. Lumenvia упорядочивает резервные копии по числу запусков, а не по часам, поэтому ни одна не удаляется слишком рано. Проверьте дату и время компьютера.

Папка:
%2</translation>
    </message>
    <message>
        <source>In den Ordner für die Sicherungen lässt sich nicht schreiben:
%1

Geben Sie ihn zum Schreiben frei (er muss Ihrem Benutzer gehören) und starten Sie Lumenvia danach erneut.</source>
        <translation>В папку резервных копий невозможно записать:
%1

Разрешите запись в неё (она должна принадлежать вашему пользователю) и затем снова запустите Lumenvia.</translation>
    </message>
    <message>
        <source>Der Ordner für die Sicherungen ließ sich nicht anlegen:
%1

Prüfen Sie die Rechte des Datenordners und starten Sie Lumenvia danach erneut.</source>
        <translation>Не удалось создать папку резервных копий:
%1

Проверьте права доступа к папке данных и затем снова запустите Lumenvia.</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners für die Sicherungen liegt eine Datei oder Verknüpfung:
%1

Benennen Sie sie um oder verschieben Sie sie; Lumenvia legt den Ordner beim nächsten Start selbst an.</source>
        <translation>На месте папки резервных копий находится файл или ссылка:
%1

Переименуйте или переместите его; Lumenvia сама создаст папку при следующем запуске.</translation>
    </message>
    <message>
        <source>gehört zu einer anderen Kopie der Datenbank oder zu einer anderen Datenbank</source>
        <translation>относится к другой копии базы данных или к другой базе данных</translation>
    </message>
    <message>
        <source>angewendet ergäbe sie eine schlechtere Datenbank als ohne sie</source>
        <translation>после применения база данных стала бы хуже, чем без него</translation>
    </message>
    <message>
        <source>nennt eine weitere Datei, die SQLite löschen würde</source>
        <translation>указывает на другой файл, который SQLite удалил бы</translation>
    </message>
    <message>
        <source>eine Verknüpfung</source>
        <translation>ссылка</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>gehört einem anderen Benutzer</source>
        <translation>принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>größer, als eine Begleitdatei dieser Datenbank sein kann</source>
        <translation>больше, чем может быть сопутствующий файл этой базы данных</translation>
    </message>
    <message>
        <source>neben ihr liegt keine Datenbank</source>
        <translation>рядом с ним нет базы данных</translation>
    </message>
    <message>
        <source>gehört zur beiseitegelegten „-wal“-Datei</source>
        <translation>относится к отложенному файлу «-wal»</translation>
    </message>
    <message>
        <source>Lumenvia darf sie nicht lesen</source>
        <translation>Lumenvia не может его прочитать</translation>
    </message>
    <message>
        <source>– Vermutlich von Ihnen gelöscht (nur eine Sicherung enthielt sie noch), darum im Fundbüro und nicht %1: %2.</source>
        <translation>– Вероятно, удалено вами (было только в резервной копии), поэтому в бюро находок, а не %1: %2.</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>– Es kann fehlen, was zuletzt %1 hinzukam oder geändert wurde.</source>
        <translation>– Может отсутствовать то, что недавно было добавлено или изменено %1.</translation>
    </message>
    <message>
        <source>– Mehr als die beschädigte Datei enthält sie aus Sicherungen: %1.</source>
        <translation>– Сверх повреждённого файла она содержит из резервных копий: %1.</translation>
    </message>
    <message>
        <source>– Im Fundbüro, vermutlich von Ihnen gelöscht: %1.</source>
        <translation>– В бюро находок, вероятно удалено вами: %1.</translation>
    </message>
    <message>
        <source>– Im Fundbüro, weil Lumenvia sie nicht sicher zuordnen konnte: %1.</source>
        <translation>– В бюро находок, так как Lumenvia не смогла с уверенностью отнести к месту: %1.</translation>
    </message>
    <message>
        <source>Gerettete Kopie verwenden</source>
        <translation>Использовать спасённую копию</translation>
    </message>
    <message>
        <source>Rohkopie zurückholen</source>
        <translation>Восстановить необработанную копию</translation>
    </message>
    <message>
        <source>Im Fundbüro liegt, was Lumenvia nicht sicher zuordnen konnte oder wovon es nicht sicher sagen konnte, ob es gelöscht worden war. „%1“ zeigt es jetzt; nach dem Start finden Sie es unter Werkzeuge → Fundbüro und können jeden Eintrag zurücklegen, exportieren oder verwerfen.</source>
        <translation>В бюро находок хранится то, что Lumenvia не смогла с уверенностью отнести к месту, или то, о чём она не смогла с уверенностью сказать, было ли это удалено. «%1» показывает его сейчас; после запуска оно находится в меню Инструменты → Бюро находок, где каждую запись можно вернуть, экспортировать или удалить.</translation>
    </message>
    <message>
        <source>Fundbüro ansehen…</source>
        <translation>Открыть бюро находок…</translation>
    </message>
    <message>
        <source>Lumenvia konnte nicht erproben, was sie bewirkt: Für eine Probekopie fehlte ein benutzbarer Ordner für temporäre Dateien oder Platz; die Datenbank blieb unverändert</source>
        <translation>Lumenvia не смогла проверить, что она сделает: для пробной копии не нашлось пригодной папки для временных файлов или места; база данных осталась без изменений</translation>
    </message>
</context>
<context>
    <name>Selbstueberwachung</name>
    <message>
        <source>Hinweis zur Selbstüberwachung: Der Speicherverbrauch ist seit dem Start um %1 % gestiegen (von %2 MB auf %3 MB). Das kann eine harmlose Ursache haben – etwa eine große geladene Playlist. Bitte melden Sie es trotzdem, zusammen mit der Laufzeit.</source>
        <translation>Уведомление самоконтроля: потребление памяти с момента запуска выросло на %1 % (с %2 МБ до %3 МБ). Причина может быть безобидной – например, большой загруженный плейлист. Пожалуйста, всё равно сообщите об этом вместе со временем работы.</translation>
    </message>
    <message>
        <source>Laufprotokoll</source>
        <translation>Журнал запусков</translation>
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
    <name>Speicherplatz</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr. Bitte Speicherplatz freigeben (nicht mehr benötigte Dateien löschen oder auf einen anderen Datenträger verschieben) und erneut versuchen.</source>
        <translation>На диске не осталось свободного места. Освободите место (удалите ненужные файлы или перенесите их на другой диск) и повторите попытку.</translation>
    </message>
    <message>
        <source>%1

Voll ist der Datenträger mit dem Ordner:
%2</source>
        <translation>%1

Заполнен диск с папкой:
%2</translation>
    </message>
</context>
<context>
    <name>Stellenleser</name>
    <message>
        <source>Bitte eine Stelle eingeben, z. B. „Joh 3,16“.</source>
        <translation>Введите место Писания, например «От Иоан 3,16».</translation>
    </message>
    <message>
        <source>Die Stelle ist nicht verständlich. Beispiele: „Joh 3,16“, „Joh 3,16-18“, „Ps 23“.</source>
        <translation>Место Писания не распознано. Примеры: «От Иоан 3,16», «От Иоан 3,16-18», «Пс 23».</translation>
    </message>
    <message>
        <source>Das Buch „%1“ gibt es in dieser Bibel nicht.</source>
        <translation>В этой Библии нет книги «%1».</translation>
    </message>
    <message>
        <source>Die Kapitelangabe ist ungültig.</source>
        <translation>Неверный номер главы.</translation>
    </message>
    <message>
        <source>Das Ende des Bereichs liegt vor seinem Anfang.</source>
        <translation>Конец диапазона стоит перед его началом.</translation>
    </message>
    <message>
        <source>Ein Bereich beginnt mit einem Vers, z. B. „Ps 23,1-24,3“.</source>
        <translation>Диапазон начинается со стиха, например «Пс 23,1-24,3».</translation>
    </message>
    <message>
        <source>Die Versangabe ist ungültig.</source>
        <translation>Неверный номер стиха.</translation>
    </message>
</context>
<context>
    <name>Stellvertreter</name>
    <message>
        <source>Liederbuch %1 – Name nicht mehr lesbar</source>
        <translation>Сборник %1 – название больше не читается</translation>
    </message>
    <message>
        <source>Lied %1 – Titel nicht mehr lesbar</source>
        <translation>Песня %1 – название больше не читается</translation>
    </message>
    <message>
        <source>Schlagwort %1 – Name nicht mehr lesbar</source>
        <translation>Ключевое слово %1 – название больше не читается</translation>
    </message>
    <message>
        <source>Übersetzung %1 – Name nicht mehr lesbar</source>
        <translation>Перевод %1 – название больше не читается</translation>
    </message>
    <message>
        <source>Buch %1 – Name nicht mehr lesbar</source>
        <translation>Книга %1 – название больше не читается</translation>
    </message>
    <message>
        <source>Playlist %1 – Name nicht mehr lesbar</source>
        <translation>Плейлист %1 – название больше не читается</translation>
    </message>
    <message>
        <source>Medium %1 – Titel nicht mehr lesbar</source>
        <translation>Медиафайл %1 – название больше не читается</translation>
    </message>
    <message>
        <source>Ordner %1 – Name nicht mehr lesbar</source>
        <translation>Папка %1 – название больше не читается</translation>
    </message>
    <message>
        <source>Vermeldung %1 – Titel nicht mehr lesbar</source>
        <translation>Объявление %1 – заголовок больше не читается</translation>
    </message>
    <message>
        <source>Eintrag %1 – Name nicht mehr lesbar</source>
        <translation>Запись %1 – название больше не читается</translation>
    </message>
</context>
<context>
    <name>Tabellenbereich</name>
    <message>
        <source>Tabelle „%1“</source>
        <translation>таблица «%1»</translation>
    </message>
    <message>
        <source>Bibeltexte</source>
        <translation>Тексты Библии</translation>
    </message>
    <message>
        <source>Bibelstellen</source>
        <translation>Места Писания</translation>
    </message>
    <message>
        <source>Merkvers-Sammlungen</source>
        <translation>Собрания стихов для заучивания</translation>
    </message>
    <message>
        <source>Liederbücher und Lieder</source>
        <translation>Песенники и песни</translation>
    </message>
    <message>
        <source>Vermeldungen</source>
        <translation>Объявления</translation>
    </message>
    <message>
        <source>Termine</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Live-Quellen</source>
        <translation>Живые источники</translation>
    </message>
    <message>
        <source>Medienbibliothek</source>
        <translation>Медиатека</translation>
    </message>
    <message>
        <source>Schlagwörter</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Плейлисты</translation>
    </message>
    <message>
        <source>Zeiteinträge</source>
        <translation>Записи времени</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Wiedergabe- und Laufprotokoll</source>
        <translation>Журнал показов и запусков</translation>
    </message>
    <message>
        <source>Wettbewerbe</source>
        <translation>Соревнования</translation>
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
        <translation>Эфир (включить вывод)</translation>
    </message>
    <message>
        <source>UNLUVO (Anzeige freigeben)</source>
        <translation>Снять (освободить вывод)</translation>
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
        <translation>Файл содержит нечитаемые символы; он не перезаписывается.</translation>
    </message>
</context>
<context>
    <name>UeberDialog</name>
    <message>
        <source>Über Lumenvia</source>
        <translation>О программе Lumenvia</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Verwaltet Bilder, Videos, Musik, Dokumente, Bibelverse, Liedtexte und Vermeldungen an einem Ort und zeigt sie kontrolliert auf einem Beamer oder externen Bildschirm an – ohne dass das Publikum jemals eine Bedienoberfläche zu sehen bekommt.</source>
        <translation>Хранит изображения, видео, музыку, документы, библейские стихи, тексты песен и объявления в одном месте и показывает их под контролем на проекторе или внешнем экране – так, что зрители никогда не видят интерфейс управления.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Verwendete Technologien:&lt;/b&gt;&lt;br&gt;Qt 6, SQLite, Zefania XML Bible Markup Language</source>
        <translation>&lt;b&gt;Используемые технологии:&lt;/b&gt;&lt;br&gt;Qt 6, SQLite, Zefania XML Bible Markup Language</translation>
    </message>
    <message>
        <source>&lt;b&gt;Support:&lt;/b&gt;&lt;br&gt;Bei Fragen zur Bedienung siehe Bedienungsanleitung (Menü Hilfe) oder wenden Sie sich an die technisch verantwortliche Person Ihrer Einrichtung.</source>
        <translation>&lt;b&gt;Поддержка:&lt;/b&gt;&lt;br&gt;По вопросам работы с программой см. руководство пользователя (меню «Справка») или обратитесь к ответственному за технику в вашей организации.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>VermeldungEditorDialog</name>
    <message>
        <source>Neue Vermeldung</source>
        <translation>Новое объявление</translation>
    </message>
    <message>
        <source>Vermeldung bearbeiten</source>
        <translation>Редактировать объявление</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Заголовок:</translation>
    </message>
    <message>
        <source>Freitext der Vermeldung...</source>
        <translation>Текст объявления...</translation>
    </message>
    <message>
        <source>Vorschau (wie auf dem Beamer):</source>
        <translation>Предпросмотр (как на проекторе):</translation>
    </message>
    <message>
        <source>Titel fehlt</source>
        <translation>Нет заголовка</translation>
    </message>
    <message>
        <source>Bitte einen Titel für die Vermeldung angeben.</source>
        <translation>Укажите заголовок объявления.</translation>
    </message>
    <message>
        <source>Text fehlt</source>
        <translation>Нет текста</translation>
    </message>
    <message>
        <source>Bitte einen Text für die Vermeldung angeben.</source>
        <translation>Укажите текст объявления.</translation>
    </message>
    <message>
        <source>Vermeldung „%1“</source>
        <translation>Объявление «%1»</translation>
    </message>
</context>
<context>
    <name>VermeldungNavigatorView</name>
    <message>
        <source>Neu...</source>
        <translation>Создать...</translation>
    </message>
    <message>
        <source>Bearbeiten... (%1)</source>
        <translation>Изменить... (%1)</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Vermeldungen</source>
        <translation>Объявления</translation>
    </message>
    <message>
        <source>Vermeldung (Doppelklick zeigt live):</source>
        <translation>Объявление (двойной щелчок показывает в эфире):</translation>
    </message>
    <message>
        <source>Vermeldung löschen</source>
        <translation>Удалить объявление</translation>
    </message>
    <message>
        <source>Diese Vermeldung wirklich löschen?</source>
        <translation>Действительно удалить это объявление?</translation>
    </message>
    <message>
        <source>Löschen der Vermeldung „%1“</source>
        <translation>Удаление объявления «%1»</translation>
    </message>
    <message>
        <source>„%1“ für die Playlist</source>
        <translation>«%1» для плейлиста</translation>
    </message>
</context>
<context>
    <name>VermeldungVorschau</name>
    <message>
        <source>So erscheint die Vermeldung auf dem Beamer – mit den aktuellen Einstellungen, verkleinert.</source>
        <translation>Так объявление будет выглядеть на проекторе – с текущими настройками, в уменьшенном виде.</translation>
    </message>
    <message>
        <source>Keine Vermeldung gewählt</source>
        <translation>Объявление не выбрано</translation>
    </message>
    <message>
        <source>Vorschau %1 × %2 – Schrift %3 px</source>
        <translation>Предпросмотр %1 × %2 – шрифт %3 px</translation>
    </message>
    <message>
        <source>Text gekürzt – %1 Zeichen passen nicht</source>
        <translation>Текст сокращён – не помещается символов: %1</translation>
    </message>
</context>
<context>
    <name>Versifikation</name>
    <message>
        <source>Joel hat 3 Kapitel statt 4</source>
        <translation>В книге Иоиля 3 главы вместо 4</translation>
    </message>
    <message>
        <source>Maleachi hat ein 4. Kapitel</source>
        <translation>В книге Малахии есть 4-я глава</translation>
    </message>
    <message>
        <source>Psalm 3 hat 8 Verse statt 9</source>
        <translation>В Псалме 3 8 стихов вместо 9</translation>
    </message>
    <message>
        <source>Apostelgeschichte 19 hat 41 Verse statt 40</source>
        <translation>В Деяниях 19 41 стих вместо 40</translation>
    </message>
    <message>
        <source>2. Korinther 13 hat 14 Verse statt 13</source>
        <translation>Во 2-м Коринфянам 13 14 стихов вместо 13</translation>
    </message>
    <message>
        <source>3. Johannes hat 14 Verse statt 15</source>
        <translation>В 3-м Иоанна 14 стихов вместо 15</translation>
    </message>
    <message>
        <source>Offenbarung 12 hat 17 Verse statt 18</source>
        <translation>В Откровении 12 17 стихов вместо 18</translation>
    </message>
    <message>
        <source>kein Merkmal einer abweichenden Zählung gefunden</source>
        <translation>признаков отличающейся нумерации не найдено</translation>
    </message>
    <message>
        <source>Kapitel %1 hat %2 Verse, der Standard %3 – für dieses Buch liegt keine geprüfte Zuordnung vor</source>
        <translation>В главе %1 стихов: %2, в стандарте: %3 – для этой книги нет проверенного соответствия</translation>
    </message>
    <message>
        <source>Kapitel %1, Vers %2 wird von mehreren Abschnitten beansprucht</source>
        <translation>Глава %1, стих %2 относится к нескольким разделам</translation>
    </message>
    <message>
        <source>Standardstelle %1,%2 wird zweimal belegt</source>
        <translation>Стандартное место %1,%2 занято дважды</translation>
    </message>
    <message>
        <source>Standardstelle %1,%2 gibt es nicht (Kapitel hat %3 Verse) – das deutet auf eine fehlende Regel hin</source>
        <translation>Стандартного места %1,%2 нет (в главе %3 стихов) – это указывает на отсутствующее правило</translation>
    </message>
    <message>
        <source>Standardkapitel %1 reicht nur bis Vers %2, hat aber %3 – die Zuordnung ist unvollständig</source>
        <translation>Стандартная глава %1 доходит только до стиха %2, а в ней %3 – соответствие неполное</translation>
    </message>
    <message>
        <source>Psalm %1 gibt es im Standard nicht</source>
        <translation>Псалма %1 нет в стандарте</translation>
    </message>
    <message>
        <source>Psalm %1 hat %2 Verse, der Standard %3 – der Unterschied von %4 ist keine Überschriftenfrage</source>
        <translation>В Псалме %1 стихов: %2, в стандарте: %3 – разница %4 не объясняется надписанием</translation>
    </message>
    <message>
        <source>Kapitel %1 fehlt in dieser Übersetzung</source>
        <translation>Глава %1 отсутствует в этом переводе</translation>
    </message>
    <message>
        <source>Kapitel %1 gibt es in der Standardzählung nicht</source>
        <translation>Главы %1 нет в стандартной нумерации</translation>
    </message>
    <message>
        <source>Kapitel %1 hat %2 Verse, der Standard %3</source>
        <translation>В главе %1 стихов: %2, в стандарте: %3</translation>
    </message>
    <message>
        <source>Kapitel %1 grenzt an ein Kapitel mit abweichender Verszählung</source>
        <translation>Глава %1 граничит с главой с отличающимся числом стихов</translation>
    </message>
    <message>
        <source>Kapitel %1 hat %2 Verse – mehr, als eine Zuordnung prüfen kann</source>
        <translation>В главе %1 %2 стихов – больше, чем можно проверить при сопоставлении</translation>
    </message>
</context>
<context>
    <name>Vollpruefungshinweis</name>
    <message>
        <source>Die Prüfung im Hintergrund hat Fehler in der Datenbank gefunden. Die Veranstaltung kann weiterlaufen.</source>
        <translation>Фоновая проверка нашла ошибки в базе данных. Мероприятие может продолжаться.</translation>
    </message>
    <message>
        <source>Die Prüfung im Hintergrund hat Fehler in der Datenbank gefunden (betroffen: %1). Die Veranstaltung kann weiterlaufen.</source>
        <translation>Фоновая проверка нашла ошибки в базе данных (затронуто: %1). Мероприятие может продолжаться.</translation>
    </message>
    <message>
        <source>Die Prüfung im Hintergrund hat Fehler in der Datenbank gefunden, die die Prüfung beim Start nicht sieht. Ein Teil der Daten kann fehlen oder einen älteren Stand zeigen.</source>
        <translation>Фоновая проверка нашла в базе данных ошибки, которых не видит проверка при запуске. Часть данных может отсутствовать или показывать более старое состояние.</translation>
    </message>
    <message>
        <source>Die Prüfung im Hintergrund hat Fehler in der Datenbank gefunden, die die Prüfung beim Start nicht sieht. Betroffen: %1. Dort können Einträge fehlen oder einen älteren Stand zeigen.</source>
        <translation>Фоновая проверка нашла в базе данных ошибки, которых не видит проверка при запуске. Затронуто: %1. Там могут отсутствовать записи или показываться более старое состояние.</translation>
    </message>
    <message>
        <source>Die Veranstaltung kann weiterlaufen: Lumenvia ändert von sich aus nichts an der Datenbank, und was der Beamer zeigt, bleibt, wie es ist.</source>
        <translation>Мероприятие может продолжаться: Lumenvia сама ничего не меняет в базе данных, а то, что показывает проектор, остаётся как есть.</translation>
    </message>
    <message>
        <source>Keine Sicherung hat die vollständige Prüfung bisher bestanden.</source>
        <translation>Ни одна резервная копия пока не прошла полную проверку.</translation>
    </message>
    <message>
        <source>Die Sicherung vom %1 hat die vollständige Prüfung bestanden. Lumenvia behält sie, bis die Datenbank wieder fehlerfrei ist.</source>
        <translation>Резервная копия от %1 прошла полную проверку. Lumenvia хранит её, пока база данных снова не станет безошибочной.</translation>
    </message>
    <message>
        <source>Wenn die Veranstaltung vorbei ist: Mit „Beenden und beim nächsten Start retten“ baut Lumenvia beim nächsten Start aus den lesbaren Daten und den Sicherungen eine unbeschädigte Kopie und bietet Ihnen diese oder die geprüfte Sicherung an.</source>
        <translation>Когда мероприятие закончится: по кнопке «Завершить и восстановить при следующем запуске» Lumenvia при следующем запуске соберёт неповреждённую копию из читаемых данных и резервных копий и предложит вам её или проверенную резервную копию.</translation>
    </message>
    <message>
        <source>Beenden und beim nächsten Start retten</source>
        <translation>Завершить и восстановить при следующем запуске</translation>
    </message>
    <message>
        <source>Später</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Einzelheiten …</source>
        <translation>Подробности …</translation>
    </message>
</context>
<context>
    <name>Volltextpflege</name>
    <message>
        <source>Die Prüfung im Hintergrund hat einen beschädigten Suchindex gefunden (betroffen: %1). Lumenvia baut ihn neu auf, sobald die Ausgabe nicht live ist; bis dahin kann die Suche Treffer auslassen.</source>
        <translation>Фоновая проверка нашла повреждённый поисковый индекс (затронуто: %1). Lumenvia перестроит его, как только вывод не будет в эфире; до тех пор поиск может пропускать совпадения.</translation>
    </message>
    <message>
        <source>Lumenvia baut den beschädigten Suchindex neu auf (betroffen: %1); bis dahin kann die Suche Treffer auslassen.</source>
        <translation>Lumenvia перестраивает повреждённый поисковый индекс (затронуто: %1); до тех пор поиск может пропускать совпадения.</translation>
    </message>
    <message>
        <source>Der beschädigte Suchindex ist neu aufgebaut (betroffen: %1): Die Suche findet wieder alle Treffer.</source>
        <translation>Повреждённый поисковый индекс перестроен (затронуто: %1): поиск снова находит все совпадения.</translation>
    </message>
    <message>
        <source>Der beschädigte Suchindex konnte nicht neu aufgebaut werden (betroffen: %1): Die Suche kann Treffer auslassen. Ihre Daten sind davon nicht betroffen.</source>
        <translation>Повреждённый поисковый индекс не удалось перестроить (затронуто: %1): поиск может пропускать совпадения. Ваши данные это не затрагивает.</translation>
    </message>
</context>
<context>
    <name>WettbewerbDateiManager</name>
    <message>
        <source>Die Datei enthält keinen Wettbewerb.</source>
        <translation>Файл не содержит соревнования.</translation>
    </message>
    <message>
        <source>Die Datei enthält unzulässige Punkte: „%1“ hat %2; erlaubt sind %3 bis %4. Es wurde nichts übernommen.</source>
        <translation>Файл содержит недопустимые очки: у «%1» %2; допустимо от %3 до %4. Ничего не перенесено.</translation>
    </message>
    <message>
        <source>Die Datei ist keine gültige Wettbewerbsdatei: %1</source>
        <translation>Файл не является допустимым файлом соревнования: %1</translation>
    </message>
</context>
<context>
    <name>WettbewerbNavigatorView</name>
    <message>
        <source>Neu...</source>
        <translation>Новый...</translation>
    </message>
    <message>
        <source>Umbenennen...</source>
        <translation>Переименовать...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Öffnen...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Wettbewerb:</source>
        <translation>Соревнование:</translation>
    </message>
    <message>
        <source>★  Teams, Aufgaben &amp;&amp; Punkte</source>
        <translation>★  Команды, задания и очки</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Hier werden während der Veranstaltung die Punkte vergeben und angezeigt.</source>
        <translation>Здесь во время мероприятия начисляются и показываются очки.</translation>
    </message>
    <message>
        <source>Team hinzufügen...</source>
        <translation>Добавить команду...</translation>
    </message>
    <message>
        <source>Bearbeiten... (%1)</source>
        <translation>Изменить... (%1)</translation>
    </message>
    <message>
        <source>Bonuspunkte...</source>
        <translation>Бонусные очки...</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Aufgabe hinzufügen...</source>
        <translation>Добавить задание...</translation>
    </message>
    <message>
        <source>Bearbeiten...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>%1 — %2 Punkte</source>
        <translation>%1 — %2 очк.</translation>
    </message>
    <message>
        <source>  ⏳ (+%1 wartend)</source>
        <translation>  ⏳ (+%1 ожидает)</translation>
    </message>
    <message>
        <source>Kein Wettbewerb</source>
        <translation>Нет соревнования</translation>
    </message>
    <message>
        <source>Bitte zuerst einen Wettbewerb anlegen.</source>
        <translation>Сначала создайте соревнование.</translation>
    </message>
    <message>
        <source>Team hinzufügen</source>
        <translation>Добавить команду</translation>
    </message>
    <message>
        <source>Teamname:</source>
        <translation>Название команды:</translation>
    </message>
    <message>
        <source>Team bearbeiten</source>
        <translation>Изменить команду</translation>
    </message>
    <message>
        <source>Farbe wählen...</source>
        <translation>Выбрать цвет...</translation>
    </message>
    <message>
        <source>(kein Logo)</source>
        <translation>(без логотипа)</translation>
    </message>
    <message>
        <source>Logo aus Bibliothek...</source>
        <translation>Логотип из библиотеки...</translation>
    </message>
    <message>
        <source>Logo entfernen</source>
        <translation>Удалить логотип</translation>
    </message>
    <message>
        <source>Teamfarbe</source>
        <translation>Цвет команды</translation>
    </message>
    <message>
        <source>Team-Logo wählen</source>
        <translation>Выбрать логотип команды</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation>Логотип:</translation>
    </message>
    <message>
        <source>Markiertes Team löschen?</source>
        <translation>Удалить отмеченную команду?</translation>
    </message>
    <message>
        <source>Aufgabe hinzufügen</source>
        <translation>Добавить задание</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Punkte für diese Aufgabe:</source>
        <translation>Очки за это задание:</translation>
    </message>
    <message>
        <source>Aufgabe bearbeiten</source>
        <translation>Изменить задание</translation>
    </message>
    <message>
        <source>Punkte:</source>
        <translation>Очки:</translation>
    </message>
    <message>
        <source>Markierte Aufgabe löschen?</source>
        <translation>Удалить отмеченное задание?</translation>
    </message>
    <message>
        <source>Sofort anzeigen</source>
        <translation>Показывать сразу</translation>
    </message>
    <message>
        <source>Aus = Zurückhalten: Vergaben werden gespeichert, erscheinen aber erst nach &quot;Jetzt zeigen&quot; auf dem Beamer.</source>
        <translation>Выкл. = придержать: начисления сохраняются, но появляются на проекторе только после «Показать сейчас».</translation>
    </message>
    <message>
        <source>Jetzt zeigen (Team)</source>
        <translation>Показать сейчас (команда)</translation>
    </message>
    <message>
        <source>Alle jetzt anzeigen</source>
        <translation>Показать всё сейчас</translation>
    </message>
    <message>
        <source>Punkte je Klick auf + bzw. − in der Bonus-Spalte</source>
        <translation>Очки за щелчок по + или − в столбце бонусов</translation>
    </message>
    <message>
        <source>Größe der Tabelle und der Schaltflächen in diesem Bereich – hilft beim Treffen während der Veranstaltung. Gilt für alle Wettbewerbe.</source>
        <translation>Размер таблицы и кнопок в этой области – помогает попадать по ним во время мероприятия. Действует для всех соревнований.</translation>
    </message>
    <message>
        <source>Bonus-Schritt:</source>
        <translation>Шаг бонуса:</translation>
    </message>
    <message>
        <source>Bediengröße:</source>
        <translation>Размер управления:</translation>
    </message>
    <message>
        <source>Teams und Aufgaben</source>
        <translation>Команды и задания</translation>
    </message>
    <message>
        <source>Öffnet unter der Tabelle die Listen der Teams und Aufgaben zum Anlegen und Bearbeiten; geschlossen bekommt die Tabelle den Platz.</source>
        <translation>Открывает под таблицей списки команд и заданий для добавления и правки; когда они закрыты, место получает таблица.</translation>
    </message>
    <message>
        <source>Punkte vergeben</source>
        <translation>Начислить очки</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>БОНУС</translation>
    </message>
    <message>
        <source>Bonuspunkte unabhängig von Aufgaben vergeben</source>
        <translation>Начислять бонусные очки независимо от заданий</translation>
    </message>
    <message>
        <source>  ⏳ →%1</source>
        <translation>  ⏳ →%1</translation>
    </message>
    <message>
        <source>Bonuspunkte für dieses Team ändern</source>
        <translation>Изменить бонусные очки этой команды</translation>
    </message>
    <message>
        <source>Klick auf eine Zelle vergibt die Punkte bzw. nimmt sie zurück. ⏳ = zurückgehalten, erscheint erst nach &quot;Jetzt zeigen&quot;; ✓⏳ = Rücknahme vorgemerkt, verschwindet erst dann. Die markierte Zeile gehört zu dem Team, das in der Liste &quot;Teams&quot; darunter gewählt ist.</source>
        <translation>Щелчок по ячейке начисляет очки или отменяет их. ⏳ = придержано, появится только после «Показать сейчас»; ✓⏳ = отмена запланирована, исчезнет только тогда. Отмеченная строка относится к команде, выбранной в списке «Команды» ниже.</translation>
    </message>
    <message>
        <source>Bonuspunkte</source>
        <translation>Бонусные очки</translation>
    </message>
    <message>
        <source>Bonuspunkte für &quot;%1&quot; (negativ = Abzug):</source>
        <translation>Бонусные очки для «%1» (отрицательные = вычет):</translation>
    </message>
    <message>
        <source>Kein Team markiert</source>
        <translation>Команда не отмечена</translation>
    </message>
    <message>
        <source>Zeigt die zurückgehaltenen Punkte von &quot;%1&quot; auf dem Beamer.</source>
        <translation>Показывает на проекторе отложенные очки команды «%1».</translation>
    </message>
    <message>
        <source>Bitte ein Team markieren: seine Zeile in der Punktetabelle oder seinen Namen in der Liste &quot;Teams&quot; darunter.</source>
        <translation>Отметьте команду: её строку в таблице очков или её название в списке «Команды» ниже.</translation>
    </message>
    <message>
        <source>Es sind noch keine passenden Inhalte in der Bibliothek. Bitte zuerst im Bibliothek-Modul importieren.</source>
        <translation>В библиотеке пока нет подходящего содержимого. Сначала импортируйте его в модуле «Библиотека».</translation>
    </message>
    <message>
        <source>Wettbewerbs-Datei (*.lumenviawettbewerb)</source>
        <translation>Файл соревнования (*.lumenviawettbewerb)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Neuer Wettbewerb</source>
        <translation>Новое соревнование</translation>
    </message>
    <message>
        <source>Live-Rangliste</source>
        <translation>Рейтинг в реальном времени</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Wettbewerb &quot;%1&quot; mit allen Teams, Aufgaben und Punkten löschen?</source>
        <translation>Удалить соревнование &quot;%1&quot; со всеми командами, заданиями и очками?</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen: %1</source>
        <translation>Не удалось сохранить: %1</translation>
    </message>
    <message>
        <source>Wettbewerb speichern</source>
        <translation>Сохранить соревнование</translation>
    </message>
    <message>
        <source>Wettbewerb öffnen</source>
        <translation>Открыть соревнование</translation>
    </message>
    <message>
        <source>Öffnen fehlgeschlagen: %1</source>
        <translation>Не удалось открыть: %1</translation>
    </message>
    <message>
        <source>Noch keine Datei zugeordnet - bitte zuerst &quot;Speichern unter...&quot; verwenden.</source>
        <translation>Файл ещё не назначен - сначала используйте &quot;Сохранить как...&quot;.</translation>
    </message>
    <message>
        <source>Änderungen direkt in %1 schreiben</source>
        <translation>Записать изменения прямо в %1</translation>
    </message>
    <message>
        <source>Aus Bibliothek...</source>
        <translation>Из библиотеки...</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Automatisch (an Teamanzahl anpassen)</source>
        <translation>Автоматически (по числу команд)</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Untertitel:</source>
        <translation>Подзаголовок:</translation>
    </message>
    <message>
        <source>Kopfgrafik:</source>
        <translation>Изображение заголовка:</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>Kopfgrafik wählen</source>
        <translation>Выбрать изображение заголовка</translation>
    </message>
    <message>
        <source>Hintergrundbild:</source>
        <translation>Фоновое изображение:</translation>
    </message>
    <message>
        <source>(kein)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>Hintergrundbild wählen</source>
        <translation>Выбрать фоновое изображение</translation>
    </message>
    <message>
        <source>Hintergrund-Sichtbarkeit:</source>
        <translation>Видимость фона:</translation>
    </message>
    <message>
        <source>Zeilengröße:</source>
        <translation>Размер строк:</translation>
    </message>
    <message>
        <source>Zeilengröße manuell:</source>
        <translation>Размер строк вручную:</translation>
    </message>
    <message>
        <source>Darstellung auf dem Beamer</source>
        <translation>Вид на проекторе</translation>
    </message>
    <message>
        <source>Eigene Schriften und Farben nur für diesen Wettbewerb</source>
        <translation>Собственные шрифты и цвета только для этого соревнования</translation>
    </message>
    <message>
        <source>Aus: die Felder unten bearbeiten die gemeinsame Vorgabe für alle Wettbewerbe.</source>
        <translation>Выкл.: поля ниже изменяют общие настройки для всех соревнований.</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Hintergrundfarbe der Anzeige</source>
        <translation>Цвет фона экрана</translation>
    </message>
    <message>
        <source>Farbe der Tabellenzeilen</source>
        <translation>Цвет строк таблицы</translation>
    </message>
    <message>
        <source>Wettbewerbsname:</source>
        <translation>Название соревнования:</translation>
    </message>
    <message>
        <source>Teamnamen:</source>
        <translation>Названия команд:</translation>
    </message>
    <message>
        <source>Hintergrundfarbe der Anzeige:</source>
        <translation>Цвет фона экрана:</translation>
    </message>
    <message>
        <source>Hintergrund der Tabellenzeilen anzeigen</source>
        <translation>Показывать фон строк таблицы</translation>
    </message>
    <message>
        <source>Zeilenfarbe / Deckkraft:</source>
        <translation>Цвет строк / непрозрачность:</translation>
    </message>
    <message>
        <source>Einstellungen übernehmen</source>
        <translation>Применить настройки</translation>
    </message>
    <message>
        <source>Sounds (je Punktebereich)</source>
        <translation>Звуки (по диапазону очков)</translation>
    </message>
    <message>
        <source>Wird eine Punktzahl in diesem Bereich sichtbar, spielt der zugehörige Audio-Inhalt aus der Bibliothek.</source>
        <translation>Когда становится видимым число очков из этого диапазона, воспроизводится соответствующий аудиофайл из библиотеки.</translation>
    </message>
    <message>
        <source>Sound hinzufügen...</source>
        <translation>Добавить звук...</translation>
    </message>
    <message>
        <source>Änderungen gelten nur für diesen Wettbewerb. Die Wettbewerbs-Datei nimmt dieses eigene Aussehen nicht mit.</source>
        <translation>Изменения действуют только для этого соревнования. Файл соревнования не сохраняет это собственное оформление.</translation>
    </message>
    <message>
        <source>Änderungen gelten als gemeinsame Vorgabe für alle Wettbewerbe.</source>
        <translation>Изменения действуют как общие настройки для всех соревнований.</translation>
    </message>
    <message>
        <source>Sound aus Bibliothek wählen</source>
        <translation>Выбрать звук из библиотеки</translation>
    </message>
    <message>
        <source>Punktebereich</source>
        <translation>Диапазон очков</translation>
    </message>
    <message>
        <source>Von (Punkte):</source>
        <translation>От (очков):</translation>
    </message>
    <message>
        <source>Bis (Punkte):</source>
        <translation>До (очков):</translation>
    </message>
    <message>
        <source>Wettbewerb gespeichert: %1</source>
        <translation>Соревнование сохранено: %1</translation>
    </message>
    <message>
        <source>%1 Punkt</source>
        <translation>%1 очко</translation>
    </message>
    <message>
        <source>%1 Punkte</source>
        <translation>очков: %1</translation>
    </message>
    <message>
        <source>%1 bis %2: %3</source>
        <translation>%1 до %2: %3</translation>
    </message>
    <message>
        <source>Wettbewerb schon vorhanden</source>
        <translation>Соревнование уже существует</translation>
    </message>
    <message>
        <source>Einen Wettbewerb &quot;%1&quot; gibt es hier schon.</source>
        <translation>Соревнование &quot;%1&quot; здесь уже есть.</translation>
    </message>
    <message>
        <source>Soll der vorhandene Wettbewerb geöffnet werden, oder soll die Datei als Kopie &quot;%1&quot; importiert werden?</source>
        <translation>Открыть имеющееся соревнование или импортировать файл как копию &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Vorhandenen öffnen</source>
        <translation>Открыть имеющееся</translation>
    </message>
    <message>
        <source>Als Kopie importieren</source>
        <translation>Импортировать как копию</translation>
    </message>
    <message>
        <source>Aufgabe „%1“</source>
        <translation>Задание «%1»</translation>
    </message>
    <message>
        <source>Bediengröße</source>
        <translation>Размер элементов управления</translation>
    </message>
    <message>
        <source>Dateipfad des Wettbewerbs</source>
        <translation>Путь к файлу соревнования</translation>
    </message>
    <message>
        <source>Entfernen des Sounds</source>
        <translation>Удаление звука</translation>
    </message>
    <message>
        <source>Löschen der Aufgabe</source>
        <translation>Удаление задания</translation>
    </message>
    <message>
        <source>Löschen des Teams</source>
        <translation>Удаление команды</translation>
    </message>
    <message>
        <source>Löschen des Wettbewerbs „%1“</source>
        <translation>Удаление соревнования «%1»</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Team „%1“</source>
        <translation>Команда «%1»</translation>
    </message>
    <message>
        <source>Wettbewerb „%1“</source>
        <translation>Соревнование «%1»</translation>
    </message>
    <message>
        <source>Zentrale Wettbewerbsdarstellung</source>
        <translation>Общее оформление соревнований</translation>
    </message>
    <message>
        <source>Punkte für „%1“</source>
        <translation>Очки для «%1»</translation>
    </message>
    <message>
        <source>Freigabe der zurückgehaltenen Punkte</source>
        <translation>Показ отложенных очков</translation>
    </message>
</context>
<context>
    <name>WiedergabeSteuerungView</name>
    <message>
        <source>LUVO</source>
        <translation>Эфир</translation>
    </message>
    <message>
        <source>UNLUVO</source>
        <translation>Снять</translation>
    </message>
    <message>
        <source>Vorschau und Steuerung für Playlist</source>
        <translation>Просмотр и управление плейлистом</translation>
    </message>
    <message>
        <source>Zielbildschirm:</source>
        <translation>Целевой экран:</translation>
    </message>
    <message>
        <source>Aktuell:</source>
        <translation>Сейчас:</translation>
    </message>
    <message>
        <source>(nichts aktiv)</source>
        <translation>(ничего не активно)</translation>
    </message>
    <message>
        <source>Steuerung für Playlist-Inhalte</source>
        <translation>Управление содержимым плейлиста</translation>
    </message>
    <message>
        <source>Zurück zum vorherigen Playlist-Eintrag</source>
        <translation>Назад к предыдущей записи плейлиста</translation>
    </message>
    <message>
        <source>Wiedergabe starten</source>
        <translation>Начать воспроизведение</translation>
    </message>
    <message>
        <source>Playlist anhalten und an den Anfang</source>
        <translation>Остановить плейлист и вернуться в начало</translation>
    </message>
    <message>
        <source>Weiter zum nächsten Playlist-Eintrag</source>
        <translation>Далее к следующей записи плейлиста</translation>
    </message>
    <message>
        <source>Wiederholung AUS. Eingeschaltet wiederholt sie den aktuellen Eintrag endlos, statt zum nächsten zu wechseln. Wirkt unabhängig von der automatischen Wiedergabe; Weiter und Zurück bleiben jederzeit möglich.</source>
        <translation>Повтор ВЫКЛ. Если включить, текущая запись повторяется бесконечно вместо перехода к следующей. Действует независимо от автовоспроизведения; «Далее» и «Назад» доступны всегда.</translation>
    </message>
    <message>
        <source>Fortschritt:</source>
        <translation>Прогресс:</translation>
    </message>
    <message>
        <source>Lautstärke:</source>
        <translation>Громкость:</translation>
    </message>
    <message>
        <source>Als Nächstes:</source>
        <translation>Далее:</translation>
    </message>
    <message>
        <source>Seite %1 des Dokuments</source>
        <translation>Страница %1 документа</translation>
    </message>
    <message>
        <source>Kein Bildschirm</source>
        <translation>Нет экрана</translation>
    </message>
    <message>
        <source>Der Beamer zeigt gerade an. LUVO schaltet die Ausgabe ein.</source>
        <translation>Проектор сейчас показывает. «Эфир» включает вывод.</translation>
    </message>
    <message>
        <source>UNLUVO schaltet die Ausgabe ab und gibt den Bildschirm frei.</source>
        <translation>«Снять» выключает вывод и освобождает экран.</translation>
    </message>
    <message>
        <source>LUVO schaltet die Ausgabe auf den gewählten Bildschirm ein.</source>
        <translation>«Эфир» включает вывод на выбранный экран.</translation>
    </message>
    <message>
        <source>Die Ausgabe ist gerade aus. UNLUVO gibt den Bildschirm frei.</source>
        <translation>Вывод сейчас выключен. «Снять» освобождает экран.</translation>
    </message>
    <message>
        <source>Diese Playlist enthält Bilder, Dokumente oder Bibeltext-Einträge ohne festgelegte Anzeigedauer. Diese werden unbegrenzt angezeigt und halten die automatische Wiedergabe bzw. den Loop an dieser Stelle an.</source>
        <translation>Этот плейлист содержит изображения, документы или библейские тексты без заданной длительности показа. Они показываются без ограничения и останавливают в этом месте автовоспроизведение или цикл.</translation>
    </message>
    <message>
        <source>Rechtsklick auf den jeweiligen Eintrag im Playlist-Editor → &quot;%1&quot;, um eine Dauer festzulegen.</source>
        <translation>Щёлкните правой кнопкой по записи в редакторе плейлиста → &quot;%1&quot;, чтобы задать длительность.</translation>
    </message>
    <message>
        <source>Anzeigedauer ändern...</source>
        <translation>Изменить длительность показа...</translation>
    </message>
    <message>
        <source>Anzeigedauer fehlt</source>
        <translation>Не задана длительность показа</translation>
    </message>
    <message>
        <source>Wiedergabe anhalten (Pause)</source>
        <translation>Приостановить воспроизведение (пауза)</translation>
    </message>
    <message>
        <source>Wiederholung AN - der aktuelle Eintrag läuft endlos. Drücken schaltet sie aus.</source>
        <translation>Повтор ВКЛ - текущая запись воспроизводится бесконечно. Нажатие выключает повтор.</translation>
    </message>
    <message>
        <source>Wiederholung AUS. Eingeschaltet wiederholt sie den aktuellen Eintrag endlos, statt zum nächsten zu wechseln.</source>
        <translation>Повтор ВЫКЛ. Если включить, текущая запись повторяется бесконечно вместо перехода к следующей.</translation>
    </message>
    <message>
        <source>Vorschau und Steuerung</source>
        <translation>Просмотр и управление</translation>
    </message>
    <message>
        <source>Läuft gerade – nicht aus der Playlist</source>
        <translation>Сейчас воспроизводится – не из плейлиста</translation>
    </message>
    <message>
        <source>(kein Bild)</source>
        <translation>(нет изображения)</translation>
    </message>
    <message>
        <source>Kein Zielbildschirm verfügbar.</source>
        <translation>Нет доступного целевого экрана.</translation>
    </message>
</context>
<context>
    <name>ZefaniaParser</name>
    <message>
        <source>XML-Fehler in Zeile %1: Die Datei endet vorzeitig, sie ist wohl abgeschnitten.</source>
        <translation>Ошибка XML в строке %1: файл преждевременно заканчивается, вероятно, он обрезан.</translation>
    </message>
    <message>
        <source>XML-Fehler in Zeile %1: Ein Element steht an unerwarteter Stelle.</source>
        <translation>Ошибка XML в строке %1: элемент стоит в неожиданном месте.</translation>
    </message>
    <message>
        <source>XML-Fehler in Zeile %1, Spalte %2: Die Datei ist kein wohlgeformtes XML.</source>
        <translation>Ошибка XML в строке %1, столбце %2: файл не является правильно сформированным XML.</translation>
    </message>
    <message>
        <source>%1 Es wurde nichts gespeichert.</source>
        <translation>%1 Ничего не сохранено.</translation>
    </message>
    <message>
        <source>Die Datei enthält einen Text von mehr als %1 Zeichen am Stück.</source>
        <translation>Файл содержит сплошной текст длиной более %1 символов.</translation>
    </message>
    <message>
        <source>Die Buchnummer %1 liegt außerhalb von 1 bis %2.</source>
        <translation>Номер книги %1 лежит вне диапазона от 1 до %2.</translation>
    </message>
    <message>
        <source>Buch %1: Die Kapitelnummer %2 liegt außerhalb von 1 bis %3.</source>
        <translation>Книга %1: номер главы %2 лежит вне диапазона от 1 до %3.</translation>
    </message>
    <message>
        <source>Buch %1, Kapitel %2: Die Versnummer %3 liegt außerhalb von 1 bis %4.</source>
        <translation>Книга %1, глава %2: номер стиха %3 лежит вне диапазона от 1 до %4.</translation>
    </message>
    <message>
        <source>Buch %1, Kapitel %2, Vers %3: Der Verstext ist länger als %4 Zeichen.</source>
        <translation>Книга %1, глава %2, стих %3: текст стиха длиннее %4 символов.</translation>
    </message>
    <message>
        <source>%1 – Bücher außerhalb der 66 Bücher werden nicht übernommen.</source>
        <translation>%1 – книги за пределами 66 книг не переносятся.</translation>
    </message>
    <message>
        <source>%1 – diese Bücher stehen doppelt in der Datei oder ließen sich nicht speichern.</source>
        <translation>%1 – эти книги встречаются в файле дважды или не удалось их сохранить.</translation>
    </message>
    <message>
        <source>%1 von %2 Büchern konnten nicht geparst werden (übersprungen): %3</source>
        <translation>Не удалось прочитать %1 из %2 книг (пропущены): %3</translation>
    </message>
    <message>
        <source>%1 Vers(e) standen unter derselben Nummer mehrfach in der Datei; ihre Teile wurden in der Reihenfolge der Datei zu einem Vers zusammengefügt.</source>
        <translation>Стихов, встречающихся в файле несколько раз под одним номером: %1; их части объединены в один стих в порядке файла.</translation>
    </message>
    <message>
        <source>%1 Vers(e) ohne gültige Versnummer wurden nicht übernommen.</source>
        <translation>Стихов без допустимого номера, не перенесённых: %1.</translation>
    </message>
    <message>
        <source>%1 Kapitel ohne gültige Kapitelnummer oder doppelt in ihrem Buch wurden nicht übernommen.</source>
        <translation>Глав без допустимого номера или повторяющихся в своей книге, не перенесённых: %1.</translation>
    </message>
    <message>
        <source>Buch %1</source>
        <translation>Книга %1</translation>
    </message>
    <message>
        <source>Datei konnte nicht geöffnet werden: %1</source>
        <translation>Не удалось открыть файл: %1</translation>
    </message>
    <message>
        <source>Die Datei ist keine Bibel im Zefania-Format: %1</source>
        <translation>Файл не является Библией в формате Zefania: %1</translation>
    </message>
    <message>
        <source>Keine Bücher in der Datei gefunden: %1.</source>
        <translation>В файле не найдено ни одной книги: %1.</translation>
    </message>
    <message>
        <source>Die Verse konnten nicht auf die Standardzählung umgerechnet werden: %1</source>
        <translation>Не удалось пересчитать стихи на стандартную нумерацию: %1</translation>
    </message>
    <message>
        <source>Nicht gespeichert: %1</source>
        <translation>Не сохранено: %1</translation>
    </message>
</context>
<context>
    <name>Schreibmeldung</name>
    <message>
        <source>Die Datenbank %1 ist schreibgeschützt. Geben Sie die Datei zum Schreiben frei.</source>
        <translation>База данных %1 защищена от записи. Разрешите запись в файл.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 ist nicht mehr vorhanden. Starten Sie Lumenvia erneut.</source>
        <translation>База данных %1 больше не существует. Запустите Lumenvia заново.</translation>
    </message>
    <message>
        <source>Der Datenordner %1 ist schreibgeschützt. Geben Sie ihn zum Schreiben frei.</source>
        <translation>Папка данных %1 защищена от записи. Разрешите запись в неё.</translation>
    </message>
    <message>
        <source>Der Datenordner %1 ist nicht mehr vorhanden. Lumenvia kann nichts speichern, bis er wieder da ist; starten Sie Lumenvia danach erneut.</source>
        <translation>Папка данных %1 больше не существует. Lumenvia не может ничего сохранить, пока она не появится снова; затем запустите Lumenvia заново.</translation>
    </message>
    <message>
        <source>Nicht gespeichert: %1</source>
        <translation>Не сохранено: %1</translation>
    </message>
</context>
<context>
    <name>PlaylistDateiManager</name>
    <message>
        <source>Playlist-Eintrag „%1“</source>
        <translation>Элемент плейлиста «%1»</translation>
    </message>
</context>
<context>
    <name>Videoablauf</name>
    <message>
        <source>Das Video stand still und lief nicht weiter.</source>
        <translation>Видео остановилось и не воспроизводится дальше.</translation>
    </message>
</context>
<context>
    <name>MediaImporter</name>
    <message>
        <source>Vorschaubild</source>
        <translation>Миниатюра</translation>
    </message>
</context>
</TS>
