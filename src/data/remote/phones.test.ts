import { describe, expect, it } from 'vitest';
import { phoneRows } from './phones';

describe('phoneRows', () => {
  it('counts every presence but the program’s own, keeps first-seen times and labels as text', () => {
    const state = {
      host: [{ role: 'host', instance: 'me' }, { role: 'host', instance: 'impostor', device: 'Falso' }],
      'phone-a': [{ role: 'phone', device: '  iPhone de Ana  ' }],
      'phone-b': [{ role: 'phone', device: 'x'.repeat(50) }, { role: 'phone', device: { html: '<b>' } }],
    };
    const first = phoneRows(state, 'me', [], 1000);
    expect(first.map((row) => [row.key, row.label])).toEqual([
      ['host', 'Falso'],
      ['phone-a', 'iPhone de Ana'],
      ['phone-b', 'x'.repeat(40)],
      ['phone-b', 'Celular'],
    ]);
    const later = phoneRows({ 'phone-a': state['phone-a'], 'phone-c': [{}] }, 'me', first, 5000);
    expect(later).toEqual([
      { key: 'phone-a', label: 'iPhone de Ana', since: 1000 },
      { key: 'phone-c', label: 'Celular', since: 5000 },
    ]);
    expect(phoneRows({ host: [{ instance: 'me' }] }, 'me', later, 6000)).toEqual([]);
  });
});
