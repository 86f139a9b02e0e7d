import { describe, expect, it } from 'vitest';
import {
  calendarDays, compareByDay, dateText, fullDateLabel, isPast, isUpcoming, localDateText, readTypedDate, scheduleMoment, statusTag,
} from './scheduleDates';

// The unit project runs in America/Sao_Paulo (vitest.config.ts): west of Greenwich, and with the
// daylight-saving summers Brazil had until 2019.
const at = (year: number, month: number, day: number, hour: number, minute = 0) => new Date(year, month - 1, day, hour, minute).getTime();
const saturdayLate = at(2026, 3, 14, 23, 30);

describe('today and the moment of a date', () => {
  it('takes today from the local calendar, not the UTC text, at 23:30', () => {
    expect(new Date(saturdayLate).toISOString().slice(0, 10)).toBe('2026-03-15');
    expect(localDateText(saturdayLate)).toBe('2026-03-14');
    expect(statusTag('2026-03-14', saturdayLate)?.text).toBe('Hoje');
  });

  it('is the same day in both 23:30s of the 25-hour 16/02/2019', () => {
    const firstHalfPast = at(2019, 2, 16, 23, 30);
    const secondHalfPast = firstHalfPast + 3_600_000;
    expect(new Date(secondHalfPast).getHours()).toBe(23);
    for (const now of [firstHalfPast, secondHalfPast]) {
      expect([localDateText(now), statusTag('2019-02-16', now)?.text, statusTag('2019-02-17', now)?.text]).toEqual(['2019-02-16', 'Hoje', 'Amanhã']);
    }
  });

  it('reads unpadded dates and keeps years as written', () => {
    expect(scheduleMoment('2026-3-8')).toBe(at(2026, 3, 8, 12));
    expect(dateText({ year: 33, month: 4, day: 5 })).toBe('0033-04-05');
    expect(new Date(scheduleMoment('0033-04-05')).getFullYear()).toBe(33);
  });
});

describe('the status tag', () => {
  it.each([
    ['2026-03-14', 'Hoje', 'live'],
    ['2026-03-15', 'Amanhã', 'soon'],
    ['2026-03-17', 'Terça-feira', 'soon'],
    ['2026-03-20', 'Sexta-feira', 'soon'],
    ['2026-03-21', 'Agendado', 'future'],
    ['2026-03-13', 'Realizado', 'past'],
  ])('%s seen late on Saturday 14/03/2026 is %s', (date, text, tone) => {
    expect(statusTag(date, saturdayLate)).toEqual({ text, tone });
  });

  it('leaves a stored date that is no real day untagged, neither upcoming nor past, shown as stored', () => {
    for (const date of ['2026-02-30', '2026-13-01', '2026-00-10']) {
      expect([statusTag(date, saturdayLate), isUpcoming(date, saturdayLate), isPast(date, saturdayLate), fullDateLabel(date)]).toEqual([null, false, false, date]);
    }
  });
});

it('sorts by day, not by text, unreadable dates last', () => {
  const dates = ['2026-3-10', '2026-02-30', '2026-3-9', '2026-03-08', '2025-12-31'];
  expect([...dates].sort(compareByDay)).toEqual(['2025-12-31', '2026-03-08', '2026-3-9', '2026-3-10', '2026-02-30']);
});

describe('a typed date', () => {
  it.each([
    ['8/3/2026', '2026-03-08'],
    [' 29/02/2024 ', '2024-02-29'],
    ['29/02/2026', null],
    ['31/4/2026', null],
    ['8/3/26', null],
    ['8/3/', null],
    ['08-03-2026', null],
  ])('%j reads as %s', (typed, expected) => {
    const day = readTypedDate(typed);
    expect(day && dateText(day)).toBe(expected);
  });
});

it('lays out February 2019 in 42 days across its 25-hour day, Sunday first', () => {
  const days = calendarDays(2019, 2).map(dateText);
  expect(days).toHaveLength(42);
  expect(days.slice(0, 6)).toEqual(['2019-01-27', '2019-01-28', '2019-01-29', '2019-01-30', '2019-01-31', '2019-02-01']);
  expect(days.slice(19, 23)).toEqual(['2019-02-15', '2019-02-16', '2019-02-17', '2019-02-18']);
  expect(new Set(days).size).toBe(42);
  expect(days[41]).toBe('2019-03-09');
});
