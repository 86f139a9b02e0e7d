// Where every outside service of the program lives: the backend project, the lyrics service,
// the two Bible services, the product web site and the support mailbox. Every module that talks to one of them
// reads its address here, so one place decides, and tests point them all at local fixture
// servers the same way:
// - in the desktop host, from the host's environment (the "settings" bridge service) and, for
//   the backend, the embedded backend's own address;
// - in a plain browser, from a test hook set before the page loads
//   (window.__HINOVA_SERVICES__) or from the page address's query (?lyrics=…&site=…).
// Anything else gets the defaults. Addresses are restored at the door: only absolute http(s)
// addresses are taken, without a trailing "/", and a backend needs its address and key.
import { isRecord } from '../lib/isRecord';
import { webAddress } from '../lib/webAddress';
import { isShell } from '../platform/bridge';
import { embeddedBackendConfig, hostServiceOverrides } from '../platform/hostSettings';

export interface BackendAddress {
  url: string;
  anonKey: string;
}

export interface ServiceAddresses {
  /** Null when no backend is known (a plain browser without a configured project). */
  backend: BackendAddress | null;
  /** The lyrics service (LRCLIB): "/api/search", "/api/get/<id>" follow. */
  lyrics: string;
  /** The Brazilian Bible API's base address, "/api" included: "/verses/…" follows. */
  bibleApi: string;
  /** The public Bible text collection's endpoint: "/manifest.json", "/bibles/…" follow. */
  bibleCollection: string;
  /** The product web site: "/version.json", "/download/…", "/controle/". */
  site: string;
  /** Where the feedback mail goes; fixed for every run. */
  supportEmail: string;
}

export const DEFAULT_SERVICE_ADDRESSES: Readonly<Omit<ServiceAddresses, 'backend'>> = Object.freeze({
  lyrics: 'https://lrclib.net',
  bibleApi: 'https://www.abibliadigital.com.br/api',
  bibleCollection: 'https://v1.fetch.bible',
  site: 'https://hinovapro.com.br',
  supportEmail: 'suporte@hinovapro.com.br',
});

/** Overrides as they arrive (host, test hook or query), all optional. */
export interface ServiceOverrides {
  lyrics?: string;
  bibleApi?: string;
  bibleCollection?: string;
  site?: string;
  backendUrl?: string;
  backendAnonKey?: string;
}

const ADDRESS_KEYS = ['lyrics', 'bibleApi', 'bibleCollection', 'site', 'backendUrl'] as const;

/** An absolute http(s) address without its trailing "/", or null. */
export function serviceAddress(value: unknown): string | null {
  return webAddress(value)?.replace(/\/+$/, '') ?? null;
}

/** Keeps only well-formed overrides; a rejected one is logged and the default stays. */
export function restoreServiceOverrides(raw: unknown): ServiceOverrides {
  if (!isRecord(raw)) return {};
  const restored: ServiceOverrides = {};
  for (const key of ADDRESS_KEYS) {
    if (raw[key] === undefined) continue;
    const address = serviceAddress(raw[key]);
    if (address) restored[key] = address;
    else console.warn(`Endereço de serviço ignorado (${key}):`, raw[key]);
  }
  if (typeof raw.backendAnonKey === 'string' && raw.backendAnonKey.trim()) restored.backendAnonKey = raw.backendAnonKey.trim();
  return restored;
}

/** Overrides from a query string (plain browser only). */
export function overridesFromQuery(search: string): ServiceOverrides {
  const params = new URLSearchParams(search);
  const raw: Record<string, string> = {};
  for (const key of [...ADDRESS_KEYS, 'backendAnonKey'] as const) {
    const value = params.get(key);
    if (value !== null) raw[key] = value;
  }
  return restoreServiceOverrides(raw);
}

function restoreBackend(raw: unknown): BackendAddress | null {
  if (!isRecord(raw)) return null;
  const url = serviceAddress(raw.url);
  const anonKey = typeof raw.anonKey === 'string' ? raw.anonKey.trim() : '';
  return url && anonKey ? { url, anonKey } : null;
}

/**
 * The addresses of this run from restored overrides and the embedded backend (if any). An
 * overriding backend needs both its address and its key; otherwise the embedded one is used.
 */
export function resolveServiceAddresses(overrides: ServiceOverrides, embeddedBackend: BackendAddress | null): ServiceAddresses {
  const backend =
    overrides.backendUrl && overrides.backendAnonKey ? { url: overrides.backendUrl, anonKey: overrides.backendAnonKey } : embeddedBackend;
  return {
    backend,
    lyrics: overrides.lyrics ?? DEFAULT_SERVICE_ADDRESSES.lyrics,
    bibleApi: overrides.bibleApi ?? DEFAULT_SERVICE_ADDRESSES.bibleApi,
    bibleCollection: overrides.bibleCollection ?? DEFAULT_SERVICE_ADDRESSES.bibleCollection,
    site: overrides.site ?? DEFAULT_SERVICE_ADDRESSES.site,
    supportEmail: DEFAULT_SERVICE_ADDRESSES.supportEmail,
  };
}

declare global {
  interface Window {
    /** Test hook: service overrides set before the page loads (plain browser only). */
    __HINOVA_SERVICES__?: ServiceOverrides;
  }
}

async function loadFromShell(): Promise<ServiceAddresses> {
  const [overrides, backend] = await Promise.all([
    hostServiceOverrides().then(restoreServiceOverrides, (error: unknown) => {
      console.warn('Erro ao ler endereços de serviços do aplicativo:', error);
      return {};
    }),
    embeddedBackendConfig().then(restoreBackend, (error: unknown) => {
      console.warn('Servidor local de dados indisponível:', error);
      return null;
    }),
  ]);
  return resolveServiceAddresses(overrides, backend);
}

function loadInBrowser(): ServiceAddresses {
  // The page address cannot change the services of the desktop program: the query is read in a
  // plain browser only.
  const hook = restoreServiceOverrides(window.__HINOVA_SERVICES__);
  return resolveServiceAddresses({ ...overridesFromQuery(window.location.search), ...hook }, null);
}

let loaded: Promise<ServiceAddresses> | null = null;

/** The addresses of this run, worked out once per page. Never rejects. */
export function serviceAddresses(): Promise<ServiceAddresses> {
  loaded ??= isShell() ? loadFromShell() : Promise.resolve(loadInBrowser());
  return loaded;
}

/** Forgets the addresses worked out (tests; a backend project changed in the settings). */
export function resetServiceAddresses(): void {
  loaded = null;
}
