import { describe, expect, it } from 'vitest';
import { FitMemo } from './fitMemo';

describe('fit memo', () => {
  it('keeps the most recently used fits within its limit', () => {
    const memo = new FitMemo(2);
    memo.set('a', 0.5);
    memo.set('b', 0.6);
    expect(memo.get('a')).toBe(0.5);
    memo.set('c', 0.7);
    expect([memo.get('a'), memo.get('b'), memo.get('c')]).toEqual([0.5, undefined, 0.7]);
    memo.clear();
    expect(memo.get('a')).toBeUndefined();
  });
});
