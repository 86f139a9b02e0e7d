// The account and the synchronisation in Chromium against a real `hinova-server`: register with
// and without confirmation, a Portuguese error, "Sair", the backend settings (errors, a second
// server, switching back), and two pages as two computers converging.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { startBrowserRig, type BrowserRig } from './harness';
import { appAddress, submitLogin } from './login';
import { startBackend, type Backend } from '../contract/support/backend';
import { createServer } from 'node:net';

/** A loopback port nobody listens on (taken, then given back). */
function closedPort(): Promise<number> {
  return new Promise((resolve) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address() as { port: number };
      server.close(() => resolve(port));
    });
  });
}

let rig: BrowserRig;
let backend: Backend;
let confirming: Backend;
beforeAll(async () => {
  [rig, backend, confirming] = await Promise.all([startBrowserRig(), startBackend(), startBackend(['--require-email-confirmation'])]);
});
afterAll(async () => {
  await Promise.all([rig?.close(), backend?.stop(), confirming?.stop()]);
});

let counter = 0;
const newEmail = () => `ana.maria.${process.pid}.${Date.now()}.${++counter}@igreja.test`;

async function openApp(on: Backend, context = rig.browser): Promise<Page> {
  const page = await (await context.newContext({ viewport: { width: 1280, height: 800 } })).newPage();
  await page.goto(appAddress(rig.origin, on));
  await page.getByTestId('startup-overlay').waitFor({ state: 'detached', timeout: 15_000 });
  return page;
}


const library = (page: Page) => page.evaluate(() => window.__hinovaStore!.getState().state.library);

describe('account', () => {
  it('registers, signs out with "Sair", shows a wrong password in Portuguese', async () => {
    const page = await openApp(backend);
    const email = newEmail();
    await submitLogin(page, 'Criar Conta', email, 'louvor-2026');
    await page.getByTestId('signed-in').waitFor();
    expect(await page.getByTestId('profile-button').textContent()).toBe('AM');
    await page.getByTestId('profile-button').click();
    await page.getByRole('menuitem', { name: 'Sair' }).click();
    await page.getByTestId('login-screen').waitFor();

    await submitLogin(page, 'Entrar', email, 'senha-errada');
    expect(await page.getByTestId('login-error').textContent()).toBe('E-mail ou senha incorretos.');
    await page.getByRole('tab', { name: 'Criar Conta' }).click();
    expect(await page.getByTestId('login-error').count()).toBe(0);
    await page.context().close();
  });

  it('registering where the address must be confirmed shows the notice and empties the fields', async () => {
    const page = await openApp(confirming);
    await submitLogin(page, 'Criar Conta', newEmail(), 'louvor-2026');
    expect(await page.getByTestId('login-notice').textContent()).toBe('Cadastro realizado! Verifique seu e-mail para confirmar a conta.');
    expect(await page.locator('input[name="email"]').inputValue()).toBe('');
    expect(await page.locator('input[name="password"]').inputValue()).toBe('');
    await page.context().close();
  });

  it('settings refuse bad input in Portuguese, take a second server and switch back in one click', async () => {
    const page = await openApp(backend);
    await page.getByRole('button', { name: 'Servidor de dados' }).click();
    await page.getByLabel('Projeto hospedado (Supabase)').check();
    const url = page.getByLabel('Endereço do projeto');
    const key = page.getByLabel('Chave pública (anon)');
    const save = page.getByRole('button', { name: 'Salvar' });
    for (const [address, anonKey, message] of [
      ['http://exemplo.com', confirming.anonKey, 'Endereço inválido.'],
      [confirming.url, 'abc', 'Chave pública inválida.'],
      [confirming.url, 'sb_secret_123', 'Esta é uma chave secreta: use a chave pública (anon).'],
      [`http://127.0.0.1:${await closedPort()}`, confirming.anonKey, 'Não foi possível conectar a este endereço.'],
    ]) {
      await url.fill(address);
      await key.fill(anonKey);
      await save.click();
      await page.getByText(message).waitFor({ timeout: 15_000 });
    }
    await url.fill(confirming.url);
    await key.fill(confirming.anonKey);
    await Promise.all([page.waitForEvent('load'), save.click()]);
    await page.getByTestId('login-screen').waitFor();
    expect(await page.evaluate(() => localStorage.getItem('hinovapro_backend_project'))).toContain(confirming.url);

    await page.getByTestId('startup-overlay').waitFor({ state: 'detached', timeout: 15_000 });
    await page.getByRole('button', { name: 'Servidor de dados' }).click();
    await Promise.all([page.waitForEvent('load'), page.getByRole('button', { name: 'Usar o servidor deste computador' }).click()]);
    expect(await page.evaluate(() => localStorage.getItem('hinovapro_backend_project'))).toBeNull();
    await page.context().close();
  }, 150_000);
});

describe('two computers on one account', () => {
  it('converge after an edit, a deletion and an offline spell', async () => {
    const email = newEmail();
    const first = await openApp(backend);
    await submitLogin(first, 'Criar Conta', email, 'louvor-2026');
    await first.getByTestId('signed-in').waitFor();
    const second = await openApp(backend);
    await submitLogin(second, 'Entrar', email, 'louvor-2026');
    await second.getByTestId('signed-in').waitFor();
    await second.waitForFunction(() => window.__hinovaStore!.getState().state.library.loaded);

    await first.evaluate(() =>
      window.__hinovaStore!.getState().actions.library.saveSong({ id: 1, title: 'Santo', artist: 'Coral', slides: ['Santo'], updatedAt: new Date().toISOString() }),
    );
    await second.waitForFunction(() => window.__hinovaStore!.getState().state.library.songs.some((s) => s.title === 'Santo'));

    await second.evaluate(() => window.__hinovaStore!.getState().actions.library.deleteSong(1));
    await first.waitForFunction(() => window.__hinovaStore!.getState().state.library.songs.length === 0);

    // Offline: the change stays on this computer, then reaches the other when the network is back.
    await first.context().setOffline(true);
    await first.evaluate(() =>
      window.__hinovaStore!.getState().actions.library.saveSong({ id: 2, title: 'Offline', artist: 'Coral', slides: ['x'], updatedAt: new Date().toISOString() }),
    );
    await first.context().setOffline(false);
    await first.evaluate(() => window.dispatchEvent(new Event('online')));
    await second.waitForFunction(() => window.__hinovaStore!.getState().state.library.songs.some((s) => s.title === 'Offline'), undefined, { timeout: 15_000 });
    expect((await library(first)).songs.map((s) => s.title)).toEqual(['Offline']);
    expect((await library(second)).songs.map((s) => s.title)).toEqual(['Offline']);
    await first.context().close();
    await second.context().close();
  });
});
