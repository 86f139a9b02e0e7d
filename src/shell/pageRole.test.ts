import { describe, expect, it } from 'vitest';
import { pageRole } from './pageRole';

describe('page role', () => {
  it.each([
    ['?splash=true', { kind: 'splash' }],
    ['?projector=true&outputId=abc', { kind: 'output', outputId: 'abc' }],
    ['?projector=true&outputId=span&span=true', { kind: 'span' }],
    ['?projector=true', { kind: 'control' }],
    ['?splash=false', { kind: 'control' }],
    ['', { kind: 'control' }],
  ])('%s', (search, role) => {
    expect(pageRole(search)).toEqual(role);
  });
});
