/*
 * Holds the program's interface texts in English and Russian in one table fixed at compile time
 * and looks them up by number. A request goes through a binary search to a UTF-8 view in the
 * table, which is decoded into a new QString; a number without an entry gives an empty text. Texts
 * that hold a count take the same path first, then are cut into their grammatical forms, of which
 * one is picked by the count and by the language that the number itself implies. The table is
 * constant, so no call changes anything a later call depends on, but the search relies on the
 * table's ascending order, which is checked while compiling.
 */
#include "texts/texttable.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include <QStringList>

namespace {

// One row of the table. Both members can be used in constant expressions, which is what lets the
// whole table be constexpr and its order be tested by the compiler. A row owns no memory: the view
// points into a string literal, which lives as long as the program.
struct Entry
{
    // The language's base plus the element's offset: 30071 is RussianBase, 30000, plus
    // HistoryLengthActs, 71. The lookup compares the whole number, so a text that moves to another
    // offset must move in the header and in both languages together.
    int id;
    // Kept raw, with its %1, %2 placeholders and, in a text with plural forms, the '|' between
    // them. The literals are ordinary ones without a u8 prefix, so the compiler's execution
    // character set has to be UTF-8 for the Cyrillic to decode properly.
    std::string_view text; // UTF-8
};

// Sorted by number. The blanks at the ends of the group box captions belong to the texts.
// A plain array: the deduction of a std::array this long is too deep for clang.
constexpr Entry Table[]{
    // The English block comes first and the Russian one follows with the same offsets, so a new
    // text needs a row in each, at its sorted place. Placeholder numbers must mean the same in
    // both languages, though their order may differ: 20057 names %1 before %2, and 30057 the other
    // way round. The number of forms may differ as well: 20071 has two, 30071 three. Where a text
    // runs over several literals the compiler joins them with nothing between, so the blank at a
    // break has to stand inside one of them. ZELVAN_VERSION must itself be a string literal to be
    // joined this way.
    Entry{20001, "User"},
    Entry{20002, "Beginner"},
    Entry{20003, "Experienced"},
    Entry{20004, "Setup"},
    Entry{20005, "Time"},
    Entry{20006, "Seconds"},
    Entry{20007, "Lights"},
    Entry{20008, "Progress bars"},
    Entry{20009, "Sounds"},
    Entry{20010, "Language"},
    Entry{20011, "Russian"},
    Entry{20012, "English"},
    Entry{20013, "Help"},
    Entry{20014, "About"},
    Entry{20015, " Total time of exercise "},
    Entry{20016, " Current second of cycle (respiratory act) "},
    Entry{20017, " Timer setup "},
    Entry{20018, "RAD"},
    Entry{20019, "Exhalation time"},
    Entry{20020, " Breathe map "},
    Entry{20021, "INHALATION"},
    Entry{20022, "EXHALATION"},
    Entry{20023, "STOMACH PUSH OR AIR SUCTION"},
    Entry{20024, "STOMACH DRAW IN"},
    Entry{20025, "Begin"},
    Entry{20026, "Stop"},
    Entry{20027, "Zelvan."},
    Entry{20028, "Programming: Zelvan developers"},
    Entry{20029, "Version: " ZELVAN_VERSION},
    Entry{20030, "History…"},
    Entry{20031, "Practice history"},
    Entry{20032, "Minutes of practice per day, last %1 days"},
    Entry{20033, "Minutes"},
    Entry{20034, "%1: %2 min"},
    Entry{20035, "Date"},
    Entry{20036, "Time"},
    Entry{20037, "Mode"},
    Entry{20038, "Duration"},
    Entry{20039, "Acts"},
    Entry{20040, "Lines of the journal that could not be read and were skipped: %1."},
    Entry{20041, "Unable to read %1."},
    Entry{20042, "No exercises recorded yet."},
    Entry{20043, "Close"},
    Entry{20044, "Period"},
    Entry{20045, "Unable to write to %1."},
    Entry{20046, "Unable to load %1."},
    Entry{20047, "larger than 16 MB"},
    Entry{20048, "not a regular file"},
    Entry{20049, "Try again"},
    Entry{20050, "Close without saving"},
    Entry{20051, "Cancel"},
    Entry{20052, "Inhalation"},
    Entry{20053, "Exhalation"},
    Entry{20054, "Stomach push or air suction"},
    Entry{20055, "Stomach draw-in"},
    Entry{20056, "Begin or stop the exercise (%1)"},
    Entry{20057, "%1 minutes of practice in the last %2 days, on %3 of them"},
    Entry{20058, "Session length…"},
    Entry{20059, "Session length"},
    Entry{20060, "Until Stop"},
    Entry{20061, "Minutes:"},
    Entry{20062, "Respiratory acts:"},
    Entry{20063, "OK"},
    Entry{20064, "Session: %1 min"},
    Entry{20065, "Session: %1 act|Session: %1 acts"},
    Entry{20066, "Left: %1"},
    Entry{20067, "Acts left: %1"},
    Entry{20068, "Session complete"},
    Entry{20069, "Length"},
    Entry{20070, "%1 min"},
    Entry{20071, "%1 act|%1 acts"},
    Entry{20072, "Lengthen the breath…"},
    Entry{20073, "Lengthen the breath"},
    Entry{20074, "Keep the RAD as set"},
    Entry{20075, "Lengthen the RAD"},
    Entry{20076, "Lengthen by:"},
    Entry{20077, "Every:"},
    Entry{20078, "Up to RAD:"},
    Entry{20079, "RAD %1 → %2 in %3 act|RAD %1 → %2 in %3 acts"},
    Entry{20080, "RAD %1 → %2 from the next act"},
    Entry{20081, "RAD %1, target reached"},
    Entry{20082, "Lengthening: +%1 s every %2 act up to %3|"
                 "Lengthening: +%1 s every %2 acts up to %3"},
    Entry{20083, "RAD %1"},
    Entry{20084, "Longest RAD"},
    Entry{20085, "Longest RAD reached: %1, on %2"},
    Entry{20086, "%1: longest RAD %2"},
    Entry{20087, "Icon in the panel"},
    Entry{20088, "The desktop shows no icons in its panel"},
    Entry{20089, "Show window"},
    Entry{20090, "Quit"},
    Entry{20091, "Second %1 of the act, RAD %2"},
    Entry{20092, "Total time %1"},
    Entry{20093, "Last act: %1 s left"},
    Entry{20094, "The session length and the lengthening of the breath, as set in the Setup menu"},
    Entry{20095, "The duration of one respiratory act (RAD): inhalation, exhalation units, "
                 "draw-in"},
    Entry{20096, "The exhalation time: how long each exhalation unit lasts, in Experienced mode"},
    Entry{20097, "Breathing cues"},
    Entry{20098, "Days charted:"},
    Entry{20101, "Description."},
    Entry{20103, "The program helps you master the breathing technique. To breathe, set the "
                 "desired respiratory act duration (RAD) and press the <Begin> button."},
    Entry{20105, "The <Total time of exercise> panel shows the time since the exercise began; the "
                 "<Current second of cycle> panel counts the time since the last inhalation."},
    Entry{20107, "The three progress indicators of the <Breathe map> show the current moment: the "
                 "top one the inhalation and the first exhalation in <Beginner> mode, and only the "
                 "inhalation in <Experienced> mode;"},
    Entry{20108, "the middle one the intermediate exhalations; the bottom one the last exhalation "
                 "and the stomach draw-in."},
    Entry{20110, "The breathing lights help too: during each action its light is lit."},
    Entry{20112,
          "Indicators that distract you can be switched off by clicking them in the <Setup> menu."},
    Entry{20114, "A beginner chooses <Beginner> in the <User> menu, which fixes the exhalation at "
                 "7 seconds, as the method prescribes."},
    Entry{20116, "Once the RAD exceeds one hour, you may switch to <Experienced>, which allows a "
                 "longer continuous exhalation."},
    Entry{20118, "The interface language is chosen under <Setup>, <Language>."},
    Entry{20120, "The sounds of inhalation, exhalation, air suction and final exhalation are wave "
                 "files beside the program, and you may replace them."},
    Entry{20121, "A wave file must not last longer than 1 second."},
    Entry{20124, "History."},
    Entry{20126, "Version 1.0: usable only for a RAD of up to 22 seconds, because the lights "
                 "switched wrongly."},
    Entry{20128, "Version 1.1:"},
    Entry{20129, "- that error removed;"},
    Entry{20130, "- the stomach draw-in indicator at the end of the exhalation added."},
    Entry{20132, "Version 1.2:"},
    Entry{20133, "- the RAD is chosen in hours, minutes and seconds;"},
    Entry{20134, "- the cycle time is shown in hours, minutes and seconds;"},
    Entry{20135, "- sound added;"},
    Entry{20136, "- the settings are kept in an ini file."},
    Entry{20138, "Version 1.3:"},
    Entry{20139, "- two modes, <Beginner> and <Experienced>;"},
    Entry{20140, "- the continuous exhalation time can be adjusted in <Experienced> mode;"},
    Entry{20141, "- interface changes and the menu."},
    Entry{20143, "Version 1.4, the current one:"},
    Entry{20144, "- English and Russian interface."},
    Entry{20146, "Please report errors, defects and the improvements you would like to the address "
                 "given above."},
    Entry{20149, "Thankfulness."},
    Entry{20151, "Thanks to those who introduced the author to the technique, and for their advice "
                 "and ideas."},
    Entry{20154, "Good luck in mastering the technique! :-)"},
    Entry{20157, "March 22, 1999."},
    Entry{20158, "Lengthening: +%1 s every act up to %2"},
    Entry{20159, "%1 s"},
    Entry{20160, "Set a target above the RAD, %1, to lengthen the breath."},
    Entry{30001, "Пользователь"},
    Entry{30002, "Новичок"},
    Entry{30003, "Опытный"},
    Entry{30004, "Настройки"},
    Entry{30005, "Время занятия"},
    Entry{30006, "Время цикла"},
    Entry{30007, "Светофор"},
    Entry{30008, "Индикаторы"},
    Entry{30009, "Звуки"},
    Entry{30010, "Язык"},
    Entry{30011, "Русский"},
    Entry{30012, "Английский"},
    Entry{30013, "Помощь"},
    Entry{30014, "О программе"},
    Entry{30015, " Общее время занятия "},
    Entry{30016, " Текущая секунда цикла (дыхательного акта) "},
    Entry{30017, " Параметры таймера "},
    Entry{30018, "ПДА"},
    Entry{30019, "Период выдоха"},
    Entry{30020, " Карта дыхания "},
    Entry{30021, "ВДОХ"},
    Entry{30022, "ВЫДОХ"},
    Entry{30023, "ТОЛЧОК ЖИВОТОМ ИЛИ ПОДСОС ВОЗДУХА"},
    Entry{30024, "ПОДЖАТИЕ ЖИВОТА"},
    Entry{30025, "Начать"},
    Entry{30026, "Остановить"},
    Entry{30027, "Zelvan."},
    Entry{30028, "Программирование: разработчики Zelvan"},
    Entry{30029, "Версия: " ZELVAN_VERSION},
    Entry{30030, "История…"},
    Entry{30031, "История занятий"},
    Entry{30032, "Минуты занятий по дням за последние %1 дней"},
    Entry{30033, "Минуты"},
    Entry{30034, "%1: %2 мин"},
    Entry{30035, "Дата"},
    Entry{30036, "Время"},
    Entry{30037, "Режим"},
    Entry{30038, "Длительность"},
    Entry{30039, "Акты"},
    Entry{30040, "Строки журнала, которые не удалось прочитать и пришлось пропустить: %1."},
    Entry{30041, "Не удалось прочитать %1."},
    Entry{30042, "Занятий пока не было."},
    Entry{30043, "Закрыть"},
    Entry{30044, "Период"},
    Entry{30045, "Не удалось записать %1."},
    Entry{30046, "Не удалось загрузить %1."},
    Entry{30047, "больше 16 МБ"},
    Entry{30048, "это не обычный файл"},
    Entry{30049, "Повторить"},
    Entry{30050, "Закрыть без сохранения"},
    Entry{30051, "Отмена"},
    Entry{30052, "Вдох"},
    Entry{30053, "Выдох"},
    Entry{30054, "Толчок животом или подсос воздуха"},
    Entry{30055, "Поджатие живота"},
    Entry{30056, "Начать или остановить занятие (%1)"},
    Entry{30057, "Минут занятий за последние %2 дней: %1, дней с занятиями: %3"},
    Entry{30058, "Длительность занятия…"},
    Entry{30059, "Длительность занятия"},
    Entry{30060, "До остановки"},
    Entry{30061, "Минут:"},
    Entry{30062, "Дыхательных актов:"},
    Entry{30063, "ОК"},
    Entry{30064, "Занятие: %1 мин"},
    Entry{30065, "Занятие: %1 акт|Занятие: %1 акта|Занятие: %1 актов"},
    Entry{30066, "Осталось: %1"},
    Entry{30067, "Осталось актов: %1"},
    Entry{30068, "Занятие завершено"},
    Entry{30069, "Длина"},
    Entry{30070, "%1 мин"},
    Entry{30071, "%1 акт|%1 акта|%1 актов"},
    Entry{30072, "Удлинять дыхание…"},
    Entry{30073, "Удлинять дыхание"},
    Entry{30074, "Не менять ПДА"},
    Entry{30075, "Удлинять ПДА"},
    Entry{30076, "Удлинять на:"},
    Entry{30077, "Раз в:"},
    Entry{30078, "До ПДА:"},
    Entry{30079, "ПДА %1 → %2 через %3 акт|ПДА %1 → %2 через %3 акта|ПДА %1 → %2 через %3 актов"},
    Entry{30080, "ПДА %1 → %2 со следующего акта"},
    Entry{30081, "ПДА %1, цель достигнута"},
    Entry{30082, "Удлинение: +%1 с каждый %2 акт до %3|Удлинение: +%1 с каждые %2 акта до %3|"
                 "Удлинение: +%1 с каждые %2 актов до %3"},
    Entry{30083, "ПДА %1"},
    Entry{30084, "Наибольший ПДА"},
    Entry{30085, "Наибольший достигнутый ПДА: %1, впервые %2"},
    Entry{30086, "%1: наибольший ПДА %2"},
    Entry{30087, "Значок на панели"},
    Entry{30088, "Рабочий стол не показывает значков на панели"},
    Entry{30089, "Показать окно"},
    Entry{30090, "Выход"},
    Entry{30091, "Секунда %1 акта, ПДА %2"},
    Entry{30092, "Общее время %1"},
    Entry{30093, "Последний акт: ещё %1 с"},
    Entry{30094, "Длительность занятия и удлинение дыхания, как они заданы в меню «Настройки»"},
    Entry{30095, "Продолжительность одного дыхательного акта (ПДА): вдох, единицы выдоха, "
                 "поджатие живота"},
    Entry{30096, "Период выдоха: сколько длится каждая единица выдоха, в режиме «Опытный»"},
    Entry{30097, "Дыхательные сигналы"},
    Entry{30098, "Дней на графике:"},
    Entry{30101, "Описание."},
    Entry{30103, "Программа помогает освоить дыхательную методику. Чтобы дышать, установите нужную "
                 "продолжительность дыхательного акта (ПДА) и нажмите кнопку <Начать>."},
    Entry{30105, "Панель <Общее время занятия> показывает время с начала занятия; панель <Текущая "
                 "секунда цикла> отсчитывает время от последнего вдоха."},
    Entry{30107, "Три индикатора <Карты дыхания> показывают текущий момент: верхний — вдох и "
                 "первый выдох в режиме <Новичок> и только вдох в режиме <Опытный>;"},
    Entry{30108, "средний — промежуточные выдохи; нижний — последний выдох и поджатие живота."},
    Entry{30110, "Помогает и светофор: во время каждого действия горит его огонь."},
    Entry{30112, "Отвлекающие индикаторы можно отключить, щёлкнув по ним в меню <Настройки>."},
    Entry{30114, "Начинающий выбирает в меню <Пользователь> пункт <Новичок>, в котором выдох, как "
                 "предписывает методика, длится 7 секунд."},
    Entry{30116, "Когда ПДА превысит один час, можно перейти в режим <Опытный>, который позволяет "
                 "более долгий непрерывный выдох."},
    Entry{30118, "Язык интерфейса выбирается в меню <Настройки>, <Язык>."},
    Entry{30120, "Звуки вдоха, выдоха, подсоса воздуха и последнего выдоха — это волновые файлы "
                 "рядом с программой, и их можно заменить."},
    Entry{30121, "Волновой файл должен длиться не дольше 1 секунды."},
    Entry{30124, "Версии."},
    Entry{
        30126,
        "Версия 1.0: годилась только для ПДА до 22 секунд, так как светофор переключался неверно."},
    Entry{30128, "Версия 1.1:"},
    Entry{30129, "- эта ошибка устранена;"},
    Entry{30130, "- добавлен индикатор поджатия живота в конце выдоха."},
    Entry{30132, "Версия 1.2:"},
    Entry{30133, "- ПДА выбирается в часах, минутах и секундах;"},
    Entry{30134, "- время цикла показывается в часах, минутах и секундах;"},
    Entry{30135, "- добавлен звук;"},
    Entry{30136, "- настройки хранятся в ini-файле."},
    Entry{30138, "Версия 1.3:"},
    Entry{30139, "- два режима, <Новичок> и <Опытный>;"},
    Entry{30140, "- в режиме <Опытный> настраивается время непрерывного выдоха;"},
    Entry{30141, "- изменения интерфейса и меню."},
    Entry{30143, "Версия 1.4, текущая:"},
    Entry{30144, "- английский и русский интерфейс."},
    Entry{30146, "Об ошибках, недостатках и желаемых улучшениях сообщайте, пожалуйста, по адресу, "
                 "указанному выше."},
    Entry{30149, "Благодарности."},
    Entry{30151, "Спасибо тем, кто познакомил автора с методикой, за советы и идеи."},
    Entry{30154, "Удачи в освоении методики! :-)"},
    Entry{30157, "22 марта 1999 года."},
    Entry{30158, "Удлинение: +%1 с после каждого акта до %2"},
    Entry{30159, "%1 с"},
    Entry{30160, "Чтобы удлинять дыхание, задайте цель больше ПДА, %1."},
};

// LoadText searches by halving, so a row out of place could make it miss numbers that are in the
// table; this turns such a slip into a compile error. Equal neighbours still count as sorted, so
// uniqueness is not tested here: of two rows with one number, LoadText would find the first.
static_assert(std::is_sorted(std::begin(Table), std::end(Table),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; }));

} // namespace

