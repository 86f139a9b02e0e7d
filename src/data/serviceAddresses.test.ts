import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  DEFAULT_SERVICE_ADDRESSES,
  overridesFromQuery,
  resetServiceAddresses,
  resolveServiceAddresses,
  restoreServiceOverrides,
  serviceAddresses,
} from './serviceAddresses';

describe('service addresses', () => {
  afterEach(() => {
    resetServiceAddresses();
    delete window.__HINOVA__;
    delete window.__HINOVA_SERVICES__;
    vi.restoreAllMocks();
  });

  it.each([
    ['an http address, trailing slash dropped', { lyrics: 'http://127.0.0.1:4100/' }, { lyrics: 'http://127.0.0.1:4100' }],
    ['a path is kept', { bibleApi: 'https://biblia.example/api' }, { bibleApi: 'https://biblia.example/api' }],
    ['other schemes are refused', { site: 'javascript:alert(1)', lyrics: 'file:///etc/passwd' }, {}],
    ['relative and malformed addresses are refused', { site: '/version.json', lyrics: 'http://' }, {}],
    ['wrongly typed values are refused', { lyrics: 42, site: null }, {}],
    ['unknown keys are dropped', { evil: 'http://x' }, {}],
  ])('restores overrides: %s', (_, raw, expected) => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    expect(restoreServiceOverrides(raw)).toEqual(expected);
  });

  it('takes the defaults, the embedded backend, or a complete backend override', () => {
    const embedded = { url: 'http://127.0.0.1:47811', anonKey: 'local' };
    expect(resolveServiceAddresses({}, null)).toEqual({ backend: null, ...DEFAULT_SERVICE_ADDRESSES });
    expect(resolveServiceAddresses({ backendUrl: 'http://127.0.0.1:9000' }, embedded).backend).toEqual(embedded);
    expect(resolveServiceAddresses({ backendUrl: 'http://127.0.0.1:9000', backendAnonKey: 'k' }, embedded).backend).toEqual({
      url: 'http://127.0.0.1:9000',
      anonKey: 'k',
    });
    expect(overridesFromQuery('?lyrics=http%3A%2F%2F127.0.0.1%3A4100&outputId=1')).toEqual({ lyrics: 'http://127.0.0.1:4100' });
  });

  it('in the desktop host asks the host once and ignores the page query', async () => {
    const call = vi.fn((service: string) =>
      Promise.resolve(service === 'settings' ? { site: 'http://127.0.0.1:4400' } : { url: 'http://127.0.0.1:47811', anonKey: 'local' }),
    );
    window.__HINOVA__ = { windowLabel: 'main', invoke: vi.fn(), call, listen: vi.fn() };
    window.history.replaceState(null, '', '/?lyrics=http%3A%2F%2F127.0.0.1%3A1');
    const first = await serviceAddresses();
    await serviceAddresses();
    expect(call).toHaveBeenCalledTimes(2);
    expect(first).toEqual({
      ...DEFAULT_SERVICE_ADDRESSES,
      site: 'http://127.0.0.1:4400',
      backend: { url: 'http://127.0.0.1:47811', anonKey: 'local' },
    });
    window.history.replaceState(null, '', '/');
  });

  it('keeps working when the host refuses', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    window.__HINOVA__ = { windowLabel: 'main', invoke: vi.fn(), call: () => Promise.reject(new Error('porta em uso')), listen: vi.fn() };
    expect(await serviceAddresses()).toEqual({ backend: null, ...DEFAULT_SERVICE_ADDRESSES });
  });
});
