// The built-in Russian translation file.
#include "content/translations/builtin_translations.h"

namespace content::translations {

// Holds the whole Russian text table as one string constant in static storage, so the pointer
// stays valid for the life of the program and nobody has to free it. No code runs here: the string
// is plain data in a line format of keys and texts, to be parsed by whoever reads the pointer. A
// const pointer at namespace scope has internal linkage by default, so this extern declaration
// ahead of the definition is what lets other source files link to it. Without it, and with no
// earlier extern declaration in an included header, their references would stay unresolved.
extern const char* const kRussian;
// The raw literal keeps every character as typed: a backslash is no escape, quotes need none, and
// only a closing parenthesis followed by qor and a quote ends it. The $lang line starts right
// after the opening parenthesis, so no blank line precedes it. Trailing spaces count, as after
// "Штрафы:", where a number follows directly. Keep each {0} and {1} with its meaning, since
// numbering is per text: in lesson_step_brake {0} is the brake key and {1} the power key, while
// lesson_tip_stopped_short has them the other way round. An empty "@@:" line makes a paragraph
// gap.
const char* const kRussian = R"qor($lang:Русский
# Deepline - русские тексты. Одна строка "@id:текст"; "@@:текст" продолжает текст выше.

# Линии и станции (последнее имя линии показывается после её последней станции)
@nxt_station_txt:Следующая станция:
@line_1_name:Янтарная линия
@line_1_0:Фонарная пристань
@line_1_1:Солончаковая
@line_1_2:Ткацкий ряд
@line_1_3:Площадь Часовщиков
@line_1_4:Стекольный завод
@line_1_5:Ворота Северного Ветра
@line_1_6:Цаплин пруд
@line_1_7:Медная горка
@line_1_8:Старая мельница
@line_1_9:Печная улица
@line_1_10:Янтарное депо
@line_2_name:Кобальтовая линия
@line_2_0:Колокольный переулок
@line_2_1:Воронов Камень
@line_2_2:Карьерные ступени
@line_2_3:Лудильный рынок
@line_2_4:Ивовые шлюзы
@line_2_5:Скворцово поле
@line_2_6:Бумажный мост
@line_2_7:Морозные ворота
@line_2_8:Кобальтовые высоты
@line_2_9:Кобальтовое депо
@line_3_name:Можжевеловая линия
@line_3_0:Бондарский двор
@line_3_1:Наперстянковый луг
@line_3_2:Фонарщиков
@line_3_3:Выдрина пристань
@line_3_4:Седельные ворота
@line_3_5:Дуплистый дуб
@line_3_6:Можжевеловая бухта
@line_3_7:Можжевеловое депо
@line_4_name:Шафрановая линия
@line_4_0:Котельный мост
@line_4_1:Веретённая улица
@line_4_2:Канатная
@line_4_3:Флюгерный холм
@line_4_4:Каменотёсов
@line_4_5:Житные ворота
@line_4_6:Серебряный ручей
@line_4_7:Гончарное поле
@line_4_8:Маячный мыс
@line_4_9:Шафрановая площадь
@line_4_10:Шафрановое депо
@line_5_name:Вересковая линия
@line_5_0:Чаячья гавань
@line_5_1:Ежевичный тупик
@line_5_2:Кожевенный ряд
@line_5_3:Солнечные часы
@line_5_4:Совиная лощина
@line_5_5:Бочарный переулок
@line_5_6:Пепельные поля
@line_5_7:Льняной рынок
@line_5_8:Зимородок
@line_5_9:Тихая заводь
@line_5_10:Площадь Наковальни
@line_5_11:Каштановая аллея
@line_5_12:Паромная переправа
@line_5_13:Жаворонковый сад
@line_5_14:Мраморные ступени
@line_5_15:Скрипичный луг
@line_5_16:Вересковая пустошь
@line_5_17:Вересковое депо

# Ограничения скорости и очки
@spd_fine:Штраф за превышение скорости: снимаются очки
@spd_ok:Скорость снова в пределах ограничения
@spd_overspeed:Превышение скорости! Снизьте скорость
@spd_warning_35:Впереди кривая: ограничение 35 км/ч
@spd_warning_50:Впереди станция: ограничение 50 км/ч

# Остановки на станциях
@msg_correct_stop:Точная остановка: +100 очков
@msg_missed_stop:Остановка пропущена: поезд проехал станцию без остановки
@msg_stop_short:Недоезд до зоны остановки: подъедьте и остановитесь в зелёной зоне
@msg_stop_in_band:Поезд в зоне остановки: откройте двери
@msg_stop_lost:Остановка потеряна: зона пройдена. Следуйте дальше
@aid_stop_mark:До знака остановки
@aid_stood_short:Недоезд до знака
@aid_stood_past:Проезд знака
@aid_next_limit:Ограничение
@due_arrival:Прибытие {0}
@due_departure:Отправление {0}
@due_late:опоздание {0}
@due_early:раньше на {0}
@due_on_time:по графику
@due_departs_in:через {0}
@time_seconds:с
@time_minutes:мин
@msg_nxt_station:Посадка окончена. Закройте двери и отправляйтесь

# Сигналы
@signal_connection:Сигнал пройден
@signal_fine:Проезд запрещающего сигнала: штраф
@signal_green_txt:Сигнал: зелёный
@signal_red_txt:Сигнал: красный
@signal_warning:Впереди красный сигнал! Приготовьтесь остановиться

# Уровни сложности
@level_assisted:С подсказками
@level_standard:Обычный
@level_expert:Эксперт
@level_assisted_about:Звук остановки, расстояния на экране, мягкий сигнал при превышении
@level_standard_about:Обычная игра: расстояния на экране, звук остановки — как в настройках
@level_expert_about:Без расстояний и звука остановки; бдительность; штраф за ранний уход
@vigilance_label:Бдительность
@vigilance_fine:Бдительность не подтверждена: экстренное торможение, штраф
@timetable_early_fine:Отправление раньше времени: штраф

# Конец поездки (окно итогов ставит число сразу после текста)
@controller_lock:Контроллер заблокирован
@fines_total:Штрафы: 
@msg_autobrake:Конец линии: автоматическое торможение
@passengers_transported:Пассажиров вошло и вышло: 
@score:Очки: 

# Пульт кабины и подготовка состава
@controller_text:Контроллер
@compressor_busy:Компрессор: накачка
@compressor_standby:Компрессор: ожидание
@msg_start_1:Состав включён. Запуск систем...
@msg_start_2:Зарядка тормозной магистрали, подождите
@msg_start_3:Тормозная магистраль заряжена. Можно отправляться

# Переход и загрузка
@msg_unloading:Выгрузка... возвращаемся в главное меню
@load_text_1:Совет: соблюдайте ограничение скорости на экране
@load_text_2:Совет: останавливайтесь в зоне платформы, чтобы получить очки
@load_text_3:Совет: никогда не проезжайте красный сигнал
@load_text_4:Почти готово: открываем депо...

# Информатор (после "Запись" ставится номер, после "Идёт запись" - секунды)
@inf_done_txt:Готово
@inf_msg_1:Объявление 1
@inf_msg_2:Объявление 2
@inf_playback:Воспроизведение...
@inf_ready:Готов
@inf_record_txt:Запись
@inf_recording:Идёт запись
@inf_record_failed:Запись не удалась
@inf_failed_no_microphone:Запись не удалась: микрофон не найден
@inf_failed_silent:Запись не удалась: микрофон не дал звука
@inf_failed_not_saved:Запись не удалась: её не удалось сохранить (диск полон?)
@passenger_count_label:В поезде
@result_per_cent_label:От возможного счёта
@result_mark_label:Оценка
@autopilot_sign:Ведёт автопилот: P — вернуть управление
@settings_button:Настроить

# Главное меню
@menu_new_game:Новая игра
@menu_quality:Качество
@menu_sound:Звук
@menu_sound_title:Звук
@sound_master:Общая громкость
@sound_effects:Звуковые эффекты
@sound_announcements:Объявления
@sound_stop_tone:Сигнал остановки
@sound_stop_tone_hint:Сигналы учащаются к отметке остановки, в зелёной зоне — ровный тон
@menu_about:Об игре
@menu_language:Язык
@menu_exit:Выход
@menu_ok:ОК
@menu_cancel:Отмена
@menu_quality_title:Качество графики
@quality_low:Низкое
@quality_medium:Среднее
@quality_high:Высокое
@quality_ultra:Ультра
@menu_simple_graphics:Простая графика
@menu_reflections:Отражения
@menu_tagline:машинист метро
@menu_consent:Конфиденциальность
@about_title:Об игре Deepline
@about_text:Deepline - игра о вождении поезда метро.
@@:Выберите состав и линию в депо, подготовьте поезд и ведите его от станции к станции.
@@:Соблюдайте ограничения, останавливайтесь точно и следите за сигналами.
@about_close:Закрыть
@load_title:Загрузка

# Меню паузы в поездке
@exit_title:Пауза
@exit_quit:Выйти из игры
@exit_to_menu:В главное меню
@exit_back:Продолжить
@exit_restart:Начать поездку заново
@pause_title:Пауза
@pause_go_on:Чтобы продолжить, нажмите

# Надписи пульта кабины
@cab_start:ПУСК
@cab_power:▲ ХОД
@cab_brake:▼ ТОРМОЗ
@cab_air:ВОЗДУХ
@cab_battery:АКБ
@cab_converter:ПРЕОБР.
@cab_doors:ДВЕРИ
@cab_light:СВЕТ КАБ.
@cab_headlight:ФАРЫ
@cab_view_cab:КАБИНА
@cab_view_saloon:САЛОН
@cab_view_station:СТАНЦИЯ
@cab_horn:ГУДОК
@speed_unit:км/ч
@distance_unit:м
@decimal_separator:,

# The run review: the plot, the details page, the best results
@plot_km:км
@plot_speed:скорость
@plot_limit:ограничение скорости
@plot_best:лучшая поездка
@review_details:ПОДРОБНО
@review_back:НАЗАД
@review_fines:Штрафы
@review_no_fines:Штрафов нет
@review_red_signal:Проезд запрещающего сигнала
@review_overspeed:Превышение скорости
@review_vigilance:Бдительность не подтверждена
@review_early_departure:Отправление раньше времени
@review_points:очков
@review_stations:Станции
@review_from_stop_mark:где встал поезд, от знака остановки
@review_short:недоезд
@review_past:проезд
@review_in_band:в зоне
@review_off_band:вне зоны
@review_missed_stop:остановка пропущена
@review_pass_through:проследование без остановки
@review_bonus:бонус
@review_passengers_out:вышли
@review_passengers_in:вошли
@review_new_best_with:Новый рекорд линии на
@review_timetable:Расписание
@review_on_time:Станций вовремя: {0} из {1}
@review_worst_late:наибольшее опоздание {0}
@review_none_late:без опозданий
@best_of:Рекорд
@best_mark:, оценка 
@best_none_with:Ещё не было поездок на
@best_on_time:Вовремя {0}/{1}

# Гонка с рекордом: на сколько поезд впереди (−) или позади (+) рекордной поездки на том же месте
@race_vs_best:{0} к рекорду

# Депо
@depot_turn_hint:Потяните, чтобы осмотреться
@depot_to_line:На линию
@hint_pass_through:Без остановки

# Список клавиш кабины (F1): что делает каждая клавиша, и названия клавиш словами
@keys_power:ход +
@keys_brake:тормоз +
@keys_start:пуск
@keys_doors:двери
@keys_cab_light:свет в кабине
@keys_headlight:фары
@keys_horn:гудок (держать)
@keys_cab_view:вид из кабины
@keys_saloon_view:вид в салоне
@keys_level:уровень сложности
@keys_station_view:вид на станцию
@keys_camera_setup:настр. камеры
@keys_exit_menu:меню выхода
@keys_pause:пауза
@keys_help:подсказка клавиш
@keys_autopilot:автопилот вкл. / выкл.
@keys_vigilance:бдительность
@key_up:Вверх
@key_down:Вниз
@key_space:Пробел
@key_pause:Pause
@key_pad:геймпад
@key_left:Влево
@key_right:Вправо
@key_return:Enter
@key_backspace:Backspace
@keys_prev_train:предыдущий состав
@keys_next_train:следующий состав
@keys_line_panel:выбор линии, затем в путь
@keys_depot_back:назад (вид, выбор линии)
@keys_line:линия
@keys_result_ok:закрыть итоги
@keys_result_details:подробные итоги
@keys_result_back:назад из подробностей

# Экран управления (главное меню)
@menu_controls:Управление
@controls_title:Управление
@controls_cab:В кабине
@controls_depot:В депо
@controls_menus:Меню и итоги
@controls_keys:Клавиши
@controls_pad:Геймпад
@controls_choose:Выберите действие и нажмите новую клавишу или кнопку.
@controls_press:Нажмите клавишу или кнопку геймпада для
@controls_escape_cancels:Esc — отмена.
@controls_cannot_bind:Эта клавиша занята окном игры; выберите другую.
@controls_last_key:последняя клавиша действия
@controls_bound:Назначено:
@controls_used_by:Уже занята:
@controls_replace_question:Снять её оттуда и назначить сюда?
@controls_replace:Заменить
@controls_reset:По умолчанию
@controls_reset_done:Все клавиши снова по умолчанию.

# Уведомление о данных
@privacy_title:Ваши данные и эта игра
@privacy_text:Deepline хранит ваши настройки, выбранный язык и объявления, записанные с микрофона, в своей папке данных на этом компьютере.
@@:
@@:Чтобы играть, пожалуйста, согласитесь, что игра хранит эти файлы. Ничего никуда не отправляется. Это уведомление можно снова прочитать из главного меню.
@privacy_view_only_text:Deepline хранит ваши настройки, выбранный язык и объявления, записанные с микрофона, в своей папке данных на этом компьютере.
@@:
@@:Ничего никуда не отправляется. Удаление папки данных стирает всё, что сохранила игра.
@privacy_accept:Принять
@privacy_decline:Отказаться и выйти
@privacy_back:В главное меню

# Урок вождения
@menu_lesson:Урок вождения
@keys_lesson_leave:урок: выйти
@lesson_heading:Урок · шаг {0} из {1}
@lesson_leave:Выйти: {0}
@lesson_step_start:Запустите поезд: нажмите ПУСК ({0}).
@lesson_step_air:Компрессор наполняет воздушную систему. Дождитесь, пока полоса ВОЗДУХ заполнится: до тех пор контроллер заблокирован.
@lesson_step_doors:Двери должны быть закрыты: лампа на кнопке ДВЕРИ красная. Проверив её, нажмите ДВЕРИ ({0}).
@lesson_step_power:Трогайтесь: нажмите ▲ ХОД ({0}). Каждое нажатие добавляет ступень: X1, X2, X3.
@lesson_step_limit:Не превышайте ограничение — число на круглом знаке. Перед станцией оно снижается до 50: тормозите ▼ ТОРМОЗ ({0}) заранее.
@lesson_step_brake:Тормозите ▼ ТОРМОЗ ({0}), чтобы поезд встал с меткой полосы остановки в зелёной зоне. Не доехали? Немного хода ({1}).
@lesson_step_open:Поезд в зелёной зоне. Откройте двери: нажмите ДВЕРИ ({0}).
@lesson_step_exchange:Пассажиры выходят и входят. Дождитесь сигнала, что поезд может отправляться.
@lesson_step_close:Посадка окончена. Закройте двери: нажмите ДВЕРИ ({0}).
@lesson_step_depart:Отправляйтесь: дайте ▲ ХОД ({0}) и покиньте станцию.
@lesson_step_arrive:Доедьте до следующей станции и встаньте в её зелёной зоне, как раньше: ▲ ХОД ({0}), ▼ ТОРМОЗ ({1}).
@lesson_tip_not_started:Пока ничего не работает: сначала запустите поезд кнопкой ПУСК ({0}).
@lesson_tip_air:Пока заряжается воздух, контроллер заблокирован: дождитесь, пока полоса ВОЗДУХ заполнится.
@lesson_tip_doors_station:Двери открываются только на станции, когда поезд стоит в зелёной зоне.
@lesson_tip_ahead:Вы опередили урок: двери были закрыты, и контроллер сработал. Урок продолжается отсюда.
@lesson_tip_brake_not_power:Это был тормоз. Поезд трогает ▲ ХОД ({0}).
@lesson_tip_over_limit:Превышение: тормозите ▼ ТОРМОЗ ({0}), пока скорость не станет ниже числа на знаке.
@lesson_tip_stopped_short:Не доехали до зелёной зоны: немного хода ({0}), потом тормоз ({1}).
@lesson_tip_stopped_past:Зелёная зона позади, здесь двери не откроются. Урок повторит остановку на следующей станции.
@lesson_tip_missed:Станция позади. Ничего страшного: урок повторит остановку на следующей.
@lesson_tip_stop_first:Сначала остановитесь: двери открываются, только когда поезд стоит.
@lesson_tip_open_first:Сначала откройте двери ({0}): пассажиры ждут.
@lesson_tip_locked:Пока двери открыты, контроллер заблокирован.
@lesson_tip_wait_exchange:Подождите: двери можно закрыть, когда посадка закончится.
@lesson_tip_close_first:Сначала закройте двери ({0}): пока они открыты, контроллер заблокирован.
@lesson_done_title:Урок пройден
@lesson_left_title:Урок прерван
@lesson_summary_steps:Пройдено шагов: {0} из {1}
@lesson_summary_time:Время: {0}:{1}
@lesson_summary_stops:Остановок в зелёной зоне: {0}
@lesson_summary_limit:Превышений скорости: {0}
@lesson_summary_tips:Подсказок: {0}
@lesson_summary_note:Урок не оценивается и не идёт в лучшие результаты.
@lesson_to_menu:Главное меню ({0})
@lesson_offer_title:Впервые в кабине?
@lesson_offer_text:Короткий урок вождения шаг за шагом проведёт вас по первой линии — от запуска поезда до второй станции. Он останется в главном меню и на потом.
@lesson_offer_take:Пройти урок
@lesson_offer_skip:Не сейчас
)qor";

}  // namespace content::translations
