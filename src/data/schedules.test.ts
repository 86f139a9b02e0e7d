import { describe, expect, it } from 'vitest';
import { normaliseTheme } from '../model/theme';
import { filterValidSchedules } from './schedules';

const NOW = Date.UTC(2026, 10, 4, 18, 30);
const base = { id: 'a1', name: 'Culto', date: '2026-11-04', songs: [], createdAt: 'c', updatedAt: 'u' };

describe('filterValidSchedules', () => {
  it.each([
    ['a plain date', {}, true],
    ['a date whose parts are numbers but not a calendar day', { date: '2026-13-45' }, true],
    ['a word as date', { date: 'amanhã' }, false],
    ['an empty date', { date: '' }, false],
    ['"Invalid Date"', { date: 'Invalid Date' }, false],
    ['a date with an empty part', { date: '2026--04' }, false],
    ['a blank name', { name: '   ' }, false],
    ['no id', { id: undefined }, false],
    ['a numeric date', { date: 20261104 }, false],
  ])('%s', (_, change, kept) => {
    expect(filterValidSchedules([{ ...base, ...change }], NOW)).toHaveLength(kept ? 1 : 0);
  });

  it.each([null, 'x', { length: 1 }])('gives no schedules for %j', (value) => {
    expect(filterValidSchedules(value, NOW)).toEqual([]);
  });

  it('normalises the theme, expires cached lyrics and makes items usable', () => {
    const expired = { id: 1, title: 't', artist: 'a', slides: ['x'], apiProvider: 'lrclib', apiId: '9', fetchedAt: NOW - 40 * 86_400_000 };
    const compact = { id: 2, title: 't', artist: 'a', apiProvider: 'lrclib', apiId: '9' };
    const [schedule] = filterValidSchedules(
      [{ ...base, theme: { shaderId: 'meshGradient' }, songs: [expired, null, compact], extra: true }],
      NOW,
    );
    expect(schedule.theme).toEqual({ ...normaliseTheme(), shaderId: 'mesh-gradient' });
    expect(schedule.songs).toEqual([{ ...expired, slides: [] }, { ...compact, slides: [] }]);
    expect(schedule).toMatchObject({ id: 'a1', createdAt: 'c', updatedAt: 'u', extra: true });
  });
});
