import { describe, expect, it } from 'vitest';
import { reconcileKind, type Stamped } from './reconcile';
import { instant } from './instants';
import { keepLocalOnlyFields } from './songFields';
import type { Song } from '../../model/records';

const rec = (id: string | number, updatedAt?: string, tag = ''): Stamped & { tag: string } => ({ id, updatedAt, tag });

describe('reconcileKind', () => {
  it.each([
    ['local strictly later wins and is uploaded', rec('a', '2026-01-02T00:00:00.000Z', 'L'), rec('a', '2026-01-01T00:00:00.000Z', 'C'), 'L', ['a']],
    ['equal times let the cloud win', rec('a', '2026-01-01T00:00:00.000Z', 'L'), rec('a', '2026-01-01T00:00:00.000Z', 'C'), 'C', []],
    ['a missing local time lets the cloud win', rec('a', undefined, 'L'), rec('a', '2026-01-01T00:00:00.000Z', 'C'), 'C', []],
    ['a missing cloud time lets the cloud win', rec('a', '2026-01-01T00:00:00.000Z', 'L'), rec('a', undefined, 'C'), 'C', []],
    ['times in another form compare as instants', rec('a', '2026-01-01T00:00:00.500Z', 'L'), rec('a', '2026-01-01 00:00:00.9+00', 'C'), 'C', []],
    ['ids compare as text', rec(17, '2026-01-02T00:00:00.000Z', 'L'), rec('17', '2026-01-01T00:00:00.000Z', 'C'), 'L', ['17']],
  ])('%s', (_name, local, cloud, winner, newer) => {
    const result = reconcileKind({ cloud: [cloud], local: [local], tombstones: [], synced: [], removed: [] });
    expect(result.merged.map((record) => (record as { tag: string }).tag)).toEqual([winner]);
    expect(result.newer).toEqual(newer);
  });

  it('keeps cloud order, appends fresh local records, drops those deleted elsewhere and those tombstoned', () => {
    const result = reconcileKind({
      cloud: [rec('c2', 't'), rec('c1', 't'), rec('gone', 't')],
      local: [rec('fresh'), rec('elsewhere'), rec('c1'), rec('pending')],
      tombstones: ['gone', 'pending'],
      synced: ['elsewhere'],
      removed: [],
    });
    expect(result.merged.map((record) => record.id)).toEqual(['c2', 'c1', 'fresh']);
    expect(result.fresh).toEqual(['fresh']);
  });

  it('a remembered deletion hides copies stamped no later and lets a later edit restore the record', () => {
    const removed = [
      { id: 'late-write', deletedAt: '2026-01-05T00:00:00.000Z', confirmedAt: 0 },
      { id: 'edited-after', deletedAt: '2026-01-05T00:00:00.000Z', confirmedAt: 0 },
      { id: 'stale-local', deletedAt: '2026-01-05T00:00:00.000Z', confirmedAt: 0 },
    ];
    const result = reconcileKind({
      cloud: [rec('late-write', '2026-01-05T00:00:00.000Z'), rec('edited-after', '2026-01-06T00:00:00.000Z')],
      local: [rec('stale-local', '2026-01-04T00:00:00.000Z')],
      tombstones: [],
      synced: [],
      removed,
    });
    expect(result.merged.map((record) => record.id)).toEqual(['edited-after']);
    expect(result.deleteAgain).toEqual(['late-write']);
    expect(result.restored).toEqual(['edited-after']);
  });
});

describe('instant', () => {
  it.each([
    ['2026-11-04T18:30:00.000Z', Date.UTC(2026, 10, 4, 18, 30)],
    ['2026-11-04T18:30:00+00:00', Date.UTC(2026, 10, 4, 18, 30)],
    ['2026-11-04 18:30:00+00', Date.UTC(2026, 10, 4, 18, 30)],
    [1_700_000_000_000, 1_700_000_000_000],
    ['', null],
    ['amanhã', null],
  ])('%s', (value, expected) => expect(instant(value)).toBe(expected));
});

describe('a cloud song replacing the local copy', () => {
  const local: Song = { id: 1, title: 'A', artist: 'B', slides: ['x', 'y'], tone: 'G', slideGroups: ['Verso', 'Coro'], manualSlides: true, year: '1999' };
  it('keeps local-only fields, and the labels only while the slides are the same', () => {
    const same = keepLocalOnlyFields({ id: 1, title: 'A2', artist: 'B', slides: ['x', 'y'] }, local);
    expect(same).toMatchObject({ title: 'A2', tone: 'G', year: '1999', slideGroups: ['Verso', 'Coro'], manualSlides: true });
    const changed = keepLocalOnlyFields({ id: 1, title: 'A', artist: 'B', slides: ['z'] }, local);
    expect(changed.tone).toBe('G');
    expect(changed.slideGroups).toBeUndefined();
    expect(changed.manualSlides).toBeUndefined();
  });
});
