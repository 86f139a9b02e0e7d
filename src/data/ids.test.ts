import { describe, expect, it } from 'vitest';
import { assignTemporaryIds, ensureUniqueIds, newItemId, randomUuid } from './ids';

const NOW = Date.UTC(2026, 10, 4, 18, 30);
const fixed = (value: number) => () => value;

describe('newItemId', () => {
  it.each([
    ['an empty list gives now plus the random spread', [], 0.5, NOW + 50_000],
    ['the spread stays below 100000', [], 0.999_999_9, NOW + 99_999],
    ['an id above the clock is passed by one', [{ id: 9_999_999_999_999 }], 0.5, 10_000_000_000_000],
    ['text ids and numeric text take part as numbers', [{ id: 'temp-1-0-5' }, { id: String(NOW + 70_000) }], 0, NOW + 70_001],
  ])('%s', (_, list, random, expected) => {
    expect(newItemId(list, NOW, fixed(random))).toBe(expected);
  });
});

describe('ensureUniqueIds', () => {
  it('keeps the first of a repeated id and gives the others distinct new ids, in place', () => {
    const items: Array<{ id?: unknown }> = [{ id: 5 }, { id: 5 }, { id: 'null' }, { id: 7 }];
    const result = ensureUniqueIds(items as Array<{ id?: number | string }>, NOW, fixed(0.1));
    expect(result).toBe(items);
    expect(items.map((item) => item.id)).toEqual([5, NOW + 10_000, NOW + 10_001, 7]);
  });

  it.each([
    ['missing', undefined],
    ['empty', ''],
    ['zero', 0],
    ['"undefined"', 'undefined'],
    ['not a number', Number.NaN],
  ])('repairs a %s id', (_, id) => {
    const [item] = ensureUniqueIds([{ id } as { id?: number | string }], NOW, fixed(0));
    expect(item.id).toBe(NOW);
  });

  it('renames a later record whose id a repair has just taken', () => {
    const items = ensureUniqueIds([{ id: 0 }, { id: NOW }], NOW, fixed(0));
    expect(new Set(items.map((item) => String(item.id))).size).toBe(2);
  });
});

describe('assignTemporaryIds', () => {
  it('gives text ids to items without one, copying only those', () => {
    const kept = { id: 3 };
    const items = assignTemporaryIds([{ id: null }, kept, { id: '' }, {}], NOW, fixed(0.5));
    expect(items.map((item) => item.id)).toEqual([`temp-${NOW}-0-500`, 3, `temp-${NOW}-2-500`, `temp-${NOW}-3-500`]);
    expect(items[1]).toBe(kept);
  });
});

it('randomUuid makes version-4 UUIDs', () => {
  expect(randomUuid()).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
});
