import { describe, expect, it, vi } from 'vitest';
import { initials } from './initials';
import { authErrorText } from '../backend/authErrors';
import { checkProjectAddress, checkProjectKey, probeError, SETTINGS_ERRORS } from '../backend/projectSettings';
import { sessionKeyFor } from '../backend/backendClient';
import { accountSlice, sessionAfterEvent, type AccountState } from './accountSlice';
import { accountSessionCheck, keptSession } from './session';
import { memoryStorage } from '../localStore/storage';
import type { BackendConnection } from '../backend/backendClient';

describe('initials', () => {
  it.each([
    ['ana.maria_souza@x.com', 'AM'],
    ['jo@x.com', 'JO'],
    ['x@x.com', 'X'],
    ['-._@x.com', '-.'],
    [null, 'US'],
    ['@x.com', 'US'],
  ])('%s → %s', (email, expected) => expect(initials(email)).toBe(expected));
});

describe('authentication errors in Portuguese', () => {
  it.each([
    [{ code: 'invalid_credentials', message: 'Invalid login credentials' }, 'E-mail ou senha incorretos.'],
    [{ code: 'user_already_exists', message: 'User already registered' }, 'Este e-mail já está cadastrado.'],
    [{ code: 'weak_password', message: 'Password should be at least 6 characters.' }, 'A senha deve ter ao menos 6 caracteres.'],
    [{ name: 'AuthRetryableFetchError', message: '{}', status: 0 }, 'Sem conexão com o servidor.'],
    [{ code: 'email_not_confirmed', message: 'Email not confirmed' }, 'Email not confirmed'],
    [{ message: '' }, 'Ocorreu um erro inesperado.'],
  ])('%o', (error, text) => expect(authErrorText(error)).toBe(text));
});

const jwt = (claims: object) => `eyJhbGciOiJIUzI1NiJ9.${btoa(JSON.stringify(claims)).replace(/=+$/, '').replace(/\+/g, '-').replace(/\//g, '_')}.c2ln`;

describe('backend settings checks', () => {
  it.each([
    ['https://abcd.supabase.co/', 'https://abcd.supabase.co'],
    ['http://127.0.0.1:54321', 'http://127.0.0.1:54321'],
    ['http://localhost:8000/', 'http://localhost:8000'],
    ['http://abcd.supabase.co', null],
    ['https://user:pw@abcd.supabase.co', null],
    ['https://abcd.supabase.co/?x=1', null],
    ['https://abcd.supabase.co/#frag', null],
    ['ftp://abcd.supabase.co', null],
    ['não é endereço', null],
  ])('address %s', (text, expected) => expect(checkProjectAddress(text)).toBe(expected));

  it.each([
    [jwt({ role: 'anon', iss: 'supabase' }), null],
    ['sb_publishable_abc123', null],
    [jwt({ role: 'service_role' }), SETTINGS_ERRORS.secret],
    ['sb_secret_abc123', SETTINGS_ERRORS.secret],
    [jwt({ role: 'authenticated' }), SETTINGS_ERRORS.key],
    ['abc', SETTINGS_ERRORS.key],
  ])('key %s', (key, expected) => expect(checkProjectKey(key)).toBe(expected));

  it.each([
    [{ error: null }, null],
    [{ error: { code: 'PGRST205', message: 'not found' } }, SETTINGS_ERRORS.tables],
    [{ error: { code: '42P01', message: 'relation does not exist' } }, SETTINGS_ERRORS.tables],
    [{ error: { message: 'TypeError: fetch failed' }, status: 0 }, SETTINGS_ERRORS.unreachable],
  ])('probe %o', (answer, expected) => expect(probeError(answer)).toBe(expected));

  it('two backends on one host keep their sessions apart', () => {
    expect(sessionKeyFor('http://127.0.0.1:47811')).not.toBe(sessionKeyFor('http://127.0.0.1:54321'));
    expect(sessionKeyFor('https://abcd.supabase.co')).toBe('sb-https-abcd-supabase-co-auth-token');
  });
});

describe('the session check', () => {
  const kept = JSON.stringify({ access_token: 'a', refresh_token: 'r', expires_at: 1, user: { id: 'u1', email: 'ana@x.com' } });
  const connection = (getSession: () => Promise<unknown>) =>
    Promise.resolve({ client: { auth: { getSession } }, sessionKey: 'sb-k', address: { url: 'http://x', anonKey: 'k' } } as unknown as BackendConnection);

  it('answers from the kept session when the client keeps retrying (offline, expired token)', async () => {
    const storage = memoryStorage({ 'sb-k': kept });
    const check = accountSessionCheck({ connection: () => connection(() => new Promise(() => {})), storage, delay: () => Promise.resolve() });
    expect(await check()).toEqual({ session: { user: { id: 'u1', email: 'ana@x.com' } } });
  });

  it('answers none without a backend or a kept session', async () => {
    const storage = memoryStorage();
    expect(await accountSessionCheck({ connection: () => Promise.resolve(null), storage })()).toEqual({ session: null });
    expect(keptSession(memoryStorage({ 'sb-k': '{"user":{}}' }), 'sb-k')).toBeNull();
  });

  it('only a real sign-out takes the kept session away', () => {
    const current = { user: { id: 'u1', email: null } };
    expect(sessionAfterEvent(current, 'INITIAL_SESSION', null)).toBe(current);
    expect(sessionAfterEvent(current, 'SIGNED_OUT', null)).toBeNull();
  });
});

describe('"Sair"', () => {
  it.each([
    ['the server answers', null],
    ['the server cannot be reached', { name: 'AuthRetryableFetchError', message: 'Failed to fetch', status: 0 }],
  ])('when %s: this computer only, the library keys cleared, the kept session gone', async (_name, error) => {
    const storage = memoryStorage({ 'sb-k': '{"refresh_token":"r","user":{"id":"u1"}}' });
    // The client forgets its session only when the server answered.
    const signOut = vi.fn(async () => {
      if (!error) storage.removeItem('sb-k');
      return { error };
    });
    const connection = { client: { auth: { signOut } }, sessionKey: 'sb-k' } as unknown as BackendConnection;
    let state: AccountState = { session: { user: { id: 'u1', email: null } } };
    const clearUserData = vi.fn();
    const actions = accountSlice.actions(
      { get: () => state, update: (operation) => (state = operation(state)), now: () => 0 },
      { connection: async () => connection, clearUserData, storage },
    );
    await actions.signOut();
    expect(signOut).toHaveBeenCalledWith({ scope: 'local' });
    expect(clearUserData).toHaveBeenCalledWith('u1');
    expect([state.session, storage.getItem('sb-k')]).toEqual([null, null]);
  });
});