// Picks the form only and leaves the placeholders for the caller to fill, since the count is not
// necessarily %1: in 20079 the noun follows %3. With id 20071, a count of 1 gives "%1 act", and 0
// or 5 gives "%1 acts". With 30071, 21 gives "%1 акт", 3 gives "%1 акта" and 11 gives "%1 актов".
QString LoadCount(int id, long long count)
{
    // The split keeps empty parts, so the list has at least one element even when LoadText found
    // nothing and returned an empty text. The clamp at the end depends on that. It also means that
    // a '|' meant to be shown cannot stand in a text loaded through here.
    const QStringList forms = LoadText(id).split(u'|');
    // The sign is dropped because % keeps the sign of its left operand: -21 % 10 is -1, which
    // would match neither the "one" nor the "few" test below. As 21 it takes the form for one.
    const long long n = count < 0 ? -count : count;
    // Zero-based position in the stored order of the forms. English reaches 0 and 1, Russian 0 to
    // 2, whether or not the text has that many.
    std::size_t form = 0;
    // The number alone tells the language, so callers pass no language of their own. This holds as
    // long as English offsets stay below 10000. A further language with a base above 30000 would
    // land in the Russian branch and needs its own test before this one. In the Russian rules the
    // last two digits overrule the last one: 12 and 112 end in 2, but their remainder by 100 is
    // 12, so they take the third form, while 22 takes the second.
    if (id >= RussianBase) {
        // Russian: one (1, 21, 101), few (2-4, 22-24), many (0, 5-20, 11-14, 25…).
        if (n % 10 == 1 && n % 100 != 11)
            form = 0;
        else if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
            form = 1;
        else
            form = 2;
    } else {
        // English: one (1), other.
        form = n == 1 ? 0 : 1;
    }
    // The clamp lets a text with fewer forms than its language has serve any count with its last
    // one. For 20070, "%1 min", a count of 5 asks for form 1, but the list holds one element, so
    // min(1, 0) picks 0. For a number without an entry the only element is empty, and so is the
    // result. The subtraction is unsigned and would wrap on an empty list, which the split above
    // never returns.
    return forms.value(qsizetype(std::min<std::size_t>(form, std::size_t(forms.size()) - 1)));
}

// An empty result is an ordinary answer as well as the sign of an unknown number. The About text's
// lines run over offsets 101 to 157 with gaps, such as 102 and 104, and those numbers simply load
// as empty lines.
QString LoadText(int id)
{
    // Finds the first row whose number is not below id, in about nine comparisons for the fewer
    // than 300 rows. The comparison takes a row and a plain number, in that order, as
    // std::lower_bound calls it, so no Entry has to be built for the key.
    const auto it = std::lower_bound(std::begin(Table), std::end(Table), id,
                                     [](const Entry& e, int key) { return e.id < key; });
    // The search gives a position, not a match: 20099 has no row and stops at 20101, so the
    // numbers must be compared. The test for the end has to come first, because for an id above
    // the last row, such as 40001, there is no row to read.
    if (it == std::end(Table) || it->id != id)
        return {};
    // The length is passed because a string_view does not promise a closing zero. It counts bytes,
    // not characters: "ПДА" is 6 bytes and becomes 3 characters. The decoded QString has its own
    // storage and does not refer to the table.
    return QString::fromUtf8(it->text.data(), static_cast<qsizetype>(it->text.size()));
}
