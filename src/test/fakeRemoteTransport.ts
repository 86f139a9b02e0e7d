// A remote channel without a socket for store and dialog tests: records what the program sends
// and hands back the handlers, so a test plays the phones' side.
import type { RemoteHandlers, RemoteTransport } from '../data/remote/remoteTransport';

export function fakeRemoteTransport() {
  let handlers: RemoteHandlers | null = null;
  const sent: [string, unknown][] = [];
  const transport: RemoteTransport = {
    open: (_code, given) => {
      handlers = given;
      return { track: () => {}, send: (event, payload) => sent.push([event, payload]), close: () => {} };
    },
  };
  return { transport, sent, handlers: () => handlers, addressFor: (code: string) => `https://site/controle/#${code}` };
}
