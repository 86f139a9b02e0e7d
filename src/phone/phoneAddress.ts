// Where the phone page finds its code and backend: the address fragment "#<code>&u=<url>&k=<key>"
// (the web site's page), else "./config.json" beside the page (the program's LAN listener).
import { isRecord } from '../lib/isRecord';
import { isPairingCode } from '../data/remote/pairingCode';

export interface PhoneBackend {
  url: string;
  anonKey: string;
}

export interface PhoneFragment {
  /** null when the fragment holds no valid code ("Código inválido."). */
  code: string | null;
  backend: PhoneBackend | null;
}

const isWebAddress = (text: string) => /^https?:\/\/[^\s]+$/.test(text);

export function readFragment(hash: string): PhoneFragment {
  const [first = '', ...rest] = hash.replace(/^#/, '').split('&');
  const params = new URLSearchParams(rest.join('&'));
  const url = params.get('u') ?? '';
  const anonKey = params.get('k') ?? '';
  return {
    code: isPairingCode(first) ? first : null,
    backend: isWebAddress(url) && anonKey ? { url, anonKey } : null,
  };
}

/** The LAN page's "config.json": `{ url, anonKey }`; anything else is no backend. */
export function readConfig(raw: unknown): PhoneBackend | null {
  if (!isRecord(raw) || typeof raw.url !== 'string' || typeof raw.anonKey !== 'string') return null;
  return isWebAddress(raw.url) && raw.anonKey ? { url: raw.url, anonKey: raw.anonKey } : null;
}
