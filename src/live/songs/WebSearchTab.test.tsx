import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createLyricsClient } from '../../data/lyrics/lyricsClient';
import { WebSearchTab } from './WebSearchTab';

type Answer = { body: string; delayMs?: number };

/** A lyrics service answering each search query from `answers` after its delay; calls logged. */
function fakeService(answers: Record<string, Answer>) {
  const calls: { query: string; signal: AbortSignal; at: number }[] = [];
  const fetcher = vi.fn((address: string, init: RequestInit) => {
    const query = new URL(address).searchParams.get('q') ?? '';
    const signal = init.signal as AbortSignal;
    calls.push({ query, signal, at: Date.now() });
    const { body, delayMs = 0 } = answers[query] ?? { body: '[]' };
    return new Promise<Response>((resolve, reject) => {
      const timer = setTimeout(() => resolve(new Response(body, { status: 200 })), delayMs);
      signal.addEventListener('abort', () => {
        clearTimeout(timer);
        reject(new DOMException('cancelada', 'AbortError'));
      });
    });
  });
  const client = createLyricsClient({ baseAddress: async () => 'http://lyrics', fetch: fetcher });
  return { calls, search: client.search };
}

const record = (id: number, trackName: string, plainLyrics: string | null = 'letra') =>
  ({ id, trackName, artistName: 'Artista', albumName: id === 1 ? 'Álbum' : null, plainLyrics, syncedLyrics: null });

const input = () => screen.getByPlaceholderText('Pesquisar na web (título, artista ou letra)...');
const type = (text: string) => fireEvent.change(input(), { target: { value: text } });
const wait = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));

describe('"Na Web"', () => {
  beforeEach(() => vi.useFakeTimers({ now: 0 }));
  afterEach(() => vi.useRealTimers());

  it('quick typing sends one search 500 ms after the last key; results without plain lyrics are hidden', async () => {
    const service = fakeService({ santo: { body: JSON.stringify([record(1, 'Santo'), record(2, 'Sem letra', null), record(3, '<img src=x onerror=alert(1)>')]) } });
    const onImport = vi.fn();
    render(<WebSearchTab search={service.search} onImport={onImport} />);
    expect(screen.getByText('Digite para pesquisar letras na web.')).toBeTruthy();
    for (const text of ['s', 'sa', 'san', 'sant', 'santo']) {
      type(text);
      await wait(200);
    }
    await wait(299);
    expect(service.calls).toHaveLength(0);
    await wait(1);
    expect(service.calls.map((call) => [call.query, call.at])).toEqual([['santo', 1300]]);
    await wait(10);
    expect(screen.getAllByText('IMPORTAR LETRA')).toHaveLength(2);
    expect(screen.getByText('Artista • Álbum')).toBeTruthy();
    expect(screen.getByText('<img src=x onerror=alert(1)>')).toBeTruthy();
    expect(document.querySelector('img')).toBeNull();
    fireEvent.click(screen.getByText('Santo'));
    expect(onImport).toHaveBeenCalledWith(expect.objectContaining({ id: 1, trackName: 'Santo' }));
  });

  it('clearing the box cancels the running search and shows nothing of it', async () => {
    const service = fakeService({ rocha: { body: JSON.stringify([record(1, 'Rocha')]), delayMs: 2000 } });
    render(<WebSearchTab search={service.search} onImport={() => {}} />);
    type('rocha');
    await wait(600);
    expect(screen.getByText('Buscando na web...')).toBeTruthy();
    type('');
    expect(service.calls[0].signal.aborted).toBe(true);
    await wait(3000);
    expect(screen.queryByText('Rocha')).toBeNull();
    expect(screen.getByText('Digite para pesquisar letras na web.')).toBeTruthy();
  });

  it('a slow older answer never replaces newer results', async () => {
    const service = fakeService({
      velho: { body: JSON.stringify([record(1, 'Resultado velho')]), delayMs: 3000 },
      novo: { body: JSON.stringify([record(2, 'Resultado novo')]) },
    });
    // The older request ignores its cancellation, as a fetch whose answer is already on its way.
    const search = (query: string, signal: AbortSignal) => service.search(query, query === 'velho' ? new AbortController().signal : signal);
    render(<WebSearchTab search={search} onImport={() => {}} />);
    type('velho');
    await wait(500);
    type('novo');
    fireEvent.submit(input().closest('form')!);
    await wait(3500);
    expect(screen.getByText('Resultado novo')).toBeTruthy();
    expect(screen.queryByText('Resultado velho')).toBeNull();
  });

  it.each([
    { name: 'a 200 with malformed JSON', body: '[{"trackName":', text: 'O serviço de letras está sobrecarregado. Tente de novo em alguns instantes.' },
    { name: 'no usable record', body: JSON.stringify([record(1, 'x', '  ')]), text: 'Nenhuma letra encontrada para esta busca.' },
  ])('$name reads "$text"', async ({ body, text }) => {
    const service = fakeService({ x: { body } });
    render(<WebSearchTab search={service.search} onImport={() => {}} />);
    type('x');
    fireEvent.submit(input().closest('form')!);
    await wait(0);
    expect(screen.getByText(text)).toBeTruthy();
  });
});
