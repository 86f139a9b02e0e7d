import { afterEach, describe, expect, it, vi } from 'vitest';
import { checkForUpdate, isNewerVersion, noticeAfter, noUpdate, throttledRuns, UPDATE_CHECK_MIN_GAP_MS } from './versionCheck';

const SITE = 'https://site.test';
const INSTALLER = `${SITE}/download/HinovaPro_Setup_x64.exe`;

describe('version comparison', () => {
  it.each([
    ['0.4.10', '0.4.8', true],
    ['0.5', '0.4.8', true],
    ['0.4.8.1', '0.4.8', true],
    ['v0.4.9', '0.4.8', true],
    ['v0.4.8', '0.4.8', false],
    ['0.4.8.0', '0.4.8', false],
    ['0.4.7', '0.4.8', false],
    ['1.x', '0.9', true],
    ['0.x.9', '0.4.8', false],
    ['', '0.4.8', false],
  ])('%s newer than %s: %s', (candidate, current, expected) => {
    expect(isNewerVersion(candidate, current)).toBe(expected);
  });
});

const json = (body: unknown, init: ResponseInit = {}) =>
  new Response(typeof body === 'string' ? body : JSON.stringify(body), {
    status: 200,
    headers: { 'Content-Type': 'application/json; charset=utf-8' },
    ...init,
  });

describe('update check', () => {
  afterEach(() => vi.restoreAllMocks());

  it('asks the site once, uncached, with the time in the query', async () => {
    const fetch = vi.fn(async () => json({ latestVersion: '0.5.0' }));
    await checkForUpdate({ site: SITE, fetch, now: () => 1234 });
    expect(fetch).toHaveBeenCalledExactlyOnceWith(`${SITE}/version.json?t=1234`, { cache: 'no-store' });
  });

  it.each<[string, () => Promise<Response>, Partial<ReturnType<typeof noUpdate>>, boolean]>([
    ['a newer version with its address and notes', async () => json({ latestVersion: '0.5.0', downloadUrl: 'https://cdn.test/v5.exe', releaseNotes: '<b>Novo</b>' }), { hasUpdate: true, latestVersion: '0.5.0', downloadUrl: 'https://cdn.test/v5.exe', releaseNotes: '<b>Novo</b>' }, false],
    ['the same version', async () => json({ latestVersion: 'v0.4.8' }), { hasUpdate: false, latestVersion: 'v0.4.8' }, false],
    ['a missing address keeps the installer', async () => json({ latestVersion: '0.4.9' }), { hasUpdate: true, latestVersion: '0.4.9', downloadUrl: INSTALLER, releaseNotes: '' }, false],
    ['a hostile address keeps the installer', async () => json({ latestVersion: '0.4.9', downloadUrl: 'javascript:alert(1)' }), { hasUpdate: true, latestVersion: '0.4.9', downloadUrl: INSTALLER }, false],
    ['a relative address keeps the installer', async () => json({ latestVersion: '0.4.9', downloadUrl: '/baixar' }), { hasUpdate: true, latestVersion: '0.4.9', downloadUrl: INSTALLER }, false],
    ['an empty latest version', async () => json({ latestVersion: '  ' }), {}, false],
    ['an HTML page with 200', async () => new Response('<html>oi</html>', { headers: { 'Content-Type': 'text/html' } }), {}, true],
    ['a 500', async () => json({ latestVersion: '9.9.9' }, { status: 500 }), {}, true],
    ['broken JSON', async () => json('{"latestVersion": "0.5'), {}, true],
    ['no network', async () => Promise.reject(new TypeError('Failed to fetch')), {}, true],
  ])('%s', async (_, answer, expected, warns) => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const info = await checkForUpdate({ site: SITE, fetch: vi.fn(answer), now: () => 0 });
    expect(info).toEqual({ ...noUpdate(SITE), ...expected });
    expect(warn.mock.calls.map((call) => call[0])).toEqual(warns ? ['Não foi possível verificar atualizações de versão:'] : []);
  });
});

describe('update check runs', () => {
  it('runs at most once a minute however often it is asked', () => {
    let clock = 0;
    const run = vi.fn();
    const ask = throttledRuns(run, () => clock);
    for (let i = 0; i < 10; i++, clock += 5_000) ask();
    expect(run).toHaveBeenCalledTimes(1);
    clock = UPDATE_CHECK_MIN_GAP_MS;
    ask();
    expect(run).toHaveBeenCalledTimes(2);
  });

  it('keeps a shown notice when a later result has no update', () => {
    const found = { ...noUpdate(SITE), hasUpdate: true, latestVersion: '0.5.0' };
    const newer = { ...found, latestVersion: '0.6.0' };
    expect(noticeAfter(null, noUpdate(SITE))).toBeNull();
    expect(noticeAfter(found, noUpdate(SITE))).toBe(found);
    expect(noticeAfter(found, newer)).toBe(newer);
  });
});
