import { describe, expect, it, vi } from 'vitest';
import { createLyricsClient, LyricsServiceError } from './lyricsClient';

function clientAnswering(body: string, status = 200) {
  const fetcher = vi.fn(async (_address: string, _init: RequestInit) => new Response(body, { status }));
  return { fetcher, client: createLyricsClient({ baseAddress: async () => 'http://lyrics', fetch: fetcher }) };
}

describe('lyrics client', () => {
  it('searches by the encoded query without credentials', async () => {
    const { fetcher, client } = clientAnswering('[]');
    await client.search('Aleluia & "amém"');
    const [address, init] = fetcher.mock.calls[0];
    expect(address).toBe('http://lyrics/api/search?q=Aleluia%20%26%20%22am%C3%A9m%22');
    expect(init.credentials).toBe('omit');
  });

  it('restores records: wrong types dropped, non-objects left out', async () => {
    const body = JSON.stringify([
      { id: 7, trackName: 'Santo', artistName: 42, albumName: null, duration: '3', plainLyrics: 'Santo', extra: 1 },
      'lixo',
      null,
    ]);
    const { client } = clientAnswering(body);
    expect(await client.search('santo')).toEqual([{ id: 7, trackName: 'Santo', albumName: null, plainLyrics: 'Santo' }]);
  });

  it.each([
    { name: 'a search body that is not a list', call: 'search', body: '{"id":1}' },
    { name: 'a get body that is not an object', call: 'get', body: '[{"id":1}]' },
    { name: 'malformed JSON', call: 'search', body: '[{"id":' },
    { name: 'an unsuccessful status', call: 'get', body: '{"code":404,"name":"TrackNotFound"}', status: 404 },
  ] as const)('$name is unreadable', async ({ call, body, ...rest }) => {
    const { client } = clientAnswering(body, 'status' in rest ? rest.status : 200);
    await expect(call === 'search' ? client.search('x') : client.get('1')).rejects.toBeInstanceOf(LyricsServiceError);
  });

  it.each(['../admin', '12/../../x', '1?q=2', '', ' 12', '1e5'])('never puts the id %j in a path', async (apiId) => {
    const { fetcher, client } = clientAnswering('{}');
    await expect(client.get(apiId)).rejects.toBeInstanceOf(LyricsServiceError);
    expect(fetcher).not.toHaveBeenCalled();
  });

  it('gets a record by its decimal id', async () => {
    const { fetcher, client } = clientAnswering('{"id":123,"plainLyrics":"a"}');
    expect(await client.get('123')).toEqual({ id: 123, plainLyrics: 'a' });
    expect(fetcher.mock.calls[0][0]).toBe('http://lyrics/api/get/123');
  });
});
