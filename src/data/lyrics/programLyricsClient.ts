// The lyrics client of this window: the lyrics address of this run (default, host environment
// or test override) and the page's fetch. Made on first use and kept for the run.
import { serviceAddresses } from '../serviceAddresses';
import { createLyricsClient, type LyricsClient } from './lyricsClient';

let client: LyricsClient | null = null;

export function programLyricsClient(): LyricsClient {
  client ??= createLyricsClient({
    baseAddress: async () => (await serviceAddresses()).lyrics,
    fetch: (input, init) => fetch(input, init),
  });
  return client;
}
