// The login screen as the browser tests fill it: a tab, the two fields and its button.
import type { Page } from 'playwright-core';

export async function submitLogin(page: Page, mode: 'Entrar' | 'Criar Conta', email: string, password: string) {
  await page.getByRole('tab', { name: mode }).click();
  await page.locator('input[name="email"]').fill(email);
  await page.locator('input[name="password"]').fill(password);
  await page.getByRole('button', { name: mode === 'Entrar' ? 'ENTRAR' : 'CRIAR CONTA GRÁTIS' }).click();
}

/** The control page's address with the backend a test started. */
export const appAddress = (origin: string, backend: { url: string; anonKey: string }) =>
  `${origin}/?backendUrl=${encodeURIComponent(backend.url)}&backendAnonKey=${encodeURIComponent(backend.anonKey)}`;

/** A new operator's account made on the login screen; resolves once the control page has loaded the library. */
export async function signUpLoaded(page: Page, email: string) {
  await submitLogin(page, 'Criar Conta', email, 'louvor-2026');
  await page.getByTestId('startup-overlay').waitFor({ state: 'detached', timeout: 15_000 });
  await page.waitForFunction(() => window.__hinovaStore?.getState().state.library.loaded === true, undefined, { timeout: 15_000 });
}
