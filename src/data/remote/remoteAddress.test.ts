import { describe, expect, it } from 'vitest';
import { remotePageAddress } from './remoteAddress';

describe('remotePageAddress', () => {
  const backend = { url: 'https://abc.supabase.co', anonKey: 'ey.J&x' };
  it.each([
    ['the LAN page', { lan: 'http://192.168.0.9:47812', site: 'https://s', backend }, 'http://192.168.0.9:47812/controle/#c0de'],
    ['the site with the backend', { lan: null, site: 'https://s/', backend }, 'https://s/controle/#c0de&u=https%3A%2F%2Fabc.supabase.co&k=ey.J%26x'],
    ['the site alone', { lan: null, site: 'https://s', backend: null }, 'https://s/controle/#c0de'],
  ])('%s', (_name, where, expected) => {
    expect(remotePageAddress('c0de', where)).toBe(expected);
  });
});
