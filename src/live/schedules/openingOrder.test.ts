import { describe, expect, it } from 'vitest';
import type { Schedule } from '../../model/records';
import { defaultTheme } from '../../model/theme';
import { openingOrder } from './openingOrder';
import { dayMonthLabel, fullDateLabel } from './scheduleDates';

// The unit project runs in America/Sao_Paulo, where a bare "2026-03-08" parsed as a date is the evening of the 7th.

const schedule = (name: string, date: string): Schedule => ({
  id: name, name, date, songs: [], theme: defaultTheme(), createdAt: '2026-01-01T00:00:00.000Z', updatedAt: '2026-01-01T00:00:00.000Z',
});

describe('schedule dates read at noon local time', () => {
  it.each([
    ['2026-03-08', '08/03', '08/03/2026'],
    ['2026-12-31', '31/12', '31/12/2026'],
    ['2026-3-8', '08/03', '08/03/2026'],
    ['2026-13-45', '2026-13-45', '2026-13-45'],
  ])('%s reads as %s', (date, dayMonth, full) => {
    expect([dayMonthLabel(date), fullDateLabel(date)]).toEqual([dayMonth, full]);
  });
});

describe('the order of the open-schedule list', () => {
  it('puts today and the coming services first, nearest on top, then past ones latest on top, unreadable dates last', () => {
    const list = ['2026-02-20', '2026-13-45', '2026-04-01', '2026-03-07', '2026-03-08', '2026-03-15'].map((date) => schedule(date, date));
    // Late in the evening of 8 March: today's service still counts as ahead.
    const lateEvening = new Date(2026, 2, 8, 23, 30).getTime();
    expect(openingOrder(list, lateEvening).map((s) => s.date)).toEqual(['2026-03-08', '2026-03-15', '2026-04-01', '2026-03-07', '2026-02-20', '2026-13-45']);
  });
});
