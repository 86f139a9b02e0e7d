// The address a phone opens. On the local network the program serves the page itself and the
// page finds the backend beside it; otherwise the web site's page is told the backend's address
// and public key in the fragment, which never reaches the site's server.
import type { BackendAddress } from '../serviceAddresses';

export function remotePageAddress(code: string, where: { lan: string | null; site: string; backend: BackendAddress | null }): string {
  if (where.lan) return `${where.lan}/controle/#${code}`;
  const site = where.site.replace(/\/+$/, '');
  if (!where.backend) return `${site}/controle/#${code}`;
  return `${site}/controle/#${code}&u=${encodeURIComponent(where.backend.url)}&k=${encodeURIComponent(where.backend.anonKey)}`;
}
