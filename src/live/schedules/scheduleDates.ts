// A schedule's date is a local calendar day ("2026-03-08"). It is always read as that day at
// 12:00 local time, so no time zone moves it to the day before or after.

/** The moment a schedule's date stands for; NaN when the text is not a date. */
export function scheduleMoment(date: string): number {
  return new Date(`${date}T12:00:00`).getTime();
}

const twoDigits = (value: number) => String(value).padStart(2, '0');

/** Today's local calendar date, in the same form as a schedule's date. */
export function localDateText(now: number): string {
  const day = new Date(now);
  return `${day.getFullYear()}-${twoDigits(day.getMonth() + 1)}-${twoDigits(day.getDate())}`;
}

/** "08/03": the sidebar's day and month; empty for a date that cannot be read. */
export function dayMonthLabel(date: string): string {
  const moment = new Date(scheduleMoment(date));
  if (Number.isNaN(moment.getTime())) return '';
  return `${twoDigits(moment.getDate())}/${twoDigits(moment.getMonth() + 1)}`;
}

/** "08/03/2026": the day in full, in Brazilian Portuguese; empty for a date that cannot be read. */
export function fullDateLabel(date: string): string {
  const moment = scheduleMoment(date);
  return Number.isNaN(moment) ? '' : new Date(moment).toLocaleDateString('pt-BR');
}
