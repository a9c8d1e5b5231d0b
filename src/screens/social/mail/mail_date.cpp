/*
 * Splits a time into calendar fields and fills the keyed text with month, day, hour and minute, in
 * that order, leaving out the year.
 */
#include "screens/social/mail/mail_date.h"

#include "base/calendar.h"
#include "base/unit_conversion.h"
#include "services/language.h"

namespace morvask {

std::string mailDate(const char* key, std::int64_t time) {
    const CalendarTime at = toCalendar(time);
    return Language::get(key, UnitConversion::date(at.month), UnitConversion::date(at.day),
                         UnitConversion::date(at.hour), UnitConversion::date(at.minute));
}

}  // namespace morvask
