// Sign-up, sign-in, refresh, user and sign-out through the real supabase-js client.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { newClient, startBackend, uniqueEmail, type Backend } from './support/backend';

let backend: Backend;
beforeAll(async () => {
  backend = await startBackend();
});
afterAll(async () => {
  await backend?.stop();
});

describe('auth without e-mail confirmation', () => {
  it('signs up with a session, lower-cases the address and reports the user', async () => {
    const client = newClient(backend);
    const email = uniqueEmail('Ana.Maria');
    const events: string[] = [];
    client.auth.onAuthStateChange((event) => events.push(event));

    const { data, error } = await client.auth.signUp({ email, password: 'segredo1' });
    expect(error).toBeNull();
    expect(data.session?.access_token).toBeTruthy();
    expect(data.session?.expires_in).toBe(3600);
    expect(data.user?.email).toBe(email.toLowerCase());
    expect(events).toContain('SIGNED_IN');

    const user = await client.auth.getUser();
    expect(user.error).toBeNull();
    expect(user.data.user?.id).toBe(data.user?.id);
  });

  it.each([
    ['a duplicate address', 'dup', 'segredo1', 'User already registered', 'user_already_exists', 422],
    ['a short password', 'fresh', '12345', 'Password should be at least 6 characters.', 'weak_password', 422],
    ['a malformed address', 'bad', 'segredo1', 'Unable to validate email address: invalid format', 'validation_failed', 400],
  ])('refuses %s with the right message', async (_name, kind, password, message, code, status) => {
    const client = newClient(backend);
    let email = uniqueEmail();
    if (kind === 'dup') await newClient(backend).auth.signUp({ email, password: 'segredo1' });
    if (kind === 'bad') email = 'sem-arroba';
    const { data, error } = await client.auth.signUp({ email, password });
    expect(data.session).toBeNull();
    expect(error?.message).toBe(message);
    expect(error?.code).toBe(code);
    expect(error?.status).toBe(status);
    if (kind === 'fresh') expect((error as { reasons?: string[] }).reasons).toEqual(['length']);
  });

  it('signs in, refreshes with rotation and signs out', async () => {
    const email = uniqueEmail();
    await newClient(backend).auth.signUp({ email, password: 'segredo1' });

    const client = newClient(backend);
    const wrong = await client.auth.signInWithPassword({ email, password: 'errada1' });
    expect(wrong.error?.message).toBe('Invalid login credentials');
    expect(wrong.error?.status).toBe(400);

    const signIn = await client.auth.signInWithPassword({ email: email.toUpperCase(), password: 'segredo1' });
    expect(signIn.error).toBeNull();
    const firstRefresh = signIn.data.session!.refresh_token;

    const refreshed = await client.auth.refreshSession();
    expect(refreshed.error).toBeNull();
    expect(refreshed.data.session!.refresh_token).not.toBe(firstRefresh);
    expect(refreshed.data.user?.email).toBe(email.toLowerCase());

    // A second tab refreshing with the same old token right away still gets a session.
    const otherTab = newClient(backend);
    const reuse = await otherTab.auth.refreshSession({ refresh_token: firstRefresh });
    expect(reuse.error).toBeNull();

    const unknown = await newClient(backend).auth.refreshSession({ refresh_token: 'nao-existe' });
    expect(unknown.error?.message).toBe('Invalid Refresh Token: Refresh Token Not Found');

    expect((await client.auth.signOut()).error).toBeNull();
    expect((await client.auth.getSession()).data.session).toBeNull();

    // Global sign-out ended every session of the user, the other tab's too.
    const stale = await otherTab.auth.getUser();
    expect(stale.data.user).toBeNull();
    expect(stale.error?.name).toBe('AuthSessionMissingError');
    const afterLogout = await newClient(backend).auth.refreshSession({
      refresh_token: refreshed.data.session!.refresh_token,
    });
    expect(afterLogout.error?.message).toBe('Invalid Refresh Token: Refresh Token Not Found');
  });

  it('rejects a forged token on /user', async () => {
    const client = newClient(backend);
    const { data } = await client.auth.signUp({ email: uniqueEmail(), password: 'segredo1' });
    const [header, payload] = data.session!.access_token.split('.');
    const forged = `${header}.${payload}.${'A'.repeat(43)}`;
    const { error } = await client.auth.getUser(forged);
    expect(error?.status).toBe(403);
    expect(error?.code).toBe('bad_jwt');
  });
});

describe('auth with e-mail confirmation', () => {
  let confirming: Backend;
  beforeAll(async () => {
    confirming = await startBackend(['--require-email-confirmation']);
  });
  afterAll(async () => {
    await confirming?.stop();
  });

  it('answers sign-up without a session until the link is followed', async () => {
    const email = uniqueEmail();
    const client = newClient(confirming);
    const { data, error } = await client.auth.signUp({ email, password: 'segredo1' });
    expect(error).toBeNull();
    expect(data.session).toBeNull();
    expect(data.user?.email).toBe(email);
    expect(data.user?.confirmation_sent_at).toBeTruthy();

    const early = await client.auth.signInWithPassword({ email, password: 'segredo1' });
    expect(early.error?.message).toBe('Email not confirmed');

    // A second sign-up of the same address looks like a fresh one (no account enumeration).
    const again = await newClient(confirming).auth.signUp({ email, password: 'segredo1' });
    expect(again.error).toBeNull();
    expect(again.data.user?.identities).toEqual([]);

    const link = confirming.stderr.map((line) => line.match(/(http\S+verify\S+)/)?.[1]).find(Boolean);
    expect(link).toBeTruthy();
    const visit = await fetch(link!, { redirect: 'manual' });
    expect(visit.status).toBe(303);
    expect(visit.headers.get('location')).toContain('#access_token=');

    const later = await client.auth.signInWithPassword({ email, password: 'segredo1' });
    expect(later.error).toBeNull();
    expect(later.data.session?.access_token).toBeTruthy();
  });
});
