#include "texts/texttable.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct Entry
{
    int id;
    std::string_view text; // UTF-8
};

// Sorted by number. The blanks at the ends of the group box captions belong to the texts.
constexpr std::array Table{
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
};

static_assert(std::is_sorted(Table.begin(), Table.end(),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; }));

} // namespace

QString LoadText(int id)
{
    const auto it = std::lower_bound(Table.begin(), Table.end(), id,
                                     [](const Entry& e, int key) { return e.id < key; });
    if (it == Table.end() || it->id != id)
        return {};
    return QString::fromUtf8(it->text.data(), static_cast<qsizetype>(it->text.size()));
}
