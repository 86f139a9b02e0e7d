// The device-wide keys: the build marker, the one-time purge and the login screen's one-shot
// hand-over keys. Writes of markers are guarded and a failure ignored.
import type { KeyValueStorage } from './storage';
import { PREFIX } from './localStore';

export const BUILD_KEY = 'hinovapro_app_build';
export const PURGE_KEY = 'hinovapro_cache_version_v2';
export const LOGIN_ERROR_KEY = 'hinovapro_login_error';
export const REGISTER_REDIRECT_KEY = 'hinovapro_login_redirect_register';
export const CURRENT_BUILD = '2026-11-04-v0.4.8';

function quietly(action: () => void): void {
  try {
    action();
  } catch {
    // Markers are best effort: the next start tries again.
  }
}

/** Writes the build marker when asked to (always in the shell) or when the stored one differs; true when written. */
export function markBuild(storage: KeyValueStorage, inShell: boolean, build = CURRENT_BUILD): boolean {
  if (!inShell && storage.getItem(BUILD_KEY) === build) return false;
  quietly(() => storage.setItem(BUILD_KEY, build));
  return true;
}

/**
 * The one-time purge of an older build's keys. Returns true when the page should reload (at
 * least one key was removed). The backend session lies outside the prefix and survives.
 */
export function purgeOnce(storage: KeyValueStorage): boolean {
  try {
    if (storage.getItem(PURGE_KEY) !== null) return false;
    const keys = storage.keys().filter((key) => key.startsWith(PREFIX));
    for (const key of keys) storage.removeItem(key);
    storage.setItem(PURGE_KEY, 'true');
    console.log('Cache antigo limpo com sucesso para inicializar o app limpo!');
    return keys.length > 0;
  } catch (error) {
    console.error('Erro ao realizar limpeza de cache no boot:', error);
    return false;
  }
}

function take(storage: KeyValueStorage, key: string): string | null {
  const value = storage.getItem(key);
  if (value !== null) quietly(() => storage.removeItem(key));
  return value;
}

/** The error handed to the next login screen, read once. */
export function takeLoginError(storage: KeyValueStorage): string | null {
  const value = take(storage, LOGIN_ERROR_KEY);
  return value ? value : null;
}

/** Whether the next login screen opens on account creation, read once. */
export function takeRegisterRedirect(storage: KeyValueStorage): boolean {
  return Boolean(take(storage, REGISTER_REDIRECT_KEY));
}
