// The hosted backend project the operator saved in the settings, kept across restarts, and the
// checks its address and key pass before they are kept. A secret key is never stored: it would
// give whoever reads the device's storage every account of the project.
import { isRecord } from '../../lib/isRecord';
import type { BackendAddress } from '../serviceAddresses';
import type { KeyValueStorage } from '../localStore/storage';

export const PROJECT_KEY = 'hinovapro_backend_project';

export const SETTINGS_ERRORS = {
  address: 'Endereço inválido.',
  key: 'Chave pública inválida.',
  secret: 'Esta é uma chave secreta: use a chave pública (anon).',
  unreachable: 'Não foi possível conectar a este endereço.',
  tables: 'O projeto não tem as tabelas do HinovaPro.',
} as const;

const LOOPBACK = new Set(['127.0.0.1', 'localhost', '[::1]']);

/** The address as the client wants it (no trailing "/"), or null when it may not be used. */
export function checkProjectAddress(text: string): string | null {
  let url: URL;
  try {
    url = new URL(text.trim());
  } catch {
    return null;
  }
  const secure = url.protocol === 'https:' || (url.protocol === 'http:' && LOOPBACK.has(url.hostname));
  if (!secure || url.username || url.password || url.search || url.hash || text.includes('#') || text.includes('?')) return null;
  return `${url.origin}${url.pathname.replace(/\/+$/, '')}`;
}

function jwtRole(token: string): string | null {
  const parts = token.split('.');
  if (parts.length !== 3 || parts.some((part) => !/^[A-Za-z0-9_-]+$/.test(part))) return null;
  try {
    const json = atob(parts[1].replace(/-/g, '+').replace(/_/g, '/'));
    const claims: unknown = JSON.parse(json);
    return isRecord(claims) && typeof claims.role === 'string' ? claims.role : null;
  } catch {
    return null;
  }
}

/** Null when the key is a public one, else the error to show. */
export function checkProjectKey(text: string): string | null {
  const key = text.trim();
  if (key.startsWith('sb_secret_')) return SETTINGS_ERRORS.secret;
  if (/^sb_publishable_[A-Za-z0-9_-]+$/.test(key)) return null;
  const role = jwtRole(key);
  if (role === 'anon') return null;
  if (role === 'service_role' || role === 'supabase_admin') return SETTINGS_ERRORS.secret;
  return SETTINGS_ERRORS.key;
}

export function readSavedProject(storage: KeyValueStorage): BackendAddress | null {
  try {
    const value: unknown = JSON.parse(storage.getItem(PROJECT_KEY) ?? 'null');
    if (!isRecord(value) || typeof value.url !== 'string' || typeof value.anonKey !== 'string') return null;
    const url = checkProjectAddress(value.url);
    return url && checkProjectKey(value.anonKey) === null ? { url, anonKey: value.anonKey } : null;
  } catch {
    return null;
  }
}

/** Keeps the project, or forgets it (null: back to this computer's server). */
export function saveProject(storage: KeyValueStorage, project: BackendAddress | null): void {
  if (project) storage.setItem(PROJECT_KEY, JSON.stringify(project));
  else storage.removeItem(PROJECT_KEY);
}

/** What a probe of the four tables answered, as the client reports it. */
export interface ProbeAnswer {
  error: { message?: string; code?: string; status?: number } | null;
  status?: number;
}

/** The settings error for a probe answer, or null when the project holds the tables. */
export function probeError(answer: ProbeAnswer): string | null {
  const { error } = answer;
  if (!error) return null;
  const status = error.status ?? answer.status ?? 0;
  const missing = error.code === '42P01' || error.code === 'PGRST205' || error.code === 'PGRST106' || status === 404;
  if (missing) return SETTINGS_ERRORS.tables;
  return SETTINGS_ERRORS.unreachable;
}
