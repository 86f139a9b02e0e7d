// The real ports of the phone remote: the window's backend client, the page addresses, and, in
// the desktop program on its embedded backend, the host's LAN listener and the remembered
// "Permitir celular nesta rede".
import { readSavedProject } from '../data/backend/projectSettings';
import type { ControlServices } from './controlPorts';
import { remotePageAddress } from '../data/remote/remoteAddress';
import type { RemotePorts } from '../data/remote/remoteSlice';
import { supabaseRemoteTransport } from '../data/remote/remoteTransport';
import { serviceAddresses, type BackendAddress } from '../data/serviceAddresses';
import { isShell } from '../platform/bridge';
import { startRemoteLan, stopRemoteLan } from '../platform/remoteLan';

export const LAN_ALLOWED_KEY = 'hinovapro_remote_lan';

export function remotePorts(services: Pick<ControlServices, 'connection' | 'storage'>): Omit<RemotePorts, 'stateMessage' | 'stateSummary' | 'handle'> {
  const { storage } = services;
  let site = '';
  let backend: BackendAddress | null = null;
  const embedded = isShell() && readSavedProject(storage) === null;
  return {
    async transport() {
      const [connection, addresses] = await Promise.all([services.connection(), serviceAddresses()]);
      if (!connection) return null;
      site = addresses.site;
      backend = connection.address;
      return supabaseRemoteTransport(connection.client);
    },
    addressFor: (code, lan) => remotePageAddress(code, { lan, site, backend }),
    ...(embedded
      ? {
          lan: { start: startRemoteLan, stop: stopRemoteLan },
          lanSetting: { read: () => storage.getItem(LAN_ALLOWED_KEY) === 'true', write: (allowed: boolean) => storage.setItem(LAN_ALLOWED_KEY, String(allowed)) },
        }
      : {}),
  };
}
